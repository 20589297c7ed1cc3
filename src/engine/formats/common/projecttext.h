// Small text rules shared by the project file formats: companion file names, line splitting and
// flattened values.
#pragma once

#include "message.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The path with the extension of its file name (from the last "." on) replaced by extension
// (".pvs"); a name without "." gets it appended: menu.pvf -> menu.pvs, a.b.pvf -> a.b.pvs,
// menu -> menu.pvs.
std::filesystem::path CompanionPath(const std::filesystem::path& path, std::string_view extension);

// The journal of a text project's save, beside its project file: menu.pvf -> menu.pvj.
std::filesystem::path TextProjectJournal(const std::filesystem::path& projectPath);

// What a load says when a save that ended midway cannot be finished: names the journal and
// gives the system's reason.
Message InterruptedSaveMessage(const std::filesystem::path& projectPath, Message reason);

// The text of a file: its bytes up to the first NUL byte, which ends the text.
std::string_view TextBeforeNul(std::string_view bytes);

// The lines of a text file: split at CR LF, a lone CR or a lone LF; a break at the very end adds
// no empty line; a NUL byte ends the text.
std::vector<std::string> TextLines(std::string_view bytes);

// Every CR replaced by a blank and every LF removed, so a CR LF pair becomes one blank: the form
// in which formats without line breaks in a value store it.
std::string FlattenLineBreaks(std::string_view text);

// A text for quoting in a message, in double quotes and cut to a readable length.
std::string QuotedForMessage(std::string_view text);
