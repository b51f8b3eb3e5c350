#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>
#include <optional>

#include "calc/parameter_table.h"
#include "gui_test_support.h"
#include "ui/button.h"
#include "ui/main_window.h"
#include "ui/value_cell_editor.h"
#include "ui/value_list_editor.h"

using namespace vintrel;
using vintrel::testing::ErrorBoxRecorder;

namespace {

QString AccessibleText(QObject* object, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(object)->text(text);
}

// Records the accessibility events the program sends, in place of the
// platform's bridge to a screen reader, while it exists.
class AccessibilityEvents {
public:
    struct Sent {
        QAccessible::Event type;
        QObject* object;
        QAccessible::Role role;  // read when sent: the object may be gone later
    };

    AccessibilityEvents()
    {
        sent_.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            const QAccessibleInterface* accessible = event->accessibleInterface();
            sent_.append({event->type(), event->object(), accessible ? accessible->role() : QAccessible::NoRole});
        });
    }
    ~AccessibilityEvents() { QAccessible::installUpdateHandler(nullptr); }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // The events sent since the last call.
    QList<Sent> Take() { return std::exchange(sent_, {}); }

private:
    static inline QList<Sent> sent_;
};

// The object of the last of `sent` of `type`, if any; of those whose object
// has `role`, if one is given.
QObject* LastOf(const QList<AccessibilityEvents::Sent>& sent, QAccessible::Event type,
                std::optional<QAccessible::Role> role = {})
{
    for (auto event = sent.crbegin(); event != sent.crend(); ++event) {
        if (event->type == type && (!role || event->role == *role)) {
            return event->object;
        }
    }
    return nullptr;
}

}  // namespace

// Runs on X with the desktop's accessibility bus switched on, as a screen
// reader switches it on: Qt sends accessibility events only then.
class MainWindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aScreenReaderFindsNamesAndRoles();
    void theCellEditorIsNamedAfterItsRow();
    void tabbingIntoTheTableFocusesTheNamedEditor();
    void aCalculationAnnouncesRowSix();

private:
    TButton* Button() const { return form_->findChild<TButton*>("Button1"); }
    TValueListEditor* Table() const { return form_->gdt_values(); }
    QWidget* Memo() const { return form_->findChild<QWidget*>("Memo1"); }
    void ClickValueCell(int row)
    {
        const QModelIndex cell = Table()->model()->index(row - 1, ParameterTable::kValueColumn);
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, Table()->visualRect(cell).center());
    }

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxRecorder> boxes_;
};

void MainWindowAccessibilityTest::initTestCase()
{
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus: run under with_accessibility_bus.sh");
}

void MainWindowAccessibilityTest::init()
{
    boxes_ = std::make_unique<ErrorBoxRecorder>();
    form_ = std::make_unique<TForm1>();
    form_->show();
    // Without a window manager, nobody else activates it.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowAccessibilityTest::cleanup()
{
    form_.reset();
    QVERIFY(boxes_->Take().isEmpty());
    boxes_.reset();
}

void MainWindowAccessibilityTest::aScreenReaderFindsNamesAndRoles()
{
    struct Expected {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    for (const Expected& expected : {
             Expected{form_.get(), QAccessible::Window, QStringLiteral("Vintrel by Kelo")},
             Expected{Table(), QAccessible::Table, QStringLiteral("Параметры")},
             Expected{Table()->Editor(), QAccessible::EditableText, QStringLiteral("Рабочая частота, кГц")},
             Expected{Button(), QAccessible::Button, QStringLiteral("Считать")},
         }) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(expected.object);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), expected.role);
        QCOMPARE(accessible->text(QAccessible::Name), expected.name);
    }
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(Memo());
    QCOMPARE(memo->role(), QAccessible::EditableText);
    QVERIFY(memo->state().readOnly);
}

void MainWindowAccessibilityTest::theCellEditorIsNamedAfterItsRow()
{
    AccessibilityEvents events;
    const auto checkEditorNamedAfter = [&](int row) {
        const QString key = Table()->model()->index(row - 1, ParameterTable::kKeyColumn).data().toString();
        QCOMPARE(AccessibleText(Table()->Editor(), QAccessible::Name), key);
        const QList<AccessibilityEvents::Sent> sent = events.Take();
        QCOMPARE(LastOf(sent, QAccessible::NameChanged), Table()->Editor());
        // The last focus event, the one a screen reader announces, is the editor's.
        QCOMPARE(LastOf(sent, QAccessible::Focus), Table()->Editor());
    };
    for (const int row : {3, 6, 1, 5}) {
        ClickValueCell(row);
        checkEditorNamedAfter(row);
    }
    QTest::keyClick(Table()->Editor(), Qt::Key_Down);
    checkEditorNamedAfter(6);
    QTest::keyClick(Table()->Editor(), Qt::Key_Up, Qt::ControlModifier);
    checkEditorNamedAfter(1);
}

void MainWindowAccessibilityTest::tabbingIntoTheTableFocusesTheNamedEditor()
{
    ClickValueCell(2);
    AccessibilityEvents events;
    struct Entry {
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Entry& entry :
         {Entry{Button(), Qt::Key_Tab, Qt::NoModifier}, Entry{Memo(), Qt::Key_Backtab, Qt::ShiftModifier}}) {
        entry.from->setFocus();
        events.Take();
        QTest::keyClick(entry.from, entry.key, entry.modifiers);
        QVERIFY(Table()->Editor()->hasFocus());
        // The last focus event is the one a screen reader announces.
        QCOMPARE(LastOf(events.Take(), QAccessible::Focus), Table()->Editor());
        QCOMPARE(AccessibleText(Table()->Editor(), QAccessible::Name),
                 QStringLiteral("Сечение магнитопровода (Ae), мм^2"));
    }
}

// The focus stays on the button; a notification that appears is what a
// screen reader reads out without a focus change.
void MainWindowAccessibilityTest::aCalculationAnnouncesRowSix()
{
    AccessibilityEvents events;
    const auto announcement = [&]() -> QString {
        QObject* shown = LastOf(events.Take(), QAccessible::ObjectShow, QAccessible::Notification);
        return shown ? AccessibleText(shown, QAccessible::Name) : QString();
    };

    QTest::keyClick(Button(), Qt::Key_Return);
    QCOMPARE(announcement(), QStringLiteral("Количество витков: 3.92156862745098"));
    // Pressed again, the same result is told again.
    QTest::keyClick(Button(), Qt::Key_Space);
    QCOMPARE(announcement(), QStringLiteral("Количество витков: 3.92156862745098"));

    ClickValueCell(4);
    QTest::keyClicks(Table()->Editor(), "24");
    QTest::mouseClick(Button(), Qt::LeftButton);
    QCOMPARE(announcement(), QStringLiteral("Количество витков: 7.84313725490196"));
    QCOMPARE(QApplication::focusWidget(), Button());

    // A failed calculation writes nothing and announces nothing; its error box speaks.
    ClickValueCell(4);
    QTest::keyClicks(Table()->Editor(), "x");
    QTest::mouseClick(Button(), Qt::LeftButton);
    QCOMPARE(boxes_->Take().size(), 1);
    QCOMPARE(announcement(), QString());
}

VINTREL_GUI_TEST_MAIN(MainWindowAccessibilityTest)
#include "main_window_accessibility_test.moc"
