#pragma once

#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Singleton.h"
#include "platform/ui/Widget.h"

class AutoIndentLayout;
class OvButton;
class OvText;

// Receives the number of the button that closed the alert (1 yes, 2 no, 4 cancel) and the alert's data object.
using AlertHandler = platform::Callback<void(int, platform::Object*)>;

// A modal question with up to three buttons, built from "_alertWindow.json": "AlertYesButton", "AlertNoButton" and
// "AlertCancelButton" in a centred row over "BtnContainer", the texts "ContentTF" and "TitleTF", and "CloseBtn".
class Alert : public platform::ui::Widget {
 public:
  enum Button : int { kYes = 1, kNo = 2, kCancel = 4 };
  static constexpr char kLayoutFile[] = "_alertWindow.json";
  static constexpr float kButtonGap = 57;

  // Null when the layout cannot be read.
  static Alert* create() { return platform::makeInitialized<Alert>(); }
  bool init() override;

  // The buttons are bits of Button; a non-empty yes label becomes the yes button's title.
  void setAlertInfo(int buttons, const std::string& content, platform::Object* data, const std::string& yesLabel,
                    const std::string& title, bool showClose);
  void setCloseHandler(const AlertHandler& handler) { handler_ = handler; }

  virtual void onButtonClick(platform::Object* sender, platform::ui::TouchEventType event);
  virtual void setButtonShow(OvButton* button, bool show);
  void onCloseBtnClick(platform::Object* sender, platform::ui::TouchEventType event);

  OvButton* getYesButton() const { return yes_; }
  OvButton* getNoButton() const { return no_; }
  OvButton* getCancelButton() const { return cancel_; }
  OvButton* getCloseButton() const { return close_; }
  OvText* getContentText() const { return content_; }
  OvText* getTitleText() const { return title_; }
  const std::vector<OvButton*>& getShownButtons() const { return shown_; }
  int getButtonBits() const { return buttons_; }

 private:
  void close();

  OvButton* yes_ = nullptr;
  OvButton* no_ = nullptr;
  OvButton* cancel_ = nullptr;
  OvButton* close_ = nullptr;
  AutoIndentLayout* row_ = nullptr;
  OvText* content_ = nullptr;
  OvText* title_ = nullptr;
  std::vector<OvButton*> shown_;
  platform::Ref<platform::Object> data_;
  AlertHandler handler_;
  int buttons_ = 0;
  bool closed_ = false;
};

class AlertManager {
 public:
  static constexpr int kAlertZOrder = 15002;

  static AlertManager* getInstance() { return platform::Singleton<AlertManager>::get(); }

  // On the parent, or on the current scene's root widget when it is null. Null when there is neither or the layout is
  // missing.
  Alert* show(const std::string& content, int buttons, const AlertHandler& handler = {},
              platform::Object* data = nullptr, platform::ui::Widget* parent = nullptr,
              const std::string& yesLabel = "", const std::string& title = "", bool showClose = false);

 private:
  friend class platform::Singleton<AlertManager>;
  AlertManager() = default;
};
