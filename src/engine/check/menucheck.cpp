// The menu check: the findings about items, settings and variables, in German.
#include "menucheck.h"

#include "htmlattribute.h"
#include "hwhtml.h"
#include "linkspelling.h"
#include "treewalk.h"

#include <algorithm>
#include <string_view>

namespace {

// "A", "A und B", "A, B und C".
std::string joinGerman(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) {
            text += index + 1 == parts.size() ? " und " : ", ";
        }
        text += parts[index];
    }
    return text;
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

// How a message names an item: Eintrag "Tische" (Position 2.1).
std::string itemName(const MenuItem& item) {
    const std::string position = " (Position " + positionOf(item) + ")";
    if (item.Caption().empty()) {
        return "Eintrag ohne Beschriftung" + position;
    }
    return "Eintrag " + quotedText(item.Caption()) + position;
}

const char* linkFaultText(LinkFault fault) {
    switch (fault) {
    case LinkFault::Quote:
        return "ein Anf\xFChrungszeichen (\"), das das Attribut vorzeitig beendet";
    case LinkFault::AngleBracket:
        return "ein \"<\" oder \">\", das kodiert werden muss";
    case LinkFault::Blank:
        return "Leerzeichen, die kodiert werden m\xFCssen";
    case LinkFault::ControlCharacter:
        return "Steuerzeichen, die nicht in einen Link geh\xF6ren";
    case LinkFault::LonePercent:
        return "ein \"%\" ohne zwei Hexadezimalziffern danach";
    case LinkFault::NonAsciiInQuery:
        return "in der Abfrage (nach \"?\") Zeichen au\xDF"
               "erhalb von ASCII, die ein Browser aus einer Seite in Windows-1252 in Windows-1252 "
               "statt in UTF-8 sendet";
    case LinkFault::Backslash:
        return "ein \"\\\", das ein Browser als \"/\" liest";
    case LinkFault::OtherCharacter:
        return "Zeichen, die in einem Link nicht stehen d\xFCrfen und kodiert werden m\xFCssen";
    }
    return "";
}

// One text that the finding about unpublishable bytes looks at, with the name the message gives it.
struct NamedText {
    std::string name;
    std::string_view text;
};

// The finding for the texts of one holder (an item, a setting, a variable), if any of them holds
// bytes the encoding cannot carry: the sentence that follows the holder's name and a colon.
std::optional<std::string> unpublishableSentence(const std::vector<NamedText>& texts,
                                                 PublishedEncoding encoding) {
    std::vector<std::string> holders;
    std::vector<unsigned char> bytes;
    for (const NamedText& named : texts) {
        const std::vector<unsigned char> found = UnpublishableBytes(named.text, encoding);
        if (found.empty()) {
            continue;
        }
        holders.push_back(named.name);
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
    std::string subject = joinGerman(holders);
    // The sentence after the colon begins with a capital; the names all begin with a-z.
    subject.front() = static_cast<char>(subject.front() - 'a' + 'A');
    return subject + (holders.size() == 1 ? " enth\xE4lt " : " enthalten ") +
           (oneByte ? "das Byte " : "die Bytes ") + joinGerman(byteNames) +
           (oneByte ? ", das in Windows-1252 kein Zeichen ist; ein Men\xFC in "
                    : ", die in Windows-1252 keine Zeichen sind; ein Men\xFC in ") +
           PublishedEncodingName(encoding) + (oneByte ? " kann es" : " kann sie") +
           " nicht richtig wiedergeben.";
}

// The finding for an item whose texts hold a NUL byte, which ends a text for browsers and for
// the text project alike: generation refuses the menu and every format the save.
std::optional<std::string> nulSentence(std::string_view caption, const TMTItem& record) {
    std::vector<std::string> holders;
    for (const NamedText& named : {NamedText{"die Beschriftung", caption}, NamedText{"der Link", record.Link},
                                   NamedText{"das Ziel", record.Target}}) {
        if (named.text.find('\0') != std::string_view::npos) {
            holders.push_back(named.name);
        }
    }
    if (holders.empty()) {
        return std::nullopt;
    }
    std::string subject = joinGerman(holders);
    subject.front() = static_cast<char>(subject.front() - 'a' + 'A');
    return subject + (holders.size() == 1 ? " enth\xE4lt ein Nullzeichen" : " enthalten Nullzeichen") +
           "; so wird kein Men\xFC erstellt und das Projekt nicht gespeichert.";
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
        findings.push_back({MenuFindingKind::EmptyCaption, &item,
                            name() + ": Die Beschriftung ist leer; der Men\xFC"
                                     "punkt erscheint ohne Text, und sein Link hat keinen Namen."});
    }
    if (TrimLinkBlanks(record.Link).empty()) {
        findings.push_back({MenuFindingKind::EmptyLink, &item,
                            name() + ": Der Link ist leer; ein leerer Link f\xFChrt auf die Seite zur\xFC"
                                     "ck, in der das Men\xFC steht."});
    } else if (const LinkSpelling spelling = ExamineLink(record.Link, encoding); !spelling.faults.empty()) {
        std::vector<std::string> faults;
        for (const LinkFault fault : spelling.faults) {
            faults.emplace_back(linkFaultText(fault));
        }
        findings.push_back({MenuFindingKind::LinkCharacters, &item,
                            name() + ": Der Link " + quotedText(record.Link) + " enth\xE4lt " +
                                joinGerman(faults) + "; richtig w\xE4re " + quotedText(spelling.corrected) +
                                "."});
    }
    if (const auto sentence = nulSentence(item.Caption(), record)) {
        findings.push_back({MenuFindingKind::NulCharacter, &item, name() + ": " + *sentence});
    }
    if (const auto sentence = unpublishableSentence(
            {{"die Beschriftung", item.Caption()}, {"der Link", record.Link}, {"das Ziel", record.Target}},
            encoding)) {
        findings.push_back({MenuFindingKind::UnpublishableText, &item, name() + ": " + *sentence});
    }
}

std::string leftOutMessage(const ThwHTML& document, const CheckedSet& set, int count, const MenuItem& first) {
    const std::int32_t levels = set.MaxLevel + 1;
    const std::string shown = std::to_string(levels) + (levels == 1 ? " Ebene" : " Ebenen");
    const std::string intro = "Die Men\xFCvorlage " +
                              quotedText(document.GetSetting(ThwHTML::kSettingTemplate)) + " zeigt nur " +
                              shown + " (MaxLevel " + std::to_string(set.MaxLevel) + "): ";
    if (count == 1) {
        return intro + "1 tieferer Eintrag fehlt im Men\xFC, " + itemName(first) + ".";
    }
    return intro + std::to_string(count) + " tiefere Eintr\xE4ge fehlen im Men\xFC; der erste ist " +
           itemName(first) + ".";
}

void checkSettings(const ThwHTML& document, PublishedEncoding encoding, std::vector<MenuFinding>& findings) {
    const auto add = [&](const char* key, const std::string& text) {
        if (const auto sentence = unpublishableSentence({{"ihr Wert", text}}, encoding)) {
            findings.push_back({MenuFindingKind::UnpublishableText, nullptr,
                                std::string("Die Einstellung \"") + key + "\": " + *sentence});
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
        if (const auto sentence = unpublishableSentence({{"ihr Wert", variable.Data.Value}}, encoding)) {
            findings.push_back({MenuFindingKind::UnpublishableText, nullptr,
                                "Die Variable " + quotedText(variable.Name) + ": " + *sentence});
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
