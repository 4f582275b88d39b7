/*
 * Turns a JSON entry or three plain texts into a server object; the JSON form only reads the texts
 * and leaves construction to the other create.
 */
#include "app/base/GameServerVO.h"

#include "app/base/GameUtils.h"

GameServerVO* GameServerVO::create(const rapidjson::Value& json) {
  return create(GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "name")),
                GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "pid")),
                GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "url")));
}

GameServerVO* GameServerVO::create(std::string name, std::string pid, std::string url) {
  auto* server = platform::make<GameServerVO>();
  server->name_ = std::move(name);
  server->pid_ = std::move(pid);
  server->url_ = std::move(url);
  return server;
}

void GameServerVO::setSelected(bool selected) {
  // An unchanged flag returns here, so choosing the selected server again notifies no listener.
  if (selected == selected_) return;
  selected_ = selected;
  excutePropertyChange("selected");
}
