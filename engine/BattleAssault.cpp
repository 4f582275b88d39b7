#include "engine/Battle.h"

#include <memory>
#include <typeinfo>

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
// The answer is the assault's to destroy.
std::unique_ptr<AOEInfo> Swing(MainAttackSkill* skill, CardAttackContext& blow, ActionResult* result) {
  const int attacker = blow.Attacker()->id;
  const int defender = blow.Defender()->id;
  // Too close for its skill, a ranged card is shown dealing a plain blow; the two that burst keep their own look.
  if (MeleePenaltyInForce(blow) && skill->SID() != sid::DuoChongSheJi && skill->SID() != sid::BaoLieHuoQiu) {
    result->Append<AttackUnit>(attacker, defender);
    return std::unique_ptr<AOEInfo>(skill->OnMainAttack(&blow, result));
  }
  result->Append<QishouUnit>(attacker, skill->SID());
  const int announced = ActionResult::GetMaxSyncCode();
  std::unique_ptr<AOEInfo> area(skill->OnMainAttack(&blow, result));
  if (ActionResult::GetMaxSyncCode() == announced) result->Append<SkillUnit>(defender, skill->SID(), attacker);
  return area;
}

void Splash(const AOEInfo& area, const CardAttackContext& blow, Card* target, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  MainAttackContext* hit = assault->CreateMainAttackContext(assault->Attacker(), target, true);
  const int share = Truncate(static_cast<float>(assault->damageRecord.amount) * area.ratio);
  hit->GetDamage() = {area.fixedDamage != 0 ? area.fixedDamage : share, area.splashKind};
  hit->SetTargetIDs(blow.GetTargetIDs());
  hit->AddTag(AttackTags::kAreaHit);
  target->TakeDamage(hit, result);
}

// The main hit and the area hits, which play together.
void DealHits(const AOEInfo* area, CardAttackContext& blow, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  if (area) {
    TargetIds ids;
    ids.reserve(area->targets.size() + 1);
    for (const Card* target : area->targets) ids.push_back(target->id);
    ids.push_back(assault->Defender()->id);
    blow.SetTargetIDs(std::move(ids));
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
  PursueAttackContext* hit = assault->CreatePursueAttackContext(assault->Attacker(), defender);
  const std::optional<Damage> damage = skill->OnPursueAttack(hit, result);
  hit->GetDamage() = damage.value_or(Damage{0, DamageKinds::kMagic});
  if (damage) {
    defender->TakeDamage(hit, result);
    assault->GetBattle()->CheckDead(result);
  }
  if (!hit->AttackAvoid() && defender->hp > 0) skill->AfterPursueAttack(hit, result);
  assault->Attacker()->ClearExtraAttack(ExtraAttackTypes::kAssault, result);
}

// The end of an assault destroys a default attack that served as the main attack; a card's own stays with the card.
void ReleaseMainAttack(MainAttackSkill* skill) {
  const std::type_info& type = typeid(*skill);
  if (type == typeid(JinZhanGongji) || type == typeid(YuanChengGongji)) delete skill;
}

void StrikeExposed(CardAttackContext& blow, ActionResult* result) {
  AssaultContext* assault = blow.Assult();
  Battle* battle = assault->GetBattle();
  Card* attacker = assault->Attacker();
  Card* defender = assault->Defender();

  MainAttackSkill* skill = attacker->MainAttack();
  if (!skill) {
    // A default melee attack stands in, and the assault ends without a unit or a blow.
    skill = new JinZhanGongji(attacker);
    // The attack changes made for the blow are still cleared: they count for this assault only, and left over they
    // would change the card's attack until its next assault, its next blow on a face-down card included.
    if (attacker->extraAttacks != 0) attacker->ClearExtraAttack(ExtraAttackTypes::kAssault, result);
    return ReleaseMainAttack(skill);
  }

  const std::unique_ptr<AOEInfo> area = Swing(skill, blow, result);
  blow.GetDamage() = {attacker->Attack(), area ? area->mainKind : DamageKinds::kPhysical};
  if (blow.Landed()) {
    DealHits(area.get(), blow, result);
  } else {
    blow.GetDamage().amount = 0;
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
  ReleaseMainAttack(skill);
}

}  // namespace

AssaultContext::AssaultContext(Battle* battle, Card* attacker, Card* defender, bool isCounter, int cellsMoved)
    : cellsMoved(cellsMoved),
      isCounter(isCounter),
      battle_(battle),
      attacker_(attacker),
      defender_(defender),
      meleePenalty_(attacker->Ranged() && Distance(attacker, defender) == 1) {}

AssaultContext AssaultContext::Create(Battle* battle, Card* attacker, Card* defender, bool isCounter, int cellsMoved) {
  return {battle, attacker, defender, isCounter, cellsMoved};
}

bool AssaultContext::Ranged() const { return Distance(attacker_, defender_) > 1; }

CardAttackContext* AssaultContext::CreateAttackContext(Card* attacker, Card* defender, DamageDealerTypes type) {
  AttackContexts* list = type == DamageDealerTypes::kAreaHit     ? &multiContexts_
                         : type == DamageDealerTypes::kPursueHit ? &pursueContexts_
                                                                 : nullptr;
  // The main blow, or the one hit of an assault that a skill makes for its own damage.
  if (!list) return &mainContext_.emplace<CardAttackContext>(this, attacker, defender, type);
  return list->emplace_back(std::make_unique<CardAttackContext>(this, attacker, defender, type)).get();
}

MainAttackContext* AssaultContext::CreateMainAttackContext(Card* attacker, Card* defender, bool multi) {
  if (!multi) return &mainContext_.emplace<MainAttackContext>(this, attacker, defender, false);
  std::unique_ptr<MainAttackContext> context = MainAttackContext::Create(this, attacker, defender, true);
  MainAttackContext* made = context.get();
  multiContexts_.push_back(std::move(context));
  return made;
}

PursueAttackContext* AssaultContext::CreatePursueAttackContext(Card* attacker, Card* defender) {
  std::unique_ptr<PursueAttackContext> context = PursueAttackContext::Create(this, attacker, defender);
  PursueAttackContext* made = context.get();
  pursueContexts_.push_back(std::move(context));
  return made;
}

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

  CardAttackContext& blow = *assault->CreateAttackContext(attacker, defender, DamageDealerTypes::kMainBlow);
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
  return assault.counterAllowed && defender->faceUp && !defender->PreventCounter() &&
         defender->AttackRange() >= Distance(defender, assault.Attacker());
}

void Battle::ExchangeBlows(Card* attacker, Card* defender, int cellsMoved, ActionResult* result) {
  if (Assail(attacker, defender, cellsMoved, result)) {
    AssaultContext counter = CreateAssultContext(defender, attacker, true, 0);
    result->Append<BeatBackUnit>(defender->id);
    ExcuteAssult(&counter, result);
  }
  // The blow on a hidden card turns it over; this is for any other way a defender may have stayed hidden.
  if (!aiSimulation && !defender->faceUp) defender->faceUp = true;
}

bool Battle::Assail(Card* attacker, Card* defender, int cellsMoved, ActionResult* result) {
  AssaultContext assault = CreateAssultContext(attacker, defender, false, cellsMoved);
  ExcuteAssult(&assault, result);
  if (attacker->hp == 0 || defender->hp == 0 || !StrikesBack(assault)) return false;
  // An attacker that is still face down is out of reach for a melee card with lent range. Such a counter-attack would
  // only append a refusal, and the screen drops a result that holds one, with the whole attack in it.
  return !AssaultRefusal(defender, defender->GetLocation(), attacker);
}
