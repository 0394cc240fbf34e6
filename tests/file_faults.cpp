// The test builds' side of the file layer's fault seam (the shipped
// programs link src/platform/no_file_faults.cpp instead).
#include "file_faults.h"
#include "platform/file_faults.h"

static int OkStepsLeft = -1;

void File_FailAfter(int okSteps) { OkStepsLeft = okSteps; }

bool File_InjectedFailure() {
  if (OkStepsLeft < 0) return false;
  if (OkStepsLeft == 0) {
    OkStepsLeft = -1;  // one failure, as a test asked for
    return true;
  }
  --OkStepsLeft;
  return false;
}
