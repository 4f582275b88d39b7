#pragma once

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class CardPowerUpSubPanel;
class CardVO;
class OvButton;
class OvViewStack;
class ToggleButtonBar;
class ViewStackPanel;

// The card power-up hub: one owned card and five tabs (upgrade, skill level-up, evolution, quality promotion,
// reincarnation). It decides which tab the card opens on, refuses the tabs a card can not use, shows the red points
// and moves between upgrade and quality promotion as each is finished.
class CardPowerUpPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardQH-PZ-JNbackgroud.json";
  enum Tab : int { kUpgradeTab = 0, kSkillTab = 1, kStarTab = 2, kQualityTab = 3, kReincarnationTab = 4 };
  static constexpr int kTabCount = 5;

  static CardPowerUpPanel* create(CardVO* card);
  ~CardPowerUpPanel() override;

  using OvPanel::init;
  bool init(CardVO* card);
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;

  // Only once initialised.
  void setCard(CardVO* card);
  void showUpgradePanel(bool show);
  bool onButtonBarChange(OvButton* button, int index);
  void upgradeFinishHandler();
  void qualityRemoteFinishHandler();
  void redPointUpdate(platform::Object* code = nullptr);

  CardVO* getCard() const { return card_; }
  ToggleButtonBar* getTabBar() const { return tabs_; }
  OvViewStack* getViewStack() const { return stack_; }
  CardPowerUpSubPanel* getSubPanel(int index) const;
  bool isUpgradeTabShown() const { return upgradeTabShown_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onViewChanged(ViewStackPanel* view);
  void selectTab(int index);

  platform::Ref<CardVO> card_;
  platform::Ref<platform::Array> subPanels_{platform::Array::create()};
  OvViewStack* stack_ = nullptr;
  ToggleButtonBar* tabs_ = nullptr;
  OvButton* closeButton_ = nullptr;
  bool upgradeTabShown_ = true;
};
