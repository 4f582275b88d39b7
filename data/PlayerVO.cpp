/*
 * Keeps the logged-in player's totals, level, energy, VIP state and buffs, and announces changes
 * by view update codes. InitWithJson fills it at login, getThingsByJson applies rewards, and
 * resetPlayerInfo replaces buffs and energy from an answer. Setters of totals turn the new value
 * into a difference that goes through addAndPost, or through AddEXP, which may raise the level and
 * refill energy. Time-outs of the shared time service add energy and end buffs through callbacks
 * bound to this object, so the destructor has to cancel them. The server clock has to be set
 * before buffs are read, since their deadlines are absolute times.
 */
#include "data/PlayerVO.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <limits>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/ArmyFunction.h"
#include "data/BattleFunction.h"
#include "data/CardFunction.h"
#include "data/DataCopies.h"
#include "data/ExploreFunction.h"
#include "data/ModelHooks.h"
#include "data/PlayersItemFunction.h"
#include "data/RemindFunction.h"
#include "data/SkillFunction.h"
#include "data/StoreFunction.h"
#include "data/TowerFunction.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace {

DataManager* data() { return DataManager::getInstance(); }
OvTimeManager* timeManager() { return OvTimeManager::getInstance(); }

int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}
std::string textOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetString(GameUtils::SafeGetValue(json, key));
}

// Adds n and posts the code, unless n is 0. The total is limited to int.
void addAndPost(int& field, long long n, int code) {
  if (n == 0) return;
  // The sum is formed in long long because n is one, so 2147483647 plus 1 is limited to 2147483647
  // instead of wrapping.
  field = GameUtils::clampToInt(field + n);
  postViewUpdate(code);
}

// The level before; the lowest int has none, and no table has a row for it either.
int levelBelow(int level) { return level == std::numeric_limits<int>::min() ? level : level - 1; }

// These are the two buffs setVIPEXP grants. removeAllGoodsBuff spares them because a server buff
// list replaces the other buffs, not these.
bool isPrivilegeBuff(const std::string& id) { return id == "-3" || id == "-4"; }

// Names without a special id pass through unchanged, so item ids and ids such as "-1" can be given
// as they are.
std::string specialBuffId(const std::string& name) {
  if (name == "week") return "-1";
  if (name == "month") return "-2";
  if (name == "vipExp") return "-3";
  if (name == "vipGold") return "-4";
  return name;
}

bool isSpecialBuff(const std::string& id) { return id == "-1" || id == "-2" || id == "-3" || id == "-4"; }

int serverHour() {
  int hour = 0;
  OvTimeManager::transformTime2Date(timeManager()->getSystemTime(), nullptr, nullptr, &hour, nullptr, nullptr, nullptr);
  return hour;
}

}  // namespace

ItemBuffVO* ItemBuffVO::create(const std::string& id, int seconds) {
  auto* buff = platform::make<ItemBuffVO>();
  buff->setID(id);
  buff->remaining = seconds;
  return buff;
}

// Changes id and item together but leaves the remaining time and the time-out alone; addGoodsBuff
// sets those right after.
void ItemBuffVO::setID(const std::string& id) {
  id_ = id;
  item_ = isSpecialBuff(id) ? ItemVO::create(static_cast<ObjectType>(GameUtils::string2int(id)), 1, "")
                            : getItemInfo(*data(), id);
}

// The newest player becomes the current PlayerProgress. The destructor clears that pointer only
// while it still names this object, so destroying an older player does not unset a newer one.
PlayerVO::PlayerVO() : buffs_(platform::Array::create()) { PlayerProgress::setCurrent(this); }

PlayerVO::~PlayerVO() {
  if (PlayerProgress::current() == this) PlayerProgress::setCurrent(nullptr);
  // The callbacks carry this pointer. One left registered would run on a destroyed player, and
  // that includes the buff time-outs, whose target is the player and not the buff.
  if (apTimer_) timeManager()->removeTimeout(apTimer_);
  timeManager()->removeHourEventListener({this, &PlayerVO::hourEventListener});
  for (const auto& buff : *buffs_) cancelBuffTimeout(static_cast<ItemBuffVO*>(buff.get()));
}

// Sets the level alone: no energy refill and no level-up notification, unlike LevelUp.
void PlayerVO::setLevel(int level) { updateAndPost(level_, level, kViewUpdateLevel); }

void PlayerVO::setHeadIcon(std::string icon) {
  headIcon_ = std::move(icon);
  postViewUpdate(kViewUpdateHeadIcon);
}

int PlayerVO::getMaxAP() {
  const StructVIP* row = getVIPPower();
  // A VIP level without a table row adds nothing to the base. The addition is done wide so that it
  // cannot overflow before it is limited.
  return GameUtils::clampToInt(static_cast<long long>(apLimitBase) + (row ? row->APLimit : 0));
}

void PlayerVO::AddGold(long long n) { addAndPost(gold_, n, kViewUpdateGold); }
void PlayerVO::AddDiamond(long long n) { addAndPost(diamond_, n, kViewUpdateDiamond); }
void PlayerVO::addSpirit(long long n) { addAndPost(spirit_, n, kViewUpdateSpirit); }
void PlayerVO::AddStone(long long n) { addAndPost(stone_, n, kViewUpdateStone); }
void PlayerVO::AddFP(long long n) { addAndPost(fp_, n, kViewUpdateFriendshipPoint); }
void PlayerVO::addCardSkillPoint(long long n) { addAndPost(cardSkillPoint_, n, kViewUpdateCardSkillPoint); }

void PlayerVO::AddAP(long long n, bool force) {
  long long added = n;
  // Only unforced gains are capped; a negative n passes unchanged, so spending works with either
  // flag. With a maximum of 100 and 98 held, 5 unforced points add 2; with 100 or more held they
  // add 0, and addAndPost then posts nothing.
  if (!force && n >= 1) {
    const int max = getMaxAP();
    added = ap_ >= max ? 0 : std::min<long long>(n, static_cast<long long>(max) - ap_);
  }
  addAndPost(ap_, added, kViewUpdateAP);
}

void PlayerVO::AddEXP(long long n, bool show) {
  if (n == 0) return;
  exp_ = GameUtils::clampToInt(exp_ + n);
  // The table's values are compared with total EXP, not EXP within the level. If levels 3, 4 and 5
  // need 250, 400 and 600, a level 3 player reaching 420 climbs past 250 and 400 and stops at
  // level 5. A negative n lowers the total but not the level, because the loop can only climb.
  int level = level_;
  // A level without a row would answer 0 and let every level pass; it stops the climb instead.
  while (level < data()->getMaxUserLevel()) {
    const int needed = data()->getUserLevelUpExpNeeded(level);
    if (needed <= 0 || exp_ < needed) break;
    ++level;
  }
  LevelUp(level - level_, show);
  postViewUpdate(kViewUpdateEXP);
}

void PlayerVO::LevelUp(int levels, bool show) {
  if (levels == 0) return;
  level_ = GameUtils::clampToInt(static_cast<long long>(level_) + levels);
  bool refilled = false;
  // Each gained level adds 50 energy unless the player already holds more than the maximum. With a
  // maximum of 100 and 60 held, three levels give 110 for the first and nothing for the other two.
  // The write bypasses AddAP, so the result may pass the maximum, and one post covers all the
  // levels.
  for (int i = 0; i < levels; ++i) {
    if (ap_ > getMaxAP()) continue;
    ap_ = GameUtils::clampToInt(static_cast<long long>(ap_) + kAPPerLevel);
    refilled = true;
  }
  if (refilled) postViewUpdate(kViewUpdateAP);
  if (show) ShowLevelUp();
  postViewUpdate(kViewUpdateLevel);
}

void PlayerVO::setVIPEXP(int exp) {
  if (exp == vipEXP_) return;
  vipEXP_ = exp;
  const std::vector<StructVIP>& rows = data()->getVIPRows();
  // Walks from the last row back to the first one whose threshold the EXP reaches, which relies on
  // the rows rising in vipEXP. With thresholds 0, 100 and 300, an EXP of 150 picks the row of 100.
  // If no row fits, the level stays.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (row->vipEXP > exp) continue;
    vipLevel_ = row->level;
    break;
  }
  // The level chosen above decides these bonuses, so this must follow the loop. A deadline of -1
  // makes them permanent.
  if (const StructVIP* row = getVIPPower()) {
    if (row->exploreEXP_buff > 0) addGoodsBuff("vipExp", -1, true);
    if (row->exploregold_buff > 0) addGoodsBuff("vipGold", -1, true);
  }
  postViewUpdate(kViewUpdateVIPLevel);
  postViewUpdate(kViewUpdateMagicStore);
}

void PlayerVO::addGoodsBuff(const std::string& name, int deadline, bool notify) {
  if (deadline == 0) return;
  const std::string id = specialBuffId(name);
  const bool permanent = deadline < 0;
  int remaining = -1;
  if (!permanent) {
    // Turns the absolute deadline into seconds left: at server time 1000, a deadline of 1600
    // leaves 600. A deadline equal to the current time still passes, with 0 seconds.
    const long long left = static_cast<long long>(deadline) - timeManager()->getSystemTime();
    if (left < 0) return;  // already over
    remaining = GameUtils::clampToInt(left);
  }
  if (ItemBuffVO* buff = getGoodsBuff(id, 0)) {
    // A permanent buff granted again stays as it is, and nothing is posted.
    if (permanent) return;
    setBuffTimeout(buff, remaining);
  } else if (ItemBuffVO* same = isSpecialBuff(id) ? nullptr : getGoodsBuff(id, 1)) {
    // A different item of the same kind takes over the existing entry and its time-out, so two
    // buffs of one kind and area do not run side by side.
    same->setID(id);
    setBuffTimeout(same, remaining);
  } else {
    ItemBuffVO* added = ItemBuffVO::create(id, remaining);
    buffs_->add(added);
    if (!permanent) setBuffTimeout(added, remaining);
  }
  if (notify) postViewUpdate(kViewUpdateGoodsBuff);
}

void PlayerVO::setBuffTimeout(ItemBuffVO* buff, int remaining) {
  buff->remaining = remaining;
  // A running time-out is re-armed rather than joined by a second one, which would end the buff at
  // the old time. A new one gets the buff as its argument, and that is how time2RemoveBuff knows
  // which buff ended.
  if (TimeoutHolder* timeout = buff->timeout ? timeManager()->getTimeout(buff->timeout) : nullptr) {
    timeout->setRemaining(static_cast<float>(remaining));
  } else {
    buff->timeout =
        timeManager()->setTimeout(static_cast<float>(remaining), {this, &PlayerVO::time2RemoveBuff}, false, buff);
  }
}

void PlayerVO::cancelBuffTimeout(ItemBuffVO* buff) {
  // The id is zeroed as it is handed over, so a second call does nothing.
  if (buff->timeout) timeManager()->removeTimeout(std::exchange(buff->timeout, 0));
}

void PlayerVO::time2RemoveBuff(platform::Object* buff) {
  if (auto* expired = dynamic_cast<ItemBuffVO*>(buff)) {
    expired->timeout = 0;  // the time service drops a one-shot time-out that has fired
    removeGoodsBuff(expired);
  }
}

void PlayerVO::removeGoodsBuff(ItemBuffVO* buff) {
  if (!buff || !buffs_->contains(buff)) return;
  // Cancelled before the buff leaves the array, since the array may hold the last reference to it.
  // After an expiry the id is already 0 and nothing is cancelled.
  cancelBuffTimeout(buff);
  buffs_->remove(buff);
  postViewUpdate(kViewUpdateGoodsBuff);
}

void PlayerVO::removeAllGoodsBuff(bool notify) {
  // Runs backwards so that a removal does not shift the entries still to be visited.
  for (int i = buffs_->count() - 1; i >= 0; --i) {
    auto* buff = buffs_->at<ItemBuffVO>(i);
    if (isPrivilegeBuff(buff->getID())) continue;
    cancelBuffTimeout(buff);
    buffs_->removeAt(i);
  }
  if (notify) postViewUpdate(kViewUpdateGoodsBuff);
}

ItemBuffVO* PlayerVO::getGoodsBuff(const std::string& id, int mode) {
  if (mode == 0) {
    for (const auto& buff : *buffs_) {
      auto* found = static_cast<ItemBuffVO*>(buff.get());
      if (found->getID() == id) return found;
    }
    return nullptr;
  }
  if (mode != 1) return nullptr;
  const platform::Ref<ItemVO> wanted{getItemInfo(*data(), id)};
  if (!wanted) return nullptr;
  for (const auto& buff : *buffs_) {
    auto* found = static_cast<ItemBuffVO*>(buff.get());
    // A buff may have no item when the table lacks its id, so the pointer is tested before its
    // type is read.
    const ItemVO* item = found->getItem();
    // The week, month and privilege buffs hold stand-in items of no item type: an item buff never takes their place.
    if (found->getID() == id || !item || item->objectType != kObjectItem) continue;
    if (item->itype == wanted->itype && item->isubtype == wanted->isubtype &&
        item->getBuffAffectArea() == wanted->getBuffAffectArea()) {
      return found;
    }
  }
  return nullptr;
}

int PlayerVO::GetCurrentEXP() {
  // exp_ is the total since the first level, so what the previous levels took is subtracted: a
  // total of 260 at level 3, with 250 needed at level 2, gives 10.
  return GameUtils::clampToInt(static_cast<long long>(exp_) - data()->getUserLevelUpExpNeeded(levelBelow(level_)));
}

const StructVIP* PlayerVO::getVIPPower() {
  for (const StructVIP& row : data()->getVIPRows()) {
    if (row.level == vipLevel_) return &row;
  }
  return nullptr;
}

int PlayerVO::GetCurrentMaxVIPEXP() {
  for (const StructVIP& row : data()->getVIPRows()) {
    // This is the threshold of the next VIP level; at the top level no row matches and the answer
    // is 0.
    if (row.level == vipLevel_ + 1) return row.vipEXP;
  }
  return 0;
}

int PlayerVO::getFriendLimit() {
  const StructVIP* row = getVIPPower();
  return (row ? row->friendLimit : 0) + DynamicConfig::getInstance()->intFromKey("friendLimit");
}

int PlayerVO::getHeroTrainingAvailableResetTimes() {
  const StructVIP* row = getVIPPower();
  return (row ? row->shilianResetTimes : 0) + DynamicConfig::getInstance()->intFromKey("heroTrainingFreeResetTimes");
}

bool PlayerVO::canSweep(int apCost) {
  const int required = DynamicConfig::getInstance()->intFromKey("sweepVIPRequire");
  // VIP level is checked before energy, so a player short of both is told about the VIP level. The
  // energy is compared, not spent.
  if (vipLevel_ < required) {
    if (ModelNotices* notices = ModelNotices::get()) {
      notices->showNotification(
          platform::format(OvLanguage::getInstance()->stringFromKey("vipLevelIsNotEnough"), required));
    }
    return false;
  }
  if (ap_ >= apCost) return true;
  StoreFunction::getInstance()->showAPNotEnoughAlert();
  return false;
}

bool PlayerVO::isGameFuctionAvailable(GameFuction function) { return level_ >= data()->getFunctionOpenLevel(function); }

std::string PlayerVO::getGameFuctionUnavailableWarning(GameFuction function) {
  if (isGameFuctionAvailable(function)) return "";
  return platform::format(OvLanguage::getInstance()->stringFromKey("openWhenLevelGet"),
                          data()->getFunctionOpenLevel(function));
}

void PlayerVO::ShowLevelUp() {
  if (ModelNotices* notices = ModelNotices::get()) notices->showLevelUpNotification({this, &PlayerVO::onLvUpNotiExit});
}

void PlayerVO::onLvUpNotiExit() {
  // Runs when the notification leaves, so the tutorial starts after it and gets the level held at
  // that moment. With no ModelNotices registered, this trigger is not sent.
  if (ModelHooks::guide) ModelHooks::guide->triggerGuide(kGuideTriggerLevelUp, level_);
}

void PlayerVO::InitWithJson(const rapidjson::Value& json) {
  // A clock that is missing or no integer leaves the clock as it is: read as 0 it would go back to 1970 and open a
  // new day.
  long long systime = 0;
  if (GameUtils::isIntegerWithin(GameUtils::SafeGetValue(json, "systime"), std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max(), &systime)) {
    timeManager()->setSystemTime(static_cast<int>(systime));
  }
  key = textOf(json, "key");
  gender = intOf(json, "gender");

  // The account is not read from the answer, so it has to be set before this call for the alias to
  // be right.
  const std::string alias = StaticConfig::getInstance()->stringFromKey("platform") + "_zelk_" + account;
  platform::logInfo("---alias is:--------------%s", alias);
  if (ModelHooks::push) ModelHooks::push->setAlias(alias);

  signTimes = intOf(json, "signTimes");
  firstLogin = intOf(json, "flogin") == 1;
  RemindFunction* remind = RemindFunction::getInstance();
  // The field is inverted: 0 means the player has signed in.
  remind->setHasSignedIn(intOf(json, "sign") == 0);

  uid = textOf(json, "uid");
  nickname = textOf(json, "nickname");
  // The fields are written directly, not through the setters, so that a login triggers no level-up
  // or refill; one kViewUpdateAll follows them.
  headIcon_ = textOf(json, "p");
  level_ = intOf(json, "level");
  apLimitBase = intOf(json, "maxAP");
  // The server sends EXP counted within the level, and this makes it a total, the reverse of
  // GetCurrentEXP: 10 at level 3, with 250 needed at level 2, is stored as 260.
  exp_ = GameUtils::clampToInt(static_cast<long long>(intOf(json, "EXP")) +
                               data()->getUserLevelUpExpNeeded(levelBelow(level_)));
  spirit_ = intOf(json, "EXPPool");
  stone_ = intOf(json, "stone");
  cardSkillPoint_ = intOf(json, "spoint");
  gold_ = intOf(json, "gold");
  diamond_ = intOf(json, "diamond");
  fp_ = intOf(json, "fpoint");
  postViewUpdate(kViewUpdateAll);

  if (intOf(json, "reward") > 0) remind->setHasReward(true);
  if (intOf(json, "mail") > 0) remind->setMailRemind(true);
  remind->setFlag(kViewUpdateTaskAllDone, intOf(json, "taskAllDone") != 0);

  setVIPEXP(intOf(json, "vipEXP"));
  // The server's level replaces the one setVIPEXP derived from the table, so this line has to come
  // second.
  vipLevel_ = intOf(json, "vip");
  guide = textOf(json, "guide");

  CardFunction::getInstance()->InitData(json);
  SkillFunction::getInstance()->InitData(json);
  ArmyFunction::getInstance()->InitData(json);
  ExploreFunction::getInstance()->InitData(json);
  StoreFunction::getInstance()->InitData(json);
  TowerFunction::getInstance()->InitData(json);
  BattleFunction::getInstance()->InitData(json);
  PlayersItemFunction::getInstance()->InitData(GameUtils::SafeGetValue(json, "items"));

  if (json.IsObject() && json.HasMember("mallDeadTime")) remind->setMagicStoreTime(intOf(json, "mallDeadTime"));

  // A second login on the same player must not leave a second regeneration running.
  if (apTimer_) timeManager()->removeTimeout(apTimer_);
  // Must exist before resetPlayerInfo below, which shortens the first wait from the full 360
  // seconds to the server's remaining time.
  apTimer_ = timeManager()->setTimeout(kAPInterval, {this, &PlayerVO::time2AddAP}, true);
  // The login sets every part: what it leaves out reads as 0, and as no buffs.
  static const rapidjson::Value kNoBuffs(rapidjson::kArrayType);
  const rapidjson::Value& buffs = GameUtils::SafeGetValue(json, "buff");
  resetPlayerInfo(intOf(json, "AP"), intOf(json, "APRefreshTime"), buffs.IsArray() ? buffs : kNoBuffs,
                  intOf(json, "APgot") == 1);
  timeManager()->addHourEventListener({this, &PlayerVO::hourEventListener});
}

void PlayerVO::resetPlayerInfo(std::optional<int> ap, std::optional<int> apRefreshSeconds,
                               const rapidjson::Value& buffs, std::optional<bool> apGot) {
  if (buffs.IsArray()) {
    // The list replaces the old buffs as a whole. The removal and the additions stay silent, and a
    // single post follows when the list is complete.
    removeAllGoodsBuff(false);
    for (const rapidjson::Value& buff : buffs.GetArray()) {
      addGoodsBuff(textOf(buff, "itemID"), intOf(buff, "deadline"), false);
    }
    postViewUpdate(kViewUpdateGoodsBuff);
  }
  if (ap) setAP(*ap);
  if (apRefreshSeconds) {
    if (TimeoutHolder* timeout = apTimer_ ? timeManager()->getTimeout(apTimer_) : nullptr) {
      timeout->setRemaining(static_cast<float>(*apRefreshSeconds));
    }
    postViewUpdate(kViewUpdateAPTimer);
  }
  // The reminder shows while the meal is uncollected and the server hour is 12 or 18, for example
  // at 12:40 but not at 13:00.
  if (apGot) RemindFunction::getInstance()->setGetAPRemind(!*apGot && isMealHour(serverHour()));
}

// Unforced, so a tick at the maximum adds nothing.
void PlayerVO::time2AddAP(platform::Object*) { AddAP(1, false); }

// Turns the reminder on as hour 12 or 18 arrives and off at other hours.
void PlayerVO::hourEventListener(int hour) { RemindFunction::getInstance()->setGetAPRemind(isMealHour(hour)); }

void PlayerVO::getThingsByJson(const rapidjson::Value& json, bool showGain, bool forceShowList) {
  if (json.IsNull() || (json.IsArray() && json.Empty())) {
    platform::logInfo("PlayerVO::getThingsByJson get nothing!!!");
    return;
  }
  bool cardsShown = false;
  const rapidjson::Value& newCards = GameUtils::SafeGetValue(json, "nc");
  if (newCards.IsArray()) {
    const platform::Ref<platform::Array> cards{platform::Array::create()};
    for (const rapidjson::Value& card : newCards.GetArray()) {
      // An entry that gives no card is skipped, and so is not counted when choosing between the
      // single and the multiple notification.
      if (CardVO* added = CardVO::create(card)) {
        CardFunction::getInstance()->AddNewCard(added);
        cards->add(added);
      }
    }
    if (showGain && !cards->empty()) {
      if (ModelNotices* notices = ModelNotices::get()) {
        if (cards->count() == 1) {
          notices->showGainCardNotification(cards->at(0));
        } else {
          notices->showGain10CardsNotification(cards);
        }
      }
      // Marks the cards as announced, which holds back the list of other gains at the end unless
      // forceShowList is set.
      cardsShown = true;
    }
  }

  const platform::Ref<platform::Array> gains{platform::Array::create()};
  const auto gain = [&](ObjectType type, int amount, const std::string& id) {
    // Amounts of 0 or less are still applied by the code around this, but not listed as gains.
    if (showGain && amount > 0) gains->add(ItemVO::create(type, amount, id));
  };
  const rapidjson::Value& magics = GameUtils::SafeGetValue(json, "ns");
  if (magics.IsArray()) {
    for (const rapidjson::Value& magic : magics.GetArray()) {
      const std::string subid = textOf(magic, "subid");
      const int amount = intOf(magic, "addAmt");
      SkillFunction::getInstance()->addMagic(subid, amount);
      gain(kObjectMagic, amount, subid);
    }
  }
  const rapidjson::Value& items = GameUtils::SafeGetValue(json, "items");
  if (items.IsArray()) {
    for (const rapidjson::Value& item : items.GetArray()) {
      const std::string itemID = textOf(item, "itemID");
      const int amount = intOf(item, "addAmt");
      PlayersItemFunction::getInstance()->addItemCount(textOf(item, "pid"), amount, itemID);
      gain(kObjectItem, amount, itemID);
    }
  }
  const int addGold = intOf(json, "addGold"), addEXP = intOf(json, "addEXP"), addDiamond = intOf(json, "addDiamond");
  const int addSpoint = intOf(json, "addSpoint"), addAP = intOf(json, "addAP"), addStone = intOf(json, "addStone");
  const int addFpoint = intOf(json, "addFpoint");
  gain(kObjectGold, addGold, "");
  gain(kObjectEXP, addEXP, "");
  gain(kObjectDiamond, addDiamond, "");
  gain(kObjectSkillPoint, addSpoint, "");
  gain(kObjectAP, addAP, "");
  gain(kObjectStone, addStone, "");
  gain(kObjectFriendshipPoint, addFpoint, "");

  AddGold(addGold);
  AddDiamond(addDiamond);
  // EXP goes before energy because the level-up refill depends on the energy held. With a maximum
  // of 100, 90 held, one level gained and 20 energy given, this order makes 140 and then 160; the
  // other way round, 110 would exceed the maximum and lose the refill.
  AddEXP(addEXP, true);
  AddAP(addAP, true);
  AddStone(addStone);
  AddFP(addFpoint);
  postViewUpdate(kViewUpdateAll);
  postViewUpdate(kViewUpdateCardPowerUp4);

  // A total that is not a number counts as absent: read as 0 it would take every point away.
  if (const auto total = json.IsObject() ? GameUtils::SafeFindInt(json, "spoint") : std::nullopt) {
    // The total is used instead of addSpoint, not on top of it: 40 points with a total of 45 and
    // an addSpoint of 5 become 45, not 50.
    setCardSkillPoint(*total);
  } else {
    addCardSkillPoint(addSpoint);
  }
  if (!gains->empty() && (forceShowList || !cardsShown)) {
    if (ModelNotices* notices = ModelNotices::get()) notices->showGainSomethingNotification(gains);
  }
}
