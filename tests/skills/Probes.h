#pragma once

#include <sstream>
#include <string>

#include "support/Arena.h"

// Ways to make visible what the units do not tell: the kind of a hit, and which side of a roll succeeds.
namespace probes {

// Two statuses that show an icon and do not change a blow.
inline constexpr SkillSID kMarkSid = 2010;  // harmful; bans healing
inline constexpr int kMark = 2010001;
inline constexpr int kOtherMark = 3027001;

// A defence that changes nothing but announces physical and magic hits by different ids.
inline int KindProbe(Arena& arena) { return arena.Skill(94); }

// The units with each probed loss named "PhysicalHit" or "MagicHit". A piercing hit or a bare loss stays "DeductHP".
inline std::string WithKinds(const Units& units) {
  std::istringstream stream(units.appended);
  std::string text;
  for (std::string unit; stream >> unit;) {
    if (unit.starts_with("Qishou") && (unit.ends_with(",167)") || unit.ends_with(",94)"))) {
      const std::string name = unit.ends_with(",94)") ? "MagicHit" : "PhysicalHit";
      stream >> unit;
      unit = name + unit.substr(unit.find('('));
    }
    text.append(text.empty() ? "" : " ").append(unit);
  }
  return text;
}

// The text with `at` in place of each '@' and `dollar` in place of each '$'.
inline std::string Fill(const std::string& text, int at, int dollar) {
  std::string filled;
  for (const char c : text)
    filled += c == '@' ? std::to_string(at) : c == '$' ? std::to_string(dollar) : std::string{c};
  return filled;
}

struct RollCase {
  std::string Name() const { return "chance " + std::to_string(chance) + ", roll " + std::to_string(roll); }
  // Rolls 1 and 101 come from the lowest and the highest draw there is.
  void Force(Arena& arena) const { roll == 1 ? arena.Draw({0}) : arena.Roll({roll}); }

  int chance;
  int roll;
  bool succeeds;
};

inline constexpr RollCase kRollsUpToChance[] = {{0, 1, false},   {1, 1, true},     {30, 30, true},
                                                {30, 31, false}, {100, 100, true}, {100, 101, false}};
inline constexpr RollCase kRollsUnderChance[] = {{1, 1, false},   {2, 1, true},      {30, 29, true},   {30, 30, false},
                                                 {100, 99, true}, {100, 100, false}, {100, 101, false}};

}  // namespace probes
