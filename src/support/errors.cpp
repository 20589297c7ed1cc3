// The system's error messages as engine text.
#include "errors.h"

#include "cp1252.h"

#include <cstring>
#include <langinfo.h>
#include <string_view>

std::string SystemMessage(int error) {
    const std::string text = std::strerror(error);
    // The message comes in the locale's own encoding: UTF-8 on every current system. Under the
    // "C" locale it is plain ASCII, which is Windows-1252 as it stands.
    const std::string_view codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8" || codeset == "utf8") {
        return Utf8ToCp1252Replacing(text, '?');
    }
    return text;
}
