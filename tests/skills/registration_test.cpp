/*
 * Checks that the engine registers exactly the skills, spells and terrain skills listed in the
 * tables, each with the expected class name and properties. The fixture fills a reader with one
 * data row for each id in a fixed range and starts the engine on it before a test. Three tests go
 * through the tables and look up each entry. A fourth goes the other way, through all ids of the
 * range, and expects an answer only where a table has one. The last one covers id 0, which both a
 * skill and a spell hold.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/Arena.h"

// The game's data and the server name skills by these ids. The tables are kept by hand: generated from the catalogue
// they would prove nothing.

namespace {

using enum EffectTypes;

// The flags that the disabling statuses in the table have in common. Sid 401 adds kPreventSkill to
// them, and some statuses carry kPreventCounter alone.
constexpr unsigned kDisables = kPreventAutoSkill | kPreventCounter;

// The defaults describe the common case, so a row names only what differs from it. The fields are
// filled by position: a row that needs flags must also write out the effect and the priority, even
// if these are the defaults.
struct SkillEntry {
  SkillSID sid;
  std::string_view name;
  EffectTypes effect = kHarmless;
  int priority = 0;
  unsigned flags = 0;
};

// The type is expected of all the skills in a family, so it stands here once. It does not identify
// the family: main attacks, after-attack passives, moves and treatments share type 1, and the turn
// and HP families share 8.
struct FamilyEntry {
  SkillFamily family;
  int type;
  std::vector<SkillEntry> skills;
};

// Each skill is expected under exactly one sid and family. The order of rows has no effect on the
// tests, but an id entered twice with different names would fail, since a lookup gives one
// prototype. A skill newly registered within the probed range needs a row here, or the test for
// other ids fails.
const FamilyEntry kFamilies[] = {
    {SkillFamily::kMainAttack,
     1,
     {
         {1, "JiuTouGongJi"},
         {2, "FenLieGongJi"},
         {3, "DuoChongSheJi"},
         {4, "XinLingFengBao"},
         {5, "HengSao"},
         {6, "JuLongTuXi"},
         {7, "HuoYanJianShe"},
         {8, "LianJi"},
         {9, "LianShe"},
         {10, "FaShuFeiDan"},
         {11, "ChuangShangZhiJian"},
         {12, "GenXuChanRao"},
         {13, "HanBingJian"},
         {14, "JuLiZhongJi"},
         {15, "JuRenHongJi"},
         {16, "MengJi"},
         {17, "ShiHuaNingShi"},
         {18, "TouShi"},
         {19, "XuRuoZhiGuang"},
         {20, "XuanMuShenGuang"},
         {21, "ZhiSiDaJi"},
         {22, "ChongFeng"},
         {23, "QuXieShengGuang"},
         {24, "ShenShengZhiRen"},
         {25, "ShiHun"},
         {26, "ShuangRenJian"},
         {27, "HuoQiuShu"},
         {140, "ShanDianJian"},
         {144, "ZhongJi"},
         {145, "TuCi"},
         {146, "PiKan"},
         {147, "SiYao"},
         {148, "DuQi"},
         {149, "HuoYanGongJi"},
         {150, "HuiMieZhiGuang"},
         {151, "DuCi"},
         {152, "ShuFuJian"},
         {153, "TouXi"},
         {154, "FeiFu"},
         {155, "BianChi"},
         {156, "LongXi"},
         {157, "BaoLieHuoQiu"},
         {169, "XuRuoZhiGuang_jz"},
         {170, "ShanDianJian_jz"},
         {171, "XuanMuShenGuang_jz"},
         {172, "LieYanZhiRen"},
         {175, "MoNengHongJi"},
         {178, "JuDuZhiCi"},
     }},
    {SkillFamily::kAttackPassive,
     3,
     {
         {28, "HuoXiSiDi"},
         {29, "YanMei"},
         {30, "TuLong"},
         {31, "AnSha"},
         {32, "QuZhu"},
         {33, "QuXie"},
         {71, "JieLi"},
         {72, "SheShouTianFu"},
         {86, "ZhiMingYiJi"},
         {119, "BaoJi"},
         {120, "BeiCi"},
         {127, "JinZhanJingTong"},
         {165, "BuShouFanJi"},
         {2009, "ShiMingZhuangTai", kHarmful},
         {2022, "MinRuiBaoJiZhuangTai"},
     }},
    {SkillFamily::kAfterAttackPassive,
     1,
     {
         {69, "FuShiDu"},
         {70, "SuiShiChongJi"},
         {75, "DianRan"},
         {76, "DuXingGongJi"},
         {77, "LingHunZhuoShao"},
         {78, "NengLiangZhuanYi"},
         {79, "ShiGuJuDu"},
         {84, "ShiXue"},
         {85, "TuLu"},
         {121, "JiTui"},
         {122, "LiuShi"},
         {179, "JuDuBaoZha"},
         {180, "JiFei"},
     }},
    {SkillFamily::kMove,
     1,
     {
         {54, "XuRuo_"},
         {55, "ZhanDouLingXiu"},
         {136, "JiXingJun"},
         {137, "JuFeng"},
     }},
    {SkillFamily::kTreat,
     1,
     {
         {118, "ShanQiuZhiLi"},
     }},
    {SkillFamily::kDefendPassive,
     4,
     {
         {73, "YuanHu", kHarmless, 11},
         {74, "ZheShe"},
         {80, "DuXingPiFu"},
         {81, "QiQuWaiBiao"},
         {82, "XuRuoHuJia"},
         {94, "ChunFaTiZhi"},
         {96, "FaShuFanShe"},
         {97, "FanTan"},
         {98, "FaShuHeiDong"},
         {99, "GeDang", kHarmless, 6},
         {100, "HuDun"},
         {101, "KuangBao"},
         {102, "LingTi"},
         {104, "MoDun"},
         {105, "MoKang", kHarmless, 10},
         {107, "YanShiTiZhi"},
         {108, "ZhuShenZhiDun", kHarmless, 6},
         {124, "ShanBi", kHarmless, 5},
         {132, "BuHuaiZhiQu"},
         {133, "ChaoFeng"},
         {135, "MoMian", kHarmless, 2},
         {158, "ShanDianHuJia"},
         {173, "MoNengHuJia"},
         {174, "NengLiangFanShe"},
         {176, "FaShiHuJia"},
         {181, "LingMin"},
         {182, "HeiAnHuJia"},
         {185, "FanShe"},
         {401, "CuiMianZhuangTai", kHarmful, 0, kDisables | kPreventSkill},
         {410, "TouShiZhuangTai", kHarmful, 0, kDisables},
         {2003, "BingFengZhuangTai", kHarmful, 0, kDisables},
         {2004, "JiYunZhuangTai", kHarmful, 0, kDisables},
         {2007, "ShiHuaZhuangTai", kHarmful, 0, kDisables},
         {2018, "BuDongRuShanZhuangTai", kHarmless, 0, kPreventCounter},
         {2020, "ShenShengHuDunZhuangTai", kHarmless, 2},
         {2021, "MinRuiShanBiZhuangTai"},
         {2024, "ShanDianZhuangTai", kHarmful, 0, kPreventCounter},
         {2039, "ShenShengHuDunZhuangTai2"},
         {2043, "ShengGuangHuDunZhuangTai"},
         {3025, "DaQiShenDuZhuangTai", kHarmless, 5},
         {3027, "MoFaShenJingZhuangTai"},
     }},
    {SkillFamily::kBasic,
     0,
     {
         {0, "ATKRangeAdd"},
         {131, "BaTi", kHarmless, 0, kBati},
         {134, "QingYing", kHarmless, 0, kBati | kPreventHarmTerrian},
         {166, "RongHe"},
         {402, "DuYeZhuangTai", kHarmful},
         {2002, "ChanRaoZhuangTai", kHarmful},
         {2005, "FengYinZhuangTai", kHarmful, 0, kPreventSkill | kPreventAutoSkill},
         {2006, "ChiHuanZhuangTai", kHarmful},
         {2008, "XuRuoZhuangTai", kHarmful},
         {2010, "BuKeZhiLiaoZhuangTai", kHarmful, 0, kPreventTreat},
         {2011, "ATKReduce", kHarmful},
         {2015, "ATKAddLeiJi", kHarmless, 0, kCanOverlap},
         {2016, "ATKReduceLeiJi", kHarmful, 0, kCanOverlap},
         {2023, "MinJieZhuangTai"},
         {2037, "ZhaoZeZhuangTai", kHarmful},
         {2040, "JuFengZhuangTai", kHarmful},
         {2041, "JuFengGuangHuanZhuangTai", kHarmful},
         {2042, "JiXingJuZhuangTai"},
         {2044, "ShuFuJianZhuangTai", kHarmful},
         {3003, "ZhuoReZhiRenZhuangTai"},
         {3004, "KuangFengZhuangTai1", kHarmful},
         {3005, "ShengMingZhuanHuanZhuangTai"},
         {3011, "ShiYiDaFaZhuangTai", kHarmful},
         {3013, "DongJiangZhuangTai", kHarmful},
         {3015, "JiLiuChongJiZhuangTai", kHarmful},
         {3024, "XiShenZhuangTai"},
         {3030, "QiDaoZhuangTai"},
         {4004, "KuangFengZhuangTai2", kHarmful},
     }},
    {SkillFamily::kStatus,
     7,
     {
         {403, "DuYeGongJiZhuangTai", kHarmful, -10},
         {404, "FuTiZhuangTai", kHarmful, -10},
         {406, "JiBingZhuangTai", kHarmful, -10},
         {2038, "ZuZhouZhuangTai", kHarmful, -10},
     }},
    {SkillFamily::kTurn,
     8,
     {
         {56, "ChaoXiShiZhe"},
         {57, "LieYanFengBao"},
         {58, "LieYanZhiQu"},
         {59, "MoRiYuYan"},
         {60, "ShengMingXiQu"},
         {61, "ShengGuang", kHarmless, -10},
         {62, "SiWangZhiYi", kHarmless, 5},
         {63, "SiWangZhiYun"},
         {112, "JiLi"},
         {113, "KuangZhanShi"},
         {114, "LiLiangXiQu"},
         {115, "XuLi", kHarmless, 0, kSimulcast},
         {116, "ZhuFu"},
         {117, "ZiYu", kHarmless, 9, kSimulcast},
         {125, "QuSan"},
         {177, "FaLiFengBao"},
         {183, "FuShi"},
         {2001, "ChuangShangZhuangTai", kHarmful},
         {2012, "HuoYanZhuangTai", kHarmful, -10},
         {2013, "ZhongDuZhuangTai", kHarmful, -10},
         {2014, "LeiJiaHuoYanZhuangTai", kHarmful, -10, kCanOverlap},
         {2017, "LeiJiaZhongDuZhuangTai", kHarmful, -10, kCanOverlap},
         {2019, "ZiYuZhuangTai", kHarmless, 9},
         {3017, "ZhaDanZhuangTai", kHarmful, 15},
     }},
    {SkillFamily::kHP,
     8,
     {
         {109, "JueWangDaoYan"},
         {110, "JueWangNaHan"},
         {111, "SiWangZhiYuan"},
     }},
    {SkillFamily::kAura,
     6,
     {
         {34, "YingYong", kHarmless, 0, kSimulcast},
         {35, "ManLi", kHarmless, 0, kSimulcast},
         {36, "ChongNeng", kHarmless, 0, kSimulcast},
         {37, "LongHou", kHarmless, 0, kSimulcast},
         {38, "XieLi", kHarmless, 0, kSimulcast},
         {39, "WangZheGuangHuan"},
         {40, "QiuZhangGuangHuan"},
         {41, "LingZhuGuangHuan"},
         {42, "LongWangGuangHuan"},
         {43, "XieEGuangHuan"},
         {44, "ShouRenLingXiu"},
         {45, "RenLeiLingXiu"},
         {46, "YuanSuLingXiu"},
         {47, "LongZuLingXiu"},
         {48, "HeiAnLingXiu"},
         {51, "TongShuaiGuangHuan"},
         {52, "XianFengGuangHuan"},
         {53, "XuRuoGuangHuan"},
         {83, "HuoTiHuJia"},
         {87, "SuXing"},
         {88, "JianRenZhiQu", kHarmless, 0, kSimulcast},
         {89, "TaiTanZhiLi", kHarmless, 0, kSimulcast},
         {95, "BuDongRuShan"},
         {103, "MinRui"},
         {106, "ShengGuangHuDun"},
         {126, "JuFengGuangHuan"},
         {128, "HuanXing"},
         {130, "ShenShengHuDun"},
         {143, "LongWei"},
         {160, "RenZuTongShuai"},
         {161, "ShouZuTongShuai"},
         {162, "YuanSuTongShuai"},
         {163, "LongZuTongShuai"},
         {164, "HeiAnTongShuai"},
         {184, "QunTiXuRuo"},
     }},
    {SkillFamily::kDeadPassive,
     5,
     {
         {49, "ZhaoHuanDuShe"},
         {50, "ZhaoHuanShiJiu"},
         {64, "JiuShu"},
         {65, "MoBao"},
         {66, "XianShen"},
         {67, "ZiBao", kHarmfulUnlessFromAlly},
         {68, "YiZhou"},
         {90, "FuHuo", kHarmless, 7},
         {91, "JiNu"},
         {92, "ShiSha"},
         {93, "YiHun", kHarmless, 10},
         {129, "YiYuan"},
         {138, "ChenMo", kHarmful},
         {139, "NuHou"},
         {141, "ChongSheng"},
         {142, "NiePan"},
         {159, "WuXianChongSheng"},
     }},
};

// Spell 0 is left out because its rows go elsewhere; the last test deals with it. The cooldown has
// no column, as the test expects 2 for all the spells listed.
constexpr struct {
  SkillSID sid;
  std::string_view name;
  int star;
} kSpells[] = {
    {1001, "MoFa_HuoQiuShu", 1},     {1002, "ZhiLiaoShu", 1},
    {1003, "ZhuoReZhiRen", 1},       {1004, "KuangFeng", 1},
    {1005, "ShengMingZhuanHuan", 2}, {1006, "RenZuShaShou", 2},
    {1007, "ShouZuShaShou", 2},      {1008, "LongZuShaShou", 2},
    {1009, "HeiAnShaShou", 2},       {1010, "YuanSuShaShou", 2},
    {1011, "ShiYiDaFa", 2},          {1012, "HuTiShenDun", 1},
    {1013, "DongJiang", 5},          {1014, "DaZhiLiaoShu", 3},
    {1015, "JiLiuChongJi", 3},       {1016, "FenShen", 3},
    {1017, "DingShiZhaDan", 3},      {1018, "YanBaoShu", 3},
    {1019, "LianSuoShanDian", 3},    {1020, "MoRiShenPan", 4},
    {1021, "DaDiKaiJia", 4},         {1022, "LeiMingBaoDan", 4},
    {1023, "QunTiZhiLiao", 4},       {1024, "XiSheng", 4},
    {1025, "DaQiShenDun", 4},        {1026, "FengYin", 5},
    {1027, "MoFaShenJing", 5},       {1028, "DaLiShenDun", 5},
    {1029, "LiuXingHuoYu", 5},       {1030, "QiDao", 5},
};

// Terrain skills are numbered apart from skills and spells: 1 is a terrain skill here and a main
// attack above. Number 10 has no row, so the lookup for it must give null.
constexpr struct {
  int tsid;
  std::string_view name;
  bool immediate;
} kTerrainSkills[] = {
    {1, "DiXingBingFeng", false},
    {2, "DiXingChanRao", false},
    {3, "DiXingZhaoZe", false},
    {4, "DiXingZuZhou", false},
    {5, "DiXingDingZhiShangHai", false},
    {6, "DiXingBaiFengBiShangHai", false},
    {7, "DiXingBaiFengBiJiangGong", true},
    {8, "DiXingBaiFengBiJiaGong", true},
    {9, "DiLei", false},
    {11, "DiXingDingZhiZanShiJiaGong", true},
    {12, "DiXingYongJiuJiaGong", true},
    {13, "DiXingZhaDan", false},
    {14, "DiXingZhiLiao", false},
};

// The default attacks -1 and -2 lie within these bounds, and are not registered.
constexpr int kLowestId = -10;
// A table id must stay within the bounds. One above 5000 would get no data row, so its
// configuration checks would fail, and the search for unlisted ids would never reach it. The
// highest id in the tables is 4004, which leaves room to catch strays.
constexpr int kHighestId = 5000;

// The code under which the fixture files the single row of an id. For id 0 it is 1, whatever the
// factor, and the last test looks for that code.
int CodeOf(SkillSID sid) { return sid * kCodesPerSid + 1; }

// Starts the engine with one row for every id, in the catalogue or not. A row's parameter is its id.
class Registration : public testing::Test {
 protected:
  // Runs anew before each test. All rows have to be in the reader before Start is called on it,
  // because the tests expect the prototypes to be configured from then on.
  Registration() {
    for (int id = kLowestId; id <= kHighestId; ++id) {
      // The same number goes into the sid, the parameter and the name. A prototype that was given
      // another id's row therefore betrays itself in both its name and its value.
      const std::string text = std::to_string(id);
      data_.Add(DataTypes::kSkill,
                {{"sid", text}, {"subid", std::to_string(CodeOf(id))}, {"val", text}, {"sname", text}});
    }
    BattleEngine::Start(&data_);
  }
  // The body of the destructor runs before the members are destroyed, so the engine is stopped
  // while the reader it was started on still exists.
  ~Registration() override { BattleEngine::Stop(); }

  // The pointer is used without a check, so callers must have ruled out null with an ASSERT. The
  // expectations here only record failures and let the test go on.
  static void ExpectConfigured(const BaseSkillPrototype* prototype, SkillSID sid, std::string_view name) {
    EXPECT_EQ(prototype->SID(), sid);
    EXPECT_EQ(prototype->ClassName(), name);
    // Skills and spells share this lookup, so it must lead to the very same object as the specific
    // one. That is why a listed skill and a listed spell may not have the same id.
    EXPECT_EQ(BaseSkillPrototype::GetBaseSkillPrototype(sid), prototype);
    // Shows that the row's name arrived: for sid 27 the name must be the text 27.
    EXPECT_EQ(prototype->GetName(CodeOf(sid)), std::to_string(sid));
    // The parameter is text in the row and a number in the configuration, so this also covers its
    // conversion.
    EXPECT_EQ(prototype->config.Level(CodeOf(sid)).val[0], sid);
  }

 private:
  // Private, so that a test cannot add rows after the engine has started.
  MemoryReader data_;
};

TEST_F(Registration, EverySkillAnswersItsClassAndItsRow) {
  for (const auto& [family, type, skills] : kFamilies) {
    for (const SkillEntry& skill : skills) {
      SCOPED_TRACE(skill.name);
      const SkillPrototype* prototype = SkillPrototype::GetSkillPrototype(skill.sid);
      // Stops here instead of recording a failure, as the next line would dereference a null
      // pointer. The remaining entries are then not looked at in that run.
      ASSERT_NE(prototype, nullptr);
      ExpectConfigured(prototype, skill.sid, skill.name);
      EXPECT_EQ(prototype->Family(), family);
      EXPECT_EQ(prototype->Type(), type);
      // This and the next two checks also hold rows that rely on the defaults to them: a skill
      // with no flags listed must report 0, so a flag added to a skill has to be entered in its
      // row.
      EXPECT_EQ(prototype->EffectType(), skill.effect);
      EXPECT_EQ(prototype->Priority(), skill.priority);
      EXPECT_EQ(prototype->Flags(), skill.flags);
    }
  }
}

TEST_F(Registration, EverySpellAnswersItsClassAndItsRow) {
  for (const auto& spell : kSpells) {
    SCOPED_TRACE(spell.name);
    const SpellPrototype* prototype = SpellPrototype::GetSpellPrototype(spell.sid);
    ASSERT_NE(prototype, nullptr);
    ExpectConfigured(prototype, spell.sid, spell.name);
    EXPECT_EQ(prototype->Star(), spell.star);
    EXPECT_EQ(prototype->CooldDown(), 2);
  }
}

// Terrain skills get no rows from the fixture, so only the class and its fixed properties are
// compared, without the configuration checks used for skills and spells.
TEST_F(Registration, EveryTerrainSkillAnswersItsClass) {
  for (const auto& effect : kTerrainSkills) {
    SCOPED_TRACE(effect.name);
    const TerrainSkillPrototype* prototype = TerrainSkillPrototype::GetPrototype(effect.tsid);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->TSID(), effect.tsid);
    EXPECT_EQ(prototype->ClassName(), effect.name);
    EXPECT_EQ(prototype->IsImmediately(), effect.immediate);
  }
}

TEST_F(Registration, NoOtherIdAnswers) {
  std::set<int> skills;
  // Id 0 is put in by hand because a spell answers to it although kSpells does not list it.
  // Without it the loop would report that spell as a stray.
  std::set<int> spells = {0};
  std::set<int> terrainSkills;
  for (const FamilyEntry& family : kFamilies) {
    for (const SkillEntry& skill : family.skills) skills.insert(skill.sid);
  }
  for (const auto& spell : kSpells) spells.insert(spell.sid);
  for (const auto& effect : kTerrainSkills) terrainSkills.insert(effect.tsid);

  for (int id = kLowestId; id <= kHighestId; ++id) {
    // Comparing the two truth values catches errors in both directions, a registered id that is
    // not listed and a listed id that is not registered. The range begins at -10, so ids below
    // zero are probed as well.
    EXPECT_EQ(SkillPrototype::GetSkillPrototype(id) != nullptr, skills.contains(id)) << id;
    EXPECT_EQ(SpellPrototype::GetSpellPrototype(id) != nullptr, spells.contains(id)) << id;
    // The shared lookup must answer for any id that is either a skill or a spell, and for no
    // others. Terrain numbers play no part in it.
    EXPECT_EQ(BaseSkillPrototype::GetBaseSkillPrototype(id) != nullptr, skills.contains(id) || spells.contains(id))
        << id;
    EXPECT_EQ(TerrainSkillPrototype::GetPrototype(id) != nullptr, terrainSkills.contains(id)) << id;
  }
}

// Several retired skills and spells claim id 0.
TEST_F(Registration, IdZeroStaysWithItsFirstSkillAndFirstSpellAndItsRowsGoToTheSkill) {
  ASSERT_NE(SkillPrototype::GetSkillPrototype(0), nullptr);
  // Includes the check that the shared lookup for 0 gives this skill and not the spell.
  ExpectConfigured(SkillPrototype::GetSkillPrototype(0), 0, "ATKRangeAdd");

  const SpellPrototype* spell = SpellPrototype::GetSpellPrototype(0);
  ASSERT_NE(spell, nullptr);
  EXPECT_EQ(spell->ClassName(), "BingJingKaiJia");
  // The row for id 0 was filed under code 1 and went to the skill. The spell with the same id must
  // find nothing under that code, so null is the right answer here.
  EXPECT_EQ(spell->config.GetConfig(CodeOf(0), "val"), nullptr);
}

}  // namespace
