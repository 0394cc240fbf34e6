#pragma once
// The end-to-end checks; driver.cpp lists them in the order they run.
#include <string>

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

// Opening an option file.
void CheckOpenSampleFillsWindow();

// One editing session on the sample, saved and compared byte by byte.
void CheckEditingJourney();

// The Tools menu.
void CheckSearchToolFindsAndCloses();

// The Win32 file layer, in this process.
void CheckFileReadWhole();
void CheckFileReplace();
void CheckFileFailuresKeepTarget();
void CheckFileReadOnlyTarget();
