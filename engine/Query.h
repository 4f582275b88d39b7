#pragma once

#include <algorithm>
#include <cassert>
#include <functional>
#include <iterator>

// Queries over lists. All of them keep list order, so a seeded battle always plays out the same way.

template <class List, class Predicate>
List Where(const List& list, Predicate keep) {
  List kept;
  for (const auto& entry : list) {
    if (std::invoke(keep, entry)) kept.push_back(entry);
  }
  return kept;
}

template <class List, class Predicate>
bool Any(const List& list, Predicate test) {
  return std::any_of(std::begin(list), std::end(list), [&](const auto& entry) { return std::invoke(test, entry); });
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The entry a stable ascending sort by `key` would put first. A tuple key orders by several things in turn.
template <class List, class Key>
const auto& FirstBy(const List& list, Key key) {
  assert(!list.empty());
  auto best = list.begin();
  auto bestKey = std::invoke(key, *best);
  for (auto entry = std::next(best); entry != list.end(); ++entry) {
    if (auto entryKey = std::invoke(key, *entry); entryKey < bestKey) {
      best = entry;
      bestKey = entryKey;
    }
  }
  return *best;
}
