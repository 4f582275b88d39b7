#pragma once

#include "kit/OvListProtocol.h"
#include "platform/ui/Widget.h"

class GameServerVO;

// One game server of the login screens' server list. The row follows the server's "selected" property for as long as
// it shows that server.
class ServerListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_serverListItemRender.json";

  static ServerListItemRender* create() { return platform::makeInitialized<ServerListItemRender>(); }
  ~ServerListItemRender() override;

  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onChooseButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onServerPropertyChange(const std::string& name);
  void stopListening();
  GameServerVO* server() const;

  platform::ui::Widget* lastLoginIndicator_ = nullptr;
  platform::ui::Widget* selectedIndicator_ = nullptr;
  platform::ui::Widget* nameText_ = nullptr;
};
