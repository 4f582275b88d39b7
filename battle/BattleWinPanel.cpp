/*
 * Shows the result of a won battle from a list of rewards. setData sorts them into EXP, card EXP,
 * stars and items, fills the two pages and starts three independent chains: the earned stars one
 * after another, the background after a short delay, and the turn to the item page after three
 * seconds. The close button stays hidden until that turn, or appears at once when there is no EXP
 * to show. The player's data is only read; level-ups are counted in the panel itself.
 */
#include "battle/BattleWinPanel.h"

#include "app/OvSceneManager.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/CardEXPResultLIR.h"
#include "battle/ResultAnimations.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/GameActionFactory.h"
#include "kit/ItemRenders.h"
#include "kit/KitModel.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/ui/LayoutReader.h"

namespace act = platform::action;
using platform::ui::Widget;

namespace {

constexpr float kBarSeconds = 1.5f;
constexpr int kColumns = 3;
constexpr float kItemMargin = 5;
constexpr float kBackgroundDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLightTurn = 18;
// Kept longer than kBarSeconds, or the page would turn while the bars are still filling.
constexpr float kPageTurnDelay = 3.0f;

// What a star reward's three digits say, hundreds first.
bool starEarned(int amount, int star) {
  // Only the digit 1 earns a star: 111 earns all three, 101 the first and third, and 211 just the
  // second and third.
  switch (star) {
    case 1: return amount >= 100 && amount <= 199;
    case 2: return amount % 100 >= 10 && amount % 100 <= 19;
    default: return amount % 10 == 1;
  }
}

}  // namespace

BattleWinPanel* BattleWinPanel::create() { return platform::makeInitialized<BattleWinPanel>(); }

void BattleWinPanel::initPanel() {
  OvPanel::initPanel();
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without the layout the widget pointers stay null, which is why later methods test the lists,
  // the bar and the button before use.
  if (!layout_) return;
  content_ = OvPageView::create(layout_->requireChild<Widget>("Content"));
  if (content_) content_->setName("Content");
  // Page 0 holds the EXP and page 1 the items. With fewer than two pages neither is wired up and
  // both lists stay null.
  if (content_ && content_->getPageCount() >= 2) {
    Widget* expPage = content_->getPage(0);
    if (Widget* list = expPage->requireChild<Widget>("List")) {
      cardExpList_ =
          OvTileList::create(CardEXPResultLIR::create(kBarSeconds), list, kColumns, OvListDirection::kVertical, false);
    }
    expBar_ = UILoadingBarProxy::create(expPage->requireChild<Widget>("EXPBar"), kBarSeconds);
    if (expBar_) {
      expBar_->showValueText(true);
      expBar_->setOverflowHandler({this, &BattleWinPanel::onExpOverflow});
    }
    levelText_ = expPage->requireChild<OvText>("LvTF");
    if (Widget* list = content_->getPage(1)->requireChild<Widget>("List")) {
      ItemItemRender* cell = ItemItemRender::create(kItemMargin, kItemMargin);
      cell->setItemClickHandler({this, &BattleWinPanel::onItemClick});
      itemList_ = OvTileList::create(cell, list, kColumns, OvListDirection::kVertical, false);
    }
  }
  title_ = layout_->requireChild<Widget>("Title");
  blinkingStar_ = layout_->requireChild<Widget>("BlinkingStar");
  light_ = layout_->requireChild<Widget>("Light");
  // Starts transparent because showBackground fades it in.
  if (light_) light_->setOpacity(0);
  for (int i = 0; i < 3; ++i) stars_[i] = layout_->requireChild<Widget>("Star-" + std::to_string(i + 1));
  closeButton_ = layout_->requireChild<Widget>("CloseBtn");
  if (closeButton_) closeButton_->addTouchEventListener({this, &BattleWinPanel::onCloseBtnClicked});
}

void BattleWinPanel::setData(platform::Array* rewards) {
  // The data may come before the panel was built; the steps below need its widgets.
  if (!isInitialized()) initPanel();
  int exp = 0;
  int starAmount = 0;
  platform::Array* cardExp = nullptr;
  platform::Array* items = platform::Array::create();
  // A null list counts as an empty one: the title still plays and the close button still appears.
  for (const auto& element : rewards ? *rewards : *platform::Array::create()) {
    auto* reward = dynamic_cast<BattleOverRewardVO*>(element.get());
    if (!reward) continue;
    switch (reward->type) {
      // EXP, card EXP and stars are single values, so a later reward of the same kind replaces an
      // earlier one, while cards and the remaining kinds are each appended to the items.
      case kBattleRewardEXP: exp = reward->amount; break;
      case kBattleRewardCardEXP: cardExp = reward->getCardExp(); break;
      case kBattleRewardResultStar: starAmount = reward->amount; break;
      case kBattleRewardCard:
        // A reward that carries a card object shows that card; otherwise the item is made from the
        // id and the amount.
        if (reward->getCard()) {
          items->add(ItemVO::create(reward->getCard()));
        } else {
          items->add(ItemVO::create(kObjectCard, reward->amount, reward->id));
        }
        break;
      default: items->add(ItemVO::create(static_cast<ObjectType>(reward->getObjectType()), reward->amount, reward->id));
    }
  }

  std::vector<Widget*> earned;
  for (int star = 1; star <= 3; ++star) {
    if (starEarned(starAmount, star)) earned.push_back(stars_[star - 1]);
  }
  if (earned.empty()) {
    result_animations::play(title_, "battleWinNoStarAnimateFile", FramePlay::kOnce);
  } else {
    result_animations::play(title_, "battleWinWithStarAnimateFile", FramePlay::kOnce);
    // Must be filled before playNextStar, which takes the stars from it.
    earnedStars_ = std::move(earned);
    playNextStar();
  }
  runAction(act::sequence(
      {act::delay(kBackgroundDelay), act::call(platform::Callback<void()>{this, &BattleWinPanel::showBackground})}));

  if (itemList_) itemList_->setDataProvider(items);
  if (closeButton_) closeButton_->setVisible(false);

  const bool noCardExp = !cardExp || cardExp->empty();
  // With no EXP at all the first page would be empty, so it is dropped. The item page then moves
  // to index 0, and the return keeps turnPage from being scheduled.
  if (exp <= 0 && noCardExp) {
    if (content_ && content_->getPageCount() >= 2) {
      content_->removePageAtIndex(0);
      content_->setCurrentPage(0);
    }
    showCloseButton();
    return;
  }
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  displayedLevel_ = player->getLevel();
  if (levelText_) levelText_->setText("Lv." + std::to_string(displayedLevel_));
  // The order matters: the level's maximum, then the EXP held before this battle, then the gain as
  // a tween. With a maximum of 100, 80 held and 30 gained, the bar passes 100 once and
  // onExpOverflow moves the text up one level.
  if (expBar_) {
    expBar_->setMaximum(static_cast<float>(DataManager::getInstance()->getUserToNextLevelExpNeeded(displayedLevel_)),
                        false);
    expBar_->setValue(static_cast<float>(player->GetCurrentEXP()), true);
    expBar_->addValue(static_cast<float>(exp), true, false);
  }
  if (cardExpList_) cardExpList_->setDataProvider(cardExp ? cardExp : platform::Array::create());
  runAction(act::sequence(
      {act::delay(kPageTurnDelay), act::call(platform::Callback<void()>{this, &BattleWinPanel::turnPage})}));
}

void BattleWinPanel::playNextStar() {
  if (earnedStars_.empty()) return;
  Widget* star = earnedStars_.front();
  // Taken off before the animation starts, because its finish callback is this same method and
  // must find the next star at the front. The empty list ends the chain.
  earnedStars_.erase(earnedStars_.begin());
  result_animations::play(star, "battleStarAnimateFile", FramePlay::kOnce, {this, &BattleWinPanel::playNextStar});
}

void BattleWinPanel::showBackground() {
  result_animations::play(blinkingStar_, "battleWinBG1AnimateFile", FramePlay::kForever);
  if (light_)
    light_->runAction(GameActionFactory::getInstance()->fadeInAndRotate360Forever(light_, kFadeSeconds, kLightTurn));
}

void BattleWinPanel::turnPage() {
  // The button is shown whether or not there is a page to turn to, since setData hid it.
  if (content_ && content_->getPageCount() >= 2) content_->scrollToPage(1);
  showCloseButton();
}

void BattleWinPanel::showCloseButton() {
  if (!closeButton_) return;
  closeButton_->setVisible(true);
  // Set to 0 first, so the fade starts from nothing.
  closeButton_->setOpacity(0);
  closeButton_->runAction(act::fadeIn(kFadeSeconds));
}

void BattleWinPanel::onExpOverflow() {
  // Raised before the maximum is looked up, because the bar goes on filling against what the new
  // level needs.
  ++displayedLevel_;
  if (levelText_) levelText_->setText("Lv." + std::to_string(displayedLevel_));
  if (expBar_) {
    expBar_->setMaximum(static_cast<float>(DataManager::getInstance()->getUserToNextLevelExpNeeded(displayedLevel_)),
                        false);
  }
}

void BattleWinPanel::onItemClick(platform::Object* object) {
  auto* item = dynamic_cast<ItemVO*>(object);
  ICardIntroducer* introducer = ICardIntroducer::get();
  // A click on anything but an item, or with no introducer set, is ignored.
  if (!item || !introducer) return;
  Widget* parent = OvSceneManager::sharedManager()->getCurrentRootWidget();
  switch (item->objectType) {
    case kObjectCard: introducer->showCardIntroduce(item->getCardInfo(), false, parent); break;
    case kObjectItem:
    case kObjectStone: introducer->showItemsIntroduce(item, parent); break;
    case kObjectMagic: introducer->showMagicIntroduce(item->getMagicInfo(), parent); break;
    default: break;
  }
}
