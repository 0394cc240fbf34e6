// The file layer on POSIX systems, used by the native build and its tests.
#include "platform/file.h"
#include "platform/file_faults.h"
#include "platform/file_gather.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The target and temporary paths in UTF-8, fd open on the temporary file, and bytes not yet
// written through.
struct FileReplace {
  std::string target;
  std::string temporary;
  int fd;
  std::vector<uint8_t> pending;  // small writes not yet handed to the system
};

static std::string PathToUtf8(const char16_t* path) { return U16ToUtf8(std::u16string(path)); }

bool File_ReadAll(const char16_t* path, std::vector<uint8_t>& contents) {
  int fd = open(PathToUtf8(path).c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat info;
  // Only regular files are read; st_size sizes the buffer, then the loop fills it.
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) {
    try {
      contents.assign(static_cast<size_t>(info.st_size), 0);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  size_t done = 0;
  while (ok && done < contents.size()) {
    ssize_t n = read(fd, contents.data() + done, contents.size() - done);
    // A read that ends early, returning 0 before the buffer is full, counts as a failure.
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  close(fd);
  return ok;
}

// The replacement keeps the permissions of the file it replaces; a new file
// gets those any newly created file would get.
static mode_t ReplacementMode(const std::string& target) {
  struct stat info;
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits.
  if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  // umask can only be read by setting it, so it is set to 0 and restored at once.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

FileReplace* File_BeginReplace(const char16_t* path) {
  if (File_InjectedFailure()) return nullptr;
  std::string target = PathToUtf8(path);
  std::string temporary = target + ".XXXXXX";
  // mkstemp replaces the six X characters in place, hence the writable buffer; "team.bin" becomes
  // "team.bin.XXXXXX" with them replaced.
  int fd = mkstemp(&temporary[0]);
  if (fd < 0) return nullptr;
  // mkstemp creates the file readable and writable by the owner only, so its mode is set to the
  // target's.
  fchmod(fd, ReplacementMode(target));
  return new FileReplace{target, temporary, fd, {}};
}

static bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    // A write interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

static auto SystemWrite(FileReplace* replace) {
  return [replace](const uint8_t* bytes, size_t size) { return WriteAll(replace->fd, bytes, size); };
}

bool File_Write(FileReplace* replace, const void* data, size_t size) {
  if (File_InjectedFailure()) return false;
  return File_Gather(replace->pending, data, size, SystemWrite(replace));
}

bool File_Commit(FileReplace* replace) {
  // fsync must succeed before the rename, so the replaced target is never left pointing at
  // unwritten data.
  bool ok = !File_InjectedFailure() && File_Drain(replace->pending, SystemWrite(replace)) &&
            fsync(replace->fd) == 0;
  // close runs even after a failure so the descriptor is released; its own failure also fails the
  // commit.
  ok = close(replace->fd) == 0 && ok;
  ok = ok && rename(replace->temporary.c_str(), replace->target.c_str()) == 0;
  // On any failure the temporary file is removed and the target is left untouched.
  if (!ok) unlink(replace->temporary.c_str());
  delete replace;
  return ok;
}

void File_Abort(FileReplace* replace) {
  close(replace->fd);
  unlink(replace->temporary.c_str());
  delete replace;
}
