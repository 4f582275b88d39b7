#pragma once

#include <string>

class GuideData;

// The part of a screen that shows tutorial steps. A screen names its component (as a rule its class name), registers
// it with GuideManager once it can show steps, while the tutorial is set up, and implements guideProcess() for its
// cases. A component that is destroyed unregisters itself, so the tutorial never calls a screen that has gone.
class GuideComponent {
 public:
  GuideComponent() = default;
  GuideComponent(const GuideComponent&) = delete;
  GuideComponent& operator=(const GuideComponent&) = delete;
  virtual ~GuideComponent();

  // Overrides call the base first.
  virtual void guideProcess(GuideData* step) { crtStep_ = step; }
  virtual void guideClear() { crtStep_ = nullptr; }

  const std::string& getComponentName() const { return componentName_; }
  void setComponentName(std::string name) { componentName_ = std::move(name); }
  // The step being shown; not owned (its section holds it).
  GuideData* getCrtStepData() const { return crtStep_; }

  // Both only while the tutorial is set up.
  void registerGuideComponent();
  void unregisterGuideComponent();

 private:
  std::string componentName_;
  GuideData* crtStep_ = nullptr;
};
