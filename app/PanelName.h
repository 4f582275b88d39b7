#pragma once

// Names the popup queues and, by convention, the panel that opens each. 0 joins the current queue. The values marked
// "queue only" are set by no panel: callers pass them as queue names.
enum PanelName : int {
  kPanelCurrentQueue = 0,
  kPanelPlayerPackage = 1,
  kPanelBattleResults = 4,  // queue only: the battle screen's result panels
  kPanelBattleFieldLayout = 5,
  kPanelArmy = 6,
  kPanelPcChooseCard = 7,
  kPanelPracticeCard = 8,
  kPanelHideChapter = 9,
  kPanelSmallPoint = 10,
  kPanelBigPoint = 11,
  kPanelSmallPointHint = 12,
  kPanelSweep = 13,
  kPanelStarCondition = 14,
  kPanelChat = 15,
  kPanelBuyTime = 17,
  kPanelCardIntroduce = 18,
  kPanelCardSkillIntroduce = 20,  // also the spell introduction
  kPanelItemsIntroduce = 21,
  kPanelCardProperty = 23,
  kPanelOtherPlayer = 24,
  kPanelPlayerIntroduce = 25,
  kPanelCardConfig = 26,
  kPanelCharge = 28,
  kPanelQueue29 = 29,  // queue only
  kPanelFriend = 30,
  kPanelIllustrations = 31,
  kPanelMailBox = 32,
  kPanelMailBoxDetail = 33,
  kPanelSettings = 34,
  kPanelQueue35 = 35,  // queue only
  kPanelModifyIcon = 36,
  kPanelSocialPlatformChoose = 37,
  kPanelCardPowerUp = 38,
  kPanelStore = 40,
  kPanelQueue41 = 41,  // queue only
  kPanelBuyCardNew = 42,
  kPanelTargetReward = 45,
  kPanelExcitingActivities = 46,
  kPanelDailyTask = 47,
  kPanelMining = 49,
  kPanelBattleRecord = 50,
  kPanelRankBattle = 51,
  kPanelRankBoard = 52,
  kPanelRankBoardReward = 53,
  kPanelReward = 57,
  kPanelTrainTower = 58,
  kPanelEnterTypeChoose = 59,
  kPanelVIP = 60,
  kPanelApTips = 61,
  kPanelHuodong = 62,
  kPanelHuodongBossChallenge = 63,
  kPanelQueue65 = 65,  // queue only
  kPanelBuff = 67,
  kPanelBuyAP = 68,
  kPanelAgreement = 69,
  kPanelEventsAnnouncements = 70,
  kPanelAchievement = 71,
  kPanelMagic = 72,
  kPanelMagicChooseMagic = 73,
  kPanelMagicComposite = 74,
  kPanelQueue75 = 75,  // queue only
  kPanelDailyCopy = 76,
  kPanelDailyCopyDifficulty = 77,
  kPanelDailyCopyFighting = 78,
  kPanelHeroTraining = 79,
  kPanelHeroTrainingPointInfo = 80,
  kPanelHeroTrainingArmyConfig = 81,
  kPanelTurnCard = 82,
  kPanelTurnCardDevil = 83,
  kPanelTurnCardJournal = 84,
  kPanelCardSource = 85,
  kPanelLoginNote = 86,
};

// The queues that close each other: opening one closes the others that are open. The loading screen installs it.
inline constexpr int kDefaultConflictQueues[] = {1, 6, 30, 35, 45, 62, 72, 82, 46, 47, 71, 41};
