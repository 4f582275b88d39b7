#include "battle/CardEXPResultLIR.h"

#include "battle/BattleOverRewardVO.h"

CardEXPResultLIR* CardEXPResultLIR::create(float seconds) {
  return platform::makeInitialized<CardEXPResultLIR>(seconds);
}
bool CardEXPResultLIR::init(float seconds) {
  if (!OvListItemRender::init()) return false;
  seconds_ = seconds;
  return true;
}
void CardEXPResultLIR::setData(platform::Object* data) { OvListItemRender::setData(data); }
void CardEXPResultLIR::onOverflow() {}
