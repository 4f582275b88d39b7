#pragma once

#include <set>
#include <string>

// What the tutorial asks of the player's models: for its trigger conditions and for its sections' skip rules.
class GuideModel {
 public:
  virtual ~GuideModel() = default;

  virtual int getPlayerLevel() = 0;
  // The player's tutorial progress as the server keeps it.
  virtual std::string getGuideString() = 0;
  virtual std::set<int> getFinishedPoints() = 0;
  virtual bool hasSecretPoint() = 0;
  virtual bool isCurrentTeamContainCard(const std::string& cid) = 0;
  virtual bool hasWonPoint(int pointId) = 0;
  // A card of that template is owned and has been powered up (upgrade progress or an upgrade level).
  virtual bool isCardPoweredUp(const std::string& cid) = 0;
  virtual bool haveAnySkillBeLvUped() = 0;
  virtual bool haveTwoOrMoreCard(const std::string& cid) = 0;
};

// The game's own models.
class GameGuideModel final : public GuideModel {
 public:
  int getPlayerLevel() override;
  std::string getGuideString() override;
  std::set<int> getFinishedPoints() override;
  bool hasSecretPoint() override;
  bool isCurrentTeamContainCard(const std::string& cid) override;
  bool hasWonPoint(int pointId) override;
  bool isCardPoweredUp(const std::string& cid) override;
  bool haveAnySkillBeLvUped() override;
  bool haveTwoOrMoreCard(const std::string& cid) override;
};
