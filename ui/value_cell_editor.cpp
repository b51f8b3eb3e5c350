#include "ui/value_cell_editor.h"

#include <limits>

namespace vintrel {

ValueCellEditor::ValueCellEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // A value text may be of any length; QLineEdit would cut a paste at 32,767.
    setMaxLength(std::numeric_limits<int>::max());
}

void ValueCellEditor::Load(const QString& text)
{
    setText(text);
    selectAll();
}

}  // namespace vintrel
