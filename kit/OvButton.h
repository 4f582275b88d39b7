#pragma once

#include <string>

#include "platform/ui/Button.h"

// The kit's button: its title translates "UI_KEY_" texts and keeps the kit's font with a thin black stroke, it plays
// the click sound, it takes at most one touch per frame, and it can be held in a toggled (pressed-looking) state.
class OvButton : public platform::ui::Button {
 public:
  static OvButton* create();
  bool init() override;

  // Local image files. Without a pressed image every state shows the normal one; without a disabled image the
  // disabled state does.
  virtual void setTextures(const char* normal, const char* pressed = nullptr, const char* disabled = nullptr);
  // From prefix + "Normal.png", "Pressed.png" and "Disabled.png". Type 1 shows the normal image in every state, type 2
  // the normal and the pressed one, type 3 all three; any other type changes nothing.
  void SetButtonTextures(const std::string& prefix, int type);
  // "Component/Button/Button" + the name with its first letter upper-cased, as a .jpg, pressed alike; every simple
  // button shares one disabled image.
  void SetSimpleButton(const std::string& name);
  void copyBtnTexture(const OvButton* other);

  bool getToggle() const { return toggle_; }
  void setToggle(bool toggle);
  bool isClickLocked() const { return clickLocked_; }

  // Touch on and bright; touch off and showing the disabled image.
  void active();
  void disable();

  void setTitleText(const std::string& text) override;
  // Layouts cannot change the kit's font.
  void setTitleFontName(const std::string& name) override;
  // Darkens (on) or restores (off) the button's colour, deriving all three channels from the red one.
  void SetColorDark(bool on);

  bool onTouchBegan(const platform::Touch& touch) override;

 protected:
  Widget* createCloneInstance() override { return create(); }
  void copySpecialProperties(Widget* source) override;
  void onPressStateChangedToNormal() override;
  void updateTextureOpacity() override;

 private:
  void showToggleLook();
  void lockClick();
  void unlockClick(float elapsed);

  bool toggle_ = false;
  bool clickLocked_ = false;
};
