#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>

#include "app/OvLayer.h"
#include "battle/BattleActionVO.h"
#include "battle/BattleConstants.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "screens/guide/GuideComponent.h"

class Battle;
class BattleField;
class BattleNetWork;
class CardVO;
class IAction;
class OvPanel;
class SkillVO;
namespace platform {
class Scene;
class Scheduler;
}  // namespace platform

// The kinds of battle, as the server names them in "btype".
enum BattleType : int {
  BATTLE_TYPE_NONE = 0,
  BATTLE_TYPE_CAMPAIGN = 1,
  BATTLE_TYPE_HIDDEN_CHAPTER = 2,  // several waves
  BATTLE_TYPE_SECRET_POINT = 3,
  BATTLE_TYPE_ACTIVITY_BOSS = 4,
  BATTLE_TYPE_DAILY_COPY = 5,
  BATTLE_TYPE_HERO_TRAINING = 6,
  BATTLE_TYPE_RANKED_PVP = 7,
  BATTLE_TYPE_TOWER = 8,              // "duid" is the floor reached
  BATTLE_TYPE_TURN_CARD_MONSTER = 9,  // the whole battle is computed at once
  BATTLE_TYPE_PVP_FIGHT = 10,
  BATTLE_TYPE_PVP_DEFENCE = 11,
};

// Sent as "f" with a battle start.
enum BEGIN_BATTLE_OPTIONS : int {
  BEGIN_BATTLE_NORMAL = 0,
  BEGIN_BATTLE_PRICE_CONFIRMED = 1,
  BEGIN_BATTLE_HIDDEN_CHAPTER = 2,
};

// The battle screen and the controller of every battle the client shows: it asks the server for a battle, builds the
// rules engine's battle from the answer, turns the player's, the computer's and auto-fight's commands into result
// units and plays them group by group on the board, uploads the record at the end and shows the result panels. One
// instance lives while a player is logged in; the scene tagged 209 holds it.
class BattleScene : public OvLayer, public GuideComponent {
 public:
  using SuccessCallback = platform::Callback<void()>;
  using FailureCallback = platform::Callback<void(int)>;

  static constexpr char kComponentName[] = "BattleScene";
  static constexpr char kLayoutFile[] = "_battleField.json";
  // The status the failure callback gets for a battle description that does not fit the board.
  static constexpr int kRefusedBattle = -1;

  // Built on first use and kept until destory().
  static BattleScene* getInstance();
  // Whether the singleton exists (getInstance would build it).
  static bool hasInstance();
  // Lets the singleton go (log-out). A request or scheduled call still pointing at it finds it gone.
  static void destory();
  // A new scene tagged 209 holding the singleton.
  static platform::Scene* scene();
  // Lets the shell build the singleton at log-in and drop it at log-out, and gives scene tag 209 its layer.
  static void registerWithShell();

  BattleScene();
  ~BattleScene() override;
  using OvLayer::init;
  bool init(platform::Object* data) override;
  void onFirstEnter() override;
  // Off from init until the scene enters: the update runs only while the battle is on the stage.
  void onEnter() override;

  // id: what the server needs to find the battle (the point, chapter, secret point, "" for a boss, the opponent's
  // uid, the tower start "0"/"1"/"2", the monster id; "-1" continues the player's unfinished battle or the next tower
  // floor). formation: the own card placement from the formation screen, or "". Each callback is called at most once.
  void request4BeginBattle(const std::string& id, BattleType type, BEGIN_BATTLE_OPTIONS option,
                           const std::string& formation, const SuccessCallback& success = {},
                           const FailureCallback& failure = {});
  // The next wave of a multi-wave battle.
  void request4ContinueBattle(const std::string& id, BattleType type, BEGIN_BATTLE_OPTIONS option);
  void request4BeginCopy(const std::string& id, BattleType type, int tid, const SuccessCallback& success = {},
                         const FailureCallback& failure = {});
  void request4BeginHeroTraining(const std::string& id, const std::string& ucids, const SuccessCallback& success = {});
  void request4WatchBattleReplay(int bid, BattleType type);
  // Starts the battle stored under "battleInfo" in "BattleTest.plist".
  void quickStartBattle();

  // Read after a battle.
  BattleType getBattleType() const { return battleType_; }
  // 0 none yet, 1 won, 2 lost (a retreat is lost).
  int getBattleResult() const { return result_; }
  bool isReplay() const { return replay_; }
  // The suggestion chosen on the lose panel, 0 when none.
  int getLosePanelChoice() const { return losePanelChoice_; }
  bool isMutiWaveBattle() const;
  std::string getBattleProgressString() const;

  // Start.
  void beginBattleHandler(const rapidjson::Value& answer, const std::string& query);
  void onCostDiamondConfirm(int button, platform::Object* data);
  void parseBattleJson(const rapidjson::Value& data);
  void initBattleInfo(const rapidjson::Value& cards, const rapidjson::Value& spells, const std::string& auid,
                      const std::string& duid, const std::string& map, const rapidjson::Value* dropGot);
  void beginFighting(platform::Array* cardViews, platform::Array* barriers);
  void onEnterBFEffectFinish();
  virtual platform::Array* getBattleStartActions() const { return startActions_; }
  virtual void setBattleStartActions(platform::Array* units) { startActions_ = units; }

  // Commands and playback.
  void request4BattleAction(int type, int a, int b, int c);
  void _request4BattleAction(IAction* action);
  platform::Array* parseBattleActionsData(const rapidjson::Value& units);
  void playBattleActions(platform::Array* units);
  void nextBattleAction(float dt = 0);
  void playBattleAction(BattleActionVO* unit);
  void onBattleActionFinish(platform::Object* code);
  void onAllBattleActionPlayOver();
  void autoFight(float dt = 0);
  void setOperability(bool operability);
  void pauseBattleActions(bool pause);

  // Notifications.
  void onAutoFight(platform::Object*);
  void onCancelAutoFight(platform::Object*);
  void onChooseMagic(platform::Object* spell);
  void onCastMagic(platform::Object* cell);
  void onCancelMagic(platform::Object* = nullptr);
  void onSkipCurrentRound(platform::Object*);
  void onPauseBattle(platform::Object* paused);
  void onCheckElement(platform::Object* element);
  void onShowResult(platform::Object* = nullptr);

  // Touches.
  bool onTouchBegan(const platform::Touch& touch) override;
  void onTouchMoved(const platform::Touch& touch) override;
  void onTouchEnded(const platform::Touch& touch) override;
  void onTouchCancelled(const platform::Touch& touch) override;

  // Tutorial.
  void guideProcess(GuideData* step) override;
  void guideClear() override;
  void onDialogClose();

  // Popups.
  void showBarrierIntroduce(bool show, platform::Object* barrier);
  void onIntroducePanelHide(OvPanel* panel);

  // The end.
  void sendBattleRecord();
  // The action log as the upload writes it.
  std::string battleRecordSerialize() const;
  void onSendBattleRecord(const rapidjson::Value& answer, const std::string& query);
  // An upload answer that could not be used ends the battle as a refused one does, so that the player can leave.
  void onBattleRecordUnreadable(const std::string& code);
  void dealWithBattleResult(BattleActionExtraInfo* answer);
  void onBattleOver();
  void time2OverBattle(float dt = 0);
  void onShowAllCardFinish();
  void onLeaveBattleOverScene(OvPanel* panel);
  void endFighting();
  void time2GetBattleResult(float dt = 0);
  bool getBattleResultImmediately();
  // True when the battle has ended (or the command gave nothing).
  bool recordAIActionProcess(IAction* action);
  void justPlayLastAction();
  void time2GetBattleProcess(float dt = 0);
  void onFallback();
  // The retreat signature of these spell codes (joined by ",").
  std::string checkSafe(const std::string& spells) const;
  void onFallbackResponse(const rapidjson::Value& answer, const std::string& query);
  void battleReplayHandler(const rapidjson::Value& answer, const std::string& query);

  // For the screens around it and the tests.
  BattleField* getBattleField() const { return field_; }
  Battle* getBattle() const { return battle_.get(); }
  const std::string& getBattleId() const { return battleId_; }
  const std::string& getTargetId() const { return targetId_; }
  int getWave() const { return wave_; }
  bool isNextWavePending() const { return nextWave_; }
  bool isAutoFight() const { return autoFight_; }
  bool isPaused() const { return paused_; }
  bool isRetreated() const { return retreated_; }
  platform::Array* getActionLog() const { return actionLog_; }
  platform::Array* getPlayQueue() const { return playQueue_; }
  platform::Array* getRewards() const { return rewards_; }
  platform::Array* getSpellsCast() const { return spellsCast_; }
  int getPendingAnimations() const { return pendingAnimations_; }

  struct Hud;
  Hud* getHud() const { return hud_.get(); }

 private:
  // Whether a battle description (a start's "data", a replay's start data) fits the board; the start refuses others.
  static bool isPlayableBattle(const rapidjson::Value& data);
  // The start failed on an unusable description: the alert of an unreadable answer.
  static void showRefusedBattle(const char* where);
  void failStart(int status);
  void showStartFailure(float dt);
  void onNewRoundShown();
  void onEnemyTurnShown();
  void guideMaskOnCell(int cell, GuideData* step);
  void guideMaskOnWidget(platform::ui::Widget* widget, GuideData* step);
  void leaveBattleScene();
  static platform::Scheduler* battleScheduler();
  // Plays the units of one command; a refused command of the computer's becomes a skip.
  void storeCallbacks(const SuccessCallback& success, const FailureCallback& failure);
  void callSuccess();
  void callFailure(int status);
  void addObservers();
  void removeObservers();
  void execute(std::unique_ptr<IAction> action, bool fromComputer);
  // The units of a serialised result, or null when the engine refused the command (a 1009 unit).
  static platform::Array* parseUnits(const rapidjson::Value& units, std::string* error);
  CardVO* creatCardVOByBattleActionExtraInfo(BattleActionExtraInfo* info) const;
  void closeIntroducePopups();
  bool hasMovableOwnCard() const;
  void swapSidesFor(platform::Array* units);

  platform::Ref<BattleField> field_;
  std::unique_ptr<Hud> hud_;
  std::unique_ptr<Battle> battle_;
  platform::Ref<BattleNetWork> net_;
  platform::Ref<platform::Array> playQueue_;
  platform::Ref<platform::Array> actionLog_;
  platform::Ref<platform::Array> rewards_;
  platform::Ref<platform::Array> spellsCast_;
  platform::Ref<platform::Array> startActions_;
  platform::Ref<SkillVO> chosenSpell_;
  platform::Ref<platform::Node> barrierPopup_;
  platform::Ref<OvPanel> cardPopup_;

  BattleType battleType_ = BATTLE_TYPE_NONE;
  std::string battleId_;
  std::string targetId_;
  std::string auid_;
  std::string duid_;
  std::string formation_;
  int floor_ = 0;
  int result_ = 0;
  bool nextWave_ = false;
  bool replay_ = false;
  int losePanelChoice_ = 0;
  int pendingAnimations_ = 0;
  bool resultRequested_ = false;
  bool playEntryEffect_ = false;
  bool paused_ = false;
  bool touchTakenByHud_ = false;
  bool instantResult_ = false;
  bool noFormation_ = false;
  int wave_ = 1;
  int price_ = 0;
  SuccessCallback success_;
  FailureCallback failure_;
  std::string signature_;
  bool retreated_ = false;
  bool touchEnabled_ = true;
  bool autoFight_ = false;
  int guideTargetCell_ = -1;
  bool observing_ = false;
  bool continuing_ = false;  // the request in flight is a next wave's
  int priceStatus_ = 0;      // the status that asked for the price
  int failedStatus_ = 0;
  bool startingGroups_ = false;  // nextBattleAction is starting groups
  bool touchIgnored_ = true;     // the current touch goes nowhere
};
