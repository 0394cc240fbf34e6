#include "optionfile/output_file.h"

#include "platform/file.h"
#include "platform/text.h"
#include "platform/ui.h"

static bool WritePieces(const char16_t* path, const std::vector<OutputPiece>& pieces) {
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

bool F_WriteOutputFile(const char16_t* path, const std::vector<OutputPiece>& pieces) {
  if (WritePieces(path, pieces)) return true;
  UI_Warn(U16Format(u"Access to %s was denied.", {path}).c_str());
  return false;
}
