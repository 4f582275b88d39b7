/*
 * Fetches announcements and lists them in rows whose height follows their text. Each beforeShow
 * sends a request, and the answer is turned into data objects that replace the list's contents.
 * When a row receives its data it sets the texts, measures them and resizes itself.
 */
#include "screens/events/EventsAnnouncementsPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::Widget;
namespace as = activity_screens;

EventsAnnouncementsData* EventsAnnouncementsData::create(const std::string& title, const std::string& content) {
  EventsAnnouncementsData* data = platform::make<EventsAnnouncementsData>();
  data->title = title;
  data->content = content;
  return data;
}

bool EventsAnnouncementsListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // A row without its layout still counts as initialized; setData then stops before touching the
  // missing widgets.
  if (!layout_) return true;
  setSize(layout_->getSize());
  // The layout's own width is kept as the fixed width of the rows, while the height is recomputed
  // for each announcement.
  width_ = layout_->getSize().width;
  title_ = layout_->requireChild<OvText>("TitleTF");
  content_ = layout_->requireChild<OvText>("ContentTF");
  layout_->requireChild<Widget>("ImageView");
  if (Widget* line = layout_->requireChild<Widget>("line")) lineHeight_ = line->getSize().height;
  return true;
}

// Adds up the parts to get the row's height. A title of 30, a line of 2, a content of 100 and
// margins of 10 and 5 give a layout of 147 and a row of 167.
void EventsAnnouncementsListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* announcement = dynamic_cast<EventsAnnouncementsData*>(data);
  if (!announcement || !layout_) return;
  if (title_) title_->setText(announcement->title);
  float height = (title_ ? title_->getSize().height : 0) + lineHeight_;
  if (content_) {
    // A height of 0 leaves the text area free to grow downwards while it wraps at the row's width.
    // The area and the text must both be set before the size is read, or the height would belong
    // to the previous announcement.
    content_->setTextAreaSize({width_, 0});
    content_->setText(announcement->content);
    height += content_->getSize().height;
    // The content keeps its margins from the title above and the line below.
    if (const platform::ui::LinearLayoutParameter* parameter = content_->getLayoutParameter()) {
      height += parameter->getMargin().top + parameter->getMargin().bottom;
    }
  }
  layout_->setSize({width_, height});
  // The gap belongs to the row and not to the layout, so it shows as empty space between
  // announcements.
  setSize({width_, height + kRowGap});
}

bool EventsAnnouncementsPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelEventsAnnouncements;
  return true;
}

void EventsAnnouncementsPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* area = layout->requireChild<Widget>("List")) {
    list_ = OvList::create(EventsAnnouncementsListItemRender::create(), area, OvListDirection::kVertical, false);
  }
}

bool EventsAnnouncementsPanel::beforeShow() {
  HTTP_SEND_GetEventAnnouncement();
  // The show does not wait for the answer; the list fills in when it arrives.
  return true;
}

void EventsAnnouncementsPanel::HTTP_SEND_GetEventAnnouncement() {
  ActivityNetWork::getInstance()->getEventAnnouncement(
      {this, &EventsAnnouncementsPanel::HTTP_RECEIVE_GetEventAnnouncement});
}

void EventsAnnouncementsPanel::HTTP_RECEIVE_GetEventAnnouncement(const rapidjson::Value& answer, const std::string&) {
  // Starts empty, so an answer without a list clears the rows shown before.
  platform::Array* rows = platform::Array::create();
  const rapidjson::Value& list = as::member(answer, "list");
  if (list.IsArray()) {
    for (const rapidjson::Value& item : list.GetArray()) {
      rows->add(EventsAnnouncementsData::create(GameUtils::SafeGetString(GameUtils::SafeGetValue(item, "t")),
                                                GameUtils::SafeGetString(GameUtils::SafeGetValue(item, "c"))));
    }
  }
  if (list_) list_->setDataProvider(rows);
}
