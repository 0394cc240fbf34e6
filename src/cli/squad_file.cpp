/*
 * Moves one team's roster between the open image and a JSON text. Squad_Text writes the team, its
 * id and each slot's player id and shirt number. Squad_Parse checks such text and fills a Squad
 * without touching the image. Squad_UnknownIds and Squad_Apply then work on that Squad.
 * Squad_Parse fills slots in order and stops at the first bad one, so a Squad is whole only when
 * Squad_Parse returns an empty string.
 */
#include "cli/squad_file.h"

#include "optionfile/rosters.h"

#include <nlohmann/json.hpp>

using SquadJson = nlohmann::ordered_json;

std::string Squad_Text(uint32_t team) {
  // Ordered JSON keeps the keys in the order they are set: "team", "team_id", then "slots".
  SquadJson squad;
  squad["team"] = team;
  squad["team_id"] = F_GetTeamID(0, team);
  SquadJson slots = SquadJson::array();
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
    SquadJson entry;
    entry["id"] = F_GetTeamPlayerID(team, slot);
    entry["shirt_number"] = F_GetShirtNumber(team, slot);
    slots.push_back(entry);
  }
  squad["slots"] = slots;
  return squad.dump(2) + "\n";
}

// A whole number of the JSON within [0, maximum], into `value`.
static bool ReadNumber(const SquadJson& entry, const char* key, uint64_t maximum, uint64_t& value) {
  const auto field = entry.find(key);
  // Only a non-negative integer passes: -1, 7.0 and "7" all fail.
  if (field == entry.end() || !field->is_number_unsigned()) return false;
  value = field->get<uint64_t>();
  return value <= maximum;
}

std::string Squad_Parse(const std::vector<uint8_t>& text, Squad& squad) {
  // With exceptions off, bad text gives a discarded value instead of throwing. "team" and
  // "team_id" are never read back.
  const SquadJson squadJson = SquadJson::parse(text.begin(), text.end(), nullptr, false);
  if (squadJson.is_discarded()) return "it is not JSON";
  if (!squadJson.is_object()) return "it is not a JSON object";
  const auto slots = squadJson.find("slots");
  if (slots == squadJson.end() || !slots->is_array() || slots->size() != RosterSlots)
    return "it has no \"slots\" list of 32 slots";
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
    const SquadJson& entry = (*slots)[slot];
    uint64_t id = 0, number = 0;
    // For example, {"id": 1201, "shirt_number": 256} fails on the shirt number.
    if (!entry.is_object() || !ReadNumber(entry, "id", 0xFFFFFFFF, id) ||
        !ReadNumber(entry, "shirt_number", 0xFF, number))
      return "slot " + std::to_string(slot) + " is not {\"id\": 0 to 4294967295, \"shirt_number\": 0 to 255}";
    squad.ids[slot] = static_cast<uint32_t>(id);
    squad.numbers[slot] = static_cast<uint8_t>(number);
  }
  return "";
}

std::vector<uint32_t> Squad_UnknownIds(const Squad& squad) {
  std::vector<uint32_t> unknown;
  for (uint32_t id : squad.ids) {
    // Id 0 marks an empty slot and is never reported. An id used in several slots is listed once
    // per slot.
    if (id != 0 && F_FindPlayer(id) < 0) unknown.push_back(id);
  }
  return unknown;
}

void Squad_Apply(const Squad& squad, uint32_t team) {
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
    F_SetTeamPlayerID(team, slot, squad.ids[slot]);
    F_SetShirtNumber(team, slot, squad.numbers[slot]);
  }
}
