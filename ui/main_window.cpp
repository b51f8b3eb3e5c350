#include "ui/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "calc/turn_count.h"
#include "shell/exception_hook.h"
#include "shell/turn_count_announcement.h"
#include "ui/announcer.h"
#include "ui/focus_cue.h"
#include "ui/text_scale.h"
#include "ui/value_cell_editor.h"
#include "ui/value_cell_editor_accessible.h"
#include "ui_main_window.h"

namespace vintrel {
namespace {

// A screen reader presents the main window as a program's frame, not as an
// anonymous filler, the announcer as a notification, and the cell editor
// through an interface of ours.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object)
{
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String(ValueCellEditor::staticMetaObject.className())) {
        return new ValueCellEditorAccessible(static_cast<ValueCellEditor*>(widget));
    }
    return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>())
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(MainWindowAccessible), true);
    ui_->setupUi(this);
    // A dialog frame: a window menu and a close box, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    move(property("Left").toInt(), property("Top").toInt());
    const TextScale scale = ScreenTextScale(*this, property("PixelsPerInch").toInt());
    ScaleForm(*this, scale);
    ui_->gdt_values->ScaleCells(scale);
    // The button is marked by the style itself.
    new FocusCue(this, {ui_->Memo1, ui_->gdt_values});
    announcer_ = new Announcer(this);
}

TForm1::~TForm1() = default;

// Showing a window clears the mark that the keyboard moves the focus; with it
// set again, the focused control shows its focus cue from the first paint on,
// not only after the first key press.
void TForm1::showEvent(QShowEvent* event)
{
    Guarded([&] {
        QWidget::showEvent(event);
        setAttribute(Qt::WA_KeyboardFocusChange);
    });
}

TValueListEditor* TForm1::gdt_values() const { return ui_->gdt_values; }

void TForm1::Button1Click()
{
    Guarded([this] {
        CalculateTurnCount(ui_->gdt_values->Table());
        AnnounceTurnCount();
    });
}

// The focus stays on the button, so a screen reader would not otherwise
// notice that row 6 changed.
void TForm1::AnnounceTurnCount()
{
    announcer_->Announce(QString::fromStdString(TurnCountAnnouncement(ui_->gdt_values->Table())));
}

}  // namespace vintrel
