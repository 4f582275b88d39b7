#pragma once

#include <string>

#include "platform/Callback.h"

namespace platform {
class Array;
class Object;
}  // namespace platform

// What the models ask of subsystems built above them. Each subsystem implements its interface and registers it in
// ModelHooks; until one is registered, the models' calls into it do nothing. None of them is owned by ModelHooks.

// The tutorial engine.
class GuideTriggers {
 public:
  virtual ~GuideTriggers() = default;
  virtual void triggerGuide(int triggerType, int value) = 0;
  virtual bool isGuideSetUp() const = 0;
  // Finishes the current tutorial section when it is the one started by that trigger type.
  virtual void finishSectionTriggeredBy(int triggerType) = 0;
};

// The notification manager's views.
class GainNotices {
 public:
  virtual ~GainNotices() = default;
  // The handler runs when the level-up view is closed.
  virtual void showLevelUp(const platform::Callback<void()>& onExit) = 0;
  virtual void showGainCard(platform::Object* card) = 0;
  virtual void showGainCards(platform::Array* cards) = 0;
  // The items gained (ItemVO).
  virtual void showGainThings(platform::Array* items) = 0;
  virtual void showToast(const std::string& text) = 0;
};

// Alerts and the panels they lead to (energy purchase, recharge).
class ModelAlerts {
 public:
  virtual ~ModelAlerts() = default;
  // The handler receives the number of the button that closed the alert.
  virtual void showAlert(int kind, const std::string& text, const platform::Callback<void(int)>& onClose) = 0;
  virtual void showPanel(const std::string& panel, int queue) = 0;
};

// The platform bridge's push service.
class PushAlias {
 public:
  virtual ~PushAlias() = default;
  virtual void setAlias(const std::string& alias) = 0;
};

// Tutorial trigger codes the models send.
enum GuideTriggerType : int {
  kGuideTriggerPointFinished = 1,
  kGuideTriggerLevelUp = 2,
  kGuideTriggerNewCard = 3,
  kGuideTriggerSecretPoint = 6,
  kGuideTriggerNewMagic = 9,
};

class ModelHooks {
 public:
  static GuideTriggers* guide;
  static GainNotices* notices;
  static ModelAlerts* alerts;
  static PushAlias* push;

  static void reset() { guide = nullptr, notices = nullptr, alerts = nullptr, push = nullptr; }
};
