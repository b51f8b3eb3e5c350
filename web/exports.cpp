// What JavaScript sees of the core (web/vintrel-core.js wraps it): plain
// functions over the heap, texts in as HeapText arrays and out through
// SetResult. No function lets an exception out.
#include <emscripten/emscripten.h>

#include "calc/decimal_separator.h"
#include "shell/application_title.h"
#include "shell/exception_hook.h"
#include "shell/turn_count_outcome.h"
#include "web/heap_text.h"
#include "web/imported.h"
#include "web/web_form.h"

using vintrel::web::HeapText;
using vintrel::web::SetResult;
using vintrel::web::WebForm;

// Lowered by the browser's own rules, as the desktop programs lower by their
// platform's: the text crosses the heap as UTF-16 code units, and comes back
// at most `capacity` long; its length is returned.
VINTREL_IMPORTED(vintrel_lower_case)
std::size_t vintrel_lower_case(const char16_t* text, std::size_t size, char16_t* lowered, std::size_t capacity);

namespace {

// Three times as long at most: the longest lowering in Unicode is two.
std::u16string LowerCase(std::u16string_view text)
{
    std::u16string lowered(3 * text.size(), u'\0');
    lowered.resize(vintrel_lower_case(text.data(), text.size(), lowered.data(), lowered.size()));
    return lowered;
}

// What fails here is a call of the page's own, with no window to show it in:
// its result is empty, which the page takes as the failure.
void Dropped() {}

}  // namespace

extern "C" {

// The five value texts; whether the count was computed, the result its text or
// the error box's.
EMSCRIPTEN_KEEPALIVE bool vintrel_calculate_turn_count_text(const HeapText* texts)
{
    const vintrel::TurnCountOutcome outcome = vintrel::CalculateTurnCountOutcome(
        {texts[0].View(), texts[1].View(), texts[2].View(), texts[3].View(), texts[4].View()});
    SetResult(outcome.Text());
    return outcome.computed;
}

// Sets the separator from a regional setting (the page's Intl.NumberFormat
// decimal part); the result: the separator in use.
EMSCRIPTEN_KEEPALIVE void vintrel_set_decimal_separator_setting(const HeapText* setting)
{
    vintrel::DecimalSeparator = vintrel::DecimalSeparatorFromSetting(setting->View());
    SetResult({&vintrel::DecimalSeparator, 1});
}

// The application title for the page's path, as the desktop programs derive
// theirs from the executable's; the path and the result in UTF-16 code units,
// as the title's rules take them.
EMSCRIPTEN_KEEPALIVE void vintrel_application_title(const char16_t* path, std::size_t size)
{
    const std::u16string title = vintrel::Guarded(
        [&] {
            return vintrel::ApplicationTitleFromPath({path, size}, u"/", LowerCase);
        },
        Dropped);
    SetResult({reinterpret_cast<const char*>(title.data()), title.size() * sizeof(char16_t)});
}

// The form over the view JavaScript keeps as number `view`; null when there is
// no memory for it.
EMSCRIPTEN_KEEPALIVE WebForm* vintrel_form_new(int view)
{
    return vintrel::Guarded([&] { return new WebForm(view); }, Dropped);
}

EMSCRIPTEN_KEEPALIVE void vintrel_form_set_title_captions(WebForm* form, const HeapText* captions, std::size_t count)
{
    form->SetTitleCaptions(captions, count);
}

EMSCRIPTEN_KEEPALIVE void vintrel_form_set_strings(WebForm* form, const HeapText* lines, std::size_t count)
{
    form->SetStrings(lines, count);
}

EMSCRIPTEN_KEEPALIVE void vintrel_form_cells(WebForm* form, int column, int row)
{
    SetResult(form->Cells(column, row));
}

EMSCRIPTEN_KEEPALIVE void vintrel_form_turn_count_announcement(WebForm* form)
{
    SetResult(form->TurnCountAnnouncement());
}

EMSCRIPTEN_KEEPALIVE int vintrel_form_current_row(WebForm* form) { return form->CurrentRow(); }

EMSCRIPTEN_KEEPALIVE bool vintrel_form_press_key(WebForm* form, const HeapText* key, bool control)
{
    return form->PressKey(key->View(), control);
}

EMSCRIPTEN_KEEPALIVE void vintrel_form_click_cell(WebForm* form, int column, int row) { form->ClickCell(column, row); }

EMSCRIPTEN_KEEPALIVE void vintrel_form_turn_wheel(WebForm* form, int angleDelta) { form->TurnWheel(angleDelta); }

EMSCRIPTEN_KEEPALIVE void vintrel_form_store_editor_text(WebForm* form, const HeapText* text)
{
    form->StoreEditorText(text->View());
}

EMSCRIPTEN_KEEPALIVE void vintrel_form_reload(WebForm* form) { form->Reload(); }

EMSCRIPTEN_KEEPALIVE bool vintrel_form_calculate(WebForm* form) { return form->Calculate(); }

}  // extern "C"
