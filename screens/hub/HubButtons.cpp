/*
 * Ties the widget name of a hub button to its window: the queue it opens in, the way it opens, how
 * long its panel lives and the function that makes it. MainLayer walks the table to make the kept
 * panels and to bind the touch listeners, and looks a row up by name when code rather than a press
 * opens a window. The table is constant and static, so the hub can hold pointers to its rows.
 */
#include "screens/hub/HubButtons.h"

#include <cstring>

#include "data/CardVO.h"
#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "kit/RGBALayout.h"
#include "screens/cards/ArmyLayer.h"
#include "screens/cards/MagicPanel.h"
#include "screens/cards/MagicStore.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "screens/events/ExcitingActivitiesPanel.h"
#include "screens/events/HuodongLayer.h"
#include "screens/events/TargetRewardPanel.h"
#include "screens/hub/ApTipsPanel.h"
#include "screens/hub/BuffPanel.h"
#include "screens/hub/IllustrationsPanel.h"
#include "screens/hub/PlayerIntroduceLayer.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/DailyCopyLayer.h"
#include "screens/modes/HeroTrainingPanel.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/modes/TrainTowerLayer.h"
#include "screens/modes/TurnCard.h"
#include "screens/shop/BuyAPPanel.h"
#include "screens/shop/BuyCardNew.h"
#include "screens/shop/ChargeLayer.h"
#include "screens/shop/FirstCharge.h"
#include "screens/shop/MiningPanel.h"
#include "screens/shop/VIPLayer.h"
#include "screens/social/AchievementPanel.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/DailyTaskPanel.h"
#include "screens/social/FriendLayer.h"
#include "screens/social/MailBoxLayer.h"
#include "screens/social/RankBattleLayer.h"
#include "screens/social/RewardLayer.h"

namespace {

// Turns T::create into a plain function that returns OvPanel*, so panels of different classes fit
// one column. A pointer to a function returning T* does not convert to HubPanelFactory, and the
// conversion from T* needs the full class, hence the header of each panel above.
template <class T>
OvPanel* make() {
  return T::create();
}

using enum HubOpen;
using enum HubPanelLife;

// Widget names must be unique, because the lookup stops at the first match. The queue of a kept or
// held row is also its key in the hub's map of panels, so two such rows must not share one. For a
// footer row the queue must also equal the panel's own name, or its button will not show the
// toggle state.
constexpr HubButton kButtons[] = {
    {"PlayerIcon", "PlayerIntroduceLayer", kPanelPlayerIntroduce, kPost, kKept, make<PlayerIntroduceLayer>},
    {"vipButton", "VIPLayer", kPanelVIP, kDirect, kNew, make<VIPLayer>},
    {"plusGoldButton", "MiningPanel", kPanelMining, kDirect, kNew, make<MiningPanel>},
    {"plusDiamondButton", "ChargeLayer", kPanelCharge, kDirect, kNew, make<ChargeLayer>},
    {"plusAPButton", "BuyAPPanel", kPanelBuyAP, kDirect, kNew, make<BuyAPPanel>},
    {"APTimer", "ApTipsPanel", kPanelApTips, kWhilePressed, kNew, make<ApTipsPanel>},
    {"buffbutton", "BuffPanel", kPanelBuff, kDirect, kNew, make<BuffPanel>},
    {"FirstChargeButton", "FirstCharge", kPanelFirstCharge, kDirect, kNew, make<FirstCharge>},
    {"excitingActivitiesButton", "ExcitingActivitiesPanel", kPanelExcitingActivities, kPost, kNew,
     make<ExcitingActivitiesPanel>},
    {"turnCardButton", "TurnCard", kPanelTurnCard, kPost, kNew, make<TurnCard>},
    {"DailyTaskButton", "DailyTaskPanel", kPanelDailyTask, kPost, kKept, make<DailyTaskPanel>},
    {"activityButton", "TargetRewardPanel", kPanelTargetReward, kPost, kNew, make<TargetRewardPanel>},
    {"achievementButton", "AchievementPanel", kPanelAchievement, kPost, kKept, make<AchievementPanel>},
    {"mailButton", "MailBoxLayer", kPanelMailBox, kPost, kNew, make<MailBoxLayer>},
    {"rewardButton", "RewardLayer", kPanelReward, kPost, kKept, make<RewardLayer>},
    {"monsterButton", "TurnCardDevil", kPanelTurnCardDevil, kPost, kKept, make<TurnCardDevil>},
    {"BuyMagic_Button", "MagicStore", kPanelQueue75, kPost, kNew, make<MagicStore>},
    {"exploreButton", "BigPointLayer", kPanelBigPoint, kPostNoToggle, kKept, make<BigPointLayer>},
    {"trainTowerButton", "TrainTowerLayer", kPanelTrainTower, kPost, kKept, make<TrainTowerLayer>},
    {"rankBattleButton", "RankBattleLayer", kPanelRankBattle, kPost, kKept, make<RankBattleLayer>},
    {"RemainsButton", "DailyCopyLayer", kPanelDailyCopy, kPost, kHeld, make<DailyCopyLayer>},
    {"HeroTrialButton", "HeroTrainingPanel", kPanelHeroTraining, kPost, kNew, make<HeroTrainingPanel>},
    {"StoreButton", "BuyCardNew", kPanelBuyCardNew, kPost, kNew, make<BuyCardNew>},
    {"HuodongButton", "HuodongLayer", kPanelHuodong, kFooter, kHeld, make<HuodongLayer>},
    {"FriendsButton", "FriendLayer", kPanelFriend, kFooter, kKept, make<FriendLayer>},
    {"ArmyButton", "ArmyLayer", kPanelArmy, kFooter, kKept, make<ArmyLayer>},
    {"CardDebrisButton", "PlayerPackagePanel", kPanelPlayerPackage, kFooter, kKept, make<PlayerPackagePanel>},
    {"MagicButton", "MagicPanel", kPanelMagic, kFooter, kKept, make<MagicPanel>},
    {"MainButton", "", kPanelCurrentQueue, kCloseAll, kNew, nullptr},
    {"chatButton", "ChatPanel", kPanelChat, kChat, kNew, make<ChatPanel>},
};

}  // namespace

// The span looks at the static array and copies nothing, so addresses of rows taken from it stay
// valid while the program runs.
std::span<const HubButton> hubButtons() { return kButtons; }

// Compares the text, not the pointers, and case counts: "buffbutton" finds its row, "buffButton"
// does not. The argument must not be null, since strcmp reads it.
const HubButton* findHubButton(const char* widget) {
  for (const HubButton& row : kButtons) {
    if (std::strcmp(row.widget, widget) == 0) return &row;
  }
  // An unknown name is no error at this level; MainLayer::openByWidget then opens nothing.
  return nullptr;
}
