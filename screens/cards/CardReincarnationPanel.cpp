/*
 * Merges a second owned copy of a card into the shown hero and previews the outcome. refresh
 * chooses the material, builds the merged card and fills the slots, figures and button. A click
 * takes a snapshot of the hero and sends both ids; the answer is written into the hero itself and
 * the effect follows. cardReincarnationFinish then opens the before-and-after popup from the
 * snapshot and refreshes. Screen touch is off from playEffect until that last step, so every path
 * through the effect has to reach it.
 */
#include "screens/cards/CardReincarnationPanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "data/CardFunction.h"
#include "data/SkillVO.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "net/PowerUpNetWork.h"
#include "platform/Action.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/guide/GuideData.h"

namespace act = platform::action;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kMax[] = "MAX";

void setText(OvText* text, const std::string& value) {
  if (text) text->setText(value);
}
void setNumber(OvText* text, float value) {
  if (text) text->setText(GameUtils::clampToInt(value));
}
void setShown(Widget* widget, bool shown) {
  if (widget) widget->setVisible(shown);
}

// The card's figures one reincarnation level on.
platform::Ref<CardVO> atNextLevel(const CardVO* card) {
  platform::Ref<CardVO> next{card->clone()};
  next->setReincarnation(card->getReincarnation() + 1);
  return next;
}

}  // namespace

CardReincarnationPanel::~CardReincarnationPanel() = default;

bool CardReincarnationPanel::init() {
  if (!CardPowerUpSubPanel::init()) return false;
  setComponentName("CardReincarnationPanel");
  return true;
}

bool CardReincarnationPanel::canShow() { return isFunctionOpen(GameFuction::kZhuansheng); }

void CardReincarnationPanel::initPanel() {
  CardPowerUpSubPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("Card")) {
    // The base class takes its card from this thumbnail: without it setCard has nowhere to keep
    // the card and getCardInfo gives null.
    setCardThumbnail(OvCard::create(CARD_SIZE::kSmall, placeholder));
  }
  level_ = layout->requireChild<OvText>("ZS_Word");
  newLevel_ = layout->requireChild<OvText>("NewQuality_0");
  score_ = layout->requireChild<OvText>("OrigiQuality");
  newScore_ = layout->requireChild<OvText>("NewQuality");
  attackGrow_ = layout->requireChild<OvText>("OrigiATK");
  newAttackGrow_ = layout->requireChild<OvText>("NewATK");
  hpGrow_ = layout->requireChild<OvText>("OrigiHP");
  newHpGrow_ = layout->requireChild<OvText>("NewHP");
  cardName_ = layout->requireChild<OvText>("cardname1");
  materialName_ = layout->requireChild<OvText>("cardname2");
  resultName_ = layout->requireChild<OvText>("newcardname");
  for (int n = 1; n <= kMaterialSlots; ++n) {
    // A slot the layout lacks is skipped and the later ones move down: without XHCard_3, index 2
    // holds XHCard_4.
    if (Widget* slot = layout->requireChild<Widget>("XHCard_" + std::to_string(n))) slots_->add(slot);
  }
  resultSlot_ = layout->requireChild<Widget>("newcard");
  helpTips_ = layout->requireChild<Widget>("helptips");
  setShown(helpTips_, false);
  if (auto* help = layout->requireChild<OvButton>("helpbutton")) {
    help->addTouchEventListener({this, &CardReincarnationPanel::onHelpButton});
  }
  effect_ = layout->requireChild<Widget>("CardZhuanShen");
  arrow1_ = layout->requireChild<Widget>("arrow1");
  arrow2_ = layout->requireChild<Widget>("arrow2");
  setShown(effect_, false);
  maxBack1_ = layout->requireChild<Widget>("bg_1");
  maxBack2_ = layout->requireChild<Widget>("bg_2");
  button_ = layout->requireChild<OvButton>("UpgradeBtn");
  if (button_) button_->addTouchEventListener({this, &CardReincarnationPanel::onReincarnationBtnClick});
}

void CardReincarnationPanel::onFirstShow() {
  CardPowerUpSubPanel::onFirstShow();
  registerGuideComponent();
}

void CardReincarnationPanel::onHelpButton(platform::Object* /*sender*/, TouchEventType event) {
  // The tips show only while the button is held; a release or a cancelled touch hides them.
  setShown(helpTips_, event == TouchEventType::kBegan || event == TouchEventType::kMoved);
}

CardVO* CardReincarnationPanel::mergedCard(const CardVO* card, const CardVO* material) {
  // Starts from a copy of the material, so whatever is not set below comes from the material and
  // not from card.
  CardVO* result = material->clone();
  result->star = std::max(card->star, material->star);
  result->setQuality(std::max(card->getQuality(), material->getQuality()));
  result->setLevel(std::max(card->getLevel(), material->getLevel()));
  // The upgrade goes with its quality and is not a plain maximum: quality 3 with upgrade 1 and
  // quality 2 with upgrade 5 give quality 3, upgrade 1. Upgrades are compared only when the
  // qualities are equal.
  if (card->getQuality() > material->getQuality()) {
    result->setUpGrade(card->getUpGrade());
  } else if (card->getQuality() < material->getQuality()) {
    result->setUpGrade(material->getUpGrade());
  } else {
    result->setUpGrade(std::max(card->getUpGrade(), material->getUpGrade()));
  }
  platform::Array* skills = result->getSkills();
  // The copy brought the material's skills along; clearing them lets the list be rebuilt from
  // card's skills, in card's order.
  skills->clear();
  for (const auto& object : *card->getSkills()) {
    // Cloned before its level is raised, so that the preview does not alter the hero's own skill.
    // It starts at card's level and is lifted by a material skill that isLevelHigherThan accepts.
    SkillVO* skill = static_cast<SkillVO*>(object.get())->clone();
    for (const auto& other : *material->getSkills()) {
      const auto* theirs = static_cast<SkillVO*>(other.get());
      if (theirs->isLevelHigherThan(skill)) skill->setLevel(theirs->getLevel());
    }
    skills->add(skill);
  }
  // A plain sum, without the level the reincarnation itself adds: levels 1 and 2 give 3 here, and
  // refresh goes one further and shows 4.
  result->setReincarnation(card->getReincarnation() + material->getReincarnation());
  return result;
}

void CardReincarnationPanel::addCard(Widget* slot, CardVO* card, bool greyed) {
  if (!slot) return;
  slot->removeAllChildren();
  if (!card) return;
  OvCard* view = OvCard::create(CARD_SIZE::kSmall);
  if (!view) return;
  view->setVO(card);
  const platform::Size own = view->getSize();
  // Fits the width and scales the height by the same factor: a slot 90 wide and a view 120 wide
  // give 0.75. A view of zero width keeps its scale, which avoids a division by zero.
  if (own.width > 0) view->setScale(slot->getSize().width / own.width);
  view->showIntroduceWhenClick(true);
  view->showDisableColor(greyed);
  slot->addChild(view);
}

void CardReincarnationPanel::refresh(bool animated) {
  CardPowerUpSubPanel::refresh(animated);
  CardVO* card = getCardInfo();
  // Dropped before any early return, so a click after a refresh that found no material sends
  // nothing.
  material_ = nullptr;
  result_ = nullptr;
  if (!card) return;
  const int level = card->getReincarnation();
  setText(level_, std::to_string(level));
  setText(newLevel_, std::to_string(level + 1));
  setText(score_, std::to_string(card->getScore()));
  setNumber(attackGrow_, card->GetAttackGrow());
  setNumber(hpGrow_, card->GetHpGrow());
  setText(cardName_, card->getFullName());
  // Emptied up front, because the branch for a card at the top returns without filling a slot.
  for (const auto& slot : *slots_) static_cast<Widget*>(slot.get())->removeAllChildren();
  if (resultSlot_) resultSlot_->removeAllChildren();

  // The record of the level to be reached tells how many cards are needed: a card at level 1 reads
  // record 2. Without a record the card gets the same MAX texts and disabled button as one at the
  // top.
  const StructCardReincarnation* record = DataManager::getInstance()->getCardReincarnationInfo(level + 1);
  const bool atTop = !CardFunction::canReincarnation(card);
  setShown(maxBack1_, atTop);
  setShown(maxBack2_, atTop);
  if (atTop || !record) {
    for (OvText* text : {newLevel_, newScore_, newAttackGrow_, newHpGrow_}) setText(text, kMax);
    if (button_) button_->disable();
    return;
  }
  const platform::Ref<CardVO> next = atNextLevel(card);
  // These are the figures of the card alone, one level on. They stay when there are too few
  // candidates and are overwritten below when a merge is possible.
  setText(newScore_, std::to_string(next->getScore()));
  setNumber(newAttackGrow_, next->GetAttackGrow());
  setNumber(newHpGrow_, next->GetHpGrow());

  std::vector<CardVO*> candidates;
  for (CardVO* owned : card_powerup::ownedCards()) {
    if (owned != card && owned->cid == card->cid && CardFunction::canReincarnation(owned)) candidates.push_back(owned);
  }
  // The least developed card comes first and becomes the material below; the stable sort leaves
  // equal cards in the order ownedCards gave them.
  std::stable_sort(candidates.begin(), candidates.end(), card_powerup::sortCardVOByReincarnation);

  // cardAmt is a threshold: with 2 needed and 3 owned, the first candidate alone becomes the
  // material and fills slot 0. The test for an empty list protects front() should cardAmt be 0.
  if (static_cast<int>(candidates.size()) >= record->cardAmt && !candidates.empty()) {
    material_ = candidates.front();
    if (!slots_->empty()) addCard(slots_->at<Widget>(0), material_);
    setText(materialName_, material_->getFullName());
    result_ = mergedCard(card, material_);
    addCard(resultSlot_, result_);
    setText(resultName_, result_->getFullName());
    const platform::Ref<CardVO> merged = atNextLevel(result_);
    setText(newLevel_, std::to_string(result_->getReincarnation() + 1));
    setText(newScore_, std::to_string(merged->getScore()));
    setNumber(newAttackGrow_, merged->GetAttackGrow());
    setNumber(newHpGrow_, merged->GetHpGrow());
    if (button_) button_->active();
    return;
  }
  const platform::Ref<CardVO> templateCard{CardVO::create(card->cid)};
  // With 3 needed and 1 owned, slot 0 shows the owned card and slots 1 and 2 the greyed template.
  // The number of slots is the limit if the record asks for more.
  for (int i = 0; i < record->cardAmt && i < slots_->count(); ++i) {
    const bool owned = i < static_cast<int>(candidates.size());
    addCard(slots_->at<Widget>(i), owned ? candidates[i] : templateCard.get(), !owned);
  }
  addCard(resultSlot_, card, true);
  const std::string name = templateCard ? templateCard->getFullName() : "";
  setText(materialName_, name);
  setText(resultName_, name);
  if (button_) button_->disable();
}

void CardReincarnationPanel::onReincarnationBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  CardVO* card = getCardInfo();
  if (event != TouchEventType::kEnded || !card || !material_) return;
  // The answer overwrites the live card, so its old figures must be copied now for the popup.
  before_ = card->clone();
  PowerUpNetWork::getInstance()->cardReincarnation(card->ucid, material_->ucid, true,
                                                   {this, &CardReincarnationPanel::HTTP_RECEIVE_Reincarnation});
}

void CardReincarnationPanel::HTTP_RECEIVE_Reincarnation(const rapidjson::Value& answer, const std::string&) {
  const int status = card_powerup::statusOf(answer);
  CardVO* card = getCardInfo();
  if (status == 0 && card) {
    // Each value "uc" leaves out is kept: read as 0 or "" it would reset the card and delete its skills.
    const rapidjson::Value& uc = GameUtils::SafeGetValue(answer, "uc");
    const auto number = [&uc](const char* key, auto set) {
      if (const auto value = GameUtils::SafeFindInt(uc, key)) set(*value);
    };
    number("zhuansheng", [card](int value) { card->setReincarnation(value); });
    number("level", [card](int value) { card->setLevel(value); });
    number("qianghua", [card](int value) { card->setUpGrade(value); });
    number("pinzhi", [card](int value) { card->setQuality(value); });
    number("star", [card](int value) { card->star = value; });
    // Skill positions count from 0 and the answer's keys from 1: position 0 reads skill1, position
    // 3 reads skill4.
    for (int i = 0; i < 4; ++i) {
      const std::string key = "skill" + std::to_string(i + 1);
      if (const auto skill = GameUtils::SafeFindString(uc, key.c_str())) card->setSkill(i, *skill);
    }
    // The cards to delete come from the answer, not from material_, as ids separated by commas.
    // Empty pieces are skipped, so an empty text deletes nothing.
    const std::string eaten = GameUtils::SafeGetString(GameUtils::SafeGetValue(answer, "del"));
    for (const std::string& ucid : GameUtils::split(eaten, ",")) {
      if (!ucid.empty()) CardFunction::getInstance()->DeleteCard(ucid);
    }
    playEffect();
    PanelWatcher::getInstance()->markDataChanged("CardUp");
    postViewUpdate(kViewUpdateCardPowerUp4);
  } else {
    // No effect will run, so the snapshot is dropped here instead of in cardReincarnationFinish.
    before_ = nullptr;
  }
  card_screens::errorWarning(kRequestCode, status);
}

void CardReincarnationPanel::playEffect() {
  card_powerup::setScreenTouch(false);
  for (Widget* arrow : {arrow1_, arrow2_}) card_powerup::loopAnimation(arrow, "cardPowerUpArrow1");
  // The delay below runs as an action on effect_, so without that widget the finish is called at
  // once; otherwise touch would stay off.
  if (!effect_) return cardReincarnationFinish();
  effect_->setVisible(true);
  effect_->setScale(1.2f);
  effect_->runAction(act::sequence(
      {act::delay(0.5f), act::call(platform::Callback<void()>{this, &CardReincarnationPanel::onLightStart})}));
}

void CardReincarnationPanel::onLightStart() {
  card_powerup::playAnimationThen(effect_, "cardPowerUpLight", this,
                                  {this, &CardReincarnationPanel::cardReincarnationFinish});
}

void CardReincarnationPanel::cardReincarnationFinish() {
  CardVO* card = getCardInfo();
  if (before_ && card) {
    CardReincarnationTipsPanel* tips = CardReincarnationTipsPanel::create();
    PopupManager::getInstance()->addPopup(tips, nullptr, kPanelCurrentQueue);
    tips->setData(before_, card);
  }
  // The popup has turned the old figures into text by now, so the snapshot can go.
  before_ = nullptr;
  setShown(effect_, false);
  card_powerup::setScreenTouch(true);
  // Comes last, when the card has its new level: it replaces the material just used and sets the
  // button for the next round.
  refresh(false);
}

void CardReincarnationPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // The first tutorial step points at the new HP growth, the second at the button; other steps add
  // no pointer here.
  if (step->subSeq == 1) card_powerup::pointAt(newHpGrow_, step);
  if (step->subSeq == 2) card_powerup::pointAt(button_, step);
}

// CardReincarnationTipsPanel

void CardReincarnationTipsPanel::initPanel() {
  OvPanel::initPanel();
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout_) return;
  layout_->setTouchEnabled(true);
  layout_->addTouchEventListener({this, &CardReincarnationTipsPanel::onTouched});
  if (Widget* placeholder = layout_->requireChild<Widget>("cardicon"))
    icon_ = OvCard::create(CARD_SIZE::kSmall, placeholder);
}

void CardReincarnationTipsPanel::setData(CardVO* before, CardVO* after) {
  // The texts below need the layout, so it is built here if the popup has not been initialized
  // yet.
  if (!isInitialized()) initPanel();
  if (!layout_ || !before || !after) return;
  if (icon_) icon_->setVO(after);
  const auto put = [this](const char* name, const std::string& value) {
    if (auto* text = layout_->requireChild<OvText>(name)) text->setText(value);
  };
  put("ZS_Word", std::to_string(before->getReincarnation()));
  put("NewZS", std::to_string(after->getReincarnation()));
  put("OrigiQuality", std::to_string(before->getScore()));
  put("NewQuality", std::to_string(after->getScore()));
  put("OrigiATK", std::to_string(GameUtils::clampToInt(before->GetAttackGrow())));
  put("NewATK", std::to_string(GameUtils::clampToInt(after->GetAttackGrow())));
  put("OrigiHP", std::to_string(GameUtils::clampToInt(before->GetHpGrow())));
  put("NewHP", std::to_string(GameUtils::clampToInt(after->GetHpGrow())));
  put("ATK", std::to_string(before->getAttack()));
  put("NewCardATK", std::to_string(after->getAttack()));
  put("HP", std::to_string(before->getMaxHp()));
  put("NewCardHP", std::to_string(after->getMaxHp()));
}

std::string CardReincarnationTipsPanel::textOf(const std::string& name) const {
  // A missing layout and an unknown name both read as an empty text.
  auto* text = layout_ ? layout_->getChild<OvText>(name) : nullptr;
  return text ? text->getText() : "";
}

void CardReincarnationTipsPanel::onTouched(platform::Object* /*sender*/, TouchEventType event) {
  // Closes on release, so the press alone leaves the popup open.
  if (event == TouchEventType::kEnded) beforeHide();
}
