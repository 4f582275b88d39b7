/*
 * Shows the recorded clears of a point and lets the player open a clear's replay or its owner's
 * profile. setData() sends the request, onGetData() turns the answer into SmallPointHintListData
 * records, and the list hands each record to a row. Rows don't act on taps themselves: they raise
 * a named list event, and the layer's handler reads the record back from the row that raised it.
 * The profile panel is created once in initPanel() and reused for whichever player is tapped.
 */
#include "screens/modes/SmallPointHintLayer.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "net/ExploreNetWork.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/social/OtherPlayerLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

// Builds a record from one JSON object, reading each field through the SafeGet helpers instead of
// indexing the JSON directly.
SmallPointHintListData* SmallPointHintListData::create(const rapidjson::Value& json) {
  auto* record = platform::make<SmallPointHintListData>();
  const auto text = [&](const char* key) { return GameUtils::SafeGetString(GameUtils::SafeGetValue(json, key)); };
  const auto number = [&](const char* key) { return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key)); };
  record->userID = text("userID");
  // The server's key is all lower case here, as is "passlevel" below, unlike the other keys; JSON
  // keys are case sensitive, so the spelling must stay.
  record->userLevel = number("userlevel");
  record->userIcon = text("userIcon");
  record->userName = text("userName");
  record->battleID = number("battleID");
  record->battleRound = number("battleRound");
  record->deadCardNumber = number("deadCardNumber");
  record->passLevel = number("passlevel");
  return record;
}

// SmallPointHintListItemRender

bool SmallPointHintListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  icon_ = layout->requireChild<platform::ui::ImageView>("iconFrame");
  if (icon_) {
    icon_->setTouchEnabled(true);
    icon_->addTouchEventListener({this, &SmallPointHintListItemRender::onIconClick});
  }
  level_ = layout->requireChild<OvText>("LvTF");
  name_ = layout->requireChild<OvText>("nameText");
  rounds_ = layout->requireChild<OvText>("roundText");
  deadCards_ = layout->requireChild<OvText>("deadCardText");
  passedLevel_ = layout->requireChild<OvText>("PassedLvTF");
  if (auto* replay = layout->requireChild<OvButton>("reportButton")) {
    replay->addTouchEventListener({this, &SmallPointHintListItemRender::onReplayClick});
  }
  return true;
}

// The base call comes first because getRecord() gets the record back through getData(). Data of
// another type makes the cast in getRecord() yield null, and the row then keeps its previous
// texts.
void SmallPointHintListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const SmallPointHintListData* record = getRecord();
  if (!record) return;
  if (icon_) {
    icon_->loadTexture(GameUtils::getFilePathFromCardFolder(record->userIcon, CARD_SIZE::kSmall, FileExtension::kJpg));
  }
  if (level_) level_->setText(record->userLevel);
  if (name_) name_->setText(record->userName);
  // Joins a translated label and a number with a colon, so a label "Rounds" and the value 12 give
  // "Rounds:12".
  const auto line = [](const char* key, int value) {
    return card_screens::languageText(key) + ":" + std::to_string(value);
  };
  if (rounds_) rounds_->setText(line("roundCount", record->battleRound));
  if (deadCards_) deadCards_->setText(line("deadCardNumber", record->deadCardNumber));
  if (passedLevel_) passedLevel_->setText(line("passedLevel", record->passLevel));
}

// Acts on the end of the touch only, so one tap raises one event although the listener also hears
// the other touch phases.
void SmallPointHintListItemRender::onIconClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent(kShowFriendInfoEvent);
}

void SmallPointHintListItemRender::onReplayClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent(kReplayEvent);
}

// SmallPointHintLayer

bool SmallPointHintLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelSmallPointHint;
  return true;
}

void SmallPointHintLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &SmallPointHintLayer::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    list_ = OvList::create(SmallPointHintListItemRender::create(), placeholder, OvListDirection::kVertical, true);
  }
  if (list_) {
    // The event names must be the same constants the rows raise, since the name is what ties a
    // row's tap to its handler.
    list_->setListElemEventHandler({this, &SmallPointHintLayer::ClickReplayButton},
                                   SmallPointHintListItemRender::kReplayEvent);
    list_->setListElemEventHandler({this, &SmallPointHintLayer::checkFriendInfoEventHandler},
                                   SmallPointHintListItemRender::kShowFriendInfoEvent);
  }
  // Looked up with getChildByName() and tested, so a layout without this bar still works.
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  profile_ = OtherPlayerLayer::create();
}

// Leaves the list alone: rows of an earlier point stay until the answer arrives and onGetData()
// replaces them.
void SmallPointHintLayer::setData(int pointId) {
  ExploreNetWork::getInstance()->enterHint(pointId, {this, &SmallPointHintLayer::onGetData});
}

void SmallPointHintLayer::onGetData(const rapidjson::Value& answer, const std::string&) {
  platform::Array* records = platform::Array::create();
  const rapidjson::Value& data = GameUtils::SafeGetValue(answer, "data");
  // An answer without a "data" array leaves the records empty, and the list is still given them,
  // which clears the old rows.
  if (data.IsArray()) {
    for (const rapidjson::Value& element : data.GetArray()) records->add(SmallPointHintListData::create(element));
  }
  if (list_) list_->setDataProvider(records);
}

void SmallPointHintLayer::ClickReplayButton(OvListItemRender* row) {
  // A null row and a row holding some other data both end up as a null record, so the tap is
  // ignored.
  const auto* record = dynamic_cast<SmallPointHintListData*>(row ? row->getData() : nullptr);
  if (record) BattleScene::getInstance()->request4WatchBattleReplay(record->battleID, BATTLE_TYPE_CAMPAIGN);
}

void SmallPointHintLayer::checkFriendInfoEventHandler(OvListItemRender* row) {
  // Same lookup as for the replay; the profile is tested as well because it exists only once
  // initPanel() has got past loading the layout.
  const auto* record = dynamic_cast<SmallPointHintListData*>(row ? row->getData() : nullptr);
  if (!record || !profile_) return;
  ShowWindowNotificationData::post(profile_.get(), kPanelCurrentQueue, true);
  profile_->setUserId(record->userID);
}
