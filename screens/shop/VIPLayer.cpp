/*
 * Shows the player's own VIP progress next to the privileges of a level that can be browsed
 * freely. Entering starts at the player's level, and the arrows and swipes change browsedLevel_
 * through setVIPLevel(), which redraws everything in Refresh(). The privilege text is built from
 * two rows of the VIP table, the browsed one and the one below it, so that it lists what the level
 * adds or changes.
 */
#include "screens/shop/VIPLayer.h"

#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/shop/ChargeLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// Looks for the row by its level field first and falls back to the position in the table: with
// five rows and none marked level 3, level 3 gives rows[3]. A level found neither way gives null,
// which callers must handle. The pointer leads into the table's own vector, so it is for use at
// once, not for keeping.
const StructVIP* vipRow(int level) {
  const std::vector<StructVIP>& rows = DataManager::getInstance()->getVIPRows();
  for (const StructVIP& row : rows) {
    if (row.level == level) return &row;
  }
  return level >= 0 && level < static_cast<int>(rows.size()) ? &rows[level] : nullptr;
}

// Accepts null, since a button the layout lacks is stored as null and Refresh() passes it on
// unchecked.
void activate(OvButton* button, bool on) {
  if (!button) return;
  if (on) {
    button->active();
  } else {
    button->disable();
  }
}

}  // namespace

bool VIPLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelVIP;
  return true;
}

void VIPLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  currentLevelText_ = layout->getChild<OvText>("currentLevelText");
  if (Widget* bar = layout->requireChild<Widget>("vipLoadingBar")) {
    expBar_ = UILoadingBarProxy::create(bar, kBarTweenSeconds);
    if (expBar_) expBar_->showValueText(true);
  }
  if (Widget* number = layout->requireChild<Widget>("vipLevelImage")) {
    levelNumber_ = OvUIBitmapNumber::create(number, DynamicConfig::getInstance()->stringFromKey("VIPFontName"));
  }
  powerTitle_ = layout->requireChild<OvText>("powerTitleText");
  powerText_ = layout->requireChild<OvText>("powerText");
  levelUpRequire_ = layout->requireChild<OvText>("lvUpRequireTF");
  previous_ = layout->requireChild<OvButton>("preButton");
  next_ = layout->requireChild<OvButton>("nextButton");
  swipePrevious_ = layout->requireChild<OvButton>("Button_17");
  swipeNext_ = layout->requireChild<OvButton>("Button_18");
  if (previous_) previous_->addTouchEventListener({this, &VIPLayer::onPrevious});
  if (next_) next_->addTouchEventListener({this, &VIPLayer::onNext});
  if (swipePrevious_) swipePrevious_->addTouchEventListener({this, &VIPLayer::onSwipePrevious});
  if (swipeNext_) swipeNext_->addTouchEventListener({this, &VIPLayer::onSwipeNext});
  if (auto* charge = layout->requireChild<OvButton>("chongzhiButton")) {
    charge->addTouchEventListener({this, &VIPLayer::onCharge});
  }
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &VIPLayer::onCloseBtnClicked});
  }
}

void VIPLayer::onEnter() {
  OvPanel::onEnter();
  // Browsing done on an earlier visit is dropped, and this call also makes the first draw.
  setVIPLevel(player()->getVIPLevel());
}

// Takes the level as given, without a range check; the arrow and swipe handlers check the bounds
// before they call it. For a level without a row Refresh() shows an empty privilege text.
void VIPLayer::setVIPLevel(int level) {
  browsedLevel_ = level;
  Refresh();
}

// The bar, the level-up text and the level number follow the player, while the title, the
// privileges and the buttons follow browsedLevel_. A player of level 2 browsing level 5 still sees
// the number 2, under it the powers of VIP5.
void VIPLayer::Refresh() {
  PlayerVO* vo = player();
  if (expBar_) {
    // The maximum is set ahead of the value, so the value is measured against the current level's
    // range and not the one shown before.
    expBar_->setMaximum(static_cast<float>(vo->GetCurrentMaxVIPEXP()), true);
    expBar_->setValue(static_cast<float>(vo->GetCurrentVIPEXP()), true);
  }
  if (levelUpRequire_) levelUpRequire_->setText(ChargeLayer::vipLevelUpText());
  if (levelNumber_) levelNumber_->setNumber(vo->getVIPLevel());
  if (powerTitle_) {
    powerTitle_->setText(platform::format("VIP%d %s", browsedLevel_, card_screens::languageText("havePower")));
  }
  if (powerText_) {
    const StructVIP* row = vipRow(browsedLevel_);
    // Level 0 has no level below, so null is passed and privilegeText() compares with nothing.
    powerText_->setText(row ? privilegeText(*row, browsedLevel_ >= 1 ? vipRow(browsedLevel_ - 1) : nullptr) : "");
  }
  const int maxLevel = DataManager::getInstance()->GetMaxVIPLevel();
  // Level 0 turns both ways back off and the highest level both ways forward, so at a highest
  // level of 10 browsing stays within 0 to 10.
  activate(previous_, browsedLevel_ >= 1);
  activate(swipePrevious_, browsedLevel_ >= 1);
  activate(next_, browsedLevel_ < maxLevel);
  activate(swipeNext_, browsedLevel_ < maxLevel);
}

// Builds one line per privilege in a fixed order, each beginning with " - " and ending in a line
// break. The three tests below decide which lines appear; a line shows the level's full value, not
// the gain over the level below.
std::string VIPLayer::privilegeText(const StructVIP& row, const StructVIP* below) {
  std::string text;
  const auto line = [&](const char* key, int value) {
    text += " - " + platform::format(card_screens::languageText(key), value) + "\n";
  };
  const auto flagLine = [&](const char* key) { text += " - " + card_screens::languageText(key) + "\n"; };
  // A privilege is listed on the level that brings it or changes it; level 0 lists every one it has.
  const auto changed = [&](int StructVIP::*field) { return !below || row.*field != below->*field; };
  // Leaves out a zero as well, even where the value fell to 0, while changed() alone would print
  // it. Fields tested by changed() alone, such as buyAPtimes, can therefore show 0.
  const auto positive = [&](int StructVIP::*field) { return row.*field > 0 && changed(field); };
  // A flag that is on here and below was announced by an earlier level, so only the level that
  // switches it on lists it.
  const auto newFlag = [&](bool StructVIP::*field) { return row.*field && (!below || row.*field != below->*field); };

  // Stands in for the unchanged privileges that the tests drop: on level 4 it refers the reader to
  // level 3.
  if (below) line("vipHavePreLvPower", row.level - 1);
  if (changed(&StructVIP::buyAPtimes)) line("vipAPTimes", row.buyAPtimes);
  if (positive(&StructVIP::APLimit)) line("vipExtraAP", row.APLimit);
  if (positive(&StructVIP::SpointLimit)) line("vipExtraSP", row.SpointLimit);
  if (positive(&StructVIP::rankBattle)) line("vipRankBattleTimes", row.rankBattle);
  if (newFlag(&StructVIP::openSweep)) flagLine("vipSweepEnabled");
  if (changed(&StructVIP::miningTimes)) line("vipMiningTimes", row.miningTimes);
  if (positive(&StructVIP::friendLimit)) line("vipExtraFriend", row.friendLimit);
  if (changed(&StructVIP::demonBuyOpenTimes)) line("vipDevilGameTimes", row.demonBuyOpenTimes);
  if (positive(&StructVIP::refreshTraderTimes)) line("vipStoreTimes", row.refreshTraderTimes);
  if (newFlag(&StructVIP::spellMallOpen)) flagLine("vipMagicStoreAlwaysOpen");
  if (positive(&StructVIP::spellMallFreeResetTimes)) line("vipMagicStoreFreeResetTimes", row.spellMallFreeResetTimes);
  if (positive(&StructVIP::spellMallResetTimes)) line("vipMagicStoreResetTimes", row.spellMallResetTimes);
  if (positive(&StructVIP::shilianResetTimes)) line("vipHeroTrainingResetTimes", row.shilianResetTimes);
  // Tests against 0 instead of for a positive value, so a negative number would be listed too.
  if (row.endlessBattle != 0 && changed(&StructVIP::endlessBattle)) line("extraEndlessBattle", row.endlessBattle);
  if (positive(&StructVIP::exploreEXP_buff)) line("vipExtraExp", row.exploreEXP_buff);
  if (positive(&StructVIP::exploregold_buff)) line("vipExtraGold", row.exploregold_buff);
  // Added without a test, so the text holds at least this line for any row.
  line("vipCanBuyVIPGift", row.level);
  return text;
}

void VIPLayer::onPrevious(platform::Object*, TouchEventType event) {
  // The bound is checked here as well as in Refresh(), so the level cannot fall below 0 whatever
  // state the button is in.
  if (event == TouchEventType::kEnded && browsedLevel_ >= 1) setVIPLevel(browsedLevel_ - 1);
}

void VIPLayer::onNext(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && browsedLevel_ < DataManager::getInstance()->GetMaxVIPLevel()) {
    setVIPLevel(browsedLevel_ + 1);
  }
}

// The two wide areas turn the page when the finger slides off them: a swipe.
void VIPLayer::onSwipePrevious(platform::Object*, TouchEventType event) {
  // An ordinary tap ends with kEnded and does nothing here; the arrows take kEnded, so one touch
  // event never counts for both.
  if (event == TouchEventType::kCanceled && browsedLevel_ >= 1) setVIPLevel(browsedLevel_ - 1);
}

void VIPLayer::onSwipeNext(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kCanceled && browsedLevel_ < DataManager::getInstance()->GetMaxVIPLevel()) {
    setVIPLevel(browsedLevel_ + 1);
  }
}

void VIPLayer::onCharge(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The top-up panel is announced by a notification that carries it; only then does this panel
  // begin to hide.
  ShowWindowNotificationData::post(ChargeLayer::create(), kPanelCharge, false);
  beforeHide();
}
