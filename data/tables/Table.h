#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

// A table loaded from one data file: its records in file order, looked up by key. A later record under a key already
// present takes the earlier one's place. Records never move, so a pointer to one stays valid for the table's life.
template <class Key, class Record>
class Table {
 public:
  // Replaces the record under that key, or appends it. The key may be a member of the record.
  Record& insert(const Key& key, Record&& record) {
    const auto [found, added] = index_.try_emplace(key, records_.size());
    if (added) return records_.emplace_back(std::move(record));
    return records_[found->second] = std::move(record);
  }

  // Null when absent.
  const Record* find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &records_[found->second];
  }
  Record* find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &records_[found->second];
  }

  // The record under the key, a new default one when absent.
  Record& operator[](const Key& key) {
    const auto [found, added] = index_.try_emplace(key, records_.size());
    if (added) return records_.emplace_back();
    return records_[found->second];
  }

  int size() const { return static_cast<int>(records_.size()); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }

 private:
  std::deque<Record> records_;
  std::unordered_map<Key, std::size_t> index_;
};

// Rows in file order, or in the order the loader sorts them into. Position n counts from 1 unless a table says not.
template <class Record>
using Rows = std::deque<Record>;

// The record at a 1-based position; null outside the rows.
template <class Record>
const Record* atPosition(const Rows<Record>& rows, int position) {
  return position >= 1 && position <= static_cast<int>(rows.size()) ? &rows[position - 1] : nullptr;
}
