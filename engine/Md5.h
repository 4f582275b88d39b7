#pragma once

#include <string>
#include <string_view>

// The MD5 digest as 32 lower-case hexadecimal digits. Throws std::runtime_error when the system's crypto policy
// forbids MD5.
std::string Md5Hex(std::string_view data);
