#pragma once
// Failure injection for the file layer, linked only into the test builds:
// the next `okSteps` steps (begin, each write, commit) succeed and the one
// after fails, as a full disk would. -1 (the default) fails nothing.
void File_FailAfter(int okSteps);
