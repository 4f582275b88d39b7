#pragma once

#include <string>

#include "platform/Callback.h"

namespace platform::ui {
class Widget;
}

// What the screen framework asks of the subsystems built above it: the tutorial, the platform bridge and the debug
// commands. Each is implemented there and registered with set(); until then the framework's calls do nothing (and the
// questions answer false, null or ""). None is owned here.

// The tutorial manager.
class TutorialHooks {
 public:
  virtual ~TutorialHooks() = default;

  virtual bool isSetup() const = 0;
  // The "finishImmediately" flag of the step being shown; false with no step.
  virtual bool currentStepFinishesImmediately() const = 0;
  virtual bool isPaused() const = 0;
  // The widget the current step waits for a tap on, or null.
  virtual platform::ui::Widget* getTargetWidget() const = 0;
  // -1: the step after the current one.
  virtual void nextStep(int step) = 0;
  // Clears the current step's visuals; the tutorial is not set up afterwards.
  virtual void uninstall() = 0;

  static void set(TutorialHooks* hooks);
  static TutorialHooks* get();
};

// The Android shell as the framework needs it.
class PlatformHooks {
 public:
  virtual ~PlatformHooks() = default;

  // The shell's own handling of the back key, on platforms that want it.
  virtual void pressBack() = 0;
  virtual std::string getIMEI() = 0;

  static void set(PlatformHooks* hooks);
  static PlatformHooks* get();
};

// The requests the debug trace panel sends.
class TraceCommands {
 public:
  virtual ~TraceCommands() = default;

  // Saves the tutorial progress; the reply handler receives the answer's "status".
  virtual void saveGuideStep(const std::string& progress, const platform::Callback<void(int)>& reply) = 0;
  virtual void watchBattleReplay(int battleId, int battleType) = 0;

  static void set(TraceCommands* commands);
  static TraceCommands* get();
};
