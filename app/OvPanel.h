#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "app/base/PanelName.h"
#include "kit/ViewStackPanel.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

class OvPanel;

using PanelHideHandler = platform::Callback<void(OvPanel*)>;

// One hide handler of a panel with its priority.
class OvPanelHideHandlerHolder : public platform::Object {
 public:
  static OvPanelHideHandlerHolder* create(const PanelHideHandler& handler, int priority) {
    return platform::make<OvPanelHideHandlerHolder>(handler, priority);
  }
  OvPanelHideHandlerHolder(PanelHideHandler handler, int priority)
      : handler_(std::move(handler)), priority_(priority) {}

  // Nothing without a living target.
  void excute(OvPanel* panel) const { handler_(panel); }
  const PanelHideHandler& getHandler() const { return handler_; }
  int getPriority() const { return priority_; }

 private:
  PanelHideHandler handler_;
  int priority_;
};

// The base of every window and dialog. It builds its content on its first show (initPanel), may wait for its data
// before it appears (beforeShow false, then time2Show), and closes through beforeHide, which runs its hide handlers by
// priority, highest first; the popup manager's own handler (priority -1) runs last and takes it off its queue.
class OvPanel : public ViewStackPanel {
 public:
  static OvPanel* create() { return platform::makeInitialized<OvPanel>(); }
  ~OvPanel() override;

  // False when canShow() refuses or the panel is already showing or waiting.
  bool show(platform::ui::Widget* parent) override;
  // Takes the panel off its parent, or cancels a show that waits; the flag has no effect. A panel of a popup queue
  // leaves its queue too, without its hide handlers.
  void hide(bool flag = false) override;
  // Has a parent or waits to appear.
  bool isShowing() const;
  bool isInitialized() const { return initialized_; }
  // Where a panel that waits for its data will appear; null otherwise.
  platform::ui::Widget* getPendingParent() const { return pendingParent_.get(); }

  // The same handler twice is kept once; among equal priorities the order is not defined.
  void addHideHandler(const PanelHideHandler& handler, int priority = 0);
  void removeHideHandler(const PanelHideHandler& handler);
  OvPanelHideHandlerHolder* getHideHandlerHolder(const PanelHideHandler& handler) const;

  // Centres the panel on a screen of that size (anchor in the middle) and each widget on the panel.
  void setAnchorPointToMiddle(platform::Size size, std::initializer_list<platform::ui::Widget*> widgets = {});
  void onShowEffectPlayOver() { onShow(nullptr); }

  int getPanelName() const { return panelName_; }

  virtual void initPanel() { initialized_ = true; }
  // With null when the panel has appeared; with the closed panel when one stacked above it in its queue closed.
  virtual void onShow(OvPanel* closedPanel);
  virtual void onFirstShow() {}
  virtual bool beforeShow() { return true; }
  void beforeHide() override;
  virtual void onCloseBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  virtual bool canShow() { return true; }
  virtual void time2Show();
  virtual void onHttpRequestFail(const std::string& text);
  virtual bool getHaveRetainMyself() const { return haveRetainMyself_; }
  virtual void setHaveRetainMyself(bool retain);

  bool init() override;
  void cleanup() override;

 protected:
  void onExit() override;

  PanelName panelName_ = kPanelCurrentQueue;

 private:
  bool firstShowPending_ = true;
  bool initialized_ = false;
  platform::Weak<platform::ui::Widget> pendingParent_;
  bool haveRetainMyself_ = false;
  platform::Ref<platform::Array> hideHandlers_;
};

// Marks of data changed elsewhere, which panels read when they are shown again ("CardUp", "FriendChanged",
// "ItemCountChanged").
class PanelWatcher {
 public:
  static PanelWatcher* getInstance() { return platform::Singleton<PanelWatcher>::get(); }

  void markDataChanged(const std::string& key) { flags_[key] = true; }
  void markDataUpdated(const std::string& key) { flags_[key] = false; }
  bool hasDataChanged(const std::string& key) const {
    const auto found = flags_.find(key);
    return found != flags_.end() && found->second;
  }

 private:
  friend class platform::Singleton<PanelWatcher>;
  PanelWatcher() = default;

  std::map<std::string, bool> flags_;
};
