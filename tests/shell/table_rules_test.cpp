#include <gtest/gtest.h>

#include "shell/table_rules.h"

namespace vintrel::table_rules {
namespace {

struct RowCase {
    EditorKey key;
    bool control;
    int from;
    int to;
};

TEST(TableRules, KeysMoveTheCurrentRowWithinRowsOneToSix)
{
    const RowCase cases[] = {
        {EditorKey::Up, false, 3, 2},     {EditorKey::Up, false, 1, 1},       {EditorKey::Down, false, 3, 4},
        {EditorKey::Down, false, 6, 6},   {EditorKey::Up, true, 5, 1},        {EditorKey::Down, true, 2, 6},
        {EditorKey::PageUp, false, 4, 1}, {EditorKey::PageDown, false, 2, 6}, {EditorKey::PageDown, true, 6, 6},
    };
    for (const RowCase& c : cases) {
        EXPECT_EQ(RowAfterKey(c.key, c.control, c.from), c.to)
            << "key " << static_cast<int>(c.key) << " control " << c.control << " from " << c.from;
    }
}

TEST(TableRules, KeysThatNameNoRowMoveNothing)
{
    for (const EditorKey key : {EditorKey::Escape, EditorKey::Insert, EditorKey::Delete, EditorKey::Other}) {
        for (const bool control : {false, true}) {
            EXPECT_EQ(RowAfterKey(key, control, 3), std::nullopt)
                << "key " << static_cast<int>(key) << " control " << control;
        }
    }
}

TEST(TableRules, TheWheelMovesOneRowAndStopsAtTheEnds)
{
    // A positive delta turns the wheel up, towards smaller row numbers.
    EXPECT_EQ(RowAfterWheel(120, 3), 2);
    EXPECT_EQ(RowAfterWheel(-120, 3), 4);
    EXPECT_EQ(RowAfterWheel(-120, 6), 6);
    EXPECT_EQ(RowAfterWheel(120, 1), 1);
    EXPECT_EQ(RowAfterWheel(0, 4), 4);
}

TEST(TableRules, TheValueColumnFillsTheTableBesideTheKeyColumn)
{
    // Two pixels go to the grid lines: 429 - 287 - 2 = 140.
    EXPECT_EQ(FittedValueColumnWidth(429, 287), 140);
    EXPECT_EQ(FittedValueColumnWidth(429, 200), 227);
}

TEST(TableRules, ADraggedKeyWidthIsTakenAboveOnePixelAndLeavesTheValueColumnItsMinimum)
{
    EXPECT_EQ(DraggedKeyColumnWidth(200, 429), 200);
    EXPECT_EQ(DraggedKeyColumnWidth(2, 429), 2);
    // An empty result refuses the drag, so the caller keeps the width it had.
    EXPECT_EQ(DraggedKeyColumnWidth(1, 429), std::nullopt);
    EXPECT_EQ(DraggedKeyColumnWidth(0, 429), std::nullopt);
    EXPECT_EQ(DraggedKeyColumnWidth(-50, 429), std::nullopt);
    // The widest key column leaves exactly the minimum beside it; a drag to 433 is cut back to
    // this instead of being refused.
    const int widest = 429 - 2 - kMinValueColumnWidth;
    EXPECT_EQ(DraggedKeyColumnWidth(433, 429), widest);
    EXPECT_EQ(FittedValueColumnWidth(429, widest), kMinValueColumnWidth);
    // A table too narrow for any key column beside the minimum keeps its width.
    EXPECT_EQ(DraggedKeyColumnWidth(20, 40), std::nullopt);
}

}  // namespace
}  // namespace vintrel::table_rules
