// The message table: for every MessageId its German text (the program's own, unchanged) and its
// English text, in UTF-8 source; message.h forms them. Each group of ids has its section.
#pragma once

#include "messageid.h"

#include <cstddef>
#include <span>
#include <vector>

struct MessageRow {
    MessageId id;
    const char* german;
    const char* english;
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(MessageId::Count);

std::span<const MessageRow> SharedMessages();
std::span<const MessageRow> ProjectFormatMessages();
std::span<const MessageRow> JsonDocumentMessages();
std::span<const MessageRow> ExchangeMessages();
std::span<const MessageRow> CliMessages();
std::span<const MessageRow> WritingMessages();
std::span<const MessageRow> GenerationMessages();
std::span<const MessageRow> TemplateSetMessages();
std::span<const MessageRow> MenuCheckMessages();
std::span<const MessageRow> DocumentMessages();

// Every section, in the order of the ids.
std::vector<std::span<const MessageRow>> MessageTableSections();
