/*
 * Keeps the latest chat messages and announces new ones by notification. Timed downloads and the
 * answers to sent messages both pass through keepMessages, which appends to chatInfoList and trims
 * it. The notification of a download carries no object; that of a sent message carries a Boolean,
 * true when the answer held a message of the player's own.
 */
#include "net/ChatNetWork.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"

ChatNetWork::ChatNetWork() = default;

ChatNetWork::~ChatNetWork() {
  // Ends the tick that enableAutoDownload may have started, so the scheduler keeps no entry for a
  // destroyed object.
  platform::Director::getInstance()->getScheduler()->unschedule({this, &ChatNetWork::onAutoDownload});
}

void ChatNetWork::downloadChatInfo() {
  request("ChatNetWork::downloadChatInfo", {}, {this, &ChatNetWork::onDownloadChatInfo});
}

void ChatNetWork::sendChatInfo(const std::string& message, int channel, const std::string& target) {
  request("ChatNetWork::sendChatInfo", {message, std::to_string(channel), target},
          {this, &ChatNetWork::onSendChatInfo});
}

void ChatNetWork::enableAutoDownload(bool on, float seconds) {
  platform::Scheduler* scheduler = platform::Director::getInstance()->getScheduler();
  const platform::TickCallback tick{this, &ChatNetWork::onAutoDownload};
  // Needed in both cases: off ends here, and on starts afresh with the new interval.
  scheduler->unschedule(tick);
  if (on) scheduler->schedule(tick, seconds);
}

// A tick that comes while the last download is still pending sends nothing, as send drops a code
// in flight.
void ChatNetWork::onAutoDownload(float) { downloadChatInfo(); }

void ChatNetWork::onDownloadChatInfo(const rapidjson::Value& answer, const std::string&) {
  const rapidjson::Value& data =
      GameUtils::SafeGetValue(answer.IsArray() && !answer.Empty() ? answer[0] : answer, "data");
  if (!data.IsArray() || data.Empty()) return;
  keepMessages(data);
  platform::NotificationCenter::getInstance()->postNotification(kNewChatInfoDownloadedNotification);
}

void ChatNetWork::onSendChatInfo(const rapidjson::Value& answer, const std::string&) {
  const rapidjson::Value& first = answer.IsArray() && !answer.Empty() ? answer[0] : answer;
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(first, "status"));
  bool own = false;
  if (status != 0) {
    if (EnvelopeUi* ui = getEnvelopeUi()) ui->errorWarning("19001", status);
  } else {
    own = keepMessages(GameUtils::SafeGetValue(first, "data"));
  }
  // Posted after a refused message too, then with false.
  platform::NotificationCenter::getInstance()->postNotification(kNewChatInfoDownloadedNotification,
                                                                platform::Boolean::create(own));
}

bool ChatNetWork::keepMessages(const rapidjson::Value& data) {
  if (!data.IsArray()) return false;
  const std::string& uid = GameModel::getInstance()->getPlayer()->uid;
  const int cap = DynamicConfig::getInstance()->intFromKey("chatInfoShowMaxmum");
  bool own = false;
  for (const rapidjson::Value& message : data.GetArray()) {
    if (message.IsObject() && message.HasMember("u")) {
      // Judged before the factory check, so the result holds even when no record is made. An empty
      // uid matches no message.
      own = own || (!uid.empty() && GameUtils::SafeGetString(message["u"]) == uid);
    }
    if (!factory_) continue;
    if (platform::Object* info = factory_->createWithJson(message)) chatInfoList->add(info);
    // At most one goes out for each one in: with a cap of 50, the 51st message pushes out the
    // first.
    if (chatInfoList->count() > cap) chatInfoList->removeAt(0);
  }
  return own;
}
