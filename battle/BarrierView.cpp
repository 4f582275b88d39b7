/*
 * Shows a barrier on the board and, in a separate widget, its description. The view shares its
 * barrier object with the caller and writes the cell and the lost HP into it, so setVO has to come
 * before setGridPosition for the cell to be recorded.
 */
#include "battle/BarrierView.h"

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleUtil.h"
#include "data/GameModel.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

BarrierView* BarrierView::create() {
  auto* view = platform::make<BarrierView>();
  view->skillView_ = SkillView::create();
  view->addChild(view->skillView_, 1);
  GameModel::getInstance()->registerBattleElement(view);
  return view;
}

// Null is allowed: the view keeps its last picture and no longer answers to touches or damage.
void BarrierView::setVO(BarrierVO* barrier) {
  barrier_ = barrier;
  changeView();
}

void BarrierView::setGridPosition(int column, int row) {
  if (barrier_) {
    barrier_->column = column;
    barrier_->row = row;
  }
  setPosition(BattleUtil::cr2xy(column, row, true, true));
}

void BarrierView::changeView() {
  if (barrier_) BattleUtil::showPicture(this, barrier_->getImageByCrtHP(false));
}

// One hit takes one HP: from 2 it drops to 1 and the picture follows, from 1 it drops to 0 and the
// last picture stays. A barrier with negative HP is never worn down.
void BarrierView::getHurt() {
  if (!barrier_ || barrier_->hp <= 0) return;
  --barrier_->hp;
  if (barrier_->hp > 0) BattleUtil::showPicture(this, barrier_->getImageByCrtHP(true));
}

void BarrierView::playAnimate(const std::string& name) {
  // The centre is worked out on each call, so it follows the view's size at that moment.
  skillView_->setPosition({getContentSize().width / 2, getContentSize().height / 2});
  skillView_->play(true, name, 0, {this, &BarrierView::onPlayOver});
}

// Reports the end of the animation as a finished action.
void BarrierView::onPlayOver() { BattleUtil::postActionFinish(0); }

// The cell's fractions are cut off before comparing, so 2.7 matches column 2. A hidden view is
// never hit.
bool BarrierView::hasBeenTouched(platform::Point cell) const {
  return barrier_ && GameUtils::isNodeVisible(this) && barrier_->column == static_cast<int>(cell.x) &&
         barrier_->row == static_cast<int>(cell.y);
}

BarrierIntroduce* BarrierIntroduce::create() { return platform::makeInitialized<BarrierIntroduce>(); }

bool BarrierIntroduce::init() {
  layout_ = platform::ui::LayoutReader::getInstance()->widgetFromFile("_TerrainInformation.json");
  // Creation fails without the layout, so setBarrier can use layout_ unchecked.
  if (!layout_) return false;
  addChild(layout_);
  return true;
}

void BarrierIntroduce::setBarrier(BarrierVO* barrier) {
  // Null leaves the previous barrier's details in place.
  if (!barrier) return;
  const OvLanguage* language = OvLanguage::getInstance();
  if (auto* icon = layout_->getChild<platform::ui::ImageView>("Icon"))
    icon->loadTexture(barrier->getImageByCrtHP(true));
  if (auto* name = layout_->getChild<platform::ui::Label>("NameTF")) name->setText(barrier->bname);
  if (auto* hp = layout_->getChild<platform::ui::Label>("HPTF")) {
    // A negative HP gets a fixed text instead of numbers; 3 of 5 HP passes 3, then 5, to the
    // template.
    hp->setText(barrier->hp < 0
                    ? language->stringFromKey("barrierNoHP")
                    : platform::format(language->stringFromKey("barrierLeftHP"), barrier->hp, barrier->maxHp));
  }
  if (auto* description = layout_->getChild<platform::ui::Label>("DesTF")) description->setText(barrier->desc);
}
