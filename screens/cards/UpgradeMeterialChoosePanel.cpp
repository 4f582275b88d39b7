/*
 * Shows candidate cards with check boxes and remembers the one the player ticks. setData fills the
 * list and clears the previous choice; a tick then stores the card and starts closing the panel,
 * after which getChosenCard gives the result. The guide can point at the first row's check box.
 */
#include "screens/cards/UpgradeMeterialChoosePanel.h"

#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/ResourceBar2.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardPowerUpRules.h"

using platform::ui::Widget;

UpgradeMeterialChoosePanel::~UpgradeMeterialChoosePanel() = default;

bool UpgradeMeterialChoosePanel::init() {
  if (!OvPanel::init()) return false;
  setComponentName("UpgradeMeterialChoosePanel");
  return true;
}

void UpgradeMeterialChoosePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &UpgradeMeterialChoosePanel::onCloseBtnClicked});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    list_ = OvList::create(CardAndCheckBoxLIR::create(false), placeholder, OvListDirection::kVertical, true);
  }
  if (list_) {
    list_->setSelectHandler({this, &UpgradeMeterialChoosePanel::onItemSelected});
    list_->setDisselectHandler({this, &UpgradeMeterialChoosePanel::onItemDisselected});
  }
}

void UpgradeMeterialChoosePanel::setData(platform::Array* candidates, CardVO* current) {
  // Data may arrive before the panel has been built, and without the layout there would be no list
  // to fill.
  if (!isInitialized()) initPanel();
  // The current material is ticked below but does not count as chosen, so closing without a tick
  // reports null.
  chosen_ = nullptr;
  for (const auto& object : *candidates) {
    // Compared by identity, so a null current leaves all the candidates unticked.
    if (auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object.get())) vo->setSelected(vo == current);
  }
  if (list_) list_->setDataProvider(candidates);
  registerGuideComponent();
}

void UpgradeMeterialChoosePanel::onItemSelected(platform::Object* object) {
  auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object);
  if (!vo) return;
  vo->setSelected(true);
  // Stored before the panel starts to hide, so code that reacts to the closing already finds the
  // choice.
  chosen_ = vo;
  beforeHide();
}

void UpgradeMeterialChoosePanel::onItemDisselected(platform::Object* object) {
  if (auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object)) vo->setSelected(false);
  // Unticking a card other than the chosen one leaves the choice alone.
  if (object == chosen_.get()) chosen_ = nullptr;
}

void UpgradeMeterialChoosePanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  if (!list_) return;
  // Row 0 is looked up right after this, so the layout is forced now instead of waiting for a
  // later pass.
  list_->doLayoutImmediately();
  auto* row = dynamic_cast<CardAndCheckBoxLIR*>(list_->getListRender()->getRow(0));
  Widget* target = row ? row->getCheckBox() : nullptr;
  card_powerup::maskAndIndicate(target, step);
}
