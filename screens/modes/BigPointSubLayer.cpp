/*
 * Draws one chapter page of the campaign map and reports what is touched on it. init builds the
 * point buttons by cloning a template and placing the clones at coordinates written in a layout
 * text; setData then binds a chapter, fills buttons, lines, hidden point and hero icon, and
 * listens for changes to the chapter. Property changes redraw only the part they concern. All
 * clicks end in ClickSmallPointButton, which stores an id and raises the list event for the owner
 * of the page to read.
 */
#include "screens/modes/BigPointSubLayer.h"

#include <algorithm>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "platform/Action.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/modes/SmallPointButtonProxy.h"

using platform::ui::ImageView;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Picture paths, icon names and the action name on this page come from the configuration, looked
// up by key.
std::string config(const std::string& key) { return DynamicConfig::getInstance()->stringFromKey(key); }

}  // namespace

// The chapter can outlive this page, so the listener must go before the page does, or a later
// change would call a destroyed object.
BigPointSubLayer::~BigPointSubLayer() {
  if (ChapterVO* chapter = chapter_.get()) {
    chapter->removePropertyChangeListener({this, &BigPointSubLayer::onChapterInfoChanged});
  }
}

bool BigPointSubLayer::init() {
  if (!OvListItemRender::init()) return false;
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout_) return false;
  // The coordinates are read first and their text widget is then removed, as it serves only as
  // data and is not meant to be seen.
  std::vector<platform::Point> locations;
  if (auto* list = layout_->getChild<OvText>("LocationList")) {
    getLocations(list, locations);
    list->removeFromParent();
  }
  auto* buttonTemplate = layout_->requireChild<ImageView>("buttonTemplate");
  // The loop is skipped without a template. A clone beyond the listed coordinates isn't moved from
  // the position it was cloned with.
  for (int i = 0; buttonTemplate && i < kPointCount; ++i) {
    auto* clone = dynamic_cast<ImageView*>(buttonTemplate->clone());
    if (!clone) break;
    if (i < static_cast<int>(locations.size())) clone->setPosition(locations[i]);
    clone->setName("PointButton" + std::to_string(i + 1));
    layout_->addChild(clone);
    SmallPointButtonProxy* proxy = SmallPointButtonProxy::create(clone, true);
    proxy->setBtnClickHandler({this, &BigPointSubLayer::ClickSmallPointButton});
    buttons_->add(proxy);
    if (Widget* line = layout_->getChildByName("Line_" + std::to_string(i + 1))) lines_->add(line);
  }
  // Removed only after the last clone is taken, so the template itself doesn't show on the map.
  if (buttonTemplate) buttonTemplate->removeFromParent();
  hiddenPoint_ = layout_->requireChild<ImageView>("HiddenPoint");
  if (hiddenPoint_) {
    hiddenPoint_->setTouchEnabled(true);
    hiddenPoint_->addTouchEventListener({this, &BigPointSubLayer::onHiddenPointClick});
    if (Widget* timer = hiddenPoint_->getChildByName("PracticeTimer")) practiceTimer_ = OvTimer::create(timer);
  }
  titleImage_ = layout_->getChild<ImageView>("titleImage");
  lastPointIndicator_ = layout_->getChildByName("LastPointIndicator");
  heroIcon_ = layout_->requireChild<ImageView>("HeroIcon");
  if (heroIcon_) {
    heroIcon_->setTouchEnabled(true);
    heroIcon_->addTouchEventListener({this, &BigPointSubLayer::onHeroIconClick});
  }
  return true;
}

// Reads "x,y|x,y": "120,80|200,150" gives the points (120, 80) and (200, 150). A part with fewer
// than two numbers is skipped, so the locations after it move up one button.
void BigPointSubLayer::getLocations(OvText* text, std::vector<platform::Point>& locations) {
  if (!text) return;
  for (const std::string& pair : GameUtils::split(text->getText(), "|")) {
    const std::vector<std::string> coordinates = GameUtils::split(pair, ",");
    if (coordinates.size() < 2) continue;
    locations.push_back({static_cast<float>(GameUtils::string2int(coordinates[0])),
                         static_cast<float>(GameUtils::string2int(coordinates[1]))});
  }
}

ChapterVO* BigPointSubLayer::getChapter() const { return chapter_.get(); }

SmallPointButtonProxy* BigPointSubLayer::getSmallPointButtonByIndex(int index) const {
  return buttons_->at<SmallPointButtonProxy>(index);
}

// The cast needs no check, as init puts nothing but button proxies into this list. Null means that
// no button of this page carries the id.
SmallPointButtonProxy* BigPointSubLayer::getSmallPointButtonByData(int pointId) const {
  for (const auto& object : *buttons_) {
    auto* proxy = static_cast<SmallPointButtonProxy*>(object.get());
    if (proxy->getData() == pointId) return proxy;
  }
  return nullptr;
}

Widget* BigPointSubLayer::getLine(int index) const { return lines_->at<Widget>(index); }

// The old chapter's listener comes off before chapter_ is replaced; otherwise a reused page would
// still react to its former chapter. Data that isn't a chapter ends the binding and leaves the
// pictures as they were.
void BigPointSubLayer::setData(platform::Object* data) {
  if (ChapterVO* old = chapter_.get())
    old->removePropertyChangeListener({this, &BigPointSubLayer::onChapterInfoChanged});
  OvListItemRender::setData(data);
  auto* chapter = dynamic_cast<ChapterVO*>(data);
  chapter_ = chapter;
  if (!chapter) return;
  chapter->addPropertyChangeListener({this, &BigPointSubLayer::onChapterInfoChanged});
  const int number = chapter->number;
  if (auto* background = dynamic_cast<ImageView*>(layout_)) {
    background->loadTexture(platform::format(config("bigPointBackgroundImg"), number));
  }
  if (titleImage_) titleImage_->loadTexture(platform::format(config("bigPointTitleImg"), number));
  // Hidden first and shown again only if the current point is on this page, so a reused page
  // doesn't keep an old mark.
  if (lastPointIndicator_) lastPointIndicator_->setVisible(false);

  const ExploreFunction* explore = ExploreFunction::getInstance();
  for (int p = 1; p <= kPointCount; ++p) {
    SmallPoint* point = explore->getSmallPointInfo(number, p);
    SmallPointButtonProxy* button = getSmallPointButtonByIndex(p - 1);
    if (!point || !button) continue;
    button->setData(point);
    if (p > 1) {
      // A line leads to its point from the one before, so point 1 has none and point 2 uses index
      // 0. It shows only when the point it leads to is open.
      if (Widget* line = getLine(p - 2)) line->setVisible(point->open);
    }
    if (point == explore->getCurrentPoint() && lastPointIndicator_) {
      const ImageView* image = button->getImage();
      // The top edge of the button, whatever its anchor: with y 200, height 80 and anchor 0.5 it
      // is 200 + 80 * 0.5 = 240.
      const float top = image->getPosition().y + image->getContentSize().height * (1 - image->getAnchorPoint().y);
      lastPointIndicator_->setPosition({image->getPosition().x, top});
      lastPointIndicator_->setVisible(true);
    }
  }
  // The last line, after those between the points, leads to the hidden point and shares its
  // visibility.
  Widget* hiddenLine = getLine(kPointCount - 1);
  if (hiddenPoint_) {
    const bool open = chapter->getIsHiddenPointOpen();
    hiddenPoint_->setVisible(open);
    if (hiddenLine) hiddenLine->setVisible(open);
    if (open) {
      hiddenPoint_->loadTexture(config(chapter->getIsHiddenPointPass() ? "hiddenPointIcon2" : "hiddenPointIcon1"));
      refreshPracticeTime();
    }
  }
  refreshHireHeroView();
}

// Shows how long the chapter's training still has to cool down. Before the hidden point is passed
// there is no training, so the timer is hidden.
void BigPointSubLayer::refreshPracticeTime() {
  ChapterVO* chapter = chapter_.get();
  if (!practiceTimer_ || !chapter) return;
  if (!chapter->getIsHiddenPointPass()) {
    practiceTimer_->setVisible(false);
    return;
  }
  const StructBigPoint* row = DataManager::getInstance()->getChapterInfo(chapter->number);
  const long long coolDown = row ? row->CD_xiulian : 0;
  // With a cooldown of 3600, last training at 10000 and the time now 12000, 1600 remain; at 14000
  // the result would be -400 and is raised to 0. The sum is taken in long long, and only the
  // result is narrowed to int.
  const long long remaining =
      std::max(0LL, coolDown + chapter->getLastTrainingTime() - OvTimeManager::getInstance()->getSystemTime());
  practiceTimer_->setVisible(true);
  practiceTimer_->startTimer(false);
  practiceTimer_->setTime(GameUtils::clampToInt(remaining));
  // At 0 the timer stays visible but isn't started, as nothing is left to count down.
  if (remaining > 0) practiceTimer_->startTimer(true, kTimerCountDown);
}

void BigPointSubLayer::refreshHireHeroView() {
  ChapterVO* chapter = chapter_.get();
  if (!heroIcon_ || !chapter) return;
  // The hero is on offer only between passing the hidden point and hiring; outside that time the
  // icon is hidden and takes no touches.
  const bool shown = chapter->getIsHiddenPointPass() && !chapter->getHaveHeroBeHired();
  heroIcon_->setVisible(shown);
  heroIcon_->setTouchEnabled(shown);
  if (!shown) return;
  const StructBigPoint* row = DataManager::getInstance()->getChapterInfo(chapter->number);
  if (row && row->hiddenPrizeCard) {
    if (CardVO* card = CardVO::create(*row->hiddenPrizeCard)) {
      heroIcon_->loadTexture(GameUtils::getFilePathFromPlayerIconFolder(card->getPicture()));
    }
  }
}

void BigPointSubLayer::onChapterInfoChanged(const std::string& property) {
  if (property == "lastTrainingTime") {
    refreshPracticeTime();
  } else if (property == "isHiddenPointOpen" && hiddenPoint_) {
    hiddenPoint_->loadTexture(config("hiddenPointIcon1"));
    hiddenPoint_->stopAllActions();
    OvAssetsManager::runAnimateInWidget(config("hideAction3"), hiddenPoint_, false);
    // Starts fully transparent, waits half a second while the animation runs, then fades in over
    // another half, so the icon is solid after one second. Earlier actions are stopped above so
    // that they can't work against this fade.
    hiddenPoint_->setOpacity(0);
    hiddenPoint_->runAction(
        platform::action::sequence({platform::action::delay(0.5f), platform::action::fadeIn(0.5f)}));
  } else if (property == "haveHeroBeHired") {
    refreshHireHeroView();
  }
}

// The id is stored before the event is raised, because the handler reads it back from the page. An
// object that isn't an Integer counts as id 0, which names no point.
void BigPointSubLayer::ClickSmallPointButton(platform::Object*, platform::Object* id) {
  auto* value = dynamic_cast<platform::Integer*>(id);
  clickedId_ = platform::Integer::create(value ? value->getValue() : 0);
  excuteListElemEvent(kPointClickEvent);
}

void BigPointSubLayer::onHiddenPointClick(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded || !chapter_.get()) return;
  // The bare chapter number stands for the hidden point: 3 for chapter 3. Point ids start at 100,
  // so the two can't be confused.
  ClickSmallPointButton(sender, platform::Integer::create(chapter_.get()->number));
}

void BigPointSubLayer::onHeroIconClick(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded || !chapter_.get()) return;
  // The minus sign tells the hire from the hidden point of the same chapter: -3 against 3.
  ClickSmallPointButton(sender, platform::Integer::create(-chapter_.get()->number));
}
