// Effects that a card has on its neighbours for as long as they stand next to it.

#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

// Turns entries, moves and deaths into meeting and parting.
class AdjacencySkill : public MoveSkillPrototype {
 public:
  // `affected` is kAlly or kEnemy.
  AdjacencySkill(const SkillTraits& traits, EventTypes affected) : MoveSkillPrototype(traits), affected_(affected) {}

  void OnCardEnter(Skill* skill, Card* entering, ActionResult* result, EventTypes scope) const final {
    Arrive({skill, result}, entering, scope, true);
  }
  void OnMoveIn(Skill* skill, Card* mover, Location, ActionResult* result, EventTypes scope) const final {
    Arrive({skill, result}, mover, scope, false);
  }
  void OnMoveOut(Skill* skill, Card* mover, Location from, ActionResult* result, EventTypes scope) const final {
    const Use use(skill, result);
    if (scope == kSelf) PartFromAll(use, AffectedAround(use, from));
    if (scope == affected_) Part(use, mover, Distance(from, use.card->GetLocation()) == 1);
  }
  void BeforeCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const final {
    const Use use(skill, result);
    if (scope == kSelf) Leave(use, AffectedAround(use, use.card->GetLocation()));
  }

 protected:
  // Another card has come next to the skill's.
  virtual void Meet(const Use& use, Card* card) const = 0;
  // The skill's own card has come next to these.
  virtual void MeetAll(const Use& use, const CardList& cards, bool /*entering*/) const {
    Together(cards, [&](Card* card) { Meet(use, card); });
  }
  virtual void Part(const Use& use, Card* card, bool wasAdjacent) const {
    if (wasAdjacent) card->LoseSkill(use.Val(0), use.result);
  }
  virtual void PartFromAll(const Use& use, const CardList& neighbours) const {
    Together(neighbours, [&](Card* card) { Part(use, card, true); });
  }
  // The skill's own card leaves the board.
  virtual void Leave(const Use& use, const CardList& neighbours) const { PartFromAll(use, neighbours); }

  OwnerSides AffectedSide(const Use& use) const {
    return affected_ == kAlly ? use.card->side : OtherSide(use.card->side);
  }

  // Gives the status val[0], which Part takes back.
  static void GiveSideStatus(const Use& use, Card* card, OwnerSides source) {
    GiveStatus(card, use.Val(0), kUntilWithdrawn, source, true, use.result);
  }

 private:
  CardList AffectedAround(const Use& use, const Location& cell) const {
    return FaceUpNeighbours(use.battle, cell, AffectedSide(use));
  }

  void Arrive(const Use& use, Card* card, EventTypes scope, bool entering) const {
    if (scope == kSelf) MeetAll(use, AffectedAround(use, card->GetLocation()), entering);
    if (scope == affected_ && Distance(card, use.card) == 1) Meet(use, card);
  }

  const EventTypes affected_;
};

// Changes its neighbours' attack by val[0] while they stand next to it. Taking back does not ask what was given: a
// neighbour that was spared at the entry, or that came up face down, gets the reverse change all the same.
//
// But none gets it twice for one give, which would leave that card off its own attack for good. A card revived where
// it fell, or on the cell of the ally whose life it took, does not give again to the neighbours its leaving took back
// from; they are settled with, and neither their walking away, nor its own, nor its next leaving takes anything back
// from them until it gives to them anew. Cards that come next to it after the revive are given to and taken back from
// as ever.
//
// Nor do the cards that a revive set it down beside without a move (YiHun takes its victim's cell): none of them got
// anything from it either. So a leaving settles with every card of the affected side, not only with its neighbours.
class AdjacentAttack : public AdjacencySkill {
 public:
  AdjacentAttack(const SkillTraits& traits, EventTypes affected, int sign, ExtraAttackTypes kind)
      : AdjacencySkill(traits, affected), sign_(sign), kind_(kind) {}

 protected:
  void Meet(const Use& use, Card* card) const final {
    use.Unsettle(card);
    use.ChangeAttack(card, sign_ * use.Val(0), kind_);
  }
  void Part(const Use& use, Card* card, bool wasAdjacent) const final {
    if (wasAdjacent && !use.Unsettle(card)) TakeBack(use, card);
  }
  void PartFromAll(const Use& use, const CardList& neighbours) const final {
    // A card that stepped one cell is next to its old one, but gave itself nothing.
    AdjacencySkill::PartFromAll(use, Without(neighbours, use.card));
  }
  void Leave(const Use& use, const CardList& neighbours) const final {
    Together(Where(neighbours, [&](const Card* card) { return !use.Settled(card); }),
             [&](Card* card) { TakeBack(use, card); });
    std::vector<Card*> affected;
    use.battle->FindCards(affected, SideParam(AffectedSide(use)), DiscoverParam::kAny);
    for (const Card* card : affected) {
      if (card != use.card) use.Settle(card);
    }
  }

 private:
  void TakeBack(const Use& use, Card* card) const { use.ChangeAttack(card, -sign_ * use.Val(0), kind_); }

  const int sign_;
  const ExtraAttackTypes kind_;
};

struct ZhanDouLingXiu final : AdjacentAttack {
  ZhanDouLingXiu() : AdjacentAttack({"ZhanDouLingXiu", 55}, kAlly, +1, kBuff) {}
};

struct XuRuo_ final : AdjacentAttack {
  XuRuo_() : AdjacentAttack({"XuRuo_", 54}, kEnemy, -1, kLasting) {}

  // Only its entry spares the cards that refuse statuses.
  void MeetAll(const Use& use, const CardList& cards, bool entering) const override {
    AdjacentAttack::MeetAll(use, entering ? Where(cards, &Card::canGainSkill) : cards, entering);
  }
};

// Hastens its neighbours. val: status.
struct JiXingJun final : AdjacencySkill {
  JiXingJun() : AdjacencySkill({"JiXingJun", 136}, kAlly) {}

  void Meet(const Use& use, Card* card) const override {
    if (!card->hasSkill(sid::JiXingJuZhuangTai)) GiveSideStatus(use, card, card->side);
  }
};

// Slows the enemies next to it. val: status.
struct JuFeng final : AdjacencySkill {
  JuFeng() : AdjacencySkill({"JuFeng", 137}, kEnemy) {}

  static bool Unaffected(const Card* card) { return !card->hasSkill(sid::JuFengZhuangTai); }

  void Meet(const Use& use, Card* card) const override {
    if (!Unaffected(card) || !card->canGainSkill()) return;
    use.Announce();
    use.ShowOn(card);
    GiveSideStatus(use, card, card->side);
  }

  // One neighbour that refuses statuses shelters them all.
  void MeetAll(const Use& use, const CardList& neighbours, bool entering) const override {
    const CardList cards = Where(neighbours, Unaffected);
    if (cards.empty() || Any(cards, std::not_fn(&Card::canGainSkill))) return;
    SyncGroup group;
    use.Announce();
    for (Card* card : cards) {
      if (entering) use.ShowOn(card);
      group.Next();
      if (!entering) use.ShowOn(card);
      GiveSideStatus(use, card, use.card->side);
    }
  }
};

}  // namespace

void RegisterMoveSkills() {
  SkillPrototype::Register(new XuRuo_());
  SkillPrototype::Register(new ZhanDouLingXiu());
  SkillPrototype::Register(new JiXingJun());
  SkillPrototype::Register(new JuFeng());
}

}  // namespace skills
