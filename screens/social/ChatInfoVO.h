#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <string>

#include "app/base/BindableVO.h"
#include "platform/Geometry.h"
#include "platform/Object.h"

enum ChatChannel : int { kChatChannelAll = 0, kChatChannelPrivate = 1 };

// One chat message as the server lists it. A private message also names its addressee; a message may carry a card or
// a skill for the reader to look at.
class ChatInfoVO : public platform::Object {
 public:
  static constexpr int kShowCard = 1;

  // Every key but "st" may be missing or null, which leaves its field empty.
  static ChatInfoVO* createWithJson(const rapidjson::Value& json);

  // The sender's uid read as a number: 0 is the system, below 0 a game master.
  bool isSystem() const;
  bool isGM() const;

  // The attached card (a CardVO) or skill (a SkillVO), or null.
  virtual BindableVO* getShowInfo() const { return showInfo_; }
  virtual void setShowInfo(BindableVO* info) { showInfo_ = platform::Ref<BindableVO>(info); }

  int channel = kChatChannelAll;
  std::string uid;
  std::string name;
  std::string message;
  std::string targetUid;
  std::string targetName;
  int showType = 0;
  std::string head;
  std::string level;

 private:
  platform::Ref<BindableVO> showInfo_;
};

inline constexpr platform::Color systemInfoColor{199, 199, 199};
inline constexpr platform::Color GMNameColor{0, 255, 0};
inline constexpr std::array<platform::Color, 2> chatInfoColor{{{244, 214, 177}, {255, 103, 242}}};
inline constexpr platform::Color chatLinkColor{0, 255, 0};

// The sender label: "me", the system's name, the sender's name, or for a private message both ends of it.
std::string getSendeName(const ChatInfoVO* vo);
// The colour of the sender label and of the message.
platform::Color getTFColor(const ChatInfoVO* vo);

// At start-up, before the first chat download: lets the chat request class keep ChatInfoVO records.
void registerChatInfoFactory();
