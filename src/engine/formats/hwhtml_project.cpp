// Opening and saving projects of every form, and the walk over the settings table that both
// formats share.
#include "hwhtml.h"

#include "atomicfile.h"
#include "binaryio.h"
#include "colortext.h"
#include "errors.h"
#include "message.h"
#include "nativepath.h"
#include "projecttext.h"
#include "storablesettings.h"
#include "textfile.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace {

std::size_t slot(int index) {
    return static_cast<std::size_t>(index - 1);
}

// The fallback text of a settings table row when a project file lacks it.
std::string_view defaultText(const SettingKey& row) {
    if (row.kind == SettingKey::Kind::Colour) {
        return "clNone";
    }
    if (row.kind == SettingKey::Kind::Text && row.index == 8) {
        return "<hr>";
    }
    return "";
}

// The companions of a text project lie beside its project file.
ThwHTML::CompanionReader companionsBeside(const std::filesystem::path& projectPath) {
    return [projectPath](std::string_view extension, bool required) -> std::optional<std::string> {
        const auto path = CompanionPath(projectPath, extension);
        std::error_code error;
        if (!std::filesystem::exists(path, error) && !error) {
            if (!required) {
                return std::nullopt;
            }
            throw LocalizedError<FileError>(
                Message(MessageId::FileAndReason, {Cp1252FileName(path), SystemMessage(ENOENT)}));
        }
        try {
            return ReadFileBytes(path);
        } catch (const FileError& failure) {
            throw LocalizedError<FileError>(
                Message(MessageId::FileAndReason, {Cp1252FileName(path), FailureMessage(failure)}));
        }
    };
}

} // namespace

void ThwHTML::LoadProject(const std::filesystem::path& path, int& format) {
    const std::string name = Cp1252FileName(path);
    NewDocument();
    try {
        // A text project's save that ended midway is finished or undone before any of its files
        // is read, so that its three files are read as one set.
        try {
            RecoverAtomicFileSet(TextProjectJournal(path));
        } catch (const FileError& failure) {
            throw LocalizedError<FileError>(InterruptedSaveMessage(path, FailureMessage(failure)));
        }
        if (!ReadProjectFile(ReadFileBlock(path), format, companionsBeside(path))) {
            // Loaded as far as it goes; said at once, so that nobody saves the damaged menu over a
            // good copy without knowing.
            m_host.Show(Message(MessageId::FileAndReason, {name, Message(MessageId::ProjectIncomplete)}));
        }
    } catch (const std::bad_alloc&) {
        // What was read goes: a half-loaded menu that took the memory would leave none for
        // anything the user does next. Emptying frees memory; a listener that still cannot get
        // any leaves the rest of the emptying undone, not the message unsaid.
        try {
            NewDocument();
        } catch (const std::bad_alloc&) {
        }
        m_host.Show(Message(MessageId::ProjectOutOfMemory, {name}));
        return;
    } catch (const std::exception& failure) {
        m_host.Show(Message(MessageId::FileAndReason, {name, FailureMessage(failure)}));
        return;
    } catch (...) {
        m_host.Show(Message(MessageId::FileAndReason, {name, Message(MessageId::ProjectUnknownFailure)}));
        return;
    }
    SetModified(false);
    m_tree.SetCaption(m_tree.Root(), name);
}

bool ThwHTML::ReadProjectFile(FileBytes bytes, int& format, const CompanionReader& companions) {
    // The texts of a binary project's items are read in place: the tree keeps the file's bytes.
    const std::string_view kept =
        IsBinaryProject(bytes.view()) ? m_tree.KeepTexts(std::move(bytes)) : bytes.view();
    return ReadProjectBytes(kept, format, companions);
}

bool ThwHTML::ReadProjectBytes(std::string_view bytes, int& format, const CompanionReader& companions) {
    ByteReader file(bytes);
    std::string magic;
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    ReadBinaryHeader(file, magic, major, minor);
    if (magic != "PVB") {
        format = FormatText;
        ReadTextProject(bytes, companions);
        return true;
    }
    if (major != 1 || minor > 1) {
        m_host.Show(Message(MessageId::ProjectPvbVersionUnsupported));
        return true;
    }
    format = minor == 1 ? FormatBinaryV11 : FormatBinaryV10;
    // Every writer writes all three sections, so one that is absent was cut off, as is a section
    // whose announced bytes are missing; only the last section may end with the file.
    bool sectionMissing = file.AtEnd();
    ReadBinaryTree(file, format);
    sectionMissing = sectionMissing || file.AtEnd();
    ReadBinarySettings(file);
    sectionMissing = sectionMissing || file.AtEnd();
    m_variables.ReadBinary(file);
    return !sectionMissing && !file.EndedEarly();
}

bool ThwHTML::SaveProject(const std::filesystem::path& path, int format) {
    const std::string name = Cp1252FileName(path);
    try {
        RequireStorableSettings(*this);
        RequireStorableItems(*this);
        // A project is the user's own work and cannot be made again: flushed before it replaces
        // the saved one.
        // A text project's three files change as one, under a journal beside the project file.
        AtomicFileSet files(Durability::Flush,
                            format == FormatText ? TextProjectJournal(path) : std::filesystem::path());
        if (format == FormatBinaryV11 || format == FormatBinaryV10) {
            // Written as it is made, so that the disk is already busy while the rest is made.
            files.Stage(path, [this, format](StagedFileWriter& file) {
                WriteBinaryProject(format, [&file](std::string_view bytes) { file.Append(bytes); });
            });
        } else if (format == FormatText) {
            WriteTextProject(path, files);
        } else {
            throw LocalizedError<FormatError>(
                Message(MessageId::ProjectUnknownFormat, {std::to_string(format)}));
        }
        files.Commit();
    } catch (const std::exception& failure) {
        m_host.Show(Message(MessageId::FileAndReason, {name, FailureMessage(failure)}));
        return false;
    } catch (...) {
        m_host.Show(Message(MessageId::FileAndReason, {name, Message(MessageId::ProjectUnknownFailure)}));
        return false;
    }
    SetModified(false);
    m_tree.SetCaption(m_tree.Root(), name);
    return true;
}

void ThwHTML::LoadSettings(const SettingReader& reader) {
    for (const SettingKey& row : kSettingsTable) {
        std::string text = reader(row.key, defaultText(row));
        switch (row.kind) {
        case SettingKey::Kind::Colour:
            m_colorSet[slot(row.index)].Color = TextToColor(text);
            break;
        case SettingKey::Kind::Text:
            m_stringSet[slot(row.index)].Value = std::move(text);
            break;
        case SettingKey::Kind::Setting:
            m_settings[slot(row.index)] = std::move(text);
            break;
        }
    }
}

void ThwHTML::StoreSettings(const SettingWriter& writer) const {
    for (const SettingKey& row : kSettingsTable) {
        switch (row.kind) {
        case SettingKey::Kind::Colour:
            writer(row.key, ColorToText(m_colorSet[slot(row.index)].Color));
            break;
        case SettingKey::Kind::Text:
            writer(row.key, m_stringSet[slot(row.index)].Value);
            break;
        case SettingKey::Kind::Setting:
            writer(row.key, m_settings[slot(row.index)]);
            break;
        }
    }
}
