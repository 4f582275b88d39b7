/*
 * Shows the growing fund as a list of level rewards and handles buying it and claiming from it. An
 * answer to HTTP_SEND_Enter() becomes one GrowingListData per level, which the list hands to its
 * row renderers. A row's button raises an event that comes back to the panel, where the level and
 * state are checked before a claim is sent. Successful claims and purchases request the list
 * again, so row states change only through refresh().
 */
#include "screens/events/ExcitingActivitiesGrowingPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/cards/StoreOffers.h"
#include "screens/events/ActivityScreens.h"
#include "screens/shop/ChargeLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

// GrowingListData

GrowingListData* GrowingListData::create(int index, int level, int state, ItemVO* item) {
  GrowingListData* data = platform::make<GrowingListData>();
  data->index = index;
  data->level = level;
  data->state = state;
  // setItem() stores the item in a Ref, so the row data keeps its reward alive for as long as it
  // lives itself.
  data->setItem(item);
  return data;
}

// OvListElementGrowing

bool OvListElementGrowing::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Still a success: the row exists but stays blank, and setData() copes because it tests each
  // widget first.
  if (!layout) return true;
  // The row takes the size of its layout, which is otherwise only a child and would not size it.
  setSize(layout->getSize());
  if (Widget* reward = layout->requireChild<Widget>("Reward")) reward_ = ItemView::create(reward);
  name_ = layout->requireChild<OvText>("NameTF");
  description_ = layout->requireChild<OvText>("DescriptionTF");
  get_ = layout->requireChild<OvButton>("GetRewardButton");
  if (get_) get_->addTouchEventListener({this, &OvListElementGrowing::onGet});
  return true;
}

void OvListElementGrowing::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* row = dynamic_cast<GrowingListData*>(data);
  // Data of another type, or none, leaves the widgets as they were.
  if (!row) return;
  ItemVO* item = row->getItem();
  if (reward_) reward_->setVO(item);
  // A level without an item is written with a count of 0 instead of being read through a null
  // pointer.
  if (name_) name_->setText(platform::format(as::languageText("growingListNameTF"), item ? item->count : 0));
  if (description_) description_->setText(platform::format(as::languageText("needLevel"), row->level));
  if (get_) {
    // The button works only in the kCanReceive state. Its title tells claimed rows from the rest,
    // so a level not yet reached and one ready to claim share "getReward" and differ by being
    // enabled.
    as::setButtonEnabled(get_, row->state == GrowingListData::kCanReceive);
    get_->setTitleText(as::languageText(row->state == GrowingListData::kReceived ? "haveGet" : "getReward"));
  }
}

void OvListElementGrowing::onGet(platform::Object*, TouchEventType event) {
  // The name must match the one the panel registers its handler under, or the tap reaches nobody.
  if (event == TouchEventType::kEnded) excuteListElemEvent("onButtonClick");
}

// ExcitingActivitiesGrowingPanel

void ExcitingActivitiesGrowingPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* buy = layout->requireChild<Widget>("BuyButton")) {
    buy->addTouchEventListener({this, &ExcitingActivitiesGrowingPanel::onbuyBtnClicked});
  }
  if (Widget* value = layout->requireChild<Widget>("ValueButton")) {
    value->addTouchEventListener({this, &ExcitingActivitiesGrowingPanel::onValueBtnClicked});
  }
  if (Widget* area = layout->requireChild<Widget>("ScrollView")) {
    // The element passed in is the pattern for the rows; createCloneInstance() supplies further
    // ones of the same class.
    list_ = OvList::create(OvListElementGrowing::create(), area, OvListDirection::kVertical, false);
    if (list_) list_->setListElemEventHandler({this, &ExcitingActivitiesGrowingPanel::onButtonClick}, "onButtonClick");
  }
}

bool ExcitingActivitiesGrowingPanel::beforeShow() {
  HTTP_SEND_Enter();
  return true;
}

void ExcitingActivitiesGrowingPanel::HTTP_SEND_Enter() {
  ExcitingActivitiesNetWork::getInstance()->enterGrowing({this, &ExcitingActivitiesGrowingPanel::refresh});
}

void ExcitingActivitiesGrowingPanel::refresh(const rapidjson::Value& answer, const std::string&) {
  const bool bought = as::intOf(answer, "done") != 0;
  // Without its list the fund keeps the rows it showed rather than none.
  const rapidjson::Value& data = as::member(answer, "data");
  if (data.IsArray()) {
    platform::Array* rows = platform::Array::create();
    int index = 0;
    for (const rapidjson::Value& level : data.GetArray()) {
      // Until the fund is bought each level is kNotReachable, whatever its "rd" says, so no row
      // offers a claim.
      const int state = bought ? GameUtils::SafeGetInt(GameUtils::SafeGetValue(level, "rd")) : 0;
      ItemVO* item = ItemVO::create(RewardVector(GameUtils::SafeGetVector(GameUtils::SafeGetValue(level, "v"))));
      rows->add(
          GrowingListData::create(index++, GameUtils::SafeGetInt(GameUtils::SafeGetValue(level, "l")), state, item));
    }
    if (list_) list_->setDataProvider(rows);
  }
  // A panel that already has a parent skips this, so the reload after a claim or purchase just
  // replaces its rows.
  if (!getParent()) time2Show();
}

void ExcitingActivitiesGrowingPanel::onButtonClick(OvListItemRender* row) {
  auto* data = row ? dynamic_cast<GrowingListData*>(row->getData()) : nullptr;
  if (!data) return;
  // The Ref keeps this row's data alive even if a refresh swaps the list's rows before it is used.
  selected_ = platform::Ref<GrowingListData>(data);
  // The level is tested first, so a player who is too low hears that reason and not the general
  // "canNotGet".
  if (GameModel::getInstance()->getPlayer()->getLevel() < data->level) return as::toastKey("notEnoughLevel");
  if (data->state != GrowingListData::kCanReceive) return as::toastKey("canNotGet");
  HTTP_SEND_Get();
}

void ExcitingActivitiesGrowingPanel::HTTP_SEND_Get() {
  if (!selected_) return;
  // The server is told the level the reward needs, not the position of the row in the list.
  ExcitingActivitiesNetWork::getInstance()->getGrowing(selected_->level,
                                                       {this, &ExcitingActivitiesGrowingPanel::onGetBack});
}

void ExcitingActivitiesGrowingPanel::onGetBack(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return as::toastKey("haveNoFund");
  as::toastKey("getSucc");
  GameModel::getInstance()->getPlayer()->getThingsByJson(as::member(answer, "get"), false, false);
  // Reloads the list so that the claimed row takes its new state from the server.
  HTTP_SEND_Enter();
}

void ExcitingActivitiesGrowingPanel::onbuyBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // Both limits are exclusive: privilege level 1 is refused and 2 passes, 999 diamonds are refused
  // and 1000 pass. These checks spare a request, but the server can still refuse in
  // buyGrowingBack().
  if (player->getVIPLevel() <= kVipLevelAbove) {
    as::offerTopUp(as::languageText("notEnoughVip"), {this, &ExcitingActivitiesGrowingPanel::onConfirm});
  } else if (player->getDiamond() <= kDiamondsAbove) {
    as::offerTopUp(as::languageText("notEnoughDiamond"), {this, &ExcitingActivitiesGrowingPanel::onConfirm});
  } else {
    as::alert(as::languageText("sureBuyGrow"), Alert::kYes | Alert::kCancel,
              {this, &ExcitingActivitiesGrowingPanel::sureBuyGrowing});
  }
}

void ExcitingActivitiesGrowingPanel::sureBuyGrowing(int button, platform::Object*) {
  if (button == Alert::kYes) {
    ExcitingActivitiesNetWork::getInstance()->buyGrowing({this, &ExcitingActivitiesGrowingPanel::buyGrowingBack});
  }
}

void ExcitingActivitiesGrowingPanel::buyGrowingBack(const rapidjson::Value& answer, const std::string&) {
  // Statuses 1 and 3 repeat the two local refusals with the same top-up offer, for when the
  // server's figures differ from the ones held here. Status 2 means the fund is already owned, and
  // other values are ignored.
  switch (as::status(answer)) {
    case 0:
      as::toastKey("purchaseSuccess");
      store_offers::takeDiamonds(answer);
      // The new list is what turns the rows claimable, since refresh() reads the purchase from its
      // "done" field.
      HTTP_SEND_Enter();
      break;
    case 1: as::offerTopUp(as::languageText("notEnoughVip"), {this, &ExcitingActivitiesGrowingPanel::onConfirm}); break;
    case 2: as::toastKey("hadBuyGrowing"); break;
    case 3:
      as::offerTopUp(as::languageText("notEnoughDiamond"), {this, &ExcitingActivitiesGrowingPanel::onConfirm});
      break;
    default: break;
  }
}

void ExcitingActivitiesGrowingPanel::onValueBtnClicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) ShowWindowNotificationData::post(ChargeLayer::create(), kPanelCharge, false);
}

void ExcitingActivitiesGrowingPanel::onConfirm(int button, platform::Object*) { as::openTopUpOnYes(button); }
