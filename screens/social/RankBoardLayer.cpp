/*
 * Fills the arena's leader board from the server's answer. The first showing of the panel sends
 * the request; the answer becomes one RankBoardListData per array element, and the list hands
 * these to its rows. A tap on a row's head icon raises the list event "showFriendInfo", which the
 * panel has registered for and answers by opening that player's profile. The player's own rank and
 * win rate are not taken from this answer: the caller passes them through setMyRank, which may run
 * before the panel has been built.
 */
#include "screens/social/RankBoardLayer.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "net/FriendNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/social/ArenaLinks.h"
#include "screens/social/RankScreenTexts.h"

using card_screens::languageText;
using platform::ui::TouchEventType;
using platform::ui::Widget;

RankBoardListData* RankBoardListData::create(const rapidjson::Value& json) {
  auto* entry = platform::make<RankBoardListData>();
  const auto value = [&](const char* key) -> const rapidjson::Value& { return GameUtils::SafeGetValue(json, key); };
  entry->uid = GameUtils::SafeGetString(value("uid"));
  entry->userIcon = GameUtils::SafeGetString(value("userIcon"));
  entry->name = GameUtils::SafeGetString(value("name"));
  entry->level = GameUtils::SafeGetInt(value("level"));
  // Read as a whole percent and widened to double, the type that "%.0lf" in setData expects: 57 is
  // shown as "57%".
  entry->rate = GameUtils::SafeGetInt(value("rate"));
  entry->rank = GameUtils::SafeGetInt(value("rank"));
  entry->times = GameUtils::SafeGetInt(value("times"));
  return entry;
}

// RankBoardListItemRender

bool RankBoardListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  headIcon_ = layout->requireChild<platform::ui::ImageView>("HeadIcon");
  if (headIcon_) {
    headIcon_->setTouchEnabled(true);
    headIcon_->addTouchEventListener({this, &RankBoardListItemRender::onHeadIconTouch});
  }
  rankIcon_ = layout->getChild<platform::ui::ImageView>("RankIcon");
  level_ = layout->requireChild<OvText>("LevelTF");
  name_ = layout->requireChild<OvText>("NameTF");
  winRate_ = layout->requireChild<OvText>("WinRateTF");
  battleTimes_ = layout->requireChild<OvText>("BattleTimeTF");
  return true;
}

// Data that is null or of another type still reaches the base class, but the widgets then keep
// what they showed before.
void RankBoardListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* entry = dynamic_cast<RankBoardListData*>(data);
  if (!entry) return;
  if (headIcon_) headIcon_->loadTexture(rank_screens::headIconImage(entry->userIcon));
  if (level_) level_->setText(entry->level);
  if (name_) name_->setText(entry->name);
  if (winRate_) winRate_->setText(languageText("winRate") + ":" + platform::format("%.0lf%%", entry->rate));
  if (battleTimes_) battleTimes_->setText(languageText("battleTimes") + ":" + std::to_string(entry->times));
  // The config text is a pattern with the rank as its integer argument, so the picture's file name
  // follows from the rank.
  if (rankIcon_) rankIcon_->loadTexture(platform::format(rank_screens::configText("rankIconResource"), entry->rank));
}

// Reacts to the release only, so one tap raises the event once. The name must stay equal to the
// one registered in initPanel.
void RankBoardListItemRender::onHeadIconTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("showFriendInfo");
}

// RankBoardLayer

bool RankBoardLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelRankBoard;
  return true;
}

void RankBoardLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without the layout every widget pointer stays null, which is why the later methods test each
  // one before use.
  if (!layout) return;
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &RankBoardLayer::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    if (RankBoardListItemRender* prototype = RankBoardListItemRender::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
  }
  if (list_) list_->setListElemEventHandler({this, &RankBoardLayer::showFriendInfo}, "showFriendInfo");
  myRank_ = layout->requireChild<OvText>("myrank");
  myWinRate_ = layout->requireChild<OvText>("myWinRateTF");
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// Lets setMyRank build the widgets early; the test keeps a panel that is already built from being
// built again.
void RankBoardLayer::ensureBuilt() {
  if (!isInitialized()) initPanel();
}

// The request belongs here and not in initPanel, because setMyRank can build the panel without
// showing it and should cause no traffic.
void RankBoardLayer::onFirstShow() {
  OvPanel::onFirstShow();
  PVPNetWork::getInstance()->enterRankBoard({this, &RankBoardLayer::onReceiveBoard});
}

// Building comes first: before initPanel both text pointers are null and the values would be
// dropped without a sign.
void RankBoardLayer::setMyRank(int rank, int winRate) {
  ensureBuilt();
  if (myRank_) myRank_->setText(rank);
  if (myWinRate_) myWinRate_->setText(std::to_string(winRate) + "%");
}

// Rows keep the order of the server's array; nothing is sorted by rank here. An answer whose
// "data" is not an array gives the list an empty provider instead of leaving the old rows in
// place.
void RankBoardLayer::onReceiveBoard(const rapidjson::Value& answer, const std::string&) {
  platform::Array* entries = platform::Array::create();
  const rapidjson::Value& data = GameUtils::SafeGetValue(answer, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& element : data.GetArray()) entries->add(RankBoardListData::create(element));
  }
  if (list_) list_->setDataProvider(entries);
}

// A missing row or foreign data ends the call quietly. Only the uid goes on to the profile, not
// the name or level held in the board's entry.
void RankBoardLayer::showFriendInfo(OvListItemRender* row) {
  auto* entry = row ? dynamic_cast<RankBoardListData*>(row->getData()) : nullptr;
  if (!entry) return;
  OvPanel* profile = arena_links::createProfile();
  if (!profile) return;
  ShowWindowNotificationData::post(profile, kPanelCurrentQueue, true);
  arena_links::showProfileOf(profile, entry->uid);
}
