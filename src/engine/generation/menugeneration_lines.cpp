// One generation's substitution: an item's snippet with its placeholders replaced, and the
// file-wide placeholders of every line of a file.
#include "menugeneration.h"

#include "filewidesteps.h"
#include "itemplaceholders.h"
#include "linebuffer.h"
#include "menutree.h"
#include "parallelphases.h"
#include "setplaceholders.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

namespace {

const TMTItem& recordOf(const MenuItem& item) {
    static const TMTItem kNone;
    return item.Data() != nullptr ? *item.Data() : kNone;
}

} // namespace

std::vector<std::string> MenuGeneration::substituteItemLines(const MenuItem& item,
                                                             const std::vector<std::string>& snippet,
                                                             bool useHref, const std::string& href) const {
    std::string text;
    std::vector<std::size_t> ends;
    substituteItem(item, snippet, useHref, href, false, text, ends);
    return LinesAt(text, ends);
}

void MenuGeneration::substituteItem(const MenuItem& item, const std::vector<std::string>& snippet,
                                    bool useHref, const std::string& href, bool current, std::string& text,
                                    std::vector<std::size_t>& ends) const {
    if (snippet.empty()) {
        return;
    }
    const PreparedSnippet* prepared = m_memo->FindPrepared(snippet);
    if (prepared == nullptr) {
        // Every item snippet that could be read was prepared before any file was built.
        throw std::logic_error("an item snippet was not prepared for the generation");
    }
    const TMTItem& record = recordOf(item);
    std::string linkIdStorage;
    const ItemValues values =
        ItemValuesOf({item, record, useHref, href, m_names.LinkId(item, linkIdStorage)});
    const bool utf8 = m_encoding != OutputEncoding::Windows1252;
    if (!utf8 && !m_usesSetPlaceholders) {
        prepared->SubstituteInto(values, text, ends);
        return;
    }
    // The set's own placeholders go first; the line conditions see every item value. An item has
    // a sub-menu file of its own when the set writes them and it opens below MaxLevel.
    std::array<std::string, kSetItemPlaceholderCount> own;
    const bool hasSubMenuFile =
        m_usesSetPlaceholders && !m_allInOne && item.HasChildren() && item.Depth() - 1 < m_maxLevel;
    const std::string subMenuFile = hasSubMenuFile ? m_names.SubMenuFile(item) : std::string();
    const ItemFacts facts{
        values[0], record.Link.view(), record.Target.view(), item.Caption().view(), subMenuFile, current};
    // The values in the order of the searches the snippet was prepared for; in a UTF-8 set only
    // those outside ASCII are converted. First only those that the snippet's prepared lines can
    // need; all of them only when a line has to go step by step.
    const auto needsConversion = [utf8](std::string_view value) {
        return utf8 && std::any_of(value.begin(), value.end(),
                                   [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    };
    std::array<std::string, kItemPlaceholderCount> converted;
    std::array<std::string_view, kSetItemPlaceholderCount + kItemPlaceholderCount> all;
    std::size_t count = 0;
    const auto gather = [&](bool onlyNeeded) {
        count = 0;
        if (m_usesSetPlaceholders) {
            std::array<bool, kSetItemPlaceholderCount> wanted;
            for (std::size_t index = 0; index < kSetItemPlaceholderCount; ++index) {
                wanted[index] = !onlyNeeded || prepared->Needs(index);
            }
            own = SetItemValues(facts, m_encoding, wanted);
            for (std::string& value : own) {
                if (needsConversion(value)) {
                    value = ToOutputEncoding(value, m_encoding);
                }
                all[count++] = value;
            }
        }
        for (std::size_t index = 0; index < kItemPlaceholderCount; ++index) {
            if (onlyNeeded && !prepared->Needs(count)) {
                all[count++] = std::string_view();
            } else if (needsConversion(values[index])) {
                converted[index] = ToOutputEncoding(values[index], m_encoding);
                all[count++] = converted[index];
            } else {
                all[count++] = values[index];
            }
        }
    };
    gather(true);
    if (prepared->SubstituteNeededInto(std::span(all.data(), count), text, ends)) {
        return;
    }
    gather(false);
    prepared->SubstituteInto(std::span(all.data(), count), text, ends);
}

void MenuGeneration::finishLines(LineBuffer& buffer, const std::string& current, bool oneThread) const {
    // Worth threads only for the lines of a large file; a generation builds its smaller files on
    // several threads already.
    constexpr std::size_t kLinesPerThread = 16384;
    const unsigned threads = oneThread ? 1 : ThreadsFor(buffer.Size(), kLinesPerThread);

    // The steps before and after "$CurrentFilename$" were prepared once for every file; the whole
    // list is needed here only for the line conditions of a set with placeholders of its own.
    const std::string currentName =
        m_encoding == OutputEncoding::Windows1252 ? current : ToOutputEncoding(current, m_encoding);
    const PreparedSubstitutions currentStep({{m_fileWideSteps[CurrentFileStep()].Search, currentName}});
    std::vector<Substitution> stepList;
    if (m_usesSetPlaceholders) {
        stepList = m_fileWideSteps;
        stepList[CurrentFileStep()].Replacement = currentName;
    }
    const auto replaceFileWide = [&](std::string& line) {
        if (m_usesSetPlaceholders) {
            ApplyLineConditions(line, stepList);
        }
        m_beforeFileSteps->Apply(line);
        currentStep.Apply(line);
        m_afterFileSteps->Apply(line);
    };

    // Each item's lines get their file-wide substitution as soon as they are substituted (every
    // step works within one line), so that they are written into the buffer once.
    const std::vector<PendingItem>& pending = buffer.Pending();
    const RangeWork substituteItems = [&](std::size_t begin, std::size_t end) {
        // The range's lines go into texts of about kTextSize bytes each, handed to the buffer as
        // each fills: a text that grows by doubling to a whole large file's size would hold up to
        // twice its bytes, and copy them on the way. An item's lines and a line being worked on go
        // through texts reused from item to item.
        constexpr std::size_t kTextSize = std::size_t{1} << 20;
        std::string text;
        std::vector<std::size_t> ends;
        std::size_t textBegin = begin; // the first item whose lines text holds
        std::string itemText;
        std::vector<std::size_t> itemEnds;
        std::string line;
        std::string href;
        for (std::size_t index = begin; index < end; ++index) {
            if (text.capacity() == 0) {
                text.reserve(kTextSize + kTextSize / 8);
            }
            const PendingItem& item = pending[index];
            itemText.clear();
            itemEnds.clear();
            buffer.HrefInto(item, href);
            substituteItem(*item.item, *item.snippet, item.useHref, href, item.current, itemText, itemEnds);
            std::size_t from = 0;
            for (const std::size_t lineEnd : itemEnds) {
                const std::string_view made(itemText.data() + from, lineEnd - from);
                from = lineEnd;
                if (MayChange(made)) {
                    line.assign(made);
                    replaceFileWide(line);
                    text += line;
                } else {
                    text += made;
                }
                ends.push_back(text.size());
            }
            if (text.size() >= kTextSize || index + 1 == end) {
                buffer.SetItemLines(textBegin, index + 1, std::exchange(text, std::string()), ends);
                ends.clear();
                textBegin = index + 1;
            }
        }
    };
    RunPhasesInParallel(pending.size(), threads, std::span(&substituteItems, 1));

    const RangeWork replaceGlobals = [&](std::size_t begin, std::size_t end) {
        // The shared lines this range changes, one after another in one text; each is worked on
        // in a line reused from one to the next.
        std::string text;
        std::vector<std::size_t> ends;
        std::vector<std::size_t> indices;
        std::string line;
        for (std::size_t index = begin; index < end; ++index) {
            const std::string_view original = buffer.Text(index);
            if (buffer.IsItemLine(index) || !MayChange(original)) {
                continue;
            }
            // A snippet line or a remembered item line (the memory knows them by the address of
            // their bytes; the buffer's own texts hold none of them) may have its result remembered.
            if (const std::string* remembered = m_memo->FindGlobal(original)) {
                buffer.SetText(index, *remembered);
                continue;
            }
            line.assign(original);
            replaceFileWide(line);
            text += line;
            ends.push_back(text.size());
            indices.push_back(index);
        }
        if (!indices.empty()) {
            buffer.SetTexts(indices, std::move(text), ends);
        }
    };
    RunPhasesInParallel(buffer.Size(), threads, std::span(&replaceGlobals, 1));
    buffer.ReleasePending();
}
