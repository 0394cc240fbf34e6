#pragma once
// Writing the editor's output files, shared by saving and the exports.
#include <cstddef>
#include <vector>

struct OutputPiece {
  const void* data;
  size_t size;
};

// Writes the pieces, one write each, to a temporary file and then puts it in
// place of `path`; false, with the old file as it was, on any failure.
bool F_ReplaceFile(const char16_t* path, const std::vector<OutputPiece>& pieces);
// The same for the window: on failure the user also sees "Access to %s was
// denied.".
bool F_WriteOutputFile(const char16_t* path, const std::vector<OutputPiece>& pieces);
