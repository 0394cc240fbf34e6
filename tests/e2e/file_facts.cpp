/*
 * Reads an option file's facts straight from its bytes: FileNumber assembles little-endian fields,
 * and the count, id and name readers find records through PlayerOffset and TeamOffset plus field
 * offsets. Counts stop at a sentinel id and names stop at a zero byte or the end of their field. A
 * player's chooser item comes from the editor's nationality rows, compiled in here and turned once
 * into a lookup from code to row.
 */
#include "file_facts.h"

#include "optionfile/image.h"
#include "optionfile/nationalities.h"

#include <algorithm>

uint32_t FileNumber(const std::vector<uint8_t>& image, size_t offset, int bytes) {
  uint32_t value = 0;
  // Starts at the highest byte so each shift moves earlier bytes up; e.g. bytes 34 12 with bytes =
  // 2 give 0x1234.
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | (offset + i < image.size() ? image[offset + i] : 0);
  return value;
}

int PlayersIn(const std::vector<uint8_t>& image) {
  int count = 0;
  while (PlayerOffset(count) + 4 <= image.size() && PlayerIdIn(image, count) != 0) ++count;
  return count;
}

int TeamsIn(const std::vector<uint8_t>& image) {
  int count = 0;
  while (TeamOffset(count) + 2 <= image.size() && FileNumber(image, TeamOffset(count), 2) != 0xFFFF) ++count;
  return count;
}

uint32_t PlayerIdIn(const std::vector<uint8_t>& image, int player) {
  return FileNumber(image, PlayerOffset(player) + PlayerIdField, 4);
}

// The name up to its zero byte or the end of its field.
static std::wstring StoredNameAt(const std::vector<uint8_t>& image, size_t offset, size_t fieldSize) {
  std::wstring name;
  const size_t end = std::min(image.size(), offset + fieldSize);
  for (size_t at = offset; at < end && image[at] != 0; ++at) {
    wchar_t c = image[at];
    // A lead byte C2 to CF and its continuation byte are one character, as
    // the editor reads them.
    if (c >= 0xC2 && c <= 0xCF && at + 1 < end) c = static_cast<wchar_t>((c & 0x1F) << 6 | (image[++at] & 0x3F));
    name += c;
  }
  return name;
}

std::wstring InGameNameIn(const std::vector<uint8_t>& image, int player) {
  return StoredNameAt(image, PlayerOffset(player) + InGameNameField, InGameNameSize);
}

std::wstring TeamNameIn(const std::vector<uint8_t>& image, int team) {
  return StoredNameAt(image, TeamOffset(team) + TeamNameField, TeamRecordSize - TeamNameField);
}

std::wstring ShirtNameIn(const std::vector<uint8_t>& image, int player) {
  std::wstring name;
  for (size_t at = PlayerOffset(player) + ShirtNameField;
       at < PlayerOffset(player) + ShirtNameField + ShirtNameSize && at < image.size() && image[at] != 0; ++at)
    name += static_cast<wchar_t>(image[at]);
  return name;
}

// The editor's own rows, compiled here without the editor's code.
static const Nationality Rows[NationalityCount] = {
#include "optionfile/nationality_rows.inc"
};

const wchar_t* NationalityItem(int item) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t must be a UTF-16 unit");
  // Any index outside the table, NationalityItems - 1 included, gives the closing item's text.
  const char16_t* text = item >= 0 && item < NationalityCount ? Rows[item].name : u"所有球员";
  return reinterpret_cast<const wchar_t*>(text);
}

int NationalityItemOf(const std::vector<uint8_t>& image, int player) {
  // The first row of each of the 65536 codes, worked out once.
  static const std::vector<uint8_t> firstRow = [] {
    // Codes that no row carries keep the last item.
    std::vector<uint8_t> first(0x10000, NationalityItems - 1);
    // Going from the last row to the first leaves the earliest row for a code that several rows
    // share.
    for (int row = NationalityCount - 1; row >= 0; --row) first[Rows[row].code & 0xFFFF] = static_cast<uint8_t>(row);
    return first;
  }();
  // A 2-byte field is at most 0xFFFF, so it always falls inside the table.
  return firstRow[FileNumber(image, PlayerOffset(player) + NationalityField, 2)];
}
