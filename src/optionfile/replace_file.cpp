/*
 * Streams each piece, in order, through one platform replace handle, and commits only after every
 * write has succeeded.
 */
#include "optionfile/output_file.h"

#include "platform/file.h"

bool F_ReplaceFile(const char16_t* path, const std::vector<OutputPiece>& pieces) {
  FileReplace* replace = File_BeginReplace(path);
  if (!replace) return false;
  for (const OutputPiece& piece : pieces) {
    if (!File_Write(replace, piece.data, piece.size)) {
      File_Abort(replace);
      return false;
    }
  }
  return File_Commit(replace);
}
