#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/PopupManager.h"
#include "data/DataManager.h"
#include "platform/NotificationCenter.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/social/ChatInfoVO.h"
#include "support/screen/ScreenFixture.h"

// Stands in for the hub: opens the windows the social screens ask for, over the main screen or over the chat
// window, as the hub will, and notes each request.
class SocialWindows : public platform::Object {
 public:
  explicit SocialWindows(Texts& events) : events_(events) {
    auto* centre = platform::NotificationCenter::getInstance();
    centre->addObserver({this, &SocialWindows::onMainWindow}, kShowWindowInMainLayerNotification);
    centre->addObserver({this, &SocialWindows::onChatWindow}, kShowWindowInChatPanelNotification);
  }
  ~SocialWindows() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

 private:
  void onMainWindow(platform::Object* payload) { open(payload, "window"); }
  void onChatWindow(platform::Object* payload) { open(payload, "chat window"); }
  void open(platform::Object* payload, const std::string& kind) {
    auto* data = dynamic_cast<ShowWindowNotificationData*>(payload);
    if (!data || !data->panel) return;
    events_.push_back(kind + " " + std::to_string(data->panel->getPanelName()) + " queue " +
                      std::to_string(data->queue) + (data->toggle ? " toggle" : ""));
    if (data->toggle && data->panel->isShowing()) {
      data->panel->beforeHide();
    } else if (!data->panel->isShowing()) {
      PopupManager::getInstance()->addPopup(data->panel, nullptr, data->queue);
    }
  }
  Texts& events_;
};

// The player of the login fixture (uid "77", "Aria"), a card table, the texts and the layouts of the social screens.
class SocialScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    useTexts({{"me", "Me"},
              {"system", "System"},
              {"privateChatSender", "%A>%B"},
              {"chatSenderNameFormat", "[%s]"},
              {"checkCardInfo", "See %s"},
              {"pleaseInputMsg", "Say"},
              {"vip", "V"},
              {"rank", "R"},
              {"friendNumLabel", "Friends"},
              {"friendReceiveNumLabel", "Gifts"},
              {"request4FriendBtnLabel", "Add"},
              {"request4FriendBtnLabel2", "Sent"},
              {"searchFriendNameInputPlaceHolder", "Name"},
              {"explorerProgress", "%A-%B"},
              {"breakWithFriendAlert", "End?"},
              {"deleteMailAlert", "Delete?"},
              {"rewardTips", "Collect"},
              {"rewardDisappearTimer", "Ends %s"}});
    configure({{"chatInfoShowMaxmum", "50"},
               {"sendChatInfoInterval", "5"},
               {"getChatInfoShortInterval", "3"},
               {"getChatInfoLongInterval", "30"},
               {"cardResources", "cards/%gx%g/%s"},
               {"friendLimit", "30"}});
    PopupManager::getInstance()->setConflictList({});
    DataManager::getInstance()->loadTableFromText(
        "cardXMLPath",
        "<rows><c><cid>100</cid><cname>Knight</cname><star>3</star><ctype>1</ctype><hp>200</hp>"
        "<atk>100</atk></c></rows>");
    registerChatInfoFactory();
    loginFromFixture();
    writeCommonLayouts();
  }

  static LayoutBuilder label(const std::string& name, double x, double y) {
    return LayoutBuilder("Label", name).set("text", "").position(x, y).size(100, 20);
  }
  static LayoutBuilder box(const std::string& type, const std::string& name, double x, double y, double w, double h) {
    return LayoutBuilder(type, name).position(x, y).size(w, h);
  }
  static LayoutBuilder button(const std::string& name, double x, double y, double w = 80, double h = 40) {
    return box("Button", name, x, y, w, h).touch();
  }

  void writeCommonLayouts() {
    writeImage("input.png", 300, 40);
    writeLayout("_noti_normal.json", LayoutBuilder("Layout", "Toast")
                                         .size(300, 60)
                                         .child(LayoutBuilder("ImageView", "back"))
                                         .child(label("ContentTF", 0, 0)));
    writeLayout("_alertWindow.json", LayoutBuilder("Layout", "Alert")
                                         .size(640, 960)
                                         .child(box("Layout", "BtnContainer", 0, 100, 640, 100)
                                                    .child(button("AlertYesButton", 100, 0))
                                                    .child(button("AlertNoButton", 300, 0))
                                                    .child(button("AlertCancelButton", 500, 0)))
                                         .child(label("ContentTF", 0, 500))
                                         .child(label("TitleTF", 0, 600))
                                         .child(button("CloseBtn", 560, 900)));
    const platform::Size card = GameConfig::getInstance()->getCardSize(CARD_SIZE::kSmall);
    writeLayout(platform::format("_card%dx%d.json", static_cast<int>(card.width), static_cast<int>(card.height)),
                LayoutBuilder("Layout", "Root")
                    .size(card.width, card.height)
                    .child(LayoutBuilder("Layout", "NormalStatus")
                               .size(card.width, card.height)
                               .child(LayoutBuilder("ImageView", "Icon"))
                               .child(LayoutBuilder("ImageView", "BattleIcon"))
                               .child(LayoutBuilder("Label", "NameTF")))
                    .child(LayoutBuilder("ImageView", "OtherStatus")));
    writeLayout(
        "_otherplayers.json",
        LayoutBuilder("Layout", "OtherPlayerRoot")
            .size(640, 960)
            .child(button("BackButton", 560, 900))
            .child(button("ChatButton", 20, 20))
            .child(button("friendbutton", 200, 20))
            .child(box("ImageView", "HeadImg", 20, 800, 95, 95))
            .child(label("NameTF", 150, 850))
            .child(label("RankTF", 150, 820))
            .child(label("LevelTF", 150, 790))
            .child(label("VIPLevelTF", 150, 760))
            .child(box("Layout", "CardHead", 0, 100, 640, 600).child(box("Layout", "CardList", 0, 0, 600, 400))));
    writeLayout("_chatPanel.json", LayoutBuilder("Layout", "ChatRoot")
                                       .size(640, 960)
                                       .child(box("Layout", "ListArea", 0, 200, 640, 600))
                                       .child(button("SubmitButton", 540, 100))
                                       .child(box("Layout", "ButtonBar", 0, 860, 640, 60)
                                                  .child(button("AllChannel", 0, 0, 200, 60))
                                                  .child(button("PrivateChannel", 220, 0, 200, 60)))
                                       .child(box("ImageView", "input", 0, 100, 500, 40).set("texture", "input.png"))
                                       .child(box("Layout", "Menu", 0, 0, 100, 100))
                                       .child(button("CloseBtn", 560, 900)));
  }

  // The popup showing in that queue, of that class.
  template <class T>
  static T* showing(int name) {
    return dynamic_cast<T*>(PopupManager::getInstance()->getShowingPanel(name));
  }

  // The toasts on the screen, in order.
  static Texts toasts() {
    Texts shown;
    if (!root()) return shown;
    for (const auto& child : root()->getChildren()) {
      auto* view = dynamic_cast<platform::ui::Widget*>(child.get());
      auto* text = view ? dynamic_cast<platform::ui::Label*>(view->getChildByName("ContentTF")) : nullptr;
      if (text) shown.push_back(text->getText());
    }
    return shown;
  }

  platform::Ref<SocialWindows> windows{platform::make<SocialWindows>(events)};
};
