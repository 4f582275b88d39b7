#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "net/NetWorkKinds.h"
#include "platform/Containers.h"

// Makes the chat message record of one element of a chat answer. The chat screen implements it and registers it with
// ChatNetWork::setChatInfoFactory; until then no message is kept.
class ChatInfoFactory {
 public:
  virtual ~ChatInfoFactory() = default;
  // An autoreleased record.
  virtual platform::Object* createWithJson(const rapidjson::Value& json) = 0;
};

// The chat stream: the one request class that keeps data and answers its own requests. Its requests are silent, so a
// failed download shows nothing and the next one tries again.
class ChatNetWork : public SingletonNetWork<ChatNetWork> {
 public:
  static constexpr const char* kNewChatInfoDownloadedNotification = "newChatInfoDownloadedNotification";

  static void setChatInfoFactory(ChatInfoFactory* factory) { factory_ = factory; }

  void downloadChatInfo();
  // Channel 0 is every player, 1 a private message to the named player; target is "0" for every player.
  void sendChatInfo(const std::string& message, int channel, const std::string& target);

  // Downloads every `seconds` seconds, the first time after one interval; again with on replaces the interval.
  void enableAutoDownload(bool on, float seconds);
  void onAutoDownload(float dt);

  void onDownloadChatInfo(const rapidjson::Value& answer, const std::string& query);
  void onSendChatInfo(const rapidjson::Value& answer, const std::string& query);

  // The kept messages, oldest first, at most DynamicConfig "chatInfoShowMaxmum" of them.
  const platform::Ref<platform::Array> chatInfoList{platform::Array::create()};

  ~ChatNetWork() override;
  ChatNetWork();

 private:
  // Appends the messages of "data"; answers whether one of them was sent by the logged-in player.
  bool keepMessages(const rapidjson::Value& data);

  static inline ChatInfoFactory* factory_ = nullptr;
};
