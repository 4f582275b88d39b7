/*
 * Shows the downloaded chat messages and sends new ones, either to everybody or to one named
 * player. The messages stay in ChatNetWork's chatInfoList; refresh picks those of the chosen
 * channel and gives them to the list, whose rows lay themselves out in setData. Touches in a row
 * come back to the panel as named list events and open a profile, card or skill popup. Entering
 * and leaving the panel switch the automatic download between two configured intervals. ChatItem
 * shows a single message on one line of fixed size and works without the panel.
 */
#include "screens/social/ChatPanel.h"

#include <cmath>
#include <utility>

#include "app/PopupManager.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/SkillVO.h"
#include "data/tables/CardTables.h"
#include "kit/OvButton.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ToggleButtonBar.h"
#include "net/ChatNetWork.h"
#include "platform/Label.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/social/OtherPlayerLayer.h"

using platform::Size;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

float fontSize() { return GameConfig::getInstance()->fontSize20; }

OvText* makeText(platform::Point anchor) {
  OvText* text = OvText::create();
  text->setFontSize(fontSize());
  text->setAnchorPoint(anchor);
  return text;
}

// Wraps the text in a box of that width whose height follows the lines it takes; an empty text takes none.
void wrapText(OvText* label, const std::string& text, float width) {
  const Size natural = platform::Label::measure(text, fontSize());
  // The number of lines is estimated from the unwrapped width: text 450 wide in a box of 200 gives
  // 2.25, rounded up to 3 lines. A width of 0 or less skips the division.
  const float lines = text.empty() || width <= 0 ? 0 : std::ceil(natural.width / width);
  // Text that is not empty gets at least one line, even with no width left for it.
  label->setTextAreaSize({width, std::max(lines, text.empty() ? 0.0f : 1.0f) * fontSize()});
  label->setText(text);
}

std::string text(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

}  // namespace

// ChatPanelListItemRender

ChatPanelListItemRender* ChatPanelListItemRender::create(float width) {
  return platform::makeInitialized<ChatPanelListItemRender>(width);
}

bool ChatPanelListItemRender::init(float width) {
  if (!OvListItemRender::init()) return false;
  width_ = width;
  sender_ = makeText({0, 1});
  // The sender label sizes itself to its text, and setData reads that width to place the message
  // beside it.
  sender_->setEnableSelfAdaption(true);
  sender_->setTouchEnabled(true);
  sender_->addTouchEventListener({this, &ChatPanelListItemRender::onNameTouched});
  message_ = makeText({0, 1});
  link_ = makeText({0, 1});
  link_->setColor(chatLinkColor);
  link_->addTouchEventListener({this, &ChatPanelListItemRender::onLinkTouched});
  addChild(sender_);
  addChild(message_);
  addChild(link_);
  return true;
}

// Fills the row and works out its height, which depends on the message and the link. The sender's
// text has to be set before its width is read, and both texts wrapped before their heights are.
void ChatPanelListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* vo = dynamic_cast<ChatInfoVO*>(data);
  if (!vo) return;
  const platform::Color color = getTFColor(vo);
  sender_->setColor(color);
  message_->setColor(color);
  // A system message has no player behind it, so its sender label takes no touches.
  sender_->setTouchEnabled(!vo->isSystem());
  sender_->setText(getSendeName(vo));

  std::string linkText;
  // Without an attachment getShowInfo is null, both casts fail and linkText stays empty.
  if (auto* card = dynamic_cast<CardVO*>(vo->getShowInfo())) {
    linkText = platform::format(text("checkCardInfo"), card->cname);
  } else if (auto* skill = dynamic_cast<SkillVO*>(vo->getShowInfo())) {
    linkText = platform::format(text("checkCardInfo"), skill->sname);
  }
  // Set both ways, so a row that showed a link before does not keep a touchable one for a message
  // without it.
  link_->setTouchEnabled(!linkText.empty());

  const float senderWidth = sender_->getSize().width;
  // A sender label wider than the row leaves an area of 0 instead of a negative width.
  const float area = std::max(0.0f, width_ - senderWidth);
  message_->setColor(color);
  wrapText(message_, vo->message, area);
  wrapText(link_, linkText, area);
  const float messageHeight = message_->getSize().height;
  const float height = messageHeight + link_->getSize().height;
  setSize({width_, height});
  // The labels are anchored at their top left corner and y grows upwards, so they hang down from
  // the row's top. With a message 40 high and a link 20 high the row is 60: sender and message sit
  // at y 60, the link at 60 - 40 = 20, right below the message.
  sender_->setPosition({0, height});
  message_->setPosition({senderWidth, height});
  link_->setPosition({senderWidth, height - messageHeight});
}

void ChatPanelListItemRender::onNameTouched(platform::Object*, TouchEventType event) {
  // The name must equal the one ChatPanel::initPanel registers its handler under.
  if (event == TouchEventType::kEnded) excuteListElemEvent("onNameClick");
}

void ChatPanelListItemRender::onLinkTouched(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("onCardClick");
}

// ChatItem

ChatItem* ChatItem::create(Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "illegal param")) return nullptr;
  // A text placeholder follows its own text; the line is the box it was given in the layout.
  const Size custom = placeholder->getCustomSize();
  // The custom size counts only if both sides are positive; otherwise the placeholder's current
  // size is used.
  const bool adapts = placeholder->isIgnoreContentAdaptWithSize() && custom.width > 0 && custom.height > 0;
  ChatItem* item = create(adapts ? custom : placeholder->getSize());
  if (!item) return nullptr;
  item->setPosition(placeholder->getPosition());
  item->setZOrder(placeholder->getZOrder());
  // The item takes the placeholder's place in the parent, with its position and z order already
  // copied. A placeholder without a parent is left alone, and the item is returned unattached for
  // the caller to add.
  if (platform::Node* parent = placeholder->getParent()) {
    parent->addChild(item);
    placeholder->removeFromParent();
  }
  return item;
}

ChatItem* ChatItem::create(Size size) { return platform::makeInitialized<ChatItem>(size); }

bool ChatItem::init(Size size) {
  if (!Widget::init()) return false;
  setSize(size);
  sender_ = makeText({0, 0.5f});
  sender_->setEnableSelfAdaption(true);
  sender_->setTextHorizontalAlignment(platform::TextHAlignment::kLeft);
  message_ = makeText({0, 0.5f});
  message_->setTextHorizontalAlignment(platform::TextHAlignment::kLeft);
  // The labels are anchored at the middle of their left edge, so half the height centres them on
  // the line.
  sender_->setPosition({0, size.height / 2});
  message_->setPosition({0, size.height / 2});
  addChild(sender_);
  addChild(message_);
  return true;
}

// Unlike a list row, the item keeps its size: the message gets the width the sender leaves over
// and the full height. A null message leaves the old content standing.
void ChatItem::setData(ChatInfoVO* vo) {
  if (!vo) return;
  const platform::Color color = getTFColor(vo);
  sender_->setText(getSendeName(vo));
  sender_->setColor(color);
  sender_->setPosition({0, getSize().height / 2});
  // Read after setText, since the label's width follows its new text.
  const float senderWidth = sender_->getSize().width;
  message_->setTextAreaSize({std::max(0.0f, getSize().width - senderWidth), getSize().height});
  message_->setText(vo->message);
  message_->setColor(color);
  message_->setPosition({senderWidth, getSize().height / 2});
}

// ChatPanel

ChatPanel::~ChatPanel() = default;

bool ChatPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelChat;
  // Registered before the panel reads any messages, because refresh shows only records that are
  // ChatInfoVO objects.
  registerChatInfoFactory();
  // One profile popup serves all name clicks. The panel holds a reference to it, so it outlives
  // being closed and can be shown again.
  profile_ = platform::Ref<OtherPlayerLayer>(OtherPlayerLayer::create());
  return true;
}

void ChatPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* area = layout->requireChild<Widget>("ListArea")) {
    // The prototype needs the width of the list area, since its rows wrap their text to it.
    list_ =
        OvList::create(ChatPanelListItemRender::create(area->getSize().width), area, OvListDirection::kVertical, false);
    if (list_) {
      list_->showSlider(true);
      list_->setListElemEventHandler({this, &ChatPanel::onNameClick}, "onNameClick");
      list_->setListElemEventHandler({this, &ChatPanel::onCardClick}, "onCardClick");
    }
  }
  submit_ = layout->requireChild<OvButton>("SubmitButton");
  if (submit_) submit_->addTouchEventListener({this, &ChatPanel::onSubmit});
  if (Widget* bar = layout->requireChild<Widget>("ButtonBar")) {
    tabs_ = ToggleButtonBar::create(bar);
    // The order of the names sets the tab indexes: 0 for all messages, 1 for private ones, the
    // values channel_ is compared with.
    for (const char* name : {"AllChannel", "PrivateChannel"}) {
      if (auto* button = tabs_ ? tabs_->getChild<OvButton>(name) : nullptr) tabs_->addButton(button, false);
    }
    if (tabs_) {
      // The first tab is selected before the handler is attached, so building the bar does not run
      // onChannelChange.
      tabs_->setSelectedIndex(0, false);
      tabs_->setSelectedHandler({this, &ChatPanel::onChannelChange});
    }
  }
  if (auto* field = layout->requireChild<platform::ui::ImageView>("input")) {
    input_ = OvEditBox::create(field);
    if (input_) {
      input_->setMaxLength(kMaxInputLength);
      input_->setPlaceHolder(text("pleaseInputMsg"));
      // Text left by privateChatWith before the box existed goes in now. The exchange empties
      // pendingInput_, so it is used only once.
      if (!pendingInput_.empty()) input_->setText(std::exchange(pendingInput_, ""));
    }
  }
  if (Widget* menu = layout->getChildByName("Menu")) menu->setVisible(false);
  if (auto* close = layout->requireChild<Widget>("CloseBtn")) {
    close->addTouchEventListener({this, &ChatPanel::onCloseBtnClicked});
  }
}

// Listens for new messages before showing those already downloaded, then sets the download
// interval used while the panel is open.
void ChatPanel::onEnter() {
  OvPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &ChatPanel::getChatInfoHandler},
                                                           ChatNetWork::kNewChatInfoDownloadedNotification);
  refresh(true);
  ChatNetWork::getInstance()->enableAutoDownload(
      true, static_cast<float>(DynamicConfig::getInstance()->intFromKey("getChatInfoShortInterval")));
}

void ChatPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, ChatNetWork::kNewChatInfoDownloadedNotification);
  // The download is not stopped here; it goes on at the interval meant for a closed panel.
  ChatNetWork::getInstance()->enableAutoDownload(
      true, static_cast<float>(DynamicConfig::getInstance()->intFromKey("getChatInfoLongInterval")));
  OvPanel::onExit();
}

void ChatPanel::privateChatWith(const std::string& name) {
  // Builds the prefix that onSubmit recognises as a private message. The text waits in
  // pendingInput_ if the input box has not been built yet, and replaces whatever is in the box if
  // it has.
  pendingInput_ = "@[" + name + "]";
  if (input_) input_->setText(std::exchange(pendingInput_, ""));
}

// Text that starts with "@[name]" goes to that player alone, all other text to everybody. For
// "@[Bob]hi" the closing bracket is at 5, so the message is the text from 6, "hi", and the target
// is the 5 - 2 = 3 characters from 2, "Bob". With "[" at 1, the first "]" is at 2 or later, so the
// length cannot go below zero.
void ChatPanel::onSubmit(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !input_) return;
  const std::string typed = input_->getText();
  if (typed.empty()) return;
  input_->setText("");
  const std::size_t close = typed.find(']');
  if (typed.size() > 1 && typed[0] == '@' && typed.find('[') == 1 && close != std::string::npos) {
    sendChatInfo(typed.substr(close + 1), kChatChannelPrivate, typed.substr(2, close - 2));
  } else {
    // A public message has no addressee and carries "0" as its target.
    sendChatInfo(typed, kChatChannelAll, "0");
  }
}

void ChatPanel::sendChatInfo(const std::string& message, int channel, const std::string& target) {
  // One message per interval: sending sets the lock and the delayed unlock clears it. A message
  // tried in between only brings up the warning.
  if (locked_) {
    card_screens::errorWarning("19001", kTooSoonStatus);
    return;
  }
  // The request layer encodes every value, so "&" or "=" in a message stays inside its own pair.
  ChatNetWork::getInstance()->sendChatInfo(message, channel, target);
  locked_ = true;
  GameUtils::delayCall(static_cast<float>(DynamicConfig::getInstance()->intFromKey("sendChatInfoInterval")),
                       {this, &ChatPanel::unlock});
}

void ChatPanel::unlock(float) { locked_ = false; }

// Rebuilds the shown list from all the messages held by ChatNetWork. Tab 0 shows every message,
// private ones included; the other tab shows private ones only.
void ChatPanel::refresh(bool scrollToEnd) {
  if (!list_) return;
  platform::Array* shown = platform::Array::create();
  for (const auto& object : *ChatNetWork::getInstance()->chatInfoList) {
    auto* vo = dynamic_cast<ChatInfoVO*>(object.get());
    if (vo && (channel_ == 0 || vo->channel == kChatChannelPrivate)) shown->add(vo);
  }
  list_->setDataProvider(shown);
  if (scrollToEnd) {
    // The new rows have to be laid out first, as their heights differ and the end of the list is
    // not known before.
    list_->doLayoutImmediately();
    list_->scrollToLast();
  }
}

bool ChatPanel::onChannelChange(OvButton*, int index) {
  channel_ = index;
  refresh(true);
  return true;
}

void ChatPanel::getChatInfoHandler(platform::Object* object) {
  const auto* own = dynamic_cast<platform::Boolean*>(object);
  // The list is rebuilt only when the notification carries a Boolean that is true; a null or any
  // other object is ignored.
  if (own && own->getValue()) refresh(true);
}

void ChatPanel::onNameClick(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<ChatInfoVO*>(row->getData()) : nullptr;
  if (!vo || vo->isSystem()) return;
  // A profile may already be open, this panel's own or one opened elsewhere; both are hidden
  // before the popup is posted again.
  if (OvPanel* showing = PopupManager::getInstance()->getShowingPanel(kPanelOtherPlayer)) showing->beforeHide();
  if (profile_->isShowing()) profile_->beforeHide();
  ShowWindowNotificationData::post(profile_, kPanelCurrentQueue, true, kShowWindowInChatPanelNotification);
  profile_->setUserId(vo->uid);
}

void ChatPanel::onCardClick(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<ChatInfoVO*>(row->getData()) : nullptr;
  // Checked here as well as through the link's touch setting, so a row without an attachment opens
  // nothing.
  if (!vo || !vo->getShowInfo()) return;
  if (auto* card = dynamic_cast<CardVO*>(vo->getShowInfo())) {
    CardIntroducePanel* panel = CardIntroducePanel::create();
    // Each popup is posted first and given its card or skill afterwards; keep that order in all
    // three branches.
    ShowWindowNotificationData::post(panel, kPanelChat, true, kShowWindowInChatPanelNotification);
    panel->setVO(card);
    panel->showButtons(0);
  } else if (auto* skill = dynamic_cast<SkillVO*>(vo->getShowInfo())) {
    const SkillBaseVO* base = skill->getSkillBase();
    // Skills whose base has a nonzero stype open in the magic popup. A skill with stype 0, or
    // without a base record, falls through to the card skill popup.
    if (base && base->stype != 0) {
      MagicIntroducePanel* panel = MagicIntroducePanel::create();
      ShowWindowNotificationData::post(panel, kPanelChat, true, kShowWindowInChatPanelNotification);
      panel->setVO(skill);
    } else {
      CardSkillIntroducePanel* panel = CardSkillIntroducePanel::create();
      ShowWindowNotificationData::post(panel, kPanelChat, true, kShowWindowInChatPanelNotification);
      panel->setVO(skill);
    }
  }
}
