// The Win32 file layer, run in this process on real Windows file calls: a
// whole read, and a replacing write that leaves the old file untouched
// whatever step fails.
#include <windows.h>

#include <string>
#include <vector>

#include "checks.h"
#include "file_faults.h"
#include "harness.h"
#include "platform/file.h"

namespace {

// A fresh folder under the temporary folder, removed with what it holds.
class Folder {
 public:
  Folder() {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"zelt-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(path_.c_str(), NULL);
  }
  ~Folder() {
    for (const std::wstring& name : Names()) {
      SetFileAttributesW((path_ + name).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW((path_ + name).c_str());
    }
    RemoveDirectoryW(path_.c_str());
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::wstring Path(const wchar_t* name) const { return path_ + name; }

  // The names of the files in the folder.
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path_ + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  std::wstring path_;
};

const char16_t* U16(const std::wstring& text) { return reinterpret_cast<const char16_t*>(text.c_str()); }

std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed + (i >> 8));
  return bytes;
}

std::vector<uint8_t> Contents(const std::wstring& path) {
  std::vector<uint8_t> bytes;
  Expect(File_ReadAll(U16(path), bytes), L"cannot read back %ls", path.c_str());
  return bytes;
}

// Only the target remains in the folder: no temporary file is left behind.
void ExpectOnly(const Folder& folder, const wchar_t* name) {
  std::vector<std::wstring> names = folder.Names();
  Expect(names.size() == 1 && names[0] == name, L"the folder holds %u files (first: %ls), expected only %ls",
         static_cast<unsigned>(names.size()), names.empty() ? L"-" : names[0].c_str(), name);
}

// Begin, two writes, commit; false as soon as a step fails (the write in
// progress is then given up).
bool ReplaceInTwoWrites(const std::wstring& target, const std::vector<uint8_t>& bytes) {
  FileReplace* replace = File_BeginReplace(U16(target));
  if (replace == nullptr) return false;
  size_t half = bytes.size() / 2;
  if (!File_Write(replace, bytes.data(), half) || !File_Write(replace, bytes.data() + half, bytes.size() - half)) {
    File_Abort(replace);
    return false;
  }
  return File_Commit(replace);
}

}  // namespace

void CheckFileReadWhole() {
  Folder folder;
  struct Case {
    const wchar_t* name;
    size_t size;
  };
  // An option file is about 5 MB; the layer reads any size in one call.
  const Case cases[] = {{L"empty.bin", 0}, {L"small.bin", 108}, {L"large.bin", 5u << 20}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = Pattern(c.size, 7);
    if (!Expect(WriteWholeFile(folder.Path(c.name), bytes), L"cannot make %ls", c.name)) continue;
    std::vector<uint8_t> read(3, 0xEE);
    Expect(File_ReadAll(U16(folder.Path(c.name)), read) && read == bytes, L"%ls is not read back whole", c.name);
  }
  std::vector<uint8_t> read;
  Expect(!File_ReadAll(U16(folder.Path(L"missing.bin")), read), L"a missing file reads as present");
  CreateDirectoryW(folder.Path(L"sub").c_str(), NULL);
  Expect(!File_ReadAll(U16(folder.Path(L"sub")), read), L"a folder reads as a file");
  RemoveDirectoryW(folder.Path(L"sub").c_str());
}

void CheckFileReplace() {
  Folder folder;
  std::wstring target = folder.Path(L"EDIT.bin");
  std::vector<uint8_t> fresh = Pattern(300000, 1);
  // A new file, then one that replaces a longer existing file completely.
  Expect(ReplaceInTwoWrites(target, fresh), L"writing a new file failed");
  Expect(Contents(target) == fresh, L"the new file does not hold what was written");
  std::vector<uint8_t> shorter = Pattern(1000, 2);
  Expect(ReplaceInTwoWrites(target, shorter), L"replacing the file failed");
  Expect(Contents(target) == shorter, L"the replaced file does not hold exactly what was written");
  // Until the commit, the target is untouched.
  FileReplace* replace = File_BeginReplace(U16(target));
  if (Expect(replace != nullptr, L"cannot begin a replace")) {
    Expect(File_Write(replace, fresh.data(), fresh.size()), L"a write failed");
    Expect(Contents(target) == shorter, L"the target changed before the commit");
    File_Abort(replace);
    Expect(Contents(target) == shorter, L"giving up changed the target");
  }
  ExpectOnly(folder, L"EDIT.bin");
}

void CheckFileFailuresKeepTarget() {
  struct Case {
    int okSteps;
    const wchar_t* failingStep;
  };
  const Case cases[] = {{0, L"begin"}, {1, L"first write"}, {2, L"second write"}, {3, L"commit"}};
  for (const Case& c : cases) {
    Folder folder;
    std::wstring target = folder.Path(L"EDIT.bin");
    std::vector<uint8_t> old = Pattern(4096, 3);
    if (!Expect(WriteWholeFile(target, old), L"cannot make the old file")) return;
    File_FailAfter(c.okSteps);
    bool written = ReplaceInTwoWrites(target, Pattern(8192, 4));
    File_FailAfter(-1);
    Expect(!written, L"a failing %ls reported success", c.failingStep);
    Expect(Contents(target) == old, L"a failing %ls changed the old file", c.failingStep);
    ExpectOnly(folder, L"EDIT.bin");
  }
}

void CheckFileReadOnlyTarget() {
  Folder folder;
  std::wstring target = folder.Path(L"EDIT.bin");
  std::vector<uint8_t> old = Pattern(2048, 5);
  if (!Expect(WriteWholeFile(target, old), L"cannot make the old file")) return;
  SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
  Expect(!ReplaceInTwoWrites(target, Pattern(2048, 6)), L"a read-only file was replaced");
  Expect(Contents(target) == old, L"the read-only file changed");
  ExpectOnly(folder, L"EDIT.bin");
}
