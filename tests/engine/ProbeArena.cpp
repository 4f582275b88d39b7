/*
 * Puts scripted skills, a spell and two terrains into the battle engine and writes down in one
 * text which hooks the engine calls, in what order and for which card. A probe is registered as a
 * Spy of its skill family, and each logged hook goes through Run, which notes the call and then
 * lets the probe's reaction act on it. The arena owns the log, and the prototypes keep a pointer
 * to it. Skills are added and fighters placed first; Begin then starts the battle and empties the
 * log.
 */
#include "ProbeArena.h"

#include <memory>

namespace probes {
namespace {

// Entries are separated by one space, with none before the first. `rest` brings its own leading
// comma: card 3 gaining probe "a" through an ally reads a.Gain(3,ally).
void Log(std::string* log, std::string_view name, std::string_view hook, const Card* card, std::string_view rest = {}) {
  log->append(log->empty() ? "" : " ").append(name).append(".").append(hook);
  log->append("(").append(std::to_string(card->id)).append(rest).append(")");
}

// Has the hooks of all the families; those of `Family` override.
template <class Family>
class Spy final : public Family {
 public:
  // The probe is copied, so the caller's may go away, but the log is borrowed and has to outlive
  // the spy. The base is built from the parameter because probe_ does not exist yet at that point.
  Spy(const Probe& probe, std::string* log)
      : Family({probe.name, probe.sid, probe.effect, probe.priority, probe.flags}), probe_(probe), log_(log) {}

  // The four range hooks return fixed numbers from the probe and leave no entry in the log.
  int MoveRangeSet(const Skill*) const { return probe_.moveSet; }
  int MoveRangeAdd(const Skill*) const { return probe_.moveAdd; }
  int AttackRangeSet(const Skill*) const { return probe_.attackSet; }
  int AttackRangeAdd(const Skill*) const { return probe_.attackAdd; }

  // The buff unit is appended before Run, so units from the reaction follow it in the result.
  // OnLoseSkill keeps the same order.
  void OnGainSkill(Skill* skill, ActionResult* result, EventTypes scope) const {
    result->Append<AddBuffUnit>(skill->GetCard()->id, skill->SID(), skill->duration);
    Run({"Gain", skill, result, scope});
  }
  void OnLoseSkill(Skill* skill, ActionResult* result, EventTypes scope) const {
    result->Append<RemoveBuffUnit>(skill->GetCard()->id, skill->SID());
    Run({"Lose", skill, result, scope});
  }

  void OnCardEnter(Skill* skill, Card*, ActionResult* result, EventTypes scope) const {
    Run({"Enter", skill, result, scope});
  }
  // The form of the hook for families that are told whether HP counts. Just the unusual case is
  // noted, as in Enter(3,noHp).
  void OnCardEnter(Skill* skill, Card*, ActionResult* result, EventTypes scope, bool applyHp) const {
    Run({"Enter", skill, result, scope, applyHp ? "" : "noHp"});
  }
  void BeforeCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const {
    Run({"BeforeLeave", skill, result, scope});
  }
  void AfterCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const {
    Run({"AfterLeave", skill, result, scope});
  }
  void OnMoveOut(Skill* skill, Card*, Location cell, ActionResult* result, EventTypes scope) const {
    Run({"MoveOut", skill, result, scope, std::to_string(cell.Index())});
  }
  void OnMoveIn(Skill* skill, Card*, Location cell, ActionResult* result, EventTypes scope) const {
    Run({"MoveIn", skill, result, scope, std::to_string(cell.Index())});
  }

  void BeforeAttack(Skill* skill, CardAttackContext* blow, ActionResult* result, EventTypes scope) const {
    Run({"BeforeAttack", skill, result, scope, "", blow});
  }
  // The reaction may alter the area or clear it. A cleared one gives null; otherwise the caller
  // receives a new object and has to delete it.
  AOEInfo* MainAttack(Skill* skill, CardAttackContext* blow, ActionResult* result) const {
    const std::optional<AOEInfo> area =
        Run({.hook = "Strike", .skill = skill, .result = result, .hit = blow, .area = AOEInfo()}).area;
    return area ? new AOEInfo(*area) : nullptr;
  }
  void AfterAttack(Skill* skill, CardAttackContext* blow, ActionResult* result, EventTypes scope) const {
    Run({"AfterAttack", skill, result, scope, "", blow});
  }
  std::optional<Damage> PursueAttack(Skill* skill, CardAttackContext* hit, ActionResult* result) const {
    return Run({.hook = "Pursue", .skill = skill, .result = result, .hit = hit}).pursuit;
  }
  void AfterPursueAttack(Skill* skill, CardAttackContext* hit, ActionResult* result) const {
    Run({.hook = "AfterPursue", .skill = skill, .result = result, .hit = hit});
  }
  void BeforeDefend(Skill* skill, IDamageContext* hit, ActionResult* result, EventTypes scope) const {
    Run({"BeforeDefend", skill, result, scope, "", hit});
  }
  void AfterDefend(Skill* skill, IDamageContext* hit, ActionResult* result, EventTypes scope) const {
    Run({"AfterDefend", skill, result, scope, "", hit});
  }

  // The amount travels through the call and back: a reaction can change it, and without one it
  // returns as it came.
  void OnTreat(Skill* skill, int& amount, ActionResult* result) const {
    amount = Run({.hook = "Treat", .skill = skill, .result = result, .heal = amount}).heal;
  }
  void OnChangeHP(Skill* skill, Card*, int delta, ActionResult* result, EventTypes scope) const {
    Run({"HP", skill, result, scope, std::to_string(delta)});
  }
  void OnTurnBegin(Skill* skill, ActionResult* result) const { Run({"TurnBegin", skill, result}); }
  void OnTurnEnd(Skill* skill, ActionResult* result) const { Run({"TurnEnd", skill, result}); }

 private:
  // Logs before reacting, so hooks set off by the reaction appear after the one that caused them.
  // A probe without a name still reacts but stays out of the log. The call is a copy that the
  // reaction may change, and the hooks read their answers from the returned one.
  Call Run(Call call) const {
    std::string rest = call.scope == EventTypes::kAlly ? ",ally" : call.scope == EventTypes::kEnemy ? ",enemy" : "";
    if (!call.detail.empty()) rest.append(",").append(call.detail);
    if (!probe_.name.empty()) Log(log_, probe_.name, call.hook, call.card(), rest);
    if (call.hook == probe_.on) probe_.react(call);
    return call;
  }

  Probe probe_;
  std::string* log_;
};

// Tests the probe's family against each type in the list and registers a spy for the one that
// matches. The void() gives the other branch a matching type and does nothing.
template <class... Families>
void RegisterSpy(const Probe& probe, std::string* log) {
  ((probe.family == Families::kFamily ? SkillPrototype::Register(new Spy<Families>(probe, log)) : void()), ...);
}

struct BoltSpell final : SpellPrototype {
  BoltSpell() : SpellPrototype("Bolt", ProbeArena::kBolt, 1) {}

  // The conjuring is reported even when the target cell is empty; the damage needs a card there.
  void Cast(Spell* spell, Battle* battle, const Location& target, ActionResult* result) const override {
    result->Append<ConjureUnit>(spell->side, spell->code);
    Card* card = battle->FindCardByLocation(target);
    if (!card) return;
    SpellAttackContext hit(battle, spell, card);
    hit.GetDamage() = {config.Level(spell->code).val[0], DamageKinds::kMagic};
    card->TakeDamage(&hit, result);
  }
};

class Ground final : public TerrainSkillPrototype {
 public:
  Ground(std::string_view name, int tsid, bool immediate, std::string* log)
      : TerrainSkillPrototype(name, tsid), immediate_(immediate), log_(log) {}

  bool IsImmediately() const override { return immediate_; }

  // Damages the card by params[1] on entering and also on any other event, which is logged as
  // "Off".
  void Cast(const TerrainSkill* skill, Card* card, const Parameters& params, ActionResult* result,
            TerrainEventType event) const override {
    Log(log_, ClassName(), event == TerrainEventType::kEnter ? "On" : "Off", card);
    TerrainAttackContext hit(card->GetBattle(), skill, card);
    hit.GetDamage() = {params[1], DamageKinds::kMagic};
    card->TakeDamage(&hit, result);
  }

  // Strikes back without logging: with params[1] at 30 the attacker's HP changes by -30.
  void AfterBeAttacked(const TerrainSkill*, Terrain*, Card* attacker, const Parameters& params,
                       ActionResult* result) const override {
    attacker->ChangeHP(-params[1], result);
  }

 private:
  bool immediate_;
  std::string* log_;
};

}  // namespace

// A reaction that appends units numbered 1 to length, so Chain(3) gives 1, 2, 3 and Chain(0)
// nothing. The length is captured by value, as the reaction runs long after this call.
Reaction Chain(int length) {
  return [length](Call& call) {
    for (int step = 1; step <= length; ++step) call.result->Append<QishouUnit>(call.card()->id, step);
  };
}

ProbeArena::ProbeArena() {
  SpellPrototype::Register(std::make_unique<BoltSpell>());
  TerrainSkillPrototype::Register(std::make_unique<Ground>("lava", 90, false, &log_));
  TerrainSkillPrototype::Register(std::make_unique<Ground>("trap", 91, true, &log_));
}

// A sid of 0 asks for the next free number from the counter; a given one is kept and does not move
// the counter. Registration comes before Skill(), which refers to the probe by that sid.
int ProbeArena::Add(Probe probe) {
  if (probe.sid == 0) probe.sid = ++lastSid_;
  RegisterSpy<BasicSkillPrototype, MainAttackSkillPrototype, AfterAttackPassiveSkillPrototype, MoveSkillPrototype,
              TreatSkillPrototype, PursueAttackSkillPrototype, AttackPassiveSkillPrototype, DefendPassiveSkillPrototype,
              DeadPassiveSkillPrototype, AuraSkillPrototype, StatusSkillPrototype, TurnSkillPrototype,
              HPSkillPrototype>(probe, &log_);
  return Skill(probe.sid, probe.val);
}

// The probes go behind the skills the fighter already has, in the order given.
void ProbeArena::Put(int cell, Fighter fighter, const std::vector<Probe>& skills) {
  for (const Probe& probe : skills) fighter.skills.push_back(Add(probe));
  Place(cell, fighter);
}

// Cleared after the start, so hooks that run while the battle is set up do not show in what a test
// reads.
void ProbeArena::Begin() {
  Start();
  log_.clear();
}

}  // namespace probes
