// make_worst_case <out-path>
//
// Writes the benchmarks' worst case (bench/worst_case.h) to a file, for the
// benchmark that opens it in the real program under Wine. The same file
// comes out on every run and every machine.
#include "fixture.h"
#include "worst_case.h"

#include <cstdio>
#include <exception>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_worst_case <out-path>\n");
    return 2;
  }
  const std::vector<uint8_t> image = WorstCaseFile();
  try {
    WriteBytes(argv[1], image);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_worst_case: %s\n", error.what());
    return 1;
  }
  std::printf("%zu bytes\n", image.size());
  return 0;
}
