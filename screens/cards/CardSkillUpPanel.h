#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "screens/cards/CardPowerUpSubPanel.h"
#include "screens/guide/GuideComponent.h"

class CardSkillView;
class OvButton;
class OvText;

// The skill level-up tab: one of the card's four skills rises to its next level for card-skill points and gold,
// once the card's level reaches the new skill level.
class CardSkillUpPanel : public CardPowerUpSubPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardJingNeng.json";
  static constexpr char kRequestCode[] = "11013";
  static constexpr int kSkillViews = 4;
  // Makes the turn-card game's window, which earns the points; set by the screen that owns that game.
  using PanelFactory = OvPanel* (*)();

  static CardSkillUpPanel* create() { return platform::makeInitialized<CardSkillUpPanel>(); }
  ~CardSkillUpPanel() override;

  static void setTurnCardFactory(PanelFactory factory);

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;
  void refresh(bool animated) override;
  void guideProcess(GuideData* step) override;

  void onClickSelectSkill(CardSkillView* view);
  void showCardSkill(CardSkillView* view);
  void refreshGoldTF(platform::Object* code);
  void onSkillUpBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void addStoneBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void HTTP_RECEIVE_SkillLvUp(const rapidjson::Value& answer, const std::string& query);

  int getSelectedPosition() const { return selected_; }
  CardSkillView* getSkillView(int position) const;
  bool isLevelEnough() const { return levelEnough_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void updateButton();

  platform::Ref<platform::Array> skillViews_{platform::Array::create()};
  platform::Ref<platform::Array> skillNames_{platform::Array::create()};
  int selected_ = 0;
  OvText* skillPoints_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvText* nextName_ = nullptr;
  OvText* nextDescription_ = nullptr;
  platform::ui::Widget* nextTitle_ = nullptr;
  platform::ui::Widget* costPanel_ = nullptr;
  OvText* levelNeeded_ = nullptr;
  OvText* pointsNeeded_ = nullptr;
  OvText* goldNeeded_ = nullptr;
  platform::ui::Widget* finishNotice_ = nullptr;
  platform::ui::Widget* selectionFrame_ = nullptr;
  OvButton* updateButton_ = nullptr;
  int goldCost_ = 0;
  bool levelEnough_ = false;
  bool pointsEnough_ = false;
  bool goldEnough_ = false;
};
