/*
 * Drives the real main window through simulated keys, clicks, wheel turns and touches, and checks
 * what the user would see and what the value table stores. A fresh form and a fresh error box
 * recorder surround every test, so no typed value or box carries over. Most tests follow one path:
 * put text into a value cell through the table's single editor, press the button, then read row 6
 * or the recorded boxes. Taking the boxes empties the recorder, and a box that a test leaves
 * untaken fails it in cleanup. The rest cover layout, focus order, fonts and painting.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

#include "app/error_box.h"
#include "calc/parameter_table.h"
#include "drawn_whole.h"
#include "form/form_table.h"
#include "gui_test_support.h"
#include "shell/table_rules.h"
#include "ui/button.h"
#include "ui/main_window.h"
#include "ui/text_scale.h"
#include "ui/value_cell_editor.h"
#include "ui/value_list_editor.h"

using namespace vintrel;
using vintrel::testing::ErrorBoxRecorder;
using vintrel::testing::ShownBox;

namespace {

// The result for the loaded values 100, 51, 300, 12 and 0.5: 12 * 0.5 = 6 over 100 * 51 * 300 =
// 1,530,000, times a million for the kHz, mm^2 and mT units. Tests compare it as text, so its 15
// significant digits matter too.
const QString kDefaultTurns = QStringLiteral("3.92156862745098");
// Row 6 holds this text until a calculation succeeds; a failed one has to leave it in place.
const QString kNotYetCalculated = QStringLiteral("предстоит посчитать");

// The pixels along a control's edge, inside and out, where styles draw focus.
QImage EdgeOf(const QImage& window, const QWidget& control)
{
    // The band reaches 3 pixels out and 3 in, a ring 6 pixels wide. The 121 x 41 button gives a
    // 127 x 47 copy whose inner 115 x 35 pixels are blacked out.
    constexpr int kBand = 3;
    // Where the grown rectangle leaves the window, as for the memo at 0, 0, QImage fills the copy
    // with zeros, the same in each picture, so the comparison is not disturbed.
    QImage edge = window.copy(control.geometry().adjusted(-kBand, -kBand, kBand, kBand));
    QPainter clear(&edge);
    // Carets, selections and texts inside the control change with the focus too; blacking them out
    // leaves only the edge to tell two pictures apart.
    clear.fillRect(edge.rect().adjusted(2 * kBand, 2 * kBand, -2 * kBand, -2 * kBand), Qt::black);
    return edge;
}

}  // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each. A function with
// a twin ending in _data runs once per row of that twin, again with a new form for every row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheDesignedWindowAndTheFocusOnTheButton();
    void holdsTheHelpTextExactly();
    void enterOrSpaceRightAfterStartComputeTheDefaults_data();
    void enterOrSpaceRightAfterStartComputeTheDefaults();
    void typedTextIsUsedWithoutLeavingTheCell();
    void escPutsBackAndStoresTheLoadedText();
    void keysAndWheelMoveBetweenValueRows_data();
    void keysAndWheelMoveBetweenValueRows();
    void rowsAreNeverAddedOrDeleted();
    void keyCellsNeverBecomeCurrent();
    void aClickOrATapOnAValueCellMovesTheEditorThere();
    void theTurnCountShowsInAnEditorOpenOnRowSix();
    void draggingTheColumnBoundaryRefitsTheValueColumn_data();
    void draggingTheColumnBoundaryRefitsTheValueColumn();
    void tabAndArrowKeysCycleTheFocus();
    void theHelpTextCanBeSelectedAndCopiedButNotChanged();
    void aBadValueShowsOneBoxPerClickAndLeavesRowSix();
    void pastedTextOfAnyLengthIsCalculatedWhole_data();
    void pastedTextOfAnyLengthIsCalculatedWhole();
    void arithmeticFaultsShowTheirMessages_data();
    void arithmeticFaultsShowTheirMessages();
    void theRealErrorBoxComesUpAndGivesTheFocusBack();
    void scalingMovesAndSizesTheControlsButNotTheColumns();
    void screenshotAfterACalculationShowsEveryTextWhole();
    void everyControlDrawsWithTheBuiltInFont();
    void everyControlShowsItsFocusFromTheFirstPaint();

private:
    // The controls are looked up by object name, so renaming one in the form makes findChild
    // return null here.
    TButton* Button() const { return form_->findChild<TButton*>("Button1"); }
    TValueListEditor* Table() const { return form_->gdt_values(); }
    QPlainTextEdit* Memo() const { return form_->findChild<QPlainTextEdit*>("Memo1"); }
    // Reads the stored table and not the editor, which lets a test show that typed text is stored
    // at once. Rows count from 1.
    QString Cell(int row) const
    {
        return QString::fromStdString(Table()->Table().Cells(ParameterTable::kValueColumn, row));
    }
    QPoint ValueCellCenter(int row) const
    {
        // The model counts its rows from 0, so row 6 of the table is model row 5.
        return Table()->visualRect(Table()->model()->index(row - 1, ParameterTable::kValueColumn)).center();
    }
    // Sends the click straight to the viewport, even where the editor covers the cell. Tests that
    // care which widget lies on top click the window through InWindow() instead.
    void ClickValueCell(int row) { QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, ValueCellCenter(row)); }
    // A point of the table's viewport in the window, where a click there
    // arrives first and goes to whatever widget lies on top.
    QPoint InWindow(QPoint inViewport) const { return Table()->viewport()->mapTo(form_.get(), inViewport); }
    // Replaces the whole text of a value cell by typing, as a user would.
    void TypeIntoRow(int row, const QString& text)
    {
        ClickValueCell(row);
        // Selecting everything first makes the first typed character replace the old text,
        // wherever the click left the caret. With an empty `text` the old value would stay.
        QTest::keyClick(Table()->Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Table()->Editor(), text);
    }

    // Both are created in init() and released in cleanup(), the form before the recorder.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxRecorder> boxes_;
};

void MainWindowTest::init()
{
    // The recorder comes before the form and outlives it, so a box raised while the form is built
    // or destroyed is caught as well.
    boxes_ = std::make_unique<ErrorBoxRecorder>();
    form_ = std::make_unique<TForm1>();
    form_->show();
    // Without an active window QApplication::focusWidget() is null, and the tests send their keys
    // through it.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup()
{
    form_.reset();
    // Whatever the test did not take itself is still here, so a test that expects a box must call
    // Take() before it ends.
    const QList<ShownBox> unexpected = boxes_->Take();
    // Released ahead of the check, because a failing QVERIFY2 returns from the function at once.
    boxes_.reset();
    // On an empty list value(0) gives a default box where an index would be out of range.
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected error box: " + unexpected.value(0).text));
}

void MainWindowTest::startsWithTheDesignedWindowAndTheFocusOnTheButton()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Vintrel by Kelo"));
    QCOMPARE(form_->size(), QSize(436, 574));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QCOMPARE(form_->pos(), QPoint(244, 107));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(Memo()->geometry(), QRect(0, 0, 433, 321));
    QCOMPARE(Table()->geometry(), QRect(0, 336, 433, 185));
    QCOMPARE(Button()->geometry(), QRect(8, 528, 121, 41));
    QCOMPARE(Button()->text(), QStringLiteral("Считать"));
    // Enter therefore works through the button's own focus and not through a default button role.
    QVERIFY(!Button()->isDefault() && !Button()->autoDefault());
    QCOMPARE(QApplication::focusWidget(), Button());

    QCOMPARE(Table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Параметр"));
    QCOMPARE(Table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Значение"));
    QCOMPARE(Table()->model()->rowCount(), 6);
    QCOMPARE(Table()->model()->index(5, 0).data().toString(), QStringLiteral("Количество витков"));
    QCOMPARE(Cell(6), kNotYetCalculated);
    // The widths add up to the inside of the table: 287 + 140 + 2 grid lines = 429, which is the
    // 433 of the control less 2 pixels of frame on either side.
    QCOMPARE(Table()->KeyColumnWidth(), 287);
    QCOMPARE(Table()->ValueColumnWidth(), 140);
    QCOMPARE(Table()->CurrentRow(), 1);
    QCOMPARE(Table()->Editor()->text(), QStringLiteral("100"));
    // The whole value is selected from the start, so typing replaces it.
    QCOMPARE(Table()->Editor()->selectedText(), QStringLiteral("100"));
    // Qt's form loader reads the texts that the programs without Qt are built with.
    QCOMPARE(Table()->Table().Strings(), form_table::Table().Strings());
    QCOMPARE(Table()->Table().TitleCaptions(), form_table::Table().TitleCaptions());
}

void MainWindowTest::holdsTheHelpTextExactly()
{
    const QStringList lines = Memo()->toPlainText().split(u'\n');
    // split() keeps empty parts, so the blank lines at the end of the text count towards the 26.
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines[0], QStringLiteral("Рабочая частота - минимально возможная частгота, на которой будет"));
    QCOMPARE(lines[7], QStringLiteral("материала из которого сделан ГДТ. Если даташите нет, пишите 0.25"));
    // The comparison is exact down to the blank that ends this line.
    QCOMPARE(lines[20], QStringLiteral("ближе к целому числу. Чем меньше витков, тем лучше параметры "));
    QCOMPARE(lines[22], QStringLiteral("однако не следует делать их количество меньше 3"));
    for (const int empty : {2, 5, 9, 13, 17, 23, 24, 25}) {
        // The indexes start at 0 but the message counts lines from 1, so a failure at index 2 is
        // reported as 3.
        QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty + 1)));
    }
    QVERIFY(Memo()->isReadOnly());
    QCOMPARE(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void MainWindowTest::enterOrSpaceRightAfterStartComputeTheDefaults_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // Qt gives the keypad's Enter a key code of its own, so handling Key_Return alone would miss
    // it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void MainWindowTest::enterOrSpaceRightAfterStartComputeTheDefaults()
{
    QFETCH(int, key);
    // The key goes to whatever holds the focus, as it would for a user, so the test also depends
    // on the button having it right after the start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(Cell(6), kDefaultTurns);
    QCOMPARE(QApplication::focusWidget(), Button());
}

void MainWindowTest::typedTextIsUsedWithoutLeavingTheCell()
{
    TypeIntoRow(4, "24");
    QCOMPARE(Table()->CurrentRow(), 4);
    QCOMPARE(Cell(4), QStringLiteral("24"));
    QTest::mouseClick(Button(), Qt::LeftButton);
    // Row 4 went from 12 to 24, so the result doubles from 3.92156862745098. The click came
    // straight from the open editor, which means the text was stored without a move to another
    // cell.
    QCOMPARE(Cell(6), QStringLiteral("7.84313725490196"));
    QCOMPARE(QApplication::focusWidget(), Button());
}

void MainWindowTest::escPutsBackAndStoresTheLoadedText()
{
    TypeIntoRow(2, "7");
    QTest::keyClicks(Table()->Editor(), "77");
    // The table already holds the typed text at this point, so Esc has to restore both the editor
    // and the stored value.
    QCOMPARE(Cell(2), QStringLiteral("777"));
    QTest::keyClick(Table()->Editor(), Qt::Key_Escape);
    QCOMPARE(Table()->Editor()->text(), QStringLiteral("51"));
    QCOMPARE(Cell(2), QStringLiteral("51"));
    // Esc must end the edit without closing the window.
    QVERIFY(form_->isVisible());
}

void MainWindowTest::keysAndWheelMoveBetweenValueRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");  // 0: the wheel, turned by `modifiers` notches (up positive)
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 0 << 2;
    QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 0 << 2;
    QTest::newRow("Up on the first row stays") << 1 << int(Qt::Key_Up) << 0 << 1;
    QTest::newRow("Down on row 6 stays") << 6 << int(Qt::Key_Down) << 0 << 6;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << 0 << 6;
    QTest::newRow("Page Up") << 5 << int(Qt::Key_PageUp) << 0 << 1;
    QTest::newRow("Ctrl+Down") << 2 << int(Qt::Key_Down) << int(Qt::ControlModifier) << 6;
    QTest::newRow("Ctrl+Up") << 5 << int(Qt::Key_Up) << int(Qt::ControlModifier) << 1;
    QTest::newRow("wheel down") << 3 << 0 << -1 << 4;
    QTest::newRow("wheel up") << 3 << 0 << 1 << 2;
}

void MainWindowTest::keysAndWheelMoveBetweenValueRows()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    ClickValueCell(from);
    QCOMPARE(Table()->CurrentRow(), from);
    // One editor follows the current row, so the pointer taken before the move is still the one to
    // read after it.
    ValueCellEditor* editor = Table()->Editor();
    // Zero can mark the wheel because none of the keys in the rows has that code.
    if (key == 0) {
        // Where a turn of the wheel over the editor arrives: it passes the
        // editor by, on to the table's viewport.
        const QPoint at = editor->geometry().center();
        // One notch is 120 units in Qt, and a negative angle turns down: -1 notch gives -120 and
        // moves from row 3 to row 4.
        QWheelEvent wheel(at, Table()->viewport()->mapToGlobal(at), {}, QPoint(0, 120 * modifiers), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Table()->viewport(), &wheel);
    } else {
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(Table()->CurrentRow(), to);
    QCOMPARE(editor->text(), Cell(to));
    QCOMPARE(editor->selectedText(), Cell(to));
    QCOMPARE(editor->geometry(), Table()->visualRect(Table()->currentIndex()));
}

void MainWindowTest::rowsAreNeverAddedOrDeleted()
{
    const ParameterTable::Lines before = Table()->Table().Strings();
    ClickValueCell(6);
    ValueCellEditor* editor = Table()->Editor();
    // This drops the selection and puts the caret before the first word, which a plain line edit
    // would delete on Ctrl+Delete. The unchanged text below thus shows that the key is swallowed.
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Insert);
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Table()->model()->rowCount(), 6);
    QCOMPARE(Table()->CurrentRow(), 6);
    QCOMPARE(Table()->Table().Strings(), before);
    QCOMPARE(editor->text(), kNotYetCalculated);
}

void MainWindowTest::aClickOrATapOnAValueCellMovesTheEditorThere()
{
    QWindow* window = form_->windowHandle();
    ValueCellEditor* editor = Table()->Editor();
    // A failing check inside this lambda returns from the lambda only; the failure is recorded and
    // the test goes on with its next step.
    const auto expectEditorOn = [&](int row, const QString& selected) {
        QCOMPARE(Table()->CurrentRow(), row);
        QCOMPARE(Table()->currentIndex().column(), int(ParameterTable::kValueColumn));
        QCOMPARE(editor->geometry(), Table()->visualRect(Table()->currentIndex()));
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->selectedText(), selected);
    };

    // Clicks go to the native window here, so Qt itself picks the viewport or the editor as the
    // receiver.
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(ValueCellCenter(3)));
    expectEditorOn(3, QStringLiteral("300"));

    // On the current cell the click reaches the editor, which places the caret.
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(ValueCellCenter(3)));
    expectEditorOn(3, QString());

    const QRect keyCell = Table()->visualRect(Table()->model()->index(0, ParameterTable::kKeyColumn));
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(keyCell.center()));
    expectEditorOn(3, QString());

    // A drag from a value cell onto a key cell leaves the editor where it was pressed.
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(ValueCellCenter(4)));
    QTest::mouseMove(window, InWindow(keyCell.center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(keyCell.center()));
    expectEditorOn(4, QStringLiteral("12"));

    QPointingDevice* finger = QTest::createTouchDevice();
    // A touch sequence is sent when its temporary object dies at the end of the statement, so
    // press and release arrive as two separate events.
    QTest::touchEvent(window, finger).press(0, InWindow(ValueCellCenter(6)));
    QTest::touchEvent(window, finger).release(0, InWindow(ValueCellCenter(6)));
    expectEditorOn(6, kNotYetCalculated);
}

void MainWindowTest::keyCellsNeverBecomeCurrent()
{
    ClickValueCell(2);
    // Model row 4 is row 5, away from the current row 2, so a click that moved only the row would
    // be noticed as well.
    const QRect keyCell = Table()->visualRect(Table()->model()->index(4, ParameterTable::kKeyColumn));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, keyCell.center());
    QCOMPARE(Table()->CurrentRow(), 2);
    QCOMPARE(Table()->currentIndex().column(), int(ParameterTable::kValueColumn));
    QVERIFY(!(Table()->model()->flags(Table()->model()->index(0, 0)) & Qt::ItemIsEditable));
}

void MainWindowTest::theTurnCountShowsInAnEditorOpenOnRowSix()
{
    // The editor stays open on row 6 with text of its own, so the result has to reach the editor
    // as well as the table, or the two would disagree.
    TypeIntoRow(6, "my note");
    QTest::mouseClick(Button(), Qt::LeftButton);
    QCOMPARE(Cell(6), kDefaultTurns);
    QCOMPARE(Table()->Editor()->text(), kDefaultTurns);
}

void MainWindowTest::draggingTheColumnBoundaryRefitsTheValueColumn_data()
{
    // The boundary's handle is grabbed at x 287; the key column's cell ends
    // there and its grid line is x 287 too.
    QTest::addColumn<int>("toX");
    QTest::addColumn<int>("keyWidth");
    QTest::newRow("to 200") << 200 << 200;
    QTest::newRow("to 2 pixels") << 2 << 2;
    QTest::newRow("to 1 pixel: refused") << 1 << 287;
    QTest::newRow("past the left edge: refused") << -50 << 287;
    // The drag ends beyond the 429 pixels of the viewport. The key column stops at 427 less the
    // minimum, which leaves the value column exactly that minimum.
    QTest::newRow("to the right edge: the value column keeps its minimum")
        << 433 << 429 - 2 - table_rules::kMinValueColumnWidth;
}

void MainWindowTest::draggingTheColumnBoundaryRefitsTheValueColumn()
{
    QFETCH(int, toX);
    QFETCH(int, keyWidth);
    QHeaderView* header = Table()->horizontalHeader();
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(287, y));
    QTest::mouseMove(header->viewport(), QPoint(toX, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(toX, y));

    QCOMPARE(Table()->KeyColumnWidth(), keyWidth);
    // Dragged to 200, the value column gets 429 - 200 - 2 = 227; a refused drag leaves it at 140.
    QCOMPARE(Table()->ValueColumnWidth(), 429 - keyWidth - 2);
    // The two columns and their grid lines fill the table to its last pixel.
    QCOMPARE(Table()->viewport()->width(), 429);
    QCOMPARE(Table()->columnWidth(0) + Table()->columnWidth(1), 429);
    QVERIFY(!Table()->horizontalScrollBar()->isVisible());
    QCOMPARE(Table()->horizontalScrollBar()->value(), 0);
    // The editor is a widget of its own over the cell, so it has to be moved and resized along
    // with the column.
    QCOMPARE(Table()->Editor()->geometry(), Table()->visualRect(Table()->currentIndex()));
    QVERIFY(Table()->viewport()->rect().contains(Table()->Editor()->geometry()));
}

void MainWindowTest::tabAndArrowKeysCycleTheFocus()
{
    // Inside the table the focus sits in the editor, a descendant, so it is mapped back to the
    // table before comparing.
    const auto focusedControl = [&]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        return Table()->isAncestorOf(focus) ? Table() : focus;
    };
    const QList<QWidget*> cycle = {Button(), Table(), Memo()};
    for (int i = 1; i <= 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Forward, i = 1, 2, 3 gives indexes 1, 2, 0: table, memo, button.
        QCOMPARE(focusedControl(), cycle[i % 3]);
    }
    QCOMPARE(QApplication::focusWidget(), Button());
    for (int i = 1; i <= 3; ++i) {
        // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Backward, i = 1, 2, 3 gives indexes 2, 1, 0: memo, table, button.
        QCOMPARE(focusedControl(), cycle[(3 - i) % 3]);
    }
    // Entering the table by keyboard puts the focus in its editor, all selected.
    Memo()->setFocus();
    QTest::keyClick(Memo(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Table()->Editor());
    QCOMPARE(Table()->Editor()->selectedText(), Cell(Table()->CurrentRow()));

    struct ArrowCase {
        Qt::Key key;
        QWidget* to;
    };
    for (const ArrowCase& arrow : {ArrowCase{Qt::Key_Right, Table()}, ArrowCase{Qt::Key_Down, Table()},
                                   ArrowCase{Qt::Key_Left, Memo()}, ArrowCase{Qt::Key_Up, Memo()}}) {
        // Every arrow case starts from the button again, since the one before it moved the focus
        // away.
        Button()->setFocus();
        QTest::keyClick(Button(), arrow.key);
        QCOMPARE(focusedControl(), arrow.to);
    }
}

void MainWindowTest::theHelpTextCanBeSelectedAndCopiedButNotChanged()
{
    const QString text = Memo()->toPlainText();
    Memo()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Memo(), "typed");
    QTest::keyClick(Memo(), Qt::Key_Return);
    QTest::keyClick(Memo(), Qt::Key_Delete);
    QCOMPARE(Memo()->toPlainText(), text);

    // Being read-only must not cost the memo its caret: Ctrl+End still has to travel to the end of
    // the text.
    QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
    QVERIFY(Memo()->textCursor().atEnd());
    QTest::keyClick(Memo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Memo(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void MainWindowTest::aBadValueShowsOneBoxPerClickAndLeavesRowSix()
{
    TypeIntoRow(3, "abc");
    // The second pass shows that a failed calculation leaves nothing behind that would suppress or
    // double the next box.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(Button(), Qt::LeftButton);
        const QList<ShownBox> shown = boxes_->Take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(shown[0].caption, Application->Title());
        QCOMPARE(Cell(6), kNotYetCalculated);
        QCOMPARE(Cell(3), QStringLiteral("abc"));
    }
    // Correcting the value is enough to calculate again.
    TypeIntoRow(3, "300");
    QTest::mouseClick(Button(), Qt::LeftButton);
    QCOMPARE(Cell(6), kDefaultTurns);
}

void MainWindowTest::pastedTextOfAnyLengthIsCalculatedWhole_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("pasted");
    // A number of a million digits lies far beyond the range of a double, and is expected to be
    // reported as invalid text rather than as an overflow.
    QTest::newRow("a million digits") << 1 << QString(1'000'000, u'1');
    // The text starts as a valid 0.5, so anything that cut it off before the last letter would
    // accept it.
    QTest::newRow("a number, 40,000 blanks and a letter") << 5 << "0.5" + QString(40'000, u' ') + "x";
}

void MainWindowTest::pastedTextOfAnyLengthIsCalculatedWhole()
{
    QFETCH(int, row);
    QFETCH(QString, pasted);
    ClickValueCell(row);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Table()->Editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cell(row).size(), pasted.size());

    QTest::mouseClick(Button(), Qt::LeftButton);
    const QList<ShownBox> shown = boxes_->Take();
    QCOMPARE(shown.size(), 1);
    // QVERIFY reports just the expression on failure, where QCOMPARE would try to show the long
    // texts.
    QVERIFY(shown[0].text == "'" + pasted + "' is not a valid floating point value.");
    QCOMPARE(Cell(6), kNotYetCalculated);
}

void MainWindowTest::arithmeticFaultsShowTheirMessages_data()
{
    // The two lists run in parallel: rows[i] receives texts[i].
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero frequency") << QList<int>{1} << QStringList{"0"}
                                    << QStringLiteral("Floating point division by zero.");
    // Row 1 is a factor of the divisor and row 5 of the dividend, so zeros in both give 0 / 0,
    // which has a message of its own.
    QTest::newRow("zero over zero") << QList<int>{1, 5} << QStringList{"0", "0"}
                                    << QStringLiteral("Invalid floating point operation.");
    // The product 1e310 exceeds the largest double, about 1.8e308.
    QTest::newRow("too many turns") << QList<int>{4, 5} << QStringList{"1e300", "1e10"}
                                    << QStringLiteral("Floating point overflow.");
}

void MainWindowTest::arithmeticFaultsShowTheirMessages()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    // Calculates once with the defaults, so that the last check can show that a fault keeps the
    // earlier result in row 6.
    QTest::keyClick(Button(), Qt::Key_Return);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TypeIntoRow(rows[i], texts[i]);
    }
    QTest::mouseClick(Button(), Qt::LeftButton);
    const QList<ShownBox> shown = boxes_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, message);
    QCOMPARE(Cell(6), kDefaultTurns);
}

void MainWindowTest::theRealErrorBoxComesUpAndGivesTheFocusBack()
{
    // Swaps the recorder's display for the real one, so this test raises an actual modal box and
    // has to close it itself.
    Application->messageBoxDisplay = boxes_->RealDisplay();
    TypeIntoRow(5, "x");
    // Typing left the focus in the editor; the button must hold it before the box opens for its
    // return to mean anything.
    Button()->setFocus();

    QString text;
    QString caption;
    bool modal = false;
    bool hasIcon = false;
    QTimer closer;
    // The key press further down does not return while the box is open, so the box is read and
    // closed from this timer, which runs in the box's own event loop. The findings go into locals
    // because the box is gone when they are checked.
    connect(&closer, &QTimer::timeout, [&] {
        // With no modal widget yet, the cast gives null and the next tick tries again. If no box
        // ever comes, the texts stay empty and the comparisons fail.
        if (auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget())) {
            text = box->Text();
            caption = box->windowTitle();
            modal = box->windowModality() == Qt::ApplicationModal;
            const auto* icon = box->findChild<QLabel*>("iconLabel");
            hasIcon = icon != nullptr && !icon->pixmap().isNull();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    closer.start(20);
    QTest::keyClick(Button(), Qt::Key_Space);
    closer.stop();

    QCOMPARE(text, QStringLiteral("'x' is not a valid floating point value."));
    QCOMPARE(caption, Application->Title());
    QVERIFY(hasIcon);
    QVERIFY(modal);
    // The window system may hand activation back a little later, so the focus is polled rather
    // than read once.
    QTRY_COMPARE(QApplication::focusWidget(), Button());
    QCOMPARE(Cell(6), kNotYetCalculated);
}

void MainWindowTest::scalingMovesAndSizesTheControlsButNotTheColumns()
{
    // Positions and sizes double, 436 x 574 becoming 872 x 1148, while the key column stays at 287
    // and the rows at 18. FormScalingTest, which builds the form at a higher resolution, expects
    // those to grow as well.
    ScaleForm(*form_, {26, 13});
    QCOMPARE(form_->size(), QSize(872, 1148));
    QCOMPARE(Memo()->geometry(), QRect(0, 0, 866, 642));
    QCOMPARE(Table()->geometry(), QRect(0, 672, 866, 370));
    QCOMPARE(Button()->geometry(), QRect(16, 1056, 242, 82));
    QCOMPARE(Table()->KeyColumnWidth(), 287);
    QCOMPARE(Table()->rowHeight(0), 18);
    QCOMPARE(Table()->ValueColumnWidth(), Table()->viewport()->width() - 287 - 2);
}

void MainWindowTest::screenshotAfterACalculationShowsEveryTextWhole()
{
    QTest::keyClick(Button(), Qt::Key_Return);
    // Each run of this test under another font setup names its own picture.
    const QString name = qEnvironmentVariable("VINTREL_SCREENSHOT", QStringLiteral("vintrel-window.png"));
    // Saved before the text checks, so the picture is there to look at when one of them fails.
    QVERIFY(form_->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name)));

    const QStringList cut = testing::HelpLinesNotDrawnWhole(*Memo()) + testing::CellTextsNotDrawnWhole(*Table());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    QVERIFY(testing::CaptionDrawnWhole(*Button()));
}

// Also run where the machine has no Liberation Sans: the window must not
// depend on the fonts installed.
void MainWindowTest::everyControlDrawsWithTheBuiltInFont()
{
    // findChildren searches recursively, so viewports, headers and the cell editor are checked
    // along with the three main controls.
    for (const QWidget* widget : form_->findChildren<QWidget*>()) {
        // QFontInfo names the font really used after matching; the widget's QFont would only
        // repeat the family that was asked for.
        QVERIFY2(QFontInfo(widget->font()).family() == QStringLiteral("Liberation Sans"),
                 qPrintable(widget->metaObject()->className() + (": " + QFontInfo(widget->font()).family())));
    }
}

void MainWindowTest::everyControlShowsItsFocusFromTheFirstPaint()
{
    // No key has been pressed yet: the button already shows its focus.
    QCOMPARE(QApplication::focusWidget(), Button());
    const QImage buttonFocused = form_->grab().toImage();
    // Some styles draw the focus only after keyboard use, so the focus is moved here with a mouse
    // reason and still has to show.
    Table()->setFocus(Qt::MouseFocusReason);
    const QImage tableFocused = form_->grab().toImage();
    Memo()->setFocus(Qt::MouseFocusReason);
    const QImage memoFocused = form_->grab().toImage();

    // Each comparison takes the same control once with and once without the focus.
    QVERIFY(EdgeOf(buttonFocused, *Button()) != EdgeOf(memoFocused, *Button()));
    QVERIFY(EdgeOf(tableFocused, *Table()) != EdgeOf(buttonFocused, *Table()));
    QVERIFY(EdgeOf(memoFocused, *Memo()) != EdgeOf(tableFocused, *Memo()));
}

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included after it or
// its meta-object code would be missing at link time.
VINTREL_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
