#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Arena.h"

// Skills, a spell and terrain effects made for tests, so that the rules can be watched without the catalogue.
namespace probes {

using enum SkillFamily;

// One run of a probe's hook.
struct Call {
  Card* card() const { return skill->GetCard(); }
  CardAttackContext* blow() const { return hit->AsCardAttack(); }

  std::string_view hook;
  Skill* skill;
  ActionResult* result;
  EventTypes scope = EventTypes::kSelf;
  std::string detail = {};
  IDamageContext* hit = nullptr;

  // What the hook answers.
  std::optional<AOEInfo> area = {};
  std::optional<Damage> pursuit = {};
  int heal = 0;
};

using Reaction = std::function<void(Call&)>;

// A kind of skill. Like a status, it shows an icon when it is gained and lost.
struct Probe {
  SkillFamily family = kBasic;
  std::string_view name = {};  // a probe with a name logs its hooks
  SkillSID sid = 0;            // 0: the next from 901 on; an SID of the catalogue takes that skill's place
  EffectTypes effect = EffectTypes::kHarmless;
  int priority = 0;
  unsigned flags = 0;
  int moveSet = SkillPrototype::kRangeNotSet;
  int moveAdd = 0;
  int attackSet = SkillPrototype::kRangeNotSet;
  int attackAdd = 0;
  std::vector<int> val = {};
  std::string_view on = {};  // the hook that runs `react`
  Reaction react = {};
};

// A plain main attack.
inline const Probe kBlow{.family = kMainAttack, .sid = 900};

// Appends this many "Qishou(card,step)" units, steps counting from 1.
Reaction Chain(int length);

// The terrain effects' ids are 90 (at turn end) and 91 (immediate). Both log, and deal their parameter as magic damage.
class ProbeArena : public Arena {
 public:
  static constexpr SkillSID kBolt = 1900;

  ProbeArena();

  // Registers the probe and answers its code.
  int Add(Probe probe);
  void Put(int cell, Fighter fighter, const std::vector<Probe>& skills = {});
  // A level of the spell that deals magic damage to the card on its cell; the first has the code 1900001.
  int Bolt(int damage) { return Skill(kBolt, {damage}); }

  // The hooks run since the last call, as "name.Hook(holder[,ally|enemy][,detail])".
  std::string TakeLog() { return std::exchange(log_, {}); }
  // Starts the battle and forgets the opening hooks.
  void Begin();

 private:
  std::string log_;
  SkillSID lastSid_ = 900;
};

}  // namespace probes
