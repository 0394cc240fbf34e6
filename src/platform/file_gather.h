#pragma once
// Small writes gathered into large ones, for the file backends. The players
// list arrives one line per File_Write; handing every line to the system on
// its own costs a system call per line, which made the export many times
// slower than building the lines. The backends keep the bytes of small
// writes and hand them over in loads of GatherBytes, and the rest when the
// file is committed. A failure of the system write shows at the File_Write
// or the commit that hands the load over; either way the replace is given up
// and the target stays as it was.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t GatherBytes = size_t{1} << 16;

// Hands the gathered bytes to `writeOut(bytes, size)`, which returns false on
// failure, and empties `pending`.
template <typename WriteOut>
bool File_Drain(std::vector<uint8_t>& pending, WriteOut writeOut) {
  const bool ok = pending.empty() || writeOut(pending.data(), pending.size());
  pending.clear();
  return ok;
}

// Adds `size` bytes to `pending`, handing a full load over first; a write of
// a whole load or more goes straight through, without a copy.
template <typename WriteOut>
bool File_Gather(std::vector<uint8_t>& pending, const void* data, size_t size, WriteOut writeOut) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  if (pending.size() + size > GatherBytes && !File_Drain(pending, writeOut)) return false;
  if (size >= GatherBytes) return writeOut(bytes, size);
  pending.insert(pending.end(), bytes, bytes + size);
  return true;
}
