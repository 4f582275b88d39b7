/*
 * Turns evolution materials of one level into the next through a server request. setData stores
 * the source item, and refresh works out the target, the count needed and which buttons are on. A
 * button press remembers its amount in amount_, and the answer uses that amount to take the spent
 * materials off before refresh runs again. Item counts change only on a successful answer.
 */
#include "screens/cards/ItemSynthesisPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/ItemVO.h"
#include "data/PlayersItemFunction.h"
#include "data/tables/DataManager.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "net/PowerUpNetWork.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ItemListPanel.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Touch and brightness change together, so a button that can't be pressed doesn't look as if it
// could. A null button is allowed, as the layout may lack it.
void enable(OvButton* button, bool on) {
  if (!button) return;
  button->setTouchEnabled(on);
  button->setBright(on);
}

}  // namespace

ItemSynthesisPanel::~ItemSynthesisPanel() = default;

void ItemSynthesisPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &ItemSynthesisPanel::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("PropsIcon")) sourceIcon_ = ItemView::create(placeholder);
  if (Widget* placeholder = layout->requireChild<Widget>("PropsIcon_1")) targetIcon_ = ItemView::create(placeholder);
  // The amounts are hidden on the icons because sourceNum_ and targetNum_ show them as text.
  for (ItemView* icon : {sourceIcon_, targetIcon_}) {
    if (icon) icon->setAmountTFShow(false);
  }
  sourceNum_ = layout->requireChild<OvText>("sourceNumTF");
  targetNum_ = layout->requireChild<OvText>("targetNumTF");
  one_ = layout->requireChild<OvButton>("One_SynthesisButton");
  ten_ = layout->requireChild<OvButton>("Ten_SynthesisButton");
  for (OvButton* button : {one_, ten_}) {
    if (button) button->addTouchEventListener({this, &ItemSynthesisPanel::onSynthesisButton});
  }
}

void ItemSynthesisPanel::setData(ItemVO* item) {
  // The item can arrive before the panel has been built; without this the icons and texts would
  // still be null and the data would show nowhere.
  if (!isInitialized()) initPanel();
  source_ = item;
  if (sourceIcon_) sourceIcon_->setVO(item);
  refresh();
}

void ItemSynthesisPanel::refresh() {
  if (!source_) return;
  // The level is kept as text in extra, so it goes through a number and back: "2" becomes "3".
  const std::string next = std::to_string(GameUtils::string2int(source_->extra) + 1);
  // The player's own stack is preferred because it carries the owned count. Only if there is none
  // is an item made from the table row, and without a row the target is null and its count shows
  // as 0.
  target_ = PlayersItemFunction::getInstance()->getItemByProperties(source_->itype, source_->isubtype, next);
  if (!target_) {
    const ItemRow* row = DataManager::getInstance()->getItemByProperties(source_->itype, source_->isubtype, next);
    target_ = row ? ItemVO::create(*row) : nullptr;
  }
  if (targetIcon_) targetIcon_->setVO(target_.get());
  const int need = ItemListItemRender::canBeSynthesised(source_) ? kItemsPerSynthesis : 0;
  // With 12 materials this reads "12/5", and for an item that can't be synthesised "12/0".
  if (sourceNum_) sourceNum_->setText(std::to_string(source_->count) + "/" + std::to_string(need));
  if (targetNum_) targetNum_->setText(target_ ? target_->count : 0);
  // An item that can not be synthesised needs none, yet offers nothing to make: its buttons stay off.
  if (source_->count < need || need == 0) {
    enable(one_, false);
    enable(ten_, false);
    card_powerup::showShort(sourceNum_, true);
    return;
  }
  card_powerup::showShort(sourceNum_, false);
  enable(one_, true);
  // Ten rounds need 50 materials: with 12 only the single button is on, with 50 both are.
  enable(ten_, source_->count >= need * 10);
}

void ItemSynthesisPanel::onSynthesisButton(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded || !source_) return;
  // Kept in a member because the answer doesn't go by a count of its own for the materials spent;
  // it multiplies this one.
  amount_ = sender == ten_ ? 10 : 1;
  ItemNetwork::getInstance()->makeEvolutionMeterial(source_->itemID, amount_,
                                                    {this, &ItemSynthesisPanel::onMakeEvolutionMeterialResponse});
}

void ItemSynthesisPanel::onMakeEvolutionMeterialResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = card_powerup::statusOf(answer);
  if (status == 0 && source_) {
    const int need = ItemListItemRender::canBeSynthesised(source_) ? kItemsPerSynthesis : 0;
    PlayersItemFunction* items = PlayersItemFunction::getInstance();
    // Holds the item during addItemCount, which is given the item's own pid and itemID and may
    // remove the stack when it is used up.
    const platform::Ref<ItemVO> source = source_;
    // A change, not a total: one round adds -5, ten rounds add -50. The made item below is
    // different, as its count is set to the amount in the answer.
    items->addItemCount(source->pid, -need * amount_, source->itemID);
    // Without the made item's id or count the stack is left as it is: 0 would empty it, "" make a nameless one.
    const rapidjson::Value& got = GameUtils::SafeGetValue(answer, "got");
    const auto pid = GameUtils::SafeFindString(got, "pid");
    const auto amount = GameUtils::SafeFindInt(got, "amt");
    if (pid && amount)
      items->setItemCount(*pid, *amount, GameUtils::SafeGetString(GameUtils::SafeGetValue(got, "itemID")));
    // Runs after both counts have changed, so the texts, the target and the buttons follow the new
    // stock.
    refresh();
  }
  card_screens::errorWarning(kRequestCode, status);
  // Marked after a failed answer as well; onExit marks the same name as updated when the panel
  // leaves the screen.
  PanelWatcher::getInstance()->markDataChanged("ItemCountChanged");
}

void ItemSynthesisPanel::onExit() {
  PanelWatcher::getInstance()->markDataUpdated("ItemCountChanged");
  OvPanel::onExit();
}
