/*
 * Draws card and spell thumbnails from layout files and fills them through ICardInfo and
 * ISkillInfo. The base init sets the size of the size class and adds a caption, then the derived
 * init loads the layout made for that size. setVO stores the object and sets the state, and for a
 * non-null object calls updateView to fill the parts. State changes go through onCardStateChanged
 * to showStateLook, which swaps the normal parts for a slot picture. Taps open an introduction
 * through the registered ICardIntroducer.
 */
#include "kit/OvCard.h"

#include "app/base/StaticData.h"
#include "kit/KitModel.h"
#include "kit/OvText.h"
#include "kit/Placeholder.h"
#include "kit/UIStarBar.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

using platform::Point;
using platform::Size;
using platform::ui::ImageView;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

std::string configText(const char* key) { return DynamicConfig::getInstance()->stringFromKey(key); }

template <class... Args>
std::string configFormat(const char* key, const Args&... args) {
  return platform::format(configText(key), args...);
}

// Takes null and widgets that are not labels, doing nothing for them, so callers can pass the
// result of a lookup unchecked and a layout may leave a label out.
void setLabel(Widget* widget, const std::string& text) {
  if (auto* label = dynamic_cast<platform::ui::Label*>(widget)) label->setText(text);
}

}  // namespace

// OvCardBase

OvCardBase::~OvCardBase() = default;

bool OvCardBase::init(CARD_SIZE size) {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setAnchorPoint({0, 0});
  sizeClass_ = size;
  const Size classSize = GameConfig::getInstance()->getCardSize(size);
  setSize(classSize);
  caption_ = OvText::create();
  caption_->ignoreContentAdaptWithSize(false);
  caption_->setAnchorPoint({0, 0});
  caption_->setTextAreaSize(classSize);
  caption_->setSize(classSize);
  caption_->setTextHorizontalAlignment(platform::TextHAlignment::kCenter);
  caption_->setTextVerticalAlignment(platform::TextVAlignment::kCenter);
  caption_->setFontSize(28);
  addChild(caption_, 1);
  return true;
}

// A null object changes the state only; the parts keep their last contents. Any other object puts
// the card in the normal state, even if it was locked. updateView is called here and not from the
// state change, because a second object in an already normal card changes no state.
void OvCardBase::setVO(BindableVO* vo) {
  vo_ = vo;
  if (!vo) {
    setCardState(CARD_STATUS::kEmpty);
    return;
  }
  setCardState(CARD_STATUS::kNormal);
  updateView();
}

void OvCardBase::setCardState(CARD_STATUS state) {
  // onCardStateChanged runs only when the state really differs, so setting the same state again
  // does not refresh the picture.
  if (state == state_) return;
  state_ = state;
  onCardStateChanged();
}

void OvCardBase::setText(const char* text) { caption_->setText(text); }

void OvCardBase::setTextFontSize(int size) { caption_->setFontSize(static_cast<float>(size)); }

void OvCardBase::setTextPosition(Point position) { caption_->setPosition(position); }

// OvThumbnail

bool OvThumbnail::loadLayout(const std::string& file, bool largeStars) {
  root_ = platform::ui::LayoutReader::getInstance()->widgetFromFile(file);
  if (!root_) return false;
  root_->setPosition({0, 0});
  normalStatus_ = root_->getChild<Widget>("NormalStatus");
  otherStatus_ = root_->getChild<ImageView>("OtherStatus");
  // A layout may group its parts under "NormalStatus" or keep them directly on the root.
  // OvCard::part and OvSkill make the same choice, so the three must agree.
  Widget* inside = normalStatus_ ? normalStatus_ : root_.get();
  icon_ = inside->getChild<ImageView>("Icon");
  if (Widget* placeholder = inside->getChild<Widget>("StarBar")) {
    starBar_ = UIStarBar::create(placeholder);
    if (starBar_) starBar_->setUseLargeIcon(largeStars);
  }
  addChild(root_);
  return true;
}

void OvThumbnail::setTouchEnabled(bool enabled) {
  // Remembers the caller's wish, so that showStateLook can bring touch back when the card returns
  // to normal.
  wantedTouch_ = enabled;
  Widget::setTouchEnabled(enabled);
}

void OvThumbnail::showStateLook(const std::string& stateImage) {
  const bool normal = getCardState() == CARD_STATUS::kNormal;
  // Goes past the override above, which would overwrite the wish. With touch wanted, a card that
  // turns empty stops taking touches, and takes them again once it is normal.
  Widget::setTouchEnabled(normal && wantedTouch_);
  if (normalStatus_) normalStatus_->setVisible(normal);
  if (otherStatus_) {
    otherStatus_->setVisible(!normal);
    // An empty name keeps the picture that was loaded before; the callers pass one for states that
    // have no slot picture.
    if (!normal && !stateImage.empty()) otherStatus_->loadTexture(stateImage);
  }
}

void OvThumbnail::onSizeChanged() {
  OvCardBase::onSizeChanged();
  // The base init sets a size before any layout is loaded, when there is nothing to scale yet.
  if (!root_) return;
  // The layout of the size class fills any size.
  const Size classSize = GameConfig::getInstance()->getCardSize(getSizeClass());
  const Size size = getSize();
  // Guards the division. With a class size of 100 x 150, a card set to 50 x 150 scales its layout
  // by 0.5 across and 1 down.
  if (classSize.width > 0 && classSize.height > 0) {
    root_->setScale(size.width / classSize.width, size.height / classSize.height);
  }
}

void OvThumbnail::setImage(ImageView* image, const std::string& file) {
  if (image) image->loadTexture(file);
}

// OvCard

OvCard* OvCard::create(CARD_SIZE size) { return platform::makeInitialized<OvCard>(size); }

OvCard* OvCard::create(CARD_SIZE size, Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "OvCard::create source can`t be NULL")) return nullptr;
  // The card is built at its class size and then takes the placeholder's size, which stretches the
  // layout through onSizeChanged. The placeholder is read in full before the card takes its place
  // in the parent.
  OvCard* card = create(size);
  if (!card) return nullptr;
  card->setAnchorPoint(placeholder->getAnchorPoint());
  card->setPosition(placeholder->getPosition());
  card->setSize(placeholder->getSize());
  card->setName(placeholder->getName());
  kit_placeholder::takePlaceInParent(placeholder, card);
  return card;
}

OvCard::~OvCard() = default;

bool OvCard::init(CARD_SIZE size) {
  if (!OvCardBase::init(size)) return false;
  const Size classSize = GameConfig::getInstance()->getCardSize(size);
  const std::string file =
      platform::format("_card%dx%d.json", static_cast<int>(classSize.width), static_cast<int>(classSize.height));
  // A layout that cannot be loaded makes init fail. The file name comes from the class size with
  // fractions cut off: 100 x 150 reads "_card100x150.json".
  if (!loadLayout(file, size == CARD_SIZE::kLarge)) return false;
  // Both overlays start hidden, whatever the layout says, until showBattleIcon or showDisableColor
  // turns them on.
  if (Widget* battle = part("BattleIcon")) battle->setVisible(false);
  if (Widget* grey = part("DisableColor")) grey->setVisible(false);
  return true;
}

// Returns null for a part the layout lacks; each caller checks for that or hands the result to a
// helper that does.
Widget* OvCard::part(const char* name) const {
  Widget* inside = normalStatus_ ? normalStatus_ : getLayoutRoot();
  return inside ? inside->getChildByName(name) : nullptr;
}

void OvCard::updateView() {
  const auto* card = dynamic_cast<const ICardInfo*>(getVO());
  // An object without ICardInfo leaves the parts as they were, though setVO has already stored it
  // and set the normal state.
  if (!card) return;
  const CARD_SIZE size = getSizeClass();
  const int category = card->getCategory();
  setImage(dynamic_cast<ImageView*>(part("Category")), configFormat("cardCategoryIcon", category));
  if (UIStarBar* stars = getStarBar()) {
    // Only hero cards, category 1, also show the stars they have not reached.
    stars->setShowDisabledStars(category == 1);
    stars->setStar(card->getStar());
  }
  if (Widget* name = part("NameTF")) {
    setLabel(name, card->getFullName());
    name->setColor(card->getQualityColor());
  }
  setLabel(part("ATKTF"), std::to_string(card->getAtk()));
  setLabel(part("HPTF"), std::to_string(card->getHpLimit()));
  setLabel(part("LvTF"), std::to_string(card->getLevel()));
  setImage(dynamic_cast<ImageView*>(part("AttackIcon")), card->getAttackIconFile(size == CARD_SIZE::kMedium));
  setImage(icon_, GameUtils::getFilePathFromCardFolder(card->getPicture(), size, FileExtension::kJpg));
  auto* border = dynamic_cast<ImageView*>(part("Border"));
  // What the border tells depends on the size class: quality on small cards, the owner on medium
  // ones (uid 1 is the player), hero or monster on large ones. Tiny cards keep the border of their
  // layout.
  switch (size) {
    case CARD_SIZE::kSmall: setImage(border, configFormat("cardIconBorderResource", card->getQuality())); break;
    case CARD_SIZE::kMedium:
      setImage(border, configText(card->getUid() == 1 ? "playerCardBorder" : "enemyCardBorder"));
      break;
    case CARD_SIZE::kLarge:
      setImage(border, configText(category == 1 ? "heroCardBorderFile" : "monsterCardBorderFile"));
      break;
    case CARD_SIZE::kTiny: break;
  }
  if (Widget* battle = part("BattleIcon")) battle->setVisible(battleIconShown_);
}

void OvCard::onCardStateChanged() {
  const CARD_STATUS state = getCardState();
  // Only empty and locked cards have a slot picture to look up; any other state passes an empty
  // name.
  const bool slot = state == CARD_STATUS::kEmpty || state == CARD_STATUS::kLocked;
  showStateLook(slot ? GameUtils::GetCardStatusAddress(state, getSizeClass()) : std::string());
}

void OvCard::setAnchorPoint(Point anchor) {
  OvThumbnail::setAnchorPoint(anchor);
  if (effect_ && effect_->getParent()) placeEffect();
}

// Children are placed from the card's lower-left corner, so the centre does not move with the anchor.
void OvCard::placeEffect() {
  const Size size = getSize();
  effect_->setPosition({size.width / 2, size.height / 2});
}

void OvCard::showIntroduceWhenClick(bool on, Widget* parent) {
  introduceParent_ = parent;
  addTouchEventListener(on ? platform::ui::TouchEventListener{this, &OvCard::onIntroduceTouch}
                           : platform::ui::TouchEventListener{});
}

void OvCard::onIntroduceTouch(platform::Object* /*sender*/, TouchEventType event) {
  // The object is checked at the tap and not when the listener is added, so showIntroduceWhenClick
  // may be called before setVO.
  if (event != TouchEventType::kEnded || !dynamic_cast<ICardInfo*>(getVO())) return;
  if (ICardIntroducer* introducer = ICardIntroducer::get()) {
    introducer->showCardIntroduce(getVO(), true, introduceParent_.get());
  }
}

void OvCard::showBattleIcon(bool on) {
  // Kept as well as applied, because updateView sets the icon's visibility again for every new
  // object.
  battleIconShown_ = on;
  if (Widget* battle = part("BattleIcon")) battle->setVisible(on);
}

void OvCard::showDisableColor(bool on) {
  if (Widget* grey = part("DisableColor")) grey->setVisible(on);
}

// Only overwrites the label texts. The next updateView puts the real numbers back, so call this
// after setVO.
void OvCard::setAttAndHpUnknow(bool attack, bool hp) {
  if (attack) setLabel(part("ATKTF"), "????");
  if (hp) setLabel(part("HPTF"), "????????");
}

void OvCard::playEffect(platform::Action* animate, bool forever) {
  if (!animate) return;
  if (!effect_) {
    effect_ = platform::Sprite::create();
  } else {
    // One sprite serves every effect. Its actions are stopped first so that the closing call of an
    // earlier one-shot cannot take the new effect off the card.
    effect_->stopAllActions();
    effect_->removeFromParent();
  }
  addChild(effect_, 1);
  placeEffect();
  if (forever) {
    effect_->runAction(platform::action::repeatForever(animate));
  } else {
    // A one-shot ends by calling stopPlayEffect, so the last frame does not stay on the card; a
    // repeating effect runs until that is called or the card leaves the scene.
    effect_->runAction(platform::action::sequence(
        {animate, platform::action::call(platform::Callback<void()>{this, &OvCard::stopPlayEffect})}));
  }
}

void OvCard::stopPlayEffect() {
  // Takes the sprite off the card but keeps it in effect_ for the next playEffect.
  if (effect_) effect_->removeFromParent();
}

void OvCard::onExit() {
  // A card that is put back on screen later comes without the effect it was playing.
  stopPlayEffect();
  OvThumbnail::onExit();
}

// OvSkill

OvSkill* OvSkill::create() { return platform::makeInitialized<OvSkill>(CARD_SIZE::kSmall); }

OvSkill* OvSkill::create(Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "OvSkill::create source can`t be NULL")) return nullptr;
  OvSkill* skill = create();
  if (!skill) return nullptr;
  skill->setAnchorPoint(placeholder->getAnchorPoint());
  skill->setPosition(placeholder->getPosition());
  // Stretches the layout from the small class size to the placeholder's, through onSizeChanged.
  skill->setSize(placeholder->getSize());
  kit_placeholder::takePlaceInParent(placeholder, skill);
  return skill;
}

// The requested size is ignored, so the size class is small for every spell, and the stars use the
// large icons.
bool OvSkill::init(CARD_SIZE /*size*/) {
  // Spells come in one size.
  if (!OvCardBase::init(CARD_SIZE::kSmall)) return false;
  const Size classSize = GameConfig::getInstance()->getCardSize(CARD_SIZE::kSmall);
  return loadLayout(
      platform::format("_skill%dx%d.json", static_cast<int>(classSize.width), static_cast<int>(classSize.height)),
      true);
}

void OvSkill::updateView() {
  const auto* skill = dynamic_cast<const ISkillInfo*>(getVO());
  if (!skill) return;
  Widget* inside = normalStatus_ ? normalStatus_ : getLayoutRoot();
  const int amount = skill->getAmt();
  // An amount of 3 shows "3"; 0 or less shows an empty label.
  setLabel(inside->getChildByName("CountTF"), amount >= 1 ? std::to_string(amount) : std::string());
  // Exactly 0 counts as unavailable, and only while showUnavailable is set: the icon name then
  // comes from "magicUnavailableIcon" and the stars turn dark. Otherwise the icon is named by the
  // base sid alone, so sid 12 gives "12".
  const bool unavailable = amount == 0 && showUnavailable;
  const std::string iconName =
      unavailable ? configFormat("magicUnavailableIcon", skill->getBaseSid()) : std::to_string(skill->getBaseSid());
  if (UIStarBar* stars = getStarBar()) {
    stars->setUseDarkIcon(unavailable);
    stars->setStar(skill->getBaseStar());
  }
  setImage(icon_, GameUtils::getFilePathFromSkillFolder(iconName, getSizeClass()));
}

void OvSkill::onCardStateChanged() {
  const CARD_STATUS state = getCardState();
  // The same rule as for cards, with the slot pictures of spells.
  const bool slot = state == CARD_STATUS::kEmpty || state == CARD_STATUS::kLocked;
  showStateLook(slot ? GameUtils::GetSkillStatusAddress(state, getSizeClass()) : std::string());
}

void OvSkill::showIntroduceWhenClick(bool on) {
  addTouchEventListener(on ? platform::ui::TouchEventListener{this, &OvSkill::onIntroduceTouch}
                           : platform::ui::TouchEventListener{});
}

void OvSkill::onIntroduceTouch(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded || !dynamic_cast<ISkillInfo*>(getVO())) return;
  // Unlike a card, a spell passes no parent for the popup. Without a registered introducer the tap
  // does nothing.
  if (ICardIntroducer* introducer = ICardIntroducer::get()) introducer->showMagicIntroduce(getVO(), nullptr);
}

void OvSkill::showAmountTF(bool on) {
  Widget* inside = normalStatus_ ? normalStatus_ : getLayoutRoot();
  // Changes visibility only, while updateView changes only the text, so the choice lasts when
  // another spell is set.
  if (Widget* count = inside ? inside->getChildByName("CountTF") : nullptr) count->setVisible(on);
}
