// The ids of the undo steps that merge: QUndoStack merges a step into the one before it when both
// give the same id (every other step gives -1 and never merges). Every id in use is listed here,
// so that two kinds of step can never merge by sharing a number by chance.
#pragma once

#include "hwhtml.h"

enum class UndoMergeId : int {
    // Typing into the field of one of the document's settings: every keystroke reaches the
    // document, and the keystrokes that follow one another in one field are one step.
    TemplateSetting = ThwHTML::kSettingTemplate,
    FilenameSetting = ThwHTML::kSettingFilename,
    FileExtSetting = ThwHTML::kSettingFileExt,
    // A menu item just added and the caption typed into its editor: adding an item with its
    // caption is one step.
    AddedItemCaption = 100,
};

// The merge id of typing into the document setting index (ThwHTML::kSettingTemplate, ...).
constexpr UndoMergeId settingMergeId(int index) {
    return static_cast<UndoMergeId>(index);
}
