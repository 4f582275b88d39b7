#pragma once

#include <string>
#include <vector>

#include "app/SceneTag.h"
#include "platform/Keypad.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Singleton.h"

namespace platform::ui {
class Layout;
}

class Alert;
class OvLayer;
class TracePanel;

// Keeps the client's scenes, each with an OvLayer as its first child, in a stack that mirrors the director's: every
// push, replace and pop goes through here. Also the back key (the quit question) and the menu key (five presses within
// five seconds open the trace panel).
class OvSceneManager : public platform::Object, public platform::KeypadDelegate {
 public:
  static OvSceneManager* sharedManager() { return platform::Singleton<OvSceneManager>::get(); }

  // A scene whose tag is already stacked is not shown: the stack pops back to the stacked one instead.
  void SetCurrentScene(platform::Scene* scene, SCENE_SET_MODE mode);
  void PopScene();
  void popToScene(int tag);
  // From the bottom; -1 when no stacked scene has the tag.
  int indexOf(int tag) const;

  platform::Scene* GetCurrentScene() const { return currentScene_; }
  OvLayer* getCurrentLayer() const;
  OvLayer* getLayer(int tag) const;
  // The root widget of the current layer, where popups, alerts and notifications go; null without a layer.
  platform::ui::Layout* getCurrentRootWidget() const;
  void setCrtLayerTouchEnabled(bool enabled);

  // A line for the trace panel; secrets (passwords, keys, signs, tokens, receipts) are masked first. Anything may call
  // it, the request transport above all, also before the panel's layout can be read: until the panel is first shown
  // the last lines wait here, and the panel starts with them.
  void trace(const std::string& text);
  // The transport's lines, to the trace of the scene manager; the shell installs it as the transport's sink.
  static void traceLine(const std::string& text) { sharedManager()->trace(text); }
  void showTracePanel();
  // Null until the panel was first shown.
  TracePanel* getTracePanel() const;

  void QuitGame();
  void QuitGameConfirm(int button, platform::Object* data);
  void resetMenuBtnClickedNum(float elapsed);
  bool isQuitQuestionOpen() const;

  void keyBackClicked() override;
  void keyMenuClicked() override;

 private:
  friend class platform::Singleton<OvSceneManager>;
  OvSceneManager();
  ~OvSceneManager() override;

  void makeCurrent(platform::Scene* scene);
  // What the popup and notification managers hold on the scenes that left the stack goes with them.
  void releaseLeftScenes(const std::vector<platform::Ref<platform::Scene>>& scenes);
  TracePanel* tracePanel();

  std::vector<platform::Ref<platform::Scene>> stack_;
  platform::Ref<platform::Scene> currentScene_;
  platform::Weak<Alert> quitQuestion_;
  platform::Ref<platform::Object> tracePanel_;
  std::vector<std::string> waitingTrace_;  // the masked lines traced before the panel existed
  int menuPresses_ = 0;
};
