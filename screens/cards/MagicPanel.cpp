/*
 * Builds the spell window, its catalogue page and the catalogue's cells. The window puts two views
 * on a stack and switches between them by the index of a button bar. Entering the catalogue
 * rebuilds its data: the spell table gives the rows, SkillFunction the owned counts, and the
 * sorted result goes to a paged list whose cells draw one SkillVO each. Pointers to child widgets
 * stay null when a layout piece is missing, so later steps test them before use.
 */
#include "screens/cards/MagicPanel.h"

#include <algorithm>
#include <vector>

#include "data/SkillFunction.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvViewStack.h"
#include "kit/PageIndicator.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/MagicComposite.h"

using platform::ui::Widget;

// Being owned outweighs the id: a spell with count 3 precedes one with count 0 whatever their ids,
// while counts 3 and 5 tie and leave the order to subid. If either object is no SkillVO, the pair
// counts as equal.
bool sortMagicByID(const platform::Object* a, const platform::Object* b) {
  const auto* first = dynamic_cast<const SkillVO*>(a);
  const auto* second = dynamic_cast<const SkillVO*>(b);
  if (!first || !second) return false;
  const bool firstOwned = first->count > 0, secondOwned = second->count > 0;
  if (firstOwned != secondOwned) return firstOwned;
  return first->subid < second->subid;
}

// MagicPanel

bool MagicPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelMagic;
  return true;
}

void MagicPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("ViewStack")) {
    stack_ = OvViewStack::create(placeholder);
    if (stack_) {
      // The views go in the same order as the buttons below, because one index selects in both: 0
      // is the catalogue, 1 the composition.
      stack_->addView(MagicListPanel::create());
      stack_->addView(MagicComposite::create());
    }
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ButtonBar")) {
    bar_ = ToggleButtonBar::create(placeholder);
    for (const char* name : {"MagicButton", "CompositeButton"}) {
      if (auto* button = bar_ ? bar_->getChild<OvButton>(name) : nullptr) bar_->addButton(button, false);
    }
    if (bar_) bar_->setSelectedHandler({this, &MagicPanel::onTabSelected});
  }
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &MagicPanel::onCloseBtnClicked});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

void MagicPanel::onEnter() {
  OvPanel::onEnter();
  setShowingPanelIndex(0);
}

void MagicPanel::setShowingPanelIndex(int index) {
  // The handler is called directly after the bar is set, so the stack switches even when there is
  // no bar. It ignores its button argument, which is why null will do.
  if (bar_) bar_->setSelectedIndex(index, false);
  onTabSelected(nullptr, index);
}

bool MagicPanel::onTabSelected(OvButton*, int index) {
  if (stack_) stack_->setSelectedIndex(index);
  return true;
}

// MagicListPanel

void MagicListPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    list_ = PageTileList::create(MagicListPanelLIR::create(), kColumns, placeholder);
  }
  if (Widget* dots = layout->getChildByName("PageIndicator")) {
    if (PageIndicator* indicator = PageIndicator::create(dots, kMaxDots); indicator && list_) {
      list_->bindPageIndicator(indicator);
    }
  }
}

void MagicListPanel::onEnter() {
  OvPanel::onEnter();
  refresh();
}

void MagicListPanel::refresh() {
  std::vector<platform::Object*> spells;
  SkillFunction* owned = SkillFunction::getInstance();
  for (const SkillRow* row : DataManager::getInstance()->getSpellList()) {
    SkillVO* spell = SkillVO::create(*row);
    // The count has to be set before the sort, which reads it to put owned spells ahead. The
    // SkillVO objects are new on each refresh, so none carries a count from an earlier visit.
    spell->count = owned->getMagicCount(spell->subid);
    spells.push_back(spell);
  }
  std::stable_sort(spells.begin(), spells.end(), sortMagicByID);
  platform::Array* data = platform::Array::create();
  for (platform::Object* spell : spells) data->add(spell);
  if (list_) list_->setDataProvider(data);
}

// MagicListPanelLIR

bool MagicListPanelLIR::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("MagicIcon")) {
    icon_ = OvSkill::create(placeholder);
    if (icon_) {
      icon_->showUnavailable = true;
      icon_->showIntroduceWhenClick(true);
      // The cell writes the count in its own label, amount_, so the icon's amount is switched off.
      icon_->showAmountTF(false);
    }
  }
  name_ = layout->requireChild<OvText>("NameTF");
  target_ = layout->requireChild<OvText>("TargetTypeTF");
  amount_ = layout->requireChild<OvText>("AmountTF");
  return true;
}

void MagicListPanelLIR::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* spell = dynamic_cast<SkillVO*>(data);
  // Data of another type leaves the cell's icon and labels as they were.
  if (!spell) return;
  if (icon_) icon_->setVO(spell);
  if (name_) name_->setText(spell->sname);
  const SkillBaseVO* base = spell->getSkillBase();
  // A spell without base data is named as target type 0, which avoids reading through a null base.
  if (target_) target_->setText(SkillVO::getSkillTargetName(base ? base->stargetType : 0));
  if (amount_) amount_->setText(spell->count);
}
