#include "web/web_form.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/turn_count.h"
#include "shell/error_text.h"
#include "shell/turn_count_announcement.h"

namespace vintrel::web {
namespace {

using emscripten::val;

// KeyboardEvent.key names of the keys the editor session rules on.
EditorKey EditorKeyNamed(std::string_view key)
{
    static constexpr std::pair<std::string_view, EditorKey> kKeys[] = {
        {"ArrowUp", EditorKey::Up},        {"ArrowDown", EditorKey::Down}, {"PageUp", EditorKey::PageUp},
        {"PageDown", EditorKey::PageDown}, {"Escape", EditorKey::Escape},  {"Insert", EditorKey::Insert},
        {"Delete", EditorKey::Delete},
    };
    const auto* found =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& entry) { return entry.first == key; });
    return found == std::end(kKeys) ? EditorKey::Other : found->second;
}

template <std::size_t N>
std::array<std::string, N> TextsOf(const val& array)
{
    const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(array);
    std::array<std::string, N> result;
    std::copy_n(texts.begin(), std::min(N, texts.size()), result.begin());
    return result;
}

}  // namespace

WebForm::WebForm(val view)
    : view_(std::move(view)),
      session_(table_, {[this](const std::string& text) { view_.call<void>("load", text); },
                        [this](int row) { view_.call<void>("move", row); }})
{
    table_.OnChange = [this](int row) {
        session_.TableChanged(row, view_.call<std::string>("editorText"));
        view_.call<void>("changed", row);
    };
}

// Whatever a handler throws ends here, in the error box, as in the desktop
// windows; the page goes on.
template <typename Handler>
auto WebForm::Guarded(Handler&& handler) const -> decltype(handler())
{
    try {
        return handler();
    } catch (...) {
        WithCurrentException(
            [this](const std::exception& error) { view_.call<void>("showError", ErrorBoxText(error)); });
        return decltype(handler())();
    }
}

void WebForm::SetTitleCaptions(const val& captions)
{
    Guarded([&] { table_.SetTitleCaptions(TextsOf<ParameterTable::kColumnCount>(captions)); });
}

void WebForm::SetStrings(const val& lines)
{
    Guarded([&] { table_.SetStrings(TextsOf<ParameterTable::kRowCount - 1>(lines)); });
}

std::string WebForm::Cells(int column, int row) const
{
    return Guarded([&] { return table_.Cells(column, row); });
}

std::string WebForm::TurnCountAnnouncement() const
{
    return Guarded([&] { return vintrel::TurnCountAnnouncement(table_); });
}

bool WebForm::PressKey(const std::string& key, bool control)
{
    return Guarded([&] { return session_.PressKey(EditorKeyNamed(key), control) == KeyOutcome::LeftToText; });
}

void WebForm::ClickCell(int column, int row)
{
    Guarded([&] { session_.ClickCell(column, row); });
}

void WebForm::TurnWheel(int angleDelta)
{
    Guarded([&] { session_.TurnWheel(angleDelta); });
}

void WebForm::StoreEditorText(const std::string& text)
{
    Guarded([&] { session_.StoreEditorText(text); });
}

void WebForm::Reload()
{
    Guarded([&] { session_.Reload(); });
}

bool WebForm::Calculate()
{
    return Guarded([&] {
        CalculateTurnCount(table_);
        return true;
    });
}

}  // namespace vintrel::web
