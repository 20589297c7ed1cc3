// The program's registry key and the window-placement helpers on a real window, with the
// settings redirected into the test's own folder.
#include "csetting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Passed to the helpers and to stored() alike, so that both work on the same settings file.
const QString program = QStringLiteral("PavonetSettingsTest");

// Each call builds a new QSettings, whose destructor writes pending changes: a statement like
// stored().setValue(...) has stored its value when it ends. QSettings can't be copied, so the
// object has to be returned directly as a temporary.
QSettings stored() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harlowe Software"),
                     program);
}

class SettingsTest : public testing::Test {
protected:
    // The tests share one program name and so one store; clearing it keeps values of an earlier
    // test out of the next.
    void SetUp() override { stored().clear(); }

    // A shown top-level window with a known normal geometry.
    void showWindow() {
        window.setGeometry(60, 70, 300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
};

} // namespace

TEST_F(SettingsTest, ProgramKeyOpensWithoutCreatingOnlyWhenItExists) {
    ProgramRegistry registry;
    EXPECT_FALSE(OpenProgramKey(registry, program, QStringLiteral("FormSettings"), false));
    EXPECT_FALSE(registry.isOpen());
    // An empty subkey means the program's own key, which doesn't exist yet either.
    EXPECT_FALSE(OpenProgramKey(registry, program, QString(), false));
    ASSERT_TRUE(OpenProgramKey(registry, program, QStringLiteral("FormSettings"), true));
    // QSettings knows a group only through its values, so one is written and flushed before the
    // key is opened again without creating it.
    registry.writeInteger(QStringLiteral("Left"), 5);
    ASSERT_TRUE(registry.flush());
    EXPECT_TRUE(OpenProgramKey(registry, program, QStringLiteral("FormSettings"), false));
    EXPECT_EQ(registry.readInteger(QStringLiteral("Left")), 5);
    EXPECT_TRUE(OpenProgramKey(registry, program, QString(), false));
    // Value names are relative to the open key: the registry has moved from FormSettings up to the
    // program's key, where there is no Left.
    EXPECT_FALSE(registry.valueExists(QStringLiteral("Left")));
    // The program's key existing isn't enough, the subkey asked for has to exist as well.
    EXPECT_FALSE(OpenProgramKey(registry, program, QStringLiteral("RecentFiles"), false));
}

TEST_F(SettingsTest, TheStoreIsTheOrganisationsSettingsOfTheProgram) {
    ProgramRegistry registry;
    ASSERT_TRUE(OpenProgramKey(registry, program, QString(), true));
    registry.writeString(QStringLiteral("RecentDir"), QStringLiteral("/srv/"));
    ASSERT_TRUE(registry.flush());
    // The location is taken from a QSettings built independently of the registry, and the value is
    // read back through another one, so both sides must agree on the file.
    const QFileInfo file(stored().fileName());
    EXPECT_EQ(file.fileName(), program + QStringLiteral(".conf"));
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("Harlowe Software"));
    EXPECT_EQ(stored().value(QStringLiteral("RecentDir")).toString(), QStringLiteral("/srv/"));
}

TEST_F(SettingsTest, PositionOnlyWritesLeftAndTop) {
    showWindow();
    ProgramRegistry registry;
    SaveFormSettings(registry, window, program, false);
    ASSERT_TRUE(registry.flush());
    QSettings settings = stored();
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Left")).toInt(), window.x());
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Top")).toInt(), window.y());
    // Comparing the whole list also rules out extra values: a stored Width, Height or Windowstate
    // would fail here.
    EXPECT_EQ(settings.allKeys(),
              (QStringList{QStringLiteral("FormSettings/Left"), QStringLiteral("FormSettings/Top")}));
    // The key stays current for the caller's own values.
    EXPECT_TRUE(registry.isOpen());
    // No key is opened in between, so the value arrives under FormSettings only because the save
    // left that key open.
    registry.writeInteger(QStringLiteral("LayoutWidth"), 90);
    ASSERT_TRUE(registry.flush());
    EXPECT_EQ(stored().value(QStringLiteral("FormSettings/LayoutWidth")).toInt(), 90);
}

TEST_F(SettingsTest, MaximizedWindowIsStoredWithItsNormalPlacementAndComesBackMaximized) {
    showWindow();
    // Taken before maximizing, as the size the window has to return to.
    const QRect normal = window.geometry();
    window.showMaximized();
    // The window system may maximize with a delay; saving before the state has arrived would only
    // test a normal window.
    QTRY_VERIFY(window.isMaximized());
    ProgramRegistry registry;
    SaveFormSettings(registry, window, program, true);
    ASSERT_TRUE(registry.flush());
    // Saving with size and state takes the window itself out of the maximized state, so the caller
    // sees it change.
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), normal.size());
    QSettings settings = stored();
    // 0 is the code for maximized. It is stored although the window is normal by now, while Width
    // and Height are the outer size of the normal window, frame included.
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Windowstate")).toInt(), 0);
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Width")).toInt(), window.frameGeometry().width());
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Height")).toInt(), window.frameGeometry().height());

    // A new window and a new registry: only the store can carry the state over.
    QWidget again;
    ProgramRegistry reader;
    LoadFormSettings(reader, again, program, true);
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
}

TEST_F(SettingsTest, WindowStateCodesAreReversed) {
    struct Row {
        int code;
        Qt::WindowStates expected;
    };
    const Row rows[] = {
        {0, Qt::WindowMaximized}, {1, Qt::WindowMinimized}, {2, Qt::WindowNoState}, {3, Qt::WindowNoState}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        stored().setValue(QStringLiteral("FormSettings/Windowstate"), row.code);
        // A new window for each row, because code 3 leaves the state alone and would otherwise
        // show what an earlier row had set.
        QWidget target;
        ProgramRegistry registry;
        LoadFormSettings(registry, target, program, true);
        EXPECT_EQ(target.windowState(), row.expected);
    }
    // A code outside 0..2 leaves a maximized window maximized.
    stored().setValue(QStringLiteral("FormSettings/Windowstate"), 3);
    // A new window can't tell "set to normal" from "left alone", as both end in WindowNoState; a
    // window that is maximized beforehand can.
    QWidget maximized;
    maximized.setWindowState(Qt::WindowMaximized);
    ProgramRegistry registry;
    LoadFormSettings(registry, maximized, program, true);
    EXPECT_EQ(maximized.windowState(), Qt::WindowMaximized);
}

TEST_F(SettingsTest, PositionOnlyLoadIgnoresSizeAndState) {
    {
        // The block ends the life of this QSettings, so its values are written before the load
        // reads them.
        QSettings settings = stored();
        settings.setValue(QStringLiteral("FormSettings/Left"), 33);
        settings.setValue(QStringLiteral("FormSettings/Top"), 44);
        settings.setValue(QStringLiteral("FormSettings/Width"), 640);
        settings.setValue(QStringLiteral("FormSettings/Height"), 480);
        settings.setValue(QStringLiteral("FormSettings/Windowstate"), 0);
    }
    QWidget target;
    target.resize(200, 100);
    ProgramRegistry registry;
    LoadFormSettings(registry, target, program, false);
    EXPECT_EQ(target.pos(), QPoint(33, 44));
    EXPECT_EQ(target.size(), QSize(200, 100));
    EXPECT_EQ(target.windowState(), Qt::WindowNoState);

    // The outer size needs the frame, which the window has once it is shown.
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    // The same registry is used again while its key may still be open. With true, the stored 640 x
    // 480 now applies to the frame, so the client area is smaller by whatever the frame takes.
    LoadFormSettings(registry, target, program, true);
    EXPECT_EQ(target.frameGeometry().size(), QSize(640, 480));
}

TEST_F(SettingsTest, MissingKeyChangesNothing) {
    QWidget target;
    target.move(12, 13);
    target.resize(100, 90);
    // SetUp has emptied the store, so there is no FormSettings key to open: position and size stay
    // as set above and the registry stays closed.
    ProgramRegistry registry;
    LoadFormSettings(registry, target, program, true);
    EXPECT_EQ(target.pos(), QPoint(12, 13));
    EXPECT_EQ(target.size(), QSize(100, 90));
    EXPECT_FALSE(registry.isOpen());
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeCountAsMissing) {
    {
        QSettings settings = stored();
        // Each value is judged on its own. Left is no number, Width is a list and 99999999999
        // exceeds the int range, so these three keep what the window had, while Top is valid. From
        // (5, 6) the window therefore goes to (5, 21) and stays 100 x 90.
        settings.setValue(QStringLiteral("FormSettings/Left"), QStringLiteral("links"));
        settings.setValue(QStringLiteral("FormSettings/Top"), 21);
        settings.setValue(QStringLiteral("FormSettings/Width"),
                          QStringList{QStringLiteral("1"), QStringLiteral("2")});
        settings.setValue(QStringLiteral("FormSettings/Height"), QStringLiteral("99999999999"));
        settings.setValue(QStringLiteral("Text"), QByteArray("\x01\x02", 2));
        settings.setValue(QStringLiteral("Number"), QStringLiteral(" -7 "));
    }
    QWidget target;
    target.move(5, 6);
    target.resize(100, 90);
    ProgramRegistry registry;
    LoadFormSettings(registry, target, program, true);
    EXPECT_EQ(target.pos(), QPoint(5, 21));
    EXPECT_EQ(target.size(), QSize(100, 90));
    ASSERT_TRUE(OpenProgramKey(registry, program, QString(), false));
    // Existing and being readable are separate: the bytes count as a value, yet reading them as
    // text or as a number gives nullopt.
    EXPECT_TRUE(registry.valueExists(QStringLiteral("Text")));
    EXPECT_EQ(registry.readString(QStringLiteral("Text")), std::nullopt);
    EXPECT_EQ(registry.readInteger(QStringLiteral("Text")), std::nullopt);
    // Spaces around a number don't make it invalid: " -7 " is read as -7.
    EXPECT_EQ(registry.readInteger(QStringLiteral("Number")), -7);
}

TEST_F(SettingsTest, DamagedSettingsFileDoesNotStopReading) {
    // Asking QSettings for the name puts the damage into the very file the registry reads. The
    // folder is created first, since QFile::open doesn't create missing folders.
    const QString fileName = stored().fileName();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    static const char damaged[] =
        "\x00\xff[FormSettings\nLeft=@Variant(\\0\\0\\0\\x7f\\0\\0)\n[FormSettings]\nTop=8\n";
    // The data starts with a zero byte, so its length has to come from sizeof and not from a
    // string function; the 1 taken off is the terminating zero.
    file.write(damaged, sizeof damaged - 1);
    file.close();
    QWidget target;
    target.move(1, 2);
    ProgramRegistry registry;
    LoadFormSettings(registry, target, program, false);
    // The damaged Left yields no usable number, so x keeps the 1 from move().
    EXPECT_EQ(target.x(), 1);
}
