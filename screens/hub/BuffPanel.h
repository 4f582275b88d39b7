#pragma once

#include "app/OvPanel.h"
#include "kit/OvList.h"

class ItemView;
class OvText;
class OvTimer;

// One active buff: its item, name, remaining time ("forever" for a permanent one) and description. When its time
// runs out it raises "onBuffTimesUp".
class BuffListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_bufflist.json";

  static BuffListItemRender* create() { return platform::makeInitialized<BuffListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;

  OvTimer* getTimer() const { return timer_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onTimesUp(OvTimer* timer);

  ItemView* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvTimer* timer_ = nullptr;
  OvText* text_ = nullptr;
};

// The player's active item buffs; a touch anywhere closes it.
class BuffPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_buff.json";

  static BuffPanel* create() { return platform::makeInitialized<BuffPanel>(); }

  bool init() override;
  void initPanel() override;

  OvList* getList() const { return list_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void refresh();
  void onViewUpdate(platform::Object* code);
  void onBuffTimesUp(OvListItemRender* row);
  void onTouched(platform::Object* sender, platform::ui::TouchEventType event);

  OvList* list_ = nullptr;
};
