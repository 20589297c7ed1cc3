// A message of the table with its parts, formed in the user's language only where it is shown.
//
// Engine code names a message by id and hands over its parts (a file name, a number, the system's
// reason, or another message); it never knows the language. The host knows it (Host::
// MessageLanguage) and forms the text: Host::Show(message). A failure thrown through the format
// layers carries its Message the same way (LocalizedError): whoever shows it forms it in the
// host's language, and what() keeps the German text for every catch that does not know the
// language yet.
#pragma once

#include "language.h"
#include "messageid.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The encoding a message is formed in: Windows-1252 for the engine, UTF-8 for the command-line
// tool and the JSON layer. A message's fixed parts must already be in the encoding it is formed in.
enum class TextEncoding { Cp1252, Utf8 };

// The table's text for an id in a language, with its %1, %2, ... unfilled.
std::string_view MessageText(MessageId id, Language language, TextEncoding encoding = TextEncoding::Cp1252);

// The pattern with %1 ... %9 replaced by parts[0] ... parts[8]; the parts' own text is not
// searched again. A "%" that is not followed by the number of a part stays as it is.
std::string FillMessage(std::string_view pattern, const std::vector<std::string>& parts);

class Message;

// One part of a message: a fixed text (a name, a number, a reason given by the system) or a message
// of its own, formed in the same language.
class MessagePart {
public:
    MessagePart(std::string text);
    MessagePart(const char* text);
    MessagePart(Message message);

    std::string Text(Language language, TextEncoding encoding) const;

private:
    std::string m_text;
    std::shared_ptr<const Message> m_message;
};

class Message {
public:
    explicit Message(MessageId id, std::vector<MessagePart> parts = {});

    MessageId Id() const { return m_id; }
    std::string Text(Language language, TextEncoding encoding = TextEncoding::Cp1252) const;

private:
    MessageId m_id;
    std::vector<MessagePart> m_parts;
};

// Gives a thrown failure its message. Catch it through its engine type (FormatError, ...), and
// form it with FailureMessage.
class MessageCarrier {
public:
    explicit MessageCarrier(Message message)
        : m_message(std::move(message)) {}
    virtual ~MessageCarrier() = default;
    const Message& CarriedMessage() const { return m_message; }

private:
    Message m_message;
};

// One of the engine's error types (FileError, FormatError, ConversionError, ...) that carries a
// message; its what() is the German text in the encoding given.
template <typename Base, TextEncoding kEncoding = TextEncoding::Cp1252>
class LocalizedError : public Base, public MessageCarrier {
public:
    explicit LocalizedError(Message message)
        : Base(message.Text(Language::German, kEncoding))
        , MessageCarrier(std::move(message)) {}
};

// The message of a caught failure: the one it carries, or its what() as it stands.
Message FailureMessage(const std::exception& failure);
