/*
 * Keeps traced lines, shows them one per page, and takes a typed command. log() appends to log_;
 * onEnter() copies that into snapshot_, and turnToPage() cuts one line of the copy into list rows.
 * onSubmit() stores the text and either sends the guide request at once or opens the chooser,
 * whose button then sends the stored text as a battle id. The layout's widgets may be missing, so
 * the methods test them before use.
 */
#include "app/TracePanel.h"

#include "app/GameNotificationManager.h"
#include "app/ScreenHooks.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "kit/OvButton.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

using platform::Array;
using platform::Ref;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr int kBattleTypeButtons = 9;

// The handlers act on this event alone, so one tap runs its action once.
bool ended(TouchEventType event) { return event == TouchEventType::kEnded; }

}  // namespace

// --- TracePanelListItemRender

TracePanelListItemRender* TracePanelListItemRender::create(platform::Size size) {
  auto* row = new TracePanelListItemRender();
  // A row that fails init() is released here; a good one is autoreleased, so a caller that keeps
  // it must hold a reference.
  if (!row->init(size)) {
    row->release();
    return nullptr;
  }
  row->autorelease();
  return row;
}

bool TracePanelListItemRender::init(platform::Size size) {
  size_ = size;
  return TextItemRender::init(size);
}

float TracePanelListItemRender::getFontSize() const { return GameConfig::getInstance()->fontSize22; }

std::string TracePanelListItemRender::getText() const {
  const auto* line = dynamic_cast<const platform::String*>(getData());
  std::string text = line ? line->getValue() : "";
  // "a=1&b=2,3" comes out as "a=1 #b=2, 3". Data that is not a string gives an empty text.
  GameUtils::stringReplace(text, ",", ", ");
  GameUtils::stringReplace(text, "&", " #");
  return text;
}

// --- TracePanel

bool TracePanel::init() {
  if (!Layout::init()) return false;
  // Created before the layout is read, so log() works even when this method returns early.
  log_ = Ref<Array>(Array::create());
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return true;  // Still traces; it shows nothing until the layout exists.

  if (auto* close = layout->requireChild<OvButton>("CloseBtn"))
    close->addTouchEventListener({this, &TracePanel::onClose});
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    TracePanelListItemRender* prototype = TracePanelListItemRender::create({placeholder->getSize().width, 0});
    list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, false);
  }
  prev_ = layout->requireChild<OvButton>("PrePageBtn");
  next_ = layout->requireChild<OvButton>("NextPageBtn");
  if (prev_) prev_->addTouchEventListener({this, &TracePanel::onPrevPage});
  if (next_) next_->addTouchEventListener({this, &TracePanel::onNextPage});
  pageLabel_ = layout->requireChild<OvText>("PageTF");
  if (auto* placeholder = layout->requireChild<platform::ui::ImageView>("Input")) {
    input_ = OvEditBox::create(placeholder);
  }
  if (input_) {
    input_->setPlaceHolder("battleID");
    input_->setMaxLength(100000);
  }
  if (auto* submit = layout->requireChild<OvButton>("SubmitBtn")) {
    submit->addTouchEventListener({this, &TracePanel::onSubmit});
  }
  if (auto* imei = layout->requireChild<OvText>("IMEITF")) {
    PlatformHooks* hooks = PlatformHooks::get();
    imei->setText(hooks ? hooks->getIMEI() : "");
  }
  choosePanel_ = layout->requireChild<Widget>("BTypeChoosePanel");
  if (choosePanel_) {
    choosePanel_->addTouchEventListener({this, &TracePanel::onChoosePanelTouched});
    for (int i = 1; i <= kBattleTypeButtons; ++i) {
      if (auto* button = choosePanel_->getChild<OvButton>("Btype" + std::to_string(i))) {
        button->addTouchEventListener({this, &TracePanel::onBattleType});
      }
    }
  }
  return true;
}

void TracePanel::log(const std::string& text) {
  // The oldest line makes room for the new one, so the count does not pass pageMaximum.
  if (log_->count() >= pageMaximum) log_->removeAt(0);
  log_->add(platform::String::create(text));
  pageCount_ = log_->count();
}

void TracePanel::onEnter() {
  Layout::onEnter();
  snapshot_ = Ref<Array>(GameUtils::cloneArray(log_));
  // Opens at the newest line; with an empty log that is page 0, which shows the no-log text.
  turnToPage(pageCount_);
}

void TracePanel::onExit() {
  Layout::onExit();
  snapshot_ = nullptr;
}

void TracePanel::turnToPage(int page) {
  const int lines = snapshot_.get() ? snapshot_->count() : 0;
  // Pages count from 1, so page 3 is index 2 of the snapshot. pageCount_ can grow while the panel
  // is open but the snapshot does not, so a page it lacks is refused.
  if (page < 0 || page > pageCount_ || page > lines) return;
  currentPage_ = page;
  if (pageLabel_) pageLabel_->setText(std::to_string(page) + "/" + std::to_string(pageCount_));

  Array* rows = Array::create();
  if (page == 0) {
    rows->add(platform::String::create(kNoLogText));
  } else {
    const std::string& line = snapshot_->at<platform::String>(page - 1)->getValue();
    // A line as long as two and a half rows gives three rows; an empty line gives none.
    for (std::size_t start = 0; start < line.size(); start += maxCharInOneData) {
      rows->add(platform::String::create(line.substr(start, maxCharInOneData)));
    }
  }
  if (list_) list_->setDataProvider(rows);
  // Going back stops at page 1, so page 0 cannot be reached with the button.
  setButtonActive(prev_, page >= 2);
  setButtonActive(next_, page < pageCount_);
}

void TracePanel::setButtonActive(OvButton* button, bool active) {
  if (!button) return;
  button->setTouchEnabled(active);
  button->setBright(active);
}

void TracePanel::onClose(platform::Object* /*sender*/, TouchEventType event) {
  if (ended(event)) removeFromParent();
}

void TracePanel::onPrevPage(platform::Object* /*sender*/, TouchEventType event) {
  if (ended(event)) turnToPage(currentPage_ - 1);
}

void TracePanel::onNextPage(platform::Object* /*sender*/, TouchEventType event) {
  if (ended(event)) turnToPage(currentPage_ + 1);
}

void TracePanel::onSubmit(platform::Object* /*sender*/, TouchEventType event) {
  if (!ended(event) || !input_) return;
  const std::string text = input_->getText();
  if (text.empty()) return;
  // Kept for onBattleType(), which reads the battle id from it once a battle type is picked.
  lastCommand_ = text;
  if (text == kSkipGuideCommand) {
    const int sections = DynamicConfig::getInstance()->intFromKey("guideSectionNum");
    if (TraceCommands* commands = TraceCommands::get()) {
      // The progress is one '1' per section, so 4 sections give "1111". A negative count is raised
      // to 0, since as a string length it would turn into a huge number.
      commands->saveGuideStep(std::string(std::max(sections, 0), '1'), {this, &TracePanel::onSkipGuideResponse});
    }
    return;
  }
  if (choosePanel_) choosePanel_->setVisible(true);
}

void TracePanel::onSkipGuideResponse(int status) {
  // Any status but 0 leaves the tutorial as it is and shows nothing.
  if (status != 0) return;
  if (TutorialHooks* tutorial = TutorialHooks::get()) tutorial->uninstall();
  GameNotificationManager::getInstance()->showNotification("Skip Guide Success!");
}

void TracePanel::onBattleType(platform::Object* sender, TouchEventType event) {
  if (!ended(event)) return;
  if (choosePanel_) choosePanel_->setVisible(false);
  const auto* button = dynamic_cast<const Widget*>(sender);
  if (TraceCommands* commands = TraceCommands::get(); commands && button) {
    // The button's tag goes out as the battle type, so the layout's tags must match what
    // watchBattleReplay() expects.
    commands->watchBattleReplay(GameUtils::string2int(lastCommand_), button->getTag());
  }
}

void TracePanel::onChoosePanelTouched(platform::Object* /*sender*/, TouchEventType event) {
  // A tap on the panel itself closes the chooser without sending anything.
  if (ended(event) && choosePanel_) choosePanel_->setVisible(false);
}
