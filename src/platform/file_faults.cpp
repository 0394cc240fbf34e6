#include "platform/file.h"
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
