/*
 * Shows the player's items as a sorted list and handles the two buttons of its rows. A row only
 * raises a list event; the panel receives it, takes the item from the row and either sends a use
 * request or opens the synthesis panel. The item in use is remembered in using_, because both the
 * confirmation and the server's answer arrive later. While the panel is on screen, notifications
 * keep the list in step with the item model.
 */
#include "screens/cards/ItemListPanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/Alert.h"
#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/ViewUpdate.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/PowerUpNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ItemSynthesisPanel.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr int kAlertYes = 1;
// The buttons are bits of a mask: 1 | 2 is 3 and offers both, while the handler is given the one
// that was pressed.
constexpr int kAlertYesNo = 1 | 2;
// Compared with an item's extra as text, not as a number.
constexpr char kTopMaterialLevel[] = "4";

// Lower ranks come first, so the itypes are listed in the order 3, 2, 4, 1 and then the rest,
// which share rank 5.
int typeRank(int itype) {
  switch (itype) {
    case 3: return 1;
    case 2: return 2;
    case 4: return 3;
    case 1: return 4;
    default: return 5;
  }
}

}  // namespace

// ItemListItemRender

bool ItemListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  setSize(layout->getSize());
  if (Widget* placeholder = layout->requireChild<Widget>("PropsIcon")) icon_ = ItemView::create(placeholder);
  name_ = layout->requireChild<OvText>("nameText");
  explain_ = layout->requireChild<OvText>("explainText");
  remind_ = layout->requireChild<Widget>("Remind");
  use_ = layout->requireChild<OvButton>("UseButton");
  composite_ = layout->requireChild<OvButton>("compositeButton");
  if (use_) {
    // Both buttons stay hidden until setData knows the item, so a row without data offers nothing.
    use_->setVisible(false);
    use_->addTouchEventListener({this, &ItemListItemRender::onUse});
  }
  if (composite_) {
    composite_->setVisible(false);
    composite_->addTouchEventListener({this, &ItemListItemRender::onComposite});
  }
  return true;
}

bool ItemListItemRender::canBeSynthesised(const ItemVO* item) {
  // An item whose extra is "3" passes if canBeUpgraded agrees; with "4" it fails whatever
  // canBeUpgraded says.
  return item && item->canBeUpgraded() && item->extra != kTopMaterialLevel;
}

void ItemListItemRender::setData(platform::Object* data) {
  // The base class has to take the data first: the panel's handlers read it back through getData.
  OvListItemRender::setData(data);
  auto* item = dynamic_cast<ItemVO*>(data);
  if (!item) return;
  if (name_) name_->setText(item->name);
  if (explain_) explain_->setText(item->getItemType());
  // Kinds 2, 3 and 4 can be used, but only 2 and 3 get the red point below. An item of itype 4
  // therefore shows the use button without the point.
  const bool usable = item->itype == 2 || item->itype == 3 || item->itype == 4;
  if (composite_) {
    // Set both ways, on and off, because a row may have shown a different item before.
    composite_->setVisible(canBeSynthesised(item));
    composite_->setTouchEnabled(canBeSynthesised(item));
  }
  if (use_) {
    use_->setVisible(usable);
    use_->setTouchEnabled(usable);
  }
  if (icon_) icon_->setVO(item);
  if (remind_) remind_->setVisible(item->itype == 2 || item->itype == 3);
}

void ItemListItemRender::onUse(platform::Object* /*sender*/, TouchEventType event) {
  // The row does not know what using means; it passes the event on, and the handler registered
  // under this name in initPanel does the work.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kUseEvent);
}

void ItemListItemRender::onComposite(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent(kCompositeEvent);
}

// ItemListPanel

ItemListPanel::~ItemListPanel() = default;

void ItemListPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setSize(layout->getSize());
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    // The first argument is a sample row, from which the list can make its others through
    // createCloneInstance.
    list_ = OvList::create(ItemListItemRender::create(), placeholder, OvListDirection::kVertical, true);
  }
  if (!list_) return;
  list_->showSlider(true);
  list_->setListElemEventHandler({this, &ItemListPanel::onComposite}, ItemListItemRender::kCompositeEvent);
  list_->setListElemEventHandler({this, &ItemListPanel::onUse}, ItemListItemRender::kUseEvent);
}

bool ItemListPanel::packagePanel_itemCompare(const ItemVO* a, const ItemVO* b) {
  // Kind decides first and itemID only breaks ties: itype 4 (rank 3) comes before itype 1 (rank 4)
  // whatever their ids. Equal items give false, as the sort requires.
  if (typeRank(a->itype) != typeRank(b->itype)) return typeRank(a->itype) < typeRank(b->itype);
  return a->itemID < b->itemID;
}

void ItemListPanel::onEnter() {
  OvPanel::onEnter();
  // The list is rebuilt on each entry, since the observers are gone while the panel is off screen
  // and changes made then would be missed.
  std::vector<ItemVO*> items;
  for (const auto& entry : *PlayersItemFunction::getInstance()->getItems()) {
    if (auto* item = dynamic_cast<ItemVO*>(entry.value.get())) items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), packagePanel_itemCompare);
  platform::Array* data = platform::Array::create();
  for (ItemVO* item : items) data->add(item);
  if (list_) list_->setDataProvider(data);
  auto* center = platform::NotificationCenter::getInstance();
  center->addObserver({this, &ItemListPanel::onItemDeleted}, kItemDeletedNotification);
  center->addObserver({this, &ItemListPanel::onItemAdded}, kItemAddedNotification);
}

void ItemListPanel::onExit() {
  auto* center = platform::NotificationCenter::getInstance();
  // Removes exactly the two observers added in onEnter; a notification added there needs its
  // counterpart here.
  center->removeObserver(this, kItemDeletedNotification);
  center->removeObserver(this, kItemAddedNotification);
  OvPanel::onExit();
}

void ItemListPanel::refresh() {
  if (list_) list_->refresh();
}

void ItemListPanel::onItemDeleted(platform::Object* item) {
  // Removing an item leaves the others in order, so no sorting follows, unlike after an addition.
  if (list_ && item) list_->removeItem(item);
}

void ItemListPanel::onItemAdded(platform::Object* item) {
  // An item the list does not accept changes nothing, so sorting is skipped.
  if (!list_ || !item || !list_->addItem(item)) return;
  sortShownData();
}

void ItemListPanel::sortShownData() {
  platform::Array* data = list_->getAvailableData();
  // The references keep the items alive while the array is emptied below; with plain pointers,
  // clear could free an item that only the array held.
  std::vector<platform::Ref<ItemVO>> items;
  for (const auto& object : *data) items.emplace_back(static_cast<ItemVO*>(object.get()));
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return packagePanel_itemCompare(a.get(), b.get()); });
  data->clear();
  for (const auto& item : items) data->add(item.get());
  list_->refresh();
}

void ItemListPanel::onUse(OvListItemRender* row) {
  auto* item = row ? dynamic_cast<ItemVO*>(row->getData()) : nullptr;
  if (!item) return;
  // Stored before the question is asked, since onUseConfirm is told only the button and not the
  // item.
  using_ = item;
  // Only an item of itype 4 whose buff lookup succeeds asks first; the other items are used at
  // once.
  if (item->itype == 4 && GameModel::getInstance()->getPlayer()->getGoodsBuff(item->itemID, 1)) {
    AlertManager::getInstance()->show(card_screens::languageText("useItemAlert"), kAlertYesNo,
                                      {this, &ItemListPanel::onUseConfirm});
    return;
  }
  useItem();
}

void ItemListPanel::onUseConfirm(int button, platform::Object* /*data*/) {
  if (button == kAlertYes) useItem();
}

void ItemListPanel::useItem() {
  if (using_) ItemNetwork::getInstance()->useItem(using_->pid, {this, &ItemListPanel::useItemResponse});
}

void ItemListPanel::useItemResponse(const rapidjson::Value& answer, const std::string& /*query*/) {
  const int status = card_powerup::statusOf(answer);
  // The item's count is lowered only after the server has accepted the use, so a refused request
  // costs nothing here.
  if (status == 0 && using_) {
    PlayerVO* player = GameModel::getInstance()->getPlayer();
    player->getThingsByJson(GameUtils::SafeGetValue(answer, "get"), true, false);
    const rapidjson::Value& buffs = GameUtils::SafeGetValue(answer, "buff");
    // GetArray may only be called on an array, so an answer without buffs has to skip the loop.
    if (buffs.IsArray()) {
      for (const rapidjson::Value& buff : buffs.GetArray()) {
        player->addGoodsBuff(GameUtils::SafeGetString(GameUtils::SafeGetValue(buff, "itemID")),
                             GameUtils::SafeGetInt(GameUtils::SafeGetValue(buff, "deadline")), true);
      }
    }
    // A reference of its own keeps the item valid during the call, which is passed the item's own
    // pid and itemID and may drop it from the model.
    const platform::Ref<ItemVO> used = using_;
    PlayersItemFunction::getInstance()->addItemCount(used->pid, -1, used->itemID);
    refresh();
    postViewUpdate(kViewUpdateCardPowerUp4);
  }
  // Reached on success as well, then with status 0.
  card_screens::errorWarning(kUseRequestCode, status);
}

void ItemListPanel::onComposite(OvListItemRender* row) {
  auto* item = row ? dynamic_cast<ItemVO*>(row->getData()) : nullptr;
  if (!item) return;
  if (item->extra == kTopMaterialLevel) {
    card_screens::toast(card_screens::languageText("upgradeReachedLimit"));
    return;
  }
  ItemSynthesisPanel* panel = ItemSynthesisPanel::create();
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelCurrentQueue);
  // setData builds the panel's views itself if the popup has not done so yet, so it can follow
  // addPopup directly.
  panel->setData(item);
}
