// The message table's section of template sets: a set that is not chosen, missing or incomplete.
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::TemplateSetNoneChosen, "Sie haben keine Menütemplate ausgewählt.",
     "You have not chosen a menu template."},
    {MessageId::TemplateSetMissing, "Die Menüvorlage ist nicht vorhanden.",
     "The menu template does not exist."},
    {MessageId::TemplateSetNoLevels, "Es wurden keine Levelvorlagen angegeben",
     "No level templates were given"},
};

} // namespace

std::span<const MessageRow> TemplateSetMessages() {
    return kRows;
}
