// Refusing settings and item texts that no project file can hold.
#include "storablesettings.h"

#include "errors.h"
#include "hwhtml.h"
#include "textlimits.h"
#include "treewalk.h"

#include <string>
#include <string_view>

namespace {

bool holdsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

} // namespace

void RequireStorableSettings(const ThwHTML& document) {
    document.StoreSettings([](std::string_view key, const std::string& text) {
        if (holdsNul(text)) {
            throw FormatError("Die Einstellung \"" + std::string(key) +
                              "\" enth\xE4lt ein Nullzeichen und kann so nicht gespeichert werden. "
                              "Das Projekt wurde nicht gespeichert.");
        }
        if (text.find_first_of("\r\n") != std::string::npos) {
            throw FormatError("Die Einstellung \"" + std::string(key) +
                              "\" enth\xE4lt einen Zeilenumbruch und kann so nicht gespeichert werden. "
                              "Das Projekt wurde nicht gespeichert.");
        }
    });
}

void RequireStorableItems(const ThwHTML& document) {
    static const TMTItem kNoData;
    WalkItemsBelow(document.Tree().Root(), 0, [](const MenuItem& item, int) {
        const TMTItem& data = item.Data() != nullptr ? *item.Data() : kNoData;
        const char* field = holdsNul(item.Caption()) ? "Die Beschriftung"
                            : holdsNul(data.Link)    ? "Der Link"
                            : holdsNul(data.Target)  ? "Das Ziel"
                                                     : nullptr;
        if (field != nullptr) {
            throw FormatError(std::string(field) +
                              " des Men\xFC"
                              "punkts " +
                              QuotedFirstLine(item.Caption()) +
                              " enth\xE4lt ein Nullzeichen und kann so nicht gespeichert werden. "
                              "Das Projekt wurde nicht gespeichert.");
        }
        return true;
    });
}
