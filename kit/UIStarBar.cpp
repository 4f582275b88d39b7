/*
 * Shows a rating with a fixed row of image views that init() creates once. The setters store their
 * field and call refresh(), which picks the textures and visibility of the whole row again from
 * those fields. Sizes take a separate path: onSizeChanged() shares the bar's area out among the
 * icons.
 */
#include "kit/UIStarBar.h"

#include "app/base/StaticData.h"
#include "kit/Placeholder.h"
#include "platform/Log.h"

using platform::Size;

namespace {

std::string configured(const char* key) { return DynamicConfig::getInstance()->stringFromKey(key); }

}  // namespace

UIStarBar* UIStarBar::create() { return platform::makeInitialized<UIStarBar>(); }

UIStarBar* UIStarBar::create(platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "UIStarBar::create source can`t be NULL")) return nullptr;
  UIStarBar* bar = create();
  if (!bar) return nullptr;
  bar->setSize(placeholder->getSize());
  bar->setPosition(placeholder->getPosition());
  kit_placeholder::takePlaceInParent(placeholder, bar);
  return bar;
}

bool UIStarBar::init() {
  if (!Layout::init()) return false;
  ignoreContentAdaptWithSize(false);
  setLayoutType(Type::kHorizontal);
  auto* parameter = platform::ui::LinearLayoutParameter::create();
  parameter->setGravity(platform::ui::LinearLayoutParameter::Gravity::kCenterVertical);
  const std::string file = configured("starIcon2File");
  for (auto& icon : icons_) {
    icon = platform::ui::ImageView::create(file);
    // Otherwise the icon would take the size of its texture instead of the share given in
    // onSizeChanged().
    icon->ignoreContentAdaptWithSize(false);
    icon->setLayoutParameter(parameter);
    addChild(icon);
  }
  // Measured on the large star loaded above, which matches the initial useLargeIcon_: stars of 40
  // by 38 make a bar of 200 by 38.
  const Size star = icons_[0]->getContentAdaptSize();
  setSize({kStarCount * star.width, star.height});
  refresh();
  return true;
}

platform::ui::ImageView* UIStarBar::getStarIcon(int index) const {
  return index >= 0 && index < kStarCount ? icons_[static_cast<std::size_t>(index)].get() : nullptr;
}

// The number is kept as given: 7 lights all five stars and a negative one lights none, yet
// getStar() returns it unchanged.
void UIStarBar::setStar(int stars) {
  stars_ = stars;
  refresh();
}

void UIStarBar::setShowDisabledStars(bool show) {
  if (show == showDisabledStars_) return;
  showDisabledStars_ = show;
  refresh();
}

void UIStarBar::setUseLargeIcon(bool large) {
  if (large == useLargeIcon_) return;
  useLargeIcon_ = large;
  refresh();
}

void UIStarBar::setUseDarkIcon(bool dark) {
  if (dark == useDarkIcon_) return;
  useDarkIcon_ = dark;
  refresh();
}

void UIStarBar::onSizeChanged() {
  Layout::onSizeChanged();
  const Size size = getSize();
  for (const auto& icon : icons_) {
    // The check covers a size change that comes before init() has filled the array.
    if (icon) icon->setSize({size.width / kStarCount, size.height});
  }
}

void UIStarBar::refresh() {
  const char* litKey = useLargeIcon_ ? (useDarkIcon_ ? "darkStarIcon2File" : "starIcon2File")
                                     : (useDarkIcon_ ? "darkStarIconFile" : "starIconFile");
  const std::string lit = configured(litKey);
  const std::string disabled = configured(useLargeIcon_ ? "disabledStarIcon2File" : "disabledStarIconFile");
  for (int i = 0; i < kStarCount; ++i) {
    platform::ui::ImageView* icon = icons_[static_cast<std::size_t>(i)];
    if (!icon) continue;
    // With stars_ at 3, icons 0 to 2 are lit, and 3 and 4 are shown as disabled or hidden,
    // depending on showDisabledStars_.
    const bool isLit = i < stars_;
    icon->loadTexture(showDisabledStars_ && !isLit ? disabled : lit);
    icon->setVisible(showDisabledStars_ || isLit);
  }
}
