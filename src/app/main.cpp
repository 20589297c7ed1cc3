// The editor's program entry.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Pavonet"));
    return 0;
}
