#pragma once
// Shared by the file backends: true when a test asked this step to fail.
bool File_InjectedFailure();
