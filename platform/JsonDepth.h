#pragma once

namespace platform {

// How deep the client lets JSON nest, whatever it reads: the servers' answers, the layouts, the values of a battle
// record. Deeper input is refused or cut there, so that no walk over it, recursive or not, meets more levels.
inline constexpr int kMaxJsonDepth = 64;

}  // namespace platform
