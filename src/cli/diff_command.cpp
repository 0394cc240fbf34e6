// diff: which player records and which rosters differ between two files,
// each player's differences told by the fields the panel decodes.
#include "cli/cli.h"

#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_fields.h"
#include "optionfile/rosters.h"

#include <algorithm>
#include <memory>

// A decoded field and the bytes of the record it is read from.
struct DecodedField {
  // name is the JSON key; first and length are the byte range within a player record that the
  // field is read from; value reads the field of one player from the installed image.
  const char* name;
  uint32_t first, length;
  Json (*value)(uint32_t index);
};

// Entry 0 must stay the id, because DiffPlayers reports oldFields[n][0] as the player's id.
static const DecodedField PlayerFields[] = {
    {"id", PlayerIdField, 4, [](uint32_t i) { return Json(F_GetPlayerID(i)); }},
    {"in_game", InGameNameField, InGameNameSize, [](uint32_t i) { return Json(Utf8(F_UTF8toUnicode(i, 1))); }},
    {"shirt", ShirtNameField, ShirtNameSize, [](uint32_t i) { return Json(Utf8(F_ShirtName(i))); }},
    {"nationality", NationalityField, 2, [](uint32_t i) { return Json(Utf8(F_NationalityText(i))); }},
    {"age", AgeField, 1, [](uint32_t i) { return Json(F_GetAge(i)); }},
    {"height", HeightField, 1, [](uint32_t i) { return Json(F_GetHeight(i)); }},
    {"weight", WeightField, 1, [](uint32_t i) { return Json(F_GetWeight(i)); }},
    {"position", PositionField, 1, [](uint32_t i) { return Json(Utf8(F_GetRegisteredPosition(i))); }},
};
constexpr size_t PlayerFieldCount = sizeof(PlayerFields) / sizeof(PlayerFields[0]);
using DecodedPlayer = std::vector<Json>;  // one value per PlayerFields entry

// A side keeps its own copy of the file's bytes, so both files can be compared byte by byte while
// the core holds only one of them installed at a time.
struct DiffSide {
  std::vector<uint8_t> image;
  uint32_t players, rosters;
};

// Installing is needed to count this file's players and rosters; it leaves this side installed
// until the next side replaces it. A refused file fails with exit code 2.
static DiffSide ReadSide(const std::string& path) {
  DiffSide side;
  side.image = Cli_ReadOptionFile(path, ExitDiffTrouble);
  Cli_InstallOptionFile(side.image);
  side.players = static_cast<uint32_t>(PlayersAmount);
  side.rosters = F_CountRosters();
  return side;
}

static bool SameBytes(const DiffSide& a, const DiffSide& b, uint32_t offset, uint32_t length) {
  return std::equal(a.image.begin() + offset, a.image.begin() + offset + length, b.image.begin() + offset);
}

// The decoded fields of each listed player of the side's image.
static std::vector<DecodedPlayer> Decode(const DiffSide& side, const std::vector<uint32_t>& players) {
  // The field readers read the core's installed image, so each side is installed again before its
  // players are decoded; Decode(a) followed by Decode(b) leaves B installed.
  Cli_InstallOptionFile(side.image);
  std::vector<DecodedPlayer> decoded;
  for (uint32_t index : players) {
    DecodedPlayer fields;
    for (const DecodedField& field : PlayerFields) fields.push_back(field.value(index));
    decoded.push_back(fields);
  }
  return decoded;
}

// One changed item named by `key` (its offset, its slot), with both values.
static Json ChangeAt(const char* key, uint32_t at, const Json& old, const Json& now) {
  Json change;
  change[key] = at;
  change["old"] = old;
  change["new"] = now;
  return change;
}

// The bytes that differ and that no differing decoded field accounts for:
// a change of bits a field does not decode shows here.
static Json RawDifferences(const DiffSide& a, const DiffSide& b, uint32_t base, uint32_t length,
                           const std::vector<std::pair<uint32_t, uint32_t>>& explained) {
  Json raw = Json::array();
  // k is an offset within the record, the same frame as the ranges in explained. A byte that
  // changed while its field's decoded value stayed equal is not in explained, so it is listed
  // here.
  for (uint32_t k = 0; k < length; ++k) {
    const uint8_t old = a.image[base + k], now = b.image[base + k];
    if (old == now) continue;
    const bool accounted = std::any_of(explained.begin(), explained.end(), [k](const auto& range) {
      return k >= range.first && k < range.first + range.second;
    });
    if (accounted) continue;
    raw.push_back(ChangeAt("offset", k, old, now));
  }
  return raw;
}

static Json OldNew(const Json& old, const Json& now) {
  Json change;
  change["old"] = old;
  change["new"] = now;
  return change;
}

static bool DiffPlayers(const DiffSide& a, const DiffSide& b) {
  // Only players both files hold are compared byte by byte; the others are printed afterwards as
  // only in A or only in B.
  const uint32_t shared = std::min(a.players, b.players);
  std::vector<uint32_t> differing;
  for (uint32_t index = 0; index < shared; ++index) {
    if (!SameBytes(a, b, PlayerOffset(index), PlayerRecordSize)) differing.push_back(index);
  }
  // Both decodes finish before any line is printed, because each one reinstalls its side's image.
  const std::vector<DecodedPlayer> oldFields = Decode(a, differing), newFields = Decode(b, differing);
  for (size_t n = 0; n < differing.size(); ++n) {
    Json line;
    line["player"] = differing[n];
    // The id shown is A's; a changed id also appears under fields.
    line["id"] = oldFields[n][0];
    Json fields = Json::object();
    std::vector<std::pair<uint32_t, uint32_t>> explained;
    for (size_t f = 0; f < PlayerFieldCount; ++f) {
      // A field is reported only when its decoded JSON value changed, and only then does its byte
      // range count as explained.
      if (oldFields[n][f] == newFields[n][f]) continue;
      fields[PlayerFields[f].name] = OldNew(oldFields[n][f], newFields[n][f]);
      explained.emplace_back(PlayerFields[f].first, PlayerFields[f].length);
    }
    line["fields"] = fields;
    line["raw"] = RawDifferences(a, b, PlayerOffset(differing[n]), PlayerRecordSize, explained);
    Cli_PrintLine(line);
  }
  for (uint32_t index = shared; index < std::max(a.players, b.players); ++index) {
    Json line;
    line["player"] = index;
    line["only_in"] = index < a.players ? "A" : "B";
    Cli_PrintLine(line);
  }
  // A different player count alone counts as a difference, even when every shared record matches.
  return !differing.empty() || a.players != b.players;
}

static Json Slot(const DiffSide& side, uint32_t team, uint32_t slot) {
  Json entry;
  // Read straight from the side's copied bytes rather than the installed image, so neither side
  // needs installing here.
  entry["id"] = ReadU32(side.image.data(), static_cast<uint32_t>(side.image.size()), RosterSlotOffset(team, slot));
  entry["shirt_number"] = ReadU8(side.image.data(), static_cast<uint32_t>(side.image.size()), ShirtNumberOffset(team, slot));
  return entry;
}

static bool DiffRosters(const DiffSide& a, const DiffSide& b) {
  const uint32_t shared = std::min(a.rosters, b.rosters);
  bool differ = a.rosters != b.rosters;
  for (uint32_t team = 0; team < shared; ++team) {
    if (SameBytes(a, b, RosterOffset(team), RosterRecordSize)) continue;
    differ = true;
    Json slots = Json::array();
    for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
      const Json old = Slot(a, team, slot), now = Slot(b, team, slot);
      if (old == now) continue;
      slots.push_back(ChangeAt("slot", slot, old, now));
    }
    Json line;
    line["roster"] = team;
    line["slots"] = slots;
    // The ids take 4 bytes per slot and the shirt numbers 1; changes there already show in slots,
    // so raw lists only the other bytes of the record.
    line["raw"] = RawDifferences(a, b, RosterOffset(team), RosterRecordSize,
                                 {{RosterSlotIdsField, 4 * RosterSlots}, {RosterShirtNumbersField, RosterSlots}});
    Cli_PrintLine(line);
  }
  for (uint32_t team = shared; team < std::max(a.rosters, b.rosters); ++team) {
    Json line;
    line["roster"] = team;
    line["only_in"] = team < a.rosters ? "A" : "B";
    Cli_PrintLine(line);
  }
  return differ;
}

void Cli_AddDiffCommand(CLI::App& app, CliRun& run, int& exitCode) {
  // The paths sit in a shared_ptr that the callbacks capture, so the strings CLI11 fills while
  // parsing outlive this function.
  auto paths = std::make_shared<std::pair<std::string, std::string>>();
  CLI::App* diff = app.add_subcommand(
      "diff", "The player records and rosters that differ between A and B; exit 0 same, 1 differ, 2 trouble");
  diff->add_option("A", paths->first, "decrypted option file (old)")->required();
  diff->add_option("B", paths->second, "decrypted option file (new)")->required();
  // The callback only stores the work in run; it runs later, when the caller invokes run. run and
  // exitCode are captured by reference, so both must outlive the run.
  diff->callback([&run, &exitCode, paths] {
    run = [&exitCode, paths] {
      const DiffSide a = ReadSide(paths->first), b = ReadSide(paths->second);
      const bool playersDiffer = DiffPlayers(a, b);
      const bool rostersDiffer = DiffRosters(a, b);
      // A file that cannot be read has already thrown with code 2, so only 0 or 1 is set here.
      exitCode = playersDiffer || rostersDiffer ? ExitDiffer : 0;
    };
  });
}
