// Hands a web address from the version file to the system's default program (the browser).
#pragma once

#include <QString>

#include <string>

// Opens address (Windows-1252 text) with the system's default program when it is an http or https
// address with a host, and returns "". Anything else (a local program, a file) is refused, as it
// came from the network, and the result says why. Whether the system could open the address is not
// reported, as with the shell's default action.
QString LaunchDocument(const std::string& address);
