// The command line of pavonet-cli: parses the arguments and runs the command they name.
#pragma once

// Returns the exit code: 0 success, 1 the work failed, 2 a usage error (usage on stderr).
int runCommandLine(int argc, char** argv);
