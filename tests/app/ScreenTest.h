/*
 * Sets up a client in which panels, scenes and touches can be tested without real resources. The
 * fixture writes configuration, texts and layouts as files, then registers the kit's widgets, so
 * that screens load them as they would in the game. Tests open a scene, find its root widget and
 * tap at points on it; open and the taps each run a step, so their effects can be checked right
 * after the call. RecordingPanel writes its life cycle into a list that several panels can share,
 * which shows the order of events between them.
 */
#pragma once

#include <map>
#include <string>

#include "app/OvLayer.h"
#include "app/OvPanel.h"
#include "app/OvSceneManager.h"
#include "app/TracePanel.h"
#include "app/base/StaticData.h"
#include "kit/KitWidgets.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/Touch.h"
#include "support/client/ClientTest.h"
#include "support/client/LayoutBuilder.h"
#include "support/client/TraceLayout.h"

// A panel that notes what happens to it as "name event", and can be told to wait for its data.
class RecordingPanel : public OvPanel {
 public:
  // events_ is null until makeInitialized has returned, so note must not run during
  // initialization. The list is kept by pointer and has to outlive the panel.
  static RecordingPanel* create(Texts& events, std::string name, int panelName = 0) {
    auto* panel = platform::makeInitialized<RecordingPanel>();
    panel->events_ = &events;
    panel->name_ = std::move(name);
    panel->panelName_ = static_cast<PanelName>(panelName);
    return panel;
  }

  bool waitsForData = false;

  void initPanel() override {
    OvPanel::initPanel();
    note("init");
  }
  void onFirstShow() override { note("first show"); }
  void onShow(OvPanel* closed) override {
    OvPanel::onShow(closed);
    // The cast gives null for no panel and for one of another class, and both are noted as
    // "shown". When panel "b" closes over panel "a", the note is "a shown again after b".
    auto* other = dynamic_cast<RecordingPanel*>(closed);
    note(other ? "shown again after " + other->name_ : "shown");
  }
  bool beforeShow() override { return !waitsForData; }
  void beforeHide() override {
    // Asked before the base class handles the hiding, and noted only for a panel on show, so
    // hiding one that was not showing leaves no event.
    if (isShowing()) note("closing");
    OvPanel::beforeHide();
  }
  const std::string& name() const { return name_; }

 private:
  void note(const std::string& event) { events_->push_back(name_ + " " + event); }

  Texts* events_ = nullptr;
  std::string name_;
};

// A client with the kit's widgets, the kit's configuration, and scenes that each hold an OvLayer.
class ScreenTest : public ClientTest {
 protected:
  ScreenTest() {
    director()->setDesignSize({640, 960});
    writePropertyList("static_config.plist", {{"systemFontName", "KitFont"}, {"quitGameAsk", "Quit?"}});
    // Has to come before setLanguage, which reads the texts when the number changes; a second call
    // with 1 would not read them again.
    writePropertyList("languagePack1", {{"gainSomething", "You got"}});
    OvLanguage::setLanguage(1);
    registerKitWidgets();
  }

  // The tables were read when the fixture chose the language: read them again.
  void configure(const std::map<std::string, std::string>& dynamic) {
    writePropertyList("dynamic_config.plist", dynamic);
    DynamicConfig::getInstance()->init("dynamic_config.plist");
  }

  // A scene of that tag whose first child is a fresh root layer.
  static platform::Scene* makeScene(int tag) {
    platform::Scene* scene = platform::Scene::create();
    scene->setTag(tag);
    scene->addChild(OvLayer::create());
    return scene;
  }
  static OvSceneManager* scenes() { return OvSceneManager::sharedManager(); }
  // Shows a new scene of that tag and lets the director catch up.
  static void open(int tag, SCENE_SET_MODE mode) {
    scenes()->SetCurrentScene(makeScene(tag), mode);
    step();
  }
  static platform::ui::Layout* root() { return scenes()->getCurrentRootWidget(); }

  static void tapAt(platform::Point point) {
    platform::TouchDispatcher::getInstance()->tap(point);
    step();
  }
  static void tap(platform::ui::Widget* widget) {
    // The touch goes to a place, not to the widget: a box at (100, 40) of 100 by 50 is touched at
    // (150, 65). If the widget has been removed, whatever lies there now gets the tap.
    const platform::Rect box = widget->getWorldBoundingBox();
    platform::TouchDispatcher::getInstance()->tap(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    step();
  }

  // Counts the posts of a notification.
  class Counter : public platform::Object {
   public:
    static platform::Ref<Counter> watch(const std::string& name) {
      platform::Ref<Counter> counter{new Counter};
      // The object starts with one reference from new and the Ref adds its own; releasing the
      // first leaves the count with the Ref.
      counter->release();
      platform::NotificationCenter::getInstance()->addObserver({counter.get(), &Counter::onPost}, name);
      return counter;
    }
    int count = 0;

   private:
    void onPost(platform::Object*) { ++count; }
  };

  static LayoutBuilder button(const std::string& name, double x = 0, double y = 0) {
    // Turning ignoreSize off makes the 100 by 50 given here count, so a tap has a known area to
    // hit.
    return LayoutBuilder("Button", name).set("ignoreSize", false).size(100, 50).position(x, y).touch();
  }
  static LayoutBuilder label(const std::string& name) { return LayoutBuilder("Label", name).size(300, 40); }

  void writeTraceLayout() {
    // Both files have to be there before a TracePanel loads its layout.
    writeImage(kTraceInputImage, 300, 40);
    writeResource(TracePanel::kLayoutFile, traceLayout());
  }

  void writeAlertLayout() {
    // The three answer buttons all start at the same place in their container. Tests that tap one
    // of several shown buttons therefore rely on the alert to spread them out.
    writeResource("_alertWindow.json", LayoutBuilder("Layout", "alert")
                                           .size(500, 300)
                                           .child(LayoutBuilder("Widget", "BtnContainer")
                                                      .size(500, 80)
                                                      .position(0, 20)
                                                      .child(button("AlertYesButton"))
                                                      .child(button("AlertNoButton"))
                                                      .child(button("AlertCancelButton")))
                                           .child(button("CloseBtn", 440, 240))
                                           .child(label("ContentTF"))
                                           .child(label("TitleTF"))
                                           .json());
  }
};
