/*
 * Declares the panel that shows the owned cards in one of two states, a normal list and a selling
 * list, with a separate widget and list pointer for each. The choice between them is held in
 * state_, and the cards ticked for sale are gathered in selected_. Confirm and response handlers
 * for buying space and for selling are separate methods, so each flow runs over several callbacks
 * and relies on what the fields hold in between.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "platform/ui/CheckBox.h"

class CardAndCheckBoxLIRVO;
class CardVO;
class OvButton;
class OvList;
class OvListItemRender;
class OvText;

// The card tab of the package: every owned card with its power-up button, the hero-only filter, the card limit and
// the purchase of more space; and a selling state in which cards are ticked and sold for gold.
class CardListPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_po_cardDebrisSpecificPanel.json";
  enum State : int { kNormalState = 0, kSellState = 1 };
  static constexpr int addLimitPerLevel = 10;
  static constexpr int kLimitWithoutPurchase = 300;

  static CardListPanel* create() { return platform::makeInitialized<CardListPanel>(); }
  ~CardListPanel() override;

  void initPanel() override;
  virtual void refresh();

  // Takes a plain int, so the compiler does not check that the value is one of the two State
  // constants.
  void setPanelState(int state);
  int getPanelState() const { return state_; }
  void refreshPanel();
  void refreshLimitText();
  // The diamonds the next ten places cost at that limit.
  static int addLimitCost(int limit);

  void onOnlyShowHeroCardCBStateChanged(platform::Object* sender, platform::ui::CheckBoxEventType event);
  bool listFilterFunc(platform::Object* card);
  void onOpenPowerUpPanel(OvListItemRender* row);
  void onAddLimitBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onAddLimitConfirm(int button, platform::Object* data);
  // The header only forward-declares the JSON types; a source file that reads the answer has to
  // include the full rapidjson document header.
  void onAddLimitResponse(const rapidjson::Value& answer, const std::string& query);

  void onCardSelected(platform::Object* vo);
  void onCardDisselected(platform::Object* vo);
  void onSellBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onSellConfirm(int button, platform::Object* data);
  void requestForSell();
  void onResponsSellCard(const rapidjson::Value& answer, const std::string& query);

  void onReceiveRefreshCommand(platform::Object* ucid);
  void onReceiveCradArmy(platform::Object* team);

  // For the tutorial.
  void insertItemToFirst(const std::string& ucid);
  CardVO* getListItemByCID(const std::string& ucid) const;
  OvListItemRender* getItemRenderByIndex(int index) const;

  // Null until the list has been assigned, so a caller that may come early has to check; the same
  // holds for getSellList.
  OvList* getNormalList() const { return normalList_; }
  OvList* getSellList() const { return sellList_; }
  // Hands out the panel's own array, not a copy: adding or removing a card through it changes the
  // selection itself.
  platform::Array* getSelectedCards() const { return selected_; }

  // True when a goes first.
  static bool packagePanel_cardCompare(const CardVO* a, const CardVO* b);
  static bool packagePanel_sellCardCompare(const CardVO* a, const CardVO* b);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onStateButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onBackButton(platform::Object* sender, platform::ui::TouchEventType event);

  int state_ = kNormalState;
  // The widget pointers are plain and start null; this class takes no reference through them,
  // unlike selected_ below.
  OvButton* sellButton_ = nullptr;
  platform::ui::Widget* normalPanel_ = nullptr;
  OvList* normalList_ = nullptr;
  platform::ui::CheckBox* heroOnly_ = nullptr;
  bool onlyHeroes_ = false;
  OvText* limitText_ = nullptr;
  OvButton* addLimitButton_ = nullptr;
  platform::ui::Widget* sellPanel_ = nullptr;
  OvText* selectedCount_ = nullptr;
  OvText* totalGold_ = nullptr;
  OvList* sellList_ = nullptr;
  // Created together with the panel and held by reference, so the selection exists before any
  // layout is loaded.
  platform::Ref<platform::Array> selected_{platform::Array::create()};
  int limitCost_ = 0;
};
