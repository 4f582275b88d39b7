#pragma once

#include "kit/OvListProtocol.h"
#include "screens/cards/CardAndCheckBoxLIR.h"

class CardVO;
class OvButton;
class OvCard;
class OvText;
namespace platform::ui {
class ImageView;
}

// A row of the card list: the card's thumbnail and figures, its red point and the button that opens its power-up hub
// (the list event "powerup").
class CardListPanelLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_po_cardDebrisSpecificElement.json";
  static constexpr char kPowerUpEvent[] = "powerup";

  static CardListPanelLIR* create() { return platform::makeInitialized<CardListPanelLIR>(); }

  bool init() override;
  void setData(platform::Object* data) override;
  // Any of the power-up hub's red points holds for the card.
  bool showRemind() const;
  void onPowerUpButton(platform::Object* sender, platform::ui::TouchEventType event);

  CardVO* getCard() const;
  OvButton* getPowerUpButton() const { return powerUp_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  OvCard* thumbnail_ = nullptr;
  OvText* name_ = nullptr;
  OvText* attack_ = nullptr;
  OvText* hp_ = nullptr;
  OvText* score_ = nullptr;
  platform::ui::Widget* remind_ = nullptr;
  platform::ui::ImageView* attackIcon_ = nullptr;
  platform::ui::ImageView* category_ = nullptr;
  OvButton* powerUp_ = nullptr;
};

// A row of the selling list: a card with its check box and its sell price.
class CardSellLIR : public CardAndCheckBoxLIR {
 public:
  static constexpr char kSellLayoutFile[] = "_cardSellLIR.json";

  static CardSellLIR* create() { return platform::makeInitialized<CardSellLIR>(true); }

  using CardAndCheckBoxLIR::init;
  bool init(bool deselectOnClick) override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }
  const char* layoutFile() const override { return kSellLayoutFile; }

 private:
  OvText* price_ = nullptr;
};
