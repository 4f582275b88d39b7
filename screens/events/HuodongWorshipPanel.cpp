/*
 * Shows the leaders of three boards and lets the player worship them for AP. Entering the panel
 * requests the boards, and the answer fills the texts, heads, user ids and cool-downs by board
 * index 0 to 2. A worship tap sends that index and keeps it in lastBoard_, which the reward answer
 * uses to place the floating text and to set the right button. After a successful reward the
 * boards are requested again. Cool-downs arrive as end times and are turned into seconds left
 * against the server's clock.
 */
#include "screens/events/HuodongWorshipPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/UIAnimatedText.h"
#include "net/StoreNetWork.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/social/OtherPlayerLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// The position is the board index used by the arrays, the handlers and the worship request; the
// text is the board's key in the info answer.
constexpr const char* kBoards[] = {"rank", "endless", "explore"};
constexpr int kAPObjectType = 9;

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }
int serverTime() { return OvTimeManager::getInstance()->getSystemTime(); }
std::string textOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetString(GameUtils::SafeGetValue(json, key));
}
int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}

// The board's first value: the rank as a percentage, the endless wins, the explore point as chapter-point.
std::string firstValue(int board, const rapidjson::Value& json) {
  if (board == 0) return textOf(json, "r") + "%";
  if (board == 1) return textOf(json, "w");
  const int point = intOf(json, "ps");
  // Split by hundreds without padding: 1203 becomes "12-3" and 310 becomes "3-10".
  return std::to_string(point / 100) + "-" + std::to_string(point % 100);
}

}  // namespace

// Constructor and destructor are defined here, where OtherPlayerLayer is a complete type; the
// header only declares the class that profile_ refers to.
HuodongWorshipPanel::HuodongWorshipPanel() = default;
HuodongWorshipPanel::~HuodongWorshipPanel() = default;

bool HuodongWorshipPanel::init() {
  if (!OvPanel::init()) return false;
  setComponentName(kComponentName);
  return true;
}

void HuodongWorshipPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  using Handler = void (HuodongWorshipPanel::*)(platform::Object*, TouchEventType);
  // Each board has its own handler because the touch callback carries no board index; the order
  // here must follow kBoards.
  const Handler worshipHandlers[] = {&HuodongWorshipPanel::rankEventHandler, &HuodongWorshipPanel::endlessEventHandler,
                                     &HuodongWorshipPanel::exploreEventHandler};
  const Handler headHandlers[] = {&HuodongWorshipPanel::checkPic1, &HuodongWorshipPanel::checkPic2,
                                  &HuodongWorshipPanel::checkPic3};
  for (int i = 0; i < kBoardCount; ++i) {
    // Layout names count from 1, so board 0 uses "PlayHead_1", "CD1" and so on.
    const std::string n = std::to_string(i + 1);
    if ((heads_[i] = layout->requireChild<platform::ui::ImageView>("PlayHead_" + n))) {
      heads_[i]->setTouchEnabled(true);
      heads_[i]->addTouchEventListener({this, headHandlers[i]});
    }
    levels_[i] = layout->requireChild<OvText>("LvTF_" + n);
    names_[i] = layout->requireChild<OvText>("PlayName_" + n);
    if (Widget* clock = layout->requireChild<Widget>("CD" + n)) clocks_[i] = OvTimer::create(clock);
    if ((worshipButtons_[i] = layout->requireChild<Widget>("WorshipButton_" + n))) {
      worshipButtons_[i]->addTouchEventListener({this, worshipHandlers[i]});
    }
    coolDownButtons_[i] = layout->requireChild<Widget>("TimeButton" + n);
  }
  // "Word_8" to "Word_10" hold the boards' first values and "Word_11" to "Word_13" their "c"
  // values, which is why the second value of board i sits at i + kBoardCount.
  for (int i = 0; i < kBoardCount * 2; ++i) values_[i] = layout->requireChild<OvText>("Word_" + std::to_string(8 + i));
  floating_ = OvAnimatedTextWithIcon::create();
  addChild(floating_);
  // Not added as a child here; the Ref member holds the profile window until showProfile posts it.
  profile_ = OtherPlayerLayer::create();
}

bool HuodongWorshipPanel::canShow() {
  // An empty warning means the feature is open; otherwise the warning itself tells the player why
  // the tab stays closed.
  const std::string warning = player()->getGameFuctionUnavailableWarning(GameFuction::kYingxiongbang);
  if (!warning.empty()) {
    card_screens::toast(warning);
    return false;
  }
  return OvPanel::canShow();
}

void HuodongWorshipPanel::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void HuodongWorshipPanel::onEnter() {
  OvPanel::onEnter();
  refresh();
}

void HuodongWorshipPanel::refresh() {
  HuodongNetWork::getInstance()->getWorshipInfo({this, &HuodongWorshipPanel::onWorshipInfoResponse});
}

void HuodongWorshipPanel::onWorshipInfoResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  // On an error the boards keep what they showed before.
  if (status != 0) {
    card_screens::errorWarning("40000", status);
    return;
  }
  for (int i = 0; i < kBoardCount; ++i) {
    const rapidjson::Value& board = GameUtils::SafeGetValue(answer, kBoards[i]);
    if (heads_[i]) {
      heads_[i]->loadTexture(
          GameUtils::getFilePathFromCardFolder(textOf(board, "p"), CARD_SIZE::kSmall, FileExtension::kJpg));
    }
    if (levels_[i]) levels_[i]->setText(textOf(board, "l"));
    if (names_[i]) names_[i]->setText(textOf(board, "n"));
    if (values_[i]) values_[i]->setText(firstValue(i, board));
    if (values_[i + kBoardCount]) values_[i + kBoardCount]->setText(textOf(board, "c"));
    // Kept for showProfile, which opens the leader's profile by this id.
    userIds_[i] = textOf(board, "uid");
  }
  // The server sends one end time per board; a board without one counts as ready.
  const rapidjson::Value& ends = GameUtils::SafeGetValue(answer, "cd");
  for (int i = 0; i < kBoardCount; ++i) {
    const bool known = ends.IsArray() && i < static_cast<int>(ends.Size());
    // An end time of 5000 at server time 4700 leaves 300 seconds. An end already past gives a
    // negative number, which SetButtonTime treats as ready.
    SetButtonTime(i, known ? GameUtils::SafeGetInt(ends[i]) - serverTime() : 0);
  }
}

void HuodongWorshipPanel::SetButtonTime(int board, int seconds) {
  if (board < 0 || board >= kBoardCount) return;
  // Zero and below mean ready: the clock is then left untouched and just the two buttons swap.
  const bool coolingDown = seconds > 0;
  if (coolingDown && clocks_[board]) {
    // The clock is halted before it gets a new time and then started as a countdown, since it may
    // still be running from an earlier answer.
    clocks_[board]->startTimer(false);
    clocks_[board]->setTime(seconds);
    clocks_[board]->startTimer(true, kTimerCountDown);
  }
  if (worshipButtons_[board]) worshipButtons_[board]->setVisible(!coolingDown);
  if (coolDownButtons_[board]) coolDownButtons_[board]->setVisible(coolingDown);
}

void HuodongWorshipPanel::worship(int board) {
  HuodongNetWork::getInstance()->getWorshipReward(std::to_string(board),
                                                  {this, &HuodongWorshipPanel::onWorshipRewardResponse});
  // The reward handler reads no board from the answer, so this index tells it which button and
  // which column to use.
  lastBoard_ = board;
}

void HuodongWorshipPanel::onWorshipRewardResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status == 0) {
    // An AP or end time the answer leaves out keeps the energy and the button as they are: read as 0 the energy
    // would be gone, and with it every fight and sweep.
    if (const auto end = GameUtils::SafeFindInt(answer, "cd")) SetButtonTime(lastBoard_, *end - serverTime());
    if (const auto ap = GameUtils::SafeFindInt(answer, "AP")) {
      // "AP" is the new total, so the gain must be taken before setAP overwrites the old one: 40
      // before and 55 now show "+15". A loss gets its minus sign from to_string, and no change
      // shows "0".
      const int gain = *ap - player()->getAP();
      if (floating_) {
        // The columns are 180 apart, so the text rises at x 80, 260 or 440 for boards 0, 1 and 2.
        floating_->show((gain > 0 ? "+" : "") + std::to_string(gain),
                        {180.f * static_cast<float>(lastBoard_) + 80, 140}, platform::Color{255, 255, 255}, 20,
                        kAPObjectType, animated_text::kRise | animated_text::kFade);
      }
      player()->setAP(*ap);
    }
    // Requests the boards again, so the counts and all three cool-downs come from the server after
    // the worship.
    refresh();
  }
  // Success has its own text under the same code.
  card_screens::errorWarning("40001", status);
}

void HuodongWorshipPanel::rankEventHandler(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) worship(0);
}
void HuodongWorshipPanel::endlessEventHandler(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) worship(1);
}
void HuodongWorshipPanel::exploreEventHandler(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) worship(2);
}

void HuodongWorshipPanel::showProfile(int board) {
  if (!profile_) return;
  ShowWindowNotificationData::post(profile_, kPanelCurrentQueue, true);
  // The ids are empty until the first successful info answer has filled them.
  profile_->setUserId(userIds_[board]);
}

void HuodongWorshipPanel::checkPic1(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) showProfile(0);
}
void HuodongWorshipPanel::checkPic2(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) showProfile(1);
}
void HuodongWorshipPanel::checkPic3(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) showProfile(2);
}

void HuodongWorshipPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  // Whatever the step's data says, the guide points at the first board's button.
  Widget* target = worshipButtons_[0];
  // Set even when null, so the guide does not keep the target of an earlier step.
  guide->setTargetWidget(target);
  if (!target) return;
  guide->showScreenMask(target, nullptr);
  const platform::Rect hole = guide->getMaskedArea();
  guide->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                            step->textPos);
}
