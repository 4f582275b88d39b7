#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "app/base/BindableVO.h"
#include "kit/ItemRenders.h"
#include "platform/ui/ImageView.h"
#include "screens/guide/GuideComponent.h"

class HeroTrainingCardVO;
class HeroTrainingNetWork;
class OvButton;
class OvCard;
class OvList;
class OvText;
class OvTileList;
class UILoadingBarProxy;
struct StructHeroTraining;
namespace platform::ui {
class ScrollView;
}

// A point of the hero-training map: its row, whether it is the point to play and whether it has been won.
class HeroTrainingPointVO : public BindableVO {
 public:
  static HeroTrainingPointVO* create(int pid);

  virtual bool getIsActive() const { return active_; }
  virtual void setIsActive(bool active);
  virtual bool getHasWin() const { return won_; }
  virtual void setHasWin(bool won);

  int pid = 0;
  // Null for a point the table lacks.
  const StructHeroTraining* row = nullptr;

 private:
  bool active_ = false;
  bool won_ = false;
};

// A point's button on the map, drawn from its VO's state; only the active point takes touches.
class HeroTrainingPointBtn : public platform::ui::ImageView {
 public:
  using ClickHandler = platform::Callback<void(platform::Object*)>;

  static HeroTrainingPointBtn* create() { return platform::makeInitialized<HeroTrainingPointBtn>(); }
  ~HeroTrainingPointBtn() override;
  bool init() override;

  void setVO(HeroTrainingPointVO* point);
  HeroTrainingPointVO* getVO() const { return point_.get(); }
  void setClickHandler(const ClickHandler& handler) { handler_ = handler; }
  void updateView();
  // The kind of treasure-box picture of a position: 1 up to 11, 2 up to 17, 3 beyond.
  static int boxKind(int position);

 private:
  void onPropertyChanged(const std::string&) { updateView(); }
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);

  platform::Ref<HeroTrainingPointVO> point_;
  ClickHandler handler_;
};

// A card head with its HP bar and dead mark, for the point's monsters and the chosen-card strip.
class HeroTrainingLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_Hero_HeroHead.json";
  using ClickHandler = platform::Callback<void(platform::Object*)>;

  static HeroTrainingLIR* create(float padX, float padY);
  using OvListItemRender::init;
  bool init(float padX, float padY);
  void setData(platform::Object* data) override;
  void setClickHandler(const ClickHandler& handler) { handler_ = handler; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(padX_, padY_); }
  void copySpecialProperties(platform::ui::Widget* source) override;

 private:
  void onIconTouch(platform::Object* sender, platform::ui::TouchEventType event);

  float padX_ = 0;
  float padY_ = 0;
  OvCard* card_ = nullptr;
  platform::ui::Widget* deadIcon_ = nullptr;
  platform::Ref<UILoadingBarProxy> hpBar_;
  ClickHandler handler_;
};

// A cell of the team choice's card grid: its card shows the battle icon while chosen for the run and the disabled
// colour while dead, following the card's changes.
class HeroTrainingArmyConfigLIR : public CardItemRender {
 public:
  static HeroTrainingArmyConfigLIR* create(CARD_SIZE size, float padX, float padY);
  ~HeroTrainingArmyConfigLIR() override;

  void setData(platform::Object* data) override;
  void updateBattleIcon(const std::string& property);

 protected:
  using CardItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(sizeClass_, marginX_, marginY_); }

 private:
  void watch(HeroTrainingCardVO* card);

  platform::Ref<HeroTrainingCardVO> card_;
};

// A point's monsters with their remaining HP, its gold and EXP, and the way to the team choice.
class HeroTrainingPointInfoPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_Hero_HeroInformation.json";
  using EnterCallback = platform::Callback<void()>;

  static HeroTrainingPointInfoPanel* create() { return platform::makeInitialized<HeroTrainingPointInfoPanel>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  void setData(HeroTrainingPointVO* point);
  HeroTrainingPointVO* getData() const { return point_.get(); }
  void setEnterCallback(const EnterCallback& callback) { enter_ = callback; }
  void onBattleBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onCardClick(platform::Object* card);
  void guideProcess(GuideData* step) override;

  OvTileList* getEnemyList() const { return enemies_; }

 private:
  platform::Ref<HeroTrainingPointVO> point_;
  EnterCallback enter_;
  OvTileList* enemies_ = nullptr;
  OvText* gold_ = nullptr;
  platform::ui::Widget* expIcon_ = nullptr;
  OvText* exp_ = nullptr;
  OvButton* battleButton_ = nullptr;
};

// The run's cards for choosing the fighters: up to six living cards, in the order chosen.
class HeroTrainingArmyConfigPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_Hero_ChooseHero.json";
  using FightCallback = platform::Callback<void(const std::string&)>;

  static HeroTrainingArmyConfigPanel* create() { return platform::makeInitialized<HeroTrainingArmyConfigPanel>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  void setFightCallback(const FightCallback& callback) { fight_ = callback; }
  void onChooseCard(platform::Object* card);
  void onCheckCard(platform::Object* card);
  void onListSelected(platform::Object* card);
  void onListDisselected(platform::Object* card);
  void resetGoBattleState();
  void onFightBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void guideProcess(GuideData* step) override;

  const std::vector<std::string>& getChosen() const { return chosen_; }
  OvButton* getFightButton() const { return fightButton_; }
  OvTileList* getCardGrid() const { return grid_; }
  OvList* getChosenStrip() const { return strip_; }

 protected:
  void onEnter() override;

 private:
  void select(HeroTrainingCardVO* card, bool on);

  FightCallback fight_;
  OvList* strip_ = nullptr;
  OvTileList* grid_ = nullptr;
  std::vector<std::string> chosen_;
  OvButton* fightButton_ = nullptr;
};

// The hero-training map: the difficulty, the chain of points under their fog, the reset and the run's state from the
// server (38000 enter, 38001 cards and monsters, 38002 reset, 38003 a treasure box).
class HeroTrainingPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_Hero.json";
  static constexpr int kFogs = 5;
  static constexpr int kDifficulties = 4;

  static HeroTrainingPanel* create() { return platform::makeInitialized<HeroTrainingPanel>(); }
  HeroTrainingPanel();
  ~HeroTrainingPanel() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onEnterResponse(const rapidjson::Value& answer, const std::string& query);
  void onGetArmyResponse(const rapidjson::Value& answer, const std::string& query);
  void onResetResponse(const rapidjson::Value& answer, const std::string& query);
  void onGetRewardResponse(const rapidjson::Value& answer, const std::string& query);
  void setCurrentPID(int pid, bool animate);
  void setAvailableDifficulty(int difficulty);
  bool isOnlyOneAvailableDifficulty() const;
  void setCrtDifficulty(int difficulty, bool setPoint);
  void openDifficultyPanel(bool open, bool animate);
  void onDifficultyChooseBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onDifficultyBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void refresh();
  void moveCameraTo(platform::Point point);
  void onPointClick(platform::Object* point);
  void onEnterBtnClick();
  void onGoBattle(const std::string& team);
  void time2SetArmyDirty() { armyDirty_ = true; }
  void setIsFightingStart(bool started);
  void onResetBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onResetConfirm(int button, platform::Object* data);
  void time2SetFogInvisible(platform::Node* fog);
  void guideProcess(GuideData* step) override;

  platform::Array* getPointButtons() const { return pointButtons_; }
  platform::ui::Widget* getFog(int index) const;
  OvButton* getResetButton() const { return resetButton_; }
  platform::ui::Widget* getDifficultyPanel() const { return difficultyPanel_; }
  platform::ui::ScrollView* getContent() const { return content_; }
  bool isArmyDirty() const { return armyDirty_; }
  bool isFightingStart() const { return fightingStart_; }

 protected:
  void onEnter() override;

 private:
  platform::ui::Widget* difficultyPanel_ = nullptr;
  platform::ui::ScrollView* content_ = nullptr;
  OvButton* difficultyButton_ = nullptr;
  OvButton* resetButton_ = nullptr;
  platform::Point difficultyHome_;
  platform::Ref<platform::Array> pointButtons_{platform::Array::create()};
  platform::Ref<HeroTrainingNetWork> net_;
  OvText* resetText_ = nullptr;
  bool armyDirty_ = true;
  platform::Ref<platform::Array> fogs_{platform::Array::create()};
  bool enteredBefore_ = false;
  int resetPrice_ = 0;
  std::string fogPicture_;
  bool fightingStart_ = false;
  int availableDifficulty_ = 1;
  OvButton* difficultyButtons_[kDifficulties] = {};
};
