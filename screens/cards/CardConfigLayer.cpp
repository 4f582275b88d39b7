/*
 * Edits a working copy of one team and keeps the card list, the six positions and that copy in
 * step. setGroup copies the team from ArmyFunction, fills the list with a CardAndCheckBoxLIRVO per
 * owned card and then selects the cards already in the team. The select and disselect handlers of
 * the list write to team_ and to the thumbnails, so a touch on a position also goes through the
 * list. ArmyFunction's team is not changed by this editing: beforeHide sends the difference, and
 * onSaveConfig updates the model from the answer.
 */
#include "screens/cards/CardConfigLayer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/ResourceBar2.h"
#include "net/PowerUpNetWork.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// A position is a number held as text: above 0 it is the ucid of its card, "0" is a free position
// and below 0 a locked one. Text that does not start with a number reads as 0.
int positionValue(const std::string& position) { return std::atoi(position.c_str()); }

// The comparator puts higher ranks first, so the list shows the other categories (3), then 0 (2),
// then 2 (1) and last 4 (0).
int categoryRank(int category) {
  switch (category) {
    case 4: return 0;
    case 2: return 1;
    case 0: return 2;
    default: return 3;
  }
}

}  // namespace

CardConfigLayer* CardConfigLayer::create(int team) { return platform::makeInitialized<CardConfigLayer>(team); }

// The position is emptied before the layer exists, because setGroup later copies the team from the
// same model. A negative team is resolved here for emptyCardPosition, and again in init for the
// layer itself.
CardConfigLayer* CardConfigLayer::create(const std::string& ucid, int team) {
  ArmyFunction* army = ArmyFunction::getInstance();
  army->emptyCardPosition(team < 0 ? army->getCurrentTeam() : team, ucid);
  return create(team);
}

bool CardConfigLayer::init(int team) {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelCardConfig;
  setComponentName("CardConfigLayer");
  // A current team below 0 falls back to team 0, so teamIndex_ is not negative after init.
  teamIndex_ = team < 0 ? std::max(0, ArmyFunction::getInstance()->getCurrentTeam()) : team;
  return true;
}

void CardConfigLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  for (int i = 0; i < kPositionCount; ++i) {
    Widget* placeholder = layout->requireChild<Widget>("Card" + std::to_string(i));
    OvCard* card = placeholder ? OvCard::create(CARD_SIZE::kSmall, placeholder) : nullptr;
    if (!card) continue;
    card->addTouchEventListener({this, &CardConfigLayer::ClickCardInTeam});
    positions_->add(card);
  }
  closeButton_ = layout->requireChild<OvButton>("closeBtn");
  if (closeButton_) closeButton_->addTouchEventListener({this, &CardConfigLayer::onCloseBtnClicked});
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    CardConfigLIR* prototype = CardConfigLIR::create();
    if (prototype) {
      // The filter goes on the prototype before the list is built from it, since the rows get
      // theirs by cloning.
      prototype->setSelectionFilter({this, &CardConfigLayer::selectableFilter});
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
    if (list_) {
      list_->setMultipleSelection(true);
      list_->setSelectHandler({this, &CardConfigLayer::onCardSelected});
      list_->setDisselectHandler({this, &CardConfigLayer::onCardDisselected});
      list_->setListElemEventHandler({this, &CardConfigLayer::onCardListLongPress}, CardConfigLIR::kLongPressEvent);
    }
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  // This has to come last: setGroup fills the thumbnails in positions_ and selects rows through
  // list_ and its handlers, all of which are set up above.
  setGroup(teamIndex_);
}

void CardConfigLayer::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

// Gives null for an index outside positions_, which holds fewer cards than kPositionCount when the
// layout lacks a placeholder. Callers must test the result.
OvCard* CardConfigLayer::getPosition(int index) const {
  return index >= 0 && index < positions_->count() ? static_cast<OvCard*>(positions_->at(index)) : nullptr;
}

// Orders by team membership, category rank, star and level, the higher first in each. The ucid
// breaks the remaining ties and is compared as text, so "10" comes before "9". Two equal cards
// give false both ways, as std::stable_sort requires.
bool CardConfigLayer::sortSelectableCardVOByInTeamAndStar(const CardAndCheckBoxLIRVO* a,
                                                          const CardAndCheckBoxLIRVO* b) {
  if (a->inTeam != b->inTeam) return a->inTeam;
  const int rankA = categoryRank(a->ctype), rankB = categoryRank(b->ctype);
  if (rankA != rankB) return rankA > rankB;
  if (a->star != b->star) return a->star > b->star;
  if (a->getLevel() != b->getLevel()) return a->getLevel() > b->getLevel();
  return a->ucid < b->ucid;
}

// Loads a team into the editor and replaces the list's data and the working copy. The list gets
// its data before the positions are walked, because selectListItemByID searches that data.
void CardConfigLayer::setGroup(int team) {
  teamIndex_ = team;
  const ArmyFunction::Team* model = ArmyFunction::getInstance()->getTeam(team);
  team_ = model ? *model : ArmyFunction::Team(kPositionCount, "0");
  // The rest of the code indexes six positions without checking the size. A team of four entries
  // gets two more "0" entries, and a longer one is cut to six.
  team_.resize(kPositionCount, "0");

  std::vector<CardAndCheckBoxLIRVO*> cards;
  for (const auto& entry : *CardFunction::getInstance()->getAllCards()) {
    auto* card = dynamic_cast<CardVO*>(entry.value.get());
    if (!card) continue;
    CardAndCheckBoxLIRVO* vo = CardAndCheckBoxLIRVO::create(card);
    // The flag records membership at load time and serves the sort; checking or unchecking a card
    // later does not change it, so rows do not jump while the player edits.
    vo->inTeam = std::find(team_.begin(), team_.end(), card->ucid) != team_.end();
    cards.push_back(vo);
  }
  std::stable_sort(cards.begin(), cards.end(), sortSelectableCardVOByInTeamAndStar);
  platform::Array* data = platform::Array::create();
  for (CardAndCheckBoxLIRVO* vo : cards) data->add(vo);
  if (list_) list_->setDataProvider(data);

  bool lockCaptioned = false;
  for (int i = 0; i < kPositionCount; ++i) {
    OvCard* card = getPosition(i);
    const int value = positionValue(team_[i]);
    if (value < 0) {
      if (!card) continue;
      card->setVO(nullptr);
      card->setCardState(CARD_STATUS::kLocked);
      // Only the first locked position carries the caption. With "-12" and "-15" in the team, the
      // first shows 12 followed by the language text and the second gets an empty text.
      if (!lockCaptioned) {
        card->setText(platform::format("%d%s", -value, card_screens::languageText("cardOpen")).c_str());
        card->setTextFontSize(static_cast<int>(GameConfig::getInstance()->fontSize20));
        card->setTextPosition({9, 35});
        lockCaptioned = true;
      } else {
        card->setText("");
      }
    } else if (value > 0) {
      const std::string ucid = team_[i];
      // onCardSelected puts a card where it finds "0", so the position is freed before its card is
      // selected again. The ucid is copied first, because this line overwrites it.
      team_[i] = "0";
      if (card) card->setCardState(CARD_STATUS::kEmpty);
      // A card no longer owned leaves its position empty.
      selectListItemByID(ucid);
    } else if (card) {
      card->setVO(nullptr);
      card->setCardState(CARD_STATUS::kEmpty);
    }
  }
}

// Puts the card in the first position that holds "0"; locked positions hold negative numbers and
// are passed over. setSelected comes last and only on success, so the check box stays off for a
// card that found no room.
void CardConfigLayer::onCardSelected(platform::Object* object) {
  auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object);
  if (!vo) return;
  const auto free = std::find(team_.begin(), team_.end(), "0");
  if (free == team_.end()) {
    // A full team takes no more; the list's selection follows the team.
    if (list_) list_->getSelectedItems()->remove(vo);
    return;
  }
  *free = vo->ucid;
  if (OvCard* card = getPosition(static_cast<int>(free - team_.begin()))) card->setVO(vo);
  vo->setSelected(true);
}

// Frees the card's position without moving the others. Unchecking 7 in "5", "7", "9" leaves "5",
// "0", "9", and the next card checked goes to the middle. The selected state is cleared even if
// the card was not in team_.
void CardConfigLayer::onCardDisselected(platform::Object* object) {
  auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object);
  if (!vo) return;
  const auto at = std::find(team_.begin(), team_.end(), vo->ucid);
  if (at != team_.end()) {
    *at = "0";
    if (OvCard* card = getPosition(static_cast<int>(at - team_.begin()))) {
      card->setVO(nullptr);
      card->setCardState(CARD_STATUS::kEmpty);
    }
  }
  vo->setSelected(false);
}

// The touch is passed to the list rather than changing team_ here, so that the list's selection,
// the check box and the position are all updated by onCardDisselected. A position without a card
// ignores it.
void CardConfigLayer::ClickCardInTeam(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded || !list_) return;
  auto* card = dynamic_cast<OvCard*>(sender);
  if (card && card->getVO()) list_->disselectItem(card->getVO());
}

// Refuses a card whose cname is already in the team, even when its ucid differs, so two copies of
// one card cannot be checked together. A refusal also shows a toast, so this is not a silent
// query. Ucids that no longer lead to a card are skipped.
bool CardConfigLayer::selectableFilter(platform::Object* object) {
  auto* candidate = dynamic_cast<CardVO*>(object);
  if (!candidate) return false;
  for (const std::string& position : team_) {
    if (positionValue(position) <= 0) continue;
    const CardVO* card = CardFunction::getInstance()->GetCardByInstanceID(position);
    if (card && card->cname == candidate->cname) {
      card_screens::toast(card_screens::languageText("armyConfigError"));
      return false;
    }
  }
  return true;
}

// Free and locked positions are left out of the request: "5", "0", "9", "-12" is sent as 5 and 9.
// A team without cards is not sent, so the model keeps its former one. The comparison covers
// positions as well as cards, so the same cards in another order are saved too.
void CardConfigLayer::beforeHide() {
  if (!isShowing()) return;
  std::vector<std::string> ucids;
  for (const std::string& position : team_) {
    if (positionValue(position) > 0) ucids.push_back(position);
  }
  const ArmyFunction::Team* model = ArmyFunction::getInstance()->getTeam(teamIndex_);
  if (ucids.empty()) {
    card_screens::toast(card_screens::languageText("armyErrorCantEmpty"));
  } else if (!model || *model != team_) {
    // The reference is taken before the request is made, so that onSaveConfig finds it to release
    // however early the answer comes.
    awaitingSave_ = platform::Ref<CardConfigLayer>(this);
    ArmyNetWork::getInstance()->saveConfig(std::to_string(teamIndex_), ucids, "-1",
                                           {this, &CardConfigLayer::onSaveConfig});
  }
  OvPanel::beforeHide();
}

void CardConfigLayer::onCloseBtnClicked(platform::Object* sender, TouchEventType event) {
  OvPanel::onCloseBtnClicked(sender, event);
}

void CardConfigLayer::onSaveConfig(const rapidjson::Value& answer, const std::string&) {
  // Moving the reference into a local ends the layer's hold on itself on every way out, the error
  // return included, yet keeps the layer alive until this method is done.
  const platform::Ref<CardConfigLayer> keep = std::exchange(awaitingSave_, nullptr);
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status != 0) {
    card_screens::errorWarning("10003", status);
    return;
  }
  // Without the team's index or its cards the model keeps its teams: a missing "tid" read as 0 would empty team 0.
  const rapidjson::Value* group = GameUtils::SafeFindObject(answer, "group");
  const auto team = group ? GameUtils::SafeFindInt(*group, "tid") : std::nullopt;
  const auto ucids = group ? GameUtils::SafeFindStringVector(*group, "ucids") : std::nullopt;
  if (team && ucids) ArmyFunction::getInstance()->RearrangeTeam(*team, *ucids);
}

void CardConfigLayer::onCardListLongPress(OvListItemRender*) {
  GuideManager* guide = GuideManager::getInstance();
  if (guide->isSetup()) guide->nextStep(-1);
}

// Moves the first row with this ucid to the top. The loop returns right after changing the array,
// so its index is not used on shifted entries. An unknown ucid changes nothing.
void CardConfigLayer::insertItemToFirst(const std::string& ucid) {
  if (!list_ || !list_->getDataProvider()) return;
  platform::Array* data = list_->getDataProvider();
  for (int i = 0; i < data->count(); ++i) {
    auto* vo = data->at<CardVO>(i);
    if (!vo || vo->ucid != ucid) continue;
    // Removing the card from the array may drop its last reference, so one is held until it is
    // inserted again.
    const platform::Ref<CardVO> keep(vo);
    data->removeAt(i);
    data->insert(vo, 0);
    list_->regenerateList();
    // guideProcess asks for row 0 straight afterwards and needs it in its final place.
    list_->doLayoutImmediately();
    return;
  }
}

OvListItemRender* CardConfigLayer::getItemRenderByIndex(int index) const {
  if (!list_) return nullptr;
  platform::Array* rows = list_->getAllItemRenders();
  return rows ? rows->at<OvListItemRender>(index) : nullptr;
}

// Selects through the list and so leads to onCardSelected. False means that no row has this ucid,
// as for a card the player no longer owns.
bool CardConfigLayer::selectListItemByID(const std::string& ucid) {
  if (!list_ || !list_->getDataProvider()) return false;
  for (const auto& object : *list_->getDataProvider()) {
    auto* vo = dynamic_cast<CardVO*>(object.get());
    if (vo && vo->ucid == ucid) {
      list_->setSelectedItem(vo);
      return true;
    }
  }
  return false;
}

// The meaning of extraData depends on the step: in step 1 it is the ucid of the card to bring to
// the top, in step 3 the index of a position, where "2" means the third one.
void CardConfigLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  Widget* target = nullptr;
  if (step->subSeq == 1) {
    insertItemToFirst(step->extraData);
    if (auto* row = dynamic_cast<CardAndCheckBoxLIR*>(getItemRenderByIndex(0))) target = row->getCheckBox();
  } else if (step->subSeq == 2) {
    target = closeButton_;
  } else if (step->subSeq == 3) {
    OvCard* card = getPosition(std::atoi(step->extraData.c_str()));
    // With no card shown in that position there is nothing to point at, so the tutorial moves on
    // instead of masking the screen.
    if (!card || card->getCardState() != CARD_STATUS::kNormal) {
      guide->nextStep(-1);
      return;
    }
    target = card;
  }
  card_powerup::maskAndIndicate(target, step);
}
