// The names of undo steps.
#include "stepnames.h"

#include "cp1252validator.h"
#include "menutree.h"

#include <QCoreApplication>

QString quoted(const QString& text) {
    // The quotation marks of the program's language.
    return QCoreApplication::translate("DocumentHistory", "„%1“").arg(text);
}

QString quotedCp1252(std::string_view text) {
    return quoted(qStringFromCp1252(text));
}

QString quotedCaption(const MenuItem& item) {
    return quotedCp1252(item.Caption().view());
}
