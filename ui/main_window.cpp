#include "ui/main_window.h"

#include "app/application.h"
#include "calc/turn_count.h"
#include "ui/form_font.h"
#include "ui/form_scaling.h"
#include "ui_main_window.h"

namespace vintrel {

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>())
{
    RegisterFormFont();
    ui_->setupUi(this);
    // A dialog frame: a window menu and a close box, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    move(property("Left").toInt(), property("Top").toInt());
    const TextScale scale = ScreenTextScale(*this, property("PixelsPerInch").toInt());
    ScaleForm(*this, scale.textHeight, scale.designTextHeight);
    ui_->gdt_values->ScaleCells(scale);
}

TForm1::~TForm1() = default;

TValueListEditor* TForm1::ParameterTableControl() const { return ui_->gdt_values; }

void TForm1::Button1Click()
{
    Guarded([this] { CalculateTurnCount(ui_->gdt_values->Table()); });
}

}  // namespace vintrel
