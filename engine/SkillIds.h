#pragma once

// Identifies a kind of skill, status or spell. A skill code is SID * 1000 + level.
using SkillSID = int;

inline constexpr int kCodesPerSid = 1000;

constexpr SkillSID SidOfCode(int code) { return code / kCodesPerSid; }

// The skills that the rules, or other skills, know by name.
namespace sid {

inline constexpr SkillSID YuanChengGongji = -2;  // default ranged attack
inline constexpr SkillSID JinZhanGongji = -1;    // default melee attack
inline constexpr SkillSID ATKRangeAdd = 0;
inline constexpr SkillSID DuoChongSheJi = 3;               // multi-shot
inline constexpr SkillSID FuHuo = 90;                      // revive
inline constexpr SkillSID FaShuFanShe = 96;                // spell reflection
inline constexpr SkillSID FanTan = 97;                     // thorns
inline constexpr SkillSID FaShuHeiDong = 98;               // spell absorption
inline constexpr SkillSID GeDang = 99;                     // block
inline constexpr SkillSID KuangBao = 101;                  // rage
inline constexpr SkillSID MoKang = 105;                    // magic resistance
inline constexpr SkillSID BeiCi = 120;                     // surprise strike
inline constexpr SkillSID ShanBi = 124;                    // dodge
inline constexpr SkillSID BaTi = 131;                      // super armour
inline constexpr SkillSID QingYing = 134;                  // light body
inline constexpr SkillSID MoMian = 135;                    // magic immunity
inline constexpr SkillSID ChongSheng = 141;                // rebirth
inline constexpr SkillSID NiePan = 142;                    // rebirth
inline constexpr SkillSID BaoLieHuoQiu = 157;              // exploding fireball
inline constexpr SkillSID WuXianChongSheng = 159;          // endless rebirth
inline constexpr SkillSID FaShiHuJia = 176;                // mage armour
inline constexpr SkillSID LeiJiaHuoYanZhuangTai = 2014;    // stacking burn
inline constexpr SkillSID LeiJiaZhongDuZhuangTai = 2017;   // stacking poison
inline constexpr SkillSID ShenShengHuDunZhuangTai = 2020;  // holy shield
inline constexpr SkillSID ShenShengHuDunZhuangTai2 = 2039;
inline constexpr SkillSID JuFengZhuangTai = 2040;           // slowed by a neighbour's gale
inline constexpr SkillSID JuFengGuangHuanZhuangTai = 2041;  // slowed by the gale aura
inline constexpr SkillSID JiXingJuZhuangTai = 2042;         // forced march

}  // namespace sid
