#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class CardAndCheckBoxLIRVO;
class OvButton;
class OvCard;
class OvList;
class OvListItemRender;

// The team editor: every owned card with a check box. Checking a card puts it in the first free position of the team,
// unchecking it (or touching it in its position) frees that position; closing saves a changed team.
class CardConfigLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardshangzhen.json";
  static constexpr int kPositionCount = 6;

  // A negative team is the current one.
  static CardConfigLayer* create(int team);
  // First empties the card's position in that team.
  static CardConfigLayer* create(const std::string& ucid, int team);

  using OvPanel::init;
  bool init(int team);
  void initPanel() override;
  void onFirstShow() override;
  void beforeHide() override;
  void onCloseBtnClicked(platform::Object* sender, platform::ui::TouchEventType event) override;
  void guideProcess(GuideData* step) override;

  void setGroup(int team);
  void onCardSelected(platform::Object* vo);
  void onCardDisselected(platform::Object* vo);
  void ClickCardInTeam(platform::Object* sender, platform::ui::TouchEventType event);
  bool selectableFilter(platform::Object* vo);
  void onSaveConfig(const rapidjson::Value& answer, const std::string& query);
  // A card of the list held down: the tutorial goes on.
  void onCardListLongPress(OvListItemRender* row);

  void insertItemToFirst(const std::string& ucid);
  OvListItemRender* getItemRenderByIndex(int index) const;
  bool selectListItemByID(const std::string& ucid);

  const std::vector<std::string>& getWorkingTeam() const { return team_; }
  OvList* getList() const { return list_; }
  OvCard* getPosition(int index) const;

  // True when a goes before b in the editor's list.
  static bool sortSelectableCardVOByInTeamAndStar(const CardAndCheckBoxLIRVO* a, const CardAndCheckBoxLIRVO* b);

 private:
  int teamIndex_ = 0;
  std::vector<std::string> team_;
  platform::Ref<platform::Array> positions_{platform::Array::create()};
  OvList* list_ = nullptr;
  OvButton* closeButton_ = nullptr;
  // The editor has closed by the time the save is answered; it keeps itself until then.
  platform::Ref<CardConfigLayer> awaitingSave_;
};
