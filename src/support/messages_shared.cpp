// The message table's section of texts every layer uses, and the list of all sections.
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::Verbatim, "%1", "%1"},
    {MessageId::FileAndReason, "%1: %2", "%1: %2"},
};

} // namespace

std::span<const MessageRow> SharedMessages() {
    return kRows;
}

std::vector<std::span<const MessageRow>> MessageTableSections() {
    return {SharedMessages(),     ProjectFormatMessages(), JsonDocumentMessages(), ExchangeMessages(),
            CliMessages(),        WritingMessages(),       GenerationMessages(),   TemplateSetMessages(),
            MenuCheckMessages(),  DocumentMessages()};
}
