/*
 * Flies a card from a given point and size to its place in the layout, then starts the looping
 * zoom animation. Touches are ignored while flying_ is set, from setCard until onCardFlyOver.
 */
#include "screens/cards/CardTopStarNotification.h"

#include "kit/OvCard.h"
#include "platform/Action.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"

namespace act = platform::action;
using platform::ui::TouchEventType;
using platform::ui::Widget;

void CardTopStarNotification::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->setTouchEnabled(true);
  layout->addTouchEventListener({this, &CardTopStarNotification::onTouched});
  if (Widget* placeholder = layout->requireChild<Widget>("card")) {
    card_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
    // The layout place is saved before setCard moves the card, as it is the end of the flight.
    if (card_) target_ = card_->getPosition();
  }
  animate_ = layout->requireChild<Widget>("animate");
}

void CardTopStarNotification::setCard(BindableVO* card, platform::Point point, platform::Size size) {
  // Lets setCard be called before the panel has been shown.
  if (!isInitialized()) initPanel();
  if (!card_) return;
  flying_ = true;
  card_->setVO(card);
  if (platform::Node* parent = card_->getParent()) card_->setPosition(parent->convertToNodeSpace(point));
  const platform::Size own = card_->getSize();
  // Starts at the thumbnail's width: 100 against an own width of 200 gives scale 0.5, which grows
  // to 1 during the flight. The width check avoids dividing by zero.
  if (own.width > 0) card_->setScale(size.width / own.width);
  card_->runAction(
      act::sequence({act::spawn({act::moveTo(kFlySeconds, target_), act::scaleTo(kFlySeconds, 1)}),
                     act::call(platform::Callback<void()>{this, &CardTopStarNotification::onCardFlyOver})}));
}

void CardTopStarNotification::onCardFlyOver() {
  card_powerup::loopAnimation(animate_, "cardZoomAnimateFile");
  flying_ = false;
}

void CardTopStarNotification::onTouched(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded && !flying_) beforeHide();
}
