/*
 * Asks the player a question in a modal window and reports the pressed button to a handler.
 * AlertManager::show() creates the alert, fills it through setAlertInfo(), stores the handler and
 * adds the alert to its parent. The end of a touch on a button then runs the handler and removes
 * the alert, while the close button removes it without running the handler. Both ways set closed_,
 * which makes later button touches do nothing.
 */
#include "app/Alert.h"

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "kit/AutoIndentLayout.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool Alert::init() {
  if (!Widget::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  // The container is optional: without it row_ stays null, the buttons are looked up in the layout
  // itself and they keep their places there.
  if (Widget* container = layout->requireChild<Widget>("BtnContainer")) {
    row_ = AutoIndentLayout::create(IndentDirection::kCentredRow, kButtonGap, container);
  }
  Widget* row = row_ ? static_cast<Widget*>(row_) : layout;
  yes_ = row->requireChild<OvButton>("AlertYesButton");
  no_ = row->requireChild<OvButton>("AlertNoButton");
  cancel_ = row->requireChild<OvButton>("AlertCancelButton");
  close_ = layout->requireChild<OvButton>("CloseBtn");
  content_ = layout->requireChild<OvText>("ContentTF");
  title_ = layout->requireChild<OvText>("TitleTF");
  for (OvButton* button : {yes_, no_, cancel_}) {
    if (button) button->setVisible(false);
  }
  if (close_) close_->addTouchEventListener({this, &Alert::onCloseBtnClick});
  // The three buttons are required because setAlertInfo() and setButtonShow() use them without a
  // null check. The close button and the two texts may be missing and are checked at each use.
  return yes_ && no_ && cancel_;
}

void Alert::setAlertInfo(int buttons, const std::string& content, platform::Object* data, const std::string& yesLabel,
                         const std::string& title, bool showClose) {
  buttons_ = buttons;
  shown_.clear();
  // The call order is the order of shown_: with buttons = 5 (yes and cancel) the no button is
  // hidden and shown_ holds cancel, then yes.
  setButtonShow(no_, buttons & kNo);
  setButtonShow(cancel_, buttons & kCancel);
  setButtonShow(yes_, buttons & kYes);
  if (!yesLabel.empty()) yes_->setTitleText(yesLabel);
  // Laid out after all three calls, when the row knows which buttons take part.
  if (row_) row_->layoutChildren();
  if (content_) content_->setText(content);
  if (title_) title_->setText(title);
  data_ = platform::Ref<platform::Object>(data);
  if (close_) close_->setVisible(showClose);
}

void Alert::setButtonShow(OvButton* button, bool show) {
  if (row_) {
    row_->setChildIncludedInLayout(button, show, false);
  }
  button->setVisible(show);
  button->setTouchEnabled(show);
  if (show) shown_.push_back(button);
  button->addTouchEventListener({this, &Alert::onButtonClick});
}

void Alert::onButtonClick(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded || closed_) return;
  const int button = sender == yes_ ? kYes : sender == no_ ? kNo : kCancel;
  // Marked closed before the handler runs, so that whatever the handler does, it runs once.
  const platform::Ref<Alert> keepAlive{this};
  // Local copies, so the handler and its data last through the call even if the handler changes
  // the alert's members.
  const platform::Ref<platform::Object> data = data_;
  const AlertHandler handler = handler_;
  closed_ = true;
  handler(button, data);
  close();
}

void Alert::onCloseBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) close();
}

// The removal comes last: it can drop the last reference to the alert, so no member may be touched
// after it.
void Alert::close() {
  closed_ = true;
  handler_ = {};
  removeFromParent();
}

Alert* AlertManager::show(const std::string& content, int buttons, const AlertHandler& handler, platform::Object* data,
                          Widget* parent, const std::string& yesLabel, const std::string& title, bool showClose) {
  if (!parent) {
    OvLayer* layer = OvSceneManager::sharedManager()->getCurrentLayer();
    if (!layer) {
      platform::logError("AlertManager::show no current layer");
      return nullptr;
    }
    parent = layer->getRootWidget();
  }
  Alert* alert = Alert::create();
  if (!alert) return nullptr;
  alert->setAlertInfo(buttons, content, data, yesLabel, title, showClose);
  alert->setZOrder(kAlertZOrder);
  alert->setCloseHandler(handler);
  parent->addChild(alert, kAlertZOrder);
  return alert;
}
