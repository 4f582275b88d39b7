#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/base/BindableVO.h"

// One game server of the server list.
class GameServerVO : public BindableVO {
 public:
  // The texts "name", "pid" and "url" of the entry; missing ones read as empty. Neither flag is set.
  static GameServerVO* create(const rapidjson::Value& json);
  static GameServerVO* create(std::string name, std::string pid, std::string url);

  const std::string& getName() const { return name_; }
  const std::string& getPid() const { return pid_; }
  const std::string& getUrl() const { return url_; }
  // The server the player used last.
  bool isCurrent() const { return current_; }
  void setCurrent(bool current) { current_ = current; }
  bool getSelected() const { return selected_; }
  // Reports the property "selected" when the flag changes.
  void setSelected(bool selected);

 private:
  std::string name_;
  std::string pid_;
  std::string url_;
  bool current_ = false;
  bool selected_ = false;
};
