/*
 * Labels in the kit's font that replace UI keys in their text before showing it. A text set on an
 * OvText also goes to the texts bound to it, and from those to their own. changeNumTo counts from
 * the number shown to a target through update, where each step is an ordinary setText and so
 * reaches the bound texts too. Size changes meet in labelScaleChangedWithSize, which fits the text
 * to the widget or the widget to the text.
 */
#include "kit/OvText.h"

#include <algorithm>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "kit/KitStyle.h"

namespace {

constexpr platform::Color kWhite{255, 255, 255};
constexpr platform::Color kDisabledRed{255, 0, 0};

}  // namespace

OvText* OvText::create() { return platform::makeInitialized<OvText>(); }

bool OvText::init() {
  if (!Label::init()) return false;
  // The base class's method is named because the override here does nothing.
  Label::setFontName(kit::fontName());
  setColor(kWhite);
  setFontSize(kit::kTextSize);
  kit::addStroke(getVirtualRenderer());
  return true;
}

void OvText::setText(const std::string& text) {
  const std::string shown = OvLanguage::replaceUIKEY(text);
  // Iterates over a copy, so a binding added while the texts are being set cannot invalidate the
  // loop.
  for (OvText* bound : std::vector(boundTexts_.begin(), boundTexts_.end())) bound->setText(shown);
  Label::setText(shown);
}

void OvText::setText(int number) { setText(GameUtils::int2string(number)); }

// Ignores the name, so the font chosen in init stays.
void OvText::setFontName(const std::string& /*name*/) {}

// Null, the text itself, a repeated binding and one that would close a circle are ignored. If A
// passes its text to B and B to C, binding A to C is refused, because A already reaches C.
void OvText::bindText(OvText* other) {
  if (!other || other == this || hasBindText(other) || other->reaches(this)) return;
  boundTexts_.emplace_back(other);
}

bool OvText::hasBindText(const OvText* other) const {
  return std::ranges::find(boundTexts_, other, &platform::Ref<OvText>::get) != boundTexts_.end();
}

// Whether a text set here would arrive at the other one; a binding back would make it go round for ever.
bool OvText::reaches(const OvText* other) const {
  return std::ranges::any_of(boundTexts_,
                             [other](const OvText* bound) { return bound == other || bound->reaches(other); });
}

void OvText::setEnableSelfAdaption(bool enable) {
  selfAdaption_ = enable;
  if (enable) ignoreContentAdaptWithSize(false);
  labelScaleChangedWithSize();
}

void OvText::setShowAllInSingleLine(bool enable) {
  singleLine_ = enable;
  if (enable) ignoreContentAdaptWithSize(false);
  labelScaleChangedWithSize();
}

void OvText::changeNumTo(int target, float seconds) {
  const int start = GameUtils::string2int(getText());
  if (target == start) return;
  numberStart_ = start;
  numberTarget_ = target;
  numberElapsed_ = 0;
  numberDuration_ = seconds;
  scheduleUpdate();
}

void OvText::update(float seconds) {
  numberElapsed_ += seconds;
  // Tested before the division below, so a duration of 0 shows the target on the first update.
  if (numberElapsed_ >= numberDuration_) {
    showNumber(numberTarget_);
    unscheduleUpdate();
    return;
  }
  const float progress = numberElapsed_ / numberDuration_;
  // The ends may be any server amounts: the step between them is taken in floating point, and limited back to int.
  const float start = static_cast<float>(numberStart_);
  // From 100 to 200 over 2 seconds, 0.5 seconds give a progress of 0.25 and the number 125.
  showNumber(GameUtils::clampToInt(start + (static_cast<float>(numberTarget_) - start) * progress));
}

void OvText::showNumber(int number) { setText(number); }

void OvText::showDisabledColor(bool on) {
  // A second call with true would otherwise save the red as the colour to restore.
  if (on == showingDisabledColor_) return;
  showingDisabledColor_ = on;
  if (on) {
    savedColor_ = getColor();
    setColor(kDisabledRed);
  } else {
    setColor(savedColor_);
  }
}

void OvText::labelScaleChangedWithSize() {
  // setSize below can lead back into this method; the flag ends that recursion.
  if (sizing_) return;
  sizing_ = true;
  platform::Label* label = getVirtualRenderer();
  if (singleLine_) {
    // Clears the fixed box so that the full width on one line is measured. A text 300 wide in a
    // widget of 200 is scaled to about 0.67, one of 100 stays at 1, and an empty one avoids the
    // division by zero.
    label->setDimensions({});
    const float width = label->getContentSize().width;
    label->setScale(width > 0 ? std::min(1.0f, getSize().width / width) : 1.0f);
    label->setPosition({getSize().width / 2, getSize().height / 2});
  } else if (selfAdaption_) {
    label->setScale(1);
    setSize(label->getContentSize());
    label->setPosition({getSize().width / 2, getSize().height / 2});
  } else {
    Label::labelScaleChangedWithSize();
  }
  sizing_ = false;
}

OvBitmapFont* OvBitmapFont::create() { return platform::makeInitialized<OvBitmapFont>(); }

void OvBitmapFont::setText(const char* text) {
  // Null counts as empty text, since a std::string must not be built from a null pointer.
  LabelBMFont::setText(OvLanguage::replaceUIKEY(text ? text : "").c_str());
}
