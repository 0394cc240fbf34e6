#pragma once
// Writing the editor's output files, shared by saving and the exports.
#include <cstddef>
#include <vector>

struct OutputPiece {
  const void* data;
  size_t size;
};

// Writes the pieces, one write each, to a temporary file and then puts it in
// place of `path`. On any failure the old file stays as it was and the user
// sees "Access to %s was denied."; returns false then.
bool F_WriteOutputFile(const char16_t* path, const std::vector<OutputPiece>& pieces);
