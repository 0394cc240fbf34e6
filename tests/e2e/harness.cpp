/*
 * Runs a table of checks and gives them formatted UTF-8 output, failure reporting, polling waits,
 * timing and scratch files. Fail and Expect set CurrentFailed. RunChecks clears that flag before
 * each check and reads it after the check and its afterEach hook, so any failure reported in
 * between counts against that check. Waits poll every PollMs, which SetPollInterval changes.
 */
#include "harness.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <vector>

static bool CurrentFailed = false;

static std::wstring FormatV(const wchar_t* format, va_list args) {
  std::vector<wchar_t> buffer(1024);
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    // Each attempt formats from a fresh copy because a va_list is used up by one pass. A negative
    // result means the text did not fit, so the buffer grows from 1024 to 4096 to 16384
    // characters.
    int n = std::vswprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < buffer.size()) return std::wstring(buffer.data(), n);
    buffer.resize(buffer.size() * 4);  // too long: try again with more room
  }
}

static void WriteLine(const std::wstring& line) {
  std::wstring text = line + L"\n";
  // The first call only measures the UTF-8 bytes, and the second call fills the buffer.
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                  nullptr, nullptr);
  std::vector<char> utf8(bytes > 0 ? bytes : 1);
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr,
                      nullptr);
  std::fwrite(utf8.data(), 1, static_cast<size_t>(bytes), stdout);
  // Flushing each line keeps output that was already written if the driver is killed or hangs
  // partway through a check.
  std::fflush(stdout);
}

void Say(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  WriteLine(FormatV(format, args));
  va_end(args);
}

static void FailV(const wchar_t* format, va_list args) {
  CurrentFailed = true;
  WriteLine(L"    FAIL: " + FormatV(format, args));
}

void Fail(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FailV(format, args);
  va_end(args);
}

bool Expect(bool ok, const wchar_t* format, ...) {
  if (ok) return true;
  va_list args;
  va_start(args, format);
  FailV(format, args);
  va_end(args);
  return false;
}

std::wstring Escaped(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (c == L'\n') out += L"\\n";
    else if (c == L'\r') out += L"\\r";
    else if (c == L'\b') out += L"\\b";
    else if (c < 0x20) {
      wchar_t code[8];
      // Tab (0x09), for example, becomes \x09, which is four characters plus the terminator in the
      // buffer of 8.
      std::swprintf(code, 8, L"\\x%02X", static_cast<unsigned>(c));
      out += code;
    } else out += c;
  }
  return out;
}

bool ExpectText(const std::wstring& actual, const std::wstring& expected, const wchar_t* what) {
  return Expect(actual == expected, L"%ls: \"%ls\", expected \"%ls\"", what, Escaped(actual).c_str(),
                Escaped(expected).c_str());
}

static DWORD PollMs = 15;

void SetPollInterval(DWORD ms) { PollMs = ms; }

bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& condition) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    // Polls once more at the deadline, so a condition that became true during the last sleep still
    // counts; unsigned subtraction stays right when GetTickCount wraps.
    if (GetTickCount() - start >= timeoutMs) return condition();
    Sleep(PollMs);
  }
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

double MsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // Ticks times 1000 divided by ticks per second; e.g. 30000 ticks at 10 MHz give 3 ms.
  return static_cast<double>(Now().QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

std::wstring DriverFolder() {
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(NULL, path, MAX_PATH);
  std::wstring folder = path;
  // With no separator, npos + 1 wraps to 0 and the folder is empty.
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

int RunChecks(const Check* checks, size_t count, const std::wstring& filter, void (*afterEach)()) {
  int passed = 0, failed = 0;
  for (size_t i = 0; i < count; ++i) {
    const Check& check = checks[i];
    // A case-sensitive substring match on the check's name.
    if (!filter.empty() && std::wstring(check.name).find(filter) == std::wstring::npos) continue;
    CurrentFailed = false;
    DWORD start = GetTickCount();
    check.run();
    // afterEach runs inside the timed span and before the verdict, so a failure it reports counts
    // against the check just run.
    afterEach();
    DWORD elapsed = GetTickCount() - start;
    Say(L"%ls %ls (%lu ms)", CurrentFailed ? L"FAILED" : L"ok    ", check.name,
        static_cast<unsigned long>(elapsed));
    (CurrentFailed ? failed : passed) += 1;
  }
  Say(L"%d passed, %d failed", passed, failed);
  return failed;
}

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH] = L"";
  GetTempPathW(MAX_PATH, temp);
  // The process id keeps the folders of drivers running at the same time apart.
  path_ = std::wstring(temp) + L"zelt-e2e-scratch-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
  CreateDirectoryW(path_.c_str(), NULL);
}

ScratchFolder::~ScratchFolder() {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path_ + L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Only files directly inside the folder are deleted, and RemoveDirectoryW removes the folder
      // only if it is then empty.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((path_ + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(path_.c_str());
}

bool WriteWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // An empty vector skips WriteFile, and written stays 0, which matches size 0, so CREATE_ALWAYS
  // leaves an empty file.
  bool ok = bytes.empty() || WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
  CloseHandle(file);
  return ok && written == bytes.size();
}
