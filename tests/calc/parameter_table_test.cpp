/*
 * Checks the table of "key=value" lines behind the parameter grid, mostly starting from a fresh
 * one filled with the form's texts. Cells are addressed by column and then row: row 0 holds the
 * captions and rows 1 to 6 the lines, so row n is line n - 1 in Strings(). Cell writes and bulk
 * loads change the same lines and report the rows through OnChange. Refused input must throw and
 * leave the stored texts alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "calc/parameter_table.h"
#include "form/form_table.h"

namespace vintrel {
namespace {

constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kKey = ParameterTable::kKeyColumn;

// The form description holds the designed texts, and a table filled from it
// gives them back cell by cell.
TEST(ParameterTable, FilledFromTheFormHoldsTheDesignedCaptionsKeysAndValues)
{
    const ParameterTable table = form_table::Table();
    EXPECT_EQ(table.Cells(kKey, 0), "Параметр");
    EXPECT_EQ(table.Cells(kValue, 0), "Значение");

    const char* const values[] = {"100", "51", "300", "12", "0.5", "предстоит посчитать"};
    // Row 6 is the result row; its designed value is a placeholder text, not a number.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table.Cells(kValue, row), values[row - 1]) << "row " << row;
    }
    EXPECT_EQ(table.Cells(kKey, 5), "К. заполнения");
    EXPECT_EQ(table.Strings()[0], "Рабочая частота, кГц=100");
    EXPECT_EQ(table.Strings()[1], "Сечение магнитопровода (Ae), мм^2=51");
    EXPECT_EQ(table.Strings()[2], "Амплитуда индукции магнитного поля (Bs), мТл=300");
    EXPECT_EQ(table.Strings()[3], "Напряжение питания, В=12");
    EXPECT_EQ(table.Strings()[5], "Количество витков=предстоит посчитать");
}

TEST(ParameterTable, HoldsNoTextsOfItsOwnBeforeAFormFillsIt)
{
    const ParameterTable table;
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table.Cells(kKey, row), "") << "row " << row;
        EXPECT_EQ(table.Cells(kValue, row), "") << "row " << row;
    }
    EXPECT_EQ(table.TitleCaptions(), (ParameterTable::Captions{"", ""}));
}

TEST(ParameterTable, TakesCaptionsAndLinesAsAFormGivesThem)
{
    ParameterTable::LineTexts lines = form_table::kStrings;
    lines[1] = "Ae=1=2";
    const ParameterTable table({"Key", "Value"}, lines);
    EXPECT_EQ(table.Cells(kKey, 0), "Key");
    EXPECT_EQ(table.Cells(kValue, 2), "1=2");
    EXPECT_EQ(table.Cells(kKey, 2), "Ae");

    lines[1] = "no separator";
    EXPECT_THROW(ParameterTable({"Key", "Value"}, lines), std::invalid_argument);
}

TEST(ParameterTable, ValueTextsAreStoredAndReadBackExactly)
{
    struct Case {
        const char* name;
        std::string written;
    };
    // The last case passes its length, 4, because a string built from the literal alone would end
    // at the NUL.
    const Case cases[] = {
        {"only the first '=' separates key and value", "1=2"},
        {"blanks are kept", " 12 "},
        {"an empty value leaves the key and '='", ""},
        {"any byte, NUL included", std::string("a\0%s", 4)},
    };
    for (const Case& c : cases) {
        ParameterTable table = form_table::Table();
        table.SetCells(kValue, 4, c.written);
        EXPECT_EQ(table.Cells(kValue, 4), c.written) << c.name;
        EXPECT_EQ(table.Strings()[3], "Напряжение питания, В=" + c.written) << c.name;
        EXPECT_EQ(table.Cells(kKey, 4), "Напряжение питания, В") << c.name;
    }
}

TEST(ParameterTable, WritingRowSixTouchesNothingElseAndNotifiesOnce)
{
    ParameterTable table = form_table::Table();
    const ParameterTable::Lines before = table.Strings();
    std::vector<int> notified;
    // Records the rows in the order of the calls, so both missing and repeated notifications show.
    table.OnChange = [&](int row) { notified.push_back(row); };

    table.SetCells(kValue, 6, "7.5");
    table.SetCells(kValue, 6, "8");

    EXPECT_EQ(table.Strings()[5], "Количество витков=8");
    for (std::size_t line = 0; line < 5; ++line) {
        EXPECT_EQ(table.Strings()[line], before[line]);
    }
    // Two writes give two entries: notifications are neither merged nor doubled.
    EXPECT_EQ(notified, (std::vector<int>{6, 6}));
}

TEST(ParameterTable, LoadsLinesAndCaptionsAnnouncingEveryRow)
{
    ParameterTable table = form_table::Table();
    std::vector<int> notified;
    table.OnChange = [&](int row) { notified.push_back(row); };

    ParameterTable::Lines lines = table.Strings();
    lines[2] = "a=b=c";
    table.SetStrings(lines);
    table.SetTitleCaptions({"Key", "Value"});

    EXPECT_EQ(table.Cells(kKey, 3), "a");
    EXPECT_EQ(table.Cells(kValue, 3), "b=c");
    EXPECT_EQ(table.Cells(kValue, 0), "Value");
    // The load announces rows 1 to 6 in order, and the captions set afterwards add row 0 at the
    // end.
    EXPECT_EQ(notified, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));

    lines[0] = "no separator";
    // The faulty line is the first one, and row 1 must still have its old key after the throw.
    EXPECT_THROW(table.SetStrings(lines), std::invalid_argument);
    EXPECT_EQ(table.Cells(kKey, 1), "Рабочая частота, кГц");
}

TEST(ParameterTable, RejectsCellsOutsideTheValueColumnOfDataRows)
{
    ParameterTable table = form_table::Table();
    // The key column, the caption row and a row past the last are all closed to SetCells.
    EXPECT_THROW(table.SetCells(kKey, 1, "x"), std::out_of_range);
    EXPECT_THROW(table.SetCells(kValue, 0, "x"), std::out_of_range);
    EXPECT_THROW(table.SetCells(kValue, 7, "x"), std::out_of_range);
    // The result is dropped on purpose; only the exception matters.
    EXPECT_THROW((void)table.Cells(2, 1), std::out_of_range);
    EXPECT_THROW((void)table.Cells(kValue, -1), std::out_of_range);
    // Compared with a freshly filled table, to show that none of the refused calls changed a line.
    EXPECT_EQ(table.Strings(), form_table::Table().Strings());
}

}  // namespace
}  // namespace vintrel
