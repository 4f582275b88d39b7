#pragma once

#include <rapidjson/fwd.h>

#include <map>
#include <string>

#include "app/OvLayer.h"
#include "app/ScreenHooks.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "screens/guide/GuideComponent.h"
#include "screens/hub/HubButtons.h"

class AutoIndentLayout;
class ChatItem;
class DailyTaskVO;
class GuideProgressSaver;
class OvPanel;
class OvTimer;
namespace platform::ui {
class Widget;
}

// The main hub (scene 205): the player header, the resource counters with the AP regeneration timer, three strips of
// function buttons that come and go with unlocked features and red points, the big mode buttons, the footer of main
// panels and a one-line chat preview. Every window of the game is shown inside it: screens ask for one by posting
// "showWindowInMainLayerNotification" and the hub puts it into its popup queue. While it lives it carries out the debug
// trace panel's commands.
class MainLayer : public OvLayer, public GuideComponent, public TraceCommands {
 public:
  static constexpr char kLayoutFile[] = "_main.json";
  static constexpr char kComponentName[] = "MainLayer";
  static constexpr int kAPRestartSeconds = 360;

  // The argument has no effect.
  static MainLayer* create(platform::Object* argument = nullptr) {
    return platform::makeInitialized<MainLayer>(argument);
  }
  // The root layer of scene 205 from now on.
  static void registerWithShell();

  MainLayer();
  ~MainLayer() override;

  using OvLayer::init;
  bool init(platform::Object* argument) override;
  void onFirstEnter() override;
  void onEnterForeground() override;
  void guideProcess(GuideData* step) override;

  // Window requests.
  void onShowWindowToMain(platform::Object* data);
  void onShowWindowToChat(platform::Object* data);
  void handleOpenPanelRequest(platform::Object* data);
  void handleSellViewNoti(platform::Object*);
  void handleGameTrace(platform::Object* text);
  void downloadPlayerInfo(platform::Object*);
  void socialShare(platform::Object*) {}
  // A button of the table, as a touch on it does; tab >= 0 selects the tab of the package, magic and event panels.
  void openButton(const HubButton& button, int tab = -1);
  void openBigPointLayer(int point = 0);
  void onQuickOpenPanel(DailyTaskVO* task);

  // What the hub shows.
  void updateView(int code);
  void updateAllView();
  void handleUpdateViewNoti(platform::Object* code);
  bool packageRedPoint() const;
  void handleNewChatInfoDownloaded(platform::Object*);
  void handleSecretPointInfoChange(platform::Object* change);
  void onNewDayComes(platform::Object*);

  // First entry and battles.
  void GoOnBattle(int button, platform::Object* data);
  void onCancelBattle(const rapidjson::Value& answer, const std::string& query);
  void showDialog(const std::string& dramaId, const platform::Callback<void()>& onClose = {});
  void defaultDialogCloseHandler() {}
  void onDialogClose();
  void onFinishReadingGuideAlert(int button, platform::Object* data);

  // TraceCommands: the progress goes up as the tutorial's own saving sends it, and the player keeps what the server
  // took; a replay is watched as from the battle records.
  void saveGuideStep(const std::string& progress, const platform::Callback<void(int)>& reply) override;
  void watchBattleReplay(int battleId, int battleType) override;
  void onTraceGuideStepSaved(const rapidjson::Value& answer, const std::string& query);

  platform::ui::Widget* getMainPanel() const { return mainPanel_; }
  platform::ui::Widget* getChatPanel() const { return chatPanel_; }
  AutoIndentLayout* getStrip(int index) const;
  OvTimer* getAPTimer() const { return apTimer_; }
  OvTimer* getMagicStoreTimer() const { return magicTimer_; }
  ChatItem* getChatItem() const { return chatItem_; }
  // The panel the hub keeps for a queue (made with the hub, or held until it hides); null for none.
  OvPanel* getKeptPanel(PanelName queue) const;
  // The widget of a row of the button table (the AP timer for "APTimer"), or null.
  platform::ui::Widget* getButtonWidget(const char* name) const;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void bindButtons(platform::ui::Widget* layout);
  void onButtonTouched(platform::Object* sender, platform::ui::TouchEventType event);
  void onAPTimerTouched(platform::Object* sender, platform::ui::TouchEventType event);
  OvPanel* panelFor(const HubButton& button);
  void openFooter(const HubButton& button, OvPanel* panel, int tab);
  void onFooterPanelShown(OvPanel* panel);
  void onFooterPanelHidden(OvPanel* panel);
  void onHeldPanelHidden(OvPanel* panel);
  void closeOrAdd(PanelName queue, OvPanel* panel, platform::ui::Widget* parent);
  void openByWidget(const char* widget, int tab = -1);

  void afterBattle();
  void startAPTimer();
  void resetAPTimer(OvTimer*);
  void onMagicStoreTimeUp(OvTimer*);
  void updateMagicStore();
  void include(int strip, const char* widget, bool included);
  void showWidget(const char* widget, bool visible);
  void target(const char* widget, const GuideData* step);
  void advance();

  platform::ui::Widget* widget(const char* name) const;

  platform::ui::Widget* layout_ = nullptr;
  platform::ui::Widget* mainPanel_ = nullptr;
  platform::ui::Widget* chatPanel_ = nullptr;
  AutoIndentLayout* strips_[3] = {nullptr, nullptr, nullptr};
  OvTimer* apTimer_ = nullptr;
  OvTimer* magicTimer_ = nullptr;
  ChatItem* chatItem_ = nullptr;
  // By queue: the twelve panels made with the hub, and the event and daily copy layers while they are open.
  std::map<int, platform::Ref<OvPanel>> kept_;
  std::map<std::string, platform::ui::Widget*, std::less<>> buttonWidgets_;
  std::map<const platform::Object*, const HubButton*> buttonRows_;
  platform::Ref<GuideProgressSaver> progressSaver_;
  platform::Callback<void(int)> traceReply_;
};
