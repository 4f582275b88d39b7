// The running battle: commands to the engine, playback of the result units group by group, turns, spells, touches
// and the tutorial steps of the battle screen.

#include <algorithm>
#include <vector>

#include "app/GameNotificationManager.h"
#include "app/OvSceneManager.h"
#include "app/SceneTag.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BarrierView.h"
#include "battle/BattleField.h"
#include "battle/BattleScene.h"
#include "battle/BattleSceneHud.h"
#include "battle/BattleUtil.h"
#include "data/DataCopies.h"
#include "data/tables/DataManager.h"
#include "engine/ActionResult.h"
#include "engine/Actions.h"
#include "engine/BattleEngine.h"
#include "kit/RGBALayout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/guide/DialogView.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

namespace {

// Accepts a JSON number or the same number written as text, so 7 and "7" read alike.
int numberOf(const rapidjson::Value& json) {
  if (json.IsString()) return GameUtils::string2int(json.GetString());
  return GameUtils::SafeGetInt(json);
}

int number(const std::string& text) { return GameUtils::string2int(text); }

// May be null when no tutorial exists, so callers test it before use.
GuideManager* guide() { return GuideManager::getExistingInstance(); }

}  // namespace

// Commands.

void BattleScene::request4BattleAction(int type, int a, int b, int c) {
  // The meaning of a, b and c depends on the type; callers fill the unused ones with -2.
  IAction* action = nullptr;
  switch (type) {
    case BATTLE_ACTION_ATTACK: action = new AttackAction(a, b); break;
    case BATTLE_ACTION_MOVE_AND_ATTACK: action = new MoveAndAttackAction(a, b, c); break;
    case BATTLE_ACTION_MOVE: action = new MoveAction(a, b); break;
    case BATTLE_ACTION_OPEN: action = new OpenAction(a); break;
    case BATTLE_ACTION_SKIP: action = new SkipAction(); break;
    case BATTLE_ACTION_AUTO: action = new AutoAction(); break;
    // The order is swapped here: callers pass the spell code as a and the cell as b, so (5, 12)
    // becomes ConjureAction(12, 5).
    case BATTLE_ACTION_CONJURE: action = new ConjureAction(b, a); break;
    // An unknown type leaves before execute, so nothing is played and operability stays as it was.
    default: return;
  }
  _request4BattleAction(action);
}

// Takes ownership of the raw pointer; the action is freed when execute returns.
void BattleScene::_request4BattleAction(IAction* action) { execute(std::unique_ptr<IAction>(action), false); }

// Runs one command through the engine and plays back what it reports. The fromComputer flag
// decides how a refusal is handled: the player gets a warning and another try, the computer falls
// back to a skip.
void BattleScene::execute(std::unique_ptr<IAction> action, bool fromComputer) {
  if (!action) return;
  if (!battle_) {
    platform::logInfo("BattleScene: no battle to act on");
    return;
  }
  ActionResult result;
  BattleEngine::Act(battle_.get(), action.get(), result);
  const std::string text = result.Serialize();
  platform::logInfo("battleActions:%s", text);
  rapidjson::Document json;
  json.Parse(text.c_str());
  std::string error;
  // Null means the engine refused the command; an empty array is a valid answer and still goes to
  // playback.
  platform::Array* units = parseUnits(json, &error);
  if (units) {
    playBattleActions(units);
    return;
  }
  if (!fromComputer) {
    GameNotificationManager::getInstance()->ErrorWarning("battleAction", number(error));
    // Playing an empty list runs straight to onAllBattleActionPlayOver, which works out again who
    // may act and so gives control back after the refusal.
    playBattleActions(platform::Array::create());
    return;
  }
  // Asking the computer again would give the same refused command: its side skips instead.
  if (action->Type() != ActionTypes::kSkip) {
    platform::logError("BattleScene: the computer's command %s was refused (%s); skipping", action->ToJsonString(),
                       error);
    // The nested call carries a skip, so a second refusal falls through to the lines below and the
    // recursion ends there.
    execute(std::make_unique<SkipAction>(), true);
    return;
  }
  platform::logError("BattleScene: the computer's skip was refused (%s); the player takes over", error);
  setOperability(true);
}

// Turns the engine's JSON into action units, in arrival order. Returns null only for an error
// unit, whose text goes to error if that is given; JSON that is not an array gives an empty list.
platform::Array* BattleScene::parseUnits(const rapidjson::Value& units, std::string* error) {
  platform::Array* parsed = platform::Array::create();
  if (!units.IsArray()) return parsed;
  for (const rapidjson::Value& element : units.GetArray()) {
    // The number n places a unit in its group, so an element without it cannot be played and is
    // passed over.
    if (!element.IsObject() || !element.HasMember("n")) continue;
    const int act = numberOf(GameUtils::SafeGetValue(element, "act"));
    if (act == BATTLE_ACTION_CODE_ERROR) {
      if (error) *error = BattleUtil::textOf(GameUtils::SafeGetValue(element, "v"));
      // One error unit discards the whole list, including units already parsed before it.
      return nullptr;
    }
    BattleActionExtraInfo* extra = element.HasMember("bo") ? BattleActionExtraInfo::create(element["bo"]) : nullptr;
    parsed->add(BattleActionVO::create(act, BattleUtil::textOf(GameUtils::SafeGetValue(element, "c")),
                                       BattleUtil::textOf(GameUtils::SafeGetValue(element, "v")),
                                       numberOf(GameUtils::SafeGetValue(element, "n")), extra));
  }
  return parsed;
}

// Wraps parseUnits for callers that need a list in every case: an error becomes a warning on
// screen and an empty array.
platform::Array* BattleScene::parseBattleActionsData(const rapidjson::Value& units) {
  std::string error;
  if (platform::Array* parsed = parseUnits(units, &error)) return parsed;
  GameNotificationManager::getInstance()->ErrorWarning("battleAction", number(error));
  return platform::Array::create();
}

// Playback.

void BattleScene::playBattleActions(platform::Array* units) {
  // Units left over from an earlier command are dropped, not played before the new ones.
  playQueue_->clear();
  if (units && !units->empty()) {
    std::vector<platform::Ref<BattleActionVO>> sorted;
    for (const auto& unit : *units) {
      // The references keep the units alive while they are sorted and moved between containers.
      // The log receives them in arrival order, before sorting.
      sorted.emplace_back(static_cast<BattleActionVO*>(unit.get()));
      actionLog_->add(unit.get());
    }
    // Sorting puts equal n side by side, which nextBattleAction relies on to cut a group off the
    // front. Units numbered 2, 1, 2 become 1, 2, 2 and play as two groups.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->n < b->n; });
    for (const auto& unit : sorted) playQueue_->add(unit.get());
  }
  // Input is off during playback; onAllBattleActionPlayOver turns it back on when it is the
  // player's move.
  setOperability(false);
  nextBattleAction();
}

// Starts groups from the front of the queue until one has animations outstanding, playback is
// paused or the queue runs dry. The unused float lets the scheduler call it directly.
void BattleScene::nextBattleAction(float) {
  // Groups that finish at once are started by this loop, not by the finish notices, so a long run of them never
  // nests; and a group never starts while another is still playing.
  if (paused_ || startingGroups_ || pendingAnimations_ > 0) return;
  startingGroups_ = true;
  while (!paused_ && pendingAnimations_ == 0) {
    if (playQueue_->empty()) {
      // Has to be cleared before the handover: a tutorial step resumed from there may call
      // nextBattleAction, which returns at once while the flag is set.
      startingGroups_ = false;
      onAllBattleActionPlayOver();
      return;
    }
    const int n = playQueue_->at<BattleActionVO>(0)->n;
    std::vector<platform::Ref<BattleActionVO>> group;
    std::vector<platform::Ref<BattleActionVO>> deaths;
    while (!playQueue_->empty() && playQueue_->at<BattleActionVO>(0)->n == n) {
      // The reference is taken before removal, so the unit survives leaving the queue.
      const platform::Ref<BattleActionVO> unit{playQueue_->at<BattleActionVO>(0)};
      playQueue_->removeAt(0);
      (unit->act == BATTLE_ACTION_CODE_DEATH ? deaths : group).push_back(unit);
    }
    // Deaths go last, so a card is still on the field for the other units of its group. Attack,
    // death, lose HP is started as attack, lose HP, death.
    group.insert(group.end(), deaths.begin(), deaths.end());
    // Set before the first unit starts, because some units post their finish during
    // playBattleAction and that notice has to find its count. One finish is expected per unit; a
    // missing one would hold up the queue.
    pendingAnimations_ = static_cast<int>(group.size());
    for (const auto& unit : group) {
      platform::logInfo("playingAction:(n:%d,act:%d)", unit->n, unit->act);
      playBattleAction(unit);
      // The finish unit sets the result and zeroes the count, so the rest of its group is not
      // started.
      if (result_ != 0 && pendingAnimations_ == 0) break;
    }
    if (resultRequested_ && pendingAnimations_ == 0 && result_ == 0) {
      startingGroups_ = false;
      // Covers a group that finished inside this loop, where onBattleActionFinish returns without
      // acting. The requested result takes the place of the next group.
      battleScheduler()->scheduleOnce({this, &BattleScene::time2GetBattleResult}, 0);
      return;
    }
  }
  startingGroups_ = false;
}

// Receives one notice per finished unit, with the action code as its object. It first serves a
// tutorial waiting for that code, then counts the group down and moves playback on when the last
// unit is done.
void BattleScene::onBattleActionFinish(platform::Object* object) {
  const auto* code = dynamic_cast<platform::Integer*>(object);
  if (GuideManager* tutorial = guide(); tutorial && tutorial->getPauseTag() == 2 && code) {
    const std::string text = std::to_string(code->getValue());
    // The awaited code is compared first. A notice that equals the step's jump condition instead
    // resumes at jumpTo, which lets a step branch on what happened in the battle.
    if (text == tutorial->getPauseData()) {
      tutorial->resume(-1);
    } else if (GuideData* step = getCrtStepData(); step && text == step->jumpCondition) {
      tutorial->resume(step->jumpTo);
    }
  }
  // A late notice, for instance after the finish unit zeroed the count, must not push it below
  // zero.
  if (pendingAnimations_ <= 0) return;
  // The count drops before the flag is tested, so a unit that finishes at once is still counted
  // while the loop in nextBattleAction keeps control. With three pending, the first two notices
  // stop here and the third goes on.
  if (--pendingAnimations_ > 0 || startingGroups_) return;
  if (resultRequested_) {
    battleScheduler()->scheduleOnce({this, &BattleScene::time2GetBattleResult}, 0);
  } else {
    nextBattleAction();
  }
}

// Runs when the notification is done, so the new round's unit holds back the next group until
// then.
void BattleScene::onNewRoundShown() { BattleUtil::postActionFinish(BATTLE_ACTION_CODE_NEW_ROUND); }
void BattleScene::onEnemyTurnShown() { BattleUtil::postActionFinish(BATTLE_ACTION_CODE_HAND_OFF); }

// Starts one unit on the field or the HUD. The strings c and v depend on the code: c is mostly a
// card id, v a number or a target. Cases that animate nothing post their own finish, since the
// group waits for one.
void BattleScene::playBattleAction(BattleActionVO* unit) {
  const std::string& c = unit->c;
  const std::string& v = unit->v;
  BattleActionExtraInfo* extra = unit->getExtraInfo();
  switch (unit->act) {
    // These codes have nothing to show but still count towards their group, so they report their
    // finish immediately.
    case BATTLE_ACTION_CODE_NONE:
    case 1014:
    case 1019:
    case 1021:
    case 1029: BattleUtil::postActionFinish(unit->act); break;
    case BATTLE_ACTION_CODE_DEATH: {
      // Asked before killCard, so items fly out only for a card that was on the field when it
      // died.
      const bool found = field_->getCardByID(c) != nullptr;
      const platform::Point position = field_->killCard(c, true);
      hud_->cardDead(c);
      const std::string drop = extra ? extra->getString() : "";
      if (found && !drop.empty()) hud_->gainItems(drop, position);
      break;
    }
    case BATTLE_ACTION_CODE_REVIVE: field_->reviveCard(c, v); break;
    case BATTLE_ACTION_CODE_MOVE: field_->moveTo(c, v); break;
    case BATTLE_ACTION_CODE_ATTACK: field_->attackCard(c, v); break;
    case BATTLE_ACTION_CODE_TURN_OVER: field_->turnCard(c); break;
    case BATTLE_ACTION_CODE_LOSE_HP: field_->getHurt(c, number(v)); break;
    case BATTLE_ACTION_CODE_NEW_ROUND:
      // The unit counts rounds from zero: a v of 0 shows as round 1.
      hud_->setRound(number(v) + 1);
      field_->onTurnPlayer();
      field_->showBattleEventNotification("NewRoundCome", {this, &BattleScene::onNewRoundShown});
      break;
    // Healing is negative damage: a v of 30 calls getHurt with -30.
    case BATTLE_ACTION_CODE_GAIN_HP: field_->getHurt(c, -number(v)); break;
    case BATTLE_ACTION_CODE_TREAT: field_->triggerTreat(c); break;
    case BATTLE_ACTION_CODE_HAND_OFF:
      field_->onTurnPlayer();
      field_->showBattleEventNotification("EnemyTurn", {this, &BattleScene::onEnemyTurnShown});
      break;
    case BATTLE_ACTION_CODE_FINISH:
      // Any value other than "1" is stored as 2; 0 is kept for a battle still running.
      result_ = v == "1" ? 1 : 2;
      // Drops what the rest of the group would still report; later notices then find nothing to
      // count.
      pendingAnimations_ = 0;
      // With an instant result the battle ends here, otherwise the record is sent first.
      if (instantResult_) {
        onBattleOver();
      } else {
        sendBattleRecord();
      }
      break;
    case BATTLE_ACTION_CODE_REMOVE_CARD: field_->killCard(c, true); break;
    case BATTLE_ACTION_CODE_REMOVE_BUFF: field_->removeBuffFromCard(c, number(v)); break;
    case BATTLE_ACTION_CODE_ADD_BUFF: field_->addBuffForCard(c, number(v), extra ? extra->getInt() : 0); break;
    case BATTLE_ACTION_CODE_ATTACK_CHANGED: field_->setCardATK(c, number(v)); break;
    case BATTLE_ACTION_CODE_ACT_CHANGED: field_->setCardACT(c, number(v)); break;
    case BATTLE_ACTION_CODE_CARD_ADDED:
      if (CardVO* card = creatCardVOByBattleActionExtraInfo(extra)) {
        CardView* view = CardView::create();
        view->setVO(card);
        field_->addCard(view, true, true);
      }
      // Posted even if the card could not be built, so that bad data costs one card and not the
      // whole playback.
      BattleUtil::postActionFinish(unit->act);
      break;
    case BATTLE_ACTION_CODE_MAGIC:
      spellsCast_->add(platform::String::create(v));
      // The last three digits are cut off by the division: 12003 triggers 12, while the HUD and
      // the list of cast spells get the full code.
      field_->triggerMagic(number(v) / 1000);
      hud_->onMagicCasted(v);
      break;
    case BATTLE_ACTION_CODE_BARRIER_ADDED: {
      const std::string id = extra && extra->hasProperty("id") ? extra->getProperty("id")->getString() : "";
      BarrierVO* barrier = getBarrier(*DataManager::getInstance(), id);
      const int index = barrier && extra->hasProperty("index") ? extra->getProperty("index")->getInt() : 0;
      if (!barrier) {
        platform::logInfo("BATTLE_ACTION_CODE_BARRIER_ADDED:barrier not fonund");
      } else if (!BattleUtil::isOnBoard(index)) {
        platform::logError("BATTLE_ACTION_CODE_BARRIER_ADDED: cell %d is off the board!", index);
      } else {
        // Cells are numbered row by row. On a board 5 columns wide, cell 7 would be column 2, row
        // 1.
        barrier->column = index % BattleUtil::kColumns;
        barrier->row = index / BattleUtil::kColumns;
        field_->addBarrier(barrier);
      }
      // All three outcomes above end here, so a missing barrier or a bad cell does not stall the
      // group.
      BattleUtil::postActionFinish(unit->act);
      break;
    }
    case BATTLE_ACTION_CODE_BARRIER_REMOVED: field_->removeBarrierByIndex(number(v)); break;
    case BATTLE_ACTION_CODE_BARRIER_ATTACKED: field_->attackBarrier(c, number(v)); break;
    case BATTLE_ACTION_CODE_MISS: field_->attackMiss(c); break;
    case BATTLE_ACTION_CODE_RANGE_CHANGED: field_->setCardRange(c, number(v)); break;
    case BATTLE_ACTION_CODE_MAGIC_EFFECT: field_->triggerSkill(c, number(v) / 1000, true, ""); break;
    case BATTLE_ACTION_CODE_BEAT_BACK: field_->fightBack(c); break;
    case BATTLE_ACTION_CODE_ATTACK_HIDDEN: field_->atkHideCard(c, v, extra ? extra->getInt() : 0); break;
    case BATTLE_ACTION_CODE_BARRIER_EVENT: field_->triggerBarrierEvent(number(c), v); break;
    case BATTLE_ACTION_CODE_SKILL_START: field_->skillActionStart(c, number(v)); break;
    // A code without a case of its own is taken as the skill number and passed whole, unlike the
    // magic effect, whose number is v divided by 1000.
    default: field_->triggerSkill(c, unit->act, false, extra ? extra->getString() : ""); break;
  }
}

// Builds a card from the properties of an added-card unit. Absent properties read as empty text or
// 0, so a missing index means cell 0. Returns null without info, off the board or for an unknown
// cid.
CardVO* BattleScene::creatCardVOByBattleActionExtraInfo(BattleActionExtraInfo* info) const {
  if (!info) return nullptr;
  const auto text = [&](const char* name) {
    return info->hasProperty(name) ? info->getProperty(name)->getString() : "";
  };
  const auto integer = [&](const char* name) {
    return info->hasProperty(name) ? info->getProperty(name)->getInt() : 0;
  };
  const int index = integer("index");
  if (!BattleUtil::isOnBoard(index)) {
    platform::logError("BattleScene: card %s added on cell %d, off the board!", text("ucid"), index);
    return nullptr;
  }
  CardVO* card = getCardByCID(*DataManager::getInstance(), text("cid"));
  if (!card) return nullptr;
  card->ucid = text("ucid");
  card->owner = integer("uid");
  card->column = index % BattleUtil::kColumns;
  card->row = index / BattleUtil::kColumns;
  card->setLevel(integer("level"));
  card->setQuality(integer("pinzhi"));
  card->setUpGrade(integer("qianghua"));
  // Maximum and current HP come from the same property, so the card arrives at full health.
  card->setMaxHp(integer("hp"));
  card->setHp(integer("hp"));
  card->setAttack(integer("atk"));
  // Face down needs an explicit 0: without the property the card lies face up.
  card->faceDown = info->hasProperty("open") && integer("open") == 0;
  return card;
}

// Turns.

bool BattleScene::hasMovableOwnCard() const {
  // Looks for one living card of owner 1 that shows its face and can move; face-down cards do not
  // count.
  for (const auto& object : *field_->getAliveCards()) {
    const auto* view = static_cast<const CardView*>(object.get());
    if (view->getVO()->owner == 1 && view->getStatus() == CARD_STATUS_FACE && view->isMoveable()) return true;
  }
  return false;
}

// Decides who acts once the queue is empty: the computer, the player, or the engine on the
// player's behalf. Nothing is started after a result, which ends the chain of turns.
void BattleScene::onAllBattleActionPlayOver() {
  if (result_ != 0) return;
  // The computer's moves start on the next frame, so that a battle of moves that finish at once never nests.
  if (field_->getMovingSide() == 2) {
    if (!DynamicConfig::getInstance()->booleanFromKey("battleWithAI")) {
      // With the computer switched off by configuration, side 2 is moved by hand too.
      setOperability(true);
    } else {
      battleScheduler()->scheduleOnce({this, &BattleScene::autoFight}, 0);
    }
  } else if (!hasMovableOwnCard()) {
    // Without a movable card the player could not choose one, so the engine picks the command even
    // when auto-fight is off.
    GameNotificationManager::getInstance()->Warning("cantSelectAnyCard", true);
    battleScheduler()->scheduleOnce({this, &BattleScene::autoFight}, 0);
  } else if (!autoFight_) {
    setOperability(true);
    // A tutorial pause whose data is "2" ends when the player gets control, besides ending on a
    // finish notice with that code.
    if (GuideManager* tutorial = guide(); tutorial && tutorial->getPauseTag() == 2 && tutorial->getPauseData() == "2") {
      tutorial->resume(-1);
    }
  } else {
    battleScheduler()->scheduleOnce({this, &BattleScene::autoFight}, 0);
  }
}

// Lets the engine choose a command for whichever side is to move, so it serves the player's
// auto-fight as well as the computer.
void BattleScene::autoFight(float) {
  // The call is often scheduled, and the battle may have ended or gone by the time it runs.
  if (!battle_ || result_ != 0) return;
  const OwnerSides side = field_->getMovingSide() == 1 ? kSide1 : kSide2;
  const std::unique_ptr<IAIAction> decision = BattleEngine::GetAIAction(battle_.get(), side, AIType::kDefault);
  // No decision means a skip. Passing true makes a refusal end in a skip instead of a request for
  // the same command again.
  execute(decision ? decision->ConvertToAction() : std::make_unique<SkipAction>(), true);
}

void BattleScene::setOperability(bool operability) {
  // Field and HUD are switched together, so cards and buttons do not disagree about whose move it
  // is.
  field_->setOperability(operability);
  hud_->setOperability(operability);
  if (operability && BattleUtil::canUseMagic(battleType_) && hud_->hasSpells()) {
    // Signalled whenever control is given with usable spells, not just on the first turn.
    if (GuideManager* tutorial = guide()) tutorial->triggerGuide(kGuideTriggerBattleOperable, GuideManager::kNoValue);
  }
}

void BattleScene::pauseBattleActions(bool pause) {
  // Pauses are not counted: two pauses are undone by one resume, and a repeated call has no
  // effect.
  if (paused_ == pause) return;
  // Stops new groups from starting. Animations already running still report their finish and are
  // counted down.
  paused_ = pause;
  if (!pause) battleScheduler()->scheduleOnce({this, &BattleScene::nextBattleAction}, 0);
}

// Notifications.

void BattleScene::onAutoFight(platform::Object*) {
  autoFight_ = true;
  field_->deselect();
  // If the player could act at this moment, the engine moves at once, with input switched off
  // first. During playback the flag alone is enough, as onAllBattleActionPlayOver reads it at the
  // end.
  if (field_->getOperability()) {
    setOperability(false);
    autoFight();
  }
}

// Only the flag changes: an automatic move already scheduled still runs, and control returns on
// the next turn.
void BattleScene::onCancelAutoFight(platform::Object*) { autoFight_ = false; }

// A spell that needs a target is armed on the field and waits for a cell; one without a target is
// cast right away or turned down.
void BattleScene::onChooseMagic(platform::Object* object) {
  auto* spell = dynamic_cast<SkillVO*>(object);
  if (!spell) return;
  chosenSpell_ = spell;
  const SkillBaseVO* base = DataManager::getInstance()->getSkillBaseByTypeForRead(spell->sid);
  const int targetType = base ? base->stargetType : 0;
  if (!BattleField::isNoTargetMagic(targetType)) {
    field_->setMagic(spell);
    return;
  }
  if (field_->getAoeMagicAvailableFreed(spell)) {
    // The cell -1 stands for no target and takes the same path as a tapped cell.
    const platform::Ref<platform::Integer> cell{platform::Integer::create(-1)};
    onCastMagic(cell);
  } else {
    GameNotificationManager::getInstance()->Warning("haveNoAvailableMagicTiget", true);
    onCancelMagic();
  }
}

void BattleScene::onCastMagic(platform::Object* object) {
  const auto* cell = dynamic_cast<platform::Integer*>(object);
  if (!chosenSpell_ || !cell) return;
  // The code is read before onCancelMagic clears the chosen spell.
  const int code = number(chosenSpell_->subid);
  onCancelMagic();
  request4BattleAction(BATTLE_ACTION_CONJURE, code, cell->getValue(), -2);
}

void BattleScene::onCancelMagic(platform::Object*) {
  // The scene and the field each hold the chosen spell, so both are cleared together.
  chosenSpell_ = nullptr;
  field_->setMagic(nullptr);
}

void BattleScene::onSkipCurrentRound(platform::Object*) {
  // The skip button does nothing while a tutorial step is active, which keeps the battle in the
  // state the step was written for.
  if (getCrtStepData()) return;
  field_->deselect();
  request4BattleAction(BATTLE_ACTION_SKIP, -2, -2, -2);
}

void BattleScene::onPauseBattle(platform::Object* object) {
  if (const auto* paused = dynamic_cast<platform::Boolean*>(object)) pauseBattleActions(paused->getValue());
}

// Shows the details of the tapped card, barrier or spell and holds playback meanwhile. Card and
// spell panels resume it through onIntroducePanelHide, the barrier popup through
// showBarrierIntroduce.
void BattleScene::onCheckElement(platform::Object* element) {
  platform::ui::Widget* root = getRootWidget();
  if (auto* card = dynamic_cast<CardView*>(element)) {
    CardIntroduceLayer::getInstance()->showCardIntroduce(card->getVO(), 0, root,
                                                         {this, &BattleScene::onIntroducePanelHide});
    pauseBattleActions(true);
  } else if (auto* barrier = dynamic_cast<BarrierView*>(element)) {
    showBarrierIntroduce(true, barrier->getVO());
  } else if (auto* spell = dynamic_cast<SkillVO*>(element)) {
    CardIntroduceLayer::getInstance()->showMagicIntroduce(spell, root, {this, &BattleScene::onIntroducePanelHide});
    pauseBattleActions(true);
  }
  field_->deselect();
}

void BattleScene::onIntroducePanelHide(OvPanel*) { pauseBattleActions(false); }

void BattleScene::showBarrierIntroduce(bool show, platform::Object* object) {
  // An open popup goes first, so there is at most one. Playback resumes only on a plain close;
  // when another barrier replaces it, the pause carries over.
  if (barrierPopup_) {
    barrierPopup_->removeFromParent();
    barrierPopup_ = nullptr;
    if (!show) pauseBattleActions(false);
  }
  auto* barrier = dynamic_cast<BarrierVO*>(object);
  if (!show || !barrier) return;
  BarrierIntroduce* popup = BarrierIntroduce::create();
  popup->setBarrier(barrier);
  addChild(popup, 1);
  barrierPopup_ = popup;
  pauseBattleActions(true);
}

// Touches.

bool BattleScene::onTouchBegan(const platform::Touch& touch) {
  // Assumed ignored until the checks pass, so that each early return also silences the moves and
  // the end of this touch.
  touchIgnored_ = true;
  platform::Scene* running = OvSceneManager::sharedManager()->GetCurrentScene();
  if (!running || running->getTag() != kSceneBattle || !touchEnabled_) return false;
  const platform::Point point = touch.location;
  if (GuideData* step = getCrtStepData(); step && guide()) {
    // Such a step ends with a tap anywhere. While the tutorial is paused the tap is swallowed
    // without advancing.
    if (step->finishImmediately) {
      if (!guide()->isPaused()) guide()->nextStep(-1);
      return true;
    }
    // During other steps a touch outside the masked area is refused, so neither the HUD nor the
    // board sees it.
    if (!guide()->isMaskedAreaTouched(point)) return false;
  }
  if (barrierPopup_) {
    // The tap that closes the popup is used up by it and does not select a card underneath.
    showBarrierIntroduce(false, nullptr);
    return true;
  }
  touchIgnored_ = false;
  // The HUD is asked before the board, and a touch it takes cancels an armed spell.
  touchTakenByHud_ = platform::ui::TouchGroup::onTouchBegan(touch);
  if (touchTakenByHud_) {
    if (chosenSpell_) onCancelMagic();
    return true;
  }
  if (field_->isTouched(point)) field_->touchBeginHandler(point);
  return true;
}

void BattleScene::onTouchMoved(const platform::Touch& touch) {
  if (touchIgnored_) return;
  if (touchTakenByHud_) {
    platform::ui::TouchGroup::onTouchMoved(touch);
  } else if (field_->isTouched(touch.location)) {
    field_->touchMovedHandler(touch.location);
  } else {
    // Reached when the finger leaves the board.
    field_->hideIndicator(false);
  }
}

void BattleScene::onTouchEnded(const platform::Touch& touch) {
  // Reads the flag and sets it again, so a second end for the same touch does nothing until the
  // next onTouchBegan.
  if (std::exchange(touchIgnored_, true)) return;
  const platform::Point point = touch.location;
  if (getCrtStepData() && guide() && !guide()->isMaskedAreaTouched(point)) {
    // The press began inside the mask but was released outside, so the widgets see a cancel and
    // the tutorial does not advance.
    platform::ui::TouchGroup::onTouchCancelled(touch);
    return;
  }
  if (std::exchange(touchTakenByHud_, false)) {
    OvLayer::onTouchEnded(touch);
    return;
  }
  if (!field_->isTouched(point)) {
    // Releasing off the board is how the player drops an armed spell without casting it.
    if (chosenSpell_) onCancelMagic();
    return;
  }
  const int cell = field_->touchEndedHandler(point);
  // The test for a cell of 0 or more matters because guideTargetCell_ is -1 without a target, and
  // a -1 from the field would otherwise match it.
  if (cell >= 0 && cell == guideTargetCell_ && guide()) guide()->nextStep(-1);
}

void BattleScene::onTouchCancelled(const platform::Touch& touch) { onTouchEnded(touch); }

// Tutorial.

void BattleScene::guideMaskOnCell(int cell, GuideData* step) {
  GuideManager* tutorial = guide();
  if (!tutorial || cell < 0) return;
  // Remembered so that onTouchEnded can advance the tutorial when this cell is tapped. A negative
  // cell returns above, leaving no target.
  guideTargetCell_ = cell;
  const platform::Rect rect = field_->getCellRect(cell);
  tutorial->showScreenMask(rect, getRootWidget());
  // The indicator points at the centre of the cell: an origin of (100, 200) and a size of 60 by 80
  // give (130, 240).
  tutorial->showClickIndicator({rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2}, step->text,
                               step->textPos, getRootWidget());
}

void BattleScene::guideMaskOnWidget(platform::ui::Widget* widget, GuideData* step) {
  GuideManager* tutorial = guide();
  if (!tutorial || !widget) return;
  tutorial->setTargetWidget(widget);
  tutorial->showScreenMask(widget, getRootWidget());
  // Read back after the mask is shown, because the hole is derived from the widget there.
  const platform::Rect hole = tutorial->getMaskedArea();
  tutorial->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                               step->textPos, getRootWidget());
}

// Carries out one tutorial step, chosen by subSeq, with extraData read differently by each kind. A
// case shows something and waits, or asks through advance or jump to move on; the move happens
// once, at the end.
void BattleScene::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // Cleared before the new step is set up, so a tap on the previous step's cell cannot advance
  // this one.
  guideTargetCell_ = -1;
  GuideManager* tutorial = guide();
  if (!tutorial || !step) return;
  const std::string& data = step->extraData;
  bool advance = false;
  int jump = -1;
  bool longPress = true;
  switch (step->subSeq) {
    case 1:
      guideMaskOnCell(number(data), step);
      longPress = false;
      break;
    case 3: tutorial->pause(5, data); break;
    case 4:
      tutorial->showIntroduce(step->text, static_cast<float>(number(data)), getRootWidget());
      // Lifted again by guideClear, which knows the steps that hold playback.
      pauseBattleActions(true);
      break;
    case 5: guideMaskOnWidget(hud_->magicButton(), step); break;
    case 6: {
      longPress = false;
      const CardVO* card = field_->getCardByCID(data);
      if (card) {
        guideMaskOnCell(BattleUtil::cr2index(card->column, card->row), step);
      } else {
        // The card is not on the field, so the step is left for jumpTo; a negative jumpTo is not
        // followed.
        jump = step->jumpTo;
      }
      break;
    }
    case 7: guideMaskOnWidget(hud_->firstMagic(), step); break;
    case 8: tutorial->pause(8); break;
    case 9: {
      const platform::Rect rect = field_->getCellRect(number(data));
      tutorial->showPointer({rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2}, step->text,
                            step->textPos, getRootWidget());
      break;
    }
    // Waits for the action code in data. onBattleActionFinish does the matching, including the
    // alternative jump condition.
    case 10: tutorial->pause(2, data, "", step->jumpCondition, step->jumpTo); break;
    case 11:
    case 12: {
      longPress = false;
      // Step 11 has a card id in front of the two cells, step 12 just the cells: "1001_3_8" moves
      // card 1001 from 3 to 8, "3_8" moves a picture. Text with too few parts shows nothing.
      const std::vector<std::string> parts = GameUtils::split(data, "_");
      const std::size_t first = step->subSeq == 11 ? 1 : 0;
      if (parts.size() < first + 2) break;
      const int from = number(parts[first]);
      const int to = number(parts[first + 1]);
      // Stays an empty sprite if step 11 names a card that is not found, so the indicator still
      // has something to move.
      platform::Sprite* hint = platform::Sprite::create();
      if (step->subSeq == 11) {
        if (CardVO* card = getCardByCID(*DataManager::getInstance(), parts[0])) {
          CardView* ghost = CardView::create();
          ghost->setVO(card);
          hint = ghost;
        }
      } else {
        BattleUtil::showPicture(hint, "201");
      }
      const platform::Rect a = field_->getCellRect(from);
      const platform::Rect b = field_->getCellRect(to);
      tutorial->showElementMoveIndicator(hint, {a.origin.x + a.size.width / 2, a.origin.y + a.size.height / 2},
                                         {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2},
                                         getRootWidget());
      // The mask covers the destination, so the tap that completes the step is the one on the
      // target cell.
      guideMaskOnCell(to, step);
      break;
    }
    case 13:
      // With a jump condition, the dialog is tied to a card being on the field; without that card
      // the step is passed over.
      if (!step->jumpCondition.empty() && !field_->getCardByCID(step->jumpCondition)) {
        advance = true;
      } else {
        DialogView* dialog = DialogView::create();
        getRootWidget()->addChild(dialog, DialogView::kZOrder);
        dialog->setFinishCallback({this, &BattleScene::onDialogClose});
        pauseBattleActions(true);
        dialog->setDramaList(DramaLoader::getDrama(data));
      }
      break;
    case 14: guideMaskOnWidget(hud_->resultWidget(), step); break;
    case 15:
      pauseBattleActions(false);
      // Lifting the pause only schedules playback for the next frame, and does nothing if it was
      // not paused; this call starts the next group at once.
      nextBattleAction();
      advance = true;
      break;
    case 16:
      if (platform::ui::Widget* button = hud_->shownAutoButton()) {
        guideMaskOnWidget(button, step);
      } else {
        advance = true;
      }
      break;
    case 17: tutorial->pause(6, data); break;
    default: break;
  }
  // Off for steps 1, 6, 11 and 12, which want a tap on a particular cell; on for the others.
  field_->setLongPressEnabled(longPress);
  if (jump >= 0) {
    // A jump wins over a plain advance, so nextStep runs at most once here.
    tutorial->nextStep(jump);
  } else if (advance || tutorial->isPaused()) {
    // A step that leaves the tutorial paused moves on as well, as the -1 asks for no particular
    // step.
    tutorial->nextStep(-1);
  }
}

void BattleScene::guideClear() {
  // Steps 4 and 13 are the ones that hold playback in guideProcess, so they alone release it. The
  // step is read before the base class clears.
  if (GuideData* step = getCrtStepData(); step && (step->subSeq == 13 || step->subSeq == 4)) pauseBattleActions(false);
  GuideComponent::guideClear();
  guideTargetCell_ = -1;
  field_->setLongPressEnabled(true);
}

void BattleScene::onDialogClose() {
  // Does not resume playback itself; guideClear does that for the dialog step.
  if (GuideManager* tutorial = guide()) tutorial->nextStep(-1);
}
