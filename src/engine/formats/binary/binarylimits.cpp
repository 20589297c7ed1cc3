// The length guard of binary project strings and its German message.
#include "binarylimits.h"

#include "errors.h"

void ThrowStringTooLong(std::size_t length, const std::string& what) {
    throw FormatError("Im PVB-Format ist ein Text h\xF6"
                      "chstens 65535 Zeichen lang; " +
                      what + " hat " + std::to_string(length) +
                      " Zeichen. Das Projekt wurde nicht gespeichert.");
}
