/*
 * Hands the arguments after the program name, unchanged, to Cli_Main.
 */
#include "cli/cli.h"

int main(int argc, char** argv) { return Cli_Main(std::vector<std::string>(argv + 1, argv + argc)); }
