// The quorvin plug-in as a program uses it: a host program loads it by path and calls its entry
// points, the dialog fetches its version file from a real HTTP server on 127.0.0.1.
#include "skippedtests.h"
#include "tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

// Readable failure messages for Qt's strings (found by argument-dependent lookup).
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Starts a host program as a separate process for each scenario, lets it load the plug-in and open
// the dialog, and checks the JSON that the host prints about controls and status texts.
// VersionServer answers the HTTP requests and logs them; runHost prepares settings and
// environment, runs the host and gathers the outcome in a HostRun, which the tests read through
// its accessors. The server is shared by the tests of a suite, so tests that count requests use a
// path of their own or compare with an earlier count.
const QString newerFound = QStringLiteral("Eine neue Version ist vorhanden!");
const QString noUpdate = QStringLiteral("Kein Update verfügbar");
const QString fetching = QStringLiteral("Empfange Versionsinformationen...");
const QString evaluating = QStringLiteral("Werte Informationen aus...");

// The path is joined by literal concatenation, so the build must define PAVONET_TEST_DATA_DIR as a
// string literal.
QString dataFolder() {
    return QStringLiteral(PAVONET_TEST_DATA_DIR "/versioncheck");
}

// The test server, started once for all tests of this program.
class VersionServer {
public:
    // Returns only once the server has told its port, so url() is usable from then on. Throws when
    // the server does not start, stays silent or says something else.
    VersionServer() {
        m_log = QString::fromStdString((m_folder / "requests.log").string());
        m_process.setProgram(QStringLiteral(PYTHON3_EXECUTABLE));
        m_process.setArguments({QStringLiteral(QUORVIN_VERSION_SERVER), QStringLiteral("--data"),
                                dataFolder(), QStringLiteral("--log"), m_log});
        // The server's error output appears in the test's own, while its standard output stays
        // readable here for the port line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            throw std::runtime_error("the test server did not start");
        }
        // Output may arrive in pieces, so the wait repeats until a whole line is there; each wait
        // has its own 10 seconds.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000)) {
                throw std::runtime_error("the test server did not say its port");
            }
        }
        const QByteArray line = m_process.readLine().trimmed();
        if (!line.startsWith("PORT ")) {
            throw std::runtime_error("the test server said " + line.toStdString());
        }
        // Skips the five characters of the prefix: "PORT 40123" gives 40123.
        m_port = line.mid(5).toInt();
    }
    ~VersionServer() {
        // kill() does not wait for the end of the process; the next call does, so that the server
        // is gone before the members are destroyed.
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    int port() const { return m_port; }
    // The port is filled in first and the path last. In the other order a percent-encoded path
    // such as /x?dir=%2Ftmp would have its %2 taken for a place marker.
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

    // The requests received so far, oldest first.
    std::vector<QJsonObject> requests() const {
        std::vector<QJsonObject> result;
        // Another process writes the log, so it is read anew on each call. It holds one JSON
        // object per line, and a log that cannot be opened counts as no requests.
        QFile log(m_log);
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : log.readAll().split('\n')) {
                // The piece after the last line end is empty and is no request.
                if (!line.isEmpty()) {
                    result.push_back(QJsonDocument::fromJson(line).object());
                }
            }
        }
        return result;
    }

    std::vector<QJsonObject> requestsFor(const QString& path) const {
        std::vector<QJsonObject> matching;
        for (const QJsonObject& request : requests()) {
            // The match is exact and includes the query, so /file/only-version.txt?headers and the
            // bare file are counted apart.
            if (request[QStringLiteral("path")].toString() == path) {
                matching.push_back(request);
            }
        }
        return matching;
    }

private:
    // Declared before m_process and therefore destroyed after it: the folder with the log outlives
    // the process object.
    TempDir m_folder;
    QString m_log;
    QProcess m_process;
    int m_port = 0;
};

struct HostSettings {
    QString updateHost;
    // In milliseconds; 0 leaves the setting out of the file.
    int transferTimeout = 0;
    // The host's temporary folder; empty: a fresh one of the run's own.
    QString temporaryFolder;
};

// What one run of the host program showed.
struct HostRun {
    // The starting values describe a failed run, so a run that was given up cannot pass
    // expectCleanRun.
    int exitCode = -1;
    bool crashed = true;
    QJsonObject output;
    QString errors;
    QStringList temporaryFilesLeft;

    // The index counts the openings of the dialog within one run, from 0; values above 0 make
    // sense only with --calls.
    QJsonObject call(int index = 0) const {
        return output[QStringLiteral("calls")].toArray()[index].toObject();
    }
    // A control in a description ("shown", "finished" or "afterClick") of a call.
    QJsonObject control(const QString& name, const QString& moment = QStringLiteral("finished"),
                        int index = 0) const {
        // A name that the host did not report gives an empty object, whose texts read as empty and
        // whose flags read as false. A test that expects just that would not notice the missing
        // control.
        return call(index)[moment][QStringLiteral("widgets")][name].toObject();
    }
    QString status(const QString& moment = QStringLiteral("finished"), int index = 0) const {
        return control(QStringLiteral("StatusBar1"), moment, index)[QStringLiteral("text")].toString();
    }
    // The texts in the order of the host's list, so that a test can check the steps passed through
    // and not only the last one.
    QStringList statuses(int index = 0) const {
        QStringList texts;
        for (const QJsonValue& text : call(index)[QStringLiteral("statuses")].toArray()) {
            texts.append(text.toString());
        }
        return texts;
    }
};

// Each call is a new process with a settings folder of its own, so no setting carries over from
// one run to the next. A host that has not ended after 120 seconds is killed, and the caller then
// gets a record without output.
HostRun runHost(const QStringList& arguments, const HostSettings& settings = {},
                const QString& program = QStringLiteral(QUORVIN_TESTHOST)) {
    const TempDir folder;
    const QString settingsFolder = QString::fromStdString((folder / "settings").string());
    const QString temporaryFolder = settings.temporaryFolder.isEmpty()
                                        ? QString::fromStdString((folder / "tmp").string())
                                        : settings.temporaryFolder;
    QDir().mkpath(temporaryFolder);
    QString conf = QStringLiteral("[General]\n");
    if (!settings.updateHost.isEmpty()) {
        conf += QStringLiteral("UpdateHost=%1\n").arg(settings.updateHost);
    }
    if (settings.transferTimeout > 0) {
        conf += QStringLiteral("TransferTimeout=%1\n").arg(settings.transferTimeout);
    }
    // The path below the settings folder has to be the one the plug-in looks up, or the settings
    // written here would have no effect.
    folder.write("settings/Harlowe Software/Quorvin.conf", conf.toStdString());

    QProcess host;
    // Begins with the environment of the test itself, so the host keeps what it needs to start,
    // such as library paths; two variables are then replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This Qt platform draws into memory, so the dialog opens on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The temporary file of the check lands here, so that the test sees whether it was deleted.
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    host.setProcessEnvironment(environment);
    host.start(program, QStringList{QStringLiteral("--library"), QStringLiteral(QUORVIN_LIBRARY),
                                    QStringLiteral("--settings-dir"), settingsFolder} +
                            arguments);
    HostRun run;
    if (!host.waitForFinished(120000)) {
        host.kill();
        host.waitForFinished();
        run.errors = QStringLiteral("the host did not finish");
        return run;
    }
    // The exit code has no meaning after a crash, so both are recorded and expectCleanRun checks
    // both.
    run.exitCode = host.exitCode();
    run.crashed = host.exitStatus() != QProcess::NormalExit;
    run.errors = QString::fromLocal8Bit(host.readAllStandardError());
    // Only the last line is parsed, so the host may print other things before its JSON. Without
    // trimmed() the closing line end would make the last piece empty.
    const QList<QByteArray> lines = host.readAllStandardOutput().trimmed().split('\n');
    run.output = QJsonDocument::fromJson(lines.last()).object();
    // Looks only for names with the prefix of the check's temporary file. Folders and hidden
    // entries are included, so a leftover of either kind is seen too.
    run.temporaryFilesLeft = QDir(temporaryFolder)
                                 .entryList({QStringLiteral("XYZ*")},
                                            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return run;
}

// A run that ended as every run must: normal exit, nothing left in the temporary folder.
void expectCleanRun(const HostRun& run) {
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.temporaryFilesLeft.isEmpty())
        << run.temporaryFilesLeft.join(QLatin1Char(' ')).toStdString();
}

// The order fixes the positions in enabledPattern and in the enabled strings of the tables.
// Reordering it changes the meaning of those strings.
const QStringList resultControls = {QStringLiteral("Label2"),         QStringLiteral("newversion"),
                                    QStringLiteral("Label3"),         QStringLiteral("appname"),
                                    QStringLiteral("downloadbutton"), QStringLiteral("homepagebutton")};

// Which of resultControls are enabled, e.g. "110010".
std::string enabledPattern(const HostRun& run, const QString& moment = QStringLiteral("finished"),
                           int index = 0) {
    std::string pattern;
    for (const QString& name : resultControls) {
        // A control missing from the output also gives 0.
        pattern += run.control(name, moment, index)[QStringLiteral("enabled")].toBool() ? '1' : '0';
    }
    return pattern;
}

// Starts a server before the first test of a suite and stops it after the last. QuorvinCheckTest
// inherits this and is a suite of its own, so it gets its own server through the same pointer;
// googletest finishes one suite before it begins the next.
class QuorvinTest : public testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<VersionServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    static QString url(const QString& path) { return server->url(path); }

    static std::unique_ptr<VersionServer> server;
};

std::unique_ptr<VersionServer> QuorvinTest::server;

struct CheckCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores. The test body also looks for one row by its name.
    const char* name;
    const char* address; // a path on the test server, or a whole address
    const char* applicationId;
    const char* version; // "": the host program's own version information
    const char* status;
    const char* enabled; // Label2, newversion, Label3, appname, downloadbutton, homepagebutton
    const char* newVersion;
    const char* appName;
    bool evaluated; // the check got as far as "Werte Informationen aus..."
};

// The rows that reach the evaluation come first, then those that end before it. Each value found
// enables its own controls: a version alone gives 110000, a missing homepage 111110 and a missing
// download address 111101.
const CheckCase checkCases[] = {
    {"OnlyVersion", "/file/only-version.txt", "pavonet", "", "Eine neue Version ist vorhanden!", "110000",
     "2.60", "", true},
    {"DownloadWithoutHomepage", "/file/download-only.txt", "pavonet", "", "Eine neue Version ist vorhanden!",
     "111110", "2.60.0.1", "Pavonet 2.6", true},
    {"EverythingOffered", "/file/version-newer.txt", "pavonet", "", "Eine neue Version ist vorhanden!",
     "111111", "3.0", "Pavonet 3", true},
    {"NamesInOtherCase", "/file/other-case.txt", "pavonet", "", "Eine neue Version ist vorhanden!", "111101",
     "2.54", "Pavonet 2.54", true},
    {"HtmlPage", "/file/page.html", "pavonet", "", "Kein Update verfügbar", "000000", "", "", true},
    {"SameVersion", "/file/same-version.txt", "pavonet", "", "Kein Update verfügbar", "000000", "", "", true},
    {"UnknownApplication", "/file/version-newer.txt", "someprogram", "", "Kein Update verfügbar", "000000",
     "", "", true},
    {"GivenVersionIsNewer", "/file/version-newer.txt", "pavonet", "3.1", "Kein Update verfügbar", "000000",
     "", "", true},
    {"GivenVersionIsOlder", "/file/only-version.txt", "pavonet", "2.0", "Eine neue Version ist vorhanden!",
     "110000", "2.60", "", true},
    {"EmptyVersionField", "/file/bad-version.txt", "pavonet", "",
     "Fehler: \"'' is not a valid integer value\"", "000000", "", "", true},
    {"NotFound", "/status/404", "pavonet", "", "Fehler: \"Not Found\"", "000000", "", "", false},
    {"ServerError", "/status/500", "pavonet", "", "Fehler: \"Internal Server Error\"", "000000", "", "",
     false},
    // The reason text is Windows-1252, as every text of the system ("Gebühr 5 € fällig").
    {"ReasonInWindows1252", "/raw-status/402/476562fc6872203520802066e46c6c6967", "pavonet", "",
     "Fehler: \"Gebühr 5 € fällig\"", "000000", "", "", false},
    // A status line without a reason text still says what went wrong.
    {"StatusWithoutReason", "/raw-status/418", "pavonet", "", "Fehler: \"HTTP-Status 418\"", "000000", "", "",
     false},
    // The status decides before the size of the error page.
    {"NotFoundWithALargePage", "/status-big/404", "pavonet", "", "Fehler: \"Not Found\"", "000000", "", "",
     false},
    {"BodyTooLarge", "/big", "pavonet", "", "Fehler: \"Die Versionsdatei ist größer als 1048576 Bytes\"",
     "000000", "", "", false},
    {"UnannouncedBodyTooLarge", "/big-unannounced", "pavonet", "",
     "Fehler: \"Die Versionsdatei ist größer als 1048576 Bytes\"", "000000", "", "", false},
    {"NotAnHttpAddress", "file:///etc/hostname", "pavonet", "",
     "Fehler: \"Keine gültige HTTP-Adresse der Versionsdatei: file:///etc/hostname\"", "000000", "", "",
     false},
};

// googletest finds this overload by argument type and prints the row's name in messages, where it
// would otherwise print the bytes of the struct.
void PrintTo(const CheckCase& row, std::ostream* out) {
    *out << row.name;
}

class QuorvinCheckTest : public QuorvinTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(QuorvinCheckTest, ShowsTheResultOfTheVersionFile) {
    const CheckCase& row = GetParam();
    const QString address = QString::fromUtf8(row.address);
    const HostRun run =
        runHost({QStringLiteral("--address"), address.startsWith(QLatin1Char('/')) ? url(address) : address,
                 QStringLiteral("--app"), QString::fromUtf8(row.applicationId), QStringLiteral("--version"),
                 QString::fromUtf8(row.version)});
    expectCleanRun(run);
    EXPECT_EQ(run.status(), QString::fromUtf8(row.status));
    // A status too long for the dialog is shortened on the screen and whole in the tool tip.
    const QString statusTip = run.control(QStringLiteral("StatusBar1"))[QStringLiteral("toolTip")].toString();
    EXPECT_TRUE(statusTip.isEmpty() || statusTip == QString::fromUtf8(row.status)) << statusTip.toStdString();
    // This row's status is known to be too long, so here the tool tip has to be set; the check
    // above would accept an empty one as well.
    if (std::string_view(row.name) == "NotAnHttpAddress") {
        EXPECT_EQ(statusTip, QString::fromUtf8(row.status));
    }
    EXPECT_EQ(enabledPattern(run), row.enabled);
    EXPECT_EQ(run.control(QStringLiteral("newversion"))[QStringLiteral("text")].toString(),
              QString::fromUtf8(row.newVersion));
    EXPECT_EQ(run.control(QStringLiteral("appname"))[QStringLiteral("text")].toString(),
              QString::fromUtf8(row.appName));
    // With no version given the dialog shows the one of the host program.
    const QString shownVersion =
        *row.version == '\0' ? QStringLiteral("2.53.2003.906") : QString::fromUtf8(row.version);
    EXPECT_EQ(run.control(QStringLiteral("version"))[QStringLiteral("text")].toString(), shownVersion);
    // A check that fails before the evaluation goes from the fetching text straight to its error,
    // which makes two texts instead of three. The list of file counts below has one entry for each
    // text.
    const QStringList expected = row.evaluated
                                     ? QStringList{fetching, evaluating, QString::fromUtf8(row.status)}
                                     : QStringList{fetching, QString::fromUtf8(row.status)};
    EXPECT_EQ(run.statuses(), expected);
    // One temporary file in the host's temporary folder while the check ran, none after it.
    EXPECT_EQ(run.call()[QStringLiteral("temporaryFiles")].toArray(),
              expected.size() == 3 ? (QJsonArray{1, 1, 1}) : (QJsonArray{1, 1}));
}

// The last argument names each case after its row, so a failure reads .../NotFound instead of
// .../10.
INSTANTIATE_TEST_SUITE_P(Cases, QuorvinCheckTest, testing::ValuesIn(checkCases),
                         [](const testing::TestParamInfo<CheckCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(QuorvinTest, DialogHasTheControlsOfItsLayout) {
    // The server's answer hardly matters: the controls are read as they were when the dialog was
    // shown, before any result.
    const HostRun run = runHost({QStringLiteral("--address"), url(QStringLiteral("/status/404"))});
    expectCleanRun(run);
    const QJsonObject shown = run.call()[QStringLiteral("shown")].toObject();
    EXPECT_EQ(shown[QStringLiteral("title")].toString(), QStringLiteral("Quorvin"));
    EXPECT_EQ(shown[QStringLiteral("size")].toArray(), (QJsonArray{245, 137}));
    EXPECT_TRUE(shown[QStringLiteral("fixedSize")].toBool());
    EXPECT_TRUE(shown[QStringLiteral("modal")].toBool());
    EXPECT_TRUE(shown[QStringLiteral("ownedByHost")].toBool());
    EXPECT_EQ(shown[QStringLiteral("timerInterval")].toInt(), 1);
    EXPECT_EQ(shown[QStringLiteral("fontFamily")].toString(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(shown[QStringLiteral("fontPixelSize")].toInt(), 11);
    // Empty here, while the table below expects the fetching text in the same status bar: the two
    // are recorded at different moments.
    EXPECT_EQ(run.call()[QStringLiteral("statusWhenShown")].toString(), QString());

    // A geometry is x, y, width and height relative to the parent, so the buttons count from the
    // corner of Panel1. A null text means that the text is not compared.
    const struct {
        const char* name;
        const char* parent;
        QJsonArray geometry;
        const char* text;
        const char* hint;
        bool enabled;
    } controls[] = {
        {"Label1", "quorvinform", {3, 3, 78, 13}, "aktuelle Version:", "", true},
        {"version", "quorvinform", {3, 21, 107, 17}, "2.53.2003.906", "", true},
        {"Label2", "quorvinform", {135, 3, 65, 13}, "neue Version:", "", false},
        {"newversion", "quorvinform", {135, 21, 107, 17}, "", "", false},
        {"Label3", "quorvinform", {3, 43, 31, 13}, "Name:", "", false},
        {"appname", "quorvinform", {3, 60, 240, 17}, "", "", false},
        {"Panel1", "quorvinform", {3, 84, 240, 31}, nullptr, "", true},
        {"downloadbutton", "Panel1", {3, 3, 85, 25}, "Download", "Downloade neue Version", false},
        {"homepagebutton", "Panel1", {91, 3, 85, 25}, "Homepage", "Zur Homepage", false},
        {"SpeedButton1", "Panel1", {179, 3, 58, 25}, "OK", "Dialogbox schließen", true},
        {"StatusBar1", "quorvinform", {0, 118, 245, 19}, "Empfange Versionsinformationen...", "", true},
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.name);
        const QJsonObject control = run.control(QString::fromUtf8(expected.name), QStringLiteral("shown"));
        // Ends the whole test at a missing control, since each comparison below would only repeat
        // that failure in another form.
        ASSERT_FALSE(control.isEmpty());
        EXPECT_EQ(control[QStringLiteral("parent")].toString(), QString::fromUtf8(expected.parent));
        const QJsonArray geometry = control[QStringLiteral("geometry")].toArray();
        if (QString::fromUtf8(expected.name).startsWith(QLatin1String("Label"))) {
            // Captions size themselves to their text: never narrower than planned.
            EXPECT_EQ(geometry[0], expected.geometry[0]);
            EXPECT_EQ(geometry[1], expected.geometry[1]);
            // Label1 is planned 78 wide, so a width of 80 passes and 77 does not. Position and
            // height must match exactly.
            EXPECT_GE(geometry[2].toInt(), expected.geometry[2].toInt());
            EXPECT_EQ(geometry[3], expected.geometry[3]);
        } else {
            EXPECT_EQ(geometry, expected.geometry);
        }
        if (expected.text != nullptr) {
            EXPECT_EQ(control[QStringLiteral("text")].toString(), QString::fromUtf8(expected.text));
        }
        EXPECT_EQ(control[QStringLiteral("toolTip")].toString(), QString::fromUtf8(expected.hint));
        EXPECT_EQ(control[QStringLiteral("enabled")].toBool(), expected.enabled);
    }
    for (const char* sunken : {"version", "newversion", "appname"}) {
        EXPECT_TRUE(run.control(QString::fromUtf8(sunken), QStringLiteral("shown"))[QStringLiteral("sunken")]
                        .toBool())
            << sunken;
    }
    for (const char* flat : {"downloadbutton", "homepagebutton", "SpeedButton1"}) {
        EXPECT_TRUE(
            run.control(QString::fromUtf8(flat), QStringLiteral("shown"))[QStringLiteral("flat")].toBool())
            << flat;
    }
    EXPECT_FALSE(
        run.control(QStringLiteral("StatusBar1"), QStringLiteral("shown"))[QStringLiteral("sizeGrip")]
            .toBool());
}

TEST_F(QuorvinTest, OrdinalOneDropsItsSecondArgument) {
    // Runs the same check with and without --ordinal1 and compares the two. The extra value must
    // not show up in any result.
    const QStringList arguments{QStringLiteral("--address"), url(QStringLiteral("/file/download-only.txt"))};
    const HostRun newer = runHost(arguments);
    const HostRun older =
        runHost(QStringList{QStringLiteral("--ordinal1"), QStringLiteral("4711")} + arguments);
    expectCleanRun(older);
    EXPECT_EQ(older.status(), newerFound);
    EXPECT_EQ(older.control(QStringLiteral("version"))[QStringLiteral("text")].toString(),
              QStringLiteral("2.53.2003.906"));
    // Compares the whole description, so a difference in any reported property of any control is
    // noticed.
    EXPECT_EQ(older.call()[QStringLiteral("finished")], newer.call()[QStringLiteral("finished")]);
    EXPECT_EQ(older.statuses(), newer.statuses());
}

TEST_F(QuorvinTest, ProgramWithoutVersionInformationFailsOnTheFirstField) {
    // This host has no version information, so the current version is empty. The first field of
    // the file, 2, converts, and the empty field on the other side then fails.
    const HostRun run = runHost({QStringLiteral("--address"), url(QStringLiteral("/file/only-version.txt"))},
                                {}, QStringLiteral(QUORVIN_TESTHOST_UNVERSIONED));
    expectCleanRun(run);
    EXPECT_EQ(run.control(QStringLiteral("version"))[QStringLiteral("text")].toString(), QString());
    EXPECT_EQ(run.status(), QStringLiteral("Fehler: \"'' is not a valid integer value\""));
    EXPECT_EQ(enabledPattern(run), "000000");
}

TEST_F(QuorvinTest, OpensOnlyWebAddressesFromTheVersionFile) {
    // An address is judged only at the click: both buttons are enabled for either file, and the
    // status is still the newer version until then.
    const struct {
        const char* file;
        const char* button;
        const char* status;
        const char* opened; // "" when nothing may be opened
    } rows[] = {
        {"version-newer.txt", "download", "Eine neue Version ist vorhanden!",
         "https://downloads.example/pavonet-3.tar.gz"},
        {"version-newer.txt", "homepage", "Eine neue Version ist vorhanden!",
         "http://www.harlowe-software.example/pavonet/"},
        {"local-addresses.txt", "download",
         "Fehler: \"Nur http- und https-Adressen werden geöffnet: file:///usr/bin/xterm\"", ""},
        {"local-addresses.txt", "homepage",
         "Fehler: \"Nur http- und https-Adressen werden geöffnet: /usr/bin/xcalc\"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.button);
        const HostRun run =
            runHost({QStringLiteral("--address"), url(QStringLiteral("/file/") + QString::fromUtf8(row.file)),
                     QStringLiteral("--click"), QString::fromUtf8(row.button)});
        expectCleanRun(run);
        EXPECT_EQ(run.status(), newerFound);
        EXPECT_EQ(run.status(QStringLiteral("afterClick")), QString::fromUtf8(row.status));
        // The opened addresses stand at the top of the output, for the run as a whole, and not
        // under a call.
        const QJsonArray opened = run.output[QStringLiteral("opened")].toArray();
        EXPECT_EQ(opened, *row.opened == '\0' ? QJsonArray() : QJsonArray{QString::fromUtf8(row.opened)});
        // The dialog stays open and unchanged after a click.
        EXPECT_EQ(enabledPattern(run, QStringLiteral("afterClick")), "111111");
    }
}

TEST_F(QuorvinTest, TextsFromTheVersionFileAreShownAsTheyAre) {
    const HostRun run = runHost({QStringLiteral("--address"), url(QStringLiteral("/file/markup-name.txt"))});
    expectCleanRun(run);
    EXPECT_EQ(run.status(), newerFound);
    // The name contains tags and an entity. A label that interpreted them would show bold text, a
    // plain & and an image in place of these characters.
    const QJsonObject appname = run.control(QStringLiteral("appname"));
    EXPECT_EQ(appname[QStringLiteral("text")].toString(),
              QStringLiteral("<b>Pavonet</b> &amp; <img src=\"logo.png\">"));
    for (const char* name : {"version", "newversion", "appname"}) {
        EXPECT_TRUE(run.control(QString::fromUtf8(name))[QStringLiteral("literal")].toBool()) << name;
    }
}

TEST_F(QuorvinTest, AnAddressTheSystemCannotOpenShowsNoMessage) {
    const HostRun run =
        runHost({QStringLiteral("--address"), url(QStringLiteral("/file/version-newer.txt")),
                 QStringLiteral("--click"), QStringLiteral("download"), QStringLiteral("--shell-fails")});
    expectCleanRun(run);
    // A refused address replaces the status with an error, but a failed opening must leave the
    // status and the buttons as they were.
    EXPECT_EQ(run.status(QStringLiteral("afterClick")), newerFound);
    EXPECT_EQ(run.output[QStringLiteral("opened")].toArray(), QJsonArray());
    EXPECT_EQ(enabledPattern(run, QStringLiteral("afterClick")), "111111");
}

TEST_F(QuorvinTest, ATemporaryFileThatCannotBeWrittenShowsTheFileAndTheSystemsMessage) {
    const TempDir folder;
    // The folder name contains ü, which has to survive its way through the error message into the
    // status bar.
    const QString temporaryFolder = QString::fromStdString((folder / "B\xC3\xBCro").string());
    QDir().mkpath(temporaryFolder);
    // The dir parameter tells the server which temporary folder the host uses. It is
    // percent-encoded because the path contains slashes and a non-ASCII letter.
    const HostRun run = runHost(
        {QStringLiteral("--address"), url(QStringLiteral("/spoil/only-version.txt?dir=") +
                                          QString::fromLatin1(QUrl::toPercentEncoding(temporaryFolder)))},
        {QString(), 0, temporaryFolder});
    // Holds for the spoiled entry as well: the search for leftovers also lists folders, so an XYZ
    // folder left behind would fail here.
    expectCleanRun(run);
    const QString status = run.status();
    const QString prefix = QStringLiteral("Fehler: \"%1/XYZ").arg(temporaryFolder);
    // EISDIR is the system's error for writing to a path that is a folder. The rest of the XYZ
    // name is unknown to the test, so only the two ends of the status are compared.
    const QString suffix = QStringLiteral(": %1\"").arg(QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_TRUE(status.startsWith(prefix) && status.endsWith(suffix)) << status.toStdString();
    EXPECT_EQ(run.statuses(), (QStringList{fetching, status}));
    EXPECT_EQ(enabledPattern(run), "000000");
}

TEST_F(QuorvinTest, AServerThatNeverAnswersEndsWithTheTimeOut) {
    for (const char* path : {"/hang", "/drip"}) {
        SCOPED_TRACE(path);
        // The 1000 milliseconds set here come back in the message as 1 s.
        const HostRun run = runHost({QStringLiteral("--address"), url(QString::fromUtf8(path))},
                                    {QString(), 1000, QString()});
        expectCleanRun(run);
        EXPECT_EQ(run.status(),
                  QStringLiteral(
                      "Fehler: \"Zeitüberschreitung nach 1 s: keine vollständige Antwort des Servers\""));
        EXPECT_EQ(run.statuses(), (QStringList{fetching, run.status()}));
    }
}

TEST_F(QuorvinTest, AConnectionThatFailsShowsTheClientsMessage) {
    // Listens briefly to have the system assign a free port and closes it again, so that the host
    // connects to a port this test no longer serves.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const HostRun run = runHost(
        {QStringLiteral("--address"), QStringLiteral("http://127.0.0.1:%1/software/version.txt").arg(port)});
    expectCleanRun(run);
    // The wording comes from the HTTP client, so only the frame is checked here. The length check
    // below makes sure that something stands between the quotes.
    EXPECT_TRUE(run.status().startsWith(QStringLiteral("Fehler: \""))) << run.status().toStdString();
    EXPECT_GT(run.status().size(), QStringLiteral("Fehler: \"\"").size());
    EXPECT_EQ(run.statuses(), (QStringList{fetching, run.status()}));
    EXPECT_EQ(enabledPattern(run), "000000");
}

TEST_F(QuorvinTest, DialogOpenedTwiceStartsDisabledBothTimes) {
    // Both openings happen in one process, so a value kept from the first would appear in the
    // second as soon as it is shown.
    const HostRun run = runHost({QStringLiteral("--address"), url(QStringLiteral("/file/version-newer.txt")),
                                 QStringLiteral("--calls"), QStringLiteral("2")});
    expectCleanRun(run);
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(enabledPattern(run, QStringLiteral("shown"), call), "000000");
        EXPECT_EQ(
            run.control(QStringLiteral("newversion"), QStringLiteral("shown"), call)[QStringLiteral("text")]
                .toString(),
            QString());
        EXPECT_EQ(enabledPattern(run, QStringLiteral("finished"), call), "111111");
        EXPECT_EQ(run.status(QStringLiteral("finished"), call), newerFound);
    }
}

TEST_F(QuorvinTest, RequestCarriesAgentAndAcceptedTypesWithoutAProxy) {
    // The query makes the path unique in the shared log, where other tests leave requests for the
    // same file.
    const QString path = QStringLiteral("/file/only-version.txt?headers");
    const HostRun run = runHost({QStringLiteral("--address"), url(path)});
    expectCleanRun(run);
    EXPECT_EQ(run.status(), newerFound);
    EXPECT_TRUE(run.call()[QStringLiteral("shown")][QStringLiteral("clientWithoutProxy")].toBool());
    const std::vector<QJsonObject> requests = server->requestsFor(path);
    // Stops the test on any other count, because front() needs an element.
    ASSERT_EQ(requests.size(), 1u);
    const QJsonObject headers = requests.front()[QStringLiteral("headers")].toObject();
    EXPECT_EQ(headers[QStringLiteral("User-Agent")].toString(), QStringLiteral("Quorvin"));
    EXPECT_EQ(headers[QStringLiteral("Accept")].toString(),
              QStringLiteral("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
    EXPECT_EQ(requests.front()[QStringLiteral("requestline")].toString(),
              QStringLiteral("GET /file/only-version.txt?headers HTTP/1.1"));
}

TEST_F(QuorvinTest, BuiltInAddressUsesTheUpdateHostSetting) {
    // The log covers the whole life of the server, so the test compares with the count before the
    // run instead of expecting 1.
    const std::size_t before = server->requestsFor(QStringLiteral("/software/version.txt")).size();
    // Without --address the plug-in builds the address itself, from this setting and its fixed
    // path.
    const HostRun run = runHost({}, {QStringLiteral("127.0.0.1:%1").arg(server->port()), 0, QString()});
    expectCleanRun(run);
    EXPECT_EQ(server->requestsFor(QStringLiteral("/software/version.txt")).size(), before + 1);
    EXPECT_EQ(run.status(), newerFound);
    EXPECT_EQ(run.control(QStringLiteral("newversion"))[QStringLiteral("text")].toString(),
              QStringLiteral("3.0"));
}

TEST_F(QuorvinTest, AnUpdateHostSettingThatIsNoHostIsRefused) {
    const std::size_t before = server->requests().size();
    // If it were accepted, the question mark would push the fixed path into the query, and
    // page.html would be fetched as the version file.
    const HostRun run =
        runHost({}, {QStringLiteral("127.0.0.1:%1/file/page.html?").arg(server->port()), 0, QString()});
    expectCleanRun(run);
    EXPECT_EQ(run.status(), QStringLiteral("Fehler: \"Ungültiger Servername in der Einstellung UpdateHost: "
                                           "127.0.0.1:%1/file/page.html?\"")
                                .arg(server->port()));
    // Counts requests for any path: the setting has to be refused before anything is sent.
    EXPECT_EQ(server->requests().size(), before);
}

TEST_F(QuorvinTest, CloseDuringTheCheckTakesEffectAfterIt) {
    // The slow path leaves time for the request to close to arrive while the check is still
    // running.
    const HostRun run =
        runHost({QStringLiteral("--address"), url(QStringLiteral("/slow/1500/only-version.txt")),
                 QStringLiteral("--close-during-check")});
    expectCleanRun(run);
    // The dialog has to stay visible after the request, since the check is still using it.
    EXPECT_TRUE(run.call()[QStringLiteral("visibleAfterEarlyClose")].toBool());
    // The host closes nothing itself after the early request: the run ends only because the
    // dialog closed when the check was done.
    EXPECT_EQ(run.statuses(), (QStringList{fetching, evaluating, newerFound}));
}

TEST_F(QuorvinTest, LoadCallUnloadAndExitCleanly) {
    const HostRun run = runHost({QStringLiteral("--address"), url(QStringLiteral("/file/version-newer.txt")),
                                 QStringLiteral("--unload")});
    // The exit matters most here: a timer or handler left behind by the library could still call
    // code that has been unloaded.
    expectCleanRun(run);
    EXPECT_TRUE(run.output[QStringLiteral("unloaded")].toBool());
    EXPECT_EQ(run.status(), newerFound);
}

TEST_F(QuorvinTest, ScreenshotAfterFindingANewerVersion) {
    // Without this, an image from an earlier run would satisfy the checks below even if nothing
    // had been written.
    QFile::remove(QStringLiteral(QUORVIN_SCREENSHOT));
    const HostRun run = runHost({QStringLiteral("--address"), url(QStringLiteral("/file/version-newer.txt")),
                                 QStringLiteral("--screenshot"), QStringLiteral(QUORVIN_SCREENSHOT)});
    expectCleanRun(run);
    EXPECT_TRUE(run.call()[QStringLiteral("screenshotSaved")].toBool());
    QFile image(QStringLiteral(QUORVIN_SCREENSHOT));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    // These eight bytes begin every PNG file, so an empty file or one of another format fails.
    EXPECT_EQ(image.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
}

TEST(QuorvinExports, ExactlyTheTwoEntryPoints) {
    // Lists the dynamic symbols that the library itself defines. The quotes keep a library path
    // with spaces together in the shell.
    const std::string command = std::string(NM_EXECUTABLE) + " -D --defined-only '" + QUORVIN_LIBRARY + "'";
    // With pclose as its deleter the pipe is closed on each way out of the test, also when an
    // assertion returns early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::set<std::string> names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        // nm puts the name after the last space. In a line without a space rfind gives npos, npos
        // + 1 wraps to 0, and the whole line is kept.
        names.insert(text.substr(text.rfind(' ') + 1));
    }
    EXPECT_EQ(names, (std::set<std::string>{"showquorvindialog_v1_1", "showquorvindialog_v1_11"}));
}

} // namespace

int main(int argc, char** argv) {
    // QProcess and QTcpServer want an application object; no window is opened here.
    QCoreApplication application(argc, argv);
    // Removes googletest's own options from argc and argv.
    testing::InitGoogleTest(&argc, argv);
    return RunAllTestsReportingSkips();
}

// Under a host whose language is English the dialog shows no German text; its captions still fit.
TEST_F(QuorvinTest, UnderAnEnglishHostEveryTextIsEnglish) {
    const HostRun run =
        runHost({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--address"),
                 url(QStringLiteral("/file/version-newer.txt"))});
    expectCleanRun(run);
    const struct {
        const char* name;
        const char* text;
        const char* hint;
    } controls[] = {
        {"Label1", "current version:", ""},
        {"Label2", "new version:", ""},
        {"Label3", "Name:", ""},
        {"downloadbutton", "Download", "Download the new version"},
        {"homepagebutton", "Home page", "Go to the home page"},
        {"SpeedButton1", "OK", "Close the dialog"},
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.name);
        // Read at the end of the check. The values taken from the version file are left out of the
        // table, as they do not depend on the language.
        const QJsonObject control = run.control(QString::fromUtf8(expected.name));
        EXPECT_EQ(control[QStringLiteral("text")].toString(), QString::fromUtf8(expected.text));
        EXPECT_EQ(control[QStringLiteral("toolTip")].toString(), QString::fromUtf8(expected.hint));
    }
    EXPECT_EQ(run.statuses(), (QStringList{QStringLiteral("Receiving version information..."),
                                           QStringLiteral("Evaluating the information..."),
                                           QStringLiteral("A new version is available!")}));

    // A second run covers an error: both the frame around the message and the message inside it
    // must be in English.
    const HostRun failed = runHost({QStringLiteral("--language"), QStringLiteral("en"),
                                    QStringLiteral("--address"), QStringLiteral("file:///etc/hostname")});
    expectCleanRun(failed);
    EXPECT_EQ(failed.status(),
              QStringLiteral("Error: \"No valid HTTP address of the version file: file:///etc/hostname\""));
}
