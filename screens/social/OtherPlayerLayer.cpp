#include "screens/social/OtherPlayerLayer.h"

#include <rapidjson/document.h>

#include "net/FriendNetWork.h"

OtherPlayerLayer* OtherPlayerLayer::showPlayer(const std::string& uid, const char* notification) {
  OtherPlayerLayer* layer = create();
  ShowWindowNotificationData::post(layer, kPanelCurrentQueue, true, notification);
  layer->setUserId(uid);
  return layer;
}

bool OtherPlayerLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelOtherPlayer;
  return true;
}

void OtherPlayerLayer::initPanel() { OvPanel::initPanel(); }

void OtherPlayerLayer::setUserId(const std::string& uid) {
  uid_ = uid;
  FriendNetWork::getInstance()->getFriendCard(uid, {this, &OtherPlayerLayer::getFriendCardCallback});
}

void OtherPlayerLayer::getFriendCardCallback(const rapidjson::Value&, const std::string&) {}
