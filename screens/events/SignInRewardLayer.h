/*
 * Declares the calendar's data row, its cell and the panel that owns the list. A row is plain
 * mutable state: the panel fills it from the server's answer and changes it after a claim, while
 * the cell only reads it, so a change shows once the cell is refreshed.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "data/ItemVO.h"
#include "kit/OvListProtocol.h"

class ItemView;
class OvText;
class OvTileList;

// A day of the monthly sign-in calendar.
class SignInLIRData : public platform::Object {
 public:
  // The values match the server's "s" field, which is stored in state without conversion. kFuture
  // also marks today before its first claim.
  enum State { kFuture = 0, kDoubleOpen = 1, kDone = 2 };

  static SignInLIRData* create(int day, int state, ItemVO* item, int vip, bool available);

  ItemVO* getItem() const { return item_.get(); }

  int day = 0;
  int state = kFuture;
  int vip = 0;  // the privilege level that doubles the reward, 0 for none
  // True only for today while something is left to claim; it decides whether the cell takes
  // touches.
  bool available = false;

 private:
  platform::Ref<ItemVO> item_;
};

// A calendar cell; touching an available one raises "onSignIn".
class SignInLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_act_signInListItemRender.json";
  // Marks the animation node under the indicator so that the next setData can find and remove it.
  static constexpr int kIndicatorTag = 302;

  static SignInLIR* create() { return platform::makeInitialized<SignInLIR>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onTouched(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::Widget* layout_ = nullptr;
  ItemView* icon_ = nullptr;
  platform::ui::Widget* got_ = nullptr;
  OvText* number_ = nullptr;
  platform::ui::Widget* labelBG_ = nullptr;
  // This and the other child pointers above stay null if the layout fails to load.
  platform::ui::Widget* indicator_ = nullptr;
};

// The monthly sign-in tab.
class SignInRewardLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_act_signIn.json";
  static constexpr int kColumns = 5;

  static SignInRewardLayer* create() { return platform::makeInitialized<SignInRewardLayer>(); }

  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void onEnterFailed(const std::string& code);
  void onSignIn(OvListItemRender* row);
  void onSignInResponse(const rapidjson::Value& answer, const std::string& query);
  void onCloseWarning(int button, platform::Object* data);

  OvTileList* getList() const { return list_; }

 private:
  OvTileList* list_ = nullptr;
  OvText* text_ = nullptr;
  // The cell touched last, held across the request so that the reply can update its day.
  platform::Ref<OvListItemRender> touched_;
  // Set by the first calendar answer and not cleared afterwards, so the calendar is fetched for
  // the first show only.
  bool entered_ = false;
};
