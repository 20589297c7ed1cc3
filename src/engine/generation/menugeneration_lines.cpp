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
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>

namespace {

const TMTItem& recordOf(const MenuItem& item) {
    static const TMTItem kNone;
    return item.Data() != nullptr ? *item.Data() : kNone;
}

} // namespace

std::vector<std::string> MenuGeneration::substituteItem(const MenuItem& item,
                                                        const std::vector<std::string>& snippet, bool useHref,
                                                        const std::string& href, bool current) const {
    if (snippet.empty()) {
        return {};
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
        return prepared->Substitute(values);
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
    if (std::optional<std::vector<std::string>> lines =
            prepared->SubstituteNeeded(std::span(all.data(), count))) {
        return std::move(*lines);
    }
    gather(false);
    return prepared->Substitute(std::span(all.data(), count));
}

void MenuGeneration::finishLines(LineBuffer& buffer, const std::string& current, bool oneThread) const {
    // Worth threads only for the lines of a large file; a generation builds its smaller files on
    // several threads already.
    constexpr std::size_t kLinesPerThread = 16384;
    const unsigned threads = oneThread ? 1 : ThreadsFor(buffer.Size(), kLinesPerThread);

    const std::vector<PendingItem>& pending = buffer.Pending();
    buffer.PrepareItemLines();
    const RangeWork substituteItems = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            const PendingItem& item = pending[index];
            buffer.SetItemLines(index, substituteItem(*item.item, *item.snippet, item.useHref,
                                                      buffer.Href(item), item.current));
        }
    };
    RunPhasesInParallel(pending.size(), threads, std::span(&substituteItems, 1));

    std::vector<Substitution> stepList = m_fileWideSteps;
    stepList[CurrentFileStep()].Replacement =
        m_encoding == OutputEncoding::Windows1252 ? current : ToOutputEncoding(current, m_encoding);
    const PreparedSubstitutions steps(stepList);
    const RangeWork replaceGlobals = [&](std::size_t begin, std::size_t end) {
        std::deque<std::string> made;
        for (std::size_t index = begin; index < end; ++index) {
            const std::string& text = buffer.Text(index);
            if (!MayChange(text)) {
                continue;
            }
            // A snippet line or a remembered item line (the memory knows them by their address;
            // the buffer's own lines are none of them) may have its result remembered.
            if (const std::string* remembered = m_memo->FindGlobal(&text)) {
                buffer.SetText(index, *remembered);
                continue;
            }
            std::string& line = made.emplace_back(text);
            if (m_usesSetPlaceholders) {
                ApplyLineConditions(line, stepList);
            }
            steps.Apply(line);
            buffer.SetText(index, line);
        }
        if (!made.empty()) {
            buffer.Keep(std::move(made));
        }
    };
    RunPhasesInParallel(buffer.Size(), threads, std::span(&replaceGlobals, 1));
}
