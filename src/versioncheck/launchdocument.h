// Hands a web address from the version file to the system's default program (the browser).
#pragma once

#include <QString>

#include <string>

// Opens address (Windows-1252 text) with the system's default program when it is an http or https
// address with a host. Returns "" when it was handed on, otherwise why not: anything that is not a
// web address (a local program, a file) is refused, as it came from the network.
QString LaunchDocument(const std::string& address);
