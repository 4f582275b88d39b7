#pragma once

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "platform/ui/Widget.h"
#include "screens/social/ChatInfoVO.h"
#include "screens/social/OtherPlayerLayer.h"

class OvButton;
class OvEditBox;
class OvList;
class OvText;
class ToggleButtonBar;

// One message in the chat list: the sender label beside the message, and under it the link to an attached card or
// skill. The sender label raises "onNameClick", the link "onCardClick".
class ChatPanelListItemRender : public OvListItemRender {
 public:
  static ChatPanelListItemRender* create(float width);
  using OvListItemRender::init;
  virtual bool init(float width);
  // The data is a ChatInfoVO.
  void setData(platform::Object* data) override;

  OvText* getSenderLabel() const { return sender_; }
  OvText* getMessageLabel() const { return message_; }
  OvText* getLinkLabel() const { return link_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(width_); }

 private:
  void onNameTouched(platform::Object* sender, platform::ui::TouchEventType event);
  void onLinkTouched(platform::Object* sender, platform::ui::TouchEventType event);

  float width_ = 0;
  OvText* sender_ = nullptr;
  OvText* message_ = nullptr;
  OvText* link_ = nullptr;
};

// One line of chat, as the hub's chat preview shows the newest message.
class ChatItem : public platform::ui::Widget {
 public:
  // Of the placeholder's size, in its place: its position, z-order and parent; the placeholder goes.
  static ChatItem* create(platform::ui::Widget* placeholder);
  static ChatItem* create(platform::Size size);
  using Widget::init;
  virtual bool init(platform::Size size);
  void setData(ChatInfoVO* vo);

  OvText* getSenderLabel() const { return sender_; }
  OvText* getMessageLabel() const { return message_; }

 private:
  OvText* sender_ = nullptr;
  OvText* message_ = nullptr;
};

// The chat window: every player's messages and the private ones, an input line ("@[name]" in front addresses a
// player privately) and a lock that refuses a second message within the configured interval.
class ChatPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_chatPanel.json";
  static constexpr int kMaxInputLength = 60;
  // The status the server gives a message sent too soon; the locked window shows its text too.
  static constexpr int kTooSoonStatus = 10;

  static ChatPanel* create() { return platform::makeInitialized<ChatPanel>(); }
  ~ChatPanel() override;

  bool init() override;
  void initPanel() override;

  // Addresses the next message privately to that player.
  void privateChatWith(const std::string& name);
  void sendChatInfo(const std::string& message, int channel, const std::string& target);
  // Rebuilds the list from the kept messages; with the flag it scrolls to the last one.
  void refresh(bool scrollToEnd);
  bool onChannelChange(OvButton* button, int index);
  void getChatInfoHandler(platform::Object* object);
  void unlock(float elapsed);

  bool isLocked() const { return locked_; }
  int getChannel() const { return channel_; }
  OvList* getList() const { return list_; }
  OvEditBox* getInput() const { return input_; }
  OtherPlayerLayer* getProfile() const { return profile_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onSubmit(platform::Object* sender, platform::ui::TouchEventType event);
  void onNameClick(OvListItemRender* row);
  void onCardClick(OvListItemRender* row);

  OvList* list_ = nullptr;
  OvButton* submit_ = nullptr;
  ToggleButtonBar* tabs_ = nullptr;
  OvEditBox* input_ = nullptr;
  // A private prefix asked for before the panel was built.
  std::string pendingInput_;
  int channel_ = 0;
  bool locked_ = false;
  platform::Ref<OtherPlayerLayer> profile_;
};
