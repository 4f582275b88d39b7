/*
 * Routes each draw to the installed source, or to lrand48 when there is none; Seed sets only the
 * lrand48 sequence and leaves an installed source in place.
 */
#include "engine/Random.h"

#include <cstdlib>
#include <utility>

namespace {

Random::Source replacement;

}  // namespace

void Random::Seed(long seed) { srand48(seed); }

void Random::SetSource(Source source) { replacement = std::move(source); }

long Random::Next() { return replacement ? replacement() : lrand48(); }
