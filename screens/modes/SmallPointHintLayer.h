#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "screens/social/OtherPlayerLayer.h"

class OvList;
class OvText;
namespace platform::ui {
class ImageView;
}

// One clear of a point by another player, from an element of the 17003 answer's "data".
class SmallPointHintListData : public platform::Object {
 public:
  static SmallPointHintListData* create(const rapidjson::Value& json);

  std::string userID;
  int userLevel = 0;
  std::string userIcon;
  std::string userName;
  int battleID = 0;
  int battleRound = 0;
  int deadCardNumber = 0;
  int passLevel = 0;
};

// A clear record: the player's icon (opens the profile), level and name, the rounds, dead cards and level of the
// clear, and the replay button.
class SmallPointHintListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_ex_bi_sm_hintElement.json";
  static constexpr char kShowFriendInfoEvent[] = "showFriendInfo";
  static constexpr char kReplayEvent[] = "replayRequest";

  static SmallPointHintListItemRender* create() { return platform::makeInitialized<SmallPointHintListItemRender>(); }

  bool init() override;
  void setData(platform::Object* data) override;
  SmallPointHintListData* getRecord() const { return dynamic_cast<SmallPointHintListData*>(getData()); }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onIconClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onReplayClick(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::ImageView* icon_ = nullptr;
  OvText* level_ = nullptr;
  OvText* name_ = nullptr;
  OvText* rounds_ = nullptr;
  OvText* deadCards_ = nullptr;
  OvText* passedLevel_ = nullptr;
};

// Other players' clears of a point (request 17003), with their replays and profiles.
class SmallPointHintLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_ex_bi_sm_hint.json";
  static constexpr char kRequestCode[] = "17003";

  static SmallPointHintLayer* create() { return platform::makeInitialized<SmallPointHintLayer>(); }

  bool init() override;
  void initPanel() override;
  void setData(int pointId);
  void onGetData(const rapidjson::Value& answer, const std::string& query);
  void ClickReplayButton(OvListItemRender* row);
  void checkFriendInfoEventHandler(OvListItemRender* row);

  OvList* getList() const { return list_; }
  OtherPlayerLayer* getProfile() const { return profile_.get(); }

 private:
  OvList* list_ = nullptr;
  platform::Ref<OtherPlayerLayer> profile_;
};
