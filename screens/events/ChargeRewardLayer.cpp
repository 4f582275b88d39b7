/*
 * Shows which top-up rewards the player can collect and collects them. The reward table comes from
 * the configuration and is parsed once in initPanel; the server's answer supplies the total and
 * the states, and showStates joins the two into rows. A press on a row's button travels through
 * the list's element event to onButtonClick, which remembers the row and sends the request. A
 * successful collection updates the player, the row and the reminder, then asks for the states
 * again. The layer is held back from showing until the first answer arrives.
 */
#include "screens/events/ChargeRewardLayer.h"

#include <rapidjson/document.h>

#include "app/Alert.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/shop/ChargeLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// The entry whose reward is the first top-up's.
constexpr int kFirstChargeSum = 1;
// Asks the hub to open the card package.
constexpr char kPressSellCardNotification[] = "pressSellCardNotification";

int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}

// Drops the leading sum: {100, 5, 6, 7} gives {5, 6, 7}. The entry must not be empty, which
// initPanel ensures by leaving empty ones out of the table.
RewardVector rewardOf(const std::vector<int>& entry) { return {entry.begin() + 1, entry.end()}; }

}  // namespace

// ChargeRewardListData

ChargeRewardListData* ChargeRewardListData::create(int index, int required, int state, ItemVO* item) {
  auto* data = platform::make<ChargeRewardListData>();
  data->index = index;
  data->required = required;
  data->state = state;
  data->setItem(item);
  return data;
}

// Held by counted reference, so the item lives as long as the row data does.
void ChargeRewardListData::setItem(ItemVO* item) { item_ = platform::Ref<ItemVO>{item}; }

// OvListElementChargeReward

bool OvListElementChargeReward::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("Reward")) reward_ = ItemView::create(placeholder);
  name_ = layout->requireChild<OvText>("NameTF");
  description_ = layout->requireChild<OvText>("DescriptionTF");
  if ((button_ = layout->requireChild<OvButton>("GetRewardButton"))) {
    button_->addTouchEventListener({this, &OvListElementChargeReward::onButton});
  }
  return true;
}

// Fills the row from its data and derives the button from the state. The button is set both ways
// on each call, so a row that is given new data does not keep the former state.
void OvListElementChargeReward::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const auto* row = dynamic_cast<ChargeRewardListData*>(data);
  if (!row) return;
  if (reward_) reward_->setVO(row->getItem());
  if (name_ && row->getItem()) name_->setText(row->getItem()->getItemName(false));
  if (description_) {
    // The first top-up has a fixed text, since a required sum of 1 stands for having topped up at
    // all.
    description_->setText(row->required == kFirstChargeSum
                              ? card_screens::languageText("firstChargeReward")
                              : platform::format(card_screens::languageText("chargeRequire"), row->required));
  }
  if (!button_) return;
  const bool canGet = row->state == ChargeRewardListData::kCanGet;
  button_->setTouchEnabled(canGet);
  button_->setBright(canGet);
  // A reward not yet reached keeps the "getReward" title and is merely dimmed; "haveGet" appears
  // after collection.
  button_->setTitleText(
      card_screens::languageText(row->state == ChargeRewardListData::kCollected ? "haveGet" : "getReward"));
}

void OvListElementChargeReward::onButton(platform::Object*, TouchEventType event) {
  // A touch reports several phases; reacting to its end alone sends one event per press.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kClickEvent);
}

// ChargeRewardLayer

ChargeRewardLayer::~ChargeRewardLayer() = default;

void ChargeRewardLayer::initPanel() {
  OvPanel::initPanel();
  // The table is configuration: every entry is the required sum followed by a whole reward vector.
  for (const std::string& entry : GameUtils::split(DynamicConfig::getInstance()->stringFromKey("chargeReward"), "|")) {
    std::vector<int> values = GameUtils::splitStringAndTransform2IntVector(entry, ",");
    // Later code reads element 0 of each table entry without checking, so an entry without numbers
    // must not get in.
    if (!values.empty()) table_.push_back(std::move(values));
  }
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  word_ = layout->requireChild<OvText>("Word");
  if (auto* value = layout->requireChild<OvButton>("ValueButton")) {
    value->addTouchEventListener({this, &ChargeRewardLayer::onValueBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    // The render passed here is the pattern for the rows; createCloneInstance supplies further
    // ones.
    list_ = OvList::create(OvListElementChargeReward::create(), placeholder, OvListDirection::kVertical, false);
    if (list_) {
      list_->setListElemEventHandler({this, &ChargeRewardLayer::onButtonClick}, OvListElementChargeReward::kClickEvent);
    }
  }
}

// Returning false postpones the show while the states are fetched; HTTP_RECEIVE_Enter resumes it
// with time2Show. Once an answer has come, later shows go ahead at once with the rows already
// there.
bool ChargeRewardLayer::beforeShow() {
  if (entered_) return true;
  HTTP_SEND_Enter();
  return false;
}

void ChargeRewardLayer::HTTP_SEND_Enter() {
  ActivityNetWork::getInstance()->chargeEnter({this, &ChargeRewardLayer::HTTP_RECEIVE_Enter}, {}, {});
}

void ChargeRewardLayer::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  // Without the sum or the states the list and its text keep what they showed: a sum read as 0 would put every
  // reward out of reach.
  const std::optional<int> sum = GameUtils::SafeFindInt(answer, "chargeSum");
  const rapidjson::Value* states = GameUtils::SafeFindArray(answer, "data");
  if (sum && states) showStates(*sum, *states);
  // Only the first answer has a show waiting for it; later ones refresh the list on screen.
  const bool waiting = !entered_;
  // Set even when the answer lacked the sum or the states, so the layer still opens instead of
  // waiting on.
  entered_ = true;
  if (waiting) time2Show();
}

// Finds the first entry whose sum exceeds the total, then builds rows for what is not collected.
// With sums 1, 100 and 500 and a total of 150, firstUnreached is 2 and missing is 350. This relies
// on the table being in ascending order, because everything from that entry on is treated as out
// of reach. When all sums are met, firstUnreached is the table size and missing stays 0.
void ChargeRewardLayer::showStates(int total, const rapidjson::Value& states) {
  int firstUnreached = static_cast<int>(table_.size());
  int missing = 0;
  for (int i = 0; i < static_cast<int>(table_.size()); ++i) {
    if (table_[i][0] > total) {
      firstUnreached = i;
      missing = table_[i][0] - total;
      break;
    }
  }
  if (word_) word_->setText(platform::format(card_screens::languageText("needChargePrice"), missing));

  platform::Array* rows = platform::Array::create();
  // The server's states follow the table; states beyond it name no reward.
  const int count = std::min<int>(static_cast<int>(states.Size()), static_cast<int>(table_.size()));
  for (int j = 0; j < count; ++j) {
    // The total decides before the server's state does. In the example, states 1, 0, 0 drop the
    // first entry, make the second collectable and show the third as not reached, although its
    // state is 0.
    const int state = j >= firstUnreached ? ChargeRewardListData::kNotReached : GameUtils::SafeGetInt(states[j]);
    if (state == ChargeRewardListData::kCollected) continue;
    // The table position j travels with the row, because skipped entries make row numbers differ
    // from the index the server expects.
    rows->add(ChargeRewardListData::create(j, table_[j][0], state, ItemVO::create(rewardOf(table_[j]))));
  }
  if (list_) list_->setDataProvider(rows);
}

void ChargeRewardLayer::onButtonClick(OvListItemRender* row) {
  auto* data = row ? dynamic_cast<ChargeRewardListData*>(row->getData()) : nullptr;
  if (!data) return;
  // Kept by reference until the answer returns, since a refresh may replace the list's rows in the
  // meantime.
  selected_ = platform::Ref<ChargeRewardListData>{data};
  CardFunction* cards = CardFunction::getInstance();
  // The first top-up's reward is held back when the card package is full: 50 cards with a limit of
  // 50 already raise the alert. Other rewards are requested without this check.
  if (data->required == kFirstChargeSum && cards->getAllCards()->count() >= cards->getCardLimit()) {
    AlertManager::getInstance()->show(card_screens::languageText("bagFullError"), Alert::kYes | Alert::kNo,
                                      {this, &ChargeRewardLayer::goToBag});
    return;
  }
  HTTP_SEND_Get();
}

void ChargeRewardLayer::HTTP_SEND_Get() {
  if (selected_)
    ActivityNetWork::getInstance()->chargeGet(selected_->index, {this, &ChargeRewardLayer::HTTP_RECEIVE_Get});
}

// Applies a collection. A status other than 0 shows the warning and changes nothing, so the reward
// can be tried again.
void ChargeRewardLayer::HTTP_RECEIVE_Get(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("27001", status);
    return;
  }
  card_screens::toast(card_screens::languageText("getSucc"));
  GameModel::getInstance()->getPlayer()->getThingsByJson(GameUtils::SafeGetValue(answer, "get"), false, false);
  // Marked before the scan below, otherwise the reward just taken would still count as open.
  if (selected_) selected_->state = ChargeRewardListData::kCollected;
  bool open = false;
  if (list_) {
    list_->refresh();
    for (const auto& object : *list_->getDataProvider()) {
      const auto* row = dynamic_cast<ChargeRewardListData*>(object.get());
      // Accumulates over the rows, so one collectable reward is enough to keep the reminder on.
      open |= row && row->state == ChargeRewardListData::kCanGet;
    }
  }
  RemindFunction::getInstance()->setChargeRewardRemind(open);
  // The new answer rebuilds the list without the collected row. By now entered_ is true, so it
  // does not trigger another show.
  HTTP_SEND_Enter();
}

void ChargeRewardLayer::onValueBtnClicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) ShowWindowNotificationData::post(ChargeLayer::create(), kPanelCharge, false);
}

void ChargeRewardLayer::goToBag(int button, platform::Object*) {
  // After Yes the collection is not resumed; the player has to press the reward's button again.
  if (button == Alert::kYes) platform::NotificationCenter::getInstance()->postNotification(kPressSellCardNotification);
}
