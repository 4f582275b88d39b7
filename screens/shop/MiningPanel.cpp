/*
 * Lets the player spend diamonds on gold a limited number of times. Showing is delayed:
 * beforeShow() asks the server for the count and price, and the answer fills the texts before
 * time2Show() lets the panel appear. Each mining answer then books the gold and diamonds and
 * brings the figures for the next try. leftTime_ and price_ hold the last figures received; they
 * drive the button and the diamond check.
 */
#include "screens/shop/MiningPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/UIAnimatedText.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/StoreOffers.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

int intOf(const rapidjson::Value& answer, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, key));
}

}  // namespace

bool MiningPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelMining;
  return true;
}

// The function check comes first, and while mining is not open the base class is not asked.
bool MiningPanel::canShow() { return card_screens::isFunctionOpen(GameFuction::kMining) && OvPanel::canShow(); }

void MiningPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  result_ = layout->requireChild<OvText>("ResultTF");
  leftTimeText_ = layout->requireChild<OvText>("LeftTimeTF");
  priceText_ = layout->requireChild<OvText>("PriceTF");
  tips_ = layout->requireChild<OvText>("BuyTipsTF");
  mineButton_ = layout->requireChild<OvButton>("MiningButton");
  if (mineButton_) mineButton_->addTouchEventListener({this, &MiningPanel::onMine});
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &MiningPanel::onCloseBtnClicked});
  }
  // The floating text is not part of the layout; it is created here and added to the panel, ready
  // for the gains shown by HTTP_RECEIVE_mining().
  floatingText_ = OvAnimatedText::create();
  addChild(floatingText_);
}

// Returning false holds the panel back; HTTP_RECEIVE_getMiningInfo() completes the showing once
// there are figures to show.
bool MiningPanel::beforeShow() {
  HTTP_SEND_getMiningInfo();
  return false;
}

void MiningPanel::onEnter() {
  OvPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &MiningPanel::onNewDay}, kNewDayComesNotification);
}

void MiningPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kNewDayComesNotification);
  if (floatingText_) floatingText_->clear();
  OvPanel::onExit();
}

void MiningPanel::setPrice(int price) {
  price_ = price;
  if (priceText_) priceText_->setText(price);
}

void MiningPanel::setLeftTime(int times) {
  // Stored before the widget test, because showTimesLeft() decides by this field even if the
  // layout has no count text.
  leftTime_ = times;
  if (!leftTimeText_) return;
  leftTimeText_->setText(times);
  leftTimeText_->showDisabledColor(times <= 0);
}

void MiningPanel::HTTP_SEND_getMiningInfo() {
  network_->getMiningInfo({this, &MiningPanel::HTTP_RECEIVE_getMiningInfo});
}

void MiningPanel::HTTP_SEND_mining() { network_->mining({this, &MiningPanel::HTTP_RECEIVE_mining}); }

// Reads leftTime_, so it must run after setLeftTime(). With 0 left the button is both dimmed and
// closed to touch, and the tip says why; with 1 or more the tip is emptied.
void MiningPanel::showTimesLeft() {
  const bool canMine = leftTime_ > 0;
  if (tips_) tips_->setText(canMine ? "" : card_screens::languageText("noMoreTimes"));
  if (mineButton_) {
    mineButton_->setTouchEnabled(canMine);
    mineButton_->setBright(canMine);
  }
  if (result_) result_->setText(card_screens::languageText("goldPreview"));
}

// A count or price the answer leaves out is kept: read as 0 the mine would close, or cost nothing.
void MiningPanel::showFigures(const rapidjson::Value& answer) {
  // An answer with leftTimes 2 and no price sets the count to 2 and leaves price_ as it was.
  if (const auto times = GameUtils::SafeFindInt(answer, "leftTimes")) setLeftTime(*times);
  if (const auto price = GameUtils::SafeFindInt(answer, "price")) setPrice(*price);
  showTimesLeft();
}

void MiningPanel::HTTP_RECEIVE_getMiningInfo(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("33000", status);
    // The popup never appears, and its queue must not wait for it.
    if (!getParent()) hide();
    return;
  }
  if (result_) result_->setText("");
  showFigures(answer);
  // Comes last, so that the panel appears with its count, price and button already set.
  time2Show();
}

void MiningPanel::onMine(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Compares with the last price received: at a price of 20, 20 diamonds are enough, while 19
  // bring up the alert and send nothing.
  if (player()->getDiamond() < price_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  HTTP_SEND_mining();
}

void MiningPanel::HTTP_RECEIVE_mining(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  // On failure neither gold, diamonds nor figures change, so the player can try again from the
  // same state.
  if (status != 0) {
    if (tips_) tips_->setText(card_screens::languageText("vipuptips"));
    card_screens::errorWarning("33001", status);
    return;
  }
  const int gold = intOf(answer, "addGold");
  PlayerVO* vo = player();
  vo->AddGold(gold);
  // What is taken comes from the answer, not from price_, which showFigures() may replace right
  // after with the next price.
  store_offers::takeDiamonds(answer);
  showFigures(answer);
  // The bookkeeping is done by this point, so a missing text costs just the effect and not the
  // gold.
  if (!floatingText_) return;
  // A value of 2 or more plays the extra animation; 0 and 1 do not. The gold is not multiplied
  // here: addGold is booked and shown as it came.
  if (intOf(answer, "isDouble") > 1) {
    OvAssetsManager::addAnimateTo(floatingText_, DynamicConfig::getInstance()->stringFromKey("miningAnimateFile"),
                                  false);
  }
  floatingText_->show("+" + std::to_string(gold), {0, 0}, {255, 255, 0}, GameConfig::getInstance()->fontSize30,
                      animated_text::kRise);
}
