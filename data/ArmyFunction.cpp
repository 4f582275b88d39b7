/*
 * Keeps the teams as lists of strings in which one value tells card, empty and locked apart. Login
 * data first lays out blank teams for the player's level and then writes the server's card ids
 * over them. Later level-ups open positions through a notification, and card deletions arrive
 * through releaseCard, since InitData registers this object as the card holder. The empty-position
 * reminder is derived from the current team and has to be recomputed after a change.
 */
#include "data/ArmyFunction.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/base/GameUtils.h"
#include "data/RemindFunction.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"

namespace {

int levelOrPlayer(int level) { return level == -1 ? PlayerProgress::currentLevel() : level; }

// A position the table doesn't list gets level 0, which counts as open from the start.
int unlockLevelAt(int position) {
  const std::vector<int>& levels = DataManager::getInstance()->getCardSlotUnlockLevels();
  return position < static_cast<int>(levels.size()) ? levels[position] : 0;
}

}  // namespace

// Relies on instance ids being positive numbers: "37" is a card, while "0" and "-10" are not.
bool ArmyFunction::isCard(const std::string& position) { return GameUtils::string2int(position) > 0; }

ArmyFunction::~ArmyFunction() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

void ArmyFunction::InitData(const rapidjson::Value& data) {
  currentTeam_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "team"));
  teamChanged_ = false;
  const int level = PlayerProgress::currentLevel();
  Team blank;
  for (int i = 0; i < DataManager::kTeamCardPositions; ++i) {
    const int unlock = unlockLevelAt(i);
    // With an unlock level of 10, a level 5 player gets "-10" and a level 10 player gets "0".
    blank.push_back(level < unlock ? "-" + std::to_string(unlock) : "0");
  }
  // Replaces all teams, so nothing from an earlier login remains where the server sends no team.
  teams_.assign(kTeamCount, blank);
  const rapidjson::Value& teams = GameUtils::SafeGetValue(data, "teams");
  if (teams.IsArray()) {
    for (const rapidjson::Value& json : teams.GetArray()) {
      const int index = GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "tid"));
      if (!isTeam(index)) {
        platform::logError("ArmyFunction::InitData the group%d is out of bound!!", index);
        continue;
      }
      const std::vector<std::string> ids =
          GameUtils::split(GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "ucids")), ",");
      Team& team = teams_[index];
      // Stops at the shorter of the two lists; positions beyond the sent ids keep their blank
      // value.
      for (std::size_t i = 0; i < ids.size() && i < team.size(); ++i) team[i] = ids[i];
    }
  }
  platform::NotificationCenter::getInstance()->addObserver({this, &ArmyFunction::onLvChanged}, kUpdateViewNotification);
  CardFunction::getInstance()->setCardHolder(this);
  refreshRemindStatus();
}

void ArmyFunction::setCurrentTeam(int index) {
  // Must be compared before the index is overwritten. Choosing the same team again resets the
  // flag.
  teamChanged_ = index != currentTeam_;
  currentTeam_ = index;
  refreshRemindStatus();
}

// The pointer leads into teams_ and must not be kept across InitData, which reassigns the list.
const ArmyFunction::Team* ArmyFunction::getTeam(int index) const { return isTeam(index) ? &teams_[index] : nullptr; }

// Another team comes every five levels: level 4 gives 1, level 5 gives 2, level 10 gives 3, and
// level 15 would give 4 but is held at 3.
int ArmyFunction::GetTeamNumber(int level) {
  // More than there are would send the team screens past the last team.
  return std::min({levelOrPlayer(level) / 5 + 1, kMaxTeamNumber, kTeamCount});
}

// Counts up to the first position that is still locked, so unlock levels 1, 1, 5, 10 give 3 at
// level 5.
int ArmyFunction::GetMaxBattleCardNumber(int level) {
  const int at = levelOrPlayer(level);
  int count = 0;
  while (count < DataManager::kTeamCardPositions && unlockLevelAt(count) <= at) ++count;
  return count;
}

void ArmyFunction::refreshPosOpenStatus() {
  const int level = PlayerProgress::currentLevel();
  for (Team& team : teams_) {
    for (std::string& position : team) {
      // The text "-10" parses to -10 and is negated to 10, so it opens from level 10 on. Open
      // positions are never locked again.
      if (isLocked(position) && -GameUtils::string2int(position) <= level) position = "0";
    }
  }
}

void ArmyFunction::refreshRemindStatus() {
  const Team* team = getTeam(currentTeam_);
  // Only an exact "0" counts as empty, so locked positions raise no reminder. Without a valid
  // current team the flag is cleared.
  const bool empty = team && std::find(team->begin(), team->end(), "0") != team->end();
  RemindFunction::getInstance()->setFlag(kViewUpdateTeamEmptyPosition, empty);
}

void ArmyFunction::RearrangeTeam(int index, const std::vector<std::string>& ids) {
  if (!isTeam(index)) {
    platform::logError("ArmyFunction::RearrangeTeam invalid team!");
    return;
  }
  Team& team = teams_[index];
  // Stops at the first locked position and drops the ids left over. Ids 1 and 2 put into 5, 0, 7,
  // -20 give 1, 2, 0, -20.
  for (std::size_t i = 0; i < team.size() && !isLocked(team[i]); ++i) team[i] = i < ids.size() ? ids[i] : "0";
  refreshRemindStatus();
  platform::NotificationCenter::getInstance()->postNotification(kGroupChangedNotification,
                                                                platform::Integer::create(index));
}

void ArmyFunction::refreshTeam(int index) {
  if (!isTeam(index)) {
    platform::logError("ArmyFunction::refreshTeam invalid team!");
    return;
  }
  Team& team = teams_[index];
  // The cards are collected first because the second loop overwrites the positions they are read
  // from. For example 0, 12, -10, 7 becomes 12, 7, -10, 0.
  std::vector<std::string> cards;
  for (const std::string& position : team) {
    if (isCard(position)) cards.push_back(position);
  }
  std::size_t next = 0;
  for (std::string& position : team) {
    if (isLocked(position)) continue;
    position = next < cards.size() ? cards[next++] : "0";
  }
}

void ArmyFunction::emptyCardPosition(int index, const std::string& ucid) {
  if (!isTeam(index)) {
    platform::logError("ArmyFunction::emptyCardPosition invalid team!");
    return;
  }
  for (std::string& position : teams_[index]) {
    if (position == ucid) position = "0";
  }
  refreshTeam(index);
}

void ArmyFunction::releaseCard(const std::string& ucid) {
  for (const int index : getCardBelongTeams(ucid)) emptyCardPosition(index, ucid);
}

bool ArmyFunction::isCardInCurrentTeam(const std::string& ucid) const {
  const Team* team = getTeam(currentTeam_);
  return team && std::find(team->begin(), team->end(), ucid) != team->end();
}

bool ArmyFunction::isCurrentTeamContainCard(const std::string& cid) const {
  const Team* team = getTeam(currentTeam_);
  if (!team) return false;
  CardFunction* cards = CardFunction::getInstance();
  return std::any_of(team->begin(), team->end(), [&](const std::string& position) {
    // Positions hold instance ids, so the owned card must be looked up to compare its template id.
    // Ids with no owned card are passed over.
    const CardVO* card = isCard(position) ? cards->GetCardByInstanceID(position) : nullptr;
    return card && card->cid == cid;
  });
}

std::vector<int> ArmyFunction::getCardBelongTeams(const std::string& ucid) const {
  std::vector<int> indexes;
  for (int i = 0; i < static_cast<int>(teams_.size()); ++i) {
    if (std::find(teams_[i].begin(), teams_[i].end(), ucid) != teams_[i].end()) indexes.push_back(i);
  }
  return indexes;
}

void ArmyFunction::onLvChanged(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  // The notification is shared by many kinds of update, told apart by their code.
  if (!value || value->getValue() != kViewUpdateLevel) return;
  // Positions must open first, since a newly opened one becomes "0" and then counts for the
  // reminder.
  refreshPosOpenStatus();
  refreshRemindStatus();
}
