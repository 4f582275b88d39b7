#pragma once

#include <string>
#include <string_view>

// The text with the values of its secret pairs replaced by "***": query pairs (name=value) and JSON members
// ("name":value) whose name holds "psw", "pwd", "password", "key", "sign", "token" or "receipt", in any case.
std::string maskTraceSecrets(std::string_view text);
