#include "battle/BattleInfoPanel.h"

#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

BattleInfoPanel* BattleInfoPanel::create(Widget* layout) {
  if (!layout) return nullptr;
  return platform::initializeNew(new BattleInfoPanel(),
                                 [&](BattleInfoPanel& panel) { return panel.init() && panel.initByUI(layout); });
}

BattleInfoPanel* BattleInfoPanel::create(const platform::Callback<void()>& fallbackHandler) {
  BattleInfoPanel* panel = create(platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile));
  if (panel) panel->setFallbackHandler(fallbackHandler);
  return panel;
}

BattleInfoPanel::~BattleInfoPanel() = default;

bool BattleInfoPanel::initByUI(Widget* layout) {
  addChild(layout);
  setSize(layout->getSize());
  return true;
}

void BattleInfoPanel::setArmyInfo(platform::Array*, platform::Array*, bool, bool, ObjectType, int, bool,
                                  const std::string&, bool) {}
void BattleInfoPanel::setRound(int round) { round_ = round; }
void BattleInfoPanel::setLeftTime(int) {}
void BattleInfoPanel::cardDead(const std::string&) {}
void BattleInfoPanel::onMagicCasted(const std::string&) {}
int BattleInfoPanel::getLeftMagicPower() const { return 0; }
BattleMagicLIR* BattleInfoPanel::getFirstMagicIR() const { return nullptr; }
void BattleInfoPanel::gainItem(ItemVO*, platform::Point) {}
OvText* BattleInfoPanel::getTrophiesTF(ObjectType) const { return nullptr; }
void BattleInfoPanel::activeAllButtons() {}
void BattleInfoPanel::disableAllButtons() {}
void BattleInfoPanel::resetButtonStatus() {}
void BattleInfoPanel::startAutoFight() { autoFight_ = true; }
void BattleInfoPanel::stopAutoFight() { autoFight_ = false; }
void BattleInfoPanel::openMagicPanel(bool open, bool) { magicPanelOpen_ = open; }
void BattleInfoPanel::reset(bool) {}
void BattleInfoPanel::onPauseBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onResumeBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onFallbackBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onArmyInfoBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onResultBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onMagicBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onAutoFightBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onCancelAutoFightBtnClick(platform::Object*, TouchEventType) {}
void BattleInfoPanel::onMagicSelected(OvListItemRender*) {}
void BattleInfoPanel::onMagicPanelOpen() {}
void BattleInfoPanel::setBattleSpeed(float) {}
void BattleInfoPanel::onGainItemArrived(platform::Node*) {}
