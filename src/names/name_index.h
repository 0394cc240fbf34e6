#pragma once
// An index of one name column of a built-in table: every filled slot, sorted
// by name, the slots of one name kept in slot order. A lookup finds the slots
// holding a name in a dozen comparisons instead of reading the whole table,
// and still meets them in the order a scan from slot 0 would, so the first
// slot that fits still wins.
#include <string_view>
#include <utility>
#include <vector>

struct NameSlot {
  std::u16string_view name;
  int slot;
};
using NameIndex = std::vector<NameSlot>;
using NameSlotRange = std::pair<NameIndex::const_iterator, NameIndex::const_iterator>;

// `names[slot]` is the name in that slot, or nullptr for an empty slot, which
// no lookup finds. The index points into the names; they must outlive it.
NameIndex F_IndexNames(const std::vector<const char16_t*>& names);

// The entries of `index` whose name is exactly `name` (case-sensitive, whole
// string), in slot order; an empty range when no slot holds it.
NameSlotRange F_SlotsNamed(const NameIndex& index, std::u16string_view name);
