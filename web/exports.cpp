// What JavaScript sees of the core (web/vintrel-core.js wraps it): plain
// functions over the heap, texts in as HeapText arrays and out through
// SetResult. No function lets an exception out.
#include <emscripten/emscripten.h>

#include "web/heap_text.h"
#include "web/turn_count_text.h"
#include "web/web_form.h"

using vintrel::web::HeapText;
using vintrel::web::SetResult;
using vintrel::web::WebForm;

extern "C" {

// The five value texts; whether the count was computed, the result its text or
// the error box's.
EMSCRIPTEN_KEEPALIVE bool vintrel_calculate_turn_count_text(const HeapText* texts)
{
    try {
        const auto result = vintrel::web::CalculateTurnCountText(
            std::string(texts[0].View()), std::string(texts[1].View()), std::string(texts[2].View()),
            std::string(texts[3].View()), std::string(texts[4].View()));
        SetResult(result.text);
        return result.computed;
    } catch (...) {
        SetResult({});
        return false;
    }
}

// The result: the separator in use.
EMSCRIPTEN_KEEPALIVE void vintrel_set_decimal_separator_setting(const HeapText* setting)
{
    try {
        SetResult(vintrel::web::SetDecimalSeparatorSetting(std::string(setting->View())));
    } catch (...) {
        SetResult({});
    }
}

// The page's path and the result in UTF-16 code units, as the title's rules
// take them.
EMSCRIPTEN_KEEPALIVE void vintrel_application_title(const char16_t* path, std::size_t size)
{
    const std::u16string title = vintrel::web::ApplicationTitle({path, size});
    SetResult({reinterpret_cast<const char*>(title.data()), title.size() * sizeof(char16_t)});
}

// The form over the view JavaScript keeps as number `view`; null when there is
// no memory for it.
EMSCRIPTEN_KEEPALIVE WebForm* vintrel_form_new(int view)
{
    try {
        return new WebForm(view);
    } catch (...) {
        return nullptr;
    }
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
