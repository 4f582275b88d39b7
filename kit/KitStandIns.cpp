/*
 * Keeps a button's normal and pressed images in step with its toggle flag, and makes labels in the
 * kit's text style.
 */
#include "kit/KitStandIns.h"

#include "app/StaticData.h"
#include "platform/Sprite.h"

void KitToggleButton::setToggle(bool toggle) {
  if (toggle == toggle_) return;
  toggle_ = toggle;
  showToggle();
}

void KitToggleButton::copySpecialProperties(platform::ui::Widget* source) {
  Button::copySpecialProperties(source);
  if (auto* button = dynamic_cast<KitToggleButton*>(source)) setToggle(button->getToggle());
}

void KitToggleButton::onPressStateChangedToNormal() {
  Button::onPressStateChangedToNormal();
  // Comes after the base so that the toggled look has the last word on which image shows.
  showToggle();
}

void KitToggleButton::showToggle() {
  // The flag is kept while the button is not bright.
  if (!isBright()) return;
  getNormalRenderer()->setVisible(!toggle_);
  getPressedRenderer()->setVisible(toggle_);
}

KitText* createKitText() {
  KitText* text = KitText::create();
  text->setFontName(StaticConfig::getInstance()->stringFromKey("systemFontName"));
  text->setFontSize(20);
  text->setColor({255, 255, 255});
  text->getVirtualRenderer()->enableStroke({0, 0, 0}, 0.1f);
  return text;
}
