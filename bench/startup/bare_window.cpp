// The yardstick for the program's start-up: a bare Qt window showing one label,
// at the label's own size or, built with BARE_WINDOW_SIZE, at the main
// window's, which tells the cost of the window's area from that of its content.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Bare Qt window"));
#ifdef BARE_WINDOW_SIZE
    label.setFixedSize(BARE_WINDOW_SIZE);
#endif
    label.show();
    return application.exec();
}
