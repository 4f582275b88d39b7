/*
 * Declares the level reward tab in three parts: the data of one reward, the row that draws it and
 * the panel that talks to the server. The panel gives its list a row as a pattern, fills it with
 * data objects and receives the rows' button events. The HTTP_SEND methods start a request and the
 * HTTP_RECEIVE methods handle its answer.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "data/ItemVO.h"
#include "kit/OvListProtocol.h"
#include "screens/guide/GuideComponent.h"

class ItemView;
class OvButton;
class OvList;
class OvText;

// The reward of a player level.
class LevelRewardListData : public platform::Object {
 public:
  static LevelRewardListData* create(int level, ItemVO* item);

  ItemVO* getItem() const { return item_.get(); }

  // Lowest player level that may claim the reward; also the value sent to the server with a claim.
  int level = 0;

 private:
  platform::Ref<ItemVO> item_;
};

// A level reward; "GetRewardButton" raises "clickButton" once the player has the level.
class LevelRewardListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_act_levelRewardListItemRender.json";

  static LevelRewardListItemRender* create() { return platform::makeInitialized<LevelRewardListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  OvButton* getButton() const { return button_; }

 protected:
  using OvListItemRender::createCloneInstance;
  // Lets the list make further rows from the one it was created with.
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onButton(platform::Object* sender, platform::ui::TouchEventType event);

  ItemView* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvButton* button_ = nullptr;
};

// The level rewards tab.
class LevelRewardLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_act_levelReward.json";

  static LevelRewardLayer* create() { return platform::makeInitialized<LevelRewardLayer>(); }

  bool init() override;
  void initPanel() override;
  // Returns false until the rewards have arrived; the answer then opens the panel.
  bool beforeShow() override;
  void guideProcess(GuideData* step) override;

  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void onEnterFailed(const std::string& code);
  void HTTP_SEND_Get();
  void HTTP_RECEIVE_Get(const rapidjson::Value& answer, const std::string& query);
  void onButtonClick(OvListItemRender* row);

  OvList* getList() const { return list_; }

 private:
  bool anyClaimable() const;

  OvList* list_ = nullptr;
  // The reward being claimed, null again after a successful answer.
  platform::Ref<LevelRewardListData> selected_;
  // Set by the first answer and not reset, so later showings reuse the list.
  bool entered_ = false;
};
