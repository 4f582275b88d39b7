/*
 * Declares the announcements tab with its row and the data behind a row. The panel hands data
 * objects to the list, which passes each one to a row's setData; the row keeps pointers to its
 * widgets and the measurements it needs to size itself.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvList;
class OvText;

// One announcement: its title and text.
class EventsAnnouncementsData : public platform::Object {
 public:
  static EventsAnnouncementsData* create(const std::string& title, const std::string& content);

  std::string title;
  std::string content;
};

// An announcement row, as tall as its texts.
class EventsAnnouncementsListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "gonggaoListItemRender.json";
  // Added below each row's layout, so a layout 147 high takes up 167 in the list.
  static constexpr float kRowGap = 20;

  static EventsAnnouncementsListItemRender* create() {
    return platform::makeInitialized<EventsAnnouncementsListItemRender>();
  }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  // Lets the list make more rows from the one it was given; each clone goes through init and has
  // widgets of its own.
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  platform::ui::Widget* layout_ = nullptr;
  OvText* title_ = nullptr;
  OvText* content_ = nullptr;
  float width_ = 0;
  // Read once in init and added to each height; it stays 0 when the layout has no line.
  float lineHeight_ = 0;
};

// The event announcements tab.
class EventsAnnouncementsPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "gonggao.json";

  static EventsAnnouncementsPanel* create() { return platform::makeInitialized<EventsAnnouncementsPanel>(); }
  bool init() override;
  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_GetEventAnnouncement();
  void HTTP_RECEIVE_GetEventAnnouncement(const rapidjson::Value& answer, const std::string& query);

  OvList* getList() const { return list_; }

 private:
  OvList* list_ = nullptr;
};
