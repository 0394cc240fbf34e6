#include "optionfile/exports.h"

#include "names/name_lookup.h"
#include "optionfile/file_messages.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/player_panel.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <vector>

static void Inform(const std::u16string& text, const char16_t* caption) {
  UI_MessageBox(false, text.c_str(), caption, UiMbTaskModal | UiMbIconInformation);
}

bool F_ExportPlayerFile(const char16_t* path) {
  const uint32_t offset = PlayerOffset(static_cast<uint32_t>(CurrentPlayer));
  if (!InImage(OFSize, offset, PlayerRecordSize)) return false;
  if (!F_WriteOutputFile(path, {{p + offset, PlayerRecordSize}})) return false;
  OwnedText name = F_GetPlayerName(static_cast<uint32_t>(CurrentPlayer));
  Inform(U16Format(u"Player %s succesfully exported", {name.get()}), u"Export Player");
  return true;
}

// Fake players, looked-up players and empty or invalid ids are left out.
static bool IsListed(uint32_t id) {
  return id != 0 && id != 0xFFFFFFFF && !F_IsFakePlayerID(id) && !F_IsLookedUpPlayerID(id);
}

static std::u16string PlayersListLine(uint32_t index) {
  OwnedText name = F_UTF8toUnicode(index, 1);
  return U16Format(u"\"%s\",\"%s\",%u\r\n",
                   {name.get(), F_ShirtName(index), U16Number(F_GetPlayerID(index))});
}

std::u16string F_PlayersListText() {
  std::u16string text;
  for (int32_t i = 0; i < PlayersAmount; ++i) {
    if (IsListed(F_GetPlayerID(static_cast<uint32_t>(i)))) text += PlayersListLine(static_cast<uint32_t>(i));
  }
  return text;
}

// Little-endian UTF-16 bytes, whatever the machine's byte order.
static std::vector<uint8_t> Utf16LeBytes(const std::u16string& text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

bool F_ExportPlayersList(const char16_t* path) {
  const std::vector<uint8_t> bytes = Utf16LeBytes(F_PlayersListText());
  if (!F_WriteOutputFile(path, {{bytes.data(), bytes.size()}})) return false;
  Inform(u"Players List successfully saved", u"Export Players List");
  return true;
}

static const unsigned ExportDialogFlags = UiOfnOverwritePrompt | UiOfnPathMustExist | UiOfnExplorer;

void F_CommandExportPlayer() {
  char16_t path[260] = {};
  OwnedText name = F_GetPlayerName(static_cast<uint32_t>(CurrentPlayer));
  if (name) U16Copy(path, 260, name.get());
  const UiFileDialog dialog = {true, u"Export Player", {u"PES2014 Player", u"*.PES14_Player", nullptr, nullptr},
                               u"PES14_Player", ExportDialogFlags};
  if (UI_FileDialog(dialog, path, 260)) F_SaveFile(2, path);
}

void F_CommandExportPlayersList() {
  char16_t path[260] = {};
  U16Copy(path, 260, u"PES2014 Players List");
  const UiFileDialog dialog = {true, u"Export Players List", {u"PES2014 Players List", u"*.csv", nullptr, nullptr},
                               u"csv", ExportDialogFlags};
  if (UI_FileDialog(dialog, path, 260)) F_SaveFile(3, path);
}
