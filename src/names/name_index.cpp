#include "names/name_index.h"

#include <algorithm>

// A type rather than a function, so that the sort and the search inline it.
struct ByName {
  bool operator()(const NameSlot& a, const NameSlot& b) const { return a.name < b.name; }
};

NameIndex F_IndexNames(const std::vector<const char16_t*>& names) {
  NameIndex index;
  for (size_t slot = 0; slot < names.size(); ++slot) {
    if (names[slot]) index.push_back({names[slot], static_cast<int>(slot)});
  }
  // Stable, so that the slots of one name stay in slot order.
  std::stable_sort(index.begin(), index.end(), ByName());
  return index;
}

NameSlotRange F_SlotsNamed(const NameIndex& index, std::u16string_view name) {
  return std::equal_range(index.begin(), index.end(), NameSlot{name, 0}, ByName());
}
