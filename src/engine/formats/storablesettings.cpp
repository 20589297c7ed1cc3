// Refusing settings that no project file can hold.
#include "storablesettings.h"

#include "errors.h"
#include "hwhtml.h"
#include "message.h"

#include <string>
#include <string_view>

void RequireStorableSettings(const ThwHTML& document) {
    document.StoreSettings([](std::string_view key, const std::string& text) {
        if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            throw LocalizedError<FormatError>(
                Message(MessageId::ProjectSettingLineBreak, {std::string(key)}));
        }
    });
}
