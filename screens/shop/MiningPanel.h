#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "net/StoreNetWork.h"

class OvAnimatedText;
class OvButton;
class OvText;

// The popup that buys gold with diamonds ("mining"): the price and the purchases left today come from the server, and
// the panel appears only once they have.
class MiningPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_mining.json";

  static MiningPanel* create() { return platform::makeInitialized<MiningPanel>(); }

  bool init() override;
  bool canShow() override;
  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_getMiningInfo();
  void HTTP_SEND_mining();
  void HTTP_RECEIVE_getMiningInfo(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_mining(const rapidjson::Value& answer, const std::string& query);

  virtual int getPrice() const { return price_; }
  virtual void setPrice(int price);
  virtual int getLeftTime() const { return leftTime_; }
  virtual void setLeftTime(int times);

  OvAnimatedText* getFloatingText() const { return floatingText_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onNewDay(platform::Object*) { HTTP_SEND_getMiningInfo(); }
  void onMine(platform::Object* sender, platform::ui::TouchEventType event);
  // The tips and the button by the purchases left, and the preview text.
  void showTimesLeft();
  // The purchases left and the price from an answer, then showTimesLeft.
  void showFigures(const rapidjson::Value& answer);

  platform::Ref<MiningNetWork> network_{MiningNetWork::create()};
  int price_ = 0;
  int leftTime_ = 0;
  OvText* result_ = nullptr;
  OvText* leftTimeText_ = nullptr;
  OvText* priceText_ = nullptr;
  OvText* tips_ = nullptr;
  OvButton* mineButton_ = nullptr;
  OvAnimatedText* floatingText_ = nullptr;
};
