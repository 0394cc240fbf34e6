/*
 * Wraps F_ReplaceFile for the window, turning any failure into one access-denied warning that
 * names the path.
 */
#include "optionfile/output_file.h"

#include "platform/text.h"
#include "platform/ui.h"

bool F_WriteOutputFile(const char16_t* path, const std::vector<OutputPiece>& pieces) {
  if (F_ReplaceFile(path, pieces)) return true;
  UI_Warn(U16Format(u"Access to %s was denied.", {path}).c_str());
  return false;
}
