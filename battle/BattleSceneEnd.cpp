// The end of a battle: the record upload and its answer, the result panels, leaving the scene or starting the next
// wave, skipping to the result, instant battles, the retreat and replays.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <vector>

#include "app/GameNotificationManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleField.h"
#include "battle/BattleScene.h"
#include "battle/BattleSceneHud.h"
#include "battle/BattleUtil.h"
#include "data/BattleFunction.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/SkillFunction.h"
#include "engine/ActionResult.h"
#include "engine/Actions.h"
#include "engine/BattleEngine.h"
#include "engine/BattleStatisticsInfo.h"
#include "engine/Md5.h"
#include "net/BattleNetWork.h"
#include "platform/Log.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/guide/GuideManager.h"

namespace {

// Gives the element that holds the answer's fields: the first of a non-empty array, otherwise the
// answer itself, so an empty array is never indexed. The reference points into the answer and is
// good only as long as that lives.
const rapidjson::Value& statusElement(const rapidjson::Value& answer) {
  return answer.IsArray() && !answer.Empty() ? answer[0] : answer;
}

// The handlers below take 0 as success and show a warning carrying the number for anything else.
int statusOf(const rapidjson::Value& answer) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(statusElement(answer), "status"));
}

// The field's moving side has to be flipped once for each such unit that is skipped over or
// computed without being played.
bool isTurnSwap(int act) { return act == BATTLE_ACTION_CODE_NEW_ROUND || act == BATTLE_ACTION_CODE_HAND_OFF; }

// Joins the codes in casting order: "12" and "7" give "12,7", and no spells give "". The retreat
// signs and sends this same text.
std::string joinSpells(const platform::Array* spells) {
  std::string text;
  for (const auto& spell : *spells) {
    text += (text.empty() ? "" : ",") + static_cast<platform::String*>(spell.get())->getValue();
  }
  return text;
}

}  // namespace

// Upload.

std::string BattleScene::battleRecordSerialize() const {
  // One object per logged unit, in the order the units were added. The strings are copied into the
  // document's allocator, so the JSON does not depend on the units' own buffers.
  rapidjson::Document log(rapidjson::kArrayType);
  rapidjson::Document::AllocatorType& allocator = log.GetAllocator();
  for (const auto& object : *actionLog_) {
    const auto* unit = static_cast<const BattleActionVO*>(object.get());
    rapidjson::Value element(rapidjson::kObjectType);
    element.AddMember("act", unit->act, allocator);
    element.AddMember("c", rapidjson::Value(unit->c.c_str(), allocator), allocator);
    element.AddMember("v", rapidjson::Value(unit->v.c_str(), allocator), allocator);
    element.AddMember("n", unit->n, allocator);
    // "bo" is written only for units that carry extra info; the others have no such member.
    if (const BattleActionExtraInfo* extra = unit->getExtraInfo()) {
      rapidjson::Value bo;
      extra->transform2Json(allocator, bo);
      element.AddMember("bo", bo, allocator);
    }
    log.PushBack(element, allocator);
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  log.Accept(writer);
  return buffer.GetString();
}

// Uploads the statistics with the action log merged in. Each early way out still calls
// dealWithBattleResult, with null, so the battle ends without rewards instead of leaving the
// player on the board.
void BattleScene::sendBattleRecord() {
  // A replay drops battle_ at its start, so it has nothing to upload and goes straight to the
  // result.
  if (!battle_) {
    dealWithBattleResult(nullptr);
    return;
  }
  const BattleStatisticsInfo* statistics = BattleEngine::GetBattleStatisticsInfo(battle_.get());
  if (!statistics) {
    platform::logError("BattleScene::sendBattleRecord: the battle has no statistics");
    dealWithBattleResult(nullptr);
    return;
  }
  std::string record = statistics->Serialize();
  // The last brace closes the outermost object. Without one, insert would get npos and throw.
  const std::size_t brace = record.rfind('}');
  if (brace == std::string::npos) {
    platform::logError("BattleScene::sendBattleRecord: the statistics are not an object");
    dealWithBattleResult(nullptr);
    return;
  }
  // Adds the log as a last member by editing the text: {"a":1} becomes {"a":1,"log":[...]}. The
  // leading comma relies on the statistics having at least one member.
  record.insert(brace, ",\"log\":" + battleRecordSerialize());
  net_->sendBattleRecord(record, {this, &BattleScene::onSendBattleRecord},
                         {this, &BattleScene::onBattleRecordUnreadable});
}

void BattleScene::onBattleRecordUnreadable(const std::string&) { dealWithBattleResult(nullptr); }

void BattleScene::onSendBattleRecord(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    dealWithBattleResult(nullptr);
    GameNotificationManager::getInstance()->ErrorWarning("15010", status);
    return;
  }
  // A tutorial paused on this very target goes on after a win; after any other result its current
  // section is cancelled.
  if (GuideManager* tutorial = GuideManager::getExistingInstance();
      tutorial && tutorial->getPauseTag() == 5 && tutorial->getPauseData() == targetId_) {
    if (result_ == 1) {
      tutorial->resume(-1);
    } else {
      tutorial->cancelCrtSection();
    }
  }
  // Holds the info for the whole call, as dealWithBattleResult takes a plain pointer.
  const platform::Ref<BattleActionExtraInfo> info{BattleActionExtraInfo::create(statusElement(answer))};
  dealWithBattleResult(info);
}

// Where a finished upload, a failed one and a retreat meet. It takes over what the answer holds,
// decides whether another wave follows, then continues in one of three ways: play the instant
// battle, go to the panels at once, or turn the cards up first. A null answer skips the server's
// data but not the rest.
void BattleScene::dealWithBattleResult(BattleActionExtraInfo* answer) {
  rewards_->clear();
  if (answer) Hud::transformRewards(answer, rewards_);
  // Includes the null check, so each getProperty on the answer must stay behind a has() for its
  // key.
  const auto has = [&](const char* key) { return answer && answer->hasProperty(key); };
  const bool over = has("isOver") && answer->getProperty("isOver")->getInt() == 1;
  // Energy that is not a number or a text is kept: read as 0 it would block every fight.
  const BattleActionExtraInfo* ap = has("AP") ? answer->getProperty("AP") : nullptr;
  if (ap && (ap->getType() == BATTLE_EXTRA_INFO_INT || ap->getType() == BATTLE_EXTRA_INFO_STRING)) {
    GameModel::getInstance()->getPlayer()->setAP(ap->getInt());
  }
  if (has("mallDeadTime"))
    RemindFunction::getInstance()->setMagicStoreTime(answer->getProperty("mallDeadTime")->getInt());
  if (has("secret")) {
    const int deadline = has("secretDeadTime") ? answer->getProperty("secretDeadTime")->getInt() : 0;
    ExploreFunction::getInstance()->setSecretPointInfo(answer->getProperty("secret")->getInt(), deadline);
  }
  // A replay shows spells that were cast earlier, so it must not charge for them.
  if (!replay_) {
    for (const auto& spell : *spellsCast_) {
      SkillFunction::getInstance()->costMagic(static_cast<platform::String*>(spell.get())->getValue());
    }
  }
  // Must be worked out before the instant branch sets result_ back to 0, or a won wave would never
  // lead to the next.
  nextWave_ = !retreated_ && isMutiWaveBattle() && result_ == 1 && !over;

  if (instantResult_) {
    // The references keep the units alive while the queue is emptied and refilled. The sort is
    // stable, so units with the same n keep their order: n of 2, 1, 1 becomes 1, 1, 2 with the two
    // 1s as they were.
    std::vector<platform::Ref<BattleActionVO>> sorted;
    for (const auto& unit : *playQueue_) sorted.emplace_back(static_cast<BattleActionVO*>(unit.get()));
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->n < b->n; });
    playQueue_->clear();
    for (const auto& unit : sorted) playQueue_->add(unit.get());
    // Its 1012 unit ends the battle again, this time with the panels.
    result_ = 0;
    pendingAnimations_ = 0;
    nextBattleAction();
  } else if (resultRequested_) {
    onBattleOver();
  } else {
    field_->setAllCardsStatus(CARD_STATUS_FACE, true, {this, &BattleScene::onShowAllCardFinish});
  }
}

// The cards stay face up for one second before the battle is closed.
void BattleScene::onShowAllCardFinish() {
  battleScheduler()->scheduleOnce({this, &BattleScene::time2OverBattle}, 1.0f);
}

void BattleScene::time2OverBattle(float) { onBattleOver(); }

// Runs both in onBattleOver and in endFighting; clearing barrierPopup_ lets the second run find
// nothing to remove.
void BattleScene::closeIntroducePopups() {
  CardIntroduceLayer::getInstance()->hideCardIntroduce();
  if (barrierPopup_) {
    barrierPopup_->removeFromParent();
    barrierPopup_ = nullptr;
  }
}

void BattleScene::onBattleOver() {
  // Replays, retreats and waves with a successor normally leave without a panel.
  bool skip = replay_ || nextWave_ || retreated_;
  const bool alwaysShowLoss = battleType_ == BATTLE_TYPE_RANKED_PVP || battleType_ == BATTLE_TYPE_TOWER ||
                              battleType_ == BATTLE_TYPE_ACTIVITY_BOSS;
  // Overrides the skip: a retreat from the tower (result_ 2) still shows the lose panel, while a
  // retreat from a campaign stage leaves directly.
  if (alwaysShowLoss && result_ == 2) skip = false;
  // Shown when going on from a floor divisible by 5: with floor_ at 10 it appears, at 12 it does
  // not.
  if (battleType_ == BATTLE_TYPE_TOWER && nextWave_ && floor_ % 5 == 0) {
    GameNotificationManager::getInstance()->Warning("towerRecoverEvery5", true);
  }
  closeIntroducePopups();
  if (skip) {
    onLeaveBattleOverScene(nullptr);
  } else if (result_ == 1) {
    hud_->showWinPanel(rewards_, {this, &BattleScene::onLeaveBattleOverScene});
  } else {
    hud_->showLosePanel(alwaysShowLoss, battleType_, rewards_, {this, &BattleScene::onLeaveBattleOverScene});
  }
}

// Clears the battle first, then asks for the next wave or leaves and records the progress.
// endFighting leaves result_, targetId_, nextWave_ and rewards_ alone, because the steps after it
// still read them.
void BattleScene::onLeaveBattleOverScene(OvPanel* panel) {
  // Keeps this object alive to the end of the method, since members are still used after the scene
  // has been left.
  const platform::Ref<BattleScene> kept{this};
  endFighting();
  if (nextWave_) {
    request4ContinueBattle(battleType_ == BATTLE_TYPE_TOWER ? "-1" : targetId_, battleType_, BEGIN_BATTLE_NORMAL);
  } else {
    leaveBattleScene();
    // Progress counts only for a won live battle with no wave to follow, so a hidden chapter is
    // marked as passed after its last wave and not before.
    if (!replay_ && result_ == 1) {
      const int point = GameUtils::string2int(targetId_);
      if (battleType_ == BATTLE_TYPE_CAMPAIGN) {
        // Without a "resultStar" reward the stage was won with no stars.
        const int stars = GameUtils::binaryToDecimal(Hud::resultStars(rewards_), false);
        BattleFunction::getInstance()->setOpenNewPoint(ExploreFunction::getInstance()->FinishPoint(point, stars));
      } else if (battleType_ == BATTLE_TYPE_SECRET_POINT) {
        ExploreFunction::getInstance()->setSecretPointInfo(0, 0);
      } else if (battleType_ == BATTLE_TYPE_HIDDEN_CHAPTER) {
        if (ChapterVO* chapter = ExploreFunction::getInstance()->getChapterInfo(point))
          chapter->setIsHiddenPointPass(1);
      }
    }
  }
  losePanelChoice_ = Hud::losePanelChoice(panel);
  // Applied after every wave, then emptied so that the same rewards cannot be applied twice.
  Hud::applyRewards(rewards_);
  rewards_->clear();
}

// Clears the state of one battle. With a next wave pending, the board and auto-fight are kept;
// otherwise both are reset. It destroys the log and the engine's battle, so the record must have
// been serialised before.
void BattleScene::endFighting() {
  removeObservers();
  setBattleStartActions(nullptr);
  hud_->reset(nextWave_);
  if (!nextWave_) autoFight_ = false;
  closeIntroducePopups();
  if (!nextWave_) field_->clear();
  setOperability(false);
  paused_ = true;
  playQueue_->clear();
  pendingAnimations_ = 0;
  actionLog_->clear();
  chosenSpell_ = nullptr;
  battle_.reset();
}

// Skip to the result.

void BattleScene::onShowResult(platform::Object*) {
  // The battle is already decided, so there is nothing left to skip.
  if (result_ != 0) return;
  // Makes dealWithBattleResult go straight to onBattleOver, without turning up the cards and
  // waiting.
  resultRequested_ = true;
  // With the end unit already queued the outcome is known, and nothing needs computing.
  const bool endQueued = std::any_of(playQueue_->begin(), playQueue_->end(), [](const auto& unit) {
    return static_cast<BattleActionVO*>(unit.get())->act == BATTLE_ACTION_CODE_FINISH;
  });
  if (endQueued) {
    justPlayLastAction();
    return;
  }
  GameNotificationManager::getInstance()->showLoadingBar();
  battleScheduler()->scheduleOnce({this, &BattleScene::time2GetBattleResult}, 0);
}

void BattleScene::time2GetBattleResult(float) {
  if (pendingAnimations_ > 0) return;  // the last finish of the group calls again
  // The engine is ahead of the board by the queued units. Their turn changes are applied here,
  // before the queue is emptied, so that getMovingSide names the side the engine expects to move.
  for (const auto& object : *playQueue_) {
    if (isTurnSwap(static_cast<BattleActionVO*>(object.get())->act)) field_->onTurnPlayer();
  }
  const bool ended = getBattleResultImmediately();
  GameNotificationManager::getInstance()->hideLoadingBar();
  if (ended) {
    justPlayLastAction();
  } else {
    resultRequested_ = false;
    GameNotificationManager::getInstance()->Warning("cantGetBattleResult", true);
  }
}

// Lets the computer play both sides from the current position until the battle ends. True only
// when the last queued unit is the end unit; a loop that stopped because a command gave nothing
// returns false.
bool BattleScene::getBattleResultImmediately() {
  // An instant battle keeps the opening units its start queued, to play them before the rest: emptied here, they
  // would never be shown, and the later units would act on cards and terrain the board never got.
  if (!instantResult_) playQueue_->clear();
  if (!battle_) return false;
  // The engine ends every battle by its turn limit; the bound only guards against a fault of its own.
  for (int step = 0; step < 100000; ++step) {
    const OwnerSides side = field_->getMovingSide() == 1 ? kSide1 : kSide2;
    const std::unique_ptr<IAIAction> decision = BattleEngine::GetAIAction(battle_.get(), side, AIType::kDefault);
    // No decision counts as passing the turn, so the battle still moves on.
    std::unique_ptr<IAction> action = decision ? decision->ConvertToAction() : std::make_unique<SkipAction>();
    if (recordAIActionProcess(action.release())) break;
  }
  return !playQueue_->empty() &&
         playQueue_->at<BattleActionVO>(playQueue_->count() - 1)->act == BATTLE_ACTION_CODE_FINISH;
}

// Takes ownership of the command, also when it returns early, which is why the caller releases its
// pointer.
bool BattleScene::recordAIActionProcess(IAction* command) {
  const std::unique_ptr<IAction> action{command};
  if (!battle_ || !action) return true;
  ActionResult result;
  BattleEngine::Act(battle_.get(), action.get(), result);
  rapidjson::Document json;
  json.Parse(result.Serialize().c_str());
  std::string error;
  platform::Array* units = parseUnits(json, &error);
  // A refused command is replaced by a skip. A refused skip is not retried but falls through to
  // the return below, so this recursion goes one level deep at most.
  if (!units && action->Type() != ActionTypes::kSkip) {
    platform::logError("BattleScene: the computer's command %s was refused (%s); skipping", action->ToJsonString(),
                       error);
    return recordAIActionProcess(new SkipAction());
  }
  if (!units || units->empty()) return true;
  bool ended = false;
  for (const auto& object : *units) {
    auto* unit = static_cast<BattleActionVO*>(object.get());
    // The same unit goes into both lists: the queue is what gets played, the log is what gets
    // uploaded.
    playQueue_->add(unit);
    actionLog_->add(unit);
    if (isTurnSwap(unit->act)) field_->onTurnPlayer();
    if (unit->act == BATTLE_ACTION_CODE_FINISH) ended = true;
  }
  return ended;
}

void BattleScene::justPlayLastAction() {
  if (playQueue_->empty()) return;
  // Holds the unit, which clearing the queue might otherwise free.
  const platform::Ref<BattleActionVO> last{playQueue_->at<BattleActionVO>(playQueue_->count() - 1)};
  playQueue_->clear();
  // The unit is started directly, not through nextBattleAction, so the count is set here, before
  // the unit can report its finish.
  pendingAnimations_ = 1;
  playBattleAction(last);
}

// An instant battle is computed and uploaded before it is shown: the units wait in the queue until
// dealWithBattleResult sorts and plays them.
void BattleScene::time2GetBattleProcess(float) {
  const bool ended = getBattleResultImmediately();
  GameNotificationManager::getInstance()->hideLoadingBar();
  if (ended) sendBattleRecord();
}

// Retreat.

std::string BattleScene::checkSafe(const std::string& spells) const {
  // For spells "12,7" and battle "b1" the hashed text is "12,7b1-", the salt and "-". The spells
  // must be the exact text sent with the request.
  return Md5Hex(spells + battleId_ + "-" + BattleStatisticsInfo::Salt() + "-");
}

void BattleScene::onFallback() {
  // Neither case asks the server for a retreat; leaving early just jumps to the result.
  if (replay_ || instantResult_) {
    onShowResult();
    return;
  }
  const std::string spells = joinSpells(spellsCast_);
  signature_ = checkSafe(spells);
  // Playback waits for the answer, and goes on when the server refuses.
  pauseBattleActions(true);
  net_->fallBack(battleType_, battleId_, spells, signature_, {this, &BattleScene::onFallbackResponse});
}

void BattleScene::onFallbackResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("15013", status);
    pauseBattleActions(false);
    return;
  }
  // Both must be set before dealWithBattleResult, which reads them to rule out a next wave.
  result_ = 2;
  retreated_ = true;
  playQueue_->clear();
  const platform::Ref<BattleActionExtraInfo> info{BattleActionExtraInfo::create(statusElement(answer))};
  dealWithBattleResult(info);
}

// Replay.

void BattleScene::battleReplayHandler(const rapidjson::Value& answer, const std::string&) {
  const rapidjson::Value& json = statusElement(answer);
  const int status = statusOf(answer);
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("15003", status);
    return;
  }
  const rapidjson::Value& log = GameUtils::SafeGetValue(json, "log");
  // Element 0 is the battle's start data, which a live start would have had to pass too.
  if (!log.IsArray() || log.Empty() || !isPlayableBattle(log[0])) {
    showRefusedBattle("BattleScene::battleReplayHandler");
    return;
  }
  // Reached only after the checks above, so a refused replay leaves the present battle's state as
  // it was.
  battle_.reset();
  replay_ = true;
  nextWave_ = false;
  noFormation_ = true;
  instantResult_ = false;
  const platform::Ref<platform::Array> units{parseBattleActionsData(log)};
  // A record without its end unit still ends, as a loss.
  const bool ends = !units->empty() && units->at<BattleActionVO>(units->count() - 1)->act == BATTLE_ACTION_CODE_FINISH;
  if (!ends) {
    // The added end unit comes one after the last: a last n of 7 gives 8, and an empty record
    // gives 0.
    const int n = units->empty() ? 0 : units->at<BattleActionVO>(units->count() - 1)->n + 1;
    units->add(BattleActionVO::create(BATTLE_ACTION_CODE_FINISH, "", "0", n));
  }
  setBattleStartActions(units);
  const rapidjson::Value& start = log[0];
  battleType_ = static_cast<BattleType>(GameUtils::SafeGetInt(GameUtils::SafeGetValue(start, "btype")));
  battleId_ = BattleUtil::textOf(GameUtils::SafeGetValue(start, "bid"));
  const auto text = [&](const char* key) { return BattleUtil::textOf(GameUtils::SafeGetValue(start, key)); };
  const rapidjson::Value& map = GameUtils::SafeGetValue(start, "map");
  // The map may arrive as text or as JSON; the latter is serialised, because initBattleInfo takes
  // a string. There are no drops to pass for a replay.
  initBattleInfo(GameUtils::SafeGetValue(start, "data"), GameUtils::SafeGetValue(start, "askill"), text("auid"),
                 text("duid"), map.IsString() ? map.GetString() : GameUtils::jsonSerialize(map), nullptr);
}
