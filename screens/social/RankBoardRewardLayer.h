#pragma once

#include "app/OvPanel.h"
#include "data/tables/ProgressionTables.h"
#include "kit/OvListProtocol.h"

class OvList;
class OvText;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// A row of the rank-prize table as a list element. The row itself is the table's, shared.
class RankPrizeData : public platform::Object {
 public:
  static RankPrizeData* create(const StructRankPrize* prize) { return platform::make<RankPrizeData>(prize); }
  explicit RankPrizeData(const StructRankPrize* prize) : prize(prize) {}

  const StructRankPrize* prize;
};

// A prize row: the rank's icon and name and the prizes.
class RankBoardRewardListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_pv_ra_rankBoardRewardListItemRender.json";

  static RankBoardRewardListItemRender* create() { return platform::makeInitialized<RankBoardRewardListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;

  OvList* getPrizeList() const { return prizes_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  platform::ui::ImageView* rankIcon_ = nullptr;
  OvText* rankText_ = nullptr;
  OvList* prizes_ = nullptr;
};

// The daily prizes of ranks 1 to 10 and the prize of the player's own rank.
class RankBoardRewardLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_pv_ra_rankBoardReward.json";
  static constexpr int kShownRanks = 10;

  static RankBoardRewardLayer* create() { return platform::makeInitialized<RankBoardRewardLayer>(); }

  bool init() override;
  void initPanel() override;
  void setMyRank(int rank);

  OvList* getList() const { return list_; }
  OvList* getPrizeList() const { return prizes_; }

 private:
  OvList* list_ = nullptr;
  OvList* prizes_ = nullptr;
  OvText* myRank_ = nullptr;
};

// The prizes of a row, one item per reward vector.
platform::Array* rankPrizeItems(const StructRankPrize* prize);
