/*
 * Runs two shop panels, one selling a package per VIP level and one selling numbered card packages
 * for gold. Both ask the server for their state when shown, fill their widgets from the answer and
 * keep what a purchase needs: level_ and content_ in the first, canBuy_ in the second. A buy tap
 * is checked locally against that state and the player's means before a request goes out. After a
 * successful purchase the reward is credited and the state is fetched again, so the remaining
 * counts come from the server.
 */
#include "screens/events/ExcitingActivitiesShops.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/ToggleButtonBar.h"
#include "net/StoreNetWork.h"
#include "platform/Action.h"
#include "platform/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/StoreOffers.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

namespace {

// Moves the arrow 5 to the right and 5 back, half a second each way. The two moves cancel out, so
// the arrow doesn't drift however long it repeats.
void bob(Widget* arrow) {
  if (!arrow) return;
  using namespace platform::action;
  arrow->runAction(repeatForever(sequence({moveBy(0.5f, {5, 0}), moveBy(0.5f, {-5, 0})})));
}

std::string dateText(int time) {
  int day = 0, month = 0, year = 0;
  // The three null pointers skip parts that a date doesn't need. The results come out as day,
  // month, year but are passed on as year, month, day.
  OvTimeManager::transformTime2Date(time, nullptr, nullptr, nullptr, &day, &month, &year);
  return GameUtils::getYMDTimeString(year, month, day);
}

}  // namespace

// ExcitingActivitiesVipPackagePanel

void ExcitingActivitiesVipPackagePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  priceOld_ = layout->requireChild<OvText>("priceOld");
  priceNow_ = layout->requireChild<OvText>("priceNow");
  needVipLevel_ = layout->requireChild<OvText>("needVipLevel");
  reward_ = layout->requireChild<Widget>("Reward");
  haveBuy_ = reward_ ? reward_->requireChild<Widget>("haveBuy") : nullptr;
  vipLevel_ = layout->requireChild<Widget>("VIPLevel");
  if (Widget* clock = layout->requireChild<Widget>("timerText")) {
    timer_ = OvTimer::create(clock);
    if (timer_) timer_->setTimeDisplayType(kDisplayDHMS);
  }
  buy_ = layout->requireChild<Widget>("BuyButton");
  if (buy_) buy_->addTouchEventListener({this, &ExcitingActivitiesVipPackagePanel::onbuyBtnClicked});
  dragLayer_ = layout->requireChild<platform::ui::ScrollView>("VIPButtonDragLayer");
  if (Widget* placeholder = layout->requireChild<Widget>("VIPButton")) bar_ = ToggleButtonBar::create(placeholder);
  if (bar_) {
    // Three buttons fill the width of the placeholder: a bar 300 wide gives buttons of 100. The
    // scrolling steps below use the same width.
    buttonWidth_ = bar_->getSize().width / 3;
    DynamicConfig* config = DynamicConfig::getInstance();
    for (int level = 0; level < kLevels; ++level) {
      OvButton* button = OvButton::create();
      if (!button) continue;
      button->setAnchorPoint({0, 0});
      button->loadTextures(platform::format(config->stringFromKey("vipPackageButtonUp"), level),
                           platform::format(config->stringFromKey("vipPackageButtonDown"), level), "");
      // With the anchor at the lower left corner, x is the button's left edge: at a width of 100,
      // level 2 starts at 200.
      button->setPosition({level * buttonWidth_, 0});
      button->setName("vip" + std::to_string(level));
      bar_->addButton(button, true);
    }
    bar_->setSelectedHandler({this, &ExcitingActivitiesVipPackagePanel::btnBarSelectedHandler});
    // The inner container is as wide as the whole row of buttons, so levels beyond the first three
    // can be scrolled into view.
    if (dragLayer_) dragLayer_->setInnerContainerSize({kLevels * buttonWidth_, bar_->getSize().height});
  }
  left_ = layout->requireChild<Widget>("LeftButton");
  right_ = layout->requireChild<Widget>("RightButton");
  bob(left_);
  bob(right_);
  if (left_) left_->addTouchEventListener({this, &ExcitingActivitiesVipPackagePanel::onLeftBtnClicked});
  if (right_) right_->addTouchEventListener({this, &ExcitingActivitiesVipPackagePanel::onRightBtnClicked});
  // Comes last because it needs the arrows, the drag layer and buttonWidth_ to be set.
  showRandL();
}

bool ExcitingActivitiesVipPackagePanel::beforeShow() {
  // Picks the first level only if none is selected, so a level chosen earlier survives hiding and
  // showing the panel.
  if (bar_ && bar_->getSelectedIndex() < 0) bar_->setSelectedIndex(0, false);
  // A missing bar, or one that still has no selection, falls back to level 0, which keeps level_
  // from going negative.
  level_ = bar_ ? std::max(0, bar_->getSelectedIndex()) : 0;
  refresh();
  return true;
}

void ExcitingActivitiesVipPackagePanel::refresh() {
  // The level is not part of the request. HTTP_RECEIVE_Enter applies level_ as it stands when the
  // answer arrives, so after quick switching the last chosen level is the one shown.
  ExcitingActivitiesNetWork::getInstance()->getVipPackageInfo(
      {this, &ExcitingActivitiesVipPackagePanel::HTTP_RECEIVE_Enter}, {}, {});
}

bool ExcitingActivitiesVipPackagePanel::btnBarSelectedHandler(OvButton*, int index) {
  if (bar_ && bar_->getSelectedButton()) {
    // Has to change before the request, since the answer is read for this level.
    level_ = index;
    if (auto* image = dynamic_cast<platform::ui::ImageView*>(vipLevel_)) {
      image->loadTexture(platform::format(DynamicConfig::getInstance()->stringFromKey("vipPackageLevel"), index));
    }
    refresh();
  }
  return true;
}

// The level is the index into the VIP table, and a level outside it gives null. The pointer
// reaches into the table's own vector, so callers use it at once and don't store it.
const StructVIP* ExcitingActivitiesVipPackagePanel::browsedRow() const {
  const std::vector<StructVIP>& rows = DataManager::getInstance()->getVIPRows();
  return level_ >= 0 && level_ < static_cast<int>(rows.size()) ? &rows[level_] : nullptr;
}

void ExcitingActivitiesVipPackagePanel::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return;
  if (timer_) {
    // The timer is stopped, set and then started as a countdown. With a reset time of 1000 and a
    // system time of 940 it gets 60; a reset already past gives 0 instead of a negative time.
    timer_->startTimer(false);
    timer_->setTime(std::max(0, as::intOf(answer, "nextResetTime") - OvTimeManager::getInstance()->getSystemTime()));
    timer_->startTimer(true, kTimerCountDown);
  }
  if (needVipLevel_) needVipLevel_->setText(platform::format(as::languageText("needVipLevel"), level_));
  const StructVIP* row = browsedRow();
  if (priceNow_) priceNow_->setText(std::to_string(row ? row->packPriceNow : 0));
  if (priceOld_) priceOld_->setText(std::to_string(row ? row->packPriceOld : 0));
  // Kept as a member because the buy handler later looks at its first number to tell whether the
  // package holds a card. An unknown level empties it.
  content_ = row ? GameUtils::splitStringAndTransform2IntVector(row->packContent, ",") : RewardVector{};
  // Each answer builds a new view, so the earlier one is taken out first or the icons would pile
  // up. Clearing the pointer matters when the new content is empty and no view replaces it.
  if (icon_) {
    icon_->removeFromParent();
    icon_ = nullptr;
  }
  if (reward_ && !content_.empty()) {
    // For a card the second number is its cid; the fourth sets the star and the fifth the quality,
    // if present. A list of two numbers therefore leaves both as getCardByCID supplied them.
    // Content of another kind goes to the item view.
    if (content_[0] == kObjectCard && content_.size() > 1) {
      CardVO* card = getCardByCID(*DataManager::getInstance(), std::to_string(content_[1]));
      if (card && content_.size() > 3) card->star = content_[3];
      if (card && content_.size() > 4) card->setQuality(content_[4]);
      OvCard* view = OvCard::create(CARD_SIZE::kSmall);
      if (view) {
        view->setVO(card);
        view->showIntroduceWhenClick(true);
        icon_ = view;
      }
    } else if (ItemView* view = ItemView::create()) {
      view->setVO(ItemVO::create(content_));
      icon_ = view;
    }
    if (icon_) reward_->addChild(icon_);
  }
  const std::vector<int> canBuy = GameUtils::SafeGetVector(as::member(answer, "canBuy"));
  // A level past the end of the list counts as having none left: with a list of 3 counts, level 3
  // gives 0.
  const int left = level_ < static_cast<int>(canBuy.size()) ? canBuy[level_] : 0;
  // Both widgets go back to a known state first, as an earlier level may have changed them. The
  // cases below then only take away.
  as::setButtonEnabled(buy_, true);
  if (haveBuy_) haveBuy_->setVisible(true);
  // Below the needed VIP level the button stays enabled on purpose: a tap then reaches
  // onbuyBtnClicked, which offers a top-up.
  if (GameModel::getInstance()->getPlayer()->getVIPLevel() < level_) {
    if (haveBuy_) haveBuy_->setVisible(false);
    return;
  }
  // With 1 left the mark disappears and the button works; with 0 left the mark stays and the
  // button is disabled.
  if (left == 1 && haveBuy_) haveBuy_->setVisible(false);
  if (left == 0) as::setButtonEnabled(buy_, false);
}

void ExcitingActivitiesVipPackagePanel::onbuyBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  const StructVIP* row = browsedRow();
  // The checks run in order and the first that fails decides what the player sees: VIP level, then
  // diamonds, then room for a card. Only a tap that passes them sends the purchase.
  if (player->getVIPLevel() < level_) {
    as::offerTopUp(as::languageText("notEnoughVip"), {this, &ExcitingActivitiesVipPackagePanel::onConfirm});
  } else if (row && player->getDiamond() < row->packPriceNow) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
  } else if (!content_.empty() && content_[0] == kObjectCard && as::cardCount() >= as::cardLimit()) {
    as::offerCardPackage("bagFullError", {this, &ExcitingActivitiesVipPackagePanel::goToBag});
  } else {
    ExcitingActivitiesNetWork::getInstance()->buyVipPackage({this, &ExcitingActivitiesVipPackagePanel::buyVippackBack},
                                                            std::to_string(level_));
  }
}

void ExcitingActivitiesVipPackagePanel::buyVippackBack(const rapidjson::Value& answer, const std::string&) {
  // Only status 0 changes the player's data. Codes 1, 3 and 4 each show their own message, and
  // other codes end without one.
  switch (as::status(answer)) {
    case 0:
      as::toastKey("purchaseSuccess");
      GameModel::getInstance()->getPlayer()->getThingsByJson(as::member(answer, "get"), false, false);
      store_offers::takeDiamonds(answer);
      // Fetches the remaining count again, which decides whether the button stays enabled.
      refresh();
      break;
    case 1: as::toastKey("notEnoughTime"); break;
    case 3: as::toastKey("notOpen"); break;
    case 4: as::toastKey("diamondIsNotEnough"); break;
    default: break;
  }
}

// Receives the number of the button pressed in the top-up offer and leaves it to the helper to act
// on it.
void ExcitingActivitiesVipPackagePanel::onConfirm(int button, platform::Object*) { as::openTopUpOnYes(button); }

void ExcitingActivitiesVipPackagePanel::goToBag(int button, platform::Object*) { as::sellCardsOnYes(button); }

// Tells how many whole buttons the row has been scrolled. The position turns negative as the
// content moves left, and the cast drops the fraction towards zero: with a width of 100, -250
// gives -2 and -50 gives 0. The width test avoids a division by zero when the bar is missing.
int ExcitingActivitiesVipPackagePanel::step() const {
  return dragLayer_ && buttonWidth_ > 0
             ? static_cast<int>(dragLayer_->getInnerContainer()->getPosition().x / buttonWidth_)
             : 0;
}

// The left arrow shows once at least one whole button is hidden on that side. kLastLeftStep is the
// lowest step from which the right arrow may still move; one click from there goes below it and
// hides the arrow.
void ExcitingActivitiesVipPackagePanel::showRandL() {
  const int n = step();
  if (left_) left_->setVisible(n < 0);
  if (right_) right_->setVisible(n >= kLastLeftStep);
}

void ExcitingActivitiesVipPackagePanel::onLeftBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !dragLayer_) return;
  const int n = step();
  if (n >= 0) return;
  Widget* content = dragLayer_->getInnerContainer();
  // Moves back one button and lands on a whole step: at -200 with a width of 100, n is -2 and the
  // new x is -100. The check above keeps x from becoming positive.
  content->setPosition({n * buttonWidth_ + buttonWidth_, content->getPosition().y});
  showRandL();
}

void ExcitingActivitiesVipPackagePanel::onRightBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !dragLayer_) return;
  const int n = step();
  if (n < kLastLeftStep) return;
  Widget* content = dragLayer_->getInnerContainer();
  // The mirror of the left click: from -200 it goes to -300. Starting from the whole step n also
  // lines up a row that was dragged part of the way.
  content->setPosition({n * buttonWidth_ - buttonWidth_, content->getPosition().y});
  showRandL();
}

// ExcitingActivitiesCardPackage

void ExcitingActivitiesCardPackage::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  // The handlers stand in package order, so handlers[0] belongs to "BuyButton1". Reordering them
  // would sell a different package than the one tapped.
  const platform::ui::TouchEventListener handlers[kPackages] = {
      {this, &ExcitingActivitiesCardPackage::onbuyBtn1Clicked},
      {this, &ExcitingActivitiesCardPackage::onbuyBtn2Clicked},
      {this, &ExcitingActivitiesCardPackage::onbuyBtn3Clicked}};
  for (int k = 0; k < kPackages; ++k) {
    const std::string n = std::to_string(k + 1);
    if (Widget* button = layout->requireChild<Widget>("BuyButton" + n)) button->addTouchEventListener(handlers[k]);
    prices_[k] = layout->requireChild<OvText>("Price" + n);
    canBuyTexts_[k] = layout->requireChild<OvText>("canBuy" + n);
  }
  openTime_ = layout->requireChild<OvText>("openTime");
  // The child name must stay spelled as it is here, since it is the key for finding the widget in
  // the layout.
  closeTime_ = layout->requireChild<OvText>("colseTimes");
}

bool ExcitingActivitiesCardPackage::beforeShow() {
  refresh();
  return true;
}

void ExcitingActivitiesCardPackage::refresh() {
  ExcitingActivitiesNetWork::getInstance()->enterCardPackage(
      {this, &ExcitingActivitiesCardPackage::HTTP_RECEIVE_Enter});
}

void ExcitingActivitiesCardPackage::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return;
  // Without the purchases left each package keeps its count, rather than none being for sale.
  const auto canBuy = GameUtils::SafeFindVector(as::first(answer), "canBuy");
  for (int k = 0; k < kPackages; ++k) {
    // A list that is present but short means none left for the rest: counts of 2 and 1 set the
    // third package to 0.
    if (canBuy) canBuy_[k] = k < static_cast<int>(canBuy->size()) ? (*canBuy)[k] : 0;
    if (canBuyTexts_[k]) canBuyTexts_[k]->setText(canBuy_[k]);
    // The table numbers packages from 1 while the arrays here start at 0.
    const StructCardPackage* package = DataManager::getInstance()->getCardPackageInfo(k + 1);
    if (prices_[k]) prices_[k]->setText(package ? package->price : 0);
  }
  const rapidjson::Value& head = as::first(answer);
  // Each date is written only if the answer holds it, so a missing one leaves the text already
  // shown.
  if (const auto open = GameUtils::SafeFindInt(head, "opendTime"); open && openTime_)
    openTime_->setText(dateText(*open));
  if (const auto close = GameUtils::SafeFindInt(head, "closeTime"); close && closeTime_) {
    closeTime_->setText(dateText(*close));
  }
}

void ExcitingActivitiesCardPackage::onbuyBtn1Clicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) buy(1);
}
void ExcitingActivitiesCardPackage::onbuyBtn2Clicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) buy(2);
}
void ExcitingActivitiesCardPackage::onbuyBtn3Clicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) buy(3);
}

// Takes the package number from 1. buy(3) reads canBuy_[2], looks up table row 3 and sends 2 to
// the server, so both shifts by one have to stay.
void ExcitingActivitiesCardPackage::buy(int package) {
  const StructCardPackage* row = DataManager::getInstance()->getCardPackageInfo(package);
  if (canBuy_[package - 1] == 0) return as::toastKey("notBuyCardPackage");
  // A package without a table row has no price to compare and ends with the same message as too
  // little gold.
  if (!row || GameModel::getInstance()->getPlayer()->getGold() < row->price) return as::toastKey("notEnoughGold");
  // The free places are counted before the request: a limit of 100 with 95 cards leaves 5. If that
  // is below kFreePlacesNeeded, the player gets the offer to make space and nothing is bought.
  if (as::cardLimit() - as::cardCount() >= kFreePlacesNeeded) {
    ExcitingActivitiesNetWork::getInstance()->getCardPackage(package - 1,
                                                             {this, &ExcitingActivitiesCardPackage::buyPackageBack});
  } else {
    as::offerCardPackage("bagAlmostFullError", {this, &ExcitingActivitiesCardPackage::goToBag});
  }
}

void ExcitingActivitiesCardPackage::buyPackageBack(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return as::toastKey("notInBuyCardTime");
  // The rewards are credited first and the gold is set afterwards, so a total sent by the server
  // is the value that remains.
  GameModel::getInstance()->getPlayer()->getThingsByJson(as::member(answer, "get"), true, false);
  // Gold the answer leaves out is kept, not read as 0.
  if (const auto gold = GameUtils::SafeFindInt(as::first(answer), "gold"))
    GameModel::getInstance()->getPlayer()->setGold(*gold);
  // Brings the new counts into canBuy_, which the next call of buy checks.
  refresh();
}

// Passes on the button pressed in the offer made by buy; the purchase is not repeated from here,
// so the player has to tap again.
void ExcitingActivitiesCardPackage::goToBag(int button, platform::Object*) { as::sellCardsOnYes(button); }
