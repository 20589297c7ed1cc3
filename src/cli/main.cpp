// pavonet-cli: the menu engine of the editor on the command line.
#include "clitext.h"
#include "commandline.h"

#include <clocale>
#include <exception>
#include <iostream>

// The program's version information, read by --version and by anyone who inspects the file:
// NUL-terminated "Name=Value" strings, ended by the literal's own NUL. The version is the
// project's, as the editor carries it.
[[gnu::used, gnu::section(".fileversioninfo")]] static const char kVersionInfo[] =
    "FileVersion=" PAVONET_VERSION "\0"
    "OriginalFilename=pavonet-cli\0"
    "ProductName=Pavonet\0"
    "ProductVersion=" PAVONET_VERSION "\0";

int main(int argc, char** argv) {
    // The user's locale, so that the system's reasons (std::strerror) come in the user's language
    // and code set, as the tool's own texts do (cliLanguage follows the same variables).
    std::setlocale(LC_ALL, "");
    try {
        return runCommandLine(argc, argv);
    } catch (const std::exception& failure) {
        // Nothing is expected here (the commands report their own failures); should the system
        // fail otherwise (out of memory, say), the work has failed and the user is told so.
        std::cerr << "pavonet-cli: " << cliText(MessageId::CliUnexpectedFailure, {failure.what()}) << '\n';
        return 1;
    }
}
