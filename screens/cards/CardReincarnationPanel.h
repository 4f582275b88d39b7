#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "screens/cards/CardPowerUpSubPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvText;

// The reincarnation tab: another owned card of the same template merges into a hero, which keeps the better of both
// cards' figures and grows faster per level. The preview shows the merged card before anything is sent.
class CardReincarnationPanel : public CardPowerUpSubPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardZhuanShen.json";
  static constexpr char kRequestCode[] = "11016";
  static constexpr int kMaterialSlots = 5;

  static CardReincarnationPanel* create() { return platform::makeInitialized<CardReincarnationPanel>(); }
  ~CardReincarnationPanel() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onFirstShow() override;
  void refresh(bool animated) override;
  void guideProcess(GuideData* step) override;

  // The card merged from the two, as the preview shows it: the better star, quality and level of both, the upgrade
  // of the better quality, each skill at the higher level of the two, and both reincarnation levels added up.
  static CardVO* mergedCard(const CardVO* card, const CardVO* material);
  // Replaces the slot's content by a thumbnail of the card at the slot's size.
  void addCard(platform::ui::Widget* slot, CardVO* card, bool greyed = false);
  void onReincarnationBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onHelpButton(platform::Object* sender, platform::ui::TouchEventType event);
  void HTTP_RECEIVE_Reincarnation(const rapidjson::Value& answer, const std::string& query);
  void playEffect();
  void onLightStart();
  void cardReincarnationFinish();

  CardVO* getMeterial() const { return material_; }
  CardVO* getPreview() const { return result_; }

 private:
  platform::Ref<CardVO> material_;
  platform::Ref<CardVO> result_;
  platform::Ref<CardVO> before_;
  OvText* level_ = nullptr;
  OvText* newLevel_ = nullptr;
  OvText* score_ = nullptr;
  OvText* newScore_ = nullptr;
  OvText* attackGrow_ = nullptr;
  OvText* newAttackGrow_ = nullptr;
  OvText* hpGrow_ = nullptr;
  OvText* newHpGrow_ = nullptr;
  OvText* cardName_ = nullptr;
  OvText* materialName_ = nullptr;
  OvText* resultName_ = nullptr;
  platform::Ref<platform::Array> slots_{platform::Array::create()};
  platform::ui::Widget* resultSlot_ = nullptr;
  platform::ui::Widget* helpTips_ = nullptr;
  platform::ui::Widget* effect_ = nullptr;
  platform::ui::Widget* arrow1_ = nullptr;
  platform::ui::Widget* arrow2_ = nullptr;
  platform::ui::Widget* maxBack1_ = nullptr;
  platform::ui::Widget* maxBack2_ = nullptr;
  OvButton* button_ = nullptr;
};

// Before and after a reincarnation, side by side; a touch anywhere closes it.
class CardReincarnationTipsPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_po_cardZhuanShentips.json";

  static CardReincarnationTipsPanel* create() { return platform::makeInitialized<CardReincarnationTipsPanel>(); }

  void initPanel() override;
  void setData(CardVO* before, CardVO* after);
  std::string textOf(const std::string& name) const;

 private:
  void onTouched(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::Widget* layout_ = nullptr;
  OvCard* icon_ = nullptr;
};
