// The id of every text the engine and the command-line tool show. Each has a German and an English
// text in the message table (messagetable.h); a text with parts holds them as %1, %2, ...
#pragma once

// Grouped by who shows them; each group's texts stand in a section file of their own
// (messages_<group>.cpp). A new message gets its id at the end of its group and its row in that
// group's section, with both texts: the table's test fails for an id without both.
enum class MessageId : int {
    // Shared by every layer.
    Verbatim,      // a text that is shown as it is: one given by the system or an outside library
    FileAndReason, // "<file>: <reason>"

    // The project-file formats (src/engine/formats).
    ProjectUnknownFailure,
    ProjectIncomplete,
    ProjectPvbVersionUnsupported,
    ProjectPvfVersionUnsupported,
    ProjectUnknownFormat,
    ProjectNotPavonet,
    ProjectEmpty,
    ProjectCompanionMissing,
    ProjectNamedLikeCompanion,
    ProjectLinkFileLineMissing,
    ProjectItemField,
    ProjectFieldCaption,
    ProjectFieldLink,
    ProjectFieldTarget,
    ProjectFieldLinkId,
    ProjectVariableName,
    ProjectVariableValue,
    ProjectPvbTextTooLong,
    ProjectPvbTooDeep,
    ProjectPvfLineBreak,
    ProjectPvfNulCharacter,
    ProjectSettingLineBreak,
    ProjectSettingNulCharacter,
    ProjectItemCaptionNulCharacter,
    ProjectItemLinkNulCharacter,
    ProjectItemTargetNulCharacter,
    GenerationCaptionNulCharacter,
    GenerationLinkNulCharacter,
    GenerationTargetNulCharacter,
    ProjectOutOfMemory,
    ProjectInvalidInteger,
    ProjectPvbDamaged,
    ProjectPvbRecordCut,

    // The JSON form of projects and menu items (src/jsondocument).
    JsonUnknownField,
    JsonFieldNotText,
    JsonCharacterNotInCp1252,
    JsonDocumentNotObject,
    JsonFieldNotObject,
    JsonFieldNotList,
    JsonMenuTooDeep,
    JsonItemsExpected,

    // pavonet-cli: its help.
    CliDescription,
    CliExamples,
    CliExitCodes,
    CliCheckExitCodes,
    CliLabelUsage,
    CliLabelOptions,
    CliLabelCommand,
    CliLabelCommands,
    CliLabelArguments,
    CliLabelRequired,
    CliGroupOptions,
    CliGroupCommands,
    CliHelpFlag,
    CliVersionFlag,
    CliShowCommand,
    CliConvertCommand,
    CliGenerateCommand,
    CliCheckCommand,
    CliTemplatesCommand,
    CliArgumentProject,
    CliArgumentInput,
    CliArgumentOutput,
    CliArgumentProjectHelp,
    CliArgumentInputHelp,
    CliArgumentOutputHelp,
    CliFormatOptionHelp,
    CliAllowLossOptionHelp,
    CliTemplatesOptionHelp,
    CliOutputOptionHelp,
    CliTypeFormat,
    CliTypeFolder,
    CliTypeFile,

    // pavonet-cli: wrong calls.
    CliUnknownOption,
    CliUnknownCommand,
    CliExtraArgument,
    CliMissingArgument,
    CliNoCommand,
    CliUnknownFormat,
    CliFormatFromExtension,
    CliOptionNeedsValue,
    CliInvalidValue,
    CliInvalidOptionValue,
    CliInvalidOptionValueShown,
    CliInvalidCall,
    CliMoreHelp,

    // pavonet-cli: failures of the work.
    CliUnexpectedFailure,
    CliNoVersion,
    CliPathNotInCp1252,
    CliNoTemplatesFolder,
    CliOutputFailed,
    CliNotJson,
    CliJsonPosition,
    CliTooManyLevels,
    CliOpensNoDocuments,

    // Not a message: the number of ids.
    Count
};
