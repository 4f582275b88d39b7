/*
 * Declares the upgrade tab as a card power-up sub-panel that also takes part in the guide. The
 * panel keeps a list of candidate materials and one chosen material, and it has separate methods
 * for the upgrade button, the server's answer and the effects played afterwards. The owner learns
 * through a single callback that the card is finished.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Callback.h"
#include "platform/ui/CheckBox.h"
#include "screens/cards/CardPowerUpSubPanel.h"
#include "screens/guide/GuideComponent.h"

// These types appear here only as pointers, so forward declarations are enough; code that calls
// into them has to include their headers.
class CardAndCheckBoxLIRVO;
class OvButton;
class OvText;
class UILoadingBarProxy;
class UpgradeMeterialChoosePanel;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// The upgrade tab: feeding a monster card to the card fills its upgrade progress; the server decides how far.
class CardUpgradePanel : public CardPowerUpSubPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardQiangHua.json";
  static constexpr char kRequestCode[] = "11009";

  static CardUpgradePanel* create() { return platform::makeInitialized<CardUpgradePanel>(); }
  ~CardUpgradePanel() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;

  void setCard(CardVO* card) override;
  void refresh(bool animated) override;
  // Runs when the card is fully upgraded and its quality can be promoted.
  void setCanQualityBePromotedHandler(const platform::Callback<void()>& handler) { finishHandler_ = handler; }

  void setMeterial(CardVO* material);
  // Const: looking for a candidate leaves the panel's material as it is, and setMeterial is the
  // separate step that takes one.
  CardAndCheckBoxLIRVO* autoChooseMeterial() const;
  void resetBtnState();
  void refreshGoldTF(platform::Object* code);

  void onOpenCardChoosePanel(platform::Object* sender, platform::ui::TouchEventType event);
  void onCardChoosePanelHide(OvPanel* chooser);
  void onAutoSelectMeterialCBChange(platform::Object* sender, platform::ui::CheckBoxEventType event);
  void onUpgradeBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  // The answer comes by reference, so the forward header of rapidjson is enough here; reading its
  // members needs rapidjson/document.h.
  void HTTP_RECEIVE_Upgrade(const rapidjson::Value& answer, const std::string& query);

  void playEffect(bool levelUnchanged, bool critical);
  void onBingoFinishAnimate();
  void onPowerupFinishAnimate();

  // The candidate materials, as CardAndCheckBoxLIRVO copies, in the order they are offered.
  platform::Array* getCandidates() const { return candidates_; }
  // Null while no material is set. The pointer is borrowed from the panel's reference, so a caller
  // that keeps it longer needs its own.
  CardVO* getMeterial() const { return material_; }
  OvCard* getMeterialThumbnail() const { return materialView_; }
  UILoadingBarProxy* getGreenBar() const { return green_; }
  UILoadingBarProxy* getRedBar() const { return red_; }
  OvButton* getUpgradeButton() const { return upgradeButton_; }
  platform::ui::CheckBox* getAutoSelectBox() const { return autoSelect_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void rebuildCandidates(CardVO* card);
  void hideEffects();
  void playNormalSecond();
  void playBingoSecond();

  // Created together with the panel, so getCandidates has an array to give even before the first
  // rebuild.
  platform::Ref<platform::Array> candidates_{platform::Array::create()};
  platform::Ref<CardVO> material_;
  // The views from here on are plain pointers that start null and hold no reference; test them
  // before use, as they stay null until assigned.
  OvCard* materialView_ = nullptr;
  OvText* origUpgrade_ = nullptr;
  OvText* origAttack_ = nullptr;
  OvText* origHp_ = nullptr;
  OvText* newUpgrade_ = nullptr;
  OvText* newAttack_ = nullptr;
  OvText* newHp_ = nullptr;
  OvText* goldCost_ = nullptr;
  OvText* percentage_ = nullptr;
  platform::ui::CheckBox* autoSelect_ = nullptr;
  platform::ui::Widget* costPanel_ = nullptr;
  platform::ui::Widget* finishNotice_ = nullptr;
  platform::ui::ImageView* criticalChance_ = nullptr;
  UILoadingBarProxy* green_ = nullptr;
  UILoadingBarProxy* red_ = nullptr;
  OvButton* upgradeButton_ = nullptr;
  platform::ui::Widget* powerUpEffect_ = nullptr;
  platform::ui::Widget* lightEffect_ = nullptr;
  platform::ui::Widget* criticalEffect_ = nullptr;
  platform::ui::Widget* progressEffect_ = nullptr;
  platform::Point effectPositions_[4];
  int lastGrow_ = 0;
  int cost_ = 0;
  bool levelUnchanged_ = true;
  // Holds one handler: setting another replaces it.
  platform::Callback<void()> finishHandler_;
};
