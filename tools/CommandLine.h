#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sim {

enum ExitCode { kDone = 0, kFailed = 1, kBadInput = 2 };

// The battle-sim program. `arguments` leaves out the program's name.
ExitCode Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace sim
