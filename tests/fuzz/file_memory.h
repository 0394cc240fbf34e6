#pragma once
// A file layer that keeps files in memory, for the fuzz target: the exports
// write into it at memory speed, and the target reads back what they wrote.
#include <cstdint>
#include <string>
#include <vector>

// The bytes of the file at `path`, or nullptr when there is none.
const std::vector<uint8_t>* MemFile_Contents(const std::u16string& path);
// Forgets every file.
void MemFile_Clear();
// Makes a file with `contents`, or replaces one; forgets one.
void MemFile_Put(const std::u16string& path, const std::vector<uint8_t>& contents);
void MemFile_Remove(const std::u16string& path);
