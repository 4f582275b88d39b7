/*
 * Turns the server's JSON for a chat message into a ChatInfoVO and works out the sender label and
 * colour to show it with. ChatNetWork creates its records through the factory registered here, so
 * it need not know the ChatInfoVO class. The sign of the sender's uid, read as a number, tells
 * system, game master and player apart.
 */
#include "screens/social/ChatInfoVO.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"
#include "net/ChatNetWork.h"
#include "platform/Text.h"

namespace {

// Gives an empty string for a missing key, and also when json is not an object, where HasMember
// must not be called.
std::string member(const rapidjson::Value& json, const char* key) {
  return json.IsObject() && json.HasMember(key) ? GameUtils::SafeGetString(json[key]) : "";
}

std::string text(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

bool isPlayer(const std::string& uid) {
  const std::string& own = GameModel::getInstance()->getPlayer()->uid;
  // An empty own uid matches nobody, so a message without a uid is not taken for the player's own.
  return !own.empty() && uid == own;
}

class ChatInfoVOFactory : public ChatInfoFactory {
 public:
  platform::Object* createWithJson(const rapidjson::Value& json) override { return ChatInfoVO::createWithJson(json); }
};

}  // namespace

ChatInfoVO* ChatInfoVO::createWithJson(const rapidjson::Value& json) {
  ChatInfoVO* vo = platform::make<ChatInfoVO>();
  // Anything but an object gives a message with default fields, never null.
  if (!json.IsObject()) return vo;
  vo->channel = json.HasMember("c") ? GameUtils::SafeGetInt(json["c"]) : 0;
  vo->uid = member(json, "u");
  vo->name = member(json, "n");
  vo->message = member(json, "m");
  if (vo->channel == kChatChannelPrivate) {
    vo->targetUid = member(json, "tu");
    vo->targetName = member(json, "tn");
  }
  vo->showType = json.HasMember("st") ? GameUtils::SafeGetInt(json["st"]) : 0;
  const rapidjson::Value& shown = GameUtils::SafeGetValue(json, "sc");
  // The attachment's class follows from "st": 1 makes a CardVO, 2 and 3 a SkillVO. For other
  // values, or without an object in "sc", getShowInfo stays null.
  if (shown.IsObject()) {
    if (vo->showType == kShowCard) {
      vo->setShowInfo(CardVO::create(shown));
    } else if (vo->showType == 2 || vo->showType == 3) {
      vo->setShowInfo(SkillVO::create(shown));
    }
  }
  vo->head = member(json, "h");
  vo->level = member(json, "l");
  return vo;
}

bool ChatInfoVO::isSystem() const { return platform::parseInt(uid) == 0; }

bool ChatInfoVO::isGM() const { return platform::parseInt(uid) < 0; }

std::string getSendeName(const ChatInfoVO* vo) {
  std::string name;
  if (vo->channel == kChatChannelPrivate) {
    name = text("privateChatSender");
    // The names are put in after the pattern is read, so a name holding "%A" or "%s" stays a name.
    const std::string sender = isPlayer(vo->uid) ? text("me") : vo->name;
    const std::string target = isPlayer(vo->targetUid) ? text("me") : vo->targetName;
    std::string filled;
    // One pass over the pattern: with "%A to %B", sender "%B" and target "Bob", the result is "%B
    // to Bob". A "%" before another letter or at the very end is copied as it is.
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (name[i] == '%' && i + 1 < name.size() && (name[i + 1] == 'A' || name[i + 1] == 'B')) {
        filled += name[i + 1] == 'A' ? sender : target;
        ++i;
      } else {
        filled += name[i];
      }
    }
    name = filled;
  } else {
    name = vo->isSystem() ? text("system") : vo->name;
  }
  return platform::format(text("chatSenderNameFormat"), name);
}

platform::Color getTFColor(const ChatInfoVO* vo) {
  // The uid is tested before the channel, so a game master's private message keeps the game master
  // colour.
  if (vo->isSystem()) return systemInfoColor;
  if (vo->isGM()) return GMNameColor;
  // A channel the game does not know is shown as one to every player.
  return vo->channel == kChatChannelPrivate ? chatInfoColor[1] : chatInfoColor[0];
}

void registerChatInfoFactory() {
  // Static, because ChatNetWork is given only its address; calling this again registers the same
  // object.
  static ChatInfoVOFactory factory;
  ChatNetWork::setChatInfoFactory(&factory);
}
