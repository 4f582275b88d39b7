#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Scene.h"
#include "platform/Singleton.h"
#include "platform/ui/Widget.h"

class BaseNotificationView;
class GameLoadingBar;
class LevelUpNotification;
class ModelNotices;

// Receives the notification view when it is removed.
using NotificationRemovedHandler = platform::Callback<void(platform::ui::Widget*)>;

// A notification on screen or waiting for its turn.
class NotificationData : public platform::Object {
 public:
  static NotificationData* create(platform::ui::Widget* view, const NotificationRemovedHandler& handler) {
    return platform::make<NotificationData>(view, handler);
  }
  NotificationData(platform::ui::Widget* view, NotificationRemovedHandler handler)
      : view_(view), handler_(std::move(handler)) {}

  platform::ui::Widget* getView() const { return view_; }
  const NotificationRemovedHandler& getHandler() const { return handler_; }

 private:
  platform::Ref<platform::ui::Widget> view_;
  NotificationRemovedHandler handler_;
};

// Toasts, status texts, the busy indicator and the reward and level-up notifications, all on the current scene's root
// widget. Queued notifications appear one at a time in the order queued; a gained card appears at once over them.
class GameNotificationManager : public platform::Object {
 public:
  static constexpr int kNotificationZOrder = 15002;
  static constexpr int kLoadingBarZOrder = 15003;

  static GameNotificationManager* getInstance() { return platform::Singleton<GameNotificationManager>::get(); }
  // The models' notifications and alerts, shown by this manager and the alert manager; the shell installs it.
  static ModelNotices* modelNotices();

  void showNotification(const std::string& text);
  // The language text of the key, or the text itself.
  void Warning(const std::string& text, bool isKey);
  // The text of code + "Error" + status, else of "commonError" + status, else of "errorUnknown".
  void ErrorWarning(const std::string& code, int status);

  void showLoadingBar();
  void hideLoadingBar();
  GameLoadingBar* getLoadingBar() const;

  // Items and cards carry the kit's IItemInfo and ICardInfo.
  void showGainSomethingNotification(platform::Array* items, const std::string& title);
  void showGainCardNotification(platform::Object* card, const NotificationRemovedHandler& handler = {});
  void showGain10CardsNotification(platform::Array* cards);
  LevelUpNotification* showLevelUpNotification();

  void addNotificationToCrtScene(BaseNotificationView* view, bool immediately,
                                 const NotificationRemovedHandler& handler = {});
  void removeNotification(platform::ui::Widget* view);

  // A view that left the screen without being removed here (its scene went, or its parent dropped it) is forgotten
  // without its handler, and the next queued one takes its turn.
  void forgetNotification(platform::ui::Widget* view);
  void releaseScene(platform::Scene* scene);

  platform::Array* getShowingList() const { return showing_; }
  platform::Array* getWaitingQueue() const { return waiting_; }

 private:
  friend class platform::Singleton<GameNotificationManager>;
  GameNotificationManager();

  NotificationData* findData(const platform::Array* list, const platform::ui::Widget* view) const;
  void show(NotificationData* data);
  // The first queued notification appears unless it is on screen already.
  void showFirstWaiting();

  platform::Ref<platform::Array> showing_;
  platform::Ref<platform::Array> waiting_;
  platform::Ref<platform::Object> loadingBar_;
};
