#pragma once

#include <string>
#include <vector>

#include "platform/ui/Label.h"

// The kit's text: "UI_KEY_" texts are translated, the font is always the kit's, the text has a thin black stroke, and
// it can count a number up or down, mark an amount the player cannot pay and pass its texts on to bound texts.
class OvText : public platform::ui::Label {
 public:
  static OvText* create();
  bool init() override;

  // The text shown goes to the bound texts too.
  void setText(const std::string& text) override;
  void setText(const char* text) { setText(std::string(text ? text : "")); }
  void setText(int number);
  // Layouts cannot change the kit's font.
  void setFontName(const std::string& name) override;

  // Binds another text unless it is bound already or would pass texts back to this one, directly or through texts
  // it binds itself.
  void bindText(OvText* other);
  bool hasBindText(const OvText* other) const;

  // Self adaption: the widget takes the size of its text. Show all in single line: the text stays on one line and
  // shrinks to the widget's width. Either one keeps the widget at the size it is given otherwise.
  virtual bool getEnableSelfAdaption() const { return selfAdaption_; }
  virtual void setEnableSelfAdaption(bool enable);
  virtual bool getShowAllInSingleLine() const { return singleLine_; }
  virtual void setShowAllInSingleLine(bool enable);

  // Counts from the number shown to the target over the seconds, frame by frame; nothing when they are equal.
  void changeNumTo(int target, float seconds);
  // Pure red while on; off brings back the colour from before.
  void showDisabledColor(bool on);
  bool isShowingDisabledColor() const { return showingDisabledColor_; }

  void update(float seconds) override;

 protected:
  Widget* createCloneInstance() override { return create(); }
  void labelScaleChangedWithSize() override;

 private:
  bool reaches(const OvText* other) const;
  void showNumber(int number);

  bool selfAdaption_ = false;
  bool singleLine_ = false;
  bool sizing_ = false;
  platform::Color savedColor_;
  bool showingDisabledColor_ = false;
  std::vector<platform::Ref<OvText>> boundTexts_;
  int numberTarget_ = 0;
  int numberStart_ = 0;
  float numberElapsed_ = 0;
  float numberDuration_ = 0;
};

// The kit's bitmap-font text: "UI_KEY_" texts are translated. Its clones are plain bitmap-font labels.
class OvBitmapFont : public platform::ui::LabelBMFont {
 public:
  static OvBitmapFont* create();

  void setText(const char* text) override;

 protected:
  Widget* createCloneInstance() override { return LabelBMFont::create(); }
};
