/*
 * Shows the login notices as a vertical list in a popup panel. initPanel() builds the list around
 * a prototype row, beforeShow() gives it the current notices, and each row's setData() measures
 * its texts and sets its own height to fit them.
 */
#include "screens/account/LoginNote.h"

#include "app/GlobalManager.h"
#include "app/ShellScreens.h"
#include "app/base/PanelName.h"
#include "kit/OvList.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

namespace {

constexpr float kRowPadding = 20;

}  // namespace

bool LoginNoteListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  layout_ = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout_) return false;
  addChild(layout_);
  // Turns off sizing by content, so that the sizes set here and in setData() hold.
  ignoreContentAdaptWithSize(false);
  setSize(layout_->getSize());
  title_ = layout_->getChildByName("title");
  line_ = layout_->getChildByName("line");
  word_ = layout_->getChildByName("word");
  return true;
}

void LoginNoteListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* note = dynamic_cast<LoginNoteData*>(data);
  if (!note) return;
  auto* title = dynamic_cast<platform::ui::Label*>(title_);
  if (title) title->setText(note->title);
  float wordHeight = 0;
  if (auto* word = dynamic_cast<platform::ui::Label*>(word_)) {
    // The fixed width makes the content wrap, and height 0 leaves it free to grow. Both the area
    // and the text must be set before the height is read.
    word->setTextAreaSize({layout_->getSize().width, 0});
    word->setText(note->content);
    wordHeight = word->getSize().height;
  }
  // With a title of 30, content of 100 and a line of 2, the layout becomes 30 + 100 + 20 + 2 = 152
  // high and the row 172, which leaves a gap of 20 between rows.
  const float height =
      (title ? title->getSize().height : 0) + wordHeight + kRowPadding + (line_ ? line_->getSize().height : 0);
  layout_->setSize({layout_->getSize().width, height});
  setSize({getSize().width, height + kRowPadding});
}

bool LoginNote::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelLoginNote;
  return true;
}

void LoginNote::initPanel() {
  OvPanel::initPanel();
  platform::ui::Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return;
  addChild(layout);
  if (platform::ui::Widget* close = layout->getChildByName("closebutton")) {
    close->addTouchEventListener({this, &LoginNote::onCloseBtnClicked});
  }
  if (platform::ui::Widget* placeholder = layout->getChildByName("List")) {
    if (LoginNoteListItemRender* prototype = LoginNoteListItemRender::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, false);
      if (list_) list_->setName("List");
    }
  }
}

bool LoginNote::beforeShow() {
  if (list_) {
    // The notices are fetched at each showing rather than in initPanel(), so a panel that is
    // reused picks up the current ones.
    list_->setDataProvider(GlobalManager::getInstance()->getNotices());
    list_->regenerateList();
  }
  return true;
}
