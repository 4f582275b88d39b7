#pragma once

#include <vector>

#include "data/BaseFunction.h"
#include "platform/Singleton.h"

// Energy purchases and the alerts for missing energy or diamonds.
class StoreFunction : public BaseFunction {
 public:
  static constexpr int kAlertKind = 5;
  static constexpr int kBuyAPQueue = 68;
  static constexpr int kChargeQueue = 28;

  static StoreFunction* getInstance() { return platform::Singleton<StoreFunction>::get(); }

  void InitData(const rapidjson::Value& data) override;
  virtual int getBuyAPAmount() const { return buyAPAmount_; }
  virtual void setBuyAPAmount(int amount) { buyAPAmount_ = amount; }
  virtual int getBuyAPTimes() const { return buyAPTimes_; }
  virtual void setBuyAPTimes(int times) { buyAPTimes_ = times; }

  // The price of the next purchase; the last price once the list is used up; 0, with an error, without prices.
  int getAPPrice() const;
  const std::vector<int>& getAPPrices() const { return apPrices_; }
  // The purchases a day of the player's privilege level.
  int GetBuyAPMaxTimes() const;
  void AddBuyAPTimes(int n) { buyAPTimes_ += n; }

  void showAPNotEnoughAlert();
  void showDiamondNotEnoughAlert();

 private:
  friend class platform::Singleton<StoreFunction>;
  StoreFunction() = default;

  void onAPAlertClosed(int button, platform::Object* data);
  void onDiamondAlertClosed(int button, platform::Object* data);

  int buyAPAmount_ = 0;
  int buyAPTimes_ = 0;
  std::vector<int> apPrices_;
};
