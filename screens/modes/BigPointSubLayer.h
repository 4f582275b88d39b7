#pragma once

#include <string>
#include <vector>

#include "kit/OvListProtocol.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"

class ChapterVO;
class OvText;
class OvTimer;
class SmallPointButtonProxy;
namespace platform::ui {
class ImageView;
}

// One page of the campaign map: the ten point buttons of a chapter joined by their path lines, the hidden point
// with its practice count-down, and the portrait of the chapter's hireable hero.
class BigPointSubLayer : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_ex_bigPointSub.json";
  static constexpr char kPointClickEvent[] = "onSmallPointClick";
  static constexpr int kPointCount = 10;

  static BigPointSubLayer* create() { return platform::makeInitialized<BigPointSubLayer>(); }
  ~BigPointSubLayer() override;

  bool init() override;
  void setData(platform::Object* chapter) override;
  SmallPointButtonProxy* getSmallPointButtonByIndex(int index) const;
  SmallPointButtonProxy* getSmallPointButtonByData(int pointId) const;
  void refreshPracticeTime();
  void refreshHireHeroView();
  // The "x,y|x,y|..." text of the label, as points.
  static void getLocations(OvText* text, std::vector<platform::Point>& locations);
  void onChapterInfoChanged(const std::string& property);

  void ClickSmallPointButton(platform::Object* sender, platform::Object* id);
  void onHiddenPointClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onHeroIconClick(platform::Object* sender, platform::ui::TouchEventType event);

  // The id of the last touch: a point id, +chapter for the hidden point, -chapter for the hero.
  int getClickedId() const { return clickedId_ ? clickedId_->getValue() : 0; }
  ChapterVO* getChapter() const;
  platform::ui::ImageView* getHiddenPoint() const { return hiddenPoint_; }
  platform::ui::ImageView* getHeroIcon() const { return heroIcon_; }
  OvTimer* getPracticeTimer() const { return practiceTimer_; }
  platform::ui::Widget* getLastPointIndicator() const { return lastPointIndicator_; }
  platform::ui::Widget* getLine(int index) const;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  platform::ui::ImageView* hiddenPoint_ = nullptr;
  platform::Ref<platform::Integer> clickedId_;
  platform::ui::ImageView* heroIcon_ = nullptr;
  platform::ui::Widget* layout_ = nullptr;
  OvTimer* practiceTimer_ = nullptr;
  platform::ui::ImageView* titleImage_ = nullptr;
  platform::ui::Widget* lastPointIndicator_ = nullptr;
  platform::Ref<platform::Array> buttons_{platform::Array::create()};
  platform::Ref<platform::Array> lines_{platform::Array::create()};
  platform::Weak<ChapterVO> chapter_;
};
