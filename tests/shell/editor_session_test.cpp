#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/parameter_table.h"
#include "form/form_table.h"
#include "shell/editor_session.h"

namespace vintrel {
namespace {

constexpr int kValue = ParameterTable::kValueColumn;

// A front end as the session sees one: an editor that reports every change of
// its text, as Qt's textChanged and Windows' EN_CHANGE do, and a table whose
// changes reach the session.
class EditorSessionTest : public testing::Test {
protected:
    EditorSessionTest()
    {
        table_.OnChange = [this](int row) {
            ++tableChanges_;
            session_.TableChanged(row, editorText_);
        };
        StartAfresh();
    }

    // Where every test and every case of a table starts: the form's lines,
    // the editor on row 1 holding its text, nothing moved or written since.
    void StartAfresh()
    {
        table_.SetStrings(form_table::Table().Strings());
        session_.MoveTo(1);
        session_.Reload();
        moves_.clear();
        tableChanges_ = 0;
    }

    // The user replaces the editor's text, all of it selected since it loaded.
    void Type(const std::string& text) { SetEditorText(text); }

    void SetEditorText(const std::string& text)
    {
        if (text != editorText_) {
            editorText_ = text;
            session_.StoreEditorText(editorText_);
        }
    }

    std::string Value(int row) const { return table_.Cells(kValue, row); }

    ParameterTable table_ = form_table::Table();
    std::string editorText_;
    std::vector<int> moves_;
    int tableChanges_ = 0;
    EditorSession session_{
        table_, {[this](const std::string& text) { SetEditorText(text); }, [this](int row) { moves_.push_back(row); }}};
};

// One step of the user's: a key, or a text typed over the editor's.
struct Step {
    EditorKey key = EditorKey::Other;
    bool control = false;
    const char* typed = nullptr;
};

Step Key(EditorKey key, bool control = false) { return {key, control, nullptr}; }
Step Typed(const char* text) { return {EditorKey::Other, false, text}; }

struct SequenceCase {
    const char* what;
    std::vector<Step> steps;
    KeyOutcome lastOutcome;
    int row;
    const char* editorText;
    // What rows 1 and 2 hold afterwards.
    const char* row1;
    const char* row2;
};

TEST_F(EditorSessionTest, KeySequencesLeaveTheEditorAndTheTableAsTheUserSawThem)
{
    using K = EditorKey;
    using O = KeyOutcome;
    const SequenceCase cases[] = {
        {"a row key loads the row it goes to", {Key(K::Down)}, O::Moved, 2, "51", "100", "51"},
        {"a row key at the edge stays", {Key(K::Up)}, O::Moved, 1, "100", "100", "51"},
        {"Ctrl+Down goes to the last row", {Key(K::Down, true)}, O::Moved, 6, "предстоит посчитать", "100", "51"},
        {"Page Down and back up", {Key(K::PageDown), Key(K::PageUp)}, O::Moved, 1, "100", "100", "51"},
        {"typing is stored at once", {Typed("77"), Key(K::Other)}, O::LeftToText, 1, "77", "77", "51"},
        {"Esc puts back the text and stores it", {Typed("77"), Key(K::Escape)}, O::Reverted, 1, "100", "100", "51"},
        {"Esc keeps other rows' edits",
         {Typed("7"), Key(K::Down), Typed("8"), Key(K::Escape)},
         O::Reverted,
         2,
         "51",
         "7",
         "51"},
        {"Esc goes back to the text the editor arrived with, not the first one",
         {Typed("7"), Key(K::Down), Key(K::Up), Typed("8"), Key(K::Escape)},
         O::Reverted,
         1,
         "7",
         "7",
         "51"},
        {"Esc with nothing typed changes nothing", {Key(K::Escape)}, O::Reverted, 1, "100", "100", "51"},
        {"Insert would add a row", {Typed("7"), Key(K::Insert)}, O::Swallowed, 1, "7", "7", "51"},
        {"Ctrl+Delete would delete the row", {Key(K::Delete, true)}, O::Swallowed, 1, "100", "100", "51"},
        {"Delete alone belongs to the text", {Key(K::Delete)}, O::LeftToText, 1, "100", "100", "51"},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartAfresh();
        KeyOutcome outcome = KeyOutcome::LeftToText;
        for (const Step& step : c.steps) {
            if (step.typed) {
                Type(step.typed);
            } else {
                outcome = session_.PressKey(step.key, step.control);
            }
        }
        EXPECT_EQ(outcome, c.lastOutcome);
        EXPECT_EQ(session_.CurrentRow(), c.row);
        EXPECT_EQ(editorText_, c.editorText);
        EXPECT_EQ(Value(1), c.row1);
        EXPECT_EQ(Value(2), c.row2);
    }
}

TEST_F(EditorSessionTest, TheEditorIsMovedOnlyWhenItsRowChanges)
{
    session_.PressKey(EditorKey::Up, false);
    session_.TurnWheel(120);
    session_.PressKey(EditorKey::Down, false);
    session_.TurnWheel(-120);
    session_.TurnWheel(120);
    session_.PressKey(EditorKey::PageDown, false);
    session_.PressKey(EditorKey::Down, true);
    EXPECT_EQ(moves_, (std::vector<int>{2, 3, 2, 6}));
}

struct ClickCase {
    const char* what;
    int column;
    int row;
    ClickOutcome outcome;
    int currentRow;
    // The editor's text afterwards, and whether the editor moved to the row
    // and loaded it (all of it selected, as arriving by a key).
    const char* editorText;
    bool moved;
};

TEST_F(EditorSessionTest, AClickOnAValueCellMakesItsRowCurrentAndNothingElseDoes)
{
    constexpr int kKey = ParameterTable::kKeyColumn;
    using O = ClickOutcome;
    const ClickCase cases[] = {
        {"another row's value cell", kValue, 3, O::Moved, 3, "300", true},
        {"the turn count's value cell", kValue, 6, O::Moved, 6, "предстоит посчитать", true},
        {"the current cell keeps the typed text for the caret", kValue, 1, O::LeftToText, 1, "7", false},
        {"a key cell", kKey, 3, O::Ignored, 1, "7", false},
        {"the current row's key cell", kKey, 1, O::Ignored, 1, "7", false},
        {"the title row's value caption", kValue, 0, O::Ignored, 1, "7", false},
        {"below the last row", kValue, 7, O::Ignored, 1, "7", false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartAfresh();
        Type("7");
        EXPECT_TRUE(moves_.empty());
        EXPECT_EQ(session_.ClickCell(c.column, c.row), c.outcome);
        EXPECT_EQ(session_.CurrentRow(), c.currentRow);
        EXPECT_EQ(editorText_, c.editorText);
        EXPECT_EQ(moves_, c.moved ? std::vector<int>{c.row} : std::vector<int>{});
        // The typed text stays in its row wherever the click went.
        EXPECT_EQ(Value(1), "7");
    }
}

TEST_F(EditorSessionTest, EscAfterAClickPutsBackWhatTheClickedRowHeld)
{
    session_.ClickCell(kValue, 2);
    Type("abc");
    session_.ClickCell(kValue, 2);
    session_.PressKey(EditorKey::Escape, false);
    EXPECT_EQ(editorText_, "51");
    EXPECT_EQ(Value(2), "51");
}

TEST_F(EditorSessionTest, TheTableIsWrittenOnlyWhenTheEditorsTextDiffersFromIt)
{
    Type("100");
    session_.StoreEditorText("100");
    EXPECT_EQ(tableChanges_, 0);
    Type("10");
    session_.StoreEditorText("10");
    Type("100");
    session_.PressKey(EditorKey::Escape, false);
    EXPECT_EQ(tableChanges_, 2);
    // Arriving on a row shows its text without writing it back.
    session_.PressKey(EditorKey::Down, false);
    EXPECT_EQ(tableChanges_, 2);
}

TEST_F(EditorSessionTest, AValueWrittenIntoTheCurrentRowShowsInTheEditorAndBecomesWhatEscRestores)
{
    session_.MoveTo(ParameterTable::kTurnCountRow);
    Type("5");
    table_.SetCells(kValue, ParameterTable::kTurnCountRow, "3.92156862745098");
    EXPECT_EQ(editorText_, "3.92156862745098");
    Type("4");
    session_.PressKey(EditorKey::Escape, false);
    EXPECT_EQ(editorText_, "3.92156862745098");
    EXPECT_EQ(Value(ParameterTable::kTurnCountRow), "3.92156862745098");
}

TEST_F(EditorSessionTest, AValueWrittenIntoAnotherRowLeavesTheEditorAlone)
{
    Type("7");
    table_.SetCells(kValue, 3, "250");
    EXPECT_EQ(editorText_, "7");
    session_.PressKey(EditorKey::Escape, false);
    EXPECT_EQ(editorText_, "100");
    EXPECT_EQ(Value(3), "250");
}

}  // namespace
}  // namespace vintrel
