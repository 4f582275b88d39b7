/*
 * Holds the rules and screen helpers that the card rows and the power-up hub share: when a red
 * point shows, which materials a card needs, how animations are chained to callbacks, and how the
 * tutorial points at a widget. The functions keep no state of their own; each call reads the
 * configuration, the tables or the owned cards afresh. The red points build on the material
 * lookups and on ownedCards, so a change to those also changes what the rows and tabs announce.
 */
#include "screens/cards/CardPowerUpRules.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "app/OvSceneManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardFunction.h"
#include "data/PlayersItemFunction.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "kit/GameActionFactory.h"
#include "kit/ItemView.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvText.h"
#include "platform/Action.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/Widget.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

namespace act = platform::action;

namespace card_powerup {

int statusOf(const rapidjson::Value& answer) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
}

std::vector<int> configInts(const std::string& key) {
  // The value is a list parted by bars: "10|20|30" gives 10, 20 and 30.
  return GameUtils::splitStringAndTransform2IntVector(DynamicConfig::getInstance()->stringFromKey(key), "|");
}

int configIntAt(const std::string& key, int index) {
  const std::vector<int> values = configInts(key);
  // An index outside the list gives 0, which qualityMaterialTemplate takes as no entry.
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
}

std::string qualityMaterialTemplate(const CardVO* card) {
  // The tag holds a number counted from 1. With "101|102|103" configured, tag "2" reads index 1
  // and gives "102"; an empty tag parses as 0, reads index -1 and gives an empty string.
  const int race = std::atoi(card->tag.c_str());
  const int cid = configIntAt("cardQualityPromoteMeterial", race - 1);
  return cid > 0 ? std::to_string(cid) : "";
}

namespace {

// Any value of which other than 1 selects the second material.
int subTypeOf(const CardVO* card, int which) { return which == 1 ? card->starMaterial1 : card->starMaterial2; }

ItemVO* ownedEvolutionItem(const CardVO* card, int which) {
  return PlayersItemFunction::getInstance()->getItemByProperties(1, subTypeOf(card, which), std::to_string(card->star));
}

}  // namespace

// Falls back to an item built from the table when the player has none, so a result does not prove
// ownership; evolutionItemOwned answers that. Null means that the table has no such item either.
ItemVO* evolutionItem(const CardVO* card, int which) {
  if (ItemVO* own = ownedEvolutionItem(card, which)) return own;
  const ItemRow* row =
      DataManager::getInstance()->getItemByProperties(1, subTypeOf(card, which), std::to_string(card->star));
  return row ? ItemVO::create(*row) : nullptr;
}

int evolutionItemNeed(const CardVO* card, int which) {
  const std::vector<int>& amounts = which == 1 ? card->starMaterialAmt1 : card->starMaterialAmt2;
  // Stars count from 1 and the amounts from 0: with amounts 2, 4, 6 a card at star 3 needs 6. A
  // star outside the list needs 0.
  const int index = card->star - 1;
  return index >= 0 && index < static_cast<int>(amounts.size()) ? amounts[index] : 0;
}

int evolutionItemOwned(const CardVO* card, int which) {
  const ItemVO* own = ownedEvolutionItem(card, which);
  return own ? own->count : 0;
}

// Builds a new vector on each call. The pointers are borrowed from the collection, so they should
// not be kept after cards may have been removed.
std::vector<CardVO*> ownedCards() {
  std::vector<CardVO*> cards;
  for (const auto& entry : *CardFunction::getInstance()->getAllCards()) {
    if (auto* card = dynamic_cast<CardVO*>(entry.value.get())) cards.push_back(card);
  }
  return cards;
}

bool qualityRedPoint(const CardVO* card) {
  // A card that can still be upgraded shows no quality point, whatever materials are owned.
  if (CardFunction::canCardBeUpgraded(card)) return false;
  const std::string material = qualityMaterialTemplate(card);
  if (material.empty()) return false;
  for (const CardVO* other : ownedCards()) {
    // The card cannot serve as its own material, and the other card must match both the material's
    // cid and this card's quality.
    if (other != card && other->cid == material && other->getQuality() == card->getQuality()) return true;
  }
  return false;
}

bool starRedPoint(const CardVO* card) {
  if (card->ctype != 1 || card->star >= CardFunction::kMaxStar) return false;
  // As the evolution counts them: an item the star needs none of is there without being owned.
  for (int which = 1; which <= 2; ++which) {
    // Both materials must suffice; owning 2 where 3 are needed ends the check.
    if (evolutionItemOwned(card, which) < evolutionItemNeed(card, which)) return false;
  }
  return true;
}

bool reincarnationRedPoint(const CardVO* card) {
  if (card->ctype != 1 || !CardFunction::canReincarnation(card)) return false;
  const StructCardReincarnation* next =
      DataManager::getInstance()->getCardReincarnationInfo(card->getReincarnation() + 1);
  if (!next) return false;
  int same = 0;
  // Adds 1 for each other card with the same cid. The card itself is left out, so a cardAmt of 2
  // takes three copies in all.
  for (const CardVO* other : ownedCards()) same += other != card && other->cid == card->cid;
  return same >= next->cardAmt;
}

bool anyRedPoint(const CardVO* card) {
  return qualityRedPoint(card) || starRedPoint(card) || reincarnationRedPoint(card);
}

// Puts the least developed card first, each field deciding only when those before it are equal.
// The cid is compared as text, so "10" comes before "9". Cards equal in every field give false
// both ways, as a standard sort requires.
bool sortCardVOByReincarnation(const CardVO* a, const CardVO* b) {
  if (a->getReincarnation() != b->getReincarnation()) return a->getReincarnation() < b->getReincarnation();
  if (a->star != b->star) return a->star < b->star;
  if (a->getQuality() != b->getQuality()) return a->getQuality() < b->getQuality();
  if (a->getUpGrade() != b->getUpGrade()) return a->getUpGrade() < b->getUpGrade();
  if (a->getLevel() != b->getLevel()) return a->getLevel() < b->getLevel();
  return a->cid < b->cid;
}

// A key without a value names nothing (the configuration would answer the key itself).
std::string animationName(const std::string& configKey) {
  std::string name = DynamicConfig::getInstance()->stringFromKey(configKey);
  return name == configKey ? "" : name;
}

// Calls onLastFrame, if given, as the last frame appears, and then once the animation is over.
// When there is nothing to play, the callbacks still run through runner so that the caller's
// sequence goes on; without a runner neither is called.
void playAnimationThen(platform::ui::Widget* widget, const std::string& configKey, platform::Node* runner,
                       const platform::Callback<void()>& then, const platform::Callback<void()>& onLastFrame) {
  const std::string name = animationName(configKey);
  auto* sprite = widget ? dynamic_cast<platform::Sprite*>(widget->getVirtualRenderer()) : nullptr;
  if (!sprite || name.empty()) {
    if (!runner) return;
    runner->runAction(onLastFrame ? act::sequence({act::call(onLastFrame), act::call(then)}) : act::call(then));
    return;
  }
  if (!onLastFrame) {
    sprite->runAction(
        act::sequence({GameActionFactory::getInstance()->playAnimateForOnce(sprite, name), act::call(then)}));
    return;
  }
  // As playAnimateForOnce plays it, with the frame callback when the last frame comes up.
  const platform::Animation* animation = OvAssetsManager::loadAnimation(name);
  // With ten frames of 0.1 seconds the duration is 1.0, so the callback comes at 0.9. The lower
  // bound keeps the delay from going negative.
  const float lastFrameAt = std::max(0.f, animation->getDuration() - animation->getDelayPerUnit());
  sprite->setVisible(true);
  // The animation and the delayed callback run side by side; hiding the sprite and calling then
  // wait for both.
  sprite->runAction(act::sequence(
      {act::spawn({act::animate(animation->clone()), act::sequence({act::delay(lastFrameAt), act::call(onLastFrame)})}),
       act::hide(), act::call(then)}));
}

void loopAnimation(platform::ui::Widget* widget, const std::string& configKey) {
  const std::string name = animationName(configKey);
  if (widget && !name.empty()) OvAssetsManager::addAnimateTo(widget, name, true);
}

// Acts on the scene manager's current layer and counts nothing, so a caller that turns touch off
// has to turn it on again on every way out.
void setScreenTouch(bool enabled) { OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(enabled); }

platform::Point centreOf(const platform::ui::Widget* widget) {
  // The widget must not be null. A box at (100, 40) of size 60 by 20 gives (130, 50).
  const platform::Rect box = widget->getWorldBoundingBox();
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

void maskAndIndicate(platform::ui::Widget* target, const GuideData* step) {
  GuideManager* guide = GuideManager::getInstance();
  // Set even when the target is null, which clears the one from an earlier step.
  guide->setTargetWidget(target);
  if (!target || !step) return;
  guide->showScreenMask(target, nullptr);
  // Read after showScreenMask, because the indicator is placed at the centre of the area that call
  // has masked.
  const platform::Rect hole = guide->getMaskedArea();
  guide->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                            step->textPos);
}

// Unlike maskAndIndicate, this neither masks the screen nor changes the guide's target widget.
void pointAt(platform::ui::Widget* target, const GuideData* step) {
  if (!target || !step) return;
  // The centre of the widget's rectangle in the tutorial's parent, as the mask and the click indicator take it.
  GuideManager* guide = GuideManager::getInstance();
  const platform::Rect box = guide->getTargetAreaInGuideParent(target, nullptr);
  guide->showPointer({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2}, step->text,
                     step->textPos);
}

void showCardSkills(CardVO* card, platform::Array* views, platform::Array* names) {
  platform::Array* skills = card ? card->getSkills() : nullptr;
  SkillVO* gift = card ? card->getGiftSkill() : nullptr;
  // Goes by view, not by skill, so views beyond the card's skills are emptied, and a null card
  // empties them all.
  for (int i = 0; i < views->count(); ++i) {
    auto* view = views->at<CardSkillView>(i);
    auto* name = i < names->count() ? names->at<OvText>(i) : nullptr;
    SkillVO* skill = skills && i < skills->count() ? skills->at<SkillVO>(i) : nullptr;
    // A gift skill leaves its own slot blank; later skills keep their index and do not move up.
    if (!skill || skill == gift || skill->gift) {
      view->setVO(nullptr);
      if (name) name->setText("");
      continue;
    }
    const bool open = card->isSkillAvailable(skill);
    view->setVO(skill);
    // The unlock text follows the slot: the view at index 0 names "star2", the one at index 1
    // "star3". An open skill passes an empty condition, replacing any text left from an earlier
    // card.
    view->setOpenCondition(open ? ""
                                : platform::format(card_screens::languageText("cardSkillUnlock"),
                                                   card_screens::languageText("star" + std::to_string(i + 2))));
    if (name) {
      name->setText(skill->sname);
      name->showDisabledColor(!open);
    }
  }
}

void showShort(OvText* text, bool isShort) {
  if (text) text->showDisabledColor(isShort);
}

}  // namespace card_powerup
