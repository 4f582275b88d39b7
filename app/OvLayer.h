#pragma once

#include "platform/ui/TouchGroup.h"

// The root layer of every scene: its first child, holding the screen's widgets on a root widget of the design size.
// Screens derive from it and create themselves with create(data), which runs init(data).
class OvLayer : public platform::ui::TouchGroup {
 public:
  static constexpr char kRootWidgetName[] = "OvLayerRootWidget";

  // A layer with nothing on it: the root of a screen that adds its widgets from outside.
  static OvLayer* create(platform::Object* data = nullptr) { return platform::makeInitialized<OvLayer>(data); }

  using TouchGroup::init;
  virtual bool init(platform::Object* data);

  // The tag of the scene a pop came back from (or, after a pop to a tag, that tag itself); 0 before any pop.
  int getLastSceneTag() const { return lastSceneTag_; }
  void setLastSceneTag(int tag) { lastSceneTag_ = tag; }

  // Runs on every entry before the first enter transition has finished: in practice the first one.
  virtual void onFirstEnter() {}
  // The application came back from the background while this layer's scene was current.
  virtual void onEnterForeground() {}

  bool onTouchBegan(const platform::Touch& touch) override;
  void onTouchEnded(const platform::Touch& touch) override;

 protected:
  void onEnter() override;
  void onEnterFinished() override;
  void onExit() override;

 private:
  int lastSceneTag_ = 0;
  bool firstEntryPending_ = true;
};
