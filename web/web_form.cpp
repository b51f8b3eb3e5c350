/*
 * Passes the page's calls on to one parameter table and the editor session over it, and sends the
 * effects back through imported functions that name the view by its number. The handlers below run
 * inside Guarded with ErrorBoxOf, so what they throw becomes text in the view's error box. A
 * change in the table returns by way of OnChange, which informs the session first and the page
 * second.
 */
#include "web/web_form.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "calc/turn_count.h"
#include "shell/editor_key.h"
#include "shell/error_text.h"
#include "shell/exception_hook.h"
#include "shell/turn_count_announcement.h"
#include "web/imported.h"

// The view's methods, on the object the page's script keeps as number `view`.
VINTREL_IMPORTED(vintrel_view_load) void vintrel_view_load(int view, const char* text, std::size_t size);
VINTREL_IMPORTED(vintrel_view_move) void vintrel_view_move(int view, int row);
VINTREL_IMPORTED(vintrel_view_changed) void vintrel_view_changed(int view, int row);
// The editor's text, UTF-8 in a block of the heap the caller frees.
VINTREL_IMPORTED(vintrel_view_editor_text) char* vintrel_view_editor_text(int view, std::size_t* size);
VINTREL_IMPORTED(vintrel_view_show_error) void vintrel_view_show_error(int view, const char* text, std::size_t size);

namespace vintrel::web {
namespace {

// KeyboardEvent.key names of the keys the editor session rules on.
constexpr BasicEditorKeyCodes<std::string_view> kEditorKeys = {"ArrowUp", "ArrowDown", "PageUp", "PageDown",
                                                               "Escape",  "Insert",    "Delete"};

// The smaller of N and `count` bounds the loop: for N = 6, four texts leave the last two strings
// empty, and of nine texts the last three are never read.
template <std::size_t N>
std::array<std::string, N> TextsOf(const HeapText* texts, std::size_t count)
{
    std::array<std::string, N> result;
    for (std::size_t i = 0; i < std::min(N, count); ++i) {
        // Copies the bytes, so the strings do not depend on the caller's heap block afterwards.
        result[i] = texts[i].View();
    }
    return result;
}

std::string EditorText(int view)
{
    std::size_t size = 0;
    // Owned at once, so the block is freed even when building the string throws.
    const std::unique_ptr<char, decltype(&std::free)> text(vintrel_view_editor_text(view, &size), &std::free);
    return std::string(text.get(), size);
}

// Whatever a handler throws ends in the view's error box, as in the desktop
// windows; the page goes on.
auto ErrorBoxOf(int view)
{
    // The number is captured by value, so the handler does not refer to the form.
    return [view] {
        const std::string text = CurrentErrorBoxText();
        // The text is a local: the page has to read it before this call returns.
        vintrel_view_show_error(view, text.data(), text.size());
    };
}

}  // namespace

// The callbacks hold `this`, so the form has to stay at one address for as long as they may run.
// session_ is built from table_, which therefore has to stay declared before it.
WebForm::WebForm(int view)
    : view_(view),
      session_(table_, {[this](const std::string& text) { vintrel_view_load(view_, text.data(), text.size()); },
                        [this](int row) { vintrel_view_move(view_, row); }})
{
    table_.OnChange = [this](int row) {
        // The editor is asked for its text at the moment of the change; no copy of it is kept
        // here.
        session_.TableChanged(row, EditorText(view_));
        vintrel_view_changed(view_, row);
    };
}

void WebForm::SetTitleCaptions(const HeapText* captions, std::size_t count)
{
    Guarded([&] { table_.SetTitleCaptions(TextsOf<ParameterTable::kColumnCount>(captions, count)); },
            ErrorBoxOf(view_));
}

void WebForm::SetStrings(const HeapText* lines, std::size_t count)
{
    // One line for each row except the title row, whose captions come through SetTitleCaptions.
    Guarded([&] { table_.SetStrings(TextsOf<ParameterTable::kRowCount - 1>(lines, count)); }, ErrorBoxOf(view_));
}

std::string WebForm::Cells(int column, int row) const
{
    return Guarded([&] { return table_.Cells(column, row); }, ErrorBoxOf(view_));
}

std::string WebForm::TurnCountAnnouncement() const
{
    // Qualified, because the bare name would find this member instead of the free function.
    return Guarded([&] { return vintrel::TurnCountAnnouncement(table_); }, ErrorBoxOf(view_));
}

bool WebForm::PressKey(std::string_view key, bool control)
{
    // True for LeftToText alone; any other outcome keeps the key from the text editor.
    return Guarded([&] { return session_.PressKey(EditorKeyOf(key, kEditorKeys), control) == KeyOutcome::LeftToText; },
                   ErrorBoxOf(view_));
}

void WebForm::ClickCell(int column, int row)
{
    Guarded([&] { session_.ClickCell(column, row); }, ErrorBoxOf(view_));
}

void WebForm::TurnWheel(int angleDelta)
{
    Guarded([&] { session_.TurnWheel(angleDelta); }, ErrorBoxOf(view_));
}

void WebForm::StoreEditorText(std::string_view text)
{
    Guarded([&] { session_.StoreEditorText(text); }, ErrorBoxOf(view_));
}

void WebForm::Reload()
{
    Guarded([&] { session_.Reload(); }, ErrorBoxOf(view_));
}

bool WebForm::Calculate()
{
    return Guarded(
        [&] {
            // Failure is told by throwing, so reaching the next line means success; false comes
            // only from Guarded.
            CalculateTurnCount(table_);
            return true;
        },
        ErrorBoxOf(view_));
}

}  // namespace vintrel::web
