#include "platform/file_faults.h"

// The shipped programs: no file step is ever made to fail on purpose. The
// test builds link tests/file_faults.cpp in place of this file.
bool File_InjectedFailure() { return false; }
