// The message table's section of the document: the limits of its texts.
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::DocumentTextTooLong, "Ein Text eines Menüpunkts ist länger als 4 GB.",
     "A text of a menu item is longer than 4 GB."},
};

} // namespace

std::span<const MessageRow> DocumentMessages() {
    return kRows;
}
