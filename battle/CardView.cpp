/*
 * Draws a card on the battle board and plays what happens to it: turning over, walking, skill
 * animations, HP changes, buffs, death and revival. The base class binds the picture, border and
 * number labels to a card object and refreshes the numbers when its properties change. The derived
 * class lays buffs, back and skill animations over that content. Skill animations go through one
 * queue, front first, and a queued death closes it to later ones. Death and revival end by posting
 * the action-finish notification.
 */
#include "battle/CardView.h"

#include <cmath>

#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/AStar.h"
#include "battle/BattleConstants.h"
#include "battle/BattleUtil.h"
#include "data/GameModel.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"
#include "platform/PlayLog.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

using platform::Action;
using platform::Ref;
namespace action = platform::action;

namespace {

// The tags let startBlink and setPath stop their own action and leave the others on the node
// running.
constexpr int kBlinkTag = 301;
constexpr int kWalkTag = 302;
constexpr int kTurnTag = 303;
constexpr float kHalfTurnSeconds = 0.15f;
constexpr int kLargeValue = 100000;
constexpr float kDegreesPerRadian = 57.29578f;
const char* const kBombCountDown = "bombCountDown";

DynamicConfig* config() { return DynamicConfig::getInstance(); }

// The placeholder's place in the content node.
void takePlace(platform::Node* node, const platform::Node* placeholder) {
  node->setAnchorPoint(placeholder->getAnchorPoint());
  node->setPosition(placeholder->getPosition());
  node->setZOrder(placeholder->getZOrder());
}

platform::Label* labelFrom(const platform::ui::Widget* layout, const char* name) {
  // The placeholder is only read for its text, font and place. A label is made even without one,
  // so updateCard can use the labels untested.
  const auto* placeholder = layout ? layout->getChild<platform::ui::Label>(name) : nullptr;
  platform::Label* label = placeholder ? platform::Label::create(placeholder->getText(), placeholder->getFontName(),
                                                                 placeholder->getFontSize())
                                       : platform::Label::create("", "", 20);
  if (placeholder) takePlace(label, placeholder);
  return label;
}

platform::Sprite* spriteFrom(const platform::ui::Widget* layout, const char* name) {
  platform::Sprite* sprite = platform::Sprite::create();
  if (const platform::ui::Widget* placeholder = layout ? layout->getChildByName(name) : nullptr) {
    takePlace(sprite, placeholder);
    sprite->setContentSize(placeholder->getContentSize());
  }
  return sprite;
}

platform::Point middleOf(const platform::Node* node) {
  return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// 99999 is still written out; 100000 and above become question marks.
std::string cappedText(int value) { return value < kLargeValue ? std::to_string(value) : "????"; }

}  // namespace

CardViewSkillPlayInfo* CardViewSkillPlayInfo::create(const std::string& animation, AnimatePlayMode mode,
                                                     const std::string& sound, const std::string& caption,
                                                     const FinishHandler& handler) {
  auto* info = platform::make<CardViewSkillPlayInfo>();
  info->animation = animation;
  info->mode = mode;
  info->sound = sound;
  info->caption = caption;
  info->finishHandler = handler;
  return info;
}

BattleAttackFinishHandlerParameter* BattleAttackFinishHandlerParameter::create(CardView* attacker,
                                                                               platform::Sprite* target) {
  auto* parameter = platform::make<BattleAttackFinishHandlerParameter>();
  parameter->attacker = attacker;
  parameter->target = target;
  return parameter;
}

CardViewBase* CardViewBase::create() { return platform::makeInitialized<CardViewBase>(); }

CardViewBase::~CardViewBase() {
  // The card can outlive the view, and would then call a destroyed listener.
  if (vo_) vo_->removePropertyChangeListener({this, &CardViewBase::onVOPC});
}

bool CardViewBase::init() {
  const platform::Size size = GameConfig::getInstance()->getCardSize(CARD_SIZE::kMedium);
  const std::string file =
      platform::format("_card%dx%d.json", static_cast<int>(size.width), static_cast<int>(size.height));
  // The layout serves as a template: texts, sizes and places are copied out of it, none of its
  // widgets is added to the card, and the Ref lets it go when init returns.
  const Ref<platform::ui::Widget> layout{platform::ui::LayoutReader::getInstance()->widgetFromFile(file)};
  const platform::ui::Widget* normal = layout ? layout->getChildByName("NormalStatus") : nullptr;
  setContentSize(normal ? normal->getContentSize() : size);

  content_ = platform::Node::create();
  content_->setContentSize(getContentSize());
  attackLabel_ = labelFrom(layout, "ATKTF");
  hpLabel_ = labelFrom(layout, "HPTF");
  picture_ = spriteFrom(layout, "Icon");
  border_ = spriteFrom(layout, "Border");
  attackIcon_ = spriteFrom(layout, "AttackIcon");
  for (platform::Node* child :
       std::initializer_list<platform::Node*>{picture_, border_, attackIcon_, attackLabel_, hpLabel_}) {
    // The layout's z order is passed on again so that adding the child keeps the layering.
    content_->addChild(child, child->getZOrder());
  }
  addChild(content_);
  GameModel::getInstance()->registerBattleElement(this);
  return true;
}

void CardViewBase::setVO(CardVO* card) {
  // The old card must be let go first, or its changes would go on refreshing a view that now shows
  // another card.
  if (vo_) vo_->removePropertyChangeListener({this, &CardViewBase::onVOPC});
  vo_ = card;
  // A null card only unbinds: the last picture and numbers stay.
  if (!card) return;
  card->addPropertyChangeListener({this, &CardViewBase::onVOPC});
  BattleUtil::showPicture(
      picture_, GameUtils::getFilePathFromCardFolder(card->getPicture(), CARD_SIZE::kMedium, FileExtension::kJpg));
  BattleUtil::showPicture(border_, config()->stringFromKey(card->owner == 1 ? "playerCardBorder" : "enemyCardBorder"));
  BattleUtil::showPicture(attackIcon_, CardVO::getCardAtkIconFile(card->atkProperty, card->rangeType(), true));
  updateCard();
}

void CardViewBase::onVOPC(const std::string& property) {
  if (property == "hp" || property == "attack" || property == "act") updateCard();
}

void CardViewBase::updateCard() {
  if (!vo_) return;
  const int attack = vo_->getAttack();
  attackLabel_->setText(cappedText(attack));
  // An attack of 12 on a base of 10 counts as added, 8 as reduced, and 10 as unchanged.
  attackLabel_->setColor(attack > vo_->baseAttack   ? PROPERTY_ADDED_COLOR
                         : attack < vo_->baseAttack ? PROPERTY_REDUCE_COLOR
                                                    : PROPERTY_NO_CHANGE_COLOR);
  const int hp = vo_->getHp();
  hpLabel_->setText(cappedText(std::max(hp, 0)));
  // A wounded card keeps the plain colour; just HP above the maximum is marked. Below zero the
  // text stays at 0.
  hpLabel_->setColor(hp > vo_->getMaxHp() ? PROPERTY_ADDED_COLOR : PROPERTY_NO_CHANGE_COLOR);
}

void CardViewBase::setGridPosition(int column, int row) {
  // The card's cell has to move with the node, because hasBeenTouched compares cells and not
  // positions.
  if (vo_) {
    vo_->column = column;
    vo_->row = row;
  }
  setPosition(BattleUtil::cr2xy(column, row, true, true));
}

// A walking card is still hit at the cell stored in its card, since the walk moves just the node.
bool CardViewBase::hasBeenTouched(platform::Point cell) const {
  return vo_ && GameUtils::isNodeVisible(this) && vo_->column == static_cast<int>(cell.x) &&
         vo_->row == static_cast<int>(cell.y);
}

// A card with no act left still counts as long as its attack range is above 0.
bool CardViewBase::isMoveable() const { return vo_ && (vo_->getAct() > 0 || vo_->atkRange > 0); }

CardView* CardView::create() { return platform::makeInitialized<CardView>(); }

bool CardView::init() {
  if (!CardViewBase::init()) return false;
  skillQueue_ = platform::Array::create();
  buffView_ = BuffView::create();
  buffView_->setPosition(middleOf(this));
  addChild(buffView_, 1);
  back_ = platform::Sprite::create();
  BattleUtil::showPicture(back_, config()->stringFromKey("battleCardHideFile"));
  back_->setPosition(middleOf(this));
  addChild(back_, 2);
  skillView_ = SkillView::create();
  skillView_->setPosition(middleOf(this));
  addChild(skillView_, 3);
  // setStatus ignores a change to the present status, so the face is assumed first to make the
  // turn to the back take effect.
  status_ = CARD_STATUS_FACE;
  setStatus(CARD_STATUS_BACK, false);
  return true;
}

bool CardView::setStatus(CardStatus status, bool animated, const platform::Callback<void()>& callback,
                         AfterStatusChangeDone after) {
  // Here neither the callback nor the after step runs, so a caller that waits for them must look
  // at the result.
  if (status == status_) return false;
  status_ = status;
  statusHandler_ = callback;
  after_ = after;
  // Without animation the callback and the after step have already run when this returns.
  if (!animated) {
    swapFace();
    onTurnEnd();
    return true;
  }
  // Touches stay off until onTurnEnd, so the card cannot be picked halfway through.
  setTouchEnabled(false);
  // The face is swapped after the first 90 degrees, when the card is edge-on and the change does
  // not show. Both halves take 0.3 seconds together.
  Action* turn = action::sequence({action::orbitCamera(kHalfTurnSeconds, 90),
                                   action::call(platform::Callback<void()>{this, &CardView::swapFace}),
                                   action::orbitCamera(kHalfTurnSeconds, 90),
                                   action::call(platform::Callback<void()>{this, &CardView::onTurnEnd})});
  turn->setTag(kTurnTag);
  runAction(turn);
  return true;
}

void CardView::swapFace() {
  back_->setVisible(status_ == CARD_STATUS_BACK);
  getContent()->setVisible(status_ != CARD_STATUS_BACK);
}

void CardView::onTurnEnd() {
  setTouchEnabled(true);
  // Both are cleared before the handler runs: it may call setStatus again, and what that stores
  // must not be overwritten here or mixed up with the finished turn.
  const platform::Callback<void()> handler = std::exchange(statusHandler_, {});
  const AfterStatusChangeDone after = std::exchange(after_, AFTER_NOTHING);
  // The handler may take the card off the board; the reference keeps it alive for playDeath below.
  const Ref<CardView> kept{this};
  handler();
  if (after == AFTER_FINISH_TURN_OVER) {
    BattleUtil::postActionFinish(BATTLE_ACTION_CODE_TURN_OVER);
  } else if (after == AFTER_DIE) {
    playDeath();
  }
}

void CardView::startBlink(bool on, BLINK_TYPE type) {
  // An action stopped halfway would leave the card faded or tinted, so opacity and colour are
  // reset as well. The blink types share one tag, and a hurt or heal tint therefore ends a
  // selection blink.
  stopActionByTag(kBlinkTag);
  setOpacity(platform::Node::kOpaque);
  setColor({255, 255, 255});
  if (!on) return;
  Action* blink = nullptr;
  if (type == BLINK_SELECTED) {
    // Selection blinks until it is switched off, while the tint below runs once, 0.6 seconds in
    // all.
    blink = action::repeatForever(action::sequence({action::fadeOut(1), action::fadeIn(1)}));
  } else {
    const platform::Color tint = type == BLINK_HURT ? platform::Color{255, 0, 0} : platform::Color{0, 255, 0};
    blink = action::sequence({action::tintTo(0.3f, tint), action::tintTo(0.3f, {255, 255, 255})});
  }
  blink->setTag(kBlinkTag);
  runAction(blink);
}

void CardView::setSelected(bool selected) {
  selected_ = selected;
  startBlink(selected, BLINK_SELECTED);
}

void CardView::setSelectable(bool selectable) {
  selectable_ = selectable;
  if (!selectable) {
    if (indicator_) indicator_->removeFromParent();
    // Cleared because the sprite may be gone once its parent lets go of it; the null also allows a
    // new one next time.
    indicator_ = nullptr;
    return;
  }
  // A second call keeps the running indicator, where a new sprite would leave the first one
  // behind.
  if (indicator_) return;
  indicator_ = platform::Sprite::create();
  indicator_->setPosition(middleOf(this));
  GameModel::getInstance()->registerBattleElement(indicator_);
  addChild(indicator_, -1);
  indicator_->runAction(BattleUtil::frameAnimation(config()->stringFromKey("cardSelectableIndicatorFile"),
                                                   FramePlay::kForthAndBackForever,
                                                   config()->intFromKey("battleCardSelectableIndicatorFileFPS")));
}

int CardView::changeHP(int delta, bool blink) {
  CardVO* card = getVO();
  if (delta == 0 || !card) return 0;
  const int before = card->getHp();
  // The result is measured from what setHp left, not taken from delta. If the card stops at a
  // maximum of 10, healing 8 HP by 5 returns 2, and healing a full card returns 0 and does not
  // blink.
  card->setHp(before + delta);
  const int change = card->getHp() - before;
  if (change != 0 && blink) startBlink(true, delta >= 0 ? BLINK_HEAL : BLINK_HURT);
  return change;
}

void CardView::setPath(platform::Array* nodes) {
  // Stopping the old step also drops its onStepReached, which would otherwise remove the first
  // node of the new path.
  stopActionByTag(kWalkTag);
  path_ = nodes;
  // A null path just halts the card where it is, without calling the arrive handler.
  if (nodes) walkNext();
}

void CardView::walkNext() {
  while (path_ && !path_->empty()) {
    const ANode* node = path_->at<ANode>(0);
    // A missing node takes the present position as its target, so the zero distance below drops
    // it.
    const platform::Point target = node ? BattleUtil::cr2xy(node->x, node->y, true, true) : getPosition();
    const platform::Point offset = target - getPosition();
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Skips nodes the card already stands on, such as the start cell of a path.
    if (distance <= 0) {
      path_->removeAt(0);
      continue;
    }
    const int speed = config()->intFromKey("cardMoveSpeed");
    // One cell sideways is 124 points, 0.2 seconds at a speed of 620. A speed of 0 or less gives a
    // duration of 0 instead of a division by zero.
    Action* walk = action::sequence({action::moveTo(speed > 0 ? distance / static_cast<float>(speed) : 0, target),
                                     action::call(platform::Callback<void()>{this, &CardView::onStepReached})});
    walk->setTag(kWalkTag);
    runAction(walk);
    // One step at a time: onStepReached removes the node and comes back here for the next.
    return;
  }
  // Cleared before the handler, which may then set a new path. An empty path arrives at once.
  path_ = nullptr;
  arriveHandler_(this);
}

void CardView::onStepReached() {
  if (path_ && !path_->empty()) path_->removeAt(0);
  walkNext();
}

bool CardView::playAnimate(CardViewSkillPlayInfo* info) {
  if (!info) return false;
  // Nothing can follow a death, so looking at the last entry is enough. The caller learns of the
  // refusal from the result.
  if (!skillQueue_->empty() &&
      skillQueue_->at<CardViewSkillPlayInfo>(skillQueue_->count() - 1)->mode == ANIMATE_PLAY_DEATH) {
    platform::logInfo("CardView::playAnimate WARNING:can`t append animate!");
    return false;
  }
  skillQueue_->add(info);
  // A count of 1 means nothing else was playing; otherwise onSkillPlayOver starts the entry when
  // its turn comes.
  if (skillQueue_->count() == 1) startPlay(info);
  return true;
}

void CardView::startPlay(CardViewSkillPlayInfo* info) {
  if (info->mode == ANIMATE_PLAY_NORMAL) {
    increaseZOrder();
  } else {
    // The other modes play in place of the card, with its content and buffs hidden.
    // onSkillPlayOver does not show them again; revive does.
    getContent()->setVisible(false);
    buffView_->setVisible(false);
  }
  float angle = 0;
  // Only a negative bullet number turns the animation along the line from start to end. For a line
  // straight up, direction (0, 100), atan2 gives 90 degrees and the angle is -90.
  if (GameUtils::string2int(info->bullet) < 0) {
    const platform::Point direction = info->endPoint - info->startPoint;
    angle = -std::atan2(direction.y, direction.x) * kDegreesPerRadian;
  }
  skillView_->setName(info->caption);
  skillView_->setPosition(middleOf(this));
  playSound(info->sound);
  skillView_->play(true, info->animation, angle, {this, &CardView::onSkillPlayOver});
}

void CardView::onSkillPlayOver() {
  if (skillQueue_->empty()) return;
  // Removing the card from its parent, or a finish handler, may drop the last reference to it
  // while this method is still running.
  const Ref<CardView> kept{this};
  // Held because removeAt takes the entry out of the queue before its handler runs.
  const Ref<CardViewSkillPlayInfo> info{skillQueue_->at<CardViewSkillPlayInfo>(0)};
  if (info->mode == ANIMATE_PLAY_DEATH) {
    // The death is still in the queue while its handler runs, so playAnimate refuses anything the
    // handler tries to add.
    info->excuteFinishHandler(this);
    skillQueue_->removeAt(0);
    removeFromParent();
    return;
  }
  // Lowered before the next entry starts, since that one may not need raising.
  restoreZOrder();
  skillQueue_->removeAt(0);
  // The next entry starts before the finish handler runs, so an animation the handler adds either
  // finds the queue empty and starts at once, or waits behind the others.
  if (!skillQueue_->empty()) startPlay(skillQueue_->at<CardViewSkillPlayInfo>(0));
  info->excuteFinishHandler(this);
}

void CardView::kill(bool animate) {
  setSelected(false);
  if (!animate) {
    const Ref<CardView> kept{this};
    removeFromParent();
    BattleUtil::postActionFinish(BATTLE_ACTION_CODE_DEATH);
    return;
  }
  if (status_ == CARD_STATUS_FACE) {
    playDeath();
  } else {
    // The death animation hides the content and the buffs but not the back, so a card lying face
    // down is turned up first. onTurnEnd then calls playDeath.
    setStatus(CARD_STATUS_FACE, true, {}, AFTER_DIE);
  }
}

void CardView::playDeath() {
  CardViewSkillPlayInfo* death = CardViewSkillPlayInfo::create(
      config()->stringFromKey("cardDieAnimate"), ANIMATE_PLAY_DEATH, "", "", {this, &CardView::onAnimatePlayOver});
  // The code travels with the entry, and onAnimatePlayOver posts it when the animation ends.
  death->setFinishHandlerParam(platform::Integer::create(BATTLE_ACTION_CODE_DEATH));
  // A second death of the same card still reports its unit.
  if (!playAnimate(death)) BattleUtil::postActionFinish(BATTLE_ACTION_CODE_DEATH);
}

void CardView::onAnimatePlayOver(CardView* /*view*/, CardViewSkillPlayInfo* info) {
  const auto* code = dynamic_cast<platform::Integer*>(info->getFinishHandlerParam());
  // An entry without an Integer parameter still reports its end, with the code for none.
  BattleUtil::postActionFinish(code ? code->getValue() : BATTLE_ACTION_CODE_NONE);
}

void CardView::revive(int hp, int attack) {
  CardVO* card = getVO();
  if (!card) return;
  card->removeAllBuff();
  buffView_->clear();
  // The death animation hid the buff layer; clearing it does not bring it back.
  buffView_->setVisible(true);
  setStatus(CARD_STATUS_FACE, false);
  // Needed apart from setStatus, which does nothing for a card that is already face up, as one is
  // after its death animation.
  getContent()->setVisible(true);
  card->setAct(card->movRange);
  card->setAttack(attack);
  card->atkRange = card->rangeSource;
  // Sent as a difference: from 0 HP to 5 is a delta of 5, with no heal blink.
  changeHP(hp - card->getHp(), false);
  BattleUtil::postActionFinish(BATTLE_ACTION_CODE_NONE);
}

void CardView::increaseZOrder() {
  // The flag pairs the two calls, so z goes from 3 to 4 and back to 3 even when one of them is
  // repeated.
  if (raisedZ_) return;
  raisedZ_ = true;
  setZOrder(getZOrder() + 1);
}

void CardView::restoreZOrder() {
  // onSkillPlayOver calls this after modes that never raised the card too, where z must stay as it
  // is.
  if (!raisedZ_) return;
  raisedZ_ = false;
  setZOrder(getZOrder() - 1);
}

void CardView::playSound(const std::string& name) { BattleUtil::playSound(name); }

void CardView::addBuff(int skill, int duration) {
  const SkillBaseVO* base = DataManager::getInstance()->getSkillBaseByTypeForRead(skill);
  if (!base) {
    platform::logError("CardView::addBuff fail! cause the skill:%d is not exist", skill);
    return;
  }
  CardVO* card = getVO();
  if (!card) return;
  // Asked before the buff is added, as the answer would be yes afterwards. A repeated buff reaches
  // the card with its new duration but brings no second sound or animation.
  const bool fresh = !card->hasBuff(skill);
  card->addBuff(skill, duration);
  if (fresh) {
    playSound(base->sanimatesound);
    // The bomb is shown by its countdown picture instead, which is drawn again for a repeated bomb
    // too.
    if (skill != bombSkill) buffView_->addBuff(base->sanimate);
  }
  if (skill == bombSkill) showBombCountDown();
}

void CardView::removeBuff(int skill, bool animate) {
  CardVO* card = getVO();
  if (!card || !card->removeBuff(skill)) return;
  // Done before the table lookup, so the countdown goes away even when the skill has no entry
  // there.
  if (skill == bombSkill) buffView_->removeBuff(kBombCountDown, "");
  const SkillBaseVO* base = DataManager::getInstance()->getSkillBaseByTypeForRead(skill);
  if (!base) return;
  if (animate) {
    buffView_->removeBuff(base->sanimate, base->buffremove);
    playSound(base->buffremovesound);
  } else {
    buffView_->removeBuff(base->sanimate, "");
  }
}

void CardView::updateBuffDuration(int turns) {
  CardVO* card = getVO();
  if (!card) return;
  card->updateBuffDuration(turns);
  // Comes after the update, so the picture shows the new number and a bomb that is no longer on
  // the card is not drawn.
  if (card->hasBuff(bombSkill)) showBombCountDown();
}

void CardView::showBombCountDown() {
  // Needs a card that has the bomb, since neither pointer is tested: addBuff has just added it and
  // updateBuffDuration asks hasBuff first.
  const CardBuffData* bomb = getVO()->getBuff(bombSkill);
  // The file name holds the skill and the duration left, so each count has its own picture.
  const std::string file = platform::format(config()->stringFromKey("skillCDImage"), bombSkill, bomb->duration);
  platform::Sprite* picture = platform::Sprite::create();
  if (platform::TextureCache::getInstance()->load(file)) {
    BattleUtil::showPicture(picture, file);
  } else {
    platform::logInfo("CardView::updateBuffDuration skillCDImage isn`t exist!");
  }
  // Added under the key by which removeBuff takes it away. A missing picture leaves an empty
  // sprite there.
  buffView_->addAnimate(picture, kBombCountDown, nullptr);
}
