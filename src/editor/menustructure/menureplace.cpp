// Replacing whole words or parts of texts, with or without letter case.
#include "menureplace.h"

namespace {

bool isWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character == QLatin1Char('_');
}

} // namespace

QString replaceMatches(const QString& text, const QString& find, const QString& replacement,
                       const ReplaceOptions& options, int& count) {
    count = 0;
    if (find.isEmpty()) {
        return text;
    }
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString result;
    // Everything before copied is already in result; from is where the search goes on and may run
    // ahead of it past rejected matches.
    qsizetype copied = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(find, from, sensitivity);
        if (at < 0) {
            break;
        }
        const qsizetype end = at + find.size();
        const bool bounded = !options.wholeWords || ((at == 0 || !isWordCharacter(text.at(at - 1))) &&
                                                     (end == text.size() || !isWordCharacter(text.at(end))));
        if (!bounded) {
            // One character on, not past the match, as a valid one may overlap it: for "a a" in
            // "xa a a" position 1 is rejected, position 3 fits.
            from = at + 1;
            continue;
        }
        result += QStringView(text).mid(copied, at - copied);
        result += replacement;
        copied = end;
        // The search stays in the original text, so replacing "a" by "aa" ends.
        from = end;
        ++count;
    }
    if (count == 0) {
        return text;
    }
    result += QStringView(text).mid(copied);
    return result;
}
