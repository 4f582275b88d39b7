/*
 * Keeps delegates paired with weak references to their owners and passes a key to those still
 * registered and alive.
 */
#include "platform/Keypad.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

void KeypadDispatcher::addDelegate(Object* owner, KeypadDelegate* delegate) {
  if (!require(owner && delegate, "a keypad delegate needs an owner")) return;
  // Dead entries go first, since a new delegate may have the address of a dead one and would be
  // taken for known.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.get(); });
  const bool known = std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.delegate == delegate; });
  if (!known) entries_.push_back({owner, delegate});
}

void KeypadDispatcher::removeDelegate(const KeypadDelegate* delegate) {
  for (Entry& entry : entries_) {
    // The entry is blanked, not erased; without an owner it is skipped, and the next addDelegate()
    // sweeps it out.
    if (entry.delegate == delegate) entry = {};
  }
}

void KeypadDispatcher::dispatchKeypad(Key key) {
  // Handlers may change entries_, so the walk uses a copy and checks each entry against the live
  // list. Delegates added meanwhile wait for the next key.
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& entry : snapshot) {
    const bool stillThere = std::ranges::any_of(
        entries_, [&](const Entry& current) { return current.delegate == entry.delegate && current.owner.get(); });
    if (!stillThere || !entry.owner.get()) continue;
    // Keeps the owner alive until its handler returns, even if the handler drops the last other
    // reference.
    const Ref<Object> keepAlive{entry.owner.get()};
    if (key == Key::kBack) {
      entry.delegate->keyBackClicked();
    } else {
      entry.delegate->keyMenuClicked();
    }
  }
}

}  // namespace platform
