#pragma once

#include "kit/OvListProtocol.h"

class CardEXPResultLIRVO;
class OvCard;
class OvText;
class UILoadingBarProxy;

// The list cell of one card's EXP gain: the card, its EXP bar filling by the gain (levelling the card's copy up at
// every overflow) and "EXP+n" or "MAX".
class CardEXPResultLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_CardEXP.json";

  // The seconds are the bar's tween time; clones keep them.
  static CardEXPResultLIR* create(float seconds);

  using OvListItemRender::init;
  bool init(float seconds);
  // A CardEXPResultLIRVO.
  void setData(platform::Object* data) override;

  OvCard* getCardWidget() const { return card_; }
  UILoadingBarProxy* getBar() const { return bar_; }
  OvText* getWord() const { return word_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(seconds_); }

 private:
  void onOverflow();

  float seconds_ = 1.5f;
  OvCard* card_ = nullptr;
  UILoadingBarProxy* bar_ = nullptr;
  OvText* word_ = nullptr;
};
