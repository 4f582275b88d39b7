/*
 * Presents the first top-up offer and wires its two ways on: the recharge button posts the top-up
 * panel and hides this one, while a touch on the card area opens the featured card's introduction
 * over the same parent. The blinking borders are started once, when the layout is built.
 */
#include "screens/shop/FirstCharge.h"

#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/tables/DataManager.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/shop/ChargeLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool FirstCharge::init() {
  if (!OvPanel::init()) return false;
  // Named after its queue although its queue is one no panel names: the hub finds a showing window by its name, and
  // with none the offer's button would close whatever other unnamed window is open, or stack a second offer.
  panelName_ = kPanelFirstCharge;
  return true;
}

void FirstCharge::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &FirstCharge::onCloseBtnClicked});
  }
  if (auto* recharge = layout->requireChild<OvButton>("RechargeButton")) {
    recharge->addTouchEventListener({this, &FirstCharge::onRecharge});
  }
  if (Widget* area = layout->requireChild<Widget>("touchArea")) {
    // The area is a plain Widget rather than a button, so touch is switched on explicitly for its
    // listener.
    area->setTouchEnabled(true);
    area->addTouchEventListener({this, &FirstCharge::onCardTouched});
  }
  DynamicConfig* config = DynamicConfig::getInstance();
  // Each pair holds a widget name and the config key of its animation; the second and third border
  // share one animation.
  const char* borders[][2] = {{"blinkBorder0", "cardBlinkBorderFile"},
                              {"blinkBorder1", "cardBlinkBorderFile2"},
                              {"blinkBorder2", "cardBlinkBorderFile2"}};
  for (const auto& [name, animation] : borders) {
    // A border that the layout lacks is skipped, and the others still run.
    if (Widget* frame = layout->getChildByName(name)) {
      OvAssetsManager::runAnimateInWidget(config->stringFromKey(animation), frame, true);
    }
  }
}

void FirstCharge::onRecharge(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The name posted has to be the one ChargeLayer::init() gives its panel.
  ShowWindowNotificationData::post(ChargeLayer::create(), kPanelCharge, false);
  beforeHide();
}

void FirstCharge::onCardTouched(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  CardVO* card = getCardByCID(*DataManager::getInstance(), kFeaturedCard);
  // If the card tables hold no card of this id, the touch does nothing.
  if (!card) return;
  // The quality is set before the card is handed over, so the introduction gets it with quality 3.
  card->setQuality(kFeaturedQuality);
  CardIntroduceLayer::getInstance()->showCardIntroduce(card, CardIntroduceLayer::kSourceButton,
                                                       dynamic_cast<Widget*>(getParent()));
}
