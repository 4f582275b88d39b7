/*
 * Opens another player's profile, fills it from the server's answer and offers a private chat and
 * a friend request. showPlayer() posts the popup and then asks for the profile, so the answer may
 * arrive before or after the widgets are built; the callback copes with both. The uid identifies
 * the player to the server, while the nickname, known once the answer is in, addresses the chat.
 */
#include "screens/social/OtherPlayerLayer.h"

#include <rapidjson/document.h>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "data/CardVO.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "net/FriendNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/SocialScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

OtherPlayerLayer* OtherPlayerLayer::showPlayer(const std::string& uid, const char* notification) {
  OtherPlayerLayer* layer = create();
  // Over the caller's open window when there is one, else in a queue of its own.
  const PanelName queue = PopupManager::getInstance()->hasActiveQueue() ? kPanelCurrentQueue : kPanelOtherPlayer;
  ShowWindowNotificationData::post(layer, queue, true, notification);
  layer->setUserId(uid);
  return layer;
}

bool OtherPlayerLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelOtherPlayer;
  return true;
}

void OtherPlayerLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->setTouchEnabled(true);
  // The layout root gets the same handler as the back button, so touching the background closes
  // the profile too.
  layout->addTouchEventListener({this, &OtherPlayerLayer::onClose});
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &OtherPlayerLayer::onClose});
  }
  if (Widget* chat = layout->requireChild<Widget>("ChatButton")) {
    chat->addTouchEventListener({this, &OtherPlayerLayer::onChat});
  }
  if (Widget* request = layout->requireChild<Widget>("friendbutton")) {
    request->addTouchEventListener({this, &OtherPlayerLayer::onFriendRequest});
  }
  head_ = layout->requireChild<platform::ui::ImageView>("HeadImg");
  name_ = layout->requireChild<OvText>("NameTF");
  rank_ = layout->requireChild<OvText>("RankTF");
  level_ = layout->requireChild<OvText>("LevelTF");
  vip_ = layout->requireChild<OvText>("VIPLevelTF");
  cardHead_ = layout->requireChild<Widget>("CardHead");
  // The card list lies inside "CardHead", so it is searched there and not in the layout. If
  // "CardHead" is missing, cards_ stays null and the rest of the profile still works.
  if (cardHead_) cards_ = social_screens::createCardTileList(cardHead_->requireChild<Widget>("CardList"));
}

void OtherPlayerLayer::setUserId(const std::string& uid) {
  // Kept for onFriendRequest(), which may run long after this call.
  uid_ = uid;
  FriendNetWork::getInstance()->getFriendCard(uid, {this, &OtherPlayerLayer::getFriendCardCallback});
}

void OtherPlayerLayer::getFriendCardCallback(const rapidjson::Value& answer, const std::string&) {
  // A refused answer leaves the panel as it is, without a message.
  if (social_screens::status(answer) != 0) return;
  // Until initPanel() has run the widget pointers are null, and apart from the nickname nothing
  // below is stored for later. Building the panel here keeps an early answer from being lost; the
  // test prevents a second build.
  if (!isInitialized()) initPanel();
  using social_screens::member;
  if (head_) head_->loadTexture(social_screens::headImagePath(GameUtils::SafeGetString(member(answer, "p"))));
  nickname_ = GameUtils::SafeGetString(member(answer, "n"));
  if (name_) name_->setText(nickname_);
  if (level_) level_->setText(GameUtils::SafeGetInt(member(answer, "l")));
  if (vip_) vip_->setText(platform::format("VIP %d", GameUtils::SafeGetInt(member(answer, "vip"))));
  if (rank_) rank_->setText(GameUtils::SafeGetInt(member(answer, "r")));
  platform::Array* cards = platform::Array::create();
  const rapidjson::Value& data = member(answer, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& card : data.GetArray()) {
      // An element that yields no card is left out, so the list never receives a null entry.
      if (CardVO* vo = CardVO::create(card)) cards->add(vo);
    }
  }
  if (cards_) cards_->setDataProvider(cards);
}

void OtherPlayerLayer::onClose(platform::Object* sender, TouchEventType event) { onCloseBtnClicked(sender, event); }

void OtherPlayerLayer::onChat(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The cast gives null both when no chat is showing and when the panel is of another class. An
  // open chat is reused and the profile hides itself to uncover it; otherwise a new chat is posted
  // on top and the profile stays.
  if (auto* chat = dynamic_cast<ChatPanel*>(PopupManager::getInstance()->getShowingPanel(kPanelChat))) {
    chat->privateChatWith(nickname_);
    beforeHide();
    return;
  }
  ChatPanel* chat = ChatPanel::create();
  ShowWindowNotificationData::post(chat, kPanelChat, true, kShowWindowInChatPanelNotification);
  chat->privateChatWith(nickname_);
}

void OtherPlayerLayer::onFriendRequest(platform::Object*, TouchEventType event) {
  // An empty uid means setUserId() has named nobody yet, so there is no one to send the request
  // to.
  if (event != TouchEventType::kEnded || uid_.empty()) return;
  FriendNetWork::getInstance()->sendFriendRequest(uid_, {this, &OtherPlayerLayer::onFriendRequestAnswer});
}

void OtherPlayerLayer::onFriendRequestAnswer(const rapidjson::Value& answer, const std::string&) {
  // Success goes through here as well, as status 0, so errorWarning() decides what is shown in
  // either case.
  card_screens::errorWarning("23003", social_screens::status(answer));
}
