#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvList;
class OvText;

// One mail.
class ObjectMail : public platform::Object {
 public:
  // The date is "addtime" in the device's calendar, in the language's year-month-day form.
  static ObjectMail* create(const rapidjson::Value& json, int lastOpen);

  int id = 0;
  std::string title;
  std::string date;
  std::string content;
};

// A mail in the mail box: its title and date; a touch on "bg" raises "onClickButton".
class OvListElementMail : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_maillist.json";
  static OvListElementMail* create() { return platform::makeInitialized<OvListElementMail>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onTouched(platform::Object* sender, platform::ui::TouchEventType event);

  OvText* title_ = nullptr;
  OvText* date_ = nullptr;
};

// The mail box: the player's mails, fresh from the server on every showing. A touched mail opens for reading.
class MailBoxLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_mailbox.json";

  static MailBoxLayer* create() { return platform::makeInitialized<MailBoxLayer>(); }
  bool init() override;
  void initPanel() override;
  // Asks for the mails; the window appears with them.
  bool beforeShow() override;
  void onEnterMail(const rapidjson::Value& answer, const std::string& query);
  void onEnterMailFailed(const std::string& code);
  // Takes the mail of that id off the list.
  void deleteMail(int id);

  OvList* getList() const { return list_; }

 private:
  void onClickButton(OvListItemRender* row);

  OvList* list_ = nullptr;
};

// One mail to read, and to delete.
class MailBoxDetail : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_mail.json";

  static MailBoxDetail* create() { return platform::makeInitialized<MailBoxDetail>(); }
  bool init() override;
  void initPanel() override;
  void setData(ObjectMail* mail, MailBoxLayer* mailBox);
  void onDeleteAnswer(const rapidjson::Value& answer, const std::string& query);

 private:
  void onDelete(platform::Object* sender, platform::ui::TouchEventType event);
  void onDeleteConfirmed(int button, platform::Object* data);
  void fill();

  int id_ = 0;
  platform::Ref<ObjectMail> mail_;
  platform::Weak<MailBoxLayer> mailBox_;
  OvText* title_ = nullptr;
  OvText* date_ = nullptr;
  OvText* content_ = nullptr;
};
