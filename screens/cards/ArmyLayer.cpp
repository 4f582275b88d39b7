#include "screens/cards/ArmyLayer.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "app/base/GameUtils.h"
#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "net/PowerUpNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardConfigLayer.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

int positionValue(const std::string& position) { return std::atoi(position.c_str()); }

// The number after "key=" in a query, -1 without one.
int queryValue(const std::string& query, const std::string& key) {
  std::size_t at = 0;
  while ((at = query.find(key + "=", at)) != std::string::npos) {
    if (at == 0 || query[at - 1] == '&') return std::atoi(query.c_str() + at + key.size() + 1);
    at += key.size();
  }
  return -1;
}

}  // namespace

ArmyLayer::~ArmyLayer() = default;

bool ArmyLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelArmy;
  setComponentName("ArmyLayer");
  return true;
}

void ArmyLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("groupButtonPanel")) {
    groupBar_ = ToggleButtonBar::create(placeholder);
    for (int i = 0; groupBar_ && i < ArmyFunction::kTeamCount; ++i) {
      if (auto* button = groupBar_->getChild<OvButton>("group" + std::to_string(i) + "Button")) {
        groupBar_->addButton(button, false);
      }
    }
    if (groupBar_) groupBar_->setSelectedHandler({this, &ArmyLayer::onTogglebarSelect});
  }
  for (int i = 0; i < kPositionCount; ++i) {
    Widget* placeholder = layout->requireChild<Widget>("Card" + std::to_string(i + 1));
    OvCard* card = placeholder ? OvCard::create(CARD_SIZE::kLarge, placeholder) : nullptr;
    if (!card) continue;
    card->setCardState(CARD_STATUS::kEmpty);
    card->addTouchEventListener({this, &ArmyLayer::gotoCardConfigPanel});
    positions_->add(card);
  }
  backButton_ = layout->requireChild<OvButton>("BackButton");
  if (backButton_) backButton_->addTouchEventListener({this, &ArmyLayer::onCloseBtnClicked});
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

OvCard* ArmyLayer::getPosition(int index) const {
  return index >= 0 && index < positions_->count() ? static_cast<OvCard*>(positions_->at(index)) : nullptr;
}

void ArmyLayer::onEnter() {
  OvPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &ArmyLayer::onGroupChanged},
                                                           kGroupChangedNotification);
  const int current = std::max(0, ArmyFunction::getInstance()->getCurrentTeam());
  if (groupBar_) groupBar_->setSelectedIndex(current, false);
  ChangeGroup(current, false);
}

void ArmyLayer::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kGroupChangedNotification);
  OvPanel::onExit();
}

void ArmyLayer::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

bool ArmyLayer::onTogglebarSelect(OvButton*, int index) {
  const ArmyFunction::Team* team = ArmyFunction::getInstance()->getTeam(index);
  bool hasCard = false;
  for (const std::string& position : team ? *team : ArmyFunction::Team{}) hasCard |= positionValue(position) > 0;
  if (!hasCard) {
    ChangeGroup(index, true);
  } else {
    ArmyNetWork::getInstance()->changeGroup(std::to_string(index), {this, &ArmyLayer::HTTP_RECEIVE_ChangeGroup});
  }
  return true;
}

void ArmyLayer::HTTP_RECEIVE_ChangeGroup(const rapidjson::Value& answer, const std::string& query) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status != 0) {
    card_screens::errorWarning("10004", status);
    return;
  }
  const int team = queryValue(query, "groupId");
  if (ArmyFunction::getInstance()->getTeam(team)) ChangeGroup(team, false);
}

void ArmyLayer::ChangeGroup(int index, bool onlyShow) {
  shownTeam_ = index;
  refresh();
  if (!onlyShow) ArmyFunction::getInstance()->setCurrentTeam(index);
}

void ArmyLayer::onGroupChanged(platform::Object* team) {
  const auto* index = dynamic_cast<platform::Integer*>(team);
  if (!index || index->getValue() != shownTeam_) return;
  refresh();
  ArmyFunction::getInstance()->setCurrentTeam(shownTeam_);
}

void ArmyLayer::gotoCardConfigPanel(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  auto* card = dynamic_cast<OvCard*>(sender);
  if (card && card->getCardState() == CARD_STATUS::kLocked) return;
  ShowWindowNotificationData::post(CardConfigLayer::create(shownTeam_), kPanelCurrentQueue, true);
}

void ArmyLayer::refresh() {
  teamNumber_ = ArmyFunction::GetTeamNumber(-1);
  for (int i = 0; groupBar_ && i < groupBar_->getButtonCount(); ++i) {
    OvButton* button = groupBar_->getButtonAt(i);
    button->setTouchEnabled(i < teamNumber_);
    button->setBright(i < teamNumber_);
  }
  const ArmyFunction::Team* team = ArmyFunction::getInstance()->getTeam(shownTeam_);
  bool lockCaptioned = false;
  for (int i = 0; i < positions_->count(); ++i) {
    OvCard* card = getPosition(i);
    const int value = team && i < static_cast<int>(team->size()) ? positionValue((*team)[i]) : 0;
    if (value < 0) {
      card->setVO(nullptr);
      card->setCardState(CARD_STATUS::kLocked);
      card->setTouchEnabled(false);
      if (!lockCaptioned) {
        card->setText((std::to_string(-value) + card_screens::languageText("cardOpen")).c_str());
        card->setTextPosition({40, 90});
        lockCaptioned = true;
      } else {
        card->setText("");
      }
    } else if (value > 0) {
      card->setVO(CardFunction::getInstance()->GetCardByInstanceID((*team)[i]));
      card->setTouchEnabled(true);
      card->setText("");
    } else {
      card->setVO(nullptr);
      card->setCardState(CARD_STATUS::kEmpty);
      card->setTouchEnabled(true);
      card->setText("");
    }
  }
}

void ArmyLayer::beforeHide() {
  const bool showing = isShowing();
  OvPanel::beforeHide();
  ArmyFunction* army = ArmyFunction::getInstance();
  if (showing && army->isTeamChanged()) {
    card_screens::toast(
        platform::format(card_screens::languageText("currentTeamHasBeenChanged"), army->getCurrentTeam() + 1));
  }
}

void ArmyLayer::onCloseBtnClicked(platform::Object* sender, TouchEventType event) {
  OvPanel::onCloseBtnClicked(sender, event);
}

void ArmyLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  Widget* target = nullptr;
  if (step->subSeq == 1) target = getPosition(std::atoi(step->extraData.c_str()));
  if (step->subSeq == 2) target = backButton_;
  card_powerup::maskAndIndicate(target, step);
}
