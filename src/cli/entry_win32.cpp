// The Windows console entry point: the arguments arrive as UTF-16 and are
// handed on as UTF-8; the output is UTF-8 bytes, written as they are (no
// line-end translation), with the console told to show them as UTF-8.
#include "cli/cli.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> args;
  for (int k = 1; k < argc; ++k) {
    const wchar_t* arg = argv[k];
    args.push_back(U16ToUtf8(std::u16string(arg, arg + wcslen(arg))));
  }
  return Cli_Main(args);
}
