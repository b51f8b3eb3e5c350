#include "ui/main_window.h"

#include "app/application.h"
#include "calc/turn_count.h"
#include "ui/form_scaling.h"
#include "ui_main_window.h"

namespace vintrel {

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>())
{
    ui_->setupUi(this);
    // A dialog frame: a window menu and a close box, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    move(property("Left").toInt(), property("Top").toInt());
    ScaleFormForScreen(*this, property("PixelsPerInch").toInt(), property("TextHeight").toInt());
}

TForm1::~TForm1() = default;

TValueListEditor* TForm1::ParameterTableControl() const { return ui_->gdt_values; }

void TForm1::Button1Click()
{
    Guarded([this] { CalculateTurnCount(ui_->gdt_values->Table()); });
}

}  // namespace vintrel
