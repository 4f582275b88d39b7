#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "platform/Callback.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvText;
class OvUIBitmapNumber;

// One of the chooser's three start buttons: its label, price with the diamond icon, description, and the start type
// it stands for. A touch checks the price against the player's diamonds before it reports the type.
class EnterTypeChooseBtnProxy : public platform::Object {
 public:
  using ClickHandler = platform::Callback<void(int)>;

  static EnterTypeChooseBtnProxy* create(OvButton* button, int type) {
    return platform::make<EnterTypeChooseBtnProxy>(button, type);
  }
  EnterTypeChooseBtnProxy(OvButton* button, int type);

  void setPrice(int price);
  int getPrice() const { return price_; }
  void setLabel(const std::string& text);
  void setDescription(const std::string& text);
  void setPosition(platform::Point position);
  platform::Point getPosition() const;
  void setVisible(bool visible);
  void setClickHandler(const ClickHandler& handler) { handler_ = handler; }
  int getType() const { return type_; }
  OvButton* getButton() const { return button_; }

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);

  OvButton* button_ = nullptr;
  OvText* label_ = nullptr;
  OvText* priceText_ = nullptr;
  platform::ui::Widget* diamondIcon_ = nullptr;
  OvText* description_ = nullptr;
  int type_ = 0;
  int price_ = 0;
  ClickHandler handler_;
};

// How to start a tower climb: from floor 1 (type 0), or, once the record allows it, jumping ahead with (1) or without
// (2) losing progress. The chosen type goes to the battle scene as the battle id of a tower battle.
class EnterTypeChoosePanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_trainTowerEnterTpis.json";

  static EnterTypeChoosePanel* create() { return platform::makeInitialized<EnterTypeChoosePanel>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  void onEnterButtonClick(int type);
  void guideProcess(GuideData* step) override;

  void setPrices(int type0, int type1, int type2) {
    prices_[0] = type0;
    prices_[1] = type1;
    prices_[2] = type2;
  }
  void setJumpRecord(int floor) { jumpRecord_ = floor; }
  EnterTypeChooseBtnProxy* getChoice(int type) const { return choices_[type].get(); }

 protected:
  void onEnter() override;

 private:
  platform::Ref<EnterTypeChooseBtnProxy> choices_[3];
  int prices_[3] = {0, 0, 0};
  int jumpRecord_ = 0;
  platform::Point firstPlace_;
  platform::Point centre_;
};

// The tower window: entries left today, the best floor, the three record holders, the help box and the way in.
class TrainTowerLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_trainTower.json";
  static constexpr char kEnterCode[] = "28000";

  static TrainTowerLayer* create() { return platform::makeInitialized<TrainTowerLayer>(); }
  ~TrainTowerLayer() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  bool beforeShow() override;
  void onFirstShow() override;
  void refresh() { HTTP_SEND_Enter(); }
  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void onEnterBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onHelpBtnTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void onNewDayComes(platform::Object*);
  void guideProcess(GuideData* step) override;

  EnterTypeChoosePanel* getChooser() const { return chooser_.get(); }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onRequestError(const std::string&) {}

  OvText* entriesText_ = nullptr;
  OvUIBitmapNumber* highest_ = nullptr;
  OvButton* enterButton_ = nullptr;
  platform::ui::Widget* help_ = nullptr;
  platform::Ref<platform::Array> records_{platform::Array::create()};
  platform::Ref<EnterTypeChoosePanel> chooser_;
};
