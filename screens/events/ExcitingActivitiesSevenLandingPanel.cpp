/*
 * Shows the login rewards on a wheel and lets the player claim the selected day. An answer fills
 * states_, from which refresh() marks the wheel's buttons and turns to the first day not yet
 * received. When the wheel stops it reports a position, which updatePanelInfo() folds into
 * selectedDay_. Previewing and claiming both act on that day, and a successful claim loads the
 * states again.
 */
#include "screens/events/ExcitingActivitiesSevenLandingPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "net/StoreNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

void ExcitingActivitiesSevenLandingPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  receive_ = layout->requireChild<Widget>("ReceiveButton");
  if (receive_) receive_->addTouchEventListener({this, &ExcitingActivitiesSevenLandingPanel::onReceiveBtnClicked});
  Widget* place = layout->requireChild<Widget>("Day_1");
  wheel_ = WidgetWheel1::create();
  // The receive button is already connected by now, so it still works when the wheel cannot be
  // built. Later code tests wheel_ for null.
  if (!wheel_ || !place) return;
  const platform::Rect box = platform::Rect{place->getPosition(), place->getSize()};
  wheel_->setAnchorPoint({0.5f, 0.5f});
  // The wheel is anchored at its centre, so it goes to the middle of the placeholder's box: a left
  // edge of 100 and a width of 40 give x = 120.
  wheel_->setPosition({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
  layout->addChild(wheel_);
  DynamicConfig* config = DynamicConfig::getInstance();
  const std::string up = config->stringFromKey("excitActLandingButtonUp");
  const std::string down = config->stringFromKey("excitActLandingButtonDown");
  const std::string got = config->stringFromKey("haveGetSeven");
  // Each day appears twice around the wheel, so items 0 and kDays both stand for day 1.
  for (int item = 0; item < 2 * kDays; ++item) {
    const int day = item % kDays + 1;
    OvButton* button = OvButton::create();
    if (!button) continue;
    button->loadTextures(platform::format(up, day), platform::format(down, day), "");
    button->setAnchorPoint({0.5f, 0.5f});
    platform::ui::ImageView* mark = platform::ui::ImageView::create();
    if (!got.empty()) mark->loadTexture(got);
    // refresh() finds the mark by this name.
    mark->setName("img");
    button->addChild(mark);
    button->setName("btn");
    wheel_->addWhellWidget(button);
  }
  wheel_->setDelegate(this);
  wheel_->resetPos();
}

bool ExcitingActivitiesSevenLandingPanel::beforeShow() {
  HTTP_SEND_Enter();
  return true;
}

void ExcitingActivitiesSevenLandingPanel::HTTP_SEND_Enter() {
  ExcitingActivitiesNetWork::getInstance()->enterSeven({this, &ExcitingActivitiesSevenLandingPanel::refresh});
}

int ExcitingActivitiesSevenLandingPanel::stateOf(int day) const {
  // Days count from 1 and the list from 0. A day outside the list reads as state 0, so a short
  // answer cannot cause a read past its end.
  return day >= 1 && day <= static_cast<int>(states_.size()) ? states_[day - 1] : 0;
}

RewardVector ExcitingActivitiesSevenLandingPanel::rewardOf(int day) const {
  const StructSeven* row = DataManager::getInstance()->getSevenInfo(day);
  return row ? row->reward : RewardVector{};
}

void ExcitingActivitiesSevenLandingPanel::refresh(const rapidjson::Value& answer, const std::string&) {
  // Without the states the days keep what they showed, rather than all looking unclaimed.
  auto states = GameUtils::SafeFindVector(as::first(answer), "list");
  if (!states) return;
  // Replaced before the loops below, as stateOf() reads from here.
  states_ = std::move(*states);
  if (wheel_) {
    for (int item = 0; item < wheel_->getItems()->count(); ++item) {
      auto* button = wheel_->getItems()->at<OvButton>(item);
      // The same folding as in initPanel(), so both copies of a day get the same look.
      const int state = stateOf(item % kDays + 1);
      if (Widget* mark = button->getChildByName("img")) mark->setVisible(state == kReceived);
      button->setToggle(state == kCanReceive);
    }
  }
  // Picks the earliest day not yet received, claimable or not. If all are received, the loop ends
  // and the selection stays where it was.
  for (int day = 1; day <= kDays; ++day) {
    if (stateOf(day) == kReceived) continue;
    updatePanelInfo(day);
    // Wheel items run against the days here: with seven days, day 1 gives 7 % 7 = 0, day 2 gives 6
    // and day 7 gives 1.
    if (wheel_) wheel_->updateWithIdx((8 - day) % kDays);
    return;
  }
}

void ExcitingActivitiesSevenLandingPanel::updatePanelInfo(int index) {
  // Positions 1 to 7 are days already, and the second round is folded back onto them: 8 gives 9 &
  // 7 = 1, and 14 gives 15 & 7 = 7.
  selectedDay_ = index < 8 ? index : (index + 1) & 7;
  as::setButtonEnabled(receive_, stateOf(selectedDay_) == kCanReceive);
}

void ExcitingActivitiesSevenLandingPanel::stopWheelInIdx(int index) { updatePanelInfo(index); }

// The touched item is ignored; the preview is for the selected day.
void ExcitingActivitiesSevenLandingPanel::touchInWheel(int) {
  const RewardVector reward = rewardOf(selectedDay_);
  if (reward.empty()) return;
  CardIntroduceLayer* introducer = CardIntroduceLayer::getInstance();
  // For a card, entry 1 is the card's id, and entries 3 and 4, when present, set its star and
  // quality. Each is read only after a size check, since rewards may be shorter.
  if (reward[0] == kObjectCard && reward.size() > 1) {
    CardVO* card = getCardByCID(*DataManager::getInstance(), std::to_string(reward[1]));
    if (!card) return;
    if (reward.size() > 3) card->star = reward[3];
    if (reward.size() > 4) card->setQuality(reward[4]);
    introducer->showCardIntroduce(card, CardIntroduceLayer::kSourceButton, nullptr);
    return;
  }
  ItemVO* item = ItemVO::create(reward);
  if (!item) return;
  if (item->objectType == kObjectItem || item->objectType == kObjectStone) {
    introducer->showItemsIntroduce(item, nullptr);
  } else if (item->objectType == kObjectMagic && reward.size() > 1) {
    introducer->showMagicIntroduce(getSkillByID(*DataManager::getInstance(), std::to_string(reward[1])), nullptr, {});
  }
}

void ExcitingActivitiesSevenLandingPanel::onReceiveBtnClicked(platform::Object*, TouchEventType event) {
  // A selected day below 1 means no day has been chosen, so nothing is sent.
  if (event != TouchEventType::kEnded || selectedDay_ < 1) return;
  const RewardVector reward = rewardOf(selectedDay_);
  // A card reward needs a free place. With a full card bag the player is offered a way to make
  // room and the claim is not sent; other rewards skip this test.
  if (!reward.empty() && reward[0] == kObjectCard && as::cardCount() >= as::cardLimit()) {
    as::offerCardPackage("bagFullError", {this, &ExcitingActivitiesSevenLandingPanel::goToBag});
    return;
  }
  // The server counts days from 0, so day 1 is sent as 0.
  ExcitingActivitiesNetWork::getInstance()->getSeven(selectedDay_ - 1,
                                                     {this, &ExcitingActivitiesSevenLandingPanel::getSevenRew});
}

void ExcitingActivitiesSevenLandingPanel::getSevenRew(const rapidjson::Value& answer, const std::string&) {
  switch (as::status(answer)) {
    case 0:
      as::toastKey("getSucc");
      GameModel::getInstance()->getPlayer()->getThingsByJson(as::member(answer, "get"), false, false);
      // The reload marks the day as received and moves the selection on to the next one
      // outstanding.
      HTTP_SEND_Enter();
      break;
    case 1: as::toastKey("needMoreDays"); break;
    case 2: as::toastKey("hadGetSevenReward"); break;
    default: break;
  }
}

void ExcitingActivitiesSevenLandingPanel::goToBag(int button, platform::Object*) { as::sellCardsOnYes(button); }
