#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "screens/guide/GuideComponent.h"
#include "screens/social/BuyTimePanel.h"
#include "screens/social/UserVO.h"

class OvButton;
class OvList;
class OvText;
class OvTimer;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// One opponent of the arena: head icon, level, name, rank, win rate, battles fought and the battle button.
class OvListElementRankBattle : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_pv_rankBattleListItemRender.json";

  static OvListElementRankBattle* create() { return platform::makeInitialized<OvListElementRankBattle>(); }
  bool init() override;
  void setData(platform::Object* data) override;

  OvButton* getBattleButton() const { return battleButton_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onHeadIconTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void onBattleTouch(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::ImageView* headIcon_ = nullptr;
  OvText* level_ = nullptr;
  OvText* name_ = nullptr;
  OvText* rank_ = nullptr;
  OvText* winRate_ = nullptr;
  OvText* battleTimes_ = nullptr;
  OvButton* battleButton_ = nullptr;
};

// The ranked arena: the player's rank, the opponents the server offers, the battles left today with the cool-down
// between battles, the count-down to the daily rank reward, the purchase of more battles and the way to the records,
// the rank board and the rank rewards. Every battle here is of battle type 7.
class RankBattleLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_pv_rankBattle.json";
  static constexpr int kRankBattleType = 7;
  // The daily rank reward is given at 20:00 server time.
  static constexpr int kRewardTime = 72000;

  static RankBattleLayer* create() { return platform::makeInitialized<RankBattleLayer>(); }
  ~RankBattleLayer() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  bool beforeShow() override;
  void onShow(OvPanel* closedPanel) override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;

  void refresh();
  void HTTP_RECEIVE_EnterRankBattle(const rapidjson::Value& answer, const std::string& query);
  void onEnterRankBattleFail(const std::string& code);
  void refreshRewardGetTime(platform::Object* = nullptr);
  void onNewDay(platform::Object*);

  int buyTimePriceFuc(int n);
  int getLeftBuyTime();
  void buyTimeConfirm(int n);
  void onBuyTimeFinish(const rapidjson::Value& answer, const std::string& query);

  void PressBattleButton(OvListItemRender* row);
  void showFriendInfo(OvListItemRender* row);
  void onClickTrue(int button, platform::Object* data);

  int getLeftTimes() const { return leftTimes_; }
  int getSelfRank() const { return selfRank_; }
  int getBuyTimes() const { return buyTimes_; }
  int getCoolDown() const;
  OvList* getList() const { return list_; }
  BuyTimePanel* getBuyTimePanel() const { return buyTimePanel_; }
  OvPanel* getProfilePanel() const { return profile_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void startBattle(UserVO* opponent, int option);
  void onAddClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onRecordClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onRankBoardClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onRankRewardClick(platform::Object* sender, platform::ui::TouchEventType event);

  int leftTimes_ = 0;
  int selfRank_ = 0;
  int winRate_ = 0;
  int buyTimes_ = 0;
  std::vector<int> buyPrice_;
  int cdTime_ = 0;
  platform::Ref<UserVO> chosen_;
  platform::Ref<BuyTimePanel> buyTimePanel_;
  platform::Ref<OvPanel> profile_;
  OvList* list_ = nullptr;
  OvTimer* rewardTimer_ = nullptr;
  OvTimer* cdTimer_ = nullptr;
  OvText* selfRankText_ = nullptr;
  OvText* leftTimeText_ = nullptr;
  platform::ui::Widget* remind_ = nullptr;
};
