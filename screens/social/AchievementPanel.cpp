/*
 * Lists achievements by category, marks the tabs that hold a finished one and collects rewards.
 * Entering asks the server for the list; the answer fills data_, which is sorted and handed to the
 * list, whose filter shows the selected tab's category. A tap on a row's reward button travels as
 * a "getReward" event to the panel, which sends one claim at a time. The answer updates data_ at
 * once, but the list gets it only in finishClaim(), after the row's animation. claiming_ guards
 * that whole stretch.
 */
#include "screens/social/AchievementPanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/OvSceneManager.h"
#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/ItemView.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Action.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/RankScreenTexts.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kCode34001[] = "34001";

}  // namespace

// Finished achievements come first, and within each group the smaller type leads: finished 7,
// unfinished 2 and finished 3 end up as 3, 7, 2. Two with equal flag and type compare as equal, so
// their order is left to the sort.
bool acivPanel_sortByFinishFlagAndID(const AchievementVO* a, const AchievementVO* b) {
  if (a->done != b->done) return a->done;
  return a->type < b->type;
}

// AchievementListItemRender

bool AchievementListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without its layout the row counts as not initialized.
  if (!layout) return false;
  ignoreContentAdaptWithSize(false);
  // The row takes over the layout's size, which playGetAction() later uses to find the middle.
  setSize(layout->getSize());
  icon_ = layout->requireChild<platform::ui::ImageView>("Icon");
  name_ = layout->requireChild<OvText>("NameTF");
  description_ = layout->requireChild<OvText>("DesTF");
  rewardNum_ = layout->requireChild<OvText>("RewardNumTF");
  if (Widget* placeholder = layout->requireChild<Widget>("RewardIcon")) rewardIcon_ = ItemIcon::create(placeholder);
  getRewardButton_ = layout->requireChild<OvButton>("GetRewardBtn");
  if (getRewardButton_) getRewardButton_->addTouchEventListener({this, &AchievementListItemRender::onGetRewardTouch});
  progressBack_ = layout->requireChild<Widget>("progressBarBG");
  // The bar is a child of its background, so hiding the background in setData() hides both, and a
  // missing background means no bar either.
  if (Widget* bar = progressBack_ ? progressBack_->requireChild<Widget>("progressBar") : nullptr) {
    progressBar_ = UILoadingBarProxy::create(bar, 0);
    if (progressBar_) progressBar_->showValueText(true);
  }
  return true;
}

// Rows are reused for other achievements, so the button and the progress are set in both
// directions: finished gives a live button and no bar, unfinished a dull button and the bar. Data
// of another type leaves the views untouched.
void AchievementListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* achievement = dynamic_cast<AchievementVO*>(data);
  if (!achievement) return;
  if (icon_) {
    icon_->loadTexture(platform::format(rank_screens::configText("achievemenIconResources"),
                                        GameUtils::string2int(achievement->picture)));
  }
  if (name_) name_->setText(achievement->title);
  if (description_) description_->setText(achievement->desc);
  ItemVO* reward = achievement->getReward();
  // A reward of 3 reads "x3"; an achievement without a reward reads "x0".
  if (rewardNum_) rewardNum_->setText("x" + std::to_string(reward ? reward->getCount() : 0));
  if (rewardIcon_ && reward) rewardIcon_->setItemType(reward->getObjectType());
  if (getRewardButton_) {
    getRewardButton_->setTouchEnabled(achievement->done);
    getRewardButton_->setBright(achievement->done);
  }
  if (progressBack_) progressBack_->setVisible(!achievement->done);
  if (progressBar_ && !achievement->done) {
    progressBar_->setMaximum(static_cast<float>(achievement->targetCount), true);
    progressBar_->setValue(static_cast<float>(achievement->progress), true);
  }
}

void AchievementListItemRender::onGetRewardTouch(platform::Object*, TouchEventType event) {
  // The row does not claim by itself; the panel registered for this event name and receives the
  // row.
  if (event == TouchEventType::kEnded) excuteListElemEvent("getReward");
}

// Plays the collecting animation over the middle of the row and holds back the layer's touches
// until it ends. The callback runs once, from onGetActionDone() at the normal end or from onExit()
// if the row leaves first.
void AchievementListItemRender::playGetAction(const platform::Callback<void()>& callback) {
  if (platform::Node* old = getChildByTag(kGetActionTag)) old->removeFromParent();
  // A run still in progress has touches switched off; they are switched on here before being
  // switched off again, so that off and on stay paired.
  if (playing_) OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(true);
  done_ = callback;
  playing_ = true;
  OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(false);
  platform::Sprite* sprite = platform::Sprite::create();
  sprite->setPosition({getSize().width / 2, getSize().height / 2});
  addChild(sprite, 0, kGetActionTag);
  sprite->runAction(platform::action::sequence(
      {OvAssetsManager::getAnimation(rank_screens::configText("achieveAciton")),
       platform::action::call(platform::Callback<void()>{this, &AchievementListItemRender::onGetActionDone})}));
}

// Can be called again without harm: playing_ lets the touches be switched back on only once per
// run.
void AchievementListItemRender::endGetAction() {
  if (platform::Node* sprite = getChildByTag(kGetActionTag)) sprite->removeFromParent();
  if (!playing_) return;
  playing_ = false;
  OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(true);
}

void AchievementListItemRender::onGetActionDone() {
  // The callback may make the list rebuild and let go of this row, so a reference holds it until
  // the method is done.
  const platform::Ref<AchievementListItemRender> keepAlive{this};
  endGetAction();
  // done_ is emptied before the call, so the callback cannot run a second time, and one stored by
  // a new playGetAction() during the call is not wiped.
  const platform::Callback<void()> callback = std::exchange(done_, {});
  if (callback) callback();
}

// A row that leaves the stage in the middle of its animation ends it there: the screen gets its touches back and
// the callback runs, off the stage, so that whoever waits for the animation is not left waiting.
void AchievementListItemRender::onExit() {
  const platform::Ref<AchievementListItemRender> keepAlive{this};
  // Remembered first, because endGetAction() clears playing_ and the decision to run the callback
  // comes later.
  const bool cut = playing_;
  if (cut) endGetAction();
  // The base class goes first so that the row no longer counts as running when the callback asks;
  // playDone() relies on that to avoid rebuilding the list.
  OvListItemRender::onExit();
  if (!cut) return;
  const platform::Callback<void()> callback = std::exchange(done_, {});
  if (callback) callback();
}

// AchievementPanel

AchievementPanel::~AchievementPanel() = default;

bool AchievementPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelAchievement;
  netWork_ = AchievementNetWork::create();
  return true;
}

void AchievementPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    // The prototype is null if its layout could not be loaded; the panel then goes without a list,
    // and the other methods check list_ for that.
    if (AchievementListItemRender* prototype = AchievementListItemRender::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
  }
  if (list_) {
    list_->setListFilterFuction({this, &AchievementPanel::listFilterFuc});
    list_->setListElemEventHandler({this, &AchievementPanel::getReward}, "getReward");
  }
  if (Widget* placeholder = layout->requireChild<Widget>("buttonpanel")) {
    tabBar_ = ToggleButtonBar::create(placeholder);
    for (int i = 0; tabBar_ && i < kCategoryCount; ++i) {
      if (auto* button = tabBar_->requireChild<OvButton>("TypeBtn" + std::to_string(i))) {
        // The tag is the category the tab stands for, counted from 1, while the names and
        // tabReminds_ count from 0: "TypeBtn0" gets tag 1, and its mark is tabReminds_[0].
        button->setTag(i + 1);
        tabBar_->addButton(button, false);
      }
      tabReminds_[i] = tabBar_->getChildByName("Remind" + std::to_string(i));
    }
    if (tabBar_) tabBar_->setSelectedHandler({this, &AchievementPanel::onTabSelected});
  }
  if (auto* close = layout->requireChild<OvButton>("closeBtn")) {
    close->addTouchEventListener({this, &AchievementPanel::onCloseBtnClicked});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// Gives null for an index outside the tabs, so an achievement with an unexpected category marks no
// tab instead of reading past the array.
Widget* AchievementPanel::getTabRemind(int index) const {
  return index >= 0 && index < kCategoryCount ? tabReminds_[index] : nullptr;
}

void AchievementPanel::onEnter() {
  OvPanel::onEnter();
  // Frees the panel for claims again after a failed one, which leaves the flag set.
  claiming_ = false;
  if (tabBar_) tabBar_->setSelectedIndex(0, true);
  refresh();
}

bool AchievementPanel::onTabSelected(OvButton* button, int) {
  // The category has to change before the list is regenerated, because listFilterFuc() reads it
  // for each entry. Switching tabs sends no request; data_ holds all categories.
  if (button) selectedCategory_ = button->getTag();
  if (list_) {
    list_->setListFilterFuction({this, &AchievementPanel::listFilterFuc});
    list_->regenerateList();
  }
  return true;
}

bool AchievementPanel::listFilterFuc(platform::Object* data) {
  auto* achievement = dynamic_cast<AchievementVO*>(data);
  return achievement && achievement->btype == selectedCategory_;
}

void AchievementPanel::refresh() {
  // The marks go out at once and return only when the answer has been read, so old ones do not
  // linger during the wait.
  for (Widget* remind : tabReminds_) {
    if (remind) remind->setVisible(false);
  }
  netWork_->getAchievementInfo({this, &AchievementPanel::onReceiveAchievements});
}

// Replaces the whole contents of data_. An answer without a "data" array therefore leaves an empty
// list and no marks, and the unlocked reminder is switched off.
void AchievementPanel::onReceiveAchievements(const rapidjson::Value& answer, const std::string&) {
  data_->clear();
  const rapidjson::Value& list = GameUtils::SafeGetValue(answer, "data");
  if (list.IsArray()) {
    for (const rapidjson::Value& element : list.GetArray()) {
      // An achievement the table does not know cannot be shown.
      if (AchievementVO* achievement = AchievementVO::create(element)) data_->add(achievement);
    }
  }
  // Sorting comes before the list receives the data, as the list is given data_ in the order it
  // should show.
  sortData();
  if (list_) list_->setDataProvider(data_);
  refreshRemind();
}

void AchievementPanel::sortData() {
  std::vector<platform::Ref<AchievementVO>> sorted;
  // The references keep the achievements alive while data_ is cleared and filled again; without
  // them the clear could release the last hold on them. The cast needs no check, as only
  // achievements are added to data_.
  for (platform::Object* object : *data_) sorted.emplace_back(static_cast<AchievementVO*>(object));
  // A stable sort keeps entries that compare as equal in their present order, so they do not swap
  // places after a claim.
  std::ranges::stable_sort(
      sorted, [](const auto& a, const auto& b) { return acivPanel_sortByFinishFlagAndID(a.get(), b.get()); });
  data_->clear();
  for (const auto& achievement : sorted) data_->add(achievement);
}

void AchievementPanel::refreshRemind() {
  for (Widget* remind : tabReminds_) {
    if (remind) remind->setVisible(false);
  }
  // Covers all categories, so the reminder outside the panel is set by a finished achievement even
  // if its category has no tab here.
  bool any = false;
  for (platform::Object* object : *data_) {
    auto* achievement = static_cast<AchievementVO*>(object);
    if (!achievement->done) continue;
    any = true;
    // Categories count from 1 and marks from 0, so category 3 lights the mark at index 2.
    if (Widget* remind = getTabRemind(achievement->btype - 1)) remind->setVisible(true);
  }
  RemindFunction::getInstance()->setAchievementUnlocked(any);
}

void AchievementPanel::getReward(OvListItemRender* row) {
  auto* achievement = row ? dynamic_cast<AchievementVO*>(row->getData()) : nullptr;
  // While a claim is open, further taps are dropped, so claimed_ still names the right achievement
  // when the answer arrives.
  if (claiming_ || !achievement) return;
  claiming_ = true;
  claimed_ = achievement;
  netWork_->getAchievementReward(achievement->tid, {this, &AchievementPanel::onReceiveReward});
}

void AchievementPanel::onReceiveReward(const rapidjson::Value& answer, const std::string&) {
  const rapidjson::Value& element = GameUtils::GetOInJsonOrFirst(answer, 34001);
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(element, "status"));
  if (status != 0) {
    // The claim flag stays set: no further claim is taken until the panel is entered again.
    claimed_ = nullptr;
    card_screens::errorWarning(kCode34001, status);
    return;
  }
  // Reached only with status 0, so a refused claim gives the player nothing and leaves data_ as it
  // is.
  GameModel::getInstance()->getPlayer()->getThingsByJson(element, false, true);
  // The list recycles its rows: the row tapped may show another achievement by now, so the claimed one's row, if it
  // is on the screen, is looked for again.
  claimedRow_ = rowShowing(claimed_.get());
  // Only data_ changes here. The list is not told yet, so the claimed row stays in view for its
  // animation, and finishClaim() then shows the new contents.
  if (claimed_) data_->remove(claimed_);
  const rapidjson::Value& next = GameUtils::SafeGetValue(element, "next");
  if (next.IsObject()) {
    // The achievement that follows the claimed one is simply appended; finishClaim() sorts it into
    // place. One missing from the table is skipped, as in the full list.
    if (AchievementVO* follower = AchievementVO::create(next)) data_->add(follower);
  }
  // Released only after rowShowing() and the removal, which both need it.
  claimed_ = nullptr;
  card_screens::errorWarning(kCode34001, status);
  AchievementListItemRender* row = claimedRow_.get();
  if (row && row->getParent()) {
    row->playGetAction({this, &AchievementPanel::playDone});
  } else {
    // No row is in place to animate, for instance after a change of tab, so the claim is finished
    // at once and the list rebuilt directly.
    finishClaim(true);
  }
}

// Finds the visible row that holds this very object, compared by pointer. Rows that are detached
// or hidden are passed over, since they may still carry data from earlier use. Null comes back for
// no list, no achievement or no match.
AchievementListItemRender* AchievementPanel::rowShowing(const AchievementVO* achievement) const {
  platform::Array* rows = list_ && achievement ? list_->getAllItemRenders() : nullptr;
  if (!rows) return nullptr;
  for (const auto& object : *rows) {
    auto* row = dynamic_cast<AchievementListItemRender*>(object.get());
    if (row && row->getParent() && row->isVisible() && row->getData() == achievement) return row;
  }
  return nullptr;
}

void AchievementPanel::playDone() {
  // A row off the stage was cut short by the list rebuilding its rows, or by the panel leaving: the list is not to
  // be rebuilt from inside that; it shows the data again when it next rebuilds.
  const AchievementListItemRender* row = claimedRow_.get();
  // A row that ran its animation to the end is still running here, so the list is rebuilt. For a
  // cut one, or with no row left, showData is false and the list is not touched.
  finishClaim(row && row->isRunning());
}

// Ends a successful claim on either path, with or without the animation. The data is sorted and
// the marks are refreshed even when the list is not given the data, so both are right by the time
// it rebuilds.
void AchievementPanel::finishClaim(bool showData) {
  claiming_ = false;
  sortData();
  if (list_ && showData) list_->setDataProvider(data_);
  refreshRemind();
}
