// Reading a menu document from JSON text: the JSON library's parser events build the menu tree as
// they come, for every text that the one-pass reader (jsondocumentfastreader.cpp) leaves to it.
#include "jsondocument.h"

#include "colortext.h"
#include "cp1252.h"
#include "errors.h"
#include "jsondocumentfastreader.h"
#include "jsondocumentsettings.h"
#include "jsondocumentutf8.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::json;

std::string describeCodePoint(char32_t codePoint) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    // The character itself, UTF-8 encoded, unless it is a control character that would not show.
    if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0)) {
        return code;
    }
    std::string shown;
    appendUtf8(shown, codePoint);
    return "\"" + shown + "\" (" + code + ")";
}

[[noreturn]] void unknownField(const std::string& field) {
    throw JsonDocumentError(Message(MessageId::JsonUnknownField, {field}));
}

std::string joinField(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

// A member's value as far as the document needs it: a text, or anything else (which every field
// refuses).
struct FieldValue {
    bool isText = false;
    std::string text;
};

// The field's text in Windows-1252; refuses a value that is no text and a character that
// Windows-1252 cannot hold, so that nothing is replaced silently.
std::string cp1252Field(const FieldValue& value, const std::string& field) {
    if (!value.isText) {
        throw JsonDocumentError(Message(MessageId::JsonFieldNotText, {field}));
    }
    const Cp1252Encoding encoded = Utf8ToCp1252(value.text);
    if (!encoded.Ok()) {
        throw JsonDocumentError(
            Message(MessageId::JsonCharacterNotInCp1252, {describeCodePoint(*encoded.unmappable), field}));
    }
    return encoded.bytes;
}

// The members of a small object (settings, one variable) in the order of their first appearance,
// each with its last value, as a JSON object model keeps them.
class Members {
public:
    void set(std::string key, FieldValue value) {
        for (auto& member : m_members) {
            if (member.first == key) {
                member.second = std::move(value);
                return;
            }
        }
        m_members.emplace_back(std::move(key), std::move(value));
    }
    const std::vector<std::pair<std::string, FieldValue>>& all() const { return m_members; }

private:
    std::vector<std::pair<std::string, FieldValue>> m_members;
};

// The parser's events, turned into the document. A fault of the content is kept and the rest of
// the text still parsed, so that text that is no JSON is reported as such wherever its syntax
// error lies.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(ThwHTML& document)
        : m_document(document)
        , m_tree(document.Tree()) {}

    // Throws what the text held: its syntax error, else the first fault of its content.
    void finish() const {
        if (m_syntaxError) {
            throw *m_syntaxError;
        }
        if (m_fault) {
            std::rethrow_exception(m_fault);
        }
    }

    bool null() override { return scalar({}); }
    bool boolean(bool) override { return scalar({}); }
    bool number_integer(number_integer_t) override { return scalar({}); }
    bool number_unsigned(number_unsigned_t) override { return scalar({}); }
    bool number_float(number_float_t, const string_t&) override { return scalar({}); }
    bool binary(binary_t&) override { return scalar({}); }
    bool string(string_t& text) override { return scalar({true, std::move(text)}); }

    bool start_object(std::size_t) override { return container(true); }
    bool start_array(std::size_t) override { return container(false); }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }

    bool key(string_t& name) override {
        if (!m_fault && m_frames.back().kind != Frame::Skip) {
            m_frames.back().key = std::move(name);
        }
        return true;
    }

    // A syntax error, or a number too large for a double ("1e999"), which is no JSON value either.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        const auto* parseError = dynamic_cast<const Json::parse_error*>(&error);
        m_syntaxError.emplace(error.what(), parseError != nullptr ? parseError->byte : position);
        return false;
    }

private:
    struct Frame {
        enum Kind { Root, Settings, ItemList, Item, VariableList, Variable, Skip };
        Kind kind;
        MenuItem* item = nullptr; // ItemList: the parent; Item: the item once it was created
        int depth = 0;            // ItemList and Item: the menu depth of the items (1 = top)
        std::size_t count = 0;    // lists: the elements begun; Item, Variable: its place; Skip: nesting
        std::string key;          // objects: the key of the value that comes next
        Members members;          // Settings, Variable; Item: its texts

        static Frame make(Kind kind, MenuItem* item = nullptr, int depth = 0, std::size_t count = 0) {
            Frame frame{kind, item, depth, count, {}, {}};
            return frame;
        }
    };

    bool scalar(FieldValue value) {
        if (!m_fault) {
            guarded([&] { valueBegins(std::move(value), std::nullopt); });
        }
        return true;
    }

    bool container(bool isObject) {
        if (m_fault) {
            return true;
        }
        if (!m_frames.empty() && m_frames.back().kind == Frame::Skip) {
            ++m_frames.back().count;
            return true;
        }
        guarded([&] { valueBegins({}, isObject); });
        return true;
    }

    bool end() {
        if (m_fault) {
            return true;
        }
        Frame& frame = m_frames.back();
        if (frame.kind == Frame::Skip && --frame.count > 0) {
            return true;
        }
        guarded([&] { frameEnds(); });
        m_frames.pop_back();
        return true;
    }

    template <typename Work>
    void guarded(Work work) {
        try {
            work();
        } catch (const JsonDocumentError&) {
            m_fault = std::current_exception();
        } catch (const ConversionError&) {
            m_fault = std::current_exception();
        }
    }

    // A value begins: a scalar (container empty) or an object or array (container says which).
    void valueBegins(FieldValue scalarValue, std::optional<bool> container) {
        if (m_frames.empty()) {
            if (container != true) {
                throw JsonDocumentError(Message(MessageId::JsonDocumentNotObject));
            }
            m_frames.push_back(Frame::make(Frame::Root));
            return;
        }
        Frame& frame = m_frames.back();
        switch (frame.kind) {
        case Frame::Root:
            rootMember(frame.key, container);
            return;
        case Frame::Settings:
        case Frame::Variable:
        case Frame::Item:
            if (frame.kind == Frame::Item) {
                if (itemMember(frame, container)) {
                    return;
                }
            } else if (frame.kind == Frame::Variable && frame.key != "name" && frame.key != "value") {
                unknownField(joinField(fieldOf(m_frames.size() - 1), frame.key));
            }
            // A text member; an object or array in its place is passed over and refused at the end.
            frame.members.set(frame.key, std::move(scalarValue));
            if (container) {
                m_frames.push_back(Frame::make(Frame::Skip, nullptr, 0, 1));
            }
            return;
        case Frame::ItemList:
            itemBegins(frame, container == true);
            return;
        case Frame::VariableList: {
            const std::size_t place = frame.count++;
            if (container != true) {
                throw JsonDocumentError(
                    Message(MessageId::JsonFieldNotObject, {"variables[" + std::to_string(place) + "]"}));
            }
            m_frames.push_back(Frame::make(Frame::Variable, nullptr, 0, place));
            return;
        }
        case Frame::Skip:
            return;
        }
    }

    void rootMember(const std::string& key, std::optional<bool> container) {
        if (key == "name" || key == "format") {
            // What "show" reports about a load; nothing to read back.
            if (container) {
                m_frames.push_back(Frame::make(Frame::Skip, nullptr, 0, 1));
            }
            return;
        }
        if (key == "settings") {
            if (container != true) {
                throw JsonDocumentError(Message(MessageId::JsonFieldNotObject, {"settings"}));
            }
            if (m_settingsRead) {
                m_document.ResetSettings(); // given twice, the last object holds the settings
            }
            m_settingsRead = true;
            m_frames.push_back(Frame::make(Frame::Settings));
        } else if (key == "items") {
            if (container != false) {
                throw JsonDocumentError(Message(MessageId::JsonFieldNotList, {"items"}));
            }
            // Given twice, the last list is the menu.
            m_tree.RemoveChildren(m_tree.Root());
            m_frames.push_back(Frame::make(Frame::ItemList, &m_tree.Root(), 1));
        } else if (key == "variables") {
            if (container != false) {
                throw JsonDocumentError(Message(MessageId::JsonFieldNotList, {"variables"}));
            }
            m_document.Variables().Clear();
            m_frames.push_back(Frame::make(Frame::VariableList));
        } else {
            unknownField(key);
        }
    }

    // Handles the member "children" of an item and refuses unknown ones; false for its texts.
    bool itemMember(Frame& frame, std::optional<bool> container) {
        const std::string& key = frame.key;
        if (key == "caption" || key == "link" || key == "target" || key == "linkId") {
            return false;
        }
        const std::string field = joinField(fieldOf(m_frames.size() - 1), key);
        if (key != "children") {
            unknownField(field);
        }
        if (container != false) {
            throw JsonDocumentError(Message(MessageId::JsonFieldNotList, {field}));
        }
        // The item must exist before its children: it is made with the texts read so far, and
        // takes the rest when its object ends.
        if (frame.item == nullptr) {
            frame.item = &createItem(frame);
        } else {
            m_tree.RemoveChildren(*frame.item); // given twice: the last list counts
        }
        m_frames.push_back(Frame::make(Frame::ItemList, frame.item, frame.depth + 1));
        return true;
    }

    void itemBegins(Frame& list, bool isObject) {
        const std::size_t place = list.count++;
        const auto listField = [&] { return fieldOf(m_frames.size() - 1); };
        if (list.depth > kMaxJsonMenuDepth) {
            throw JsonDocumentError(
                Message(MessageId::JsonMenuTooDeep, {std::to_string(kMaxJsonMenuDepth), listField()}));
        }
        if (!isObject) {
            throw JsonDocumentError(
                Message(MessageId::JsonFieldNotObject, {listField() + "[" + std::to_string(place) + "]"}));
        }
        m_frames.push_back(Frame::make(Frame::Item, nullptr, list.depth, place));
    }

    // The item's texts in the order in which they are checked; a missing one is empty.
    struct ItemTexts {
        std::string caption, link, target, linkId;
    };
    ItemTexts itemTexts(const Frame& frame) const {
        const std::string field = fieldOf(m_frames.size() - 1);
        const auto text = [&](const char* key) {
            for (const auto& [name, value] : frame.members.all()) {
                if (name == key) {
                    return cp1252Field(value, joinField(field, key));
                }
            }
            return std::string();
        };
        ItemTexts texts;
        texts.caption = text("caption");
        texts.link = text("link");
        texts.target = text("target");
        texts.linkId = text("linkId");
        return texts;
    }

    MenuItem& createItem(const Frame& frame) {
        const ItemTexts texts = itemTexts(frame);
        MenuItem& parent = *m_frames[m_frames.size() - 2].item;
        MenuItem& item = m_tree.AddLoadedChild(parent, texts.caption, texts.link, texts.target);
        item.Data()->LinkID = texts.linkId;
        return item;
    }

    void frameEnds() {
        Frame& frame = m_frames.back();
        switch (frame.kind) {
        case Frame::Settings:
            for (const auto& [key, value] : frame.members.all()) {
                const std::string field = "settings." + key;
                const SettingKey* row = findSetting(key);
                if (row == nullptr) {
                    unknownField(field);
                }
                setSetting(m_document, *row, cp1252Field(value, field));
            }
            return;
        case Frame::Item:
            if (frame.item == nullptr) {
                createItem(frame);
            } else {
                // Texts that came after "children", or again.
                const ItemTexts texts = itemTexts(frame);
                if (frame.item->Caption() != texts.caption) {
                    m_tree.SetCaption(*frame.item, texts.caption);
                }
                frame.item->Data()->Link = texts.link;
                frame.item->Data()->Target = texts.target;
                frame.item->Data()->LinkID = texts.linkId;
            }
            return;
        case Frame::Variable: {
            std::string name;
            std::string value;
            const std::string field = fieldOf(m_frames.size() - 1);
            for (const auto& [key, content] : frame.members.all()) {
                (key == "name" ? name : value) = cp1252Field(content, joinField(field, key));
            }
            m_document.Variables().Add(std::move(name), std::move(value), false);
            return;
        }
        case Frame::Root:
        case Frame::ItemList:
        case Frame::VariableList:
        case Frame::Skip:
            return;
        }
    }

    // The field name of the frame at index: items[0].children[1], settings, variables[2].
    std::string fieldOf(std::size_t index) const {
        std::string field;
        for (std::size_t i = 0; i <= index; ++i) {
            const Frame& frame = m_frames[i];
            switch (frame.kind) {
            case Frame::ItemList:
                field += field.empty() ? "items" : ".children";
                break;
            case Frame::Item:
                field += "[" + std::to_string(frame.count) + "]";
                break;
            case Frame::Settings:
                field = "settings";
                break;
            case Frame::VariableList:
                field = "variables";
                break;
            case Frame::Variable:
                field += "[" + std::to_string(frame.count) + "]";
                break;
            case Frame::Root:
            case Frame::Skip:
                break;
            }
        }
        return field;
    }

    ThwHTML& m_document;
    MenuTree& m_tree;
    std::vector<Frame> m_frames;
    bool m_settingsRead = false;
    std::exception_ptr m_fault;
    std::optional<JsonSyntaxError> m_syntaxError;
};

} // namespace

void readJsonDocumentWithLibraryParser(std::string_view text, ThwHTML& document) {
    DocumentBuilder builder(document);
    Json::sax_parse(text.begin(), text.end(), &builder);
    builder.finish();
}

void readJsonDocument(std::string_view text, ThwHTML& document) {
    if (readWellFormedJsonDocument(text, document)) {
        return;
    }
    // Read again from the start by the parser that reports every fault where it lies.
    document.Tree().RemoveChildren(document.Tree().Root());
    readJsonDocumentWithLibraryParser(text, document);
}
