/*
 * Shows short-lived nodes that rise, fade or do both, then take themselves away and report through
 * a callback. Each item is held twice, by its parent and by items_, which lets clear find the ones
 * still floating. The action ends in an instant step that calls removeItem and then the callback.
 * The text classes build their own items, while NodeAnimatedText animates a node given by the
 * caller.
 */
#include "kit/UIAnimatedText.h"

#include <algorithm>
#include <utility>

#include "kit/ItemView.h"
#include "kit/OvText.h"
#include "kit/RGBALayout.h"
#include "platform/Label.h"

using platform::Action;
using platform::Node;
using platform::Ref;

namespace {

constexpr float kFloatSeconds = 1;
constexpr platform::Point kRiseBy{0, 50};
// Below zero, so the copies are drawn behind the text of the label they are children of.
constexpr int kStrokeZOrder = -1;

// Rise and fade share one duration and run together, and the ending follows them in the sequence.
// A rising item placed at y 100 ends at y 150.
Action* floating(int flags, float seconds, Action* ending) {
  return platform::action::sequence(
      {platform::action::spawn({
           flags & animated_text::kRise ? platform::action::moveBy(seconds, kRiseBy) : nullptr,
           flags & animated_text::kFade ? platform::action::fadeOut(seconds) : nullptr,
       }),
       ending});
}

void removeFrom(std::vector<Ref<Node>>& items, Node* item) {
  std::erase_if(items, [item](const Ref<Node>& live) { return live.get() == item; });
}

OvText* floatingText(const std::string& text, platform::Color color, float fontSize) {
  OvText* label = OvText::create();
  label->setText(text);
  label->setColor(color);
  label->setFontSize(fontSize);
  return label;
}

void removeAll(std::vector<Ref<Node>>& items) {
  // The exchange empties the list before the first removal, so code run by a removal finds no
  // stale entries; the old list holds its references until the loop is over.
  for (const Ref<Node>& item : std::exchange(items, {})) item->removeFromParent();
}

}  // namespace

UIAnimatedText::~UIAnimatedText() = default;

Action* UIAnimatedText::getTextAction(int flags, const Callback& callback) {
  // One step removes the item and then calls back: once the item is off the stage no further step of it would run.
  return floating(flags, kFloatSeconds, platform::action::instant([self = platform::Weak(this), callback](Node& node) {
                    const Callback then = callback;  // Removing the item ends this action and all it holds.
                    // The weak reference allows for an owner that is already gone: the removal is
                    // then skipped and the callback still runs.
                    if (UIAnimatedText* owner = self.get()) owner->removeItem(&node);
                    then();
                  }));
}

// An item off the stage runs no further step, so the callbacks of cleared items are not called.
void UIAnimatedText::clear() { removeAll(items_); }

void UIAnimatedText::addItem(Node* item, platform::Point point, int flags, const Callback& callback) {
  items_.emplace_back(item);
  addChild(item);
  // The rise is relative, so this point is where it starts.
  item->setPosition(point);
  item->runAction(getTextAction(flags, callback));
}

void UIAnimatedText::removeItem(Node* item) {
  // Without this reference the item could be destroyed while it is being taken out of the list and
  // its parent.
  const Ref<Node> kept{item};
  removeFrom(items_, item);
  item->removeFromParent();
}

OvAnimatedText* OvAnimatedText::create() { return platform::makeInitialized<OvAnimatedText>(); }

void OvAnimatedText::show(const std::string& text, platform::Point point, platform::Color color, float fontSize,
                          int flags, const Callback& callback) {
  addItem(floatingText(text, color, fontSize), point, flags, callback);
}

OvAnimatedTextWithIcon* OvAnimatedTextWithIcon::create() { return platform::makeInitialized<OvAnimatedTextWithIcon>(); }

void OvAnimatedTextWithIcon::show(const std::string& text, platform::Point point, platform::Color color, float fontSize,
                                  int objectType, int flags, const Callback& callback) {
  RGBALayout* row = RGBALayout::create();
  row->setLayoutType(platform::ui::Layout::Type::kHorizontal);
  auto* centred = platform::ui::LinearLayoutParameter::create();
  centred->setGravity(platform::ui::LinearLayoutParameter::Gravity::kCenterVertical);
  ItemIcon* icon = ItemIcon::create();
  icon->setItemType(objectType);
  OvText* label = floatingText(text, color, fontSize);
  // Widths add up and the greatest height counts: an icon of 40 by 40 beside a label of 60 by 20
  // makes a row of 100 by 40.
  platform::Size size;
  for (platform::ui::Widget* part :
       {static_cast<platform::ui::Widget*>(icon), static_cast<platform::ui::Widget*>(label)}) {
    part->setLayoutParameter(centred);
    row->addChild(part);
    size.width += part->getSize().width;
    size.height = std::max(size.height, part->getSize().height);
  }
  // Sized to its parts, so that they stand inside the row rather than below its corner.
  row->setSize(size);
  addItem(row, point, flags, callback);
}

NodeAnimatedText::~NodeAnimatedText() = default;

// Unlike addItem, this leaves the node's position as the caller set it and takes the duration as
// an argument.
void NodeAnimatedText::addText(Node* node, int flags, const Callback& callback, float seconds) {
  items_.emplace_back(node);
  addChild(node);
  node->runAction(
      floating(flags, seconds, platform::action::instant([self = platform::Weak(this), callback](Node& item) {
                 // Copied to the stack because removing the item ends the action that owns the
                 // captured callback.
                 const Callback then = callback;
                 // The callback receives the node after the list and the parent have let go of it,
                 // so a reference must last until the call returns.
                 const Ref<Node> kept{&item};
                 if (NodeAnimatedText* owner = self.get()) owner->removeItem(&item);
                 then(&item);
               })));
}

void NodeAnimatedText::clear() { removeAll(items_); }

void NodeAnimatedText::removeItem(Node* item) {
  const Ref<Node> kept{item};
  removeFrom(items_, item);
  item->removeFromParent();
}

// Fakes an outline with four black copies of the text, each shifted one way from the centre. A
// label of 100 by 30 with a stroke of 2 gets copies at (50, 17), (50, 13), (48, 15) and (52, 15).
// The copies are children of the returned label, so they move with it.
platform::Label* FontStroke::textAddStroke(const std::string& text, const std::string& fontName, float fontSize,
                                           platform::Color color, float strokeWidth) {
  platform::Label* label = platform::Label::create(text, fontName, fontSize);
  label->setColor(color);
  const platform::Size size = label->getContentSize();
  const platform::Point centre{size.width / 2, size.height / 2};
  const platform::Point offsets[] = {{0, strokeWidth}, {0, -strokeWidth}, {-strokeWidth, 0}, {strokeWidth, 0}};
  for (const platform::Point offset : offsets) {
    platform::Label* copy = platform::Label::create(text, fontName, fontSize);
    copy->setColor({0, 0, 0});
    copy->setPosition(centre + offset);
    label->addChild(copy, kStrokeZOrder);
  }
  return label;
}
