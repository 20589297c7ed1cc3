// The text in which the editor shows the menu check's findings.
#include "menucheckreport.h"

#include "cp1252validator.h"
#include "programlanguage.h"

#include <QCoreApplication>

#include <algorithm>

// Builds the message from a heading with the count, a bulleted list cut at kListedFindings, and a
// closing line for those left out. One finding and several have separate sentences, so that each
// can be translated as a whole.
QString menuCheckReport(const std::vector<MenuFinding>& findings) {
    if (findings.empty()) {
        return QCoreApplication::translate("MenuCheckReport", "Die Menüprüfung hat nichts gefunden.");
    }
    const auto count = static_cast<int>(findings.size());
    QString text =
        count == 1
            ? QCoreApplication::translate("MenuCheckReport", "Die Menüprüfung hat einen Befund:\n")
            : QCoreApplication::translate("MenuCheckReport", "Die Menüprüfung hat %1 Befunde:\n").arg(count);
    // For 23 findings this lists 20 and leaves a rest of 3; for 21 the rest is 1 and takes the
    // singular sentence. Up to 20 there is no closing line.
    const int listed = std::min(count, kListedFindings);
    // The findings in the language the editor shows, as its own texts are.
    for (int index = 0; index < listed; ++index) {
        // The finding's text is in Windows-1252 and must be converted before it joins the QString.
        text += QStringLiteral("\n• ") +
                qStringFromCp1252(findings[static_cast<std::size_t>(index)].Message.Text(programLanguage()));
    }
    if (const int rest = count - listed; rest > 0) {
        text +=
            rest == 1
                ? QCoreApplication::translate(
                      "MenuCheckReport", "\n\n… und ein weiterer Befund; die nächste Prüfung zeigt ihn, wenn "
                                         "diese behoben sind.")
                : QCoreApplication::translate(
                      "MenuCheckReport", "\n\n… und %1 weitere Befunde; die nächste Prüfung zeigt sie, wenn "
                                         "diese behoben sind.")
                      .arg(rest);
    }
    return text;
}
