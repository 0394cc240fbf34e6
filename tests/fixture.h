#pragma once
// Builds option-file images for tests and tools: any number of players,
// teams and rosters at their real offsets, end markers in place, and every
// byte the editor does not interpret filled with a recognisable pattern so
// that a save which loses or moves a byte shows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct FixturePlayer {
  uint32_t id = 1;
  std::string name;            // in-game name bytes (stored form), zero-terminated in the field
  std::string shirt;           // shirt-name bytes, up to 16 (16 means no zero byte)
  uint16_t nationalityCode = 0;
  uint8_t height = 0x30;       // raw bytes, as stored
  uint8_t weight = 0x2D;
  uint8_t age = 25;
  uint8_t position = 0;
  bool rawName = false;        // true: write all 46 name bytes as given, no terminator added
};

// A player with an in-game name, a shirt name and a stored nationality code;
// every other field keeps its default.
inline FixturePlayer MakeFixturePlayer(uint32_t id, const std::string& name, const std::string& shirt,
                                       uint16_t nationalityCode = 0) {
  FixturePlayer player;
  player.id = id;
  player.name = name;
  player.shirt = shirt;
  player.nationalityCode = nationalityCode;
  return player;
}

struct FixtureTeam {
  uint16_t id = 1;
  std::string name;            // stored name bytes
  std::array<uint32_t, 32> slots{};   // roster player ids, 0 = empty
  std::array<uint8_t, 32> numbers{};  // shirt numbers
};

// The image: the player table ends with an id-0 record, the team and roster
// tables with a 0xFFFF record; `tail` bytes of pattern follow the rosters.
std::vector<uint8_t> BuildOptionFile(const std::vector<FixturePlayer>& players,
                                     const std::vector<FixtureTeam>& teams, uint32_t tail = 64);

// Makes the image the loaded option file directly (no dialogs, no messages)
// and counts its players, as a successful Open does.
void InstallImage(const std::vector<uint8_t>& image);
// The same for the OF2 image.
void InstallOF2(const std::vector<uint8_t>& image);

// A private folder for one test's files, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(const std::string& name) const;  // a file inside
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);
bool FileExists(const std::string& path);
std::u16string U16(const std::string& utf8);  // a path or text for the editor's functions
