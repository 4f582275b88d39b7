#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Object.h"

// Sends the tutorial progress to the server (29000) each time a section is marked done, and keeps the player's copy
// once the server has taken it. The hub installs it as the guide's section-finish handler. A section that ends while a
// save is on its way is saved after it: the envelope would drop a second request of the code.
class GuideProgressSaver : public platform::Object {
 public:
  static GuideProgressSaver* create() { return platform::make<GuideProgressSaver>(); }

  void onSectionFinish(int sectionId);

  // The status of a 29000 answer.
  static int savedStatus(const rapidjson::Value& answer);

 private:
  void onSaved(const rapidjson::Value& json, const std::string& params);

  void onResend(float);

  bool again_ = false;
};
