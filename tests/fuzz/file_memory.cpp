// The file layer over a map of paths to contents. Writes follow the real
// layers: nothing reaches the file until the commit, which replaces it whole.
#include "file_memory.h"

#include "platform/file.h"
#include "platform/file_faults.h"

#include <map>

// A pending replacement: the target path and the bytes written so far, kept apart from the map
// until the commit.
struct FileReplace {
  std::u16string target;
  std::vector<uint8_t> contents;
};

// The map is a function-local static, created on first use.
static std::map<std::u16string, std::vector<uint8_t>>& Files() {
  static std::map<std::u16string, std::vector<uint8_t>> files;
  return files;
}

const std::vector<uint8_t>* MemFile_Contents(const std::u16string& path) {
  auto found = Files().find(path);
  return found == Files().end() ? nullptr : &found->second;
}

void MemFile_Clear() { Files().clear(); }

void MemFile_Put(const std::u16string& path, const std::vector<uint8_t>& contents) { Files()[path] = contents; }

void MemFile_Remove(const std::u16string& path) { Files().erase(path); }

bool File_ReadAll(const char16_t* path, std::vector<uint8_t>& contents) {
  const std::vector<uint8_t>* file = MemFile_Contents(path);
  if (!file) return false;
  contents = *file;
  return true;
}

FileReplace* File_BeginReplace(const char16_t* path) {
  // Begin, each write and the commit each take one injection step, matching the steps that
  // File_FailAfter counts.
  if (File_InjectedFailure()) return nullptr;
  return new FileReplace{path, {}};
}

bool File_Write(FileReplace* replace, const void* data, size_t size) {
  if (File_InjectedFailure()) return false;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  replace->contents.insert(replace->contents.end(), bytes, bytes + size);
  return true;
}

bool File_Commit(FileReplace* replace) {
  const bool ok = !File_InjectedFailure();
  // On failure the target keeps its old contents; the replacement is deleted either way, so the
  // caller must not use it after this call.
  if (ok) Files()[replace->target] = std::move(replace->contents);
  delete replace;
  return ok;
}

void File_Abort(FileReplace* replace) { delete replace; }
