/*
 * Holds one process-wide introducer pointer, null until set is called.
 */
#include "kit/KitModel.h"

namespace {
ICardIntroducer* introducer = nullptr;
}

void ICardIntroducer::set(ICardIntroducer* value) { introducer = value; }

ICardIntroducer* ICardIntroducer::get() { return introducer; }
