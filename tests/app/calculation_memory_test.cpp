#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <malloc.h>

#include "app/application.h"
#include "gui_test_support.h"
#include "resident_bytes.h"
#include "ui/button.h"
#include "ui/main_window.h"
#include "ui/value_cell_editor.h"
#include "ui/value_list_editor.h"

using namespace vintrel;

namespace {

struct Memory {
    long resident;  // bytes, as the system counts them
    long heap;      // bytes allocated and not freed, large blocks included
};

Memory MemoryNow()
{
    const struct mallinfo2 heap = mallinfo2();
    return {vintrel::testing::ResidentBytes(), static_cast<long>(heap.uordblks + heap.hblkhd)};
}

// Growth per thousand calculations, in KiB.
double KiBPerThousand(long growth, int calculations)
{
    return static_cast<double>(growth) / 1024.0 * 1000.0 / calculations;
}

}  // namespace

// The window as a user works it over a long session: a value typed into row 1,
// a click on the calculate button, and every other time a value that is not a
// number, whose error box is dismissed with Return.
class CalculationMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void memoryStaysFlatOverThousandsOfCalculations();

private:
    void Calculate(int i);

    TForm1* form_ = nullptr;
    TButton* button_ = nullptr;
    ValueCellEditor* editor_ = nullptr;
    int boxesSeen_ = 0;
};

void CalculationMemoryTest::Calculate(int i)
{
    const bool fails = i % 2 != 0;
    if (fails) {
        QTimer::singleShot(0, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxesSeen_;
                QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            }
        });
    }
    // The window is active again after a box, and a click on the cell gives
    // its editor the focus.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTest::mouseClick(editor_, Qt::LeftButton);
    editor_->selectAll();
    QTest::keyClicks(editor_, fails ? QStringLiteral("%1x").arg(i) : QString::number(100 + i % 100));
    QTest::mouseClick(button_, Qt::LeftButton);
}

void CalculationMemoryTest::memoryStaysFlatOverThousandsOfCalculations()
{
    const int calculations = qEnvironmentVariableIntValue("VINTREL_CALCULATION_COUNT") > 0
                                 ? qEnvironmentVariableIntValue("VINTREL_CALCULATION_COUNT")
                                 : 3000;
    Application->CreateForm(form_);
    form_->show();
    form_->activateWindow();
    button_ = form_->findChild<TButton*>("Button1");
    editor_ = form_->gdt_values()->Editor();

    // The first thousand build the caches of the run and grow the heap once.
    for (int i = 0; i < 1000; ++i) {
        Calculate(i);
    }
    const Memory before = MemoryNow();
    for (int i = 0; i < calculations; ++i) {
        Calculate(i);
    }
    const Memory after = MemoryNow();
    QCOMPARE(boxesSeen_, (1000 + calculations) / 2);

    const double heap = KiBPerThousand(after.heap - before.heap, calculations);
    qInfo("over %d calculations: heap %+.1f KiB, resident %+.1f KiB per 1,000", calculations, heap,
          KiBPerThousand(after.resident - before.resident, calculations));
    QVERIFY2(heap < 20.0, qPrintable(QString("heap grew %1 KiB per 1,000 calculations").arg(heap)));
}

VINTREL_GUI_TEST_MAIN(CalculationMemoryTest)
#include "calculation_memory_test.moc"
