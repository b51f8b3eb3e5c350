#include <QKeyEvent>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include "calc/exceptions.h"
#include "calc/parameter_table.h"
#include "gui_test_support.h"
#include "ui/main_window.h"
#include "ui/value_cell_editor.h"
#include "ui/value_list_editor.h"

using namespace vintrel;
using vintrel::testing::ErrorBoxRecorder;
using vintrel::testing::ShownBox;

// Where Qt calls the table's code, an error below it reaches the error box and
// the program goes on. Each entry is called here without Qt's event dispatch,
// whose last-resort catch would otherwise hide an entry that lets the error
// out: that error reaches this test instead, which fails.
class GuardedEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anErrorBelowAnEntryIsShownAndTheWindowGoesOn_data();
    void anErrorBelowAnEntryIsShownAndTheWindowGoesOn();

private:
    TValueListEditor* Table() const { return form_->gdt_values(); }

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxRecorder> boxes_;
};

void GuardedEntriesTest::init()
{
    boxes_ = std::make_unique<ErrorBoxRecorder>();
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void GuardedEntriesTest::cleanup()
{
    form_.reset();
    const QList<ShownBox> unexpected = boxes_->Take();
    boxes_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected error box: " + unexpected.value(0).text));
}

using Entry = std::function<void(TValueListEditor&)>;
Q_DECLARE_METATYPE(Entry)

void GuardedEntriesTest::anErrorBelowAnEntryIsShownAndTheWindowGoesOn_data()
{
    QTest::addColumn<Entry>("entry");
    // The editor's text is stored by a slot on its textChanged signal.
    QTest::newRow("a slot") << Entry([](TValueListEditor& table) { table.Editor()->setText("7"); });
    // Esc puts back the text the row arrived with and stores it, from the
    // table's key handler: the editor's text is that one already, so the
    // store is the handler's own.
    QTest::newRow("an event override") << Entry([](TValueListEditor& table) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        static_cast<QObject&>(table).event(&escape);
    });
}

void GuardedEntriesTest::anErrorBelowAnEntryIsShownAndTheWindowGoesOn()
{
    QFETCH(Entry, entry);
    ParameterTable& parameters = Table()->Table();
    // The table changed behind the editor's back, so that any store differs
    // from it; from then on every store fails once it is made.
    const std::function<void(int)> notifyModel = std::exchange(parameters.OnChange, nullptr);
    parameters.SetCells(ParameterTable::kValueColumn, Table()->CurrentRow(), "changed behind the editor");
    parameters.OnChange = [](int) { throw EOverflow(); };
    entry(*Table());
    const QList<ShownBox> shown = boxes_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Floating point overflow."));

    parameters.OnChange = notifyModel;
    bool ranAfterwards = false;
    QTimer::singleShot(0, [&] { ranAfterwards = true; });
    QTRY_VERIFY(ranAfterwards);
    QTest::keyClick(Table()->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Table()->Editor(), "42");
    QCOMPARE(parameters.Cells(ParameterTable::kValueColumn, Table()->CurrentRow()), "42");
}

VINTREL_GUI_TEST_MAIN(GuardedEntriesTest)
#include "guarded_entries_test.moc"
