/*
 * Hands one shared ShellBridge object to the lower layers as their request interface, device id
 * source, platform hooks and push alias, and forwards the calls to the managers that do the work.
 * install() fills the registrations and uninstall() empties them; both include the managers' part,
 * which can also be used alone.
 */
#include "app/ShellBridge.h"

#include "app/Alert.h"
#include "app/AppDelegate.h"
#include "app/EnterLoadingLayer.h"
#include "app/GameNotificationManager.h"
#include "app/GlobalManager.h"
#include "app/OvSceneManager.h"
#include "app/PlatformManager.h"
#include "app/PopupManager.h"
#include "kit/OvImageManager.h"
#include "kit/ResourceBarWidget.h"
#include "net/GameNetWork.h"
#include "net/ImageHttpTransport.h"
#include "net/NetConnection.h"

ShellBridge* ShellBridge::getInstance() {
  static ShellBridge bridge;
  return &bridge;
}

void ShellBridge::installManagers() {
  ModelNotices::set(GameNotificationManager::modelNotices());
  ResourceBarPopups::set(PopupManager::barPopups());
  NetConnection::setTraceSink(&OvSceneManager::traceLine);
}

void ShellBridge::uninstallManagers() {
  // Cleared only while still ours, so a replacement registered by another caller in the meantime
  // stays; the trace sink below is cleared in any case.
  if (ModelNotices::get() == GameNotificationManager::modelNotices()) ModelNotices::set(nullptr);
  if (ResourceBarPopups::get() == PopupManager::barPopups()) ResourceBarPopups::set(nullptr);
  NetConnection::setTraceSink(nullptr);
}

void ShellBridge::install() {
  installManagers();
  ShellBridge* bridge = getInstance();
  GameNetWork::setEnvelopeUi(bridge);
  LoginNetWork::setDeviceIds(bridge);
  PlatformHooks::set(bridge);
  ModelHooks::push = bridge;
  // Only the recipe is stored here; the layer is built when the factory is called.
  AppDelegate::setLoadingLayerFactory([] { return EnterLoadingLayer::create(nullptr); });
  OvImageManager::getInstance()->setHttpClient(ImageHttpTransport::create());
}

void ShellBridge::uninstall() {
  uninstallManagers();
  GameNetWork::setEnvelopeUi(nullptr);
  LoginNetWork::setDeviceIds(nullptr);
  PlatformHooks::set(nullptr);
  ModelHooks::push = nullptr;
  AppDelegate::setLoadingLayerFactory({});
  OvImageManager::getInstance()->setHttpClient(nullptr);
}

void ShellBridge::showBusy() { GameNotificationManager::getInstance()->showLoadingBar(); }

void ShellBridge::hideBusy() { GameNotificationManager::getInstance()->hideLoadingBar(); }

void ShellBridge::showRetryAlert(const std::string& text, platform::Object* data,
                                 const platform::Callback<void(int, platform::Object*)>& onButton) {
  // show() can give no alert, and then there is nothing to raise. 15004 lies above the 10000 that
  // PopupManager gives its panels.
  if (Alert* alert = AlertManager::getInstance()->show(text, Alert::kYes, onButton, data)) {
    alert->setZOrder(kRetryAlertZOrder);
  }
}

void ShellBridge::showAlert(const std::string& text) { AlertManager::getInstance()->show(text, Alert::kYes); }

void ShellBridge::returnToLoginScene(int tag) {
  // Logged out first, so that whatever popToScene() runs already finds the login flag false.
  GlobalManager::getInstance()->setIsLogin(false);
  OvSceneManager::sharedManager()->popToScene(tag);
}

void ShellBridge::errorWarning(const std::string& code, int status) {
  GameNotificationManager::getInstance()->ErrorWarning(code, status);
}

std::string ShellBridge::GetIMEI() { return PlatformManager::getInstance()->getDeviceId(); }

void ShellBridge::pressBack() {
  // Without an Android manager the back key does nothing here.
  if (AndroidManager* android = PlatformManager::getInstance()->getAndroidManager()) android->PressBack();
}

void ShellBridge::setAlias(const std::string& alias) {
  PlatformManager::getInstance()->getCurrentPlatformImplementer()->setAlias(alias);
}
