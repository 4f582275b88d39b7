#pragma once

#include <string>

#include "app/PopupManager.h"
#include "data/RemindFunction.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/hub/MainLayer.h"
#include "support/client/ClientLayouts.h"
#include "support/screen/ScreenFixture.h"

// The screen fixture with the real hub under the screens a test opens, so that the windows they ask for go through the
// hub's own routing (its "MainPanel" and "ChatPanel" areas, toggle and raise by panel name).
class HubScreenFixture : public ScreenFixture {
 protected:
  // The hub as the current screen, entered as after a login whose day is signed in (no sign-in panel comes up). What
  // it asks the server for on entering (the chat, and the player update as no window shows) is answered with
  // nothing new and forgotten; the layouts of its kept panels are their suites' concern.
  MainLayer* showHub() {
    writeLayout(MainLayer::kLayoutFile, client_layouts::hubLayout());
    server.setAnswer("19000", R"([{"o":19000,"data":[]}])");
    server.setAnswer("10010", R"([{"o":10010,"status":0}])");
    RemindFunction::getInstance()->setHasSignedIn(true);
    MainLayer* created = MainLayer::create();
    EXPECT_NE(created, nullptr);
    if (!created) return nullptr;
    show(created, kSceneMain);
    settle();
    forgetRequests();
    takeViewCodes();
    takeProblems();
    return created;
  }
  static MainLayer* hub() { return dynamic_cast<MainLayer*>(layer()); }
  // The popup added to that queue in the hub's main area, where the hub adds the windows asked of it (on the screen's
  // root without a hub), after a frame.
  template <class Panel>
  static Panel* open(Panel* panel, int queue) {
    PopupManager::getInstance()->addPopup(panel, hub() ? hub()->getMainPanel() : nullptr, queue);
    step();
    return panel;
  }

  // The windows the hub shows, in the order they came: "<panel name> in <queue>" for those of its main area, with
  // " over the chat" for those of its chat area.
  static Texts hubWindows() {
    Texts shown;
    if (!hub()) return shown;
    PopupManager* popups = PopupManager::getInstance();
    const auto note = [&](platform::ui::Widget* area, const std::string& where) {
      if (!area) return;
      for (const auto& child : area->getChildren()) {
        auto* panel = dynamic_cast<OvPanel*>(child.get());
        if (!panel || !panel->isShowing()) continue;
        const platform::Array* queue = popups->getPanelBelongQueue(panel);
        shown.push_back(std::to_string(panel->getPanelName()) + " in " +
                        (queue ? std::to_string(popups->getQueueName(queue)) : "no queue") + where);
      }
    };
    note(hub()->getMainPanel(), "");
    note(hub()->getChatPanel(), " over the chat");
    return shown;
  }
};
