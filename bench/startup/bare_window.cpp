// The yardstick for the program's start-up: a bare Qt window showing one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Bare Qt window"));
    label.show();
    return application.exec();
}
