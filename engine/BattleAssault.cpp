#include "engine/Battle.h"

namespace {

// A ranged card that strikes its neighbour loses half its base attack.
bool MeleePenaltyInForce(const CardAttackContext& blow) {
  return blow.TooClose() && !blow.HasTag(AttackTags::kNoMeleePenalty);
}

// The blow on a face-down card turns it over, pierces its defences and draws no counter-attack.
void StrikeHidden(CardAttackContext& blow, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  Card* attacker = assault->Attacker();
  Card* defender = assault->Defender();

  // The surprise is worth a fifth; BeiCi brings a larger bonus of its own.
  if (!attacker->hasSkill(sid::BeiCi)) {
    attacker->ChangeAttack(attacker->baseAttack / 5, ExtraAttackTypes::kAssault, result, 0);
  }
  result->Append<AttackUndiscoverdUnit>(attacker->id, defender->id, assault->Ranged() ? attacker->getMainSkill() : 0);
  if (!assault->GetBattle()->aiSimulation) {
    defender->TurnOver(result);
    defender->Trigger(CardEventTypes::kHPChanged, [&](Card* card, EventTypes relation) {
      card->OnChangeHP(defender, blow.GetDamage().amount, result, relation);
    });
  }
  blow.GetDamage() = {attacker->Attack(), DamageKinds::kPiercing};
  assault->damageRecord = blow.GetDamage();
  assault->counterAllowed = false;
  defender->TakeDamage(&blow, result);
  attacker->ClearExtraAttack(ExtraAttackTypes::kAssault, result);
}

// Shows the blow and asks the skill how it strikes.
std::optional<AOEInfo> Swing(MainAttackSkill* skill, CardAttackContext& blow, ActionResult* result) {
  const int attacker = blow.Attacker()->id;
  const int defender = blow.Defender()->id;
  // Too close for its skill, a ranged card is shown dealing a plain blow; the two that burst keep their own look.
  if (MeleePenaltyInForce(blow) && skill->SID() != sid::DuoChongSheJi && skill->SID() != sid::BaoLieHuoQiu) {
    result->Append<AttackUnit>(attacker, defender);
    return skill->OnMainAttack(&blow, result);
  }
  result->Append<QishouUnit>(attacker, skill->SID());
  const int announced = ActionResult::GetMaxSyncCode();
  std::optional<AOEInfo> area = skill->OnMainAttack(&blow, result);
  if (ActionResult::GetMaxSyncCode() == announced) result->Append<SkillUnit>(defender, skill->SID(), attacker);
  return area;
}

void Splash(const AOEInfo& area, const CardAttackContext& blow, Card* target, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  CardAttackContext hit = assault->CreateAttackContext(assault->Attacker(), target, DamageDealerTypes::kAreaHit);
  const int share = Truncate(static_cast<float>(assault->damageRecord.amount) * area.ratio);
  hit.GetDamage() = {area.fixedDamage != 0 ? area.fixedDamage : share, area.splashKind};
  hit.SetTargetIDs(blow.GetTargetIDs());
  hit.AddTag(AttackTags::kAreaHit);
  target->TakeDamage(&hit, result);
}

// The main hit and the area hits, which play together.
void DealHits(const std::optional<AOEInfo>& area, CardAttackContext& blow, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  if (area) {
    TargetIds ids;
    for (const Card* target : area->targets) ids.push_back(target->id);
    ids.push_back(assault->Defender()->id);
    blow.SetTargetIDs(ids);
  }
  SyncGroup hits;
  assault->Defender()->TakeDamage(&blow, result);
  if (!blow.Landed()) blow.GetDamage().amount = 0;
  assault->damageRecord = blow.GetDamage();
  if (!area || blow.AttackAvoid()) return;
  for (Card* target : area->targets) {
    hits.Next();
    Splash(*area, blow, target, result);
  }
}

void Pursue(PursueAttackSkill* skill, AssaultContext* assault, ActionResult* result) {
  Card* defender = assault->Defender();
  if (defender->hp == 0) return;
  CardAttackContext hit = assault->CreateAttackContext(assault->Attacker(), defender, DamageDealerTypes::kPursueHit);
  const std::optional<Damage> damage = skill->OnPursueAttack(&hit, result);
  hit.GetDamage() = damage.value_or(Damage{0, DamageKinds::kMagic});
  if (damage) {
    defender->TakeDamage(&hit, result);
    assault->GetBattle()->CheckDead(result);
  }
  if (!hit.AttackAvoid() && defender->hp > 0) skill->AfterPursueAttack(&hit, result);
  assault->pursueDamage = Sum(assault->pursueDamage, hit.GetDamage().amount);
  assault->Attacker()->ClearExtraAttack(ExtraAttackTypes::kAssault, result);
}

void StrikeExposed(CardAttackContext& blow, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  Battle* battle = assault->GetBattle();
  Card* attacker = assault->Attacker();
  Card* defender = assault->Defender();

  MainAttackSkill* skill = attacker->MainAttack();
  if (!skill) {
    // No blow, but a penalty or bonus for it must not outlive the assault.
    if (attacker->extraAttacks != 0) attacker->ClearExtraAttack(ExtraAttackTypes::kAssault, result);
    return;
  }

  const std::optional<AOEInfo> area = Swing(skill, blow, result);
  if (blow.Landed()) {
    blow.GetDamage() = {attacker->Attack(), area ? area->mainKind : DamageKinds::kPhysical};
    DealHits(area, blow, result);
  } else {
    result->Append<MissUnit>(defender->id);
  }
  if (blow.Landed()) {
    attacker->Trigger(CardEventTypes::kAfterAttack,
                      [&](Card* card, EventTypes relation) { card->AfterAttack(&blow, result, relation); });
  }
  attacker->ClearExtraAttack(ExtraAttackTypes::kAssault, result);

  const bool settled = attacker->hp == 0 || defender->hp == 0 || defender->reviveTurn == battle->turn;
  if (settled) assault->counterAllowed = false;
  battle->CheckDead(result);
  if (!settled && !attacker->PreventSkill()) {
    attacker->ForEachSkill<PursueAttackSkill>([&](PursueAttackSkill* pursuit) { Pursue(pursuit, assault, result); });
  }
}

}  // namespace

AssaultContext AssaultContext::Create(Battle* battle, Card* attacker, Card* defender, bool isCounter, int cellsMoved) {
  AssaultContext assault;
  assault.battle_ = battle;
  assault.attacker_ = attacker;
  assault.defender_ = defender;
  assault.meleePenalty_ = attacker->Ranged() && Distance(attacker, defender) == 1;
  assault.isCounter = isCounter;
  assault.cellsMoved = cellsMoved;
  return assault;
}

bool AssaultContext::Ranged() const { return Distance(attacker_, defender_) > 1; }

AssaultContext Battle::CreateAssultContext(Card* attacker, Card* defender, bool isCounter, int cellsMoved) {
  return AssaultContext::Create(this, attacker, defender, isCounter, cellsMoved);
}

std::optional<ErrorKinds> Battle::AssaultRefusal(const Card* attacker, const Location& from, const Card* defender) {
  if (defender == attacker || (defender->faceUp && defender->side == attacker->side)) return kBadTarget;
  // Range lent by a skill does not reach face-down cards.
  if (!defender->faceUp && !attacker->Ranged() && Distance(from, defender->GetLocation()) > 1) return kNotAllowed;
  return std::nullopt;
}

void Battle::ExcuteAssult(AssaultContext* assault, ActionResult* result) {
  Card* attacker = assault->Attacker();
  Card* defender = assault->Defender();
  if (const auto refusal = AssaultRefusal(attacker, attacker->GetLocation(), defender)) {
    result->Append<ErrorUnit>(0, *refusal);
    return;
  }

  CardAttackContext blow = assault->CreateAttackContext(attacker, defender, DamageDealerTypes::kMainBlow);
  attacker->Trigger(CardEventTypes::kBeforeAttack,
                    [&](Card* card, EventTypes relation) { card->BeforeAttack(&blow, result, relation); });
  if (MeleePenaltyInForce(blow)) {
    attacker->ChangeAttack(-(attacker->baseAttack / 2), ExtraAttackTypes::kAssault, result, 0);
  }
  if (defender->faceUp) {
    StrikeExposed(blow, result);
  } else {
    StrikeHidden(blow, result);
  }
}

bool Battle::StrikesBack(const AssaultContext& assault) {
  const Card* defender = assault.Defender();
  return assault.counterAllowed && !defender->PreventCounter() &&
         defender->AttackRange() >= Distance(defender, assault.Attacker());
}

void Battle::ExchangeBlows(Card* attacker, Card* defender, int cellsMoved, ActionResult* result) {
  AssaultContext assault = CreateAssultContext(attacker, defender, false, cellsMoved);
  ExcuteAssult(&assault, result);
  if (attacker->hp == 0 || defender->hp == 0 || !StrikesBack(assault)) return;
  // An attacker that is still face down is out of reach for a melee card with lent range. Such a counter-attack would
  // only append a refusal, and the screen drops a result that holds one, with the whole attack in it.
  if (AssaultRefusal(defender, defender->GetLocation(), attacker)) return;

  AssaultContext counter = CreateAssultContext(defender, attacker, true, 0);
  result->Append<BeatBackUnit>(defender->id);
  ExcuteAssult(&counter, result);
}
