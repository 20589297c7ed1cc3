// The one-line guard of text project fields and its German message.
#include "textlimits.h"

#include "errors.h"
#include "projecttext.h"

std::string QuotedFirstLine(std::string_view text) {
    const auto end = text.find_first_of(std::string_view("\r\n\0", 3));
    if (end == std::string_view::npos) {
        return QuotedForMessage(text);
    }
    return QuotedForMessage(std::string(text.substr(0, end)) + "...");
}

void ThrowNotOneLine(bool nulByte, const std::string& what) {
    throw FormatError("Im PVF-Format steht jeder Men\xFC"
                      "punkt und jede Variable in einer Zeile; " +
                      what + (nulByte ? " enth\xE4lt ein Nullzeichen" : " enth\xE4lt einen Zeilenumbruch") +
                      ". Das Projekt wurde nicht gespeichert.");
}
