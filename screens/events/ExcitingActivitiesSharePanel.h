#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

#include "data/ItemVO.h"
class OvButton;
class OvList;
class OvText;

// One share offer of the share tab.
class ShareListData : public platform::Object {
 public:
  enum Status { kNotShared = 1, kRewardWaiting = 2, kRewardReceived = 3 };

  static ShareListData* create(int index, int sid, int status, ItemVO* item);

  ItemVO* getItem() const { return item_.get(); }
  void setItem(ItemVO* item) { item_ = platform::Ref<ItemVO>(item); }

  int index = 0;
  int sid = 0;
  int status = kNotShared;

 private:
  platform::Ref<ItemVO> item_;
};

// A share offer: its picture, title, reward amount and "Button", which raises "onButtonClick".
class OvListElementShare : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_ShareList.json";
  static OvListElementShare* create() { return platform::makeInitialized<OvListElementShare>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onButton(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::Widget* reward_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvButton* button_ = nullptr;
};

// The share popup: what is shared and its reward; "ShareButton" hands the share to the platform.
class SocialPlatformChoosePanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_ShareTips.json";

  static SocialPlatformChoosePanel* create() { return platform::makeInitialized<SocialPlatformChoosePanel>(); }
  bool init() override;
  void initPanel() override;

  virtual int getSID() const { return sid_; }
  virtual void setSID(int sid) { sid_ = sid; }
  virtual const std::string& getMessages() const { return message_; }
  virtual void setMessages(const std::string& message) { message_ = message; }
  virtual const std::string& getAddr() const { return address_; }
  virtual void setAddr(const std::string& address) { address_ = address; }

  // The texts shown: the title, the reward amount and the message.
  void refresh(const std::string& title, int price, const std::string& message);
  void onFaceBookBtnClick(platform::Object* sender, platform::ui::TouchEventType event);

 private:
  void onClose(platform::Object* sender, platform::ui::TouchEventType event);

  int sid_ = 0;
  std::string message_;
  std::string address_;
  OvText* title_ = nullptr;
  OvText* price_ = nullptr;
  OvText* messages_ = nullptr;
};

// The share tab: a reward for sharing the game on a social platform, collected once the share has been made.
class ExcitingActivitiesSharePanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_Share.json";

  static ExcitingActivitiesSharePanel* create() { return platform::makeInitialized<ExcitingActivitiesSharePanel>(); }
  ~ExcitingActivitiesSharePanel() override;

  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_Enter();
  void HTTP_SEND_Get();
  void onEnterBack(const rapidjson::Value& answer, const std::string& query);
  // The answer of the completed share.
  void refresh(const rapidjson::Value& answer, const std::string& query);
  void onGetBack(const rapidjson::Value& answer, const std::string& query);
  void sendComplete(platform::Object* object);
  void onButtonClick(OvListItemRender* row);

  OvList* getList() const { return list_; }
  SocialPlatformChoosePanel* getSharePopup() const { return popup_.get(); }

 private:
  OvList* list_ = nullptr;
  OvText* word_ = nullptr;
  platform::Ref<ShareListData> selected_;
  platform::Ref<SocialPlatformChoosePanel> popup_;
};
