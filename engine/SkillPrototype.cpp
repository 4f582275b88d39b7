/*
 * Files skill prototypes by SID in an owning registry, mirrors them as plain pointers in the base
 * map, and derives names from the configuration and type numbers from the family.
 */
#include "engine/SkillPrototype.h"

#include <utility>

void BaseSkillPrototype::Register(BaseSkillPrototype* prototype) {
  // A SID already present keeps its first pointer.
  _Prototypes.try_emplace(prototype->SID(), prototype);
}

BaseSkillPrototype* BaseSkillPrototype::GetBaseSkillPrototype(SkillSID sid) {
  const auto entry = _Prototypes.find(sid);
  return entry == _Prototypes.end() ? nullptr : entry->second;
}

std::string BaseSkillPrototype::GetName(int code) const {
  const Field* name = config.GetConfig(code, "sname");
  return name ? name->Text() : std::string();
}

void SkillPrototype::Register(SkillPrototype* prototype) {
  const SkillSID sid = prototype->SID();
  // Only an accepted prototype is mirrored: a rejected one goes with its unique_ptr and would
  // dangle in the base map.
  if (SkillPrototype* registered = _Prototypes.Add(sid, std::unique_ptr<SkillPrototype>(prototype))) {
    BaseSkillPrototype::Register(registered);
  }
}

int SkillPrototype::Type() const {
  switch (family_) {
    case SkillFamily::kBasic: return 0;
    case SkillFamily::kMainAttack:
    case SkillFamily::kAfterAttackPassive:
    case SkillFamily::kMove:
    case SkillFamily::kTreat: return 1;
    case SkillFamily::kPursueAttack: return 2;
    case SkillFamily::kAttackPassive: return 3;
    case SkillFamily::kDefendPassive: return 4;
    case SkillFamily::kDeadPassive: return 5;
    case SkillFamily::kAura: return 6;
    case SkillFamily::kStatus: return 7;
    // Both leave the switch and share 8 with the fallback.
    case SkillFamily::kTurn:
    case SkillFamily::kHP: break;
  }
  return 8;
}
