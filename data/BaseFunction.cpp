/*
 * Ignores the login data by default, so models without any needn't override it.
 */
#include "data/BaseFunction.h"

void BaseFunction::InitData(const rapidjson::Value&) {}
