/*
 * Extends the platform button with a toggled look, a click sound and a short lock after each
 * accepted touch. The texture setters all end in setTextures, which loads the files and then calls
 * showToggleLook. That method decides which image shows, from the bright, focused and toggled
 * states, and runs again whenever one of the methods here may have upset the choice. An accepted
 * touch locks the button until a call delayed by 0 unlocks it.
 */
#include "kit/OvButton.h"

#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "kit/KitStyle.h"

namespace {

constexpr float kTitleFontSize = 24;
constexpr float kDarkFactor = 0.8f;
// The inverse of kDarkFactor: a channel of 255 darkens to 204 and lightens back to 255.
constexpr float kLightFactor = 1.25f;
constexpr char kSimpleButtonPrefix[] = "Component/Button/Button";

std::string clickSound() {
  const StaticConfig* config = StaticConfig::getInstance();
  return config->stringFromKey("clickEffect") + config->stringFromKey("soundFileExtension");
}

}  // namespace

OvButton* OvButton::create() { return platform::makeInitialized<OvButton>(); }

bool OvButton::init() {
  if (!Button::init()) return false;
  setTouchEnabled(true);
  setPressedActionEnabled(true);
  setTitleFontSize(kTitleFontSize);
  // Calls the base by name because this class's own setTitleFontName does nothing, so the font
  // would not be set.
  Button::setTitleFontName(kit::fontName());
  kit::addStroke(getTitleRenderer());
  return true;
}

void OvButton::setTextures(const char* normal, const char* pressed, const char* disabled) {
  const std::string normalFile = normal ? normal : "";
  if (!pressed) {
    // The disabled argument is ignored here, even when one is given.
    loadTextures(normalFile, normalFile, normalFile);
  } else {
    loadTextures(normalFile, pressed, disabled ? disabled : normalFile);
  }
  showToggleLook();
}

void OvButton::SetButtonTextures(const std::string& prefix, int type) {
  const std::string normal = prefix + "Normal.png";
  const std::string pressed = prefix + "Pressed.png";
  const std::string disabled = prefix + "Disabled.png";
  switch (type) {
    case 1: setTextures(normal.c_str()); break;
    case 2: setTextures(normal.c_str(), pressed.c_str()); break;
    case 3: setTextures(normal.c_str(), pressed.c_str(), disabled.c_str()); break;
    default: break;
  }
}

void OvButton::SetSimpleButton(const std::string& name) {
  // The name "red" gives "Component/Button/ButtonRed.jpg".
  const std::string image = std::string(kSimpleButtonPrefix) + kit::withCapitalInitial(name) + ".jpg";
  const std::string disabled = std::string(kSimpleButtonPrefix) + "Disabled.jpg";
  setTextures(image.c_str(), image.c_str(), disabled.c_str());
}

void OvButton::copyBtnTexture(const OvButton* other) {
  // All three names are passed as non-null texts, so the fallbacks of setTextures for null do not
  // apply.
  setTextures(other->getNormalFile().c_str(), other->getPressedFile().c_str(), other->getDisabledFile().c_str());
}

void OvButton::setToggle(bool toggle) {
  if (toggle == toggle_) return;
  toggle_ = toggle;
  showToggleLook();
}

void OvButton::active() {
  setTouchEnabled(true);
  setBright(true);
  // Must follow setBright, since showToggleLook reads the bright state. A toggle set while the
  // button was disabled appears now.
  showToggleLook();
}

void OvButton::disable() {
  setTouchEnabled(false);
  setBright(false);
}

void OvButton::setTitleText(const std::string& text) { Button::setTitleText(OvLanguage::replaceUIKEY(text)); }

void OvButton::setTitleFontName(const std::string& /*name*/) {}

void OvButton::SetColorDark(bool on) {
  const std::uint8_t channel = kit::scaledChannel(getColor().r, on ? kDarkFactor : kLightFactor);
  setColor({channel, channel, channel});
}

bool OvButton::onTouchBegan(const platform::Touch& touch) {
  // Checked before the base so that a refused touch leaves the button looking and reporting as it was.
  if (clickLocked_) return false;
  // A touch that the base refuses neither locks the button nor plays the sound.
  if (!Button::onTouchBegan(touch)) return false;
  lockClick();
  OvMusicManager::getInstance()->playEffect(clickSound(), /*loop=*/false, /*delayed=*/false);
  return true;
}

void OvButton::copySpecialProperties(Widget* source) {
  Button::copySpecialProperties(source);
  const auto* button = dynamic_cast<OvButton*>(source);
  if (!button) return;
  setToggle(button->toggle_);
  // The copy needs an unlock call of its own; copying just the flag would leave it locked for
  // good.
  if (button->clickLocked_) lockClick();
}

void OvButton::onPressStateChangedToNormal() {
  Button::onPressStateChangedToNormal();
  // After the base, so that a toggled button goes back to its pressed image when it is released.
  showToggleLook();
}

void OvButton::updateTextureOpacity() {
  Button::updateTextureOpacity();
  // The title is drawn by a renderer of its own, so it is given the button's opacity here to fade
  // along with the images.
  getTitleRenderer()->setOpacity(getOpacity());
}

void OvButton::showToggleLook() {
  if (!isBright()) {
    getDisabledRenderer()->setVisible(true);
    return;
  }
  if (isFocused()) return;  // A button held down looks pressed anyway.
  getNormalRenderer()->setVisible(!toggle_);
  getPressedRenderer()->setVisible(toggle_);
}

void OvButton::lockClick() {
  clickLocked_ = true;
  // The unlock is queued rather than run here, so further touches are refused until the queued
  // call comes.
  GameUtils::delayCall(0, {this, &OvButton::unlockClick});
}

void OvButton::unlockClick(float /*elapsed*/) { clickLocked_ = false; }
