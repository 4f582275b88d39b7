#pragma once

#include "app/OvLayer.h"
#include "platform/ui/Widget.h"

class GameServerVO;
class OvList;

// What both login scenes share: the server panel with its list, the chosen server's name and the button that opens
// the panel. Choosing a server makes it the target of every game request and remembers it in "server".
class ServerChoiceLayer : public OvLayer {
 public:
  using OvLayer::init;

  void openServerPanel(platform::Object* sender, platform::ui::TouchEventType type);
  void closeServerPanel(platform::Object* sender, platform::ui::TouchEventType type);
  void onListItemSelected(platform::Object* server);
  void onListItemDisselected(platform::Object* server);

  OvList* getServerList() const { return serverList_; }

 protected:
  // Binds "serverPanel" (hidden, closed by a touch) with its "List", the name text and the down button.
  void bindServerChoice(platform::ui::Widget* serverPanel, platform::ui::Widget* serverText,
                        platform::ui::Widget* downButton);
  // The server used last, else the first one, becomes the list's selection.
  void preselectServer();
  void onFirstEnter() override;

 private:
  platform::ui::Widget* serverPanel_ = nullptr;
  platform::ui::Widget* serverText_ = nullptr;
  OvList* serverList_ = nullptr;
};
