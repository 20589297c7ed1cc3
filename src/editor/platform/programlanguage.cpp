// The language the editor shows its texts in, and the Qt translators that show it.
#include "programlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

// The translation is compiled into a static library, whose resource registration the linker would
// drop unless something names it.
static void registerTranslations() {
    Q_INIT_RESOURCE(pavonet_editor_translations);
}

namespace {

Language& currentLanguage() {
    static Language language = Language::German;
    return language;
}

// The translators live as long as the program; each call of useLanguage reloads them.
QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator() {
    static QTranslator translator;
    return translator;
}

} // namespace

Language programLanguage() {
    return currentLanguage();
}

void useLanguage(Language language) {
    registerTranslations();
    currentLanguage() = language;
    QTranslator& program = programTranslator();
    QTranslator& qt = qtTranslator();
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    const bool english = language == Language::English;
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::German, QLocale::Germany));
    // Qt's own texts (standard buttons, file dialogs) come from the translations Qt installs.
    if (qt.load(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    // Built into the program (src/editor/CMakeLists.txt), so that the build tree and the installed
    // program find it alike.
    if (english && program.load(QStringLiteral(":/i18n/pavonet_en.qm"))) {
        QCoreApplication::installTranslator(&program);
    }
}
