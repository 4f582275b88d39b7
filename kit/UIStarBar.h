#pragma once

#include <array>

#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

// A row of five star images showing a rating: lit stars, and optionally the rest as disabled stars.
class UIStarBar : public platform::ui::Layout {
 public:
  static constexpr int kStarCount = 5;

  // As large as five of the configured large stars.
  static UIStarBar* create();
  // In the placeholder's place (size, position, z-order). Null for a null placeholder.
  static UIStarBar* create(platform::ui::Widget* placeholder);
  bool init() override;

  void setStar(int stars);
  int getStar() const { return stars_; }
  platform::ui::ImageView* getStarIcon(int index) const;

  virtual bool getShowDisabledStars() const { return showDisabledStars_; }
  virtual void setShowDisabledStars(bool show);
  virtual bool getUseLargeIcon() const { return useLargeIcon_; }
  virtual void setUseLargeIcon(bool large);
  virtual bool getUseDarkIcon() const { return useDarkIcon_; }
  virtual void setUseDarkIcon(bool dark);

 protected:
  void onSizeChanged() override;

 private:
  void refresh();

  int stars_ = 0;
  bool showDisabledStars_ = false;
  bool useLargeIcon_ = true;
  bool useDarkIcon_ = false;
  std::array<platform::Ref<platform::ui::ImageView>, kStarCount> icons_;
};
