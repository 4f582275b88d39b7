/*
 * Fills a popup with the texts and star icons of one campaign point. setData() builds the widgets
 * on first use, looks up the point's table row and turns each condition list into a text through
 * makeStringByTypeAndValue(). The star mask decides between the lit and the disabled icon,
 * independently of the texts.
 */
#include "screens/modes/StarCondition.h"

#include "app/base/StaticData.h"
#include "data/tables/DataManager.h"
#include "kit/OvText.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::Widget;

bool StarCondition::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelStarCondition;
  return true;
}

void StarCondition::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  // The close button is hidden because the whole layout takes the touch below and closes the
  // popup.
  if (Widget* close = layout->getChildByName("CloseButton")) {
    close->setVisible(false);
    close->addTouchEventListener({this, &StarCondition::onCloseBtnClicked});
  }
  layout->setTouchEnabled(true);
  layout->addTouchEventListener({this, &StarCondition::onCloseBtnClicked});
  for (int i = 0; i < 3; ++i) {
    conditions_[i] = layout->requireChild<OvText>("Condition_" + std::to_string(i + 1));
    stars_[i] = layout->requireChild<platform::ui::ImageView>("Star_" + std::to_string(i + 1));
  }
}

void StarCondition::setData(int chapter, int point, int starMask) {
  if (!isInitialized()) initPanel();
  const StructSmallPoint* row = DataManager::getInstance()->getSmallPointInfo(chapter, point);
  // Stands in for the lists when the table has no such point, which leaves the three texts empty.
  // It must outlive the pointers taken to it in the next statement.
  const std::vector<int> none;
  const std::vector<int>* conditions[3] = {row ? &row->star1 : &none, row ? &row->star2 : &none,
                                           row ? &row->star3 : &none};
  DynamicConfig* config = DynamicConfig::getInstance();
  for (int i = 0; i < 3; ++i) {
    if (conditions_[i]) conditions_[i]->setText(makeStringByTypeAndValue(*conditions[i]));
    if (stars_[i]) {
      // Bit i stands for star i + 1: a mask of 5 (binary 101) lights the first and third stars and
      // leaves the second disabled.
      stars_[i]->loadTexture(config->stringFromKey(starMask & (1 << i) ? "starIconFile" : "disabledStarIconFile"));
    }
  }
}

std::string StarCondition::makeStringByTypeAndValue(const std::vector<int>& condition) {
  if (condition.empty()) return "";
  OvLanguage* language = OvLanguage::getInstance();
  // A list holding a type alone counts as value 0, so [3] formats starType3 with 0 and [3, 50]
  // formats it with 50. Type 1 ignores the value.
  const int value = condition.size() > 1 ? condition[1] : 0;
  switch (condition[0]) {
    case 1: return language->stringFromKey("starType1");
    case 3: return platform::format(language->stringFromKey("starType3"), value);
    case 4: return platform::format(language->stringFromKey("starType4"), value);
    default: return "";
  }
}
