/*
 * Shows the popup of a chapter's hidden chapter in one of two looks, chosen by the chapter's
 * passed flag: the shaking prize with a fight button, or the revealed card with a hire button.
 * initPanel binds the widgets, setData attaches a chapter and listens to it, and resetViewState
 * draws the look that fits. When the flag's property changes, playGetCardAction plays the reveal
 * with touches off, and its last step turns them on and calls resetViewState. The fight and hire
 * handlers check their conditions here before they call the battle scene or the network.
 */
#include "screens/modes/HideChapter.h"

#include <rapidjson/document.h>

#include "app/OvSceneManager.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/GameActionFactory.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "net/ExploreNetWork.h"
#include "platform/Action.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/StoreOffers.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// guideProcess pauses the guide with this text and resetViewState compares it before resuming, so
// a pause made with other data is left alone.
constexpr char kUnlockEffectPause[] = "waitingForUnlockEffectOver";

std::string config(const std::string& key) { return DynamicConfig::getInstance()->stringFromKey(key); }

// Null for a null chapter, so each caller needs its own fallback for a missing row.
const StructBigPoint* rowOf(const ChapterVO* chapter) {
  return chapter ? DataManager::getInstance()->getChapterInfo(chapter->number) : nullptr;
}

// The middle of the design size with 50 added to y: a 640 by 960 window gives (320, 530). The
// reveal sprite and the light share it, so the light bursts right on the sprite.
platform::Point revealPlace() {
  const platform::Size window = platform::Director::getInstance()->getDesignSize();
  return {window.width / 2, window.height / 2 + 50};
}

// The frame's throb: twice up and down, then a long rest.
platform::Action* frameThrob() {
  using namespace platform::action;
  // The steps add up to 1.68 seconds, the same as borderShake, which keeps the two loops in step;
  // change both together. The scales are absolute, so the rest is spent at 0.95.
  return sequence({scaleTo(0.16f, 1.05f), scaleTo(0.08f, 0.95f), delay(0.24f), scaleTo(0.16f, 1.05f),
                   scaleTo(0.08f, 0.95f), delay(4 * 0.24f)});
}

// The border's shake: four slow turns, eight quick ones, a rest.
std::vector<platform::Action*> borderShake() {
  using namespace platform::action;
  // The turns are relative and all twelve add up to 0 degrees. A sum other than 0 would tilt the
  // border further with every repeat.
  std::vector<platform::Action*> steps = {rotateBy(0.24f, 5), rotateBy(0.24f, -5), rotateBy(0.24f, -5),
                                          rotateBy(0.24f, 5)};
  for (const float degrees : {-5.f, 5.f, 5.f, -5.f, -5.f, 5.f, 5.f, -5.f}) steps.push_back(rotateBy(0.06f, degrees));
  steps.push_back(delay(0.24f));
  return steps;
}

}  // namespace

// The chapter can outlive the panel, and a listener left on it would call into a destroyed object.
HideChapter::~HideChapter() {
  if (chapter_) chapter_->removePropertyChangeListener({this, &HideChapter::onChapterInfoChanged});
}

bool HideChapter::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelHideChapter;
  setComponentName("HideChapter");
  return true;
}

void HideChapter::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without a layout all widget pointers stay null, which is why the other methods test each one
  // before use.
  if (!layout) return;
  name_ = layout->requireChild<OvText>("Name");
  frame_ = layout->requireChild<Widget>("Card_main");
  // Kept because the reveal lowers the frame; onExit puts it back to this height.
  if (frame_) frameY_ = frame_->getPosition().y;
  border_ = frame_ ? frame_->requireChild<platform::ui::ImageView>("Border") : nullptr;
  if (border_) {
    if (Widget* placeholder = border_->requireChild<Widget>("Card")) {
      const float width = placeholder->getContentSize().width;
      prizeCard_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
      // How much the border must grow for the prize to reach large card size: a card 300 wide over
      // a placeholder 200 wide gives 1.5. A placeholder without width keeps the default of 1 and
      // avoids a division by zero.
      if (width > 0) cardScale_ = GameConfig::getInstance()->getCardSize(CARD_SIZE::kLarge).width / width;
    }
  }
  const auto bind = [&](const char* name, auto handler) {
    auto* button = layout->requireChild<OvButton>(name);
    if (button) button->addTouchEventListener({this, handler});
    return button;
  };
  fightButton_ = bind("FightingButton", &HideChapter::onClickBattle);
  hireButton_ = bind("HireButton", &HideChapter::onHireBtnClicked);
  closeButton_ = bind("CloseButton", &HideChapter::onCloseBtnClicked);
  light_ = layout->getChildByName("Light");
  if (hireButton_) {
    diamondIcon_ = hireButton_->getChildByName("DiamondIcon");
    diamondText_ = hireButton_->getChild<OvText>("DiamondTF");
  }
  const std::string reveal = config("hideChapterSL");
  revealSprite_ = reveal.empty() ? platform::Sprite::create() : platform::Sprite::create(reveal);
  // If the configured picture can't be loaded, a blank sprite takes its place, so the reveal
  // animations still have a node to run on.
  if (!revealSprite_) revealSprite_ = platform::Sprite::create();
  revealSprite_->setPosition(revealPlace());
  addChild(revealSprite_.get());
}

// The old chapter's listener goes before the swap, so the panel listens to one chapter at a time,
// and setting the same chapter twice doesn't register it twice. Null only detaches and leaves the
// name and card as they were. The look is not redrawn here; that takes resetViewState.
void HideChapter::setData(ChapterVO* chapter) {
  if (chapter_) chapter_->removePropertyChangeListener({this, &HideChapter::onChapterInfoChanged});
  chapter_ = chapter;
  if (!chapter) return;
  chapter->addPropertyChangeListener({this, &HideChapter::onChapterInfoChanged});
  const StructBigPoint* row = rowOf(chapter);
  if (name_) name_->setText(row ? row->hiddenName : "");
  if (prizeCard_) {
    prizeCard_->setVO(row && row->hiddenPrizeCard ? CardVO::create(*row->hiddenPrizeCard) : nullptr);
    // Turned on again by resetViewState once the chapter is passed.
    prizeCard_->showIntroduceWhenClick(false);
  }
}

// The common starting point of both looks and of the reveal. It leaves the frame at scale 0, so
// the caller must bring it back: resetViewState sets 1, and the throb in playGetCardAction grows
// it from 0.
void HideChapter::resetAction() {
  if (closeButton_) closeButton_->setVisible(true);
  if (frame_) {
    frame_->stopAllActions();
    frame_->setScale(0);
    // An animation player is a child node, not an action, so stopAllActions doesn't end it.
    if (platform::Node* player = frame_->getChildByTag(AnimatePlayerForWidget::PLAYER_TAG)) player->removeFromParent();
  }
  if (border_) {
    border_->stopAllActions();
    // A shake stopped halfway leaves the border tilted, and the next relative turns would carry
    // that tilt on.
    border_->setRotation(0);
    border_->setScale(1.0f);
  }
  if (light_) {
    light_->stopAllActions();
    light_->setVisible(false);
  }
  if (revealSprite_) {
    revealSprite_->stopAllActions();
    revealSprite_->setVisible(false);
  }
}

// Redraws everything from the chapter's state, so it may be called at any time. A null chapter
// gets the look of one not yet passed.
void HideChapter::resetViewState() {
  resetAction();
  ChapterVO* chapter = chapter_.get();
  using namespace platform::action;
  if (chapter && chapter->getIsHiddenPointPass()) {
    if (frame_) {
      OvAssetsManager::addAnimateTo(frame_, platform::format(config("getStarCardAnimateNewFile"), 5), true);
      frame_->setScale(1.0f);
    }
    if (light_) {
      light_->setVisible(true);
      light_->runAction(GameActionFactory::getInstance()->fadeInAndRotate360Forever(light_, 0.2f, 18));
    }
    if (prizeCard_) prizeCard_->showIntroduceWhenClick(true);
    if (border_) {
      border_->setOpacity(0);
      // The same scale the reveal ends on, so the prize keeps its size when the finished reveal is
      // replaced by this look.
      border_->setScale(cardScale_);
    }
    if (hireButton_) hireButton_->setVisible(true);
    if (fightButton_) fightButton_->setVisible(false);
    const StructBigPoint* row = rowOf(chapter);
    // A missing row counts as fee 0, which shows the "free" text without the diamond icon; a fee
    // of 30 shows "30" with it.
    const int fee = row ? row->hireFee : 0;
    if (diamondIcon_) diamondIcon_->setVisible(fee > 0);
    if (diamondText_) diamondText_->setText(fee > 0 ? std::to_string(fee) : card_screens::languageText("free"));
  } else {
    if (frame_) {
      frame_->setScale(1.0f);
      frame_->runAction(repeatForever(frameThrob()));
    }
    if (border_) border_->runAction(repeatForever(sequence(borderShake())));
    if (revealSprite_) {
      // A missing animation has no length, and repeating it would never end a step.
      platform::Action* animation = OvAssetsManager::getAnimation(config("hideAction4"));
      if (animation && animation->getDuration() > 0) revealSprite_->runAction(repeatForever(animation));
      revealSprite_->setVisible(true);
    }
    if (hireButton_) hireButton_->setVisible(false);
    if (diamondIcon_) diamondIcon_->setVisible(false);
    if (diamondText_) diamondText_->setText("");
    if (fightButton_) fightButton_->setVisible(true);
  }
  GuideManager* guide = GuideManager::getInstance();
  // Tag and data must both match the pause from guideProcess. As GetCardActionDone comes through
  // here, a guide waiting for the reveal goes on when the reveal is over.
  if (guide->isPaused() && guide->getPauseTag() == kGuideWaitForEffect && guide->getPauseData() == kUnlockEffectPause) {
    guide->resume(-1);
  }
}

// The frame throbs and the border shakes for 1.68 seconds. Then the light starts, and in the next
// 0.12 seconds the frame drops by 30 while the border grows to cardScale_.
void HideChapter::playGetCardAction() {
  resetAction();
  using namespace platform::action;
  if (revealSprite_) {
    revealSprite_->setVisible(true);
    if (platform::Action* animation = OvAssetsManager::getAnimation(config("hideAction1"))) {
      revealSprite_->runAction(animation);
    }
  }
  if (fightButton_) fightButton_->setVisible(false);
  if (closeButton_) closeButton_->setVisible(false);
  // The border's sequence must run to its end, since its last step, GetCardActionDone, is what
  // turns touches on again.
  OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(false);
  if (frame_) frame_->runAction(sequence({frameThrob(), moveBy(0.12f, {0, -30})}));
  if (border_) {
    std::vector<platform::Action*> steps = borderShake();
    steps.push_back(call(platform::Callback<void()>{this, &HideChapter::playLightAction}));
    steps.push_back(scaleTo(0.12f, cardScale_));
    steps.push_back(call(platform::Callback<void()>{this, &HideChapter::GetCardActionDone}));
    border_->runAction(sequence(steps));
  }
}

// Replaces a light still on show, so there is at most one under the tag.
void HideChapter::playLightAction() {
  if (platform::Node* earlier = getChildByTag(kLightTag)) earlier->removeFromParent();
  platform::Sprite* light = platform::Sprite::create();
  light->setTag(kLightTag);
  light->setPosition(revealPlace());
  addChild(light);
  using namespace platform::action;
  std::vector<platform::Action*> steps;
  if (platform::Action* animation = OvAssetsManager::getAnimation(config("hideAction5"))) steps.push_back(animation);
  // The last step removes the sprite. Without an animation it is the only step, and the light goes
  // at once.
  steps.push_back(call(platform::Callback<void(platform::Node*)>{this, &HideChapter::removeLight}));
  light->runAction(sequence(steps));
}

void HideChapter::GetCardActionDone() {
  OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(true);
  // The passed look is drawn first, so the drama plays over the finished panel.
  resetViewState();
  playDrama(false);
}

// Chapter 3 looks up "3BeforeBattle" or "3AfterBattle". The drama before the battle calls
// time2Show when it ends; the one after needs no callback, as the panel is already showing. True
// means there was nothing to play.
bool HideChapter::playDrama(bool before) {
  ChapterVO* chapter = chapter_.get();
  if (!chapter) return true;
  const std::string key = std::to_string(chapter->number) + (before ? "BeforeBattle" : "AfterBattle");
  if (before) return mode_screens::playDrama(key, nullptr, {this, &HideChapter::time2Show});
  return mode_screens::playDrama(key, nullptr, {});
}

bool HideChapter::beforeShow() {
  ChapterVO* chapter = chapter_.get();
  if (!chapter || chapter->getIsHiddenPointPass() || chapter->dramaShown) return true;
  // Set before playing, so a later call returns true and the drama plays once for this chapter
  // object.
  chapter->dramaShown = true;
  return playDrama(true);
}

// Other properties of the chapter are ignored, so hiring the hero, for one, does not replay the
// reveal unless it reports this name.
void HideChapter::onChapterInfoChanged(const std::string& property) {
  if (property != "isHiddenPointPass" || !chapter_) return;
  playGetCardAction();
  GuideManager::getInstance()->triggerGuide(1, chapter_->number);
}

void HideChapter::onClickBattle(platform::Object*, TouchEventType event) {
  ChapterVO* chapter = chapter_.get();
  if (event != TouchEventType::kEnded || !chapter) return;
  // The stars are checked before the card slots, so a player who fails both sees only the star
  // message.
  if (!ExploreFunction::getInstance()->hasGotAllStars(chapter->number)) {
    card_screens::toast(card_screens::languageText("hiddenBattleError"));
    return;
  }
  if (mode_screens::freeCardSlots() <= 0) {
    card_screens::toast(card_screens::languageText("bagFullError"));
    return;
  }
  BattleScene::getInstance()->request4BeginBattle(std::to_string(chapter->number), BATTLE_TYPE_HIDDEN_CHAPTER,
                                                  BEGIN_BATTLE_HIDDEN_CHAPTER, "");
}

void HideChapter::onHireBtnClicked(platform::Object*, TouchEventType event) {
  ChapterVO* chapter = chapter_.get();
  if (event != TouchEventType::kEnded || !chapter) return;
  const StructBigPoint* row = rowOf(chapter);
  // Having exactly the fee is enough, and a missing row asks for nothing.
  if (GameModel::getInstance()->getPlayer()->getDiamond() < (row ? row->hireFee : 0)) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  ExploreNetWork::getInstance()->hireHero(chapter->number, {this, &HideChapter::hireHeroResponse});
}

// Any status but 0 leaves the player, the chapter and the panel untouched. On success the gains
// and diamonds are booked before the panel closes.
void HideChapter::hireHeroResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status != 0) {
    card_screens::errorWarning(kHireCode, status);
    return;
  }
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  player->getThingsByJson(answer, true, true);
  store_offers::takeDiamonds(answer);
  // Tested again because setData may have cleared the chapter while the answer was on its way.
  if (chapter_) chapter_->setHaveHeroBeHired(true);
  beforeHide();
}

void HideChapter::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void HideChapter::onExit() {
  // The reveal's drop is relative, so without this the frame would sink 30 lower with each reveal.
  if (frame_) frame_->setPositionY(frameY_);
  OvPanel::onExit();
}

void HideChapter::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  Widget* target = nullptr;
  if (step->subSeq == 1) target = fightButton_;
  if (step->subSeq == 2) target = hireButton_;
  if (step->subSeq == 3) guide->pause(kGuideWaitForEffect, kUnlockEffectPause, "", "", -1);
  // True after step 3 above, but also for a pause made elsewhere; either way the guide moves on
  // and no widget is masked.
  if (guide->isPaused()) {
    guide->nextStep(-1);
    return;
  }
  card_powerup::maskAndIndicate(target, step);
}
