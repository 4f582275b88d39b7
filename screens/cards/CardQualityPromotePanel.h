/*
 * Declares the quality promotion tab, whose work runs from setCard through refresh, click, answer
 * and effect to the finish handler.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Callback.h"
#include "screens/cards/CardPowerUpSubPanel.h"

class OvButton;
class OvText;

// The quality promotion tab: a fully upgraded card rises one quality by consuming an owned card of the material
// template of the same quality, and starts its upgrades again.
class CardQualityPromotePanel : public CardPowerUpSubPanel {
 public:
  static constexpr char kLayoutFile[] = "_po_cardPingZhi.json";
  static constexpr char kRequestCode[] = "11010";

  static CardQualityPromotePanel* create() { return platform::makeInitialized<CardQualityPromotePanel>(); }
  ~CardQualityPromotePanel() override;

  void initPanel() override;
  bool canShow() override;
  void setCard(CardVO* card) override;
  void refresh(bool animated) override;
  void setQualityRemoteFinishHandler(const platform::Callback<void()>& handler) { finishHandler_ = handler; }

  // Called without a code at the end of refresh, and by the notification centre with the code of
  // the update.
  void refreshGoldTF(platform::Object* code = nullptr);
  void onQualityPromoteBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void HTTP_RECEIVE_QualityPromote(const rapidjson::Value& answer, const std::string& query);
  void playEffect();
  void cardPromoteFinish();

  // Null while no owned card fits, and again once a promotion has consumed the material.
  CardVO* getMeterial() const { return material_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void observeGold(bool on);

  platform::Ref<CardVO> card_;
  platform::Ref<CardVO> material_;
  // These pointers are null until initPanel has read the layout and stay null if it cannot be
  // loaded, so they are tested before use.
  OvCard* materialView_ = nullptr;
  OvCard* preview_ = nullptr;
  OvText* oldQuality_ = nullptr;
  OvText* newQuality_ = nullptr;
  OvText* oldAttack_ = nullptr;
  OvText* newAttack_ = nullptr;
  OvText* oldHp_ = nullptr;
  OvText* newHp_ = nullptr;
  OvText* goldCost_ = nullptr;
  OvText* materialName_ = nullptr;
  platform::ui::Widget* effect_ = nullptr;
  OvButton* promoteButton_ = nullptr;
  // The gold price at the card's current quality, set by refresh and compared with the player's
  // gold in refreshGoldTF.
  int cost_ = 0;
  platform::Callback<void()> finishHandler_;
};
