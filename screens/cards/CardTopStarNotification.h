#pragma once

#include "app/OvPanel.h"
#include "app/base/BindableVO.h"

class OvCard;

// The full-screen celebration of a card reaching the top star: the card flies from its thumbnail into place, then the
// zoom animation plays. A touch anywhere closes it once the card has arrived.
class CardTopStarNotification : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_noti_cardTopStar.json";
  static constexpr float kFlySeconds = 0.5f;

  static CardTopStarNotification* create() { return platform::makeInitialized<CardTopStarNotification>(); }

  void initPanel() override;
  // From the point (world coordinates) at that size.
  void setCard(BindableVO* card, platform::Point point, platform::Size size);
  void onCardFlyOver();
  void onTouched(platform::Object* sender, platform::ui::TouchEventType event);

  bool isClosable() const { return !flying_; }
  OvCard* getCardView() const { return card_; }

 private:
  OvCard* card_ = nullptr;
  platform::ui::Widget* animate_ = nullptr;
  platform::Point target_;
  bool flying_ = false;
};
