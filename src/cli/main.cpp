// pavonet-cli: the menu engine of the editor on the command line.
#include "commandline.h"

// The program's version information, read by --version and by anyone who inspects the file.
[[gnu::used, gnu::section(".fileversioninfo")]] static const char versionInfo[] =
    "FileVersion=2.5.0.0\0ProductName=Pavonet\0";

int main(int argc, char** argv) {
    return RunCommandLine(argc, argv);
}
