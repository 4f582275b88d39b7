/*
 * Fetches the player's stored arena battles and lists them, one row for each. Entering the panel
 * sends the request; the answer is turned into Record objects, which become the list's data, and a
 * row fills its widgets from its Record in setData. A touched button does not act in the row: it
 * raises a list event by name, and the panel's handler of that name reads the Record back from the
 * row and goes on through arena_links. A revenge also depends on the chances the panel was given
 * through setChances.
 */
#include "screens/social/BattleRecordLayer.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "data/RemindFunction.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "net/FriendNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/ArenaLinks.h"
#include "screens/social/RankScreenTexts.h"

using card_screens::languageText;
using platform::ui::TouchEventType;
using platform::ui::Widget;

// OvListElementBattleRecord

bool OvListElementBattleRecord::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without its layout the row has no widgets to fill, so init fails, and initPanel builds no list
  // from a missing prototype.
  if (!layout) return false;
  ignoreContentAdaptWithSize(false);
  // The row takes the size of its layout, once it has stopped following its content.
  setSize(layout->getSize());
  resultIcon_ = layout->requireChild<platform::ui::ImageView>("ResultIcon");
  time_ = layout->requireChild<OvText>("TimeTF");
  name_ = layout->requireChild<OvText>("NameTF");
  rank_ = layout->requireChild<OvText>("RankTF");
  revengeButton_ = layout->requireChild<OvButton>("RevengeButton");
  if (revengeButton_) revengeButton_->addTouchEventListener({this, &OvListElementBattleRecord::onRevengeTouch});
  if (auto* replay = layout->requireChild<OvButton>("ReplayButton")) {
    replay->addTouchEventListener({this, &OvListElementBattleRecord::onReplayTouch});
  }
  return true;
}

// Can run again on the same row with another record, so each branch sets text, colour and
// visibility outright and leaves nothing of the previous record behind.
void OvListElementBattleRecord::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* record = dynamic_cast<Record*>(data);
  // Data of another class, or null, leaves the widgets as they were.
  if (!record) return;
  if (resultIcon_) {
    resultIcon_->loadTexture(rank_screens::configText(record->isWin != 0 ? "battleWinIconFile" : "battleLoseIconFile"));
  }
  if (time_) {
    int day = 0;
    int month = 0;
    int year = 0;
    // Only the date is wanted, so the first three outputs are null. The results come back as day,
    // month, year, while getYMDTimeString takes them as year, month, day.
    OvTimeManager::transformTime2Date(record->t, nullptr, nullptr, nullptr, &day, &month, &year);
    time_->setText(GameUtils::getYMDTimeString(year, month, day));
  }
  if (name_) {
    // The name is an argument of the pattern, never a part of it.
    name_->setText(record->bt == 1
                       ? platform::format("%s %s", languageText("challenge"), record->name)
                       : platform::format("%s %s %s", languageText("be"), record->name, languageText("challenge")));
  }
  if (rank_) {
    // The sign of r picks the wording and only its size is printed: -12 gives the "rankDownTo"
    // text followed by 12, and 5 gives the "rankUpTo" text followed by 5. Zero has a text without
    // a number.
    if (record->r < 0) {
      rank_->setText(platform::format("%s%d", languageText("rankDownTo"), std::abs(record->r)));
      rank_->setColor({0, 127, 0});
    } else if (record->r > 0) {
      rank_->setText(platform::format("%s%d", languageText("rankUpTo"), record->r));
      rank_->setColor({127, 0, 0});
    } else {
      rank_->setText(languageText("rankUnchange"));
      rank_->setColor({255, 255, 255});
    }
  }
  if (revengeButton_) {
    // The uid is compared as a string; "0" marks an opponent who cannot be challenged back.
    // Setting both properties from the flag also brings the button back when the row next gets a
    // record that allows revenge.
    const bool canRevenge = record->uid != "0";
    revengeButton_->setVisible(canRevenge);
    revengeButton_->setTouchEnabled(canRevenge);
  }
}

void OvListElementBattleRecord::onRevengeTouch(platform::Object*, TouchEventType event) {
  // The event name has to match the one registered in BattleRecordLayer::initPanel letter for
  // letter, as the string is the only link between the two.
  if (event == TouchEventType::kEnded) excuteListElemEvent("onRevengeButtonClick");
}

void OvListElementBattleRecord::onReplayTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("onReplayButtonClick");
}

// BattleRecordLayer

bool BattleRecordLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBattleRecord;
  return true;
}

void BattleRecordLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // With no layout list_ stays null, which onReceiveRecords allows for.
  if (!layout) return;
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &BattleRecordLayer::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    if (OvListElementBattleRecord* prototype = OvListElementBattleRecord::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
  }
  if (list_) {
    list_->showSlider(true);
    list_->setListElemEventHandler({this, &BattleRecordLayer::onRevengeButtonClick}, "onRevengeButtonClick");
    list_->setListElemEventHandler({this, &BattleRecordLayer::onReplayButtonClick}, "onReplayButtonClick");
  }
  if (auto* text = layout->getChild<OvText>("last20BattleRecordText"))
    text->setText(languageText("last20BattleRecord"));
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// The records are asked for on every entry, so a battle fought since the last visit can appear.
void BattleRecordLayer::onEnter() {
  OvPanel::onEnter();
  PVPNetWork::getInstance()->enterBattleRecord({this, &BattleRecordLayer::onReceiveRecords});
}

void BattleRecordLayer::onReceiveRecords(const rapidjson::Value& answer, const std::string&) {
  platform::Array* records = platform::Array::create();
  // When "data" is missing or not an array, records stays empty and the list is cleared rather
  // than left with old rows.
  const rapidjson::Value& data = GameUtils::SafeGetValue(answer, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& element : data.GetArray()) {
      const auto value = [&](const char* key) -> const rapidjson::Value& {
        return GameUtils::SafeGetValue(element, key);
      };
      const auto number = [&](const char* key) { return GameUtils::SafeGetInt(value(key)); };
      // The arguments follow the order of the Record constructor. Five of them are plain ints, so
      // swapping two would still compile and mix up the fields without a warning.
      records->add(Record::create(GameUtils::SafeGetString(value("uid")), number("bid"), number("t"),
                                  GameUtils::SafeGetString(value("name")), number("bt"), number("isWin"), number("r")));
    }
  }
  if (list_) list_->setDataProvider(records);
  // The rank reminder goes out once an answer has arrived, even if it held no records.
  RemindFunction::getInstance()->setRankRemind(false);
}

void BattleRecordLayer::onRevengeButtonClick(OvListItemRender* row) {
  auto* record = row ? dynamic_cast<Record*>(row->getData()) : nullptr;
  if (!record) return;
  // chances_ starts at 0, so every revenge ends in the toast until setChances has been called with
  // a positive number. Nothing here lowers the count after a battle begins.
  if (chances_ <= 0) {
    card_screens::toast(languageText("noMoreBattleTimes"));
    return;
  }
  arena_links::beginRankBattle(record->uid, 0);
}

void BattleRecordLayer::onReplayButtonClick(OvListItemRender* row) {
  // A replay costs no chance, so chances_ is not looked at; the battle id alone picks the replay.
  if (auto* record = row ? dynamic_cast<Record*>(row->getData()) : nullptr) arena_links::watchReplay(record->bid);
}
