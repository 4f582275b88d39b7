/*
 * Builds the notification widgets: a brief message that removes itself, a busy indicator, and wide
 * views for gained items, gained cards and a level-up. BaseNotificationView::init calls the
 * virtual createChildren, where each wide view loads its layout; the setters called afterwards
 * fill it, and chains of actions and callbacks drive what follows. The wide views close through
 * GameNotificationManager, which is also told when one is cleaned up without having been closed
 * that way.
 */
#include "app/NotificationViews.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/GameNotificationManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "kit/GameActionFactory.h"
#include "kit/ItemRenders.h"
#include "kit/KitModel.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/RGBALayout.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"

namespace act = platform::action;
using platform::Ref;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

Widget* readLayout(const char* file) { return platform::ui::LayoutReader::getInstance()->widgetFromFile(file); }

// The configured text itself, "" when the key is missing: a missing animation or image is left out, not looked up by
// the key's own name.
std::string config(const std::string& key) { return DynamicConfig::getInstance()->OvConfigBase::stringFromKey(key); }

// A looping frame animation on a widget, when the configuration names one.
void loopAnimation(Widget* widget, const std::string& name) {
  if (widget && !name.empty()) OvAssetsManager::addAnimateTo(widget, name, true);
}

// A one-shot frame animation on the widget's renderer, then the callback; the callback runs on the next frame when
// there is nothing to play, so a notification never waits for an animation that does not exist.
void playOnceThen(Widget* widget, const std::string& name, const platform::Callback<void()>& then) {
  auto* sprite = widget ? dynamic_cast<platform::Sprite*>(widget->getVirtualRenderer()) : nullptr;
  if (!sprite || name.empty()) {
    // The widget may be null here, so the callback's own target runs the action; that target has
    // to be a Widget.
    if (Widget* target = dynamic_cast<Widget*>(then.getTarget())) target->runAction(act::call(then));
    return;
  }
  sprite->runAction(
      act::sequence({GameActionFactory::getInstance()->playAnimateForOnce(sprite, name), act::call(then)}));
}

// The introducer opens its window in the view's parent at the popups' z-order, which is under the notification: what it
// added there is lifted to just above the view.
void openAbove(Widget* view, const std::function<void(Widget*)>& open) {
  Widget* parent = view->getParentWidget();
  if (!parent) return open(nullptr);
  // The children are noted before and after the call, because open returns nothing that would tell
  // which window is new.
  std::vector<const platform::Node*> before;
  for (const auto& child : parent->getChildren()) before.push_back(child.get());
  open(parent);
  std::vector<platform::Node*> added;
  for (const auto& child : parent->getChildren()) {
    if (std::find(before.begin(), before.end(), child.get()) == before.end()) added.push_back(child.get());
  }
  // Raised only after the search, so that no z-order changes while the child list is being walked.
  for (platform::Node* window : added) window->setZOrder(view->getZOrder() + 1);
}

void introduce(platform::Object* item, Widget* view) {
  ICardIntroducer* introducer = ICardIntroducer::get();
  const auto* info = dynamic_cast<const IItemInfo*>(item);
  if (!introducer || !info) return;
  openAbove(view, [&](Widget* parent) {
    // The object type decides what is handed over: types 1 and 4 pass the card or magic object the
    // item carries, types 3 and 12 the item itself, and other types open nothing.
    switch (info->getObjectType()) {
      case 1:
        if (platform::Object* card = info->getCardInfo()) introducer->showCardIntroduce(card, true, parent);
        break;
      case 3:
      case 12: introducer->showItemsIntroduce(item, parent); break;
      case 4:
        if (platform::Object* magic = info->getMagicInfo()) introducer->showMagicIntroduce(magic, parent);
        break;
      default: break;
    }
  });
}

void introduceCard(platform::Object* card, Widget* view) {
  ICardIntroducer* introducer = ICardIntroducer::get();
  if (!introducer || !card) return;
  openAbove(view, [&](Widget* parent) { introducer->showCardIntroduce(card, true, parent); });
}

const ICardInfo* cardInfo(const platform::Object* card) { return dynamic_cast<const ICardInfo*>(card); }

}  // namespace

// --- NotificationView

bool NotificationView::init() {
  if (!Widget::init()) return false;
  Widget* layout = readLayout(kLayoutFile);
  if (!layout) return false;
  // The wrapper is what enableAutoRemove fades and runs its actions on, so text and background
  // change together.
  contentLayout_ = RGBALayout::create();
  contentLayout_->setSize(layout->getSize());
  contentLayout_->addChild(layout);
  addChild(contentLayout_);
  setSize(layout->getSize());
  content_ = layout->requireChild<OvText>("ContentTF");
  background_ = layout->requireChild<platform::ui::ImageView>("back");
  if (content_) {
    content_->setTextAreaSize({content_->getSize().width, 0});
    content_->setEnableSelfAdaption(true);
  }
  // A layout without its text fails the whole creation, which is why setTitle uses content_
  // unchecked, while the background may be missing.
  return content_ != nullptr;
}

void NotificationView::setTitle(const std::string& text) {
  content_->setText(text);
  if (!background_) return;
  const platform::Size size = content_->getSize();
  // Lets the size set next hold instead of the image's own size. A text of 300 x 50 gets a
  // background of 340 x 90.
  background_->ignoreContentAdaptWithSize(false);
  background_->setSize({size.width + kBackgroundMargin, size.height + kBackgroundMargin});
}

void NotificationView::enableAutoRemove() {
  // Starts invisible for the fade-in. With a stay time of 2 the sequence lasts 0.1 + 2 + 0.1 = 2.2
  // seconds before time2Remove.
  contentLayout_->setOpacity(0);
  const float stay = DynamicConfig::getInstance()->floatFromKey("notificationStayTime");
  contentLayout_->runAction(
      act::sequence({act::fadeIn(0.1f), act::delay(stay), act::fadeOut(0.1f),
                     act::call(platform::Callback<void()>{this, &NotificationView::time2Remove})}));
  autoRemovePending_ = true;
}

void NotificationView::time2Remove() {
  // Cleared before the removal, because leaving the parent leads to onExit, which would otherwise
  // schedule a second one.
  autoRemovePending_ = false;
  removeFromParent();
}

void NotificationView::onExit() {
  Widget::onExit();
  if (!autoRemovePending_) return;
  // The screen changed first: its fade would never end.
  autoRemovePending_ = false;
  // Put off by a zero delay, since the parent may still be walking its children while they exit.
  GameUtils::delayCall(0, {this, &NotificationView::removeNow});
}

void NotificationView::removeNow(float /*elapsed*/) { removeFromParent(); }

// --- GameLoadingBar

bool GameLoadingBar::init() {
  if (!Widget::init()) return false;
  Widget* layout = readLayout(kLayoutFile);
  if (!layout) return false;
  addChild(layout);
  setSize(layout->getSize());
  spinner_ = layout->requireChild<Widget>("Animate");
  return true;
}

void GameLoadingBar::onEnter() {
  Widget::onEnter();
  // 360 degrees in 5 seconds, without end. It starts on each entry, and onExit stops it, so that
  // coming back to the stage does not stack a second rotation on the first.
  if (spinner_) spinner_->runAction(act::repeatForever(act::rotateBy(kSecondsPerTurn, 360)));
}

void GameLoadingBar::onExit() {
  Widget::onExit();
  if (spinner_) spinner_->stopAllActions();
}

// --- BaseNotificationView

bool BaseNotificationView::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  // 3 x 640 = 1920 wide, which makes the content offset 640.
  setSize({kDesignWidth * 3, kDesignHeight});
  contentOffset_ = getSize().width / 3;
  // The subclass's override runs here, so the widgets it finds are set by the time create returns.
  // A null result leaves the view empty but does not fail init.
  if (Widget* content = createChildren()) {
    content->setPosition({contentOffset_, 0});
    addChild(content);
  }
  setTouchEnabled(true);
  // Both calls reach subclasses: setTouchEnabled is virtual, and the pointer to the virtual
  // onNotiClicked calls the override of the actual class.
  addTouchEventListener({this, &BaseNotificationView::onNotiClicked});
  return true;
}

void BaseNotificationView::onNotiClicked(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) close();
}

void BaseNotificationView::close() {
  // Once the view is marked as removing, further touches no longer reach the manager.
  if (!removing_) GameNotificationManager::getInstance()->removeNotification(this);
}

void BaseNotificationView::cleanup() {
  Widget::cleanup();
  // Not marked as removing means that the view left without close, for example with its parent, so
  // the manager has to drop its record of it.
  if (!removing_) GameNotificationManager::getInstance()->forgetNotification(this);
}

// --- GainSomethingNotification

Widget* GainSomethingNotification::createChildren() {
  Widget* layout = readLayout(kLayoutFile);
  if (!layout) return nullptr;
  panel_ = layout->requireChild<Widget>("back");
  // Without the panel the bare layout is still shown; title_ and list_ stay null, and the setters
  // then do nothing.
  if (!panel_) return layout;
  title_ = panel_->requireChild<OvText>("Title");
  ItemItemRender* prototype = ItemItemRender::create(5, 5);
  prototype->setItemClickHandler({this, &GainSomethingNotification::onShowItemIntroduce});
  if (Widget* placeholder = panel_->requireChild<Widget>("List")) {
    list_ = OvTileList::create(prototype, placeholder, kColumns, OvListDirection::kVertical, false);
  }
  if (list_) {
    list_->setTouchEnabled(false);
    rowHeight_ = prototype->getSize().height;
    // The tag keeps the number of whole rows the layout has room for, which setDataProvider reads
    // back: a list 250 high with rows of 100 gives 2. A row height of 0 gives 0 instead of
    // dividing by it.
    list_->setTag(rowHeight_ > 0 ? static_cast<int>(list_->getSize().height / rowHeight_) : 0);
  }
  return layout;
}

void GainSomethingNotification::setTitle(const std::string& title) {
  if (title_) title_->setText(title);
}

void GainSomethingNotification::setDataProvider(platform::Array* items) {
  if (!list_ || !items) return;
  // Items beyond the visible rows: with 4 columns and 2 rows, 13 items leave 13 - 8 = 5.
  const int extra = items->count() - kColumns * list_->getTag();
  if (extra > 0 && rowHeight_ > 0) {
    // Part of a row counts as a whole one: 5 / 4 = 1.25 becomes 2 rows. Without the cast the
    // integer division would give 1.
    const float growth = std::ceil(static_cast<float>(extra) / kColumns) * rowHeight_;
    const platform::Size listSize = list_->getSize();
    list_->setSize({listSize.width, listSize.height + growth});
    const platform::Size panelSize = panel_->getSize();
    panel_->setSize({panelSize.width, panelSize.height + growth});
    if (platform::Node* parent = panel_->getParent()) {
      // Centres the grown panel again: 500 high in a parent of 960 puts it at y = 230.
      panel_->setPositionY((parent->getContentSize().height - panel_->getSize().height) / 2);
    }
  }
  // Handed over after the resizing, so the list already has its final height when it receives the
  // items.
  list_->setDataProvider(items);
}

void GainSomethingNotification::onShowItemIntroduce(platform::Object* item) { introduce(item, this); }

// --- GainCardNotification

Widget* GainCardNotification::createChildren() {
  content_ = readLayout(kLayoutFile);
  if (!content_) return nullptr;
  if (Widget* placeholder = content_->requireChild<Widget>("card")) {
    cardView_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
  }
  if (cardView_) {
    cardView_->setTouchEnabled(true);
    cardView_->addTouchEventListener({this, &GainCardNotification::onCardTouched});
  }
  return content_;
}

void GainCardNotification::setCard(platform::Object* card) {
  // Held because the later steps, the title with its light and the touch on the card, read it long
  // after this call.
  card_ = Ref<platform::Object>(card);
  if (!cardView_) return;
  cardView_->setVO(dynamic_cast<BindableVO*>(card));
  // Invisible until onFirstAnimateOver scales it up, which follows on the next frame if there is
  // no animation to play.
  cardView_->setScale(0);
  playOnceThen(content_->getChildByName("animate"), config("getStarCardAnimateNewMainFile"),
               {this, &GainCardNotification::onFirstAnimateOver});
}

// The spawn lasts as long as its longer branch, 0.2 + 0.5 = 0.7 seconds against the delay of 0.6,
// and only then does the second step run.
void GainCardNotification::onFirstAnimateOver() {
  if (!cardView_) return;
  // The flip is four camera half-turns of 0.15 s; the headless platform has no camera, so it keeps only their time.
  cardView_->runAction(act::sequence(
      {act::spawn({act::delay(0.6f), act::sequence({act::delay(0.2f), act::easeBackOut(act::scaleTo(0.5f, 1))})}),
       act::call(platform::Callback<void()>{this, &GainCardNotification::onSecondAnimateOver})}));
}

void GainCardNotification::onSecondAnimateOver() {
  const ICardInfo* info = cardInfo(card_);
  if (!info) return;
  // Category 1 counts as 5 stars, category 0 uses its quality from 2 upwards, and anything else
  // stays at 0, which shows neither the light nor the looping animation. A category 0 card of
  // quality 3 gets the files for 3.
  int stars = 0;
  if (info->getCategory() == 1) {
    stars = 5;
  } else if (info->getCategory() == 0 && info->getQuality() > 1) {
    stars = info->getQuality();
  }
  if (stars > 0) {
    if (auto* light = content_->getChild<platform::ui::ImageView>("light")) {
      light->loadTexture(platform::format(config("starLightFile"), stars));
      light->setVisible(true);
      light->runAction(act::repeatForever(act::rotateBy(2, 180)));
    }
    loopAnimation(content_->getChildByName("animate"), platform::format(config("getStarCardAnimateNewFile"), stars));
  }
  if (Widget* title = content_->getChildByName(info->getCategory() == 1 ? "title2" : "title1")) {
    title->setVisible(true);
    title->setScale(0);
    title->runAction(act::easeBackOut(act::scaleTo(0.3f, 1)));
  }
}

void GainCardNotification::onCardTouched(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) introduceCard(card_, this);
}

// --- Gain10CardsNotification

Widget* Gain10CardsNotification::createChildren() {
  Widget* layout = readLayout(kLayoutFile);
  if (!layout) return nullptr;
  button_ = layout->requireChild<OvButton>("Button");
  if (button_) button_->addTouchEventListener({this, &Gain10CardsNotification::onButtonTouched});
  // This text is data and not for display: "10,20|30,40" gives two points, and empty pieces are
  // skipped. The widget is taken off once it has been read.
  if (auto* places = layout->requireChild<OvText>("zuobiao")) {
    for (const std::string& pair : GameUtils::split(places->getText(), "|")) {
      if (!pair.empty()) positions_.push_back(GameUtils::transformString2Point(pair));
    }
    places->removeFromParent();
  }
  loopAnimation(layout->getChildByName("title"), config("congratulationAnimateFile"));
  if (Widget* light = layout->getChildByName("light")) {
    if (Widget* image = light->getChildByName("img")) image->runAction(act::repeatForever(act::rotateBy(10, 360)));
  }
  return layout;
}

// Left empty on purpose: the listener set by the base class lands here, and its version would
// close the view on a touch.
void Gain10CardsNotification::onNotiClicked(platform::Object* /*sender*/, TouchEventType /*event*/) {}

void Gain10CardsNotification::onButtonTouched(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) close();
}

void Gain10CardsNotification::setCards(platform::Array* cards) {
  // Takes the first ten cards into an array of its own. A null or empty input leaves it empty, and
  // showNext then brings up the button at once.
  cards_ = Ref<platform::Array>(platform::Array::create());
  for (int i = 0; cards && i < cards->count() && i < kMaxCards; ++i) cards_->add(cards->at(i));
  if (button_) button_->setVisible(false);
  shown_ = 0;
  showNext();
}

// One step of the chain: showCard waits half a second and calls onResultShow, which comes back
// here directly or, for a rare card, after its own notification has closed. The button appears
// only when the cards have run out.
void Gain10CardsNotification::showNext() {
  if (shown_ >= cards_->count()) {
    if (button_) button_->setVisible(true);
    return;
  }
  // The index moves on before the card is shown, so the next call continues with the following
  // one.
  showCard(shown_++);
}

void Gain10CardsNotification::showCard(int index) {
  platform::Object* card = cards_->at(index);
  OvCard* view = OvCard::create(CARD_SIZE::kSmall);
  if (!view) return;
  const platform::Point place = index < static_cast<int>(positions_.size()) ? positions_[index] : platform::Point{};
  // The cards are children of the wide view and not of its layout, so the content offset is added:
  // a place at x = 100 becomes 740.
  view->setPosition({place.x + getContentOffset(), place.y});
  view->setVO(dynamic_cast<BindableVO*>(card));
  // Lets onCardTouched find the card that belongs to the touched view.
  view->setUserObject(card);
  view->setTouchEnabled(true);
  view->addTouchEventListener({this, &Gain10CardsNotification::onCardTouched});
  addChild(view);
  cardViews_.push_back(view);
  runAction(act::sequence(
      {act::delay(kSecondsPerCard),
       act::call(platform::Callback<void(platform::Object*)>{this, &Gain10CardsNotification::onResultShow}, card)}));
}

void Gain10CardsNotification::onResultShow(platform::Object* card) {
  const ICardInfo* info = cardInfo(card);
  // Category 1 is always rare; category 0 needs more than 3 stars, so 4 qualifies and 3 does not.
  const bool rare = info && (info->getCategory() == 1 || (info->getCategory() == 0 && info->getStar() > 3));
  if (rare) {
    GameNotificationManager::getInstance()->showGainCardNotification(card,
                                                                     {this, &Gain10CardsNotification::time2ShowNext});
  } else {
    showNext();
  }
}

void Gain10CardsNotification::time2ShowNext(Widget* /*closed*/) {
  // If this view is itself being removed when the other one closes, the chain ends here.
  if (!isRemoving()) showNext();
}

void Gain10CardsNotification::onCardTouched(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (auto* view = dynamic_cast<Widget*>(sender)) introduceCard(view->getUserObject(), this);
}

// --- LevelUpNotification

Widget* LevelUpNotification::createChildren() {
  Widget* layout = readLayout(kLayoutFile);
  // A missing layout is passed on as null, which makes the view close on the next frame instead of
  // staying up empty.
  playOnceThen(layout ? layout->getChildByName("Title") : nullptr, config("upgradeTitleAnimateFile"),
               {this, &LevelUpNotification::time2SayGoodbye});
  return layout;
}

// The argument is ignored because the base class's init asks for touches through this virtual
// method.
void LevelUpNotification::setTouchEnabled(bool /*enabled*/) { BaseNotificationView::setTouchEnabled(false); }

void LevelUpNotification::time2SayGoodbye() { close(); }

void LevelUpNotification::onEnter() {
  BaseNotificationView::onEnter();
  const std::string effect = config("LevelUpEffect");
  if (!effect.empty()) OvMusicManager::getInstance()->playEffect(effect);
}

void LevelUpNotification::onExit() {
  BaseNotificationView::onExit();
  // The list is emptied before the handlers run, so one that adds another does not disturb the
  // loop, and a second exit does not repeat them.
  const std::vector<platform::Callback<void()>> handlers = std::exchange(exitHandlers_, {});
  for (const auto& handler : handlers) handler();
}
