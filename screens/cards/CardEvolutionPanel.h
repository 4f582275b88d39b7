#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "screens/cards/CardPowerUpSubPanel.h"
#include "screens/guide/GuideComponent.h"

class ItemView;
class OvButton;
class OvText;

// The evolution tab: a hero rises one star for two kinds of evolution items and gold; the top star is celebrated
// with a full-screen notification.
class CardEvolutionPanel : public CardPowerUpSubPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardXingJi.json";
  static constexpr char kRequestCode[] = "11011";
  static constexpr int kSkillViews = 4;

  static CardEvolutionPanel* create() { return platform::makeInitialized<CardEvolutionPanel>(); }
  ~CardEvolutionPanel() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;
  void refresh(bool animated) override;
  void guideProcess(GuideData* step) override;

  void showCardSkills();
  void refreshGoldTF(platform::Object* code);
  void onEvolutionBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void HTTP_RECEIVE_Evolution(const rapidjson::Value& answer, const std::string& query);
  void playEffect();
  void onStarInPosition();
  void onAddStarFinish();
  void onSkillUnlockFinish();
  void onLightIn();

  bool hasEnoughItems() const { return itemsEnough_; }
  bool hasEnoughGold() const { return goldEnough_; }
  // The icon of the first evolution item.
  ItemView* getFirstItem() const { return item1_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void updateButton();
  void hideEffects();

  OvCard* preview_ = nullptr;
  platform::Ref<platform::Array> skillViews_{platform::Array::create()};
  platform::Ref<platform::Array> skillNames_{platform::Array::create()};
  platform::ui::Widget* costPanel_ = nullptr;
  ItemView* item1_ = nullptr;
  ItemView* item2_ = nullptr;
  OvText* owned1_ = nullptr;
  OvText* owned2_ = nullptr;
  OvText* need1_ = nullptr;
  OvText* need2_ = nullptr;
  OvText* goldCost_ = nullptr;
  platform::ui::Widget* starEffect_ = nullptr;
  platform::ui::Widget* lightEffect_ = nullptr;
  platform::ui::Widget* skillFrame_ = nullptr;
  platform::ui::Widget* zoomFrame_ = nullptr;
  platform::ui::Widget* finishNotice_ = nullptr;
  OvButton* evolutionButton_ = nullptr;
  int cost_ = 0;
  bool itemsEnough_ = false;
  bool goldEnough_ = false;
  // The light fades in after the star arrived; the end of the effect waits for it.
  bool lightFading_ = false;
  bool unlockWaiting_ = false;
};
