#pragma once

#include <string>
#include <vector>

#include "data/BaseFunction.h"
#include "data/CardFunction.h"
#include "platform/Singleton.h"

inline constexpr char kGroupChangedNotification[] = "groupChangedNotification";

// The teams: which owned card stands at which battle position, and which positions are still locked. A position
// holds a card's instance id, "0" when it is open and empty, or "-L" while it opens only at player level L.
class ArmyFunction : public BaseFunction, public CardHolder {
 public:
  static constexpr int kTeamCount = 3;
  static constexpr int kMaxTeamNumber = 5;

  using Team = std::vector<std::string>;

  static ArmyFunction* getInstance() { return platform::Singleton<ArmyFunction>::get(); }
  ~ArmyFunction() override;

  void InitData(const rapidjson::Value& data) override;
  // -1 while there is none.
  virtual int getCurrentTeam() const { return currentTeam_; }
  virtual void setCurrentTeam(int index);
  bool isTeamChanged() const { return teamChanged_; }

  const std::vector<Team>& getTeams() const { return teams_; }
  // Null for an index outside the teams.
  const Team* getTeam(int index) const;

  // The teams usable at a level (-1: the player's), no more than there are.
  static int GetTeamNumber(int level = -1);
  // The leading positions open at a level (-1: the player's).
  static int GetMaxBattleCardNumber(int level = -1);

  void refreshPosOpenStatus();
  void refreshRemindStatus();
  // Fills the team's open positions with the ids in order, the rest empty.
  void RearrangeTeam(int index, const std::vector<std::string>& ids);
  // Moves the cards to the front, keeping locked positions where they are.
  void refreshTeam(int index);
  void emptyCardPosition(int index, const std::string& ucid);
  void releaseCard(const std::string& ucid) override;

  bool isCardInCurrentTeam(const std::string& ucid) const;
  bool isCurrentTeamContainCard(const std::string& cid) const;
  std::vector<int> getCardBelongTeams(const std::string& ucid) const;

 private:
  friend class platform::Singleton<ArmyFunction>;
  ArmyFunction() = default;

  static bool isCard(const std::string& position);
  static bool isLocked(const std::string& position) { return !position.empty() && position[0] == '-'; }
  bool isTeam(int index) const { return index >= 0 && index < static_cast<int>(teams_.size()); }
  void onLvChanged(platform::Object* code);

  std::vector<Team> teams_ = std::vector<Team>(kTeamCount);
  int currentTeam_ = -1;
  bool teamChanged_ = false;
};
