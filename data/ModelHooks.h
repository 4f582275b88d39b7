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

// The panels the models' alerts lead to: the AP purchase ("BuyAPPanel") and the recharge ("ChargeLayer") panels of the
// screens, opened in the popup queue given.
class ModelPanels {
 public:
  virtual ~ModelPanels() = default;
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

// The shell's notifications and alerts, as the models show them. The shell registers its own as soon as it is linked
// in, before main, and the tests' hooks above leave it in place; a program without the shell shows none.
class ModelNotices {
 public:
  virtual ~ModelNotices() = default;
  // A toast.
  virtual void showNotification(const std::string& text) = 0;
  // onExit runs when the notification leaves; false when none could be shown.
  virtual bool showLevelUpNotification(const platform::Callback<void()>& onExit) = 0;
  virtual void showGainCardNotification(platform::Object* card) = 0;
  virtual void showGain10CardsNotification(platform::Array* cards) = 0;
  virtual void showGainSomethingNotification(platform::Array* items) = 0;
  // An alert with those buttons; onButton receives the button number.
  virtual void showAlert(const std::string& text, int buttons,
                         const platform::Callback<void(int, platform::Object*)>& onButton) = 0;

  static void set(ModelNotices* notices) { instance_ = notices; }
  static ModelNotices* get() { return instance_; }

 private:
  static inline ModelNotices* instance_ = nullptr;
};

class ModelHooks {
 public:
  static GuideTriggers* guide;
  static ModelPanels* panels;
  static PushAlias* push;

  static void reset() { guide = nullptr, panels = nullptr, push = nullptr; }
};
