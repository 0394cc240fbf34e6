// The file layer on Windows. A replacing write goes to a temporary file in
// the target's own folder (so the final move never crosses volumes), is
// flushed to disk, and only then moved over the target in one step.
#include "platform/file.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <new>
#include <string>

#include "platform/file_faults.h"
#include "platform/file_gather.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t must be a UTF-16 unit");

struct FileReplace {
  std::wstring target;
  std::wstring temporary;
  HANDLE handle;
  std::vector<uint8_t> pending;  // small writes not yet handed to the system
};

// ReadFile and WriteFile move at most a DWORD at a time; smaller pieces keep
// every call well inside that.
static const size_t Chunk = 1u << 24;

bool File_ReadAll(const char16_t* path, std::vector<uint8_t>& contents) {
  HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path), GENERIC_READ, FILE_SHARE_READ, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (handle == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  bool ok = GetFileSizeEx(handle, &size) != FALSE && size.QuadPart >= 0 && size.QuadPart <= MAXLONG;
  if (ok) {
    try {
      contents.assign(static_cast<size_t>(size.QuadPart), 0);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  size_t done = 0;
  while (ok && done < contents.size()) {
    DWORD wanted = static_cast<DWORD>(std::min(Chunk, contents.size() - done));
    DWORD got = 0;
    if (!ReadFile(handle, contents.data() + done, wanted, &got, NULL) || got == 0) ok = false;
    done += got;
  }
  CloseHandle(handle);
  return ok;
}

// The folder part of `path`, with its trailing separator; empty for a bare
// name, which lies in the current folder.
static std::wstring FolderOf(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return L"";
  return path.substr(0, separator + 1);
}

// Overwriting a read-only file is refused, as creating it over the old one
// would be; the final move alone does not refuse it on every system.
static bool IsReadOnly(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Creates a new, empty temporary file beside `target` and returns its
// handle, with its name in `temporary`. The name is built here rather than
// by GetTempFileNameW, whose MAX_PATH buffer and folder limit refuse (or
// overrun, on some systems) folders that a plain write could use; it is
// short, so it is no longer than the target's path for most names.
static HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary) {
  static unsigned next = GetCurrentProcessId() ^ GetTickCount();
  const std::wstring folder = FolderOf(target);
  for (int attempt = 0; attempt < 64; ++attempt) {
    wchar_t name[16];
    swprintf(name, 16, L"~zlt%04x.tmp", next++ & 0xFFFF);
    temporary = folder + name;
    HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle != INVALID_HANDLE_VALUE) return handle;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

FileReplace* File_BeginReplace(const char16_t* path) {
  if (File_InjectedFailure()) return nullptr;
  std::wstring target = reinterpret_cast<const wchar_t*>(path);
  if (IsReadOnly(target)) return nullptr;
  std::wstring temporary;
  HANDLE handle = CreateTemporaryBeside(target, temporary);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return new FileReplace{target, temporary, handle, {}};
}

static bool WriteAll(HANDLE handle, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    DWORD wanted = static_cast<DWORD>(std::min(Chunk, size));
    DWORD written = 0;
    if (!WriteFile(handle, bytes, wanted, &written, NULL) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

static auto SystemWrite(FileReplace* replace) {
  return [replace](const uint8_t* bytes, size_t size) { return WriteAll(replace->handle, bytes, size); };
}

bool File_Write(FileReplace* replace, const void* data, size_t size) {
  if (File_InjectedFailure()) return false;
  return File_Gather(replace->pending, data, size, SystemWrite(replace));
}

bool File_Commit(FileReplace* replace) {
  bool ok = !File_InjectedFailure() && File_Drain(replace->pending, SystemWrite(replace)) &&
            FlushFileBuffers(replace->handle) != FALSE;
  ok = CloseHandle(replace->handle) != FALSE && ok;
  ok = ok && MoveFileExW(replace->temporary.c_str(), replace->target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  if (!ok) DeleteFileW(replace->temporary.c_str());
  delete replace;
  return ok;
}

void File_Abort(FileReplace* replace) {
  CloseHandle(replace->handle);
  DeleteFileW(replace->temporary.c_str());
  delete replace;
}
