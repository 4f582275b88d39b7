/*
 * Declares the draw panel's state: one price field per draw kind, the widgets that show prices and
 * stocks, and the kind last chosen. Prices and purchase results come back through two handlers
 * with the same answer-and-query signature, so the price fields hold 0 until something sets them.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvText;

// The card store: random card draws for friendship points (kind 0), a stone (kind 1), diamonds for one card (kind 2,
// offered when the player has no stone) or for ten (kind 3).
class BuyCardNew : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_buyCardNew.json";
  enum Kind { kFriendship = 0, kStone = 1, kDiamondOne = 2, kDiamondTen = 3 };

  static BuyCardNew* create() { return platform::makeInitialized<BuyCardNew>(); }
  ~BuyCardNew() override;

  bool init() override;
  bool canShow() override;
  void initPanel() override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;

  void buyCard(int kind);
  void refresh();
  void onGetPrice(const rapidjson::Value& answer, const std::string& query);
  void onFinishPurchase(const rapidjson::Value& answer, const std::string& query);

  int getLastKind() const { return kind_; }

 protected:
  void onEnter() override;

 private:
  void onButton(platform::Object* sender, platform::ui::TouchEventType event);

  int fpPrice_ = 0;
  int stPrice_ = 0;
  int diPriceOne_ = 0;
  int diPriceTen_ = 0;
  int isFisrtBuy_ = 0;
  // -1 is none of the Kind values, so getLastKind() can be told apart from a real choice, where 0
  // already means kFriendship.
  int kind_ = -1;
  OvText* friendship_ = nullptr;
  OvText* stones_ = nullptr;
  OvText* friendshipPrice_ = nullptr;
  OvText* onePrice_ = nullptr;
  OvText* tenPrice_ = nullptr;
  // One slot for each Kind value, 0 to 3; a fifth kind would need a larger array. The slots start
  // null.
  OvButton* buttons_[4] = {};
  platform::ui::Widget* stoneIcon_ = nullptr;
  platform::ui::Widget* diamondIcon_ = nullptr;
  platform::ui::Widget* firstBuyTips_ = nullptr;
  platform::ui::Widget* buyCardTips_ = nullptr;
};
