/*
 * Declares two shop panels over OvPanel, one browsing packages by level and one offering a fixed
 * set of three. Both override initPanel and beforeShow, take button touches as a sender plus an
 * event, and take server answers as a JSON value plus the query string. The widget pointers kept
 * between these calls are raw and start null, so code that can run before they are filled has to
 * test them.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "data/tables/ProgressionTables.h"

// Only pointers to these classes appear below, so forward declarations are enough; a source that
// calls their methods includes their own headers.
class OvButton;
class OvText;
class OvTimer;
class ToggleButtonBar;
namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

// The privilege package shop: one package per privilege level, each bought once.
class ExcitingActivitiesVipPackagePanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_VIPPackage.json";
  static constexpr int kLevels = 12;
  static constexpr int kLastLeftStep = -8;

  static ExcitingActivitiesVipPackagePanel* create() {
    return platform::makeInitialized<ExcitingActivitiesVipPackagePanel>();
  }

  void initPanel() override;
  bool beforeShow() override;

  void refresh();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  bool btnBarSelectedHandler(OvButton* button, int index);
  void onbuyBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void buyVippackBack(const rapidjson::Value& answer, const std::string& query);
  void onConfirm(int button, platform::Object* data);
  void goToBag(int button, platform::Object* data);
  void showRandL();
  void onLeftBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onRightBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);

  int getBrowsedLevel() const { return level_; }
  // Hands out a reference into the panel: it shows later changes to content_ and must not outlive
  // the panel.
  const RewardVector& getContent() const { return content_; }

 private:
  const StructVIP* browsedRow() const;
  int step() const;

  int level_ = 0;
  RewardVector content_;
  OvText* priceOld_ = nullptr;
  OvText* priceNow_ = nullptr;
  OvText* needVipLevel_ = nullptr;
  platform::ui::Widget* reward_ = nullptr;
  platform::ui::Widget* haveBuy_ = nullptr;
  platform::ui::Widget* vipLevel_ = nullptr;
  platform::ui::Widget* buy_ = nullptr;
  platform::ui::Widget* icon_ = nullptr;
  OvTimer* timer_ = nullptr;
  platform::ui::ScrollView* dragLayer_ = nullptr;
  ToggleButtonBar* bar_ = nullptr;
  platform::ui::Widget* left_ = nullptr;
  platform::ui::Widget* right_ = nullptr;
  float buttonWidth_ = 0;
};

// The card package shop: three packages bought with gold, a few times each.
class ExcitingActivitiesCardPackage : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_BuyCard.json";
  static constexpr int kPackages = 3;
  static constexpr int kFreePlacesNeeded = 10;

  static ExcitingActivitiesCardPackage* create() { return platform::makeInitialized<ExcitingActivitiesCardPackage>(); }

  void initPanel() override;
  bool beforeShow() override;

  void refresh();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void onbuyBtn1Clicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onbuyBtn2Clicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onbuyBtn3Clicked(platform::Object* sender, platform::ui::TouchEventType event);
  void buyPackageBack(const rapidjson::Value& answer, const std::string& query);
  void goToBag(int button, platform::Object* data);

  const std::vector<int>& getCanBuy() const { return canBuy_; }

 private:
  void buy(int package);

  // The parentheses matter: they make three zeros, while braces around kPackages and 0 would make
  // a two-element vector holding 3 and 0.
  std::vector<int> canBuy_ = std::vector<int>(kPackages, 0);
  // Both arrays and canBuy_ take their length from kPackages, but the buy handlers are written out
  // one by one, so a fourth package also needs a fourth handler.
  OvText* prices_[kPackages] = {};
  OvText* canBuyTexts_[kPackages] = {};
  OvText* openTime_ = nullptr;
  OvText* closeTime_ = nullptr;
};
