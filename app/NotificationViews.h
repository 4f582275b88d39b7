#pragma once

#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"

class OvButton;
class OvCard;
class OvText;
class OvTileList;
class RGBALayout;

// A short message that fades in, stays for "notificationStayTime" seconds and removes itself ("_noti_normal.json":
// "ContentTF" on the background "back").
class NotificationView : public platform::ui::Widget {
 public:
  static constexpr char kLayoutFile[] = "_noti_normal.json";
  static constexpr float kBackgroundMargin = 40;

  static NotificationView* create() { return platform::makeInitialized<NotificationView>(); }
  bool init() override;

  void setTitle(const std::string& text);
  void enableAutoRemove();
  void time2Remove();
  bool isAutoRemovePending() const { return autoRemovePending_; }
  OvText* getContentText() const { return content_; }

 protected:
  void onExit() override;

 private:
  void removeNow(float elapsed);

  RGBALayout* contentLayout_ = nullptr;
  OvText* content_ = nullptr;
  platform::ui::ImageView* background_ = nullptr;
  bool autoRemovePending_ = false;
};

// The busy indicator shown while a request is outstanding: "_com_loadingBar.json", whose "Animate" turns while it is on
// the stage.
class GameLoadingBar : public platform::ui::Widget {
 public:
  static constexpr char kLayoutFile[] = "_com_loadingBar.json";
  static constexpr float kSecondsPerTurn = 5;

  static GameLoadingBar* create() { return platform::makeInitialized<GameLoadingBar>(); }
  bool init() override;
  platform::ui::Widget* getSpinner() const { return spinner_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  platform::ui::Widget* spinner_ = nullptr;
};

// A full-screen notification: three design widths wide, its content in the middle third, so that placed at x = -640
// the content covers the screen and the whole view catches touches. A touch that ends on it closes it.
class BaseNotificationView : public platform::ui::Widget {
 public:
  bool init() override;

  virtual platform::ui::Widget* createChildren() { return nullptr; }
  virtual void onNotiClicked(platform::Object* sender, platform::ui::TouchEventType event);

  float getContentOffset() const { return contentOffset_; }
  bool isRemoving() const { return removing_; }
  void setRemoving(bool removing) { removing_ = removing; }
  void cleanup() override;

 protected:
  // Closes it through the manager, once.
  void close();

 private:
  float contentOffset_ = 0;
  bool removing_ = false;
};

// The things a reward brought ("_noti_something.json": the panel "back" with its "Title" and the grid "List").
class GainSomethingNotification : public BaseNotificationView {
 public:
  static constexpr char kLayoutFile[] = "_noti_something.json";
  static constexpr int kColumns = 4;

  static GainSomethingNotification* create() { return platform::makeInitialized<GainSomethingNotification>(); }
  platform::ui::Widget* createChildren() override;

  void setTitle(const std::string& title);
  // Items with the kit's IItemInfo; the grid and the panel grow by the rows that do not fit.
  void setDataProvider(platform::Array* items);
  void onShowItemIntroduce(platform::Object* item);

  OvTileList* getList() const { return list_; }
  platform::ui::Widget* getPanel() const { return panel_; }

 private:
  platform::ui::Widget* panel_ = nullptr;
  OvText* title_ = nullptr;
  OvTileList* list_ = nullptr;
  float rowHeight_ = 0;
};

// One card gained ("_noti_cardGet.json": "light", "title1", "title2", "animate" and the placeholder "card").
class GainCardNotification : public BaseNotificationView {
 public:
  static constexpr char kLayoutFile[] = "_noti_cardGet.json";

  static GainCardNotification* create() { return platform::makeInitialized<GainCardNotification>(); }
  platform::ui::Widget* createChildren() override;

  // A card with the kit's ICardInfo.
  void setCard(platform::Object* card);
  void onFirstAnimateOver();
  void onSecondAnimateOver();
  OvCard* getCardView() const { return cardView_; }

 private:
  void onCardTouched(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::Widget* content_ = nullptr;
  OvCard* cardView_ = nullptr;
  platform::Ref<platform::Object> card_;
};

// Up to ten cards gained at once, shown one by one ("_noti_cardGet10.json": "Button" closes it, "zuobiao" lists the
// card positions as "x,y|x,y|...", "title" and "light" with its "img" are decoration). Only its button closes it.
class Gain10CardsNotification : public BaseNotificationView {
 public:
  static constexpr char kLayoutFile[] = "_noti_cardGet10.json";
  static constexpr int kMaxCards = 10;
  static constexpr float kSecondsPerCard = 0.5f;

  static Gain10CardsNotification* create() { return platform::makeInitialized<Gain10CardsNotification>(); }
  platform::ui::Widget* createChildren() override;
  void onNotiClicked(platform::Object* sender, platform::ui::TouchEventType event) override;

  void setCards(platform::Array* cards);
  void onResultShow(platform::Object* card);
  // The gained-card notification of a rare card has gone: on to the next card.
  void time2ShowNext(platform::ui::Widget* closed);

  const std::vector<OvCard*>& getCardViews() const { return cardViews_; }
  OvButton* getButton() const { return button_; }

 private:
  void showCard(int index);
  void showNext();
  void onButtonTouched(platform::Object* sender, platform::ui::TouchEventType event);
  void onCardTouched(platform::Object* sender, platform::ui::TouchEventType event);

  OvButton* button_ = nullptr;
  std::vector<platform::Point> positions_;
  platform::Ref<platform::Array> cards_;
  std::vector<OvCard*> cardViews_;
  int shown_ = 0;
};

// The player's level went up ("_noti_levelUp.json"); it plays its title animation and closes itself, never by touch.
class LevelUpNotification : public BaseNotificationView {
 public:
  static constexpr char kLayoutFile[] = "_noti_levelUp.json";

  static LevelUpNotification* create() { return platform::makeInitialized<LevelUpNotification>(); }
  platform::ui::Widget* createChildren() override;
  void setTouchEnabled(bool enabled) override;

  // Each runs once, in order, when the view leaves the stage.
  void addExitHandler(const platform::Callback<void()>& handler) { exitHandlers_.push_back(handler); }
  void time2SayGoodbye();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  std::vector<platform::Callback<void()>> exitHandlers_;
};
