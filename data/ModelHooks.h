#pragma once

#include <string>

#include "platform/Callback.h"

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

class ModelHooks {
 public:
  static GuideTriggers* guide;
  static ModelPanels* panels;
  static PushAlias* push;

  static void reset() { guide = nullptr, panels = nullptr, push = nullptr; }
};
