/*
 * Opens the application's real error box and examines it from inside the box's own event loop.
 * Showing the box blocks the caller, so a test first queues a zero-delay timer; its callback runs
 * once the modal loop turns, inspects or operates the box, and closes it. Control then returns to
 * the test, which checks the values the callback left in local variables. The cases cover how
 * awkward value texts are displayed, how mouse and keyboard share the box, and whether repeated
 * boxes make resident memory grow.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/application.h"
#include "app/error_box.h"
#include "calc/str_to_float.h"
#include "gui_test_support.h"
#include "resident_bytes.h"
#include "shell/error_text.h"
#include "shell/exception_hook.h"

using namespace vintrel;
using vintrel::testing::ResidentBytes;

namespace {

// Holds copies of what was seen, not pointers into the box, so the checks can run after it has
// been dismissed. The rectangles are all in global screen coordinates and can be compared with one
// another directly.
struct SeenBox {
    QString text;
    QRect frame;
    QRect okButton;
    QRect screen;
    QAccessible::Role role;
    QString spokenText;
    bool scrolls;
    bool overflows;  // the text is taller than its area
};

// Shows the real error box for a value text that is not a number, looks at it
// once it is up and dismisses it with Esc.
SeenBox ShowAndDismiss(const std::string& valueText)
{
    SeenBox seen;
    // Queued before the box exists, because Guarded below does not return until the box is closed.
    // The callback runs inside that call, so the locals it captures by reference are still alive.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget())) {
            // The text is laid out, and its scroll bar set, once the box is painted.
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QCoreApplication::processEvents();
            const QPushButton* ok = box->findChild<QPushButton*>();
            const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            // The button's own position is relative to its parent, so its corner is mapped to
            // global coordinates to match the frame. The available geometry leaves out areas the
            // desktop reserves, such as panels.
            seen = {box->Text(),
                    box->frameGeometry(),
                    QRect(ok->mapToGlobal(QPoint()), ok->size()),
                    box->screen()->availableGeometry(),
                    accessible->role(),
                    accessible->text(QAccessible::Description),
                    box->findChild<QPlainTextEdit*>()->verticalScrollBar()->isVisible(),
                    box->findChild<QPlainTextEdit*>()->verticalScrollBar()->maximum() > 0};
            // Esc ends the modal loop, which lets Guarded return to the caller.
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    Guarded([&] { StrToFloat(valueText); });
    return seen;
}

}  // namespace

// Qt Test runs the private slots as test functions; the slot ending in _data supplies the rows for
// the slot of the same name.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheQuotedTextWholeAsPlainTextOnTheScreen_data();
    void showsTheQuotedTextWholeAsPlainTextOnTheScreen();
    void aClickOnTheMessageLeavesTheKeysToTheBox();
    void memoryStaysFlatOverAThousandBoxes();

private:
    // A member, so the directory and the fifo in it outlive the _data slot and still exist while
    // the rows run. It is removed with the test object.
    QTemporaryDir scratch_;
};

void ErrorBoxTest::showsTheQuotedTextWholeAsPlainTextOnTheScreen_data()
{
    const QString fifo = scratch_.filePath("fifo");
    // Opening a fifo for reading normally blocks until a writer appears, and none does here. A box
    // that took the text for HTML and loaded the image would hang on that row.
    QVERIFY(mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("bold markup") << "<b>bold</b>" << false;
    QTest::newRow("an entity") << "&lt;x&gt;" << false;
    QTest::newRow("an image that does not exist") << "<img src=\"/nonexistent.png\">" << false;
    QTest::newRow("an image without end") << "<img src=\"/dev/zero\">" << false;
    QTest::newRow("an image that never opens") << "<img src=\"" + fifo + "\">" << false;
    // Digits alone, yet refused as a number: the value is near 1e1000000, while an extended value
    // ends near 1e4932. The text has no line break, so only wrapping can make it tall enough to
    // scroll.
    QTest::newRow("a million digits") << QString(1'000'000, u'7') << true;
    QTest::newRow("five hundred lines") << QString("1\n").repeated(500) << true;
    QTest::newRow("blanks, NUL and a percent sign") << QString::fromUtf16(u"  a\u0000%s ") << false;
    // A text document keeps these as line and paragraph breaks or frame marks.
    QTest::newRow("a paragraph separator") << QString::fromUtf16(u"1\u20292") << false;
    QTest::newRow("a line separator") << QString::fromUtf16(u"1\u20282") << false;
    QTest::newRow("two lines") << QString::fromUtf16(u"1\n2") << false;
    QTest::newRow("a frame's start and end marks") << QString::fromUtf16(u"1\uFDD02\uFDD13") << false;
    QTest::newRow("an object replacement character") << QString::fromUtf16(u"1\uFFFC2") << false;
    // QTextDocument::toPlainText turns U+00A0 into an ordinary space, so text read back that way
    // would not match here.
    QTest::newRow("a non-breaking space") << QString::fromUtf16(u"1\u00A02") << false;
}

void ErrorBoxTest::showsTheQuotedTextWholeAsPlainTextOnTheScreen()
{
    QFETCH(QString, valueText);
    QFETCH(bool, scrolls);
    const std::string value = valueText.toStdString();
    const SeenBox seen = ShowAndDismiss(value);
    const QString expected =
        QString::fromStdString(ErrorBoxText("'" + value + "' is not a valid floating point value"));
    // The sizes are compared first and the texts with QVERIFY, so a mismatch in the million-digit
    // row prints two numbers and not two huge strings.
    QCOMPARE(seen.text.size(), expected.size());
    QVERIFY(seen.text == expected);
    QVERIFY2(seen.screen.contains(seen.frame), qPrintable(QString("box %1x%2 at %3,%4")
                                                              .arg(seen.frame.width())
                                                              .arg(seen.frame.height())
                                                              .arg(seen.frame.x())
                                                              .arg(seen.frame.y())));
    QVERIFY(seen.frame.contains(seen.okButton));
    QCOMPARE(seen.scrolls, scrolls);
    // Nothing is hidden below the area without a scroll bar to reach it.
    QCOMPARE(seen.overflows, scrolls);
    // A screen reader is told it is an alert, and hears the whole text.
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QVERIFY(seen.spokenText == expected);
}

// The user clicks the message, copies it, selects part of it with the mouse and
// copies that; Space then still presses OK.
void ErrorBoxTest::aClickOnTheMessageLeavesTheKeysToTheBox()
{
    const QString message = "'12 kHz' is not a valid floating point value.";
    QString copiedWhole, copiedPart;
    QWidget* focusAfterClick = nullptr;
    QPushButton* ok = nullptr;
    bool closedBySpace = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        ok = box->findChild<QPushButton*>();
        // In a QPlainTextEdit the viewport receives the mouse events, so clicks and drags are sent
        // there.
        QWidget* area = box->findChild<QPlainTextEdit*>()->viewport();
        // Halfway along the message's one line.
        const QPoint middle(area->width() / 2, area->fontMetrics().height() / 2 + 4);
        QTest::mouseClick(area, Qt::LeftButton, {}, middle);
        focusAfterClick = QApplication::focusWidget();
        // Cleared so that whatever is read next can only come from the Ctrl+C. Nothing is selected
        // at that point, and the whole message is expected.
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        copiedWhole = QApplication::clipboard()->text();

        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(1, middle.y()));
        // The held-buttons argument names the left button, which makes this move a drag. It runs
        // from x = 1 to the middle, so the selection should be a proper prefix of the message.
        QMouseEvent drag(QEvent::MouseMove, QPointF(middle), area->mapToGlobal(QPointF(middle)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drag);
        QTest::mouseRelease(area, Qt::LeftButton, {}, middle);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        copiedPart = QApplication::clipboard()->text();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        closedBySpace = !box->isVisible();
        // If Space did not close the box, it is closed here; otherwise MessageBox would not return
        // and the checks below would never report the failure.
        if (!closedBySpace) {
            box->reject();
        }
    });
    Application->MessageBox(message, "vintrel");
    QCOMPARE(focusAfterClick, ok);
    QVERIFY(copiedWhole == message);
    QVERIFY2(!copiedPart.isEmpty() && copiedPart.size() < message.size() && message.startsWith(copiedPart),
             qPrintable(copiedPart));
    QVERIFY(closedBySpace);
}

void ErrorBoxTest::memoryStaysFlatOverAThousandBoxes()
{
    // The variable reads as 0 when unset or not a number, so those cases, like zero and negative
    // counts, fall back to 1000.
    const int boxes = qEnvironmentVariableIntValue("VINTREL_BOX_COUNT") > 0
                          ? qEnvironmentVariableIntValue("VINTREL_BOX_COUNT")
                          : 1000;
    QWidget* mainForm = nullptr;
    Application->CreateForm(mainForm);
    mainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainForm));
    // The first boxes build caches and grow the heap once for the run.
    for (int i = 0; i < 1000; ++i) {
        ShowAndDismiss("warm-up " + std::to_string(i));
    }
    const long before = ResidentBytes();
    for (int i = 0; i < boxes; ++i) {
        // The texts differ from box to box ("0x", "1x", ...), so anything kept per message would
        // show up as growth.
        ShowAndDismiss(std::to_string(i) + "x");
    }
    const long growth = ResidentBytes() - before;
    // The limit scales with the count: for 1000 boxes growth is multiplied by 10, so at most
    // 104,857 bytes pass, which is 25 pages of 4 KiB. A shrinking process passes too.
    qInfo("resident memory grew by %ld KiB over %d error boxes", growth / 1024, boxes);
    // Less than 1 MiB over 10,000 boxes.
    QVERIFY2(growth * 10000 / boxes < 1024 * 1024, qPrintable(QString::number(growth / 1024) + " KiB"));
}

VINTREL_GUI_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
