#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/base/StaticData.h"
#include "kit/KitWidgets.h"
#include "platform/Audio.h"
#include "platform/Singleton.h"
#include "platform/Touch.h"
#include "platform/ui/TouchGroup.h"
#include "support/client/ClientTest.h"

// Notes the touch events a widget reports, as "name began", "name ended" and so on.
class TouchRecorder : public platform::Object {
 public:
  static platform::Ref<TouchRecorder> create(Texts& events, std::string name) {
    const platform::Ref<TouchRecorder> recorder{new TouchRecorder(events, std::move(name))};
    recorder->release();
    return recorder;
  }

  platform::ui::TouchEventListener listener() { return {this, &TouchRecorder::onTouch}; }

 private:
  TouchRecorder(Texts& events, std::string name) : events_(events), name_(std::move(name)) {}

  void onTouch(platform::Object* /*sender*/, platform::ui::TouchEventType event) {
    static const char* const kNames[] = {"began", "moved", "ended", "cancelled", "long touch"};
    events_.push_back(name_ + " " + kNames[static_cast<int>(event)]);
  }

  Texts& events_;
  std::string name_;
};

// A client with the kit's configuration and texts, and a touch group on the stage.
class KitTest : public ClientTest {
 protected:
  static constexpr char kFont[] = "KitFont";

  KitTest() {
    director()->setDesignSize({640, 960});
    configure({}, {});
    useTexts({});
    registerKitWidgets();
    platform::Scene* scene = stage();  // Which takes a frame.
    group_ = platform::ui::TouchGroup::create();
    scene->addChild(group_);
  }

  // Rewrites both configuration files and lets the tables read them again. The kit's own settings are always there.
  void configure(const std::map<std::string, std::string>& dynamic, std::map<std::string, std::string> fixed) {
    fixed.insert({{"systemFontName", kFont}, {"clickEffect", "click"}, {"soundFileExtension", ".ogg"}});
    writePropertyList("dynamic_config.plist", dynamic);
    writePropertyList("static_config.plist", fixed);
    platform::Singleton<DynamicConfig>::destroy();
    platform::Singleton<StaticConfig>::destroy();
  }

  void useTexts(std::map<std::string, std::string> texts) {
    texts.insert({{"HMSTimeFormat", "%H:%M:%S"}, {"MSTimeFormat", "%M:%S"}, {"DHMSTimeFormat", "%Dd %H:%M:%S"}});
    writePropertyList("languagePack" + std::to_string(++language_), texts);
    OvLanguage::setLanguage(language_);
  }

  // Puts a layout of tests/kit/layouts among the resources.
  void installLayout(const std::string& name) {
    std::ifstream file(std::string(KIT_LAYOUTS) + "/" + name);
    ASSERT_TRUE(file) << name;
    std::ostringstream content;
    content << file.rdbuf();
    writeResource(name, content.str());
  }

  // The root widget of a touch group on the stage: what is added to it is on the stage at once.
  platform::ui::Layout* root() const { return group_->getRootWidget(); }
  platform::ui::TouchGroup* touchGroup() const { return group_; }

  static void tap(platform::ui::Widget* widget) { platform::TouchDispatcher::getInstance()->tap(centreOf(widget)); }
  // A tap at a point, and the frame after it.
  static void tap(platform::Point point) {
    platform::TouchDispatcher::getInstance()->tap(point);
    step();
  }
  static platform::Point centreOf(const platform::ui::Widget* widget) {
    const platform::Rect box = widget->getWorldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  }

  // The effects played since the last call.
  static Texts effectsHeard() {
    Texts files;
    for (const platform::AudioCall& call : platform::Audio::getInstance()->takeCalls()) {
      if (call.kind == platform::AudioCall::Kind::kPlayEffect) files.push_back(call.file);
    }
    return files;
  }

 private:
  int language_ = 0;
  platform::ui::TouchGroup* group_ = nullptr;
};
