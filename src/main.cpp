/*
 * Passes the command line to RunProgram and returns its exit code.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return kesto::RunProgram(argc, argv); }
