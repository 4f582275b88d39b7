#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <string>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class OtherPlayerLayer;
class OvAnimatedTextWithIcon;
class OvButton;
class OvText;
class OvTimer;
namespace platform::ui {
class ImageView;
}

// The worship tab of the event window: the leaders of the three boards the server keeps ("rank", "endless",
// "explore"), each with a worship button that gives AP and then cools down. A leader's head opens the profile.
class HuodongWorshipPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_huodong_Hero.json";
  static constexpr char kComponentName[] = "HuodongWorshipPanel";
  static constexpr int kBoardCount = 3;

  static HuodongWorshipPanel* create() { return platform::makeInitialized<HuodongWorshipPanel>(); }
  HuodongWorshipPanel();
  ~HuodongWorshipPanel() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;

  // Asks the server for the boards.
  void refresh();
  void onWorshipInfoResponse(const rapidjson::Value& answer, const std::string& query);
  void onWorshipRewardResponse(const rapidjson::Value& answer, const std::string& query);
  // Seconds left of the board's cool-down; above 0 the clock runs and the worship button gives way to the clock's.
  void SetButtonTime(int board, int seconds);

  void rankEventHandler(platform::Object* sender, platform::ui::TouchEventType event);
  void endlessEventHandler(platform::Object* sender, platform::ui::TouchEventType event);
  void exploreEventHandler(platform::Object* sender, platform::ui::TouchEventType event);
  void checkPic1(platform::Object* sender, platform::ui::TouchEventType event);
  void checkPic2(platform::Object* sender, platform::ui::TouchEventType event);
  void checkPic3(platform::Object* sender, platform::ui::TouchEventType event);
  void guideProcess(GuideData* step) override;

  const std::string& getUserId(int board) const { return userIds_[board]; }
  OtherPlayerLayer* getProfile() const { return profile_; }
  OvTimer* getClock(int board) const { return clocks_[board]; }
  OvAnimatedTextWithIcon* getFloatingText() const { return floating_; }
  int getLastBoard() const { return lastBoard_; }

 protected:
  void onEnter() override;

 private:
  void worship(int board);
  void showProfile(int board);

  std::array<platform::ui::ImageView*, kBoardCount> heads_{};
  std::array<OvText*, kBoardCount> levels_{};
  std::array<OvText*, kBoardCount> names_{};
  std::array<OvText*, kBoardCount * 2> values_{};
  std::array<OvTimer*, kBoardCount> clocks_{};
  std::array<platform::ui::Widget*, kBoardCount> worshipButtons_{};
  std::array<platform::ui::Widget*, kBoardCount> coolDownButtons_{};
  OvAnimatedTextWithIcon* floating_ = nullptr;
  int lastBoard_ = 0;
  std::array<std::string, kBoardCount> userIds_;
  platform::Ref<OtherPlayerLayer> profile_;
};
