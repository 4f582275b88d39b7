// The spells. One that finds no target appends nothing; its use is gone all the same.

#include <algorithm>

#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

// One cast of a spell.
struct Casting {
  int Val(size_t i) const { return val[i]; }

  void Announce() const { result->Append<ConjureUnit>(spell->side, spell->code); }
  void ShowOn(const Card* card) const { result->Append<MagicUnit>(card->id, spell->code); }

  // Shows the spell on each card and runs `effect` on it, all together.
  template <class Effect>
  void OnEach(const CardList& cards, Effect effect) const {
    Together(cards, [&](Card* card) {
      ShowOn(card);
      effect(card);
    });
  }

  SpellAttackContext MagicHit(Card* card, int amount, const CardList& covered = {}) const {
    SpellAttackContext hit(battle, spell, card);
    hit.GetDamage() = {amount, kMagic};
    TargetIds ids;
    ids.reserve(covered.size());
    for (const Card* other : covered) ids.push_back(other->id);
    hit.SetTargetIDs(std::move(ids));
    return hit;
  }
  // Answers whether the card took the hit and lives.
  bool Hit(Card* card, int amount, const CardList& covered = {}) const {
    SpellAttackContext hit = MagicHit(card, amount, covered);
    card->TakeDamage(&hit, result);
    return card->hp > 0 && !hit.AttackAvoid();
  }

  void Give(Card* card, int code, int rounds, bool byAllies = true) const {
    GiveStatus(card, code, Turns(rounds), spell->side, byAllies, result);
  }

  Spell* spell;
  Battle* battle;
  ActionResult* result;
  const Parameters& val;
  Card* target;  // on the cell the spell is aimed at
};

// --- What a spell must be aimed at.

bool Anywhere(const Casting&) { return true; }
bool AnyFaceUp(const Casting& c) { return c.target && c.target->faceUp; }
bool Own(const Casting& c) { return AnyFaceUp(c) && c.target->side == c.spell->side; }
bool OwnWounded(const Casting& c) { return Own(c) && c.target->Wounded(); }
bool Enemy(const Casting& c) { return AnyFaceUp(c) && !Own(c); }
bool RangedEnemy(const Casting& c) { return Enemy(c) && c.target->Ranged(); }

CellList FreeCells(const Battle* battle) {
  CellList cells;
  for (int index = 0; index < kCellCount; ++index) {
    const Location cell = Location::FromIndex(index);
    if (battle->LocationCanPass(&cell)) cells.push_back(cell);
  }
  return cells;
}

bool AnyCardWithRoom(const Casting& c) { return c.target && !FreeCells(c.battle).empty(); }

// --- Damage. val[0]: the damage.

void Bolt(const Casting& c) {
  c.ShowOn(c.target);
  c.Hit(c.target, c.Val(0));
}

// Then: rounds, status.
void ShiYiDaFa(const Casting& c) {
  if (c.Hit(c.target, c.Val(0)) && c.target->canGainSkill()) c.Give(c.target, c.Val(2), c.Val(1));
}

// Then: rounds, status.
void DongJiang(const Casting& c) {
  if (!c.Hit(c.target, c.Val(0))) return;
  c.ShowOn(c.target);
  c.Give(c.target, c.Val(2), c.Val(1));
}

// No defence but a holy shield stops it.
void LeiMingBaoDan(const Casting& c) {
  c.ShowOn(c.target);
  if (!HasHolyShield(c.target)) c.target->ChangeHP(-c.Val(0), c.result);
}

// Then: the number of cards struck (0 for the whole side), the damage to all but the first.
void LianSuoShanDian(const Casting& c) {
  c.Hit(c.target, c.Val(0));
  CardList chain;
  for (Card* card : Without(FaceUpCards(c.battle, c.target->side), c.target)) {
    if (static_cast<int>(chain.size()) + 1 == c.Val(1)) break;
    chain.push_back(card);
  }
  c.OnEach(chain, [&](Card* card) { c.Hit(card, c.Val(2)); });
}

// Spares neither side.
template <CardTags Race>
void RaceKiller(const Casting& c) {
  const CardList cards = Where(FaceUpCards(c.battle), [](const Card* card) { return card->hasTag(Race); });
  c.OnEach(cards, [&](Card* card) { c.Hit(card, c.Val(0)); });
}

void MoRiShenPan(const Casting& c) {
  const CardList cards = FaceUpCards(c.battle);
  c.OnEach(cards, [&](Card* card) { c.Hit(card, c.Val(0), cards); });
}

void LiuXingHuoYu(const Casting& c) {
  c.OnEach(FaceUpCards(c.battle, kSide2), [&](Card* card) { c.Hit(card, c.Val(0)); });
}

// Then: rounds, status. The seal holds whatever becomes of the hit.
void FengYin(const Casting& c) {
  const CardList enemies = FaceUpCards(c.battle, OtherSide(c.spell->side));
  c.OnEach(enemies, [&](Card* card) {
    SpellAttackContext hit = c.MagicHit(card, c.Val(0), enemies);
    hit.AddTag(AttackTags::kIgnoresMagicShields);
    card->TakeDamage(&hit, c.result);
    if (card->canGainSkill()) GiveStatus(card, c.Val(2), Turns(c.Val(1)), SidOfCode(c.Val(2)), false, c.result);
  });
}

// --- Healing. val[0]: the hit points.

void Heal(const Casting& c) {
  c.ShowOn(c.target);
  c.target->Treat(c.Val(0), c.result);
}

// Then: the chance to cleanse them all.
void QunTiZhiLiao(const Casting& c) {
  const bool cleanse = Roll(c.Val(1));
  c.OnEach(FaceUpCards(c.battle, c.spell->side), [&](Card* card) {
    if (card->Wounded()) card->Treat(c.Val(0), c.result);
    if (cleanse) card->ClearUnfriendlySkill(c.result);
  });
}

// --- Statuses. val, unless told otherwise: rounds, status.

template <bool ByAllies>
void Enchant(const Casting& c) {
  c.ShowOn(c.target);
  c.Give(c.target, c.Val(1), c.Val(0), ByAllies);
}

// val: chance; rounds and status on success; rounds and status otherwise.
void KuangFeng(const Casting& c) {
  c.ShowOn(c.target);
  const size_t outcome = Roll(c.Val(0)) ? 1 : 3;
  c.Give(c.target, c.Val(outcome + 1), c.Val(outcome), false);
}

// val: hit points lost, rounds, status.
void ShengMingZhuanHuan(const Casting& c) {
  c.ShowOn(c.target);
  c.target->ChangeHP(-c.Val(0), c.result);
  if (c.target->hp > 0) c.Give(c.target, c.Val(2), c.Val(1));
}

void EnchantAll(const Casting& c, const CardList& cards) {
  c.OnEach(cards, [&](Card* card) { c.Give(card, c.Val(1), c.Val(0)); });
}

void EnchantSide(const Casting& c) { EnchantAll(c, FaceUpCards(c.battle, c.spell->side)); }

template <SkillSID Lent>
void EnchantSideWithout(const Casting& c) {
  EnchantAll(c, Where(FaceUpCards(c.battle, c.spell->side), [](const Card* card) { return !card->hasSkill(Lent); }));
}

// The target dies for its allies.
void XiSheng(const Casting& c) {
  c.target->ChangeHP(-c.target->hp, c.result);
  EnchantAll(c, Allies(c.target));
}

// val: chance, rounds, status.
void MoFaShenJing(const Casting& c) {
  if (RollUnder(c.Val(0)))
    c.OnEach(FaceUpCards(c.battle, c.spell->side), [&](Card* card) { c.Give(card, c.Val(2), c.Val(1)); });
}

// val: rounds, the block to lend, the rage to lend.
void DaLiShenDun(const Casting& c) {
  Together(FaceUpCards(c.battle, c.spell->side), [&](Card* card) {
    if (!card->hasSkill(sid::GeDang) || !card->hasSkill(sid::KuangBao)) c.ShowOn(card);
    if (!card->hasSkill(sid::GeDang)) c.Give(card, c.Val(1), c.Val(0));
    if (!card->hasSkill(sid::KuangBao)) c.Give(card, c.Val(2), c.Val(0));
  });
}

// A mirror copy on the nearest free cell. Among equally near cells the standard library's unstable sort of the cells,
// taken in index order, decides, as it did in the battles already played; it is not always the lowest index.
// val: rounds, percent of the model's base attack, hit points, maximum hit points.
void FenShen(const Casting& c) {
  const Card* model = c.target;
  CellList free = FreeCells(c.battle);
  const auto nearer = [&](const Location& a, const Location& b) {
    return Distance(a, model->GetLocation()) < Distance(b, model->GetLocation());
  };
  std::sort(free.begin(), free.end(), nearer);
  const Location cell = free[0];
  c.ShowOn(model);
  Card* copy = model->CreateMirror(c.Val(2), c.Val(3), IntegerPercent(model->baseAttack, c.Val(1)), cell,
                                   Sum(c.battle->turn, Turns(c.Val(0))), c.result);
  c.result->Append<AddCardUnit>(copy->camp, *copy);
  copy->RaiseEnter(c.result);
}

// --- The table.

struct Row {
  std::string_view name;
  SkillSID sid = 0;
  int star = 1;
  bool (*aimedWell)(const Casting&) = nullptr;
  void (*effect)(const Casting&) = nullptr;
};

class SpellRow final : public SpellPrototype {
 public:
  explicit SpellRow(const Row& row) : SpellPrototype(row.name, row.sid, row.star), row_(row) {}

  void Cast(Spell* spell, Battle* battle, const Location& target, ActionResult* result) const override {
    const Casting casting{spell, battle, result, config.Level(spell->code).val, battle->FindCardByLocation(target)};
    if (!row_.effect || !row_.aimedWell(casting)) return;
    casting.Announce();
    row_.effect(casting);
  }

 private:
  const Row row_;
};

constexpr Row kSpells[] = {
    {"MoFa_HuoQiuShu", 1001, 1, Enemy, Bolt},
    {"ZhiLiaoShu", 1002, 1, OwnWounded, Heal},
    {"ZhuoReZhiRen", 1003, 1, Own, Enchant<false>},
    {"KuangFeng", 1004, 1, Enemy, KuangFeng},
    {"ShengMingZhuanHuan", 1005, 2, AnyFaceUp, ShengMingZhuanHuan},
    {"RenZuShaShou", 1006, 2, Anywhere, RaceKiller<kHuman>},
    {"ShouZuShaShou", 1007, 2, Anywhere, RaceKiller<kBeast>},
    {"LongZuShaShou", 1008, 2, Anywhere, RaceKiller<kDragon>},
    {"HeiAnShaShou", 1009, 2, Anywhere, RaceKiller<kDark>},
    {"YuanSuShaShou", 1010, 2, Anywhere, RaceKiller<kElement>},
    {"ShiYiDaFa", 1011, 2, RangedEnemy, ShiYiDaFa},
    {"HuTiShenDun", 1012, 1, Anywhere, EnchantSideWithout<sid::GeDang>},
    {"DongJiang", 1013, 5, Enemy, DongJiang},
    {"DaZhiLiaoShu", 1014, 3, OwnWounded, Heal},
    {"JiLiuChongJi", 1015, 3, Enemy, Enchant<true>},
    {"FenShen", 1016, 3, AnyCardWithRoom, FenShen},
    {"DingShiZhaDan", 1017, 3, AnyFaceUp, Enchant<true>},
    {"YanBaoShu", 1018, 3, Enemy, Bolt},
    {"LianSuoShanDian", 1019, 3, AnyFaceUp, LianSuoShanDian},
    {"MoRiShenPan", 1020, 4, Anywhere, MoRiShenPan},
    {"DaDiKaiJia", 1021, 4, Anywhere, EnchantSideWithout<sid::FanTan>},
    {"LeiMingBaoDan", 1022, 4, Enemy, LeiMingBaoDan},
    {"QunTiZhiLiao", 1023, 4, Anywhere, QunTiZhiLiao},
    {"XiSheng", 1024, 4, Own, XiSheng},
    {"DaQiShenDun", 1025, 4, Anywhere, EnchantSide},
    {"FengYin", 1026, 5, Anywhere, FengYin},
    {"MoFaShenJing", 1027, 5, Anywhere, MoFaShenJing},
    {"DaLiShenDun", 1028, 5, Anywhere, DaLiShenDun},
    {"LiuXingHuoYu", 1029, 5, Anywhere, LiuXingHuoYu},
    {"QiDao", 1030, 5, Anywhere, EnchantSide},

    // Retired: they all answer SID 0 and do nothing. Only the first is ever found.
    {"BingJingKaiJia"},
    {"ELingChongSheng"},
    {"FanTianFuDi"},
    {"HanBingBaoLie"},
    {"HanBingZhiHuan"},
    {"HuoYu"},
    {"KuangBaoLiLiang"},
    {"LianZhuHuoQiu"},
    {"PiLiShanDian"},
    {"ShengGuangChongJi"},
    {"ShiXueQiShu"},
    {"ZhuanShiChongSheng"},
};

}  // namespace

void RegisterSpells() { RegisterRows<SpellRow>(kSpells); }

}  // namespace skills
