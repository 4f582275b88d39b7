/*
 * Shows the rank prizes out of the DataManager's table, without any request to the server.
 * Building the panel fills a vertical list with the top ranks, and each row turns its prize into a
 * horizontal list of item icons. setMyRank uses the same conversion for the player's own prize,
 * and builds the panel first when that has not happened yet.
 */
#include "screens/social/RankBoardRewardLayer.h"

#include "data/ItemVO.h"
#include "data/tables/DataManager.h"
#include "kit/ItemRenders.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/RankScreenTexts.h"

using card_screens::languageText;
using platform::ui::Widget;

namespace {

// A horizontal list of item icons with their counts in the placeholder's place.
OvList* prizeList(Widget* placeholder) {
  // A missing placeholder gives no list, so callers must test the result. The cell is sized from
  // the placeholder's height, which leaves the icon size to the layout.
  if (!placeholder) return nullptr;
  ItemAndCountItemRender* cell = ItemAndCountItemRender::create(placeholder->getSize().height);
  return cell ? OvList::create(cell, placeholder, OvListDirection::kHorizontal, false) : nullptr;
}

}  // namespace

// A null prize gives an empty array and not null, so the result can go straight to setDataProvider
// and clears whatever was shown.
platform::Array* rankPrizeItems(const StructRankPrize* prize) {
  platform::Array* items = platform::Array::create();
  // The conditional yields a temporary vector, either a copy of the prize's rewards or an empty
  // one, and the range-for keeps it alive for the whole loop.
  for (const RewardVector& reward : prize ? prize->rewards : std::vector<RewardVector>{}) {
    // A reward that gives no item is left out, so the array can be shorter than the reward list.
    if (ItemVO* item = ItemVO::create(reward)) items->add(item);
  }
  return items;
}

// RankBoardRewardListItemRender

bool RankBoardRewardListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  rankIcon_ = layout->getChild<platform::ui::ImageView>("RankIcon");
  rankText_ = layout->requireChild<OvText>("RankTF");
  prizes_ = prizeList(layout->requireChild<Widget>("PrizeList"));
  // This horizontal list lies inside a row of the vertical one. With touch off it does not take
  // the drags meant to scroll the outer list.
  if (prizes_) prizes_->setTouchEnabled(false);
  return true;
}

// The rank serves twice: for rank 3 the number 3 goes into the icon's file pattern, and the
// language text under the key "3" fills the pattern "theRankX".
void RankBoardRewardListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* row = dynamic_cast<RankPrizeData*>(data);
  const StructRankPrize* prize = row ? row->prize : nullptr;
  if (!prize) return;
  if (rankIcon_) rankIcon_->loadTexture(platform::format(rank_screens::configText("rankIconResource"), prize->rank));
  // The language's own pattern, with the rank's name as its one argument.
  if (rankText_)
    rankText_->setText(platform::format(languageText("theRankX"), languageText(std::to_string(prize->rank))));
  if (prizes_) prizes_->setDataProvider(rankPrizeItems(prize));
}

// RankBoardRewardLayer

bool RankBoardRewardLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelRankBoardReward;
  return true;
}

void RankBoardRewardLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &RankBoardRewardLayer::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    if (RankBoardRewardListItemRender* prototype = RankBoardRewardListItemRender::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
  }
  if (list_) {
    platform::Array* rows = platform::Array::create();
    DataManager* data = DataManager::getInstance();
    // Ranks count from 1, and the last one is included. A rank without a prize in the table is
    // skipped, so there may be fewer rows than kShownRanks.
    for (int rank = 1; rank <= kShownRanks; ++rank) {
      if (const StructRankPrize* prize = data->getRankPrize(rank)) rows->add(RankPrizeData::create(prize));
    }
    list_->setDataProvider(rows);
  }
  myRank_ = layout->requireChild<OvText>("myrank");
  prizes_ = prizeList(layout->requireChild<Widget>("PrizeList"));
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// Without this early build, myRank_ and prizes_ would still be null and the rank would be lost.
void RankBoardRewardLayer::setMyRank(int rank) {
  if (!isInitialized()) initPanel();
  if (myRank_) myRank_->setText(rank);
  // A rank beyond every row of the table shows no prize.
  if (prizes_) prizes_->setDataProvider(rankPrizeItems(DataManager::getInstance()->getRankPrize(rank)));
}
