#pragma once

#include <string>

#include "app/ScreenHooks.h"
#include "data/ModelHooks.h"
#include "net/EnvelopeUi.h"
#include "net/LoginNetWork.h"

// The shell's side of the seams the lower layers leave open: the request envelope's busy bar, alerts, toasts and way
// back to the login scene; the device id of the login requests; the back key and the device id of the scene
// manager; the player model's push alias; the image manager's downloads; and the managers' own: the models' notices
// and alerts, the resource bars' popup queues, the transport's trace.
class ShellBridge : public EnvelopeUi, public DeviceIdSource, public PlatformHooks, public PushAlias {
 public:
  static constexpr int kRetryAlertZOrder = 15004;

  static ShellBridge* getInstance();
  // Registers every seam; the application calls it before the first scene.
  static void install();
  static void uninstall();
  // The managers' seams alone, for a program (or test) that stands in for the rest itself.
  static void installManagers();
  static void uninstallManagers();

  void showBusy() override;
  void hideBusy() override;
  void showRetryAlert(const std::string& text, platform::Object* data,
                      const platform::Callback<void(int, platform::Object*)>& onButton) override;
  void showAlert(const std::string& text) override;
  // A forced log-out: the player is logged out, then the stack pops back to the login scene.
  void returnToLoginScene(int tag) override;
  void errorWarning(const std::string& code, int status) override;

  std::string GetIMEI() override;
  void pressBack() override;
  std::string getIMEI() override { return GetIMEI(); }
  void setAlias(const std::string& alias) override;
};
