// The main window's caption with the modified mark.
#include "windowcaption.h"

namespace {

const QString kPlaceholder = QStringLiteral("[*]");

// caption split where the mark goes.
std::pair<QString, QString> markPlace(const QString& caption, const QString& programTitle) {
    const QString suffix = QStringLiteral(" - ") + programTitle;
    if (caption.endsWith(suffix)) {
        return {caption.left(caption.size() - suffix.size()), suffix};
    }
    return {caption, QString()};
}

QString escaped(QString text) {
    // Qt shows "[*][*]" as a literal "[*]".
    return text.replace(kPlaceholder, QStringLiteral("[*][*]"));
}

} // namespace

QString captionWithMark(const QString& caption, const QString& programTitle) {
    const auto [before, after] = markPlace(caption, programTitle);
    return escaped(before) + kPlaceholder + escaped(after);
}

QString shownCaption(const QString& caption, const QString& programTitle, bool modified) {
    const auto [before, after] = markPlace(caption, programTitle);
    return before + (modified ? QStringLiteral("*") : QString()) + after;
}
