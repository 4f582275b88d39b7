/*
 * Declares the panel and the state it keeps between answers: borrowed widget pointers and three
 * counters that refresh() fills and the tap handlers read.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"

class OvText;
class OvTimer;

// The dragon tab: a few hits a day, then the gold it has dropped is collected.
class ExcitingActivitiesDragonPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_Dragon.json";
  // Only the right-hand side of the "2/3" style label. The hits really left come from the server
  // and are not capped by this.
  static constexpr int kHitsADay = 3;
  // When the hits needed equal this number the dragon counts as new, and showNeedTimes() fades it
  // back in and shows the controls again.
  static constexpr int kFreshStartHits = 4;

  static ExcitingActivitiesDragonPanel* create() { return platform::makeInitialized<ExcitingActivitiesDragonPanel>(); }

  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void refresh(const rapidjson::Value& answer);
  void onhitBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void getGold(platform::Object* sender, platform::ui::TouchEventType event);
  void hitBack(const rapidjson::Value& answer, const std::string& query);
  void getGoldBack(const rapidjson::Value& answer, const std::string& query);
  void onConfirm(int button, platform::Object* data);

  int getNeedTimes() const { return needTimes_; }
  int getLeftAtkTimes() const { return leftAtkTimes_; }
  int getAccGold() const { return accGold_; }

 private:
  // confirmed is 0 for a first try and 1 once the player has agreed to the server's question.
  void hit(int confirmed);
  void setShown(bool shown);
  // The note, and the dragon's look, for the hits still needed.
  void showNeedTimes();

  // Filled by initPanel() with nodes found in the layout. Any of them stays null when its node is
  // missing.
  OvTimer* timer_ = nullptr;
  OvText* limitTime_ = nullptr;
  OvText* note_ = nullptr;
  platform::ui::Widget* gold_ = nullptr;
  platform::ui::Widget* hitButton_ = nullptr;
  platform::ui::Widget* challenge_ = nullptr;
  platform::ui::Widget* dragon_ = nullptr;
  platform::ui::Widget* hitAnimate_ = nullptr;
  platform::ui::Widget* goldShine_ = nullptr;
  platform::ui::Widget* image13_ = nullptr;
  int needTimes_ = 0;
  int leftAtkTimes_ = 0;
  // Also the baseline for the next hit, whose gain is the difference from this value.
  int accGold_ = 0;
};
