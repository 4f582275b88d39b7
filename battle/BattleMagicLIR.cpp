/*
 * Builds the cell once from its layout and refills the same icon and name each time setData brings
 * another spell. The touch handler asks getSpell at the moment of the touch, so it acts on the
 * spell last set and needs no new binding.
 */
#include "battle/BattleMagicLIR.h"

#include "app/base/StaticData.h"
#include "battle/BattleConstants.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool BattleMagicLIR::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("Icon")) {
    icon_ = OvSkill::create(placeholder);
    if (icon_) {
      icon_->setTouchEnabled(true);
      icon_->setLongTouchEnabled(true);
      // The board's hold time, so that holding a spell feels like holding a card.
      const float hold = DynamicConfig::getInstance()->floatFromKey("longPressTime");
      // A value of 0 or less leaves the icon's own hold time in place.
      if (hold > 0) icon_->setLongTouchSeconds(hold);
      icon_->addTouchEventListener({this, &BattleMagicLIR::onIconTouch});
    }
  }
  name_ = layout->requireChild<OvText>("NameTF");
  return true;
}

void BattleMagicLIR::setData(platform::Object* data) {
  // The base class takes the data first, because getSpell reads it back from there; data that is
  // no SkillVO counts as no spell and empties the name.
  OvListItemRender::setData(data);
  SkillVO* spell = getSpell();
  if (icon_) icon_->setVO(spell);
  if (name_) name_->setText(spell ? spell->sname : "");
}

void BattleMagicLIR::onIconTouch(platform::Object*, TouchEventType event) {
  SkillVO* spell = getSpell();
  if (!spell) return;
  if (event == TouchEventType::kEnded) {
    excuteListElemEvent(kSelectEvent);
  } else if (event == TouchEventType::kLongTouch) {
    platform::NotificationCenter::getInstance()->postNotification(kCheckBattleElementNotification, spell);
  }
}
