// The texts of pavonet-cli in the user's language.
#include "clitext.h"

Language cliLanguage() {
    static const Language language = UserLanguage();
    return language;
}

std::string cliText(MessageId id, const std::vector<std::string>& parts) {
    return FillMessage(MessageText(id, cliLanguage(), TextEncoding::Utf8), parts);
}

std::string cliText(const Message& message) {
    return message.Text(cliLanguage(), TextEncoding::Utf8);
}
