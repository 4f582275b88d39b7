/*
 * Declares the leader board as three parts: a data object parsed from one JSON element, a row that
 * displays such an object, and the panel that requests the board and holds the list. Data flows
 * from panel to row through setData, and taps come back as list events. The widget pointers stay
 * null until init or initPanel has found the widgets in the layout.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvList;
class OvText;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// One player of the rank board.
class RankBoardListData : public platform::Object {
 public:
  static RankBoardListData* create(const rapidjson::Value& json);

  std::string uid;
  std::string userIcon;
  std::string name;
  int level = 0;
  std::string extra;  // left empty
  double rate = 0;    // win rate in percent
  int rank = 0;
  int times = 0;  // battles fought
};

// One line of the board. setData can be called again with another player, so it has to rewrite
// each value shown.
class RankBoardListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_pv_ra_rankBoardListItemRender.json";

  static RankBoardListItemRender* create() { return platform::makeInitialized<RankBoardListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onHeadIconTouch(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::ImageView* headIcon_ = nullptr;
  platform::ui::ImageView* rankIcon_ = nullptr;
  OvText* level_ = nullptr;
  OvText* name_ = nullptr;
  OvText* winRate_ = nullptr;
  OvText* battleTimes_ = nullptr;
};

// The arena's leading players as the server lists them, with the player's own rank and win rate.
class RankBoardLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_pv_ra_rankBoard.json";

  static RankBoardLayer* create() { return platform::makeInitialized<RankBoardLayer>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  // Can be called before the first showing. The win rate is a whole percent, so 57 appears as
  // "57%".
  void setMyRank(int rank, int winRate);

  void onReceiveBoard(const rapidjson::Value& answer, const std::string& query);
  void showFriendInfo(OvListItemRender* row);

  OvList* getList() const { return list_; }

 private:
  void ensureBuilt();

  OvList* list_ = nullptr;
  OvText* myRank_ = nullptr;
  OvText* myWinRate_ = nullptr;
};
