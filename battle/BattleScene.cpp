// The battle scene's life and the start of a battle: the begin requests and their answer, the engine battle built
// from it, and the board, HUD and entry effect set up for it.

#include "battle/BattleScene.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string_view>

#include "app/Alert.h"
#include "app/GameNotificationManager.h"
#include "app/OvSceneManager.h"
#include "app/SceneTag.h"
#include "app/ShellScreens.h"
#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleField.h"
#include "battle/BattleSceneHud.h"
#include "battle/BattleUtil.h"
#include "data/BattleFunction.h"
#include "data/DataCopies.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "engine/ActionResult.h"
#include "engine/BattleEngine.h"
#include "engine/Location.h"
#include "net/BattleNetWork.h"
#include "net/GameNetWork.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PropertyList.h"
#include "platform/Scene.h"
#include "platform/Singleton.h"
#include "screens/guide/GuideManager.h"

namespace {

// A static inside a function is made at the first call, so the order in which files set up their
// globals does not matter.
platform::Ref<BattleScene>& instance() {
  static platform::Ref<BattleScene> scene;
  return scene;
}

// onCostDiamondConfirm takes this button value as consent and any other value as a refusal.
constexpr int kAlertYes = 1;
constexpr int kAlertYesAndCancel = 5;

// The order matters: addObservers pairs each name with its handler by index, 0 to 9. A name put in
// the middle would shift the later handlers to the wrong notifications.
const char* const kObservedNotifications[] = {"battleActionFinishNotification", "autoFightNotification",
                                              "cancelAutoFightNotification",    "chooseMagicNotification",
                                              "castMagicNotification",          "cancelMagicNotification",
                                              "skipCurrentRoundNotification",   "showResultNotification",
                                              "pauseBattleNotification",        "checkBattleElementNotification"};

std::string language(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

// Looks only for a guide manager that already exists, as the scene's destructor asks this too.
bool tutorialSetUp() {
  GuideManager* guide = GuideManager::getExistingInstance();
  return guide && guide->isSetup();
}

// The element of a combined answer that carries the status.
const rapidjson::Value& statusElement(const rapidjson::Value& answer) {
  return answer.IsArray() && !answer.Empty() ? answer[0] : answer;
}

}  // namespace

// Whether a battle description can be played on the board: an object whose cards ("data") stand each on a cell of the
// board that no other card takes, of side 1 or 2, with counts that are not negative; a terrain map no larger than the
// board; a spell list of a few pairs. Anything else would be built card by card and view by view before the engine
// refuses it. An army facing no one is played: the engine ends that battle at the first command.
bool BattleScene::isPlayableBattle(const rapidjson::Value& data) {
  // The bound leaves room in a 32-bit int: the sum of two such values, 2,000,000,000, still lies
  // below 2,147,483,647.
  constexpr long long kMostValue = 1'000'000'000;
  constexpr rapidjson::SizeType kMostSpells = 64;
  if (!data.IsObject()) return false;
  const rapidjson::Value& cards = GameUtils::SafeGetValue(data, "data");
  if (!cards.IsArray() || cards.Size() > static_cast<rapidjson::SizeType>(kCellCount)) return false;
  std::bitset<kCellCount> taken;
  for (const rapidjson::Value& card : cards.GetArray()) {
    if (!card.IsObject()) return false;
    // A member that is absent passes. That is why index is also asked for with HasMember, while
    // uid and the counts may be left out of a card.
    const auto within = [&](const char* key, long long low, long long high) {
      const auto member = card.FindMember(key);
      return member == card.MemberEnd() || GameUtils::isIntegerWithin(member->value, low, high);
    };
    if (!card.HasMember("index") || !within("index", 0, kCellCount - 1) || !within("uid", 1, 2)) return false;
    for (const char* key : {"hp", "hpLimit", "atk", "level", "star"}) {
      if (!within(key, 0, kMostValue)) return false;
    }
    // The index has passed its range check by now, which bitset::test needs: it throws for a
    // position outside the set.
    const auto cell = static_cast<std::size_t>(GameUtils::SafeGetInt(card["index"]));
    if (taken.test(cell)) return false;
    taken.set(cell);
  }
  const rapidjson::Value& spells = GameUtils::SafeGetValue(data, "askill");
  if (!spells.IsNull() && (!spells.IsArray() || spells.Size() > kMostSpells)) return false;
  const rapidjson::Value& map = GameUtils::SafeGetValue(data, "map");
  if (map.IsString()) {
    const std::string_view text(map.GetString(), map.GetStringLength());
    // Commas separate entries, so n commas mean n + 1 entries. On a board of 3 cells, "1,0,2" with
    // 2 commas would pass and a text with 3 commas would be refused.
    if (std::count(text.begin(), text.end(), ',') >= kCellCount) return false;
  } else if (!map.IsNull() && (!map.IsArray() || map.Size() > static_cast<rapidjson::SizeType>(kCellCount))) {
    return false;
  }
  return true;
}

// Life.

BattleScene* BattleScene::getInstance() {
  platform::Ref<BattleScene>& scene = instance();
  if (!scene) {
    scene = platform::Ref<BattleScene>{platform::makeInitialized<BattleScene>(nullptr)};
    platform::addSingletonDestroyer(&BattleScene::destory);
  }
  return scene.get();
}

// Asks without creating anything, where getInstance would make a scene just to answer.
bool BattleScene::hasInstance() { return static_cast<bool>(instance()); }

void BattleScene::destory() {
  // Dropped, not deleted: a scene on the stage, an answer or a scheduled call that still holds it finds it alive,
  // and those that only watch it find it gone.
  instance() = nullptr;
}

platform::Scene* BattleScene::scene() {
  BattleScene* layer = getInstance();
  // The layer is one object that moves from scene to scene. It has to leave its old parent before
  // the new one takes it, and this reference keeps it alive in between, even if the shared one is
  // dropped.
  const platform::Ref<BattleScene> kept{layer};
  if (layer->getParent()) layer->removeFromParent();
  platform::Scene* scene = platform::Scene::create();
  scene->setTag(kSceneBattle);
  layer->setTag(0);
  scene->addChild(layer);
  return scene;
}

namespace {

class ShellHooks : public BattleSceneHooks {
 public:
  void createBattleScene() override { BattleScene::getInstance(); }
  void destroyBattleScene() override { BattleScene::destory(); }
};

}  // namespace

void BattleScene::registerWithShell() {
  // Static, so that the pointer handed to set stays valid after this function returns.
  static ShellHooks hooks;
  BattleSceneHooks::set(&hooks);
  // Unlike scene(), the factory hands out the bare layer without a platform scene around it, but
  // it takes the layer off its old parent in the same way.
  ShellScreens::setFactory(kSceneBattle, [] {
    BattleScene* layer = getInstance();
    if (layer->getParent()) {
      const platform::Ref<BattleScene> kept{layer};
      layer->removeFromParent();
    }
    return static_cast<OvLayer*>(layer);
  });
}

// The board, the HUD object and the lists exist from construction on, so later methods use them
// without null checks; init then puts the board and HUD on the layer. The board's action handler
// is bound here once and serves all battles played in this scene.
BattleScene::BattleScene()
    : field_(BattleField::create()),
      hud_(std::make_unique<Hud>(this)),
      net_(BattleNetWork::getInstance()),
      playQueue_(platform::Array::create()),
      actionLog_(platform::Array::create()),
      rewards_(platform::Array::create()),
      spellsCast_(platform::Array::create()) {
  field_->setBattleActionHandler({this, &BattleScene::request4BattleAction});
}

// The notification centre was given this object as the target of its calls, so it has to forget it
// before the object is gone. A scene that never began a fight has nothing to take off.
BattleScene::~BattleScene() {
  removeObservers();
  if (tutorialSetUp()) unregisterGuideComponent();
}

bool BattleScene::init(platform::Object* data) {
  if (!OvLayer::init(data)) return false;
  // Frame updates are switched off after the base init and requested in onEnter, so the scene is
  // not updated before it has entered the stage.
  unscheduleUpdate();
  field_->setPosition(getRootWidget()->getPosition());
  addChild(field_, -1);
  hud_->attach();
  return true;
}

void BattleScene::onEnter() {
  OvLayer::onEnter();
  scheduleUpdate();
}

void BattleScene::onFirstEnter() {
  if (!tutorialSetUp()) return;
  setComponentName(kComponentName);
  registerGuideComponent();
}

// Entry points.

void BattleScene::storeCallbacks(const SuccessCallback& success, const FailureCallback& failure) {
  // Both are replaced together, so a callback left from an earlier request cannot be called for
  // this one.
  success_ = success;
  failure_ = failure;
}

void BattleScene::callSuccess() {
  // The members are emptied before the call, because the callback may start another battle and
  // store new callbacks; emptying them afterwards would wipe those. It also means that one answer
  // uses a callback up.
  const SuccessCallback success = std::exchange(success_, {});
  failure_ = {};
  success();
}

void BattleScene::callFailure(int status) {
  const FailureCallback failure = std::exchange(failure_, {});
  success_ = {};
  failure(status);
}

// Resets the state for a first wave, then keeps target, type, formation and callbacks before
// sending. beginBattleHandler works from these fields, and onCostDiamondConfirm sends the same
// request again from them.
void BattleScene::request4BeginBattle(const std::string& id, BattleType type, BEGIN_BATTLE_OPTIONS option,
                                      const std::string& formation, const SuccessCallback& success,
                                      const FailureCallback& failure) {
  field_->removeLastAliveCards();
  nextWave_ = false;
  continuing_ = false;
  wave_ = 1;
  storeCallbacks(success, failure);
  // An empty formation makes beginFighting play the entry effect, except in a replay; with a
  // formation the battle opens without it.
  noFormation_ = formation.empty();
  formation_ = formation;
  // parseBattleJson takes price_ off the diamonds when a battle starts, so a price survives only
  // into the request the player has confirmed.
  if (option != BEGIN_BATTLE_PRICE_CONFIRMED) price_ = 0;
  targetId_ = id;
  battleType_ = type;
  net_->beginBattle(id, type, {this, &BattleScene::beginBattleHandler}, option, formation);
}

// Differs from a first start in three ways: the wave is counted up and not set to 1, the board is
// not told to drop its surviving cards, and continuing_ is set, which makes a failed start leave
// the battle screen.
void BattleScene::request4ContinueBattle(const std::string& id, BattleType type, BEGIN_BATTLE_OPTIONS option) {
  battleType_ = type;
  targetId_ = id;
  noFormation_ = true;
  formation_.clear();
  ++wave_;
  // The callbacks of the first wave have had their call.
  storeCallbacks({}, {});
  continuing_ = true;
  net_->beginBattle(id, type, {this, &BattleScene::beginBattleHandler}, option, "");
}

void BattleScene::request4BeginCopy(const std::string& id, BattleType type, int tid, const SuccessCallback& success,
                                    const FailureCallback& failure) {
  field_->removeLastAliveCards();
  nextWave_ = false;
  continuing_ = false;
  storeCallbacks(success, failure);
  noFormation_ = true;
  formation_.clear();
  // A price asked for an earlier start and declined is not this battle's to pay: it would come off the diamonds once
  // the copy starts.
  price_ = 0;
  targetId_ = id;
  battleType_ = type;
  net_->beginCopy(id, type, tid, {this, &BattleScene::beginBattleHandler}, 0);
}

// Takes no failure callback: when the start fails, the caller is not told and the player sees only
// the notice.
void BattleScene::request4BeginHeroTraining(const std::string& id, const std::string& ucids,
                                            const SuccessCallback& success) {
  nextWave_ = false;
  continuing_ = false;
  noFormation_ = true;
  formation_.clear();
  storeCallbacks(success, {});
  // A price asked for an earlier start and declined is not this battle's to pay.
  price_ = 0;
  targetId_ = id;
  battleType_ = BATTLE_TYPE_HERO_TRAINING;
  net_->beginHeroTraining(id, ucids, {this, &BattleScene::beginBattleHandler});
}

// Touches none of the start state above, because the answer goes to a handler of its own.
void BattleScene::request4WatchBattleReplay(int bid, BattleType type) {
  net_->watchBattleReplay(bid, type, {this, &BattleScene::battleReplayHandler});
}

// Feeds a description from a property list straight to parseBattleJson, with no request and no
// callbacks. As noFormation_ is false, the battle opens without the entry effect.
void BattleScene::quickStartBattle() {
  nextWave_ = false;
  noFormation_ = false;
  const std::string text = platform::readPropertyList("BattleTest.plist")->getString("battleInfo");
  rapidjson::Document json;
  json.Parse(text.c_str());
  if (json.HasParseError() || !json.IsObject()) {
    platform::logError("BattleTest.plist parse Error!!");
    return;
  }
  parseBattleJson(json);
}

// The begin answer.

void BattleScene::beginBattleHandler(const rapidjson::Value& answer, const std::string& query) {
  const rapidjson::Value& json = statusElement(answer);
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "status"));
  if (status == 0 && !isPlayableBattle(GameUtils::SafeGetValue(json, "data"))) {
    showRefusedBattle("BattleScene::beginBattleHandler");
    // Read before failStart, which clears the flag.
    if (continuing_) leaveBattleScene();
    failStart(kRefusedBattle);
    return;
  }
  if (status == 0) {
    continuing_ = false;
    // The caller hears of the success before the battle is built, so it can close its own screen
    // before beginFighting pushes this scene.
    callSuccess();
    parseBattleJson(GameUtils::SafeGetValue(json, "data"));
    return;
  }
  if (status == 4 || status == 123 || status == 182) {
    // The player decides first; the failure callback waits for a refusal.
    price_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "price"));
    // The text key is made from the status: 123 gives "15009Error123", and the price is filled
    // into that text.
    const std::string text = platform::format(language("15009Error" + std::to_string(status)), price_);
    // Target and type are read back from the query this answer belongs to, so the player confirms
    // and pays for that battle even if the fields have changed since.
    targetId_ = GameNetWork::getParameter(query, "duid=");
    battleType_ = static_cast<BattleType>(GameUtils::string2int(GameNetWork::getParameter(query, "type=")));
    priceStatus_ = status;
    AlertManager::getInstance()->show(text, kAlertYesAndCancel, {this, &BattleScene::onCostDiamondConfirm});
    return;
  }
  if (continuing_) {
    // A next wave that cannot start leaves the battle screen for the mode screen, which then shows why: staying, the
    // player would be left on a board with no battle and no way off it.
    leaveBattleScene();
    // The status waits in a field because the scheduled call carries only a time.
    failedStatus_ = status;
    battleScheduler()->scheduleOnce({this, &BattleScene::showStartFailure}, 0);
    return;
  }
  failedStatus_ = status;
  showStartFailure(0);
}

void BattleScene::showRefusedBattle(const char* where) {
  // As an unreadable answer: the envelope's alert.
  platform::logError("%s: the battle description does not fit the board", where);
  // Without an envelope interface the refusal is only logged.
  if (EnvelopeUi* ui = GameNetWork::getEnvelopeUi()) ui->showAlert(GameNetWork::jasonParseErrorMsg);
}

// The unnamed argument is the time a scheduler passes; the direct call gives 0. The status is
// copied first, since the callback at the end may start another battle whose failure overwrites
// the field.
void BattleScene::showStartFailure(float) {
  const int status = failedStatus_;
  GameNotificationManager* notices = GameNotificationManager::getInstance();
  switch (status) {
    case 122: StoreFunction::getInstance()->showAPNotEnoughAlert(); break;
    case 124: StoreFunction::getInstance()->showDiamondNotEnoughAlert(); break;
    case 144: notices->Warning("noMoreEnterTimes", true); break;
    default: notices->ErrorWarning("15009", status); break;
  }
  failStart(status);
}

void BattleScene::failStart(int status) {
  // Cleared before the callback, which may ask for a continuation and so set the flag again.
  continuing_ = false;
  callFailure(status);
}

void BattleScene::onCostDiamondConfirm(int button, platform::Object*) {
  if (button != kAlertYes) {
    // The caller gets the status that raised the price question, as if the start had failed with
    // it at once.
    failStart(priceStatus_);
    return;
  }
  // Checked here before anything is sent: with 50 diamonds and a price of 60, the player gets the
  // shop's alert and the start counts as failed.
  if (GameModel::getInstance()->getPlayer()->getDiamond() < price_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    failStart(priceStatus_);
    return;
  }
  // The same battle again, with the caller's formation and callbacks: sent without them, the battle the player pays
  // for would drop the formation arranged for it, and the formation screen would stay open behind it.
  const SuccessCallback success = success_;
  const FailureCallback failure = failure_;
  // request4BeginBattle treats each call as a first start and sets continuing_ to false and wave_
  // to 1. Saving and restoring them keeps a paid third wave the third wave, and a failure of it
  // still leaves the battle screen.
  const bool continuing = continuing_;
  const int wave = wave_;
  request4BeginBattle(targetId_, battleType_, BEGIN_BATTLE_PRICE_CONFIRMED, formation_, success, failure);
  continuing_ = continuing;
  wave_ = wave;
}

void BattleScene::parseBattleJson(const rapidjson::Value& data) {
  // The price comes off the local diamonds when the battle starts, not when the player agrees: 500
  // with a price of 60 becomes 440. Setting it to 0 afterwards keeps the next battle from being
  // charged again.
  if (price_ > 0) {
    PlayerVO* player = GameModel::getInstance()->getPlayer();
    player->setDiamond(player->getDiamond() - price_);
    price_ = 0;
  }
  replay_ = false;
  // The type in the description replaces the one requested, and the set-up from here on goes by
  // it.
  battleType_ = static_cast<BattleType>(GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "btype")));
  battleId_ = BattleUtil::textOf(GameUtils::SafeGetValue(data, "bid"));
  auid_ = BattleUtil::textOf(GameUtils::SafeGetValue(data, "auid"));
  duid_ = BattleUtil::textOf(GameUtils::SafeGetValue(data, "duid"));

  // Emptied first, so that if CreateBattle throws, battle_ is null and does not still hold the
  // battle before.
  battle_.reset();
  ActionResult result;
  try {
    battle_ = BattleEngine::CreateBattle(GameUtils::jsonSerialize(data), &result);
  } catch (const std::exception& error) {
    platform::logError("BattleScene::parseBattleJson: no battle: %s", error.what());
  }
  // The engine's opening actions are written out as JSON and read back into action objects. They
  // are kept until the board is ready, and onEnterBFEffectFinish plays them.
  rapidjson::Document units;
  units.Parse(result.Serialize().c_str());
  setBattleStartActions(parseBattleActionsData(units));

  const rapidjson::Value& map = GameUtils::SafeGetValue(data, "map");
  // RapidJSON's operator[] asserts on a missing key, so the member is looked for before its
  // address is taken below. The pointer is good only while the answer lives.
  const bool hasDrop = data.IsObject() && data.HasMember("dropGot");
  initBattleInfo(GameUtils::SafeGetValue(data, "data"), GameUtils::SafeGetValue(data, "askill"), auid_, duid_,
                 map.IsString() ? map.GetString()
                 : map.IsNull() ? ""
                                : GameUtils::jsonSerialize(map),
                 hasDrop ? &data["dropGot"] : nullptr);
}

// Turns the description into card, spell and barrier objects, gives them to the HUD and wraps the
// cards in views, then passes on to beginFighting. The steps build on each other: wave number,
// target and card owners must be final before the HUD and the views receive them.
void BattleScene::initBattleInfo(const rapidjson::Value& cards, const rapidjson::Value& spells, const std::string& auid,
                                 const std::string& duid, const std::string& map, const rapidjson::Value* dropGot) {
  hud_->setBattleType(battleType_);
  if (battleType_ == BATTLE_TYPE_TOWER) floor_ = GameUtils::string2int(duid);
  // In the tower duid is the floor number. The flag is set on floors 4, 9, 14 and so on: 9 % 5 is
  // 4, while 10 % 5 is 0.
  if (battle_) battle_->entryHp = battleType_ == BATTLE_TYPE_TOWER && floor_ % 5 == 4;

  int trophyKind = 0;
  int trophyCount = 0;
  if (dropGot) ItemVO::transformJsonValueToItemTypeAndCount(*dropGot, trophyKind, trophyCount);

  platform::Array* cardVOs = platform::Array::create();
  if (cards.IsArray()) {
    for (const rapidjson::Value& json : cards.GetArray()) {
      CardVO* card = CardVO::create(json);
      if (!card) continue;
      cardVOs->add(card);
      // Consulted only while no trophy kind is known: dropGot goes first, and after it the first
      // card with a usable drop decides the kind. The count is not touched here.
      if (trophyKind == 0 && json.IsObject() && json.HasMember("drop")) {
        const std::vector<int> drop =
            GameUtils::splitStringAndTransform2IntVector(BattleUtil::textOf(json["drop"]), ",");
        if (ItemVO* item = drop.empty() ? nullptr : ItemVO::create(drop)) trophyKind = item->getObjectType();
      }
    }
  }

  platform::Array* magics = platform::Array::create();
  if (spells.IsArray()) {
    for (const rapidjson::Value& pair : spells.GetArray()) {
      // Each entry is an id followed by a count, such as ["12", 3]. An entry without a count gets
      // 0, and an id without a spell is left out.
      if (!pair.IsArray() || pair.Empty()) continue;
      SkillVO* spell = getSkillByID(*DataManager::getInstance(), BattleUtil::textOf(pair[0]));
      if (!spell) continue;
      spell->count = pair.Size() > 1 ? GameUtils::SafeGetInt(pair[1]) : 0;
      magics->add(spell);
    }
  }

  targetId_ = duid;
  // A tower floor doubles as the wave number, so floor 12 shows as 12 in the progress text.
  if (battleType_ == BATTLE_TYPE_TOWER) wave_ = GameUtils::string2int(duid);

  bool autoButton = true;
  bool resultButton = false;
  if (replay_) {
    autoButton = false;
    resultButton = true;
  } else if (battleType_ == BATTLE_TYPE_CAMPAIGN) {
    const int point = GameUtils::string2int(targetId_);
    // The id is split at its last two digits: 1203 gives 12 and 3. An id without a stage yields
    // null and leaves the result button off.
    const StructSmallPoint* stage = DataManager::getInstance()->getSmallPointInfo(point / 100, point % 100);
    resultButton = stage && stage->type == 7;
  } else if (battleType_ == BATTLE_TYPE_TURN_CARD_MONSTER) {
    autoButton = false;
    resultButton = true;
  }

  const std::string ownUid = GameModel::getInstance()->getPlayer()->uid;
  // When the player is the duid of one of these battles, the other side becomes the target and the
  // cards change owner, 1 to 2 and 2 to 1. The views made further down already see the swapped
  // owners.
  if (duid == ownUid && (battleType_ == BATTLE_TYPE_RANKED_PVP || battleType_ == BATTLE_TYPE_PVP_DEFENCE)) {
    targetId_ = auid;
    for (const auto& object : *cardVOs) {
      auto* card = static_cast<CardVO*>(object.get());
      card->owner = card->owner == 1 ? 2 : 1;
    }
  }

  bool pauseAllowed = true;
  if (battleType_ == BATTLE_TYPE_CAMPAIGN) pauseAllowed = ExploreFunction::getInstance()->havePassedChapter(1);
  if (battleType_ == BATTLE_TYPE_HIDDEN_CHAPTER && targetId_ == "1") pauseAllowed = false;
  if (battleType_ == BATTLE_TYPE_SECRET_POINT && targetId_ == "1000") pauseAllowed = false;

  hud_->setArmyInfo(cardVOs, magics, autoButton, resultButton, trophyKind, trophyCount, !nextWave_,
                    getBattleProgressString(), pauseAllowed);
  hud_->setOperationTime(DynamicConfig::getInstance()->intFromKey("operationTime"));

  platform::Array* barriers = BattleUtil::createBarrierByMap(GameUtils::split(map, ","));
  platform::Array* views = platform::Array::create();
  for (const auto& object : *cardVOs) {
    CardView* view = CardView::create();
    view->setVO(static_cast<CardVO*>(object.get()));
    views->add(view);
  }

  // Battles of this type are not played action by action from the start: the opening actions go
  // straight into the queue and the log, and onEnterBFEffectFinish schedules time2GetBattleProcess
  // in place of playing them.
  instantResult_ = battleType_ == BATTLE_TYPE_TURN_CARD_MONSTER;
  if (instantResult_ && startActions_) {
    for (const auto& unit : *startActions_) {
      playQueue_->add(unit.get());
      actionLog_->add(unit.get());
    }
  }
  beginFighting(views, barriers);
}

// Replays are left out, so a recorded tower battle shows no progress text and does not resume a
// tutorial waiting for a wave.
bool BattleScene::isMutiWaveBattle() const {
  return !replay_ && (battleType_ == BATTLE_TYPE_TOWER || battleType_ == BATTLE_TYPE_HIDDEN_CHAPTER);
}

std::string BattleScene::getBattleProgressString() const {
  if (!isMutiWaveBattle()) return "";
  const char* key = battleType_ == BATTLE_TYPE_TOWER ? "endlessBattleProgress" : "multiWaveBattleProgress";
  return platform::format(language(key), wave_);
}

void BattleScene::addObservers() {
  // beginFighting runs again for a next wave with the observers still in place. Without the flag
  // they would be added twice and each notification could be handled twice.
  if (observing_) return;
  observing_ = true;
  platform::NotificationCenter* centre = platform::NotificationCenter::getInstance();
  centre->addObserver({this, &BattleScene::onBattleActionFinish}, kObservedNotifications[0]);
  centre->addObserver({this, &BattleScene::onAutoFight}, kObservedNotifications[1]);
  centre->addObserver({this, &BattleScene::onCancelAutoFight}, kObservedNotifications[2]);
  centre->addObserver({this, &BattleScene::onChooseMagic}, kObservedNotifications[3]);
  centre->addObserver({this, &BattleScene::onCastMagic}, kObservedNotifications[4]);
  centre->addObserver({this, &BattleScene::onCancelMagic}, kObservedNotifications[5]);
  centre->addObserver({this, &BattleScene::onSkipCurrentRound}, kObservedNotifications[6]);
  centre->addObserver({this, &BattleScene::onShowResult}, kObservedNotifications[7]);
  centre->addObserver({this, &BattleScene::onPauseBattle}, kObservedNotifications[8]);
  centre->addObserver({this, &BattleScene::onCheckElement}, kObservedNotifications[9]);
}

void BattleScene::removeObservers() {
  // Reads and clears the flag in one step, so a second call does nothing and addObservers can
  // register again later.
  if (!std::exchange(observing_, false)) return;
  platform::NotificationCenter* centre = platform::NotificationCenter::getInstance();
  for (const char* name : kObservedNotifications) centre->removeObserver(this, name);
}

void BattleScene::beginFighting(platform::Array* cardViews, platform::Array* barriers) {
  // On a next wave the scene is already on the stage, so the music is not started again and no
  // second scene is pushed. Pushing leaves the former screen underneath for leaveBattleScene to
  // return to.
  if (OvSceneManager::sharedManager()->getCurrentLayer() != this) {
    OvMusicManager::getInstance()->playBattleMusic();
    OvSceneManager::sharedManager()->SetCurrentScene(scene(), kScenePush);
  }
  // A replay takes up nothing of the player's own unfinished battle.
  if (!replay_) BattleFunction::getInstance()->FinishUnfinishedBattle();
  addObservers();

  playEntryEffect_ = !replay_ && noFormation_;
  // For a campaign id of 11203, % 10000 leaves 1203 and / 100 gives background "12". Other battle
  // types use "1".
  const std::string background =
      battleType_ == BATTLE_TYPE_CAMPAIGN ? std::to_string(GameUtils::string2int(targetId_) % 10000 / 100) : "1";

  result_ = 0;
  hud_->setRound(1);
  field_->setMovingSide(1);
  // Automatic play carries over into a next wave and is switched off for a battle that starts
  // afresh.
  autoFight_ = nextWave_ && autoFight_;
  resultRequested_ = false;
  retreated_ = false;
  spellsCast_->clear();

  if (GuideManager* guide = GuideManager::getExistingInstance()) {
    guide->triggerGuide(kGuideTriggerBattleBegan, GameUtils::string2int(targetId_));
    // A tutorial may be waiting for a certain wave; it goes on only when its pause data is this
    // wave's number as text, such as "3".
    if (isMutiWaveBattle() && guide->getPauseTag() == 6 && guide->getPauseData() == std::to_string(wave_)) {
      guide->resume(-1);
    }
  }

  // Touches stay off until onEnterBFEffectFinish, which both branches below reach: through the
  // callback when the effect ends, or by a direct call when there is none.
  touchEnabled_ = false;
  if (playEntryEffect_) {
    setOperability(false);
    hud_->setAllButtonsEnabled(false);
    const PLAY_EFFECT effect = !isMutiWaveBattle() ? PLAY_EFFECT_SHOW_ARMIES
                               : nextWave_         ? PLAY_EFFECT_NEXT_WAVE
                                                   : PLAY_EFFECT_NEW_WAVE;
    field_->enterBattleFiled(background, cardViews, barriers, effect, {this, &BattleScene::onEnterBFEffectFinish});
  } else {
    field_->enterBattleFiled(background, cardViews, barriers, PLAY_EFFECT_NONE, {});
    onEnterBFEffectFinish();
  }
}

void BattleScene::onEnterBFEffectFinish() {
  touchEnabled_ = true;
  touchTakenByHud_ = false;
  paused_ = false;
  playEntryEffect_ = false;
  if (instantResult_) {
    GameNotificationManager::getInstance()->showLoadingBar();
    // Scheduled and not called, so that this function finishes its own work, buttons and tutorial
    // included, before the battle is worked out.
    battleScheduler()->scheduleOnce({this, &BattleScene::time2GetBattleProcess}, 0);
  } else {
    // With no opening actions an empty list is played, so the battle goes through the same
    // playback step either way.
    playBattleActions(startActions_ ? startActions_.get() : platform::Array::create());
  }
  hud_->setAllButtonsEnabled(true);
  if (GuideManager* guide = GuideManager::getExistingInstance()) {
    if (guide->getPauseTag() == 2 && guide->getPauseData() == "1") guide->resume(-1);
  }
}

// The scheduler belongs to the game model and not to this layer, so a start failure scheduled just
// after the scene was popped does not depend on the layer being on the stage.
platform::Scheduler* BattleScene::battleScheduler() { return GameModel::getInstance()->getBattleScheduler(); }

void BattleScene::leaveBattleScene() {
  OvMusicManager::getInstance()->playNormalMusic();
  // Pops only when this scene is the current layer; otherwise the call would take away some other
  // screen. The music changes back in both cases.
  if (OvSceneManager::sharedManager()->getCurrentLayer() == this) OvSceneManager::sharedManager()->PopScene();
}
