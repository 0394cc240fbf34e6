#pragma once
// A very small check runner for the end-to-end driver: checks are named
// functions in a table; a check fails when any of its expectations fails,
// and every wait polls with a deadline.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Check {
  const wchar_t* name;
  void (*run)();
};

// A line of output, written as UTF-8 so that Chinese texts survive any
// console code page.
void Say(const wchar_t* format, ...);

// Marks the running check failed and says why.
void Fail(const wchar_t* format, ...);
// Fails with the message unless `ok`; returns `ok` so that a check can stop
// when there is no point going on.
bool Expect(bool ok, const wchar_t* format, ...);
// Compares two texts, showing both (control characters escaped) on failure.
bool ExpectText(const std::wstring& actual, const std::wstring& expected, const wchar_t* what);

// The text with control characters shown as \n, \b, \xNN.
std::wstring Escaped(const std::wstring& text);

// Polls `condition` until it holds or `timeoutMs` has passed.
bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& condition);
// How long WaitUntil sleeps between polls: 15 ms unless set. A benchmark
// polls every millisecond, so that what it times is not rounded up to a poll.
void SetPollInterval(DWORD ms);

// Time on the performance counter, one clock for every process of a Wine
// session; the milliseconds since `start`.
LARGE_INTEGER Now();
double MsSince(const LARGE_INTEGER& start);

// How long the driver waits for anything the editor should do at once;
// generous, because the machine may be busy with other builds.
constexpr DWORD PromptMs = 10000;

// The folder of the driver's .exe, with a trailing separator.
std::wstring DriverFolder();

// Runs the checks whose name contains `filter` (all when it is empty), in
// table order, calling `afterEach` after each one. Prints one line per check
// and the summary "N passed, M failed"; returns M.
int RunChecks(const Check* checks, size_t count, const std::wstring& filter, void (*afterEach)());

// A fresh folder under the temporary folder for the files of one check,
// removed with what it holds when the check is done with it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // The Windows path of file `name` in the folder.
  std::wstring Path(const std::wstring& name) const { return path_ + name; }

 private:
  std::wstring path_;
};

// Writes a whole file directly, as another program would, replacing it.
bool WriteWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes);
