/*
 * Shows the day's tasks sorted by state, lets the player claim their prizes and follows the
 * progress of an extra box. Opening only sends a request; onReceiveTasks turns the answer into
 * rows, box state and remind flag, and then calls time2Show(). The rows leave the network to the
 * panel: their buttons raise named list events that it handles. A successful claim, for a task or
 * for the box, ends in the same request, so that a task answer is what brings rows and box up to
 * date. Widgets missing from the layout stay null and are checked before use.
 */
#include "screens/social/DailyTaskPanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/tables/DataManager.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/guide/GuideData.h"
#include "screens/social/RankScreenTexts.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// Rank for sorting: 0 claimable, 1 open, 2 claimed. Claimable is tested first, so it wins should
// both flags be set; the row's setData picks its button with the same precedence.
int statusOrder(const DailyTaskVO* task) { return task->claimable ? 0 : task->claimed ? 2 : 1; }

// The EXP a task gives with each of its prizes, by the player's level when the task was handed out.
int taskEXP(const DailyTaskVO* task) { return (task->level * task->EXPScale + 305) / 10 * 10; }

}  // namespace

// Compares ranks only, so of two tasks with equal rank neither comes before the other. That gives
// the strict ordering a sort needs and leaves ties to the stable sort in onReceiveTasks.
bool sortDailyTaskVOByStatus(const DailyTaskVO* a, const DailyTaskVO* b) { return statusOrder(a) < statusOrder(b); }

// DailyTaskRewardListItemRender

DailyTaskRewardListItemRender* DailyTaskRewardListItemRender::create(float height) {
  return platform::makeInitialized<DailyTaskRewardListItemRender>(height);
}

bool DailyTaskRewardListItemRender::init(float height) {
  // The fields are filled in before the base init runs, so that it already finds them when it sets
  // up the cell.
  textGap = 2;
  fontSize = GameConfig::getInstance()->fontSize20;
  textColor = {18, 6, 0};
  extraWidth = 10;
  return ItemAndCountItemRender::init(height);
}

// DailyTaskListItemRender

bool DailyTaskListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  // Sizing by content is turned off first, so that the layout's size set next stays the size of
  // the row.
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  name_ = layout->requireChild<OvText>("TaskNameTF");
  rewardButton_ = layout->requireChild<OvButton>("RewardButton");
  finishButton_ = layout->requireChild<OvButton>("FinishButton");
  gotoButton_ = layout->requireChild<OvButton>("goto");
  if (rewardButton_) rewardButton_->addTouchEventListener({this, &DailyTaskListItemRender::onRewardTouch});
  if (gotoButton_) gotoButton_->addTouchEventListener({this, &DailyTaskListItemRender::onGotoTouch});
  if (Widget* placeholder = layout->requireChild<Widget>("RewardList")) {
    // The cell gets the placeholder's height, and createCloneInstance passes its own height on, so
    // the cells for further prizes match it.
    if (auto* cell = DailyTaskRewardListItemRender::create(placeholder->getSize().height)) {
      rewards_ = OvList::create(cell, placeholder, OvListDirection::kHorizontal, false);
    }
    if (rewards_) {
      // The prizes are only looked at: without touch the inner list does not compete with the
      // vertical task list for a drag that starts on it.
      rewards_->setListClippingEnabled(false);
      rewards_->setTouchEnabled(false);
    }
  }
  icon_ = layout->getChild<platform::ui::ImageView>("taskicon");
  return true;
}

// The panel reads the task back with getData() when a button of the row is pressed, which is why
// the base gets the data too. Data other than a DailyTaskVO leaves the widgets as they were.
void DailyTaskListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* task = dynamic_cast<DailyTaskVO*>(data);
  if (!task) return;
  if (name_) {
    name_->setText(task->desc + "(" + std::to_string(task->progress) + "/" + std::to_string(task->val) + ")");
  }
  // Visibility and touch change together, so a hidden button cannot take a touch meant for the one
  // that is shown.
  const auto showOnly = [](OvButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setTouchEnabled(shown);
  };
  // The three conditions exclude each other and cover all combinations, so one button shows. With
  // both flags false that is the goto button.
  showOnly(rewardButton_, task->claimable);
  showOnly(finishButton_, !task->claimable && task->claimed);
  showOnly(gotoButton_, !task->claimable && !task->claimed);
  if (rewards_) {
    // Each prize is followed by its own EXP entry, so two prizes give four cells and a task
    // without prizes shows no EXP.
    platform::Array* items = platform::Array::create();
    for (const RewardVector& prize : task->rewards) {
      if (ItemVO* item = ItemVO::create(prize)) items->add(item);
      items->add(ItemVO::create(kObjectEXP, taskEXP(task), ""));
    }
    rewards_->setDataProvider(items);
  }
  if (icon_) icon_->loadTexture(platform::format(rank_screens::configText("taskIconResource"), task->picture));
}

// After setData just one button is visible, so the order matters only for a row that has no data
// yet. The result is null if none is shown or the layout lacks them.
OvButton* DailyTaskListItemRender::getAvailableBtn() const {
  for (OvButton* button : {gotoButton_, rewardButton_, finishButton_}) {
    if (button && button->isVisible()) return button;
  }
  return nullptr;
}

// Acts on the end of the touch alone, so that one press raises one event. The name must match the
// one the panel registers in initPanel, or the press would not reach its handler.
void DailyTaskListItemRender::onRewardTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("onButtonClick");
}

void DailyTaskListItemRender::onGotoTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("onQuickOpenButtonClick");
}

// DailyTaskPanel

DailyTaskPanel::~DailyTaskPanel() = default;

bool DailyTaskPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelDailyTask;
  setComponentName("DailyTaskPanel");
  // Made here and not in initPanel, because the requests use it without a check and must not
  // depend on the widgets being built.
  netWork_ = DailyTaskNetWork::create();
  return true;
}

void DailyTaskPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->setTouchEnabled(true);
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &DailyTaskPanel::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("TaskList")) {
    if (DailyTaskListItemRender* prototype = DailyTaskListItemRender::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
  }
  if (list_) {
    list_->setListElemEventHandler({this, &DailyTaskPanel::onButtonClick}, "onButtonClick");
    list_->setListElemEventHandler({this, &DailyTaskPanel::onQuickOpenButtonClick}, "onQuickOpenButtonClick");
  }
  boxText_ = layout->requireChild<OvText>("Label_14");
  if (Widget* bar = layout->requireChild<Widget>("ProgressBar_11")) boxBar_ = UILoadingBarProxy::create(bar, 0);
  boxButton_ = layout->requireChild<OvButton>("Box_Button");
  if (boxButton_) boxButton_->addTouchEventListener({this, &DailyTaskPanel::onBoxClick});
  boxImage_ = layout->requireChild<platform::ui::ImageView>("box_image");
  // The image itself stays transparent and serves as the touch area of the earned box; showBox
  // adds the animation to it.
  if (boxImage_) {
    boxImage_->setTouchEnabled(true);
    boxImage_->setOpacity(0);
    boxImage_->addTouchEventListener({this, &DailyTaskPanel::onBoxClick});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

bool DailyTaskPanel::canShow() { return card_screens::isFunctionOpen(GameFuction::kTask); }

// False holds the opening back until onReceiveTasks calls time2Show(). If the request fails or its
// status is not 0, onHttpRequestFail() is called instead.
bool DailyTaskPanel::beforeShow() {
  requestTasks();
  return false;
}

void DailyTaskPanel::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void DailyTaskPanel::onEnter() {
  OvPanel::onEnter();
  // onExit removes this observer under the same name; the two must stay paired, so that a panel
  // off the stage is not called.
  platform::NotificationCenter::getInstance()->addObserver({this, &DailyTaskPanel::onNewDay}, kNewDayComesNotification);
}

void DailyTaskPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kNewDayComesNotification);
  OvPanel::onExit();
}

void DailyTaskPanel::onNewDay(platform::Object*) { requestTasks(); }

void DailyTaskPanel::requestTasks() {
  netWork_->getDailyTaskInfo({this, &DailyTaskPanel::onReceiveTasks}, {}, {this, &DailyTaskPanel::onTasksFail});
}

void DailyTaskPanel::onTasksFail(const std::string&) { onHttpRequestFail(""); }

// A status other than 0 returns before anything is changed, so rows, box and flag of an earlier
// answer remain.
void DailyTaskPanel::onReceiveTasks(const rapidjson::Value& answer, const std::string&) {
  const rapidjson::Value& element = GameUtils::GetOInJsonOrFirst(answer, 32000);
  const auto value = [&](const rapidjson::Value& json, const char* key) -> const rapidjson::Value& {
    return GameUtils::SafeGetValue(json, key);
  };
  const int status = GameUtils::SafeGetInt(value(element, "status"));
  if (status != 0) {
    card_screens::errorWarning("32000", status);
    onHttpRequestFail("");
    return;
  }
  // The references keep the tasks alive while they are sorted and until the array holds them.
  std::vector<platform::Ref<DailyTaskVO>> tasks;
  const rapidjson::Value& data = value(element, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& row : data.GetArray()) {
      const std::string id = GameUtils::SafeGetString(value(row, "id"));
      // The table supplies text, goal and prizes, the answer only progress, state and level. An id
      // the table does not know is logged and skipped, and the remaining tasks still appear.
      DailyTaskVO* task = getDailyTaskInfo(*DataManager::getInstance(), id);
      if (!task) {
        platform::logInfo("DailyTaskPanel: no daily task %s in the table", id);
        continue;
      }
      const int taskStatus = GameUtils::SafeGetInt(value(row, "status"));
      // Capped at the goal: a progress of 7 for a task whose val is 5 shows as (5/5).
      task->progress = std::min(GameUtils::SafeGetInt(value(row, "progress")), task->val);
      // Status 1 is claimable and 2 is claimed; any other value leaves both flags false, which
      // counts as open.
      task->claimable = taskStatus == 1;
      task->claimed = taskStatus == 2;
      task->level = GameUtils::SafeGetInt(value(row, "level"));
      tasks.emplace_back(task);
    }
  }
  // Without "extra" the box keeps what it showed rather than an empty 0/0.
  if (const rapidjson::Value* extra = GameUtils::SafeFindObject(element, "extra")) showBox(*extra);
  // Stable, so tasks of equal rank keep the order of the answer: A, B, C, D with statuses 2, 0, 1,
  // 0 become C, B, D, A.
  std::ranges::stable_sort(tasks,
                           [](const auto& a, const auto& b) { return sortDailyTaskVOByStatus(a.get(), b.get()); });
  platform::Array* rows = platform::Array::create();
  bool anyClaimable = false;
  for (const auto& task : tasks) {
    rows->add(task);
    anyClaimable |= task->claimable;
  }
  if (list_) list_->setDataProvider(rows);
  // The flag says that some task can be claimed, as the claim answer and the hub read it.
  RemindFunction::getInstance()->setFlag(kViewUpdateDailyTask, anyClaimable);
  time2Show();
}

void DailyTaskPanel::showBox(const rapidjson::Value& extra) {
  const auto number = [&](const char* key) { return GameUtils::SafeGetInt(GameUtils::SafeGetValue(extra, key)); };
  boxId_ = GameUtils::SafeGetString(GameUtils::SafeGetValue(extra, "id"));
  const int done = number("cm");
  const int total = number("tt");
  if (boxText_) boxText_->setText(std::to_string(done) + "/" + std::to_string(total));
  // The casts come before the division, which would otherwise drop the fraction: 3 of 8 gives
  // 37.5, where whole numbers would give 0. A total of 0 gives an empty bar instead of a division
  // by zero.
  if (boxBar_) boxBar_->setValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) * 100 : 0, true);
  const int status = number("status");
  // Status 1 means earned, and the animated image takes the place of the button. At any other
  // status the button shows in its dimmed state and takes touches only at 0, when a press previews
  // the prize.
  boxClaimable_ = status == 1;
  if (boxImage_) {
    boxImage_->setVisible(boxClaimable_);
    if (boxClaimable_) {
      // This runs for each answer that carries a box, so the children left from last time go
      // before the animation is added again.
      boxImage_->getVirtualRenderer()->removeAllChildren();
      OvAssetsManager::addAnimateTo(boxImage_, rank_screens::configText("missionRewardAnimation"), true);
    }
  }
  if (boxButton_) {
    boxButton_->setVisible(!boxClaimable_);
    boxButton_->setBright(boxClaimable_);
    boxButton_->setTouchEnabled(status == 0 || status == 1);
  }
}

void DailyTaskPanel::onButtonClick(OvListItemRender* row) {
  auto* task = row ? dynamic_cast<DailyTaskVO*>(row->getData()) : nullptr;
  if (!task) return;
  claimed_ = task;
  // Nothing is marked as claimed here; the row changes once onReceiveReward has asked for the
  // tasks again.
  netWork_->getDailyTaskReward(std::to_string(task->tid), {this, &DailyTaskPanel::onReceiveReward});
}

// Button and image share this handler. An earned box is claimed through the same call and answer
// handler as a task, with boxId_ in place of the tid.
void DailyTaskPanel::onBoxClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (boxClaimable_) {
    netWork_->getDailyTaskReward(boxId_, {this, &DailyTaskPanel::onReceiveReward});
    return;
  }
  // Not earned yet: the box shows the card it holds.
  const platform::Ref<DailyTaskVO> box{getDailyTaskInfo(*DataManager::getInstance(), boxId_)};
  // Card id, star and quality come from places 1, 2 and 3 of the first prize, hence at least four
  // entries: {x, 57, 3, 2} previews card 57 with star 3 and quality 2. Otherwise the press does
  // nothing.
  if (!box || box->rewards.empty() || box->rewards[0].size() < 4) return;
  const RewardVector& prize = box->rewards[0];
  CardVO* card = CardVO::create(std::to_string(prize[1]));
  if (!card) return;
  card->star = prize[2];
  card->setQuality(prize[3]);
  CardIntroduceLayer::getInstance()->showCardIntroduce(card, CardIntroduceLayer::kSourceButton,
                                                       dynamic_cast<Widget*>(getParent()));
}

void DailyTaskPanel::onReceiveReward(const rapidjson::Value& answer, const std::string&) {
  const rapidjson::Value& element = GameUtils::GetOInJsonOrFirst(answer, 32001);
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(element, "status"));
  if (status != 0) {
    card_screens::errorWarning("32001", status);
    return;
  }
  player()->getThingsByJson(element, true, false);
  bool anyClaimable = false;
  // The static_cast relies on onReceiveTasks putting nothing but DailyTaskVO in the list. Without
  // a list an empty array stands in and the flag becomes false.
  for (platform::Object* object : list_ ? *list_->getDataProvider() : *platform::Array::create()) {
    anyClaimable |= static_cast<DailyTaskVO*>(object)->claimable;
  }
  RemindFunction* remind = RemindFunction::getInstance();
  remind->setFlag(kViewUpdateDailyTask, anyClaimable);
  remind->setFlag(kViewUpdateTaskAllDone, GameUtils::SafeGetInt(GameUtils::SafeGetValue(element, "taskAllDone")) != 0);
  // The claim answer changes no row by itself, so the tasks are fetched anew; onReceiveTasks then
  // sets the flag again from the fresh states.
  requestTasks();
  // Posted after both flags are set, so that a listener reading them sees the new values.
  postViewUpdate(kViewUpdateDailyTask);
}

void DailyTaskPanel::onQuickOpenButtonClick(OvListItemRender* row) {
  auto* task = row ? dynamic_cast<DailyTaskVO*>(row->getData()) : nullptr;
  if (!task) return;
  // The handler may lead to this panel being released; the extra reference keeps it alive until
  // beforeHide() has returned.
  const platform::Ref<DailyTaskPanel> keepAlive{this};
  if (quickOpen_) quickOpen_(task);
  beforeHide();
}

// Points the guide at the button of the first row, which after sorting is a claimable task if
// there is one. Without a list or a row the target passed on is null.
void DailyTaskPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  auto* first = list_ ? dynamic_cast<DailyTaskListItemRender*>(list_->getListRender()->getRow(0)) : nullptr;
  Widget* target = first ? first->getAvailableBtn() : nullptr;
  card_powerup::maskAndIndicate(target, step);
}
