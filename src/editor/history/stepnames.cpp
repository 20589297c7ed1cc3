// The names of undo steps.
#include "stepnames.h"

#include "cp1252validator.h"
#include "menutree.h"

QString quoted(const QString& text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

QString quotedCp1252(std::string_view text) {
    return quoted(qStringFromCp1252(text));
}

QString quotedCaption(const MenuItem& item) {
    return quotedCp1252(item.Caption().view());
}
