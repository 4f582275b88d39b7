/*
 * Builds the list cell for one card's EXP gain and plays it. setData fills the card, the text and
 * the bar; when the bar passes its maximum it calls onOverflow, which raises the level of the card
 * in the data and gives the bar the new maximum.
 */
#include "battle/CardEXPResultLIR.h"

#include "app/base/StaticData.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/BattleUtil.h"
#include "data/CardVO.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::Widget;

CardEXPResultLIR* CardEXPResultLIR::create(float seconds) {
  return platform::makeInitialized<CardEXPResultLIR>(seconds);
}

bool CardEXPResultLIR::init(float seconds) {
  if (!OvListItemRender::init()) return false;
  // Kept because createCloneInstance hands it to the clones.
  seconds_ = seconds;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("Card"))
    card_ = OvCard::create(CARD_SIZE::kSmall, placeholder);
  bar_ = UILoadingBarProxy::create(layout->requireChild<Widget>("EXP_Bar"), seconds_);
  if (bar_) {
    bar_->showValueText(true);
    bar_->setOverflowHandler({this, &CardEXPResultLIR::onOverflow});
  }
  word_ = layout->requireChild<OvText>("EXP_Word");
  return true;
}

void CardEXPResultLIR::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* vo = dynamic_cast<CardEXPResultLIRVO*>(data);
  CardVO* card = vo ? vo->getCard() : nullptr;
  if (card_) card_->setVO(card);
  // Null or foreign data clears the card widget but leaves the text and the bar as they were.
  if (!card) return;
  if (word_) word_->setText(vo->warning == 1 ? std::string("MAX") : "EXP+" + std::to_string(vo->gained));
  if (!bar_) return;
  // Maximum and starting value must be in place before the gain is added, as the overflow is
  // judged against them.
  bar_->setMaximum(static_cast<float>(card->getRelativeExpMaximum()), false);
  bar_->setValue(static_cast<float>(card->getRelativeExp()), true);
  bar_->addValue(static_cast<float>(vo->gained), true, false);
}

void CardEXPResultLIR::onOverflow() {
  // The callback carries no argument, so the data is read again from the cell, which may hold none
  // by now.
  auto* vo = dynamic_cast<CardEXPResultLIRVO*>(getData());
  CardVO* card = vo ? vo->getCard() : nullptr;
  if (!card) return;
  if (card_) {
    const std::string name = DynamicConfig::getInstance()->stringFromKey("battleLevelUpAnimateFile");
    // Without a configured animation the level still goes up below.
    if (!name.empty()) {
      card_->playEffect(BattleUtil::frameAnimation(name, FramePlay::kOnce, 0,
                                                   StaticConfig::getInstance()->stringFromKey("defaultAnimateFolder")),
                        false);
    }
  }
  // The copy levels up alone: the player's card takes the EXP when the rewards are applied.
  card->setLevel(card->getLevel() + 1);
  // Follows the level change, because the view and the new maximum are both read from the card.
  if (card_) card_->updateView();
  if (bar_) bar_->setMaximum(static_cast<float>(card->getRelativeExpMaximum()), false);
}
