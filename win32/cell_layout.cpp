#include "win32/cell_layout.h"

#include "calc/parameter_table.h"
#include "shell/table_rules.h"
#include "shell/text_scaling.h"

namespace vintrel {
namespace {

constexpr int kGridLine = table_rules::kGridLineWidth;

}  // namespace

RECT CellLayout::CellRect(int column, int row) const
{
    const bool key = column == ParameterTable::kKeyColumn;
    const int top = row * (rowHeight_ + kGridLine);
    const int left = key ? 0 : keyColumnWidth_ + kGridLine;
    const int width = key ? keyColumnWidth_ : valueColumnWidth_;
    return {left, top, left + width, top + rowHeight_};
}

int CellLayout::RowAt(int y) const { return y < 0 ? -1 : y / (rowHeight_ + kGridLine); }

void CellLayout::FitValueColumn(int clientWidth)
{
    valueColumnWidth_ = table_rules::FittedValueColumnWidth(clientWidth, keyColumnWidth_);
}

void CellLayout::SetKeyColumnWidth(int width, int clientWidth)
{
    keyColumnWidth_ = width;
    FitValueColumn(clientWidth);
}

void CellLayout::Scale(int textHeight, int clientWidth)
{
    rowHeight_ = text_scaling::ScaledLength(form_description::kRowHeight, textHeight, form_description::kTextHeight);
    keyColumnWidth_ = text_scaling::ScaledLength(keyColumnWidth_, textHeight, textHeight_);
    textHeight_ = textHeight;
    FitValueColumn(clientWidth);
}

}  // namespace vintrel
