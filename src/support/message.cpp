// Forming the table's messages with their parts.
#include "message.h"

#include "cp1252.h"
#include "messagetable.h"

#include <array>

namespace {

// The table's texts in both encodings, indexed by id and language; built once.
struct FormedTexts {
    std::array<std::array<std::string, 2>, kMessageCount> cp1252;
    // Views of the table's own texts, not copies: the rows' characters must outlive this static
    // object.
    std::array<std::array<std::string_view, 2>, kMessageCount> utf8;
};

// The first call builds both encodings; initialisation of a local static is thread-safe, and later
// calls only read. The row's id is the index, so the order of sections and rows does not matter,
// and an id without a row keeps empty texts.
const FormedTexts& formedTexts() {
    static const FormedTexts texts = [] {
        FormedTexts formed;
        for (const std::span<const MessageRow> section : MessageTableSections()) {
            for (const MessageRow& row : section) {
                const auto index = static_cast<std::size_t>(row.id);
                // German first, English second: MessageText picks its column by this order.
                formed.utf8[index] = {row.german, row.english};
                for (std::size_t language = 0; language < 2; ++language) {
                    // Every text is checked to fit Windows-1252 by the table's test.
                    formed.cp1252[index][language] = Utf8ToCp1252Replacing(formed.utf8[index][language], '?');
                }
            }
        }
        return formed;
    }();
    return texts;
}

} // namespace

std::string_view MessageText(MessageId id, Language language, TextEncoding encoding) {
    const auto index = static_cast<std::size_t>(id);
    const std::size_t column = language == Language::German ? 0 : 1;
    // Count itself and anything beyond it give an empty text instead of reading past the arrays; a
    // negative id becomes a huge index and is caught too.
    if (index >= kMessageCount) {
        return {};
    }
    if (encoding == TextEncoding::Utf8) {
        return formedTexts().utf8[index][column];
    }
    return formedTexts().cp1252[index][column];
}

// One pass from left to right, with one digit per placeholder: "%12" is part 1 followed by "2".
// With the parts {"a", "b"}, "%2: %1 %3" becomes "b: a %3".
std::string FillMessage(std::string_view pattern, const std::vector<std::string>& parts) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            const auto part = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (part < parts.size()) {
                text += parts[part];
                // Skips the digit; the loop's own step skips the "%".
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}

MessagePart::MessagePart(std::string text)
    : m_text(std::move(text)) {}

MessagePart::MessagePart(const char* text)
    : m_text(text) {}

// The nested message is held through a pointer because Message is still incomplete where
// MessagePart is defined, and itself holds a vector of parts. Copies of a part share it, which is
// harmless as it is const.
MessagePart::MessagePart(Message message)
    : m_message(std::make_shared<const Message>(std::move(message))) {}

std::string MessagePart::Text(Language language, TextEncoding encoding) const {
    return m_message ? m_message->Text(language, encoding) : m_text;
}

Message::Message(MessageId id, std::vector<MessagePart> parts)
    : m_id(id)
    , m_parts(std::move(parts)) {}

// Parts are formed first, nested messages recursively through MessagePart::Text, so the whole text
// has one language and encoding.
std::string Message::Text(Language language, TextEncoding encoding) const {
    std::vector<std::string> parts;
    parts.reserve(m_parts.size());
    for (const MessagePart& part : m_parts) {
        parts.push_back(part.Text(language, encoding));
    }
    return FillMessage(MessageText(m_id, language, encoding), parts);
}

Message FailureMessage(const std::exception& failure) {
    // A cross-cast: MessageCarrier is no std::exception, but a LocalizedError is both, so the
    // object's dynamic type decides.
    if (const auto* carrier = dynamic_cast<const MessageCarrier*>(&failure)) {
        return carrier->CarriedMessage();
    }
    // The text goes in as a part, not as the pattern, so a "%1" inside it is not filled.
    return Message(MessageId::Verbatim, {std::string(failure.what())});
}
