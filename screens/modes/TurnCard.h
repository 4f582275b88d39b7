#pragma once

#include <rapidjson/fwd.h>

#include <random>
#include <string>

#include "app/Alert.h"
#include "app/OvPanel.h"
#include "battle/CardView.h"
#include "kit/OvListProtocol.h"
#include "screens/guide/GuideComponent.h"

class OvList;
class OvText;
class OvTimer;
class TurnCard;
namespace platform {
class Sprite;
}

inline constexpr char kDevilFightWinNotification[] = "devilFightWinNotification";

// An occupied cell of the board.
class TurnCardItemVo : public platform::Object {
 public:
  static TurnCardItemVo* create(int index, int eid, int mid, int leaveTime) {
    auto* cell = platform::make<TurnCardItemVo>();
    cell->index = index;
    cell->eid = eid;
    cell->mid = mid;
    cell->leaveTime = leaveTime;
    return cell;
  }

  int index = 0;  // 1 to 25
  int eid = 0;
  int mid = 0;  // 0 until a monster has been found there
  int leaveTime = 0;
};

// A monster that can be fought, from an element of the 39003 answer's "list".
class DevilListVo : public platform::Object {
 public:
  static DevilListVo* create(const rapidjson::Value& json);

  int did = 0;
  std::string p;
  std::string n;
  std::string mn;
  int ml = 0;
  int hpScale = 0;
  int bt = 0;
  int lt = 0;
};

// A journal line, from an element of the 39006 answer's "list".
class RecordVo : public platform::Object {
 public:
  static RecordVo* create(const rapidjson::Value& json);

  int addTime = 0;
  int mid = 0;
  std::string anickname;
  std::string format;
};

// A card of the board: a prize or a monster under its back, turned by a touch.
class TurnCardItem : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_TurnCard_Card.json";
  static constexpr int kFlipTag = 2;

  static TurnCardItem* create() { return platform::makeInitialized<TurnCardItem>(); }
  bool init() override;

  // A TurnCardItemVo.
  void setData(platform::Object* data) override;
  void setOwner(TurnCard* board) { board_ = board; }
  // Nothing for the status already held.
  void setStatus(CardStatus status, bool animated, const platform::Callback<void()>& callback = {});
  CardStatus getStatus() const { return status_; }
  void coverCard();
  void onTurnHalf();
  void onTurnFinish();
  void escape(OvTimer* timer);
  // The answer of its turn (39001).
  void onTurned(const rapidjson::Value& answer, const std::string& query);
  void onConfirmTurn(int button, platform::Object*);
  void onConfirmBattle(int button, platform::Object*);

  int getEid() const { return eid_; }
  int getMid() const { return mid_; }
  int getShownMid() const { return shownMid_; }
  int getIndex() const { return index_; }
  int getLeaveTime() const { return leaveTime_; }
  bool isMonster() const;

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void showMonster();
  void showLeaveTime(platform::Color timeLeftColour);
  void turn();
  void fight();
  void leaveBoard();

  TurnCard* board_ = nullptr;
  int eid_ = 0;
  int mid_ = 0;
  int shownMid_ = -1;
  int leaveTime_ = 0;
  int index_ = 0;
  CardStatus status_ = CARD_STATUS_FACE;
  platform::Callback<void()> pending_;
  platform::ui::Widget* back_ = nullptr;
  platform::ui::Widget* face_ = nullptr;
  platform::ui::Widget* fleeLabel_ = nullptr;
  platform::ui::Widget* props_ = nullptr;
  OvTimer* timer_ = nullptr;
};

// The turn-card board: chances, card skill points, the 25 cells, the reward box of an empty board and the reset.
class TurnCard : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_TurnCard.json";
  static constexpr int kMaxChances = 10;
  static constexpr int kChanceSeconds = 600;

  static TurnCard* create() { return platform::makeInitialized<TurnCard>(); }
  TurnCard();
  ~TurnCard() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;

  void onEnterResponse(const rapidjson::Value& answer, const std::string& query);
  void onBuyResponse(const rapidjson::Value& answer, const std::string& query);
  void onResetResponse(const rapidjson::Value& answer, const std::string& query);
  void onRewardResponse(const rapidjson::Value& answer, const std::string& query);
  void updateItem();
  void playAction();
  void playDone();
  // Lets go of the tutorial step that waits for the cards to lie at their cells.
  void releaseShuffleWait();
  void playBgDone();
  void resetInfo();
  void readyTobattle();
  void onFinishBattle(platform::Object*);
  void addCnt(OvTimer* timer = nullptr);
  void guideProcess(GuideData* step) override;

  // What a card touch asks of the board.
  // Whether the player may go on without the skill-point warning; else the alert is shown with that callback.
  bool confirmSkillPoints(const AlertHandler& handler);
  void askToBuy();
  void onBuyConfirm(int button, platform::Object*);
  void onCardTurned();
  void startBattle(int mid);
  void removeCard(TurnCardItem* card);

  int getChances() const { return chances_; }
  int getNextChanceTime() const { return nextChanceTime_; }
  int getLevel() const { return level_; }
  bool isBoxTaken() const { return boxTaken_; }
  bool isPlayShuffle() const { return playShuffle_; }
  int getBattleMid() const { return battleMid_; }
  void setBattleMid(int mid) { battleMid_ = mid; }
  platform::ui::Widget* getBoard() const { return board_; }
  platform::Array* getMonsterCards() const { return monsters_; }
  // The card of a cell, null for an empty one.
  TurnCardItem* getCardAt(int index) const;
  // Where a cell's card lies on the board.
  static platform::Point cellPosition(int index);

 protected:
  void onEnter() override;

 private:
  void onBack(platform::Object*, platform::ui::TouchEventType event);
  void onResetClick(platform::Object*, platform::ui::TouchEventType event);
  void onResetConfirm(int button, platform::Object*);
  void onDevilClick(platform::Object*, platform::ui::TouchEventType event);
  void onBoxTouch(platform::Object*, platform::ui::TouchEventType event);
  void onBoxConfirm(int button, platform::Object*);
  void readCells(const rapidjson::Value& cells, const char* monsterKey, bool allMembers);

  platform::Ref<platform::Array> cells_{platform::Array::create()};
  platform::Ref<platform::Array> monsters_{platform::Array::create()};
  int chances_ = 0;
  int nextChanceTime_ = 0;
  int monsterCD_ = 0;
  int skillPoints_ = 0;
  int skillPointMax_ = 0;
  int buyCnt_ = 0;
  int nextBuyPrice_ = 0;
  int resetPrice_ = 0;
  int level_ = 1;
  bool boxTaken_ = false;
  bool playShuffle_ = false;
  int battleMid_ = 0;
  platform::ui::Widget* board_ = nullptr;
  OvText* chancesText_ = nullptr;
  OvText* skillPointText_ = nullptr;
  OvTimer* chanceTimer_ = nullptr;
  OvTimer* cdTimer_ = nullptr;
  platform::ui::Widget* levelBackgrounds_[3] = {};
  platform::ui::Widget* main_ = nullptr;
  platform::Sprite* mainSprite_ = nullptr;
  platform::ui::Widget* boxes_[3] = {};
  platform::Sprite* boxSprites_[3] = {};
  std::minstd_rand shuffle_;
};

// A monster of the list: its name, finder, level, HP left, battles fought and flight time.
class TurnCardDevilList : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_TurnCard_DevilList.json";
  static constexpr char kClickEvent[] = "clickList";

  static TurnCardDevilList* create() { return platform::makeInitialized<TurnCardDevilList>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onButton(platform::Object*, platform::ui::TouchEventType event);

  OvText* name_ = nullptr;
  OvText* finder_ = nullptr;
  OvText* level_ = nullptr;
  OvText* hp_ = nullptr;
  OvText* battles_ = nullptr;
  platform::ui::Widget* icon_ = nullptr;
  OvTimer* timer_ = nullptr;
};

// The monsters that can be fought (39003), and the way to the journal.
class TurnCardDevil : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_TurnCard_Devil.json";

  static TurnCardDevil* create() { return platform::makeInitialized<TurnCardDevil>(); }
  bool init() override;
  void initPanel() override;
  void refresh();
  void onListResponse(const rapidjson::Value& answer, const std::string& query);
  void clickList(OvListItemRender* row);
  void setBoard(TurnCard* board) { board_ = board; }
  int getBattleMid() const { return battleMid_; }
  OvList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  void onJournal(platform::Object*, platform::ui::TouchEventType event);

  platform::Weak<TurnCard> board_;
  OvList* list_ = nullptr;
  OvTimer* timer_ = nullptr;
  int battleMid_ = 0;
};

// A journal line: its date and who helped.
class TurnCardJournalList : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_TurnCard_JournalWordList.json";

  static TurnCardJournalList* create() { return platform::makeInitialized<TurnCardJournalList>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  OvText* date_ = nullptr;
  OvText* line_ = nullptr;
};

// The help journal (39006).
class TurnCardJournal : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_TurnCard_Journal.json";

  static TurnCardJournal* create() { return platform::makeInitialized<TurnCardJournal>(); }
  bool init() override;
  void initPanel() override;
  void onRecordResponse(const rapidjson::Value& answer, const std::string& query);
  OvList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  OvList* list_ = nullptr;
};
