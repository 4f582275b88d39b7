#pragma once

#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/Label.h"
#include "platform/ui/Widget.h"

// Texts that rise and fade over a screen, then remove themselves.
namespace animated_text {

enum Flags { kRise = 1, kFade = 2 };

}  // namespace animated_text

// The floating items still alive are held, so that clear() can reach those still moving.
class UIAnimatedText : public platform::ui::Widget {
 public:
  using Callback = platform::Callback<void()>;

  ~UIAnimatedText() override;

  // Rises by 50 (kRise) and fades out (kFade) together over a second, then removes the item and calls back.
  platform::Action* getTextAction(int flags, const Callback& callback);
  // Removes every live item; a screen calls it when it leaves.
  void clear();
  int getLiveCount() const { return static_cast<int>(items_.size()); }

 protected:
  void addItem(platform::Node* item, platform::Point point, int flags, const Callback& callback);

 private:
  void removeItem(platform::Node* item);

  std::vector<platform::Ref<platform::Node>> items_;
};

class OvAnimatedText : public UIAnimatedText {
 public:
  static OvAnimatedText* create();

  // An OvText (so a "UI_KEY_" text is translated) at the point, in the colour and size.
  void show(const std::string& text, platform::Point point, platform::Color color, float fontSize, int flags,
            const Callback& callback = {});
};

// A row of an item icon and a text, rising and fading as one (a reward and its amount).
class OvAnimatedTextWithIcon : public UIAnimatedText {
 public:
  static OvAnimatedTextWithIcon* create();

  // The icon of the item type, then an OvText; the row's lower-left corner is at the point and both are centred on
  // its height.
  void show(const std::string& text, platform::Point point, platform::Color color, float fontSize, int objectType,
            int flags, const Callback& callback = {});
};

// The same on a plain node, with a duration of the caller's choice.
class NodeAnimatedText : public platform::Node {
 public:
  using Callback = platform::Callback<void(platform::Object*)>;

  static NodeAnimatedText* create() { return platform::make<NodeAnimatedText>(); }
  ~NodeAnimatedText() override;

  // The callback receives the node.
  virtual void addText(platform::Node* node, int flags, const Callback& callback, float seconds);
  void clear();
  int getLiveCount() const { return static_cast<int>(items_.size()); }

 private:
  void removeItem(platform::Node* item);

  std::vector<platform::Ref<platform::Node>> items_;
};

// The floating-text node under the name the battle board's notifications derive from.
using CCAnimatedText = NodeAnimatedText;

// Draws an outline by putting four black copies of a text behind it. Nothing uses it; kept for screens that draw
// their own outlines.
class FontStroke {
 public:
  static platform::Label* textAddStroke(const std::string& text, const std::string& fontName, float fontSize,
                                        platform::Color color, float strokeWidth);
};
