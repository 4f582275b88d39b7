#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvLayer.h"
#include "kit/OvEditBox.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

// One of the two animated character buttons of the new-player scene.
class RoleButtonProxy : public platform::Object {
 public:
  using SelectedHandler = platform::Callback<void(RoleButtonProxy*)>;

  static RoleButtonProxy* create(platform::ui::Widget* button, int gender, const std::string& normal,
                                 const std::string& tween, const std::string& selected);
  bool init(platform::ui::Widget* button, int gender, const std::string& normal, const std::string& tween,
            const std::string& selected);

  // Nothing when unchanged. Animated, the tween plays once before the new idle loop starts.
  void setSelected(bool selected, bool animate);
  bool getSelected() const { return selected_; }
  void setSelectedHandler(const SelectedHandler& handler) { handler_ = handler; }
  int getGender() const { return gender_; }

 private:
  void onButtonTouch(platform::Object* sender, platform::ui::TouchEventType type);
  void playIdle();
  platform::Action* animation(const std::string& name) const;
  platform::Action* tween(bool reversed) const;

  int gender_ = 1;
  std::string normal_, tween_, selectedAnimation_;
  bool selected_ = false;
  SelectedHandler handler_;
  platform::Ref<platform::Sprite> sprite_;
};

// Gender and nickname of a player who has none yet; the answer opens the hub.
class NewPlayerLayer : public OvLayer {
 public:
  static constexpr char kLayoutFile[] = "_lo_newPlayer.json";

  static NewPlayerLayer* create(platform::Object* argument) {
    return platform::makeInitialized<NewPlayerLayer>(argument);
  }

  using OvLayer::init;
  bool init(platform::Object* argument) override;

  void GetRandomButton();
  void onRandomButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onGenderSelected(RoleButtonProxy* proxy);
  void onStartButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void HTTP_RECEIVE_NewPlayer(const rapidjson::Value& answer, const std::string& query);

  RoleButtonProxy* getSelectedProxy() const { return selected_; }

 private:
  RoleButtonProxy* selected_ = nullptr;  // one of the two proxies below
  OvEditBox* nickNameInput_ = nullptr;
  platform::Ref<RoleButtonProxy> male_;
  platform::Ref<RoleButtonProxy> female_;
  platform::Ref<platform::Dictionary> names_;
  std::string lastRandomName_;
};
