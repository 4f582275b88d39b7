#pragma once

#include <string>

#include "platform/Containers.h"

namespace platform {

// Reads an XML property list into an autoreleased dictionary of Dictionary, Array and String values: every scalar is
// held as its text, booleans as "true" and "false". A missing file gives an empty dictionary; so does a malformed one,
// with a logged error.
Dictionary* readPropertyList(const std::string& file);

}  // namespace platform
