/*
 * Changes a card's hit points, attack totals and skills, appends the matching result units and
 * lets skills react. While the battle's aiSimulation flag is set, hit points and the skill list
 * stay as they are and attack changes gather in one total, so the look-ahead leaves little to
 * undo. The card owns its skills in skills_, and summary_ condenses that list, so the two have to
 * change together. The factories at the start and end make cards for the initial set-up, for
 * summons and for mirrors.
 */
#include "engine/Card.h"

#include <algorithm>
#include <utility>

#include "engine/Battle.h"
#include "engine/BattleGlobal.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace {

// Cards made during a battle draw their ids from 10000000 to 19999999, far above the server's.
constexpr int kFirstMadeCardId = 10000000;

// Whoever holds one of these refuses statuses.
constexpr SkillSID kWards[] = {sid::MoMian, sid::FaShiHuJia, sid::FaShuFanShe, sid::FaShuHeiDong,
                               sid::ShenShengHuDunZhuangTai2};

int MadeCardId() { return kFirstMadeCardId + static_cast<int>(Random::Below(kFirstMadeCardId)); }

}  // namespace

// Negative hit points become 0, but hit points above the maximum are kept; ChangeHP allows for
// that.
Card::Card(Battle* battle, CardAttributes attributes, const Location& cell)
    : BattleElement(battle, cell), CardAttributes(std::move(attributes)) {
  hp = std::max(hp, 0);
}

std::unique_ptr<Card> Card::Create(Battle* battle, CardAttributes attributes, const Location& cell) {
  return std::unique_ptr<Card>(new Card(battle, std::move(attributes), cell));
}

// Hands ownership to the caller as a raw pointer, so wrap it at once, as Summon and CreateMirror
// do.
Card* Card::Create(Battle* battle, int id, int cid, std::string name, int side, int hp, int maxHp, int attack,
                   int cellIndex, int star, int attackRange, int moveRange, bool faceUp, std::string drop, int level,
                   int pinzhi, int qianghua) {
  return Create(battle,
                {.id = id,
                 .cid = cid,
                 .name = std::move(name),
                 .side = static_cast<OwnerSides>(side),
                 .hp = hp,
                 .maxHp = maxHp,
                 .baseAttack = attack,
                 .star = star,
                 .attackRange = attackRange,
                 .moveRange = moveRange,
                 .faceUp = faceUp,
                 .drop = std::move(drop),
                 .level = level,
                 .pinzhi = pinzhi,
                 .qianghua = qianghua},
                Location::FromIndex(cellIndex))
      .release();
}

void Card::AddTags(IDataItem* row) {
  for (const int tag : SplitInts(ReadText(row, "tag"))) addTag(static_cast<CardTags>(tag));
}

bool Card::Simulating() const { return GetBattle()->aiSimulation; }

void Card::addTag(CardTags tag) {
  if (!hasTag(tag)) tags_.push_back(tag);
}

// The sum is taken in 64 bits so that large bonuses cannot overflow before Saturate narrows it.
// The result is at least 1: base 3 with a bonus of -5 gives 1, not -2.
int Card::Attack() const {
  return std::max(Saturate(int64_t{baseAttack} + extraAttacks + bonus1 + bonus2 + bonus3), 1);
}

// Returns a reference so that callers can write to the chosen total. The assault kind leaves the
// switch and gets extraAttacks.
int& Card::AttackTotal(ExtraAttackTypes kind) {
  switch (kind) {
    case ExtraAttackTypes::kLasting: return bonus1;
    case ExtraAttackTypes::kBuff: return bonus2;
    case ExtraAttackTypes::kPermanent: return bonus3;
    case ExtraAttackTypes::kAssault: break;
  }
  return extraAttacks;
}

void Card::ChangeAttack(int delta, ExtraAttackTypes kind, ActionResult* result, SkillSID cause) {
  // The look-ahead ignores the kind: every change lands in extraAttacks, which ClearExtraAttack
  // sets back to 0 in one step without touching the lasting bonuses.
  if (Simulating()) {
    extraAttacks = Sum(extraAttacks, delta);
    return;
  }
  AttackTotal(kind) = Sum(AttackTotal(kind), delta);
  result->Append<ATKChangedUnit>(id, Attack(), cause);
}

void Card::ClearExtraAttack(ExtraAttackTypes kind, ActionResult* result) {
  if (Simulating()) {
    extraAttacks = 0;
    return;
  }
  // The permanent total survives a clear, though the unit below is still appended.
  if (kind != ExtraAttackTypes::kPermanent) {
    AttackTotal(kind) = 0;
    // What was lent is gone with the total, so there is nothing left to take back.
    for (Grant& grant : grants) {
      if (grant.kind == kind) grant.attack = 0;
    }
  }
  result->Append<ATKChangedUnit>(id, Attack(), 0);
}

// Returns the signed change that really took place. With 30 of 100 hit points, -50 is cut to -30
// and +90 to +70; with 120 of 100, the upper bound is 0 and a heal returns 0. The look-ahead gets
// the delta back uncut and the card keeps its hit points.
int Card::ChangeHP(int delta, ActionResult* result) {
  if (Simulating()) return delta;
  // A card may start above its maximum. Capping a heal there would take hit points away and report the loss as a gain,
  // so a heal above the maximum changes nothing.
  const int change = std::clamp(delta, -hp, std::max(Sum(maxHp, -hp), 0));
  if (change == 0) return 0;
  hp += change;
  if (change < 0) {
    result->Append<DeductHPUnit>(id, -delta);
  } else {
    result->Append<AddHPUnit>(id, change);
  }
  // A heal that fills the card up raises no event.
  if (change < 0 || Wounded()) {
    Trigger(CardEventTypes::kHPChanged,
            [&](Card* card, EventTypes relation) { card->OnChangeHP(this, delta, result, relation); });
  }
  return change;
}

// A piercing hit passes by the defence skills unless the defender holds the one skill named here.
// A face-down card never uses them.
bool Card::DefendsAgainst(IDamageContext* hit) const {
  return faceUp &&
         (hit->GetDamage().kind != DamageKinds::kPiercing || hit->Defender()->hasSkill(sid::ShenShengHuDunZhuangTai));
}

void Card::TakeDamage(IDamageContext* hit, ActionResult* result) {
  if (DefendsAgainst(hit)) {
    Trigger(CardEventTypes::kBeforeDefend,
            [&](Card* card, EventTypes relation) { card->BeforeDefend(hit, result, relation); });
  }
  // A reference into the hit, read only after the BeforeDefend skills have run, so what they did
  // to the damage counts here.
  int& amount = hit->GetDamage().amount;
  if (amount <= 0 || hit->AttackAvoid()) return;
  // From here on the amount is the loss actually suffered: a hit of 50 on a card with 30 hit
  // points becomes 30, and that is what the AfterDefend skills see.
  amount = -ChangeHP(-amount, result);
  if (DefendsAgainst(hit)) {
    Trigger(CardEventTypes::kAfterDefend,
            [&](Card* card, EventTypes relation) { card->AfterDefend(hit, result, relation); });
  }
}

int Card::Treat(int amount, ActionResult* result) {
  if (!CanTreat()) return 0;
  // The treatment skills run before the heal, whatever the amount. Only a positive amount goes on
  // to ChangeHP, so a heal cannot turn into a loss.
  ForEachSkill<TreatSkill>([&](TreatSkill* skill) { skill->OnTreat(amount, result); }, PreventSkill());
  if (amount > 0) ChangeHP(amount, result);
  return 0;
}

namespace {

// Lowest priority value first. The sort is stable, so skills of equal priority keep their order in
// the list.
template <class List>
void SortByPriority(List& skills) {
  std::ranges::stable_sort(skills, {}, [](const auto& skill) { return skill->Priority(); });
}

}  // namespace

// Sorts the card's own list, then returns a copy of the pointers. Callers may therefore lose
// skills while walking the result, as Battle::ExpireStatuses does.
SkillList Card::Skills() {
  SortByPriority(skills_);
  return HeldSkills();
}

// Being const, this does not sort: skills added since the last call of Skills() stand at the end.
SkillList Card::HeldSkills() const {
  SkillList list;
  for (const auto& skill : skills_) list.push_back(skill.get());
  return list;
}

bool Card::SkillUnFriendly(std::vector<Skill*>& out) const {
  out.clear();
  for (const auto& skill : skills_) {
    if (skill->Harmful()) out.push_back(skill.get());
  }
  SortByPriority(out);
  return !out.empty();
}

// The first match in the current order, or null. Several skills may share a SID when they come
// from different sources.
Skill* Card::FindSkill(SkillSID sid) const {
  const auto found = std::ranges::find(skills_, sid, &Skill::SID);
  return found == skills_.end() ? nullptr : found->get();
}

Skill* Card::FindSkillCode(int code) const {
  const auto found = std::ranges::find(skills_, code, &Skill::code);
  return found == skills_.end() ? nullptr : found->get();
}

MainAttackSkill* Card::MainAttack() const {
  for (const auto& skill : skills_) {
    if (auto* attack = skill->As<MainAttackSkill>()) return attack;
  }
  return nullptr;
}

// Unlike MainAttack, which stops at the first main attack, this reports the last one in the list,
// or 0 when there is none.
SkillSID Card::getMainSkill() const {
  SkillSID last = 0;
  for (const auto& skill : skills_) {
    if (skill->As<MainAttackSkill>()) last = skill->SID();
  }
  return last;
}

// GainSkill does not ask this itself.
bool Card::canGainSkill() const {
  return canGain && !Any(skills_, [](const auto& skill) { return Contains(kWards, skill->SID()); });
}

// Starts from nothing each time: the families and flags are merged bits, so one skill's share
// cannot be taken out when another skill may have set the same bit.
void Card::Summarize() {
  summary_ = {};
  for (const auto& skill : skills_) {
    summary_.families |= FamilyBit(skill->Prototype()->Family());
    summary_.flags |= skill->Prototype()->Flags();
    summary_.move.Include(skill->MoveRangeSet(), skill->MoveRangeAdd());
    summary_.attack.Include(skill->AttackRangeSet(), skill->AttackRangeAdd());
  }
}

// Takes ownership of the skill and raises no gain event; GainSkill does that itself.
void Card::AddSkill(Skill* skill) {
  skills_.emplace_back(skill);
  Summarize();
}

// Starting skills carry turn 0, source 0 and duration 0, and raise no gain event here. A code for
// which no skill can be created leaves the slot empty.
void Card::AddStartingSkill(int code, int slot) {
  if (Skill* skill = Skill::CreateSkill(SidOfCode(code), this, 0, 0, true, code, 0)) {
    skill->slot = slot;
    AddSkill(skill);
  }
}

void Card::GainSkill(SkillSID sid, ActionResult* result, int source, bool byAllies, int code, int duration) {
  if (Simulating()) return;
  for (const auto& held : skills_) {
    // The same SID from the same source renews the held skill; from another source it becomes a
    // second skill beside it.
    if (held->source == source && held->SID() == sid) return Regain(held.get(), result);
  }
  std::unique_ptr<Skill> skill(Skill::CreateSkill(sid, this, GetBattle()->turn, source, byAllies, code, duration));
  if (!skill) return;
  // A card with Bati refuses statuses that fix or reduce its move range. The skill was never
  // added, so it is destroyed on return and only the units of ShrugOff remain.
  if (Bati() && (skill->MoveRangeSet() < SkillPrototype::kRangeNotSet || skill->MoveRangeAdd() < 0)) {
    return ShrugOff(*skill, result);
  }
  Skill* gained = skill.release();
  // Added before the event, so that OnGainSkill finds the skill on the card and the summary up to
  // date.
  AddSkill(gained);
  gained->OnGainSkill(result, EventTypes::kSelf);
}

void Card::Regain(Skill* held, ActionResult* result) {
  // The time starts afresh even for a skill that cannot stack.
  held->turnGained = GetBattle()->turn;
  if (!held->Prototype()->CanOverlap()) return;
  ++held->stack;
  // The screen shows a stacking burn or poison once, however high it stacks.
  if (held->SID() != sid::LeiJiaHuoYanZhuangTai && held->SID() != sid::LeiJiaZhongDuZhuangTai) {
    held->OnGainSkill(result, EventTypes::kSelf);
  }
}

// Shows the status arriving, the skill that repels it, and the status leaving, in that order; the
// skill list is not touched.
void Card::ShrugOff(const Skill& status, ActionResult* result) {
  result->Append<AddBuffUnit>(id, status.SID(), status.duration);
  result->Append<QishouUnit>(id, hasSkill(sid::QingYing) ? sid::QingYing : sid::BaTi);
  result->Append<RemoveBuffUnit>(id, status.SID());
}

void Card::LoseSkill(Skill* skill, ActionResult* result) {
  const auto held = std::ranges::find(skills_, skill, &std::unique_ptr<Skill>::get);
  // The look-ahead gains nothing, so it loses nothing either: a skill lost there would be gone for the real battle.
  if (held == skills_.end() || Simulating()) return;
  // The battle takes over the skill, which keeps the pointer valid for OnLoseSkill below. The
  // entry left behind is empty and must be erased before Summarize, which dereferences every
  // entry.
  GetBattle()->Retire(std::move(*held));
  skills_.erase(held);
  Summarize();
  skill->OnLoseSkill(result, EventTypes::kSelf);
}

// With no skill of that code the search yields null, which matches no entry, so nothing happens.
void Card::LoseSkill(int code, ActionResult* result) { LoseSkill(FindSkillCode(code), result); }

void Card::ClearUnfriendlySkill(ActionResult* result) {
  std::vector<Skill*> harmful;
  // Collected first, because LoseSkill erases from the list that is being searched.
  SkillUnFriendly(harmful);
  for (Skill* skill : harmful) LoseSkill(skill, result);
}

// Leaves out this card, face-down cards and those at 0 hit points that still await removal.
CardList Card::LivingCardsOf(OwnerSides owner) const {
  return GetBattle()->CardsWhere(
      [&](const Card* card) { return card->side == owner && card->faceUp && card->hp > 0 && card != this; });
}

namespace {

// Replaces `out` with the cards; false when there are none.
bool ListInto(std::vector<Card*>& out, const CardList& cards) {
  out.assign(cards.begin(), cards.end());
  return !out.empty();
}

}  // namespace

bool Card::Allies(std::vector<Card*>& out) const { return ListInto(out, LivingCardsOf(side)); }

bool Card::Enemies(std::vector<Card*>& out) const { return ListInto(out, LivingCardsOf(OtherSide(side))); }

// The caller owns the new card, which is not yet on the board. Null when the cid has no template.
// Side and stars come from the summoner, ranges and skills from the template.
Card* Card::Summon(int cid, int level, int hp, int maxHp, int attack, const Location& cell) const {
  IDataItem* row = BattleGlobal::CardTemplate(cid);
  if (!row) return nullptr;
  std::unique_ptr<Card> card(Create(GetBattle(), MadeCardId(), cid, ReadText(row, "cname"), side, hp, maxHp, attack,
                                    cell.Index(), star, ReadInt(row, "atkRange"), ReadInt(row, "moveRange"), true, "",
                                    level, 1, 1));
  // Every slot the row answers counts, 0 included: a code below 1000 is a kind of SID 0.
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    if (const Field* code = row->Get("skill" + std::to_string(slot))) card->AddStartingSkill(code->GetInt32(), slot);
  }
  card->AddTags(row);
  return card.release();
}

Card* Card::CreateMirror(int hp, int maxHp, int attack, const Location& cell, int expiryTurn,
                         ActionResult* result) const {
  std::unique_ptr<Card> copy(Create(GetBattle(), MadeCardId(), cid, name, side, hp, maxHp, attack, cell.Index(), star,
                                    attackRange, moveRange, true, "", level, 1, 0));
  // These two fields let Battle::ExpireMirrors remove the copy once the turn reaches expiryTurn.
  copy->temporary = true;
  copy->expiryTurn = expiryTurn;
  int position = 0;
  for (const auto& skill : skills_) {
    // Skills in slots above kSkillSlots are not copied. The others are made anew from their codes,
    // so stacks and elapsed time do not carry over.
    if (skill->slot <= kSkillSlots) copy->AddStartingSkill(skill->code, position++);
  }
  // Taken before the move: the battle owns the card afterwards, and the caller only borrows the
  // returned pointer.
  Card* mirror = copy.get();
  std::vector<std::unique_ptr<Card>> cards;
  cards.push_back(std::move(copy));
  GetBattle()->AddCards(std::move(cards), result, false);
  return mirror;
}
