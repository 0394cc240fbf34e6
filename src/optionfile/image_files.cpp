// Opening and saving the images from the window: the reading, checking and
// writing are the core's (image.cpp, output_file.cpp); what is added here is
// what the user is told.
#include "optionfile/exports.h"
#include "optionfile/image.h"
#include "optionfile/output_file.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <vector>

bool F_LoadFile(unsigned mode, const char16_t* path) {
  mode &= 0xFF;
  std::vector<uint8_t> contents;
  const std::u16string problem = F_ReadOptionFile(path, contents);
  if (!problem.empty()) {
    UI_Warn(problem.c_str());
    return false;
  }
  if (!F_TakeImage(mode, contents)) {
    UI_Warn(U16Format(u"Not enough memory to load %s.", {path}).c_str());
    return false;
  }
  if (mode == 1) {
    UI_SetText(323, path);
  } else {
    UI_SetText(325, path);
    UI_Inform(u"OF2 successfully loaded", u"Load OF2");
  }
  return true;
}

bool F_SaveFile(unsigned mode, const char16_t* path) {
  mode &= 0xFF;
  if (mode == 2) return F_ExportPlayerFile(path);
  if (mode == 3) return F_ExportPlayersList(path);
  if (!F_WriteOutputFile(path, {{p, OFSize}})) return false;
  UI_Inform(u"OF successfully saved", u"Save OF");
  return true;
}
