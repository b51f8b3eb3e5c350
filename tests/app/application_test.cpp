/*
 * Exercises the application object as a whole: its title, the error box for exceptions that
 * handlers let out, the decimal separator and the window icon. A fresh ErrorBoxRecorder is made
 * before each test, and a test that expects a box removes it with Take. Whatever is still recorded
 * when the test ends makes cleanup fail it. Application and DecimalSeparator are shared by the
 * whole process, so a change to them outlasts the test that made it.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

#include <memory>

#include "app/application_title.h"
#include "calc/decimal_separator.h"
#include "calc/exceptions.h"
#include "gui_test_support.h"
#include "shell/exception_hook.h"

using namespace vintrel;
using vintrel::testing::ErrorBoxRecorder;
using vintrel::testing::ShownBox;

namespace {

// An event handler of ours that fails without a guard of its own.
class ThrowingReceiver : public QObject {
public:
    // The exception leaves event() itself, so it can be caught only by the code that delivers the
    // event.
    bool event(QEvent*) override { throw EOverflow(); }
};

}  // namespace

// Runs with LC_ALL=de_DE.UTF-8, whose decimal separator is the comma.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { boxes_ = std::make_unique<ErrorBoxRecorder>(); }
    void cleanup();

    void titleComesFromTheExecutableName_data();
    void titleComesFromTheExecutableName();
    void anErrorInAHandlerShowsOneBoxCaptionedWithTheTitle();
    void anyOtherErrorShowsABoxWithoutText();
    void anErrorEscapingAnEventHandlerIsShownAndTheLoopGoesOn();
    void theSeparatorIsReadAtStartAndOnEveryLocaleChange();
    void theWindowIconIsTheProgramsPicture();

private:
    std::unique_ptr<ErrorBoxRecorder> boxes_;
};

void ApplicationTest::cleanup()
{
    // The boxes are taken before the recorder goes, and checked last: a failing QVERIFY2 returns
    // at once, which would otherwise skip the reset.
    const QList<ShownBox> unexpected = boxes_->Take();
    boxes_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected error box: " + unexpected.value(0).text));
}

void ApplicationTest::titleComesFromTheExecutableName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case keeps its first letter") << "/opt/tools/VINTREL.EXE"
                                                       << "Vintrel";
    QTest::newRow("lower case first letter stays") << "/opt/tools/vintrel.exe"
                                                   << "vintrel";
    // The cut is made at the first full stop of the file name, not the last, so "Vintrel.old.exe"
    // loses both endings.
    QTest::newRow("full stop in a directory does not cut") << "/home/d/my.apps/Vintrel.old.exe"
                                                           << "Vintrel";
    QTest::newRow("no full stop: the whole name") << "/usr/bin/vintrel"
                                                  << "vintrel";
    QTest::newRow("only an extension: empty") << "/opt/.exe"
                                              << "";
    QTest::newRow("no directory") << "Vintrel"
                                  << "Vintrel";
    QTest::newRow("letters outside ASCII are lowered") << "/opt/ВИНТРЕЛ"
                                                       << "Винтрел";
    // The 300 letters are cut to 255: the first stays a capital and the other 254 are lowered.
    QTest::newRow("at most 255 characters") << "/opt/" + QString(300, u'A') << "A" + QString(254, u'a');
#ifdef Q_OS_WIN
    QTest::newRow("backslash separates too") << "C:\\Tools\\VINTREL.EXE"
                                             << "Vintrel";
#endif
}

void ApplicationTest::titleComesFromTheExecutableName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFromPath(path), title);
}

void ApplicationTest::anErrorInAHandlerShowsOneBoxCaptionedWithTheTitle()
{
    QCOMPARE(Application->Title(), ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    // Two empty titles would pass the comparison above, so emptiness is ruled out separately.
    QVERIFY(!Application->Title().isEmpty());

    // With no report of its own, Guarded passes the error to ExceptionHook; without a hook
    // installed no box would appear.
    Guarded([] { throw EZeroDivide(); });
    const QList<ShownBox> shown = boxes_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(shown[0].caption, Application->Title());
}

void ApplicationTest::anyOtherErrorShowsABoxWithoutText()
{
    // An int is not a std::exception and carries no message, yet the box must still appear with
    // its caption.
    Guarded([] { throw 42; });
    const QList<ShownBox> shown = boxes_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString());
    QCOMPARE(shown[0].caption, Application->Title());
}

void ApplicationTest::anErrorEscapingAnEventHandlerIsShownAndTheLoopGoesOn()
{
    ThrowingReceiver receiver;
    QEvent event(QEvent::User);
    // Getting a result at all shows that the exception did not pass through sendEvent; false means
    // the event counts as not handled.
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(boxes_->Take().size(), 1);

    bool ranAfterwards = false;
    QTimer::singleShot(0, [&] { ranAfterwards = true; });
    // The timer can fire only while events are processed, which QTRY_VERIFY does as it waits.
    QTRY_VERIFY(ranAfterwards);
}

void ApplicationTest::theSeparatorIsReadAtStartAndOnEveryLocaleChange()
{
    QCOMPARE(DecimalSeparator, ',');
    // Overwritten so that the comma can return only if the event makes the application read the
    // locale again.
    DecimalSeparator = '.';
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(DecimalSeparator, ',');
}

void ApplicationTest::theWindowIconIsTheProgramsPicture()
{
    const QIcon icon = QApplication::windowIcon();
    // With 32 by 32 as the sole size, the coordinates below refer to the picture's own pixels,
    // given as column, then row.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage picture = icon.pixmap(32, 32).toImage();
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(picture.pixelColor(2, 7), QColor(0xC8, 0x75, 0x33));
    QCOMPARE(picture.pixelColor(4, 4), QColor(0x20, 0x20, 0x20));
}

VINTREL_GUI_TEST_MAIN(ApplicationTest)
#include "application_test.moc"
