/*
 * Declares the three windows of the daily copies, each a panel that can also take part in the
 * guide. Control runs from DailyCopyLayer to DailyCopyDifficultyPanel to DailyCopyFightingPanel,
 * and each hands its choice on through the setters of the next. Those setters only store a value;
 * it takes effect when the receiving panel is shown or refreshed. The widget pointers stay null
 * until initPanel has loaded the layout.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvText;
class OvTileList;
namespace platform::ui {
class ScrollView;
}

// A copy's fight: one of the player's teams, the pass's monsters, shown rewards and energy cost, and the fight.
class DailyCopyFightingPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_DailyCopy_Fighting.json";
  // Also used by the difficulty panel for its display of entries left, so the limit and the shown
  // number change together.
  static constexpr int kEntriesPerDay = 2;

  static DailyCopyFightingPanel* create() { return platform::makeInitialized<DailyCopyFightingPanel>(); }

  bool init() override;
  void initPanel() override;
  bool beforeShow() override;
  void onFirstShow() override;
  void refresh();
  // Physical passes are 1 to 6, magic ones 7 to 12.
  int chosePassId() const;
  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void onGP1Clicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onGP2Clicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onGP3Clicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onBattleClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void goToBattle(int button, platform::Object* data);
  void guideProcess(GuideData* step) override;

  virtual int getCopyTpye() const { return copyType_; }
  // Stores the type without touching passId_ or the widgets; refresh has to run before the fight
  // uses it.
  virtual void setCopyTpye(int type) { copyType_ = type; }
  virtual int getCopydifficulty() const { return difficulty_; }
  virtual void setCopydifficulty(int difficulty) { difficulty_ = difficulty; }
  virtual int getCurrentGp() const { return currentGp_; }
  // Lasts only until the next show, as beforeShow takes the army's current team again.
  virtual void setCurrentGp(int team) { currentGp_ = team; }

  OvTileList* getMonsterList() const { return monsterList_; }
  platform::ui::Widget* getRewardList() const { return rewardList_; }

 private:
  // Shared by the three team buttons; takes a team index from 0 to 2.
  void chooseTeam(int team);
  // A failed request is ignored here, without a message to the player.
  void onRequestError(const std::string&) {}

  platform::ui::Widget* rewardList_ = nullptr;
  OvTileList* monsterList_ = nullptr;
  platform::ui::Widget* physicalBackground_ = nullptr;
  platform::ui::Widget* magicBackground_ = nullptr;
  OvText* title_ = nullptr;
  OvText* cost_ = nullptr;
  // The index equals the team number, 0 to 2.
  OvButton* groupButtons_[3] = {nullptr, nullptr, nullptr};
  OvButton* fightButton_ = nullptr;
  // Derived from type and difficulty by refresh, and 0 before the first one. The fight, the energy
  // check and the shown monsters and rewards all read it.
  int passId_ = 0;
  // 1 is the physical copy; other values are treated as magic.
  int copyType_ = 1;
  int difficulty_ = 1;
  int currentGp_ = 0;
};

// The six difficulties of a copy, opening by player level, and today's entries.
class DailyCopyDifficultyPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_DailyCopy_Difficulty.json";
  static constexpr int kDifficulties = 6;

  static DailyCopyDifficultyPanel* create() { return platform::makeInitialized<DailyCopyDifficultyPanel>(); }

  bool init() override;
  void initPanel() override;
  bool beforeShow() override;
  void onFirstShow() override;
  // Needs the levels gathered by beforeShow.
  void canChooseDiff();
  void clickDiff1Btn(platform::Object* sender, platform::ui::TouchEventType event);
  void clickDiff2Btn(platform::Object* sender, platform::ui::TouchEventType event);
  void clickDiff3Btn(platform::Object* sender, platform::ui::TouchEventType event);
  void clickDiff4Btn(platform::Object* sender, platform::ui::TouchEventType event);
  void clickDiff5Btn(platform::Object* sender, platform::ui::TouchEventType event);
  void clickDiff6Btn(platform::Object* sender, platform::ui::TouchEventType event);
  void guideProcess(GuideData* step) override;

  virtual int getCopyTpye() const { return copyType_; }
  virtual void setCopyTpye(int type) { copyType_ = type; }
  virtual int getMaxDiff() const { return maxDiff_; }
  // Overwritten by canChooseDiff, so a value set here doesn't outlast the next show.
  virtual void setMaxDiff(int difficulty) { maxDiff_ = difficulty; }

  // Null until a difficulty has been accepted for the first time.
  DailyCopyFightingPanel* getFightingPanel() const { return fightingPanel_.get(); }
  platform::ui::ScrollView* getScrollView() const { return scrollView_; }
  // Takes difficulties from 1 to 6 with no range check; 0 would index before the array.
  OvButton* getDifficultyButton(int difficulty) const { return buttons_[difficulty - 1]; }

 private:
  // Common path of the six click methods; difficulty counts from 1.
  void clickDiff(int difficulty, platform::ui::TouchEventType event);

  // Holds a reference so the one panel can be shown again for later choices.
  platform::Ref<DailyCopyFightingPanel> fightingPanel_;
  OvText* canEnterTimes_ = nullptr;
  OvText* canEnterTimesTF_ = nullptr;
  OvText* consume_ = nullptr;
  OvText* consumeTF_ = nullptr;
  platform::ui::ScrollView* scrollView_ = nullptr;
  OvButton* buttons_[kDifficulties] = {};
  int copyType_ = 1;
  // Highest difficulty the player's level opens, or 0 if there is none; it sets the width and
  // offset of the scrolled area.
  int maxDiff_ = 0;
  // Level needed for difficulty d at index d - 1, rebuilt on each show for the current copy type.
  std::vector<int> requiredLevels_;
};

// The two daily copies, each open on the days the server says.
class DailyCopyLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_DailyCopy.json";
  static constexpr char kEnterCode[] = "37000";

  static DailyCopyLayer* create() { return platform::makeInitialized<DailyCopyLayer>(); }

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  bool beforeShow() override;
  void onFirstShow() override;
  void refresh();
  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  // Looks only at the types of the last successful answer, not at entries left or the player's
  // level.
  bool canEnterBattle(int type) const;
  void clickPhysicalBtn(platform::Object* sender, platform::ui::TouchEventType event);
  void clickMagicBtn(platform::Object* sender, platform::ui::TouchEventType event);
  void guideProcess(GuideData* step) override;

  OvButton* getMagicButton() const { return magicButton_; }
  OvButton* getPhysicalButton() const { return physicalButton_; }

 private:
  void openCopy(int type);
  void onRequestError(const std::string&) {}

  // Replaced as a whole by each successful answer; empty before the first, so neither copy counts
  // as open.
  std::vector<int> openTypes_;
  OvText* title_ = nullptr;
  OvText* tip_ = nullptr;
  OvButton* magicButton_ = nullptr;
  OvButton* physicalButton_ = nullptr;
};
