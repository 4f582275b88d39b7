#pragma once

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvList;

// One login notice: its title over its content, the row as tall as both.
class LoginNoteListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_login_notilist.json";

  static LoginNoteListItemRender* create() { return platform::makeInitialized<LoginNoteListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  platform::ui::Widget* layout_ = nullptr;
  platform::ui::Widget* title_ = nullptr;
  platform::ui::Widget* line_ = nullptr;
  platform::ui::Widget* word_ = nullptr;
};

// The server's login notices, shown over the account login scene.
class LoginNote : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_login_noti.json";

  static LoginNote* create() { return platform::makeInitialized<LoginNote>(); }
  bool init() override;
  void initPanel() override;
  bool beforeShow() override;

 private:
  OvList* list_ = nullptr;
};
