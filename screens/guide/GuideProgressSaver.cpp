#include "screens/guide/GuideProgressSaver.h"

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "platform/Log.h"
#include "screens/guide/GuideManager.h"

void GuideProgressSaver::onSectionFinish(int) {
  if (GameNetWork::getPendingRequest("29000")) {
    again_ = true;
    return;
  }
  GuideNetWork::getInstance()->saveGuideStep(GuideManager::getInstance()->getProgress(),
                                             {this, &GuideProgressSaver::onSaved});
}

int GuideProgressSaver::savedStatus(const rapidjson::Value& answer) {
  // The save's own element, or the answer's first one when none names the request: a refusal without "o" is still
  // a refusal, not a save that went through.
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(GameUtils::GetOInJsonOrFirst(answer, 29000), "status"));
}

void GuideProgressSaver::onSaved(const rapidjson::Value& json, const std::string& params) {
  if (again_) {
    again_ = false;
    GameUtils::delayCall(0, {this, &GuideProgressSaver::onResend});
  }
  if (savedStatus(json) != 0) return;
  GameModel::getInstance()->getPlayer()->guide = GameNetWork::getParameter(params, "t=");
  platform::logInfo("saved progress is %s", GameModel::getInstance()->getPlayer()->guide);
}

void GuideProgressSaver::onResend(float) { onSectionFinish(-1); }
