#pragma once

#include <string>

#include "platform/Callback.h"

namespace platform {
class Object;
}

// What the request envelope and the request classes show on screen: the busy bar, the alerts, the error toasts and
// the way back to the login scene. The screen framework implements it and registers it with
// GameNetWork::setEnvelopeUi; until then these calls do nothing.
class EnvelopeUi {
 public:
  virtual ~EnvelopeUi() = default;

  virtual void showBusy() = 0;
  virtual void hideBusy() = 0;
  // A one-button alert over everything else (z-order 15004). Its button calls onButton with the button number and
  // the data, which the alert keeps alive until then.
  virtual void showRetryAlert(const std::string& text, platform::Object* data,
                              const platform::Callback<void(int, platform::Object*)>& onButton) = 0;
  // A one-button alert whose button only closes it.
  virtual void showAlert(const std::string& text) = 0;
  // Pops the scene stack back to the scene of that tag.
  virtual void returnToLoginScene(int tag) = 0;
  // The toast of an answer's status, looked up by request code and status.
  virtual void errorWarning(const std::string& code, int status) = 0;
};
