/*
 * Lists rewards tied to player levels and lets the player claim those already reached. The first
 * attempt to show the panel is held back while the list is requested; the answer fills the rows
 * and then opens the panel. A claim travels from the row's button through the list's "clickButton"
 * event to the server, with the chosen row kept in selected_ until a successful answer removes it.
 * What remains then decides the reminder flag and whether a running guide step stays on the list
 * or moves on.
 */
#include "screens/events/LevelRewardLayer.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/ActivityScreens.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

namespace {
int playerLevel() { return GameModel::getInstance()->getPlayer()->getLevel(); }
}  // namespace

LevelRewardListData* LevelRewardListData::create(int level, ItemVO* item) {
  LevelRewardListData* data = platform::make<LevelRewardListData>();
  data->level = level;
  data->item_ = platform::Ref<ItemVO>(item);
  return data;
}

bool LevelRewardListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // A missing layout does not fail init; the widget pointers stay null, and setData checks them
  // before use.
  if (!layout) return true;
  setSize(layout->getSize());
  if (Widget* icon = layout->requireChild<Widget>("Icon")) icon_ = ItemView::create(icon);
  name_ = layout->requireChild<OvText>("NameTF");
  description_ = layout->requireChild<OvText>("DescriptionTF");
  button_ = layout->requireChild<OvButton>("GetRewardButton");
  if (button_) button_->addTouchEventListener({this, &LevelRewardListItemRender::onButton});
  return true;
}

void LevelRewardListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* reward = dynamic_cast<LevelRewardListData*>(data);
  if (!reward) return;
  if (icon_) icon_->setVO(reward->getItem());
  // A reward without an item shows an empty name.
  if (name_) name_->setText(reward->getItem() ? reward->getItem()->getItemName(false) : "");
  if (description_) {
    description_->setText(platform::format("%s : LV.%d", as::languageText("requireLevel"), reward->level));
  }
  // The level is compared when the data is set, so a row shows the state of that moment;
  // onButtonClick compares again.
  as::setButtonEnabled(button_, playerLevel() >= reward->level);
}

void LevelRewardListItemRender::onButton(platform::Object*, TouchEventType event) {
  // The row does not claim by itself: the list passes this event to
  // LevelRewardLayer::onButtonClick, registered under the same name.
  if (event == TouchEventType::kEnded) excuteListElemEvent("clickButton");
}

bool LevelRewardLayer::init() {
  if (!OvPanel::init()) return false;
  setComponentName("LevelRewardLayer");
  return true;
}

void LevelRewardLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* area = layout->requireChild<Widget>("ScrollView")) {
    list_ = OvList::create(LevelRewardListItemRender::create(), area, OvListDirection::kVertical, false);
    if (list_) list_->setListElemEventHandler({this, &LevelRewardLayer::onButtonClick}, "clickButton");
  }
}

bool LevelRewardLayer::beforeShow() {
  // Until the list has arrived, showing is refused and requested instead; HTTP_RECEIVE_Enter sets
  // entered_ before it calls time2Show, so the next pass gets through.
  if (entered_) return true;
  HTTP_SEND_Enter();
  return false;
}

void LevelRewardLayer::HTTP_SEND_Enter() {
  ActivityNetWork::getInstance()->levelEnter({this, &LevelRewardLayer::HTTP_RECEIVE_Enter},
                                             {this, &LevelRewardLayer::onEnterFailed},
                                             {this, &LevelRewardLayer::onEnterFailed});
}

void LevelRewardLayer::onEnterFailed(const std::string&) {
  // Without a parent the panel is still waiting to open, and the failure is reported to the base
  // panel; once it is on stage nothing more happens.
  if (!getParent()) onHttpRequestFail("");
}

void LevelRewardLayer::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  entered_ = true;
  platform::Array* rows = platform::Array::create();
  // The rewards come in "list", or as the answer's own elements.
  const rapidjson::Value& inner = as::member(answer, "list");
  // Both {"list": [...]} and a bare [...] are accepted; an answer that is neither leaves the list
  // empty.
  const rapidjson::Value& list = inner.IsArray() ? inner : answer;
  if (list.IsArray()) {
    for (const rapidjson::Value& element : list.GetArray()) {
      // An element without a level cannot be compared with the player's, so it is left out.
      if (!element.IsObject() || !element.HasMember("l")) continue;
      const std::vector<int> reward = GameUtils::SafeGetVector(GameUtils::SafeGetValue(element, "v"));
      rows->add(LevelRewardListData::create(GameUtils::SafeGetInt(GameUtils::SafeGetValue(element, "l")),
                                            ItemVO::create(RewardVector(reward))));
    }
  }
  if (list_) list_->setDataProvider(rows);
  // No parent means beforeShow refused the showing and it has to be resumed now.
  if (!getParent()) time2Show();
  if (GuideManager::getInstance()->isSetup()) {
    // The guide looks for the first row's button, so the rows must be laid out before the
    // component registers.
    if (list_) list_->doLayoutImmediately();
    registerGuideComponent();
  }
}

void LevelRewardLayer::onButtonClick(OvListItemRender* row) {
  auto* reward = row ? dynamic_cast<LevelRewardListData*>(row->getData()) : nullptr;
  if (!reward || playerLevel() < reward->level) return;
  // Held by reference, because the answer needs this very object to find the row to remove.
  selected_ = platform::Ref<LevelRewardListData>(reward);
  HTTP_SEND_Get();
}

void LevelRewardLayer::HTTP_SEND_Get() {
  if (selected_)
    ActivityNetWork::getInstance()->levelGet(selected_->level, {this, &LevelRewardLayer::HTTP_RECEIVE_Get});
}

bool LevelRewardLayer::anyClaimable() const {
  if (!list_ || !list_->getDataProvider()) return false;
  for (const auto& object : *list_->getDataProvider()) {
    // The static cast relies on HTTP_RECEIVE_Enter filling the provider with LevelRewardListData
    // alone. At level 12, rows for 15 and 20 give false, and a row for 12 gives true.
    if (static_cast<LevelRewardListData*>(object.get())->level <= playerLevel()) return true;
  }
  return false;
}

void LevelRewardLayer::HTTP_RECEIVE_Get(const rapidjson::Value& answer, const std::string&) {
  const int status = as::status(answer);
  // On an error the row and selected_ stay as they are, and the reminder is not touched.
  if (status != 0) return as::errorWarning("25004", status);
  // The row must go before anyClaimable runs, or the reward just taken would count as still open.
  if (list_ && selected_) list_->removeItem(selected_.get());
  selected_ = nullptr;
  const bool more = anyClaimable();
  RemindFunction::getInstance()->setLvRewardRemind(more);
  GameModel::getInstance()->getPlayer()->getThingsByJson(as::member(answer, "get"), false, true);
  if (GuideData* step = getCrtStepData()) {
    // While more can be claimed the same step is replayed on the new first row; otherwise the
    // guide advances.
    if (more) {
      guideProcess(step);
    } else {
      GuideManager::getInstance()->nextStep(-1);
    }
  }
}

void LevelRewardLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  // After a claim the rows have not moved up yet; the hole must stand where the first row will be.
  if (list_) list_->doLayoutImmediately();
  auto* first = list_ && list_->getAllItemRenders()->count() > 0
                    ? dynamic_cast<LevelRewardListItemRender*>(list_->getAllItemRenders()->at(0))
                    : nullptr;
  OvButton* button = first ? first->getButton() : nullptr;
  // With no row, or a first button that takes no touch, the player could not finish the step, so
  // the guide moves on.
  if (!button || !button->isTouchEnabled()) {
    guide->nextStep(-1);
    return;
  }
  guide->setTargetWidget(button);
  guide->showScreenMask(button, nullptr);
  const platform::Rect hole = guide->getMaskedArea();
  guide->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                            step->textPos);
}
