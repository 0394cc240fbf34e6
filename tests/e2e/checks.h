#pragma once
// The end-to-end checks; driver.cpp lists them in the order they run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "file_facts.h"

// The Linux folder that receives pictures of the screen (startup.png, ...);
// empty for none.
extern std::wstring PictureFolder;
// Saves a picture of the screen as PictureFolder/name, when there is a folder.
void TakePicture(const wchar_t* name);

// The program file's resources, read from the .exe.
void CheckMenuResource();
void CheckAcceleratorResource();
void CheckIconResource();
void CheckSearchDialogTemplate();

// The main window right after start-up.
void CheckMainWindow();
void CheckControlsMatchTable();
void CheckControlColours();
void CheckMenuStateAtStart();

// Keyboard shortcuts and closing.
void CheckGrayedShortcutsDoNothing();
void CheckCtrlOOpensOptionFileDialog();
void CheckCloseBoxCancelKeepsRunning();
void CheckCloseBoxOkEnds();
void CheckMenuCloseCancelKeepsRunning();
void CheckMenuCloseAsksOnceAndEnds();

// A sample option file (a Linux path) for the checks that open one; empty
// when none was given, which those checks report as a failure.
extern std::wstring SampleFile;

// What the sample holds, read from its bytes by the driver itself: the
// checks know the file's layout, never the editor's code.
// Reads the sample whole, failing the check when it cannot.
bool ReadSample(std::vector<uint8_t>& image);
bool IsFakePlayerId(uint32_t id);
// The player type the panel shows for an id.
const wchar_t* PlayerTypeOf(uint32_t id);
// Kinds of players the checks pick from the sample.
enum class PlayerKind {
  LicensedWithWideName,  // licensed, his in-game name beyond ASCII
  LimitedLicence,
  LookedUp,  // his real name is looked up by his shirt name
};
// The first player of a kind, or -1 when the sample has none.
int FirstPlayer(const std::vector<uint8_t>& image, PlayerKind kind);

// Expects the file at `path` (a Windows path) to hold exactly `expected`.
bool ExpectFileBytes(const std::wstring& path, const std::vector<uint8_t>& expected, const wchar_t* what);

// Starts a fresh editor and opens `path` (a Windows path) from the File
// menu, through the real dialog, up to the answered "Load OF" box.
bool StartWithFileOpen(const std::wstring& path);
// How long an Open of the full-size sample may take on a busy machine.
constexpr unsigned long OpenTimeoutMs = 60000;

// Opening and saving an option file.
void CheckOpenSampleFillsWindow();
void CheckShortcutsAfterOpen();
void CheckSaveAsThenSave();
void CheckOpenTiming();

// Browsing the opened file.
void CheckBrowseTeams();
void CheckBrowsePlayers();

// The player file and the players list.
void CheckExportPlayer();
void CheckExportPlayersList();

// One editing session on the sample, saved and compared byte by byte.
void CheckEditingJourney();

// The Tools menu.
void CheckSearchToolFindsAndCloses();
void CheckSearchToolNationalityAndKeys();

// The Win32 file layer, in this process.
void CheckFileReadWhole();
void CheckFileReplace();
void CheckFileFailuresKeepTarget();
void CheckFileReadOnlyTarget();
