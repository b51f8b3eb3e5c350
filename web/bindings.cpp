// What JavaScript sees of the core: texts cross as std::string through the
// heap, and no function lets an exception out.
#include <emscripten/bind.h>

#include "web/turn_count_text.h"
#include "web/web_form.h"

namespace vintrel::web {

// The registrations run while the module starts up, so a page can call these names only once the
// runtime is ready.
EMSCRIPTEN_BINDINGS(vintrel)
{
    using namespace emscripten;

    // A value object crosses as a plain JavaScript object with copies of both fields, so the page
    // has nothing to delete.
    value_object<TurnCountResult>("TurnCountResult")
        .field("computed", &TurnCountResult::computed)
        .field("text", &TurnCountResult::text);
    function("calculateTurnCountText", &CalculateTurnCountText);
    function("setDecimalSeparatorSetting", &SetDecimalSeparatorSetting);
    // A std::u16string crosses as UTF-16 code units, with no pass through UTF-8.
    function("applicationTitle", &ApplicationTitle);

    // Unlike the result above, a class instance is a handle to a C++ object on the heap, which
    // lives until JavaScript calls its delete().
    class_<WebForm>("WebForm")
        .constructor<val>()
        .function("setTitleCaptions", &WebForm::SetTitleCaptions)
        .function("setStrings", &WebForm::SetStrings)
        .function("cells", &WebForm::Cells)
        .function("turnCountAnnouncement", &WebForm::TurnCountAnnouncement)
        .function("currentRow", &WebForm::CurrentRow)
        .function("pressKey", &WebForm::PressKey)
        .function("clickCell", &WebForm::ClickCell)
        .function("turnWheel", &WebForm::TurnWheel)
        .function("storeEditorText", &WebForm::StoreEditorText)
        .function("reload", &WebForm::Reload)
        .function("calculate", &WebForm::Calculate);
}

}  // namespace vintrel::web
