#pragma once
// Whole-file reads and safe replacing writes. A write never touches the
// target until everything has been written to a temporary file beside it;
// only then is the target replaced in one step, so a failure at any point
// leaves the old file exactly as it was.
#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the existing file at `path` whole. False when it cannot be opened,
// sized, allocated or read completely.
bool File_ReadAll(const char16_t* path, std::vector<uint8_t>& contents);

struct FileReplace;  // a write in progress

// Starts replacing `path`: creates a temporary file in the same folder.
// Null when that is not possible (for example, the folder is read-only).
FileReplace* File_BeginReplace(const char16_t* path);
// Appends bytes to the temporary file; false on failure.
bool File_Write(FileReplace* replace, const void* data, size_t size);
// Flushes and closes the temporary file and puts it in place of the target.
// On failure the temporary file is removed and the target stays as it was.
// Frees `replace` in every case.
bool File_Commit(FileReplace* replace);
// Gives up: removes the temporary file and frees `replace`.
void File_Abort(FileReplace* replace);
