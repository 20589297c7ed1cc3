// The text in which the editor shows what an import changed or could not place.
#include "importreport.h"

#include "programlanguage.h"

#include <QCoreApplication>

#include <algorithm>

// Builds one display string from a list of findings: a count line, a blank line, the bullets and,
// past the limit, a closing count. Each bullet is its finding's message, rendered as UTF-8 in the
// program's language.
QString importMessageText(const Message& message) {
    return QString::fromStdString(message.Text(programLanguage(), TextEncoding::Utf8));
}

QString importFindingsReport(const std::vector<ImportFinding>& findings) {
    if (findings.empty()) {
        return {};
    }
    const auto count = static_cast<int>(findings.size());
    QString text =
        count == 1 ? QCoreApplication::translate("ImportReport", "Der Import hat einen Befund:\n")
                   : QCoreApplication::translate("ImportReport", "Der Import hat %1 Befunde:\n").arg(count);
    const int listed = std::min(count, kListedImportFindings);
    for (int index = 0; index < listed; ++index) {
        text += QStringLiteral("\n• ") + importMessageText(findings[static_cast<std::size_t>(index)].message);
    }
    // With 23 findings, 20 are listed and rest is 3; with 21, rest is 1 and takes the singular
    // wording.
    if (const int rest = count - listed; rest > 0) {
        text += rest == 1
                    ? QCoreApplication::translate("ImportReport", "\n\n… und ein weiterer Befund.")
                    : QCoreApplication::translate("ImportReport", "\n\n… und %1 weitere Befunde.").arg(rest);
    }
    return text;
}
