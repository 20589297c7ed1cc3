// The menu check: the findings about items, settings and variables, as messages of the table.
#include "menucheck.h"

#include "htmlattribute.h"
#include "hwhtml.h"
#include "linkspelling.h"
#include "treewalk.h"

#include <algorithm>
#include <string_view>

namespace {

// "A", "A und B", "A, B und C" in the language the list is formed in.
Message joined(const std::vector<Message>& parts) {
    Message list = parts.front();
    for (std::size_t index = 1; index < parts.size(); ++index) {
        list =
            Message(index + 1 == parts.size() ? MessageId::MenuCheckListPair : MessageId::MenuCheckListSeries,
                    {std::move(list), parts[index]});
    }
    return list;
}

Message joined(const std::vector<std::string>& texts) {
    std::vector<Message> parts;
    for (const std::string& text : texts) {
        parts.emplace_back(MessageId::Verbatim, std::vector<MessagePart>{text});
    }
    return joined(parts);
}

// The 1-based positions from the top menu down to the item, joined by ".".
std::string positionOf(const MenuItem& item) {
    std::vector<int> positions;
    for (const MenuItem* step = &item; step != nullptr && !step->IsRoot(); step = step->Parent()) {
        positions.push_back(step->Position() + 1);
    }
    std::string text;
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        if (!text.empty()) {
            text += '.';
        }
        text += std::to_string(*position);
    }
    return text;
}

std::string hexByte(unsigned char byte) {
    std::string text = "0x";
    AppendHexByte(text, byte);
    return text;
}

// A text of the author's in quotation marks, with its control characters and the bytes no
// character stands for written as C escapes ("\t", "\n", "\x01", "\x81"), so that a finding
// stays one line and shows where they stand.
std::string quotedText(std::string_view text) {
    std::string result = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\t') {
            result += "\\t";
        } else if (character == '\n') {
            result += "\\n";
        } else if (character == '\r') {
            result += "\\r";
        } else if (byte < 0x20 || byte == 0x7F || IsUndefinedInCp1252(byte)) {
            result += "\\x" + hexByte(byte).substr(2);
        } else {
            result += character;
        }
    }
    return result + "\"";
}

// How a message names an item: Eintrag "Tische" (Position 2.1). within: inside a sentence rather
// than at its start.
Message itemName(const MenuItem& item, bool within = false) {
    if (item.Caption().empty()) {
        return Message(within ? MessageId::MenuCheckItemUncaptionedWithin
                              : MessageId::MenuCheckItemUncaptioned,
                       {positionOf(item)});
    }
    return Message(within ? MessageId::MenuCheckItemNamedWithin : MessageId::MenuCheckItemNamed,
                   {quotedText(item.Caption()), positionOf(item)});
}

MessageId linkFaultMessage(LinkFault fault) {
    switch (fault) {
    case LinkFault::Quote:
        return MessageId::MenuCheckLinkQuote;
    case LinkFault::AngleBracket:
        return MessageId::MenuCheckLinkAngleBracket;
    case LinkFault::Blank:
        return MessageId::MenuCheckLinkBlank;
    case LinkFault::ControlCharacter:
        return MessageId::MenuCheckLinkControlCharacter;
    case LinkFault::LonePercent:
        return MessageId::MenuCheckLinkLonePercent;
    case LinkFault::NonAsciiInQuery:
        return MessageId::MenuCheckLinkNonAsciiInQuery;
    case LinkFault::Backslash:
        return MessageId::MenuCheckLinkBackslash;
    case LinkFault::OtherCharacter:
        return MessageId::MenuCheckLinkOtherCharacter;
    }
    return MessageId::MenuCheckLinkOtherCharacter;
}

// One text that the finding about unpublishable bytes looks at, with the names the message gives
// it: at the start of the sentence (subject) and after another name (object).
struct NamedText {
    MessageId subject;
    MessageId object;
    std::string_view text;
};

const NamedText kCaption{MessageId::MenuCheckCaptionSubject, MessageId::MenuCheckCaptionObject, {}};
const NamedText kLink{MessageId::MenuCheckLinkSubject, MessageId::MenuCheckLinkObject, {}};
const NamedText kTarget{MessageId::MenuCheckTargetSubject, MessageId::MenuCheckTargetObject, {}};
const NamedText kValue{MessageId::MenuCheckValueSubject, MessageId::MenuCheckValueSubject, {}};

NamedText named(NamedText name, std::string_view text) {
    name.text = text;
    return name;
}

// The holders joined, the first of them as the sentence's subject.
Message holderList(const std::vector<const NamedText*>& holders) {
    std::vector<Message> names;
    for (const NamedText* holder : holders) {
        names.emplace_back(names.empty() ? holder->subject : holder->object);
    }
    return joined(names);
}

// The finding for the texts of one holder (an item, a setting, a variable), if any of them holds
// bytes the encoding cannot carry: the sentence that follows the holder's name and a colon.
std::optional<Message> unpublishableSentence(const std::vector<NamedText>& texts,
                                             PublishedEncoding encoding) {
    std::vector<const NamedText*> holders;
    std::vector<unsigned char> bytes;
    for (const NamedText& named : texts) {
        const std::vector<unsigned char> found = UnpublishableBytes(named.text, encoding);
        if (found.empty()) {
            continue;
        }
        holders.push_back(&named);
        for (const unsigned char byte : found) {
            if (std::find(bytes.begin(), bytes.end(), byte) == bytes.end()) {
                bytes.push_back(byte);
            }
        }
    }
    if (holders.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> byteNames;
    for (const unsigned char byte : bytes) {
        byteNames.push_back(hexByte(byte));
    }
    const bool oneByte = bytes.size() == 1;
    const MessageId sentence = holders.size() == 1 ? (oneByte ? MessageId::MenuCheckUnpublishableOneByte
                                                              : MessageId::MenuCheckUnpublishableBytes)
                                                   : (oneByte ? MessageId::MenuCheckUnpublishableManyOneByte
                                                              : MessageId::MenuCheckUnpublishableManyBytes);
    return Message(sentence, {holderList(holders), joined(byteNames), PublishedEncodingName(encoding)});
}

// The finding for an item whose texts hold a NUL byte, which ends a text for browsers and for
// the text project alike: generation refuses the menu and every format the save.
std::optional<Message> nulSentence(std::string_view caption, const TMTItem& record) {
    const NamedText texts[] = {named(kCaption, caption), named(kLink, record.Link),
                               named(kTarget, record.Target)};
    std::vector<const NamedText*> holders;
    for (const NamedText& text : texts) {
        if (text.text.find('\0') != std::string_view::npos) {
            holders.push_back(&text);
        }
    }
    if (holders.empty()) {
        return std::nullopt;
    }
    return Message(holders.size() == 1 ? MessageId::MenuCheckNulOne : MessageId::MenuCheckNulMany,
                   {holderList(holders)});
}

const TMTItem& recordOf(const MenuItem& item) {
    static const TMTItem kNone;
    return item.Data() != nullptr ? *item.Data() : kNone;
}

void checkItem(const MenuItem& item, PublishedEncoding encoding, std::vector<MenuFinding>& findings) {
    const TMTItem& record = recordOf(item);
    // Named only when there is a finding: most items have none.
    const auto name = [&item] { return itemName(item); };
    if (item.Caption().empty()) {
        findings.push_back(
            {MenuFindingKind::EmptyCaption, &item, Message(MessageId::MenuCheckEmptyCaption, {name()})});
    }
    if (TrimLinkBlanks(record.Link).empty()) {
        findings.push_back(
            {MenuFindingKind::EmptyLink, &item, Message(MessageId::MenuCheckEmptyLink, {name()})});
    } else if (const LinkSpelling spelling = ExamineLink(record.Link, encoding); !spelling.faults.empty()) {
        std::vector<Message> faults;
        for (const LinkFault fault : spelling.faults) {
            faults.emplace_back(linkFaultMessage(fault));
        }
        findings.push_back(
            {MenuFindingKind::LinkCharacters, &item,
             Message(MessageId::MenuCheckLinkCharacters,
                     {name(), quotedText(record.Link), joined(faults), quotedText(spelling.corrected)})});
    }
    if (auto sentence = nulSentence(item.Caption(), record)) {
        findings.push_back({MenuFindingKind::NulCharacter, &item,
                            Message(MessageId::MenuCheckAbout, {name(), std::move(*sentence)})});
    }
    if (auto sentence = unpublishableSentence(
            {named(kCaption, item.Caption()), named(kLink, record.Link), named(kTarget, record.Target)},
            encoding)) {
        findings.push_back({MenuFindingKind::UnpublishableText, &item,
                            Message(MessageId::MenuCheckAbout, {name(), std::move(*sentence)})});
    }
}

Message leftOutMessage(const ThwHTML& document, const CheckedSet& set, int count, const MenuItem& first) {
    const std::int32_t levels = set.MaxLevel + 1;
    const Message shown = levels == 1 ? Message(MessageId::MenuCheckOneLevel)
                                      : Message(MessageId::MenuCheckLevels, {std::to_string(levels)});
    const std::string chosenSet = quotedText(document.GetSetting(ThwHTML::kSettingTemplate));
    if (count == 1) {
        return Message(MessageId::MenuCheckOneLeftOut,
                       {chosenSet, shown, std::to_string(set.MaxLevel), itemName(first, true)});
    }
    return Message(MessageId::MenuCheckManyLeftOut, {chosenSet, shown, std::to_string(set.MaxLevel),
                                                     std::to_string(count), itemName(first, true)});
}

void checkSettings(const ThwHTML& document, PublishedEncoding encoding, std::vector<MenuFinding>& findings) {
    const auto add = [&](const char* key, const std::string& text) {
        if (auto sentence = unpublishableSentence({named(kValue, text)}, encoding)) {
            findings.push_back({MenuFindingKind::UnpublishableText, nullptr,
                                Message(MessageId::MenuCheckSetting, {key, std::move(*sentence)})});
        }
    };
    for (const SettingKey& setting : kSettingsTable) {
        if (setting.kind == SettingKey::Kind::Text) {
            add(setting.key, document.GetStringValue(setting.index));
        }
    }
    // Generation writes the main file's name (and the sub-menu files' names built from it and
    // the extension) into the menu; the folder in front of it never appears there.
    const std::string filename = document.GetSetting(ThwHTML::kSettingFilename);
    const std::size_t folderEnd = filename.find_last_of("/\\");
    add("Filename", folderEnd == std::string::npos ? filename : filename.substr(folderEnd + 1));
    add("fileext", document.GetSetting(ThwHTML::kSettingFileExt));
}

void checkVariables(const ThwHTML& document, PublishedEncoding encoding, std::vector<MenuFinding>& findings) {
    const TParseList& variables = document.Variables();
    for (int index = 0; index < variables.Count(); ++index) {
        const VarEntry& variable = variables.Entry(index);
        if (auto sentence = unpublishableSentence({named(kValue, variable.Data.Value)}, encoding)) {
            findings.push_back(
                {MenuFindingKind::UnpublishableText, nullptr,
                 Message(MessageId::MenuCheckVariable, {quotedText(variable.Name), std::move(*sentence)})});
        }
    }
}

} // namespace

CheckedSet LoadedSetOf(const ThwHTML& document) {
    // The sets write the document's Windows-1252 texts unchanged.
    return CheckedSet{document.MaxLevel(), PublishedEncoding::Windows1252};
}

std::vector<MenuFinding> CheckMenu(const ThwHTML& document, const CheckedSet& set) {
    std::vector<MenuFinding> itemFindings;
    int leftOut = 0;
    const MenuItem* firstLeftOut = nullptr;
    WalkItemsBelow(document.Tree().Root(), 0, [&](const MenuItem& item, int depth) {
        // The top menu, at tree depth 1, is menu depth 0; an item at MaxLevel shows without its
        // children, so everything deeper appears nowhere.
        if (depth - 1 > set.MaxLevel) {
            if (leftOut++ == 0) {
                firstLeftOut = &item;
            }
        } else {
            checkItem(item, set.Encoding, itemFindings);
        }
        return true;
    });
    std::vector<MenuFinding> findings;
    if (firstLeftOut != nullptr) {
        findings.push_back({MenuFindingKind::LeftOutByMaxLevel, firstLeftOut,
                            leftOutMessage(document, set, leftOut, *firstLeftOut)});
    }
    findings.insert(findings.end(), std::make_move_iterator(itemFindings.begin()),
                    std::make_move_iterator(itemFindings.end()));
    checkSettings(document, set.Encoding, findings);
    checkVariables(document, set.Encoding, findings);
    return findings;
}

std::optional<std::vector<MenuFinding>> CheckMenuWithChosenSet(ThwHTML& document) {
    if (!document.LoadTemplateSet()) {
        return std::nullopt;
    }
    return CheckMenu(document, LoadedSetOf(document));
}
