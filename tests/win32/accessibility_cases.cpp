// What a screen reader gets from the Windows program through Microsoft Active
// Accessibility: the objects it finds, and the events it hears, as a client in
// another process sees them.

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wrl/client.h>

#include "tests/win32/driver_harness.h"

namespace vintrel::driver {
namespace {

using Microsoft::WRL::ComPtr;

struct Field {
    std::wstring key;
    std::wstring value;
};

const std::array<Field, 6> kDefaultFields = {{
    {L"Рабочая частота, кГц", L"100"},
    {L"Сечение магнитопровода (Ae), мм^2", L"51"},
    {L"Амплитуда индукции магнитного поля (Bs), мТл", L"300"},
    {L"Напряжение питания, В", L"12"},
    {L"К. заполнения", L"0.5"},
    {L"Количество витков", kNotYetCalculated},
}};
const std::wstring kKeyCaption = L"Параметр";
const std::wstring kValueCaption = L"Значение";

// Moves from row 1 through the table, each to the row it names.
struct RowMove {
    const char* name;
    WORD key;
    std::initializer_list<WORD> modifiers;
    int row;
};
const RowMove kRowMoves[] = {
    {"Down", VK_DOWN, {}, 2},
    {"Down", VK_DOWN, {}, 3},
    {"Up", VK_UP, {}, 2},
    {"Page Down", VK_NEXT, {}, 6},
    {"Ctrl+Up", VK_UP, {VK_CONTROL}, 1},
    {"Ctrl+Down", VK_DOWN, {VK_CONTROL}, 6},
};

class ComApartment {
public:
    ComApartment() { Check(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)), "COM did not start"); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

VARIANT ChildId(LONG id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// Takes over a BSTR a call returned.
std::wstring Taken(BSTR text)
{
    std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

// One thing a screen reader can ask about: an object, or a simple element of it.
struct Element {
    ComPtr<IAccessible> object;
    LONG child = CHILDID_SELF;

    std::wstring Name() const
    {
        BSTR text = nullptr;
        object->get_accName(ChildId(child), &text);
        return Taken(text);
    }
    std::wstring Value() const
    {
        BSTR text = nullptr;
        object->get_accValue(ChildId(child), &text);
        return Taken(text);
    }
    std::wstring Description() const
    {
        BSTR text = nullptr;
        object->get_accDescription(ChildId(child), &text);
        return Taken(text);
    }
    LONG Role() const
    {
        VARIANT role;
        VariantInit(&role);
        Check(SUCCEEDED(object->get_accRole(ChildId(child), &role)) && role.vt == VT_I4, "no role");
        return role.lVal;
    }
    LONG State() const
    {
        VARIANT state;
        VariantInit(&state);
        Check(SUCCEEDED(object->get_accState(ChildId(child), &state)) && state.vt == VT_I4, "no state");
        return state.lVal;
    }
    RECT Location() const
    {
        long left = 0, top = 0, width = 0, height = 0;
        Check(SUCCEEDED(object->accLocation(&left, &top, &width, &height, ChildId(child))), "no location");
        return {left, top, left + width, top + height};
    }

    // Its children, as AccessibleChildren gives them.
    std::vector<Element> Children() const
    {
        long count = 0;
        Check(SUCCEEDED(object->get_accChildCount(&count)), "no child count");
        std::vector<VARIANT> children(static_cast<std::size_t>(count));
        long obtained = 0;
        Check(SUCCEEDED(AccessibleChildren(object.Get(), 0, count, children.data(), &obtained)),
              "AccessibleChildren failed");
        std::vector<Element> elements;
        for (long i = 0; i < obtained; ++i) {
            VARIANT& found = children[static_cast<std::size_t>(i)];
            if (found.vt == VT_DISPATCH) {
                ComPtr<IAccessible> accessible;
                found.pdispVal->QueryInterface(IID_PPV_ARGS(&accessible));
                found.pdispVal->Release();
                elements.push_back({accessible, CHILDID_SELF});
            } else if (found.vt == VT_I4) {
                elements.push_back({object, found.lVal});
            }
        }
        return elements;
    }
};

Element OfWindow(HWND window)
{
    ComPtr<IAccessible> object;
    Check(SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_PPV_ARGS(&object))) &&
              object,
          "AccessibleObjectFromWindow found nothing for a " + Narrow(ClassOf(window)));
    return {object, CHILDID_SELF};
}

void CheckRole(const Element& element, LONG role, const std::string& what)
{
    Check(element.Role() == role,
          what + ": role " + std::to_string(element.Role()) + ", expected " + std::to_string(role));
}

// What a client hears of the editor on a row: its name, value, role and place.
void CheckEditorOnRow(const MainWindow& window, int row)
{
    const Field& field = kDefaultFields[static_cast<std::size_t>(row - 1)];
    const Element editor = OfWindow(window.editor);
    const std::string what = "the editor on row " + std::to_string(row);
    CheckText(editor.Name(), field.key, what + "'s name");
    CheckText(editor.Value(), field.value, what + "'s value");
    CheckText(editor.Description(), kValueCaption, what + "'s description");
    CheckRole(editor, ROLE_SYSTEM_TEXT, what);
    Check(editor.State() & STATE_SYSTEM_FOCUSED, what + " is not focused");
}

// The table's rows as objects: the title row with the columns' headers, and
// each field's row with its key and value cells.
void CheckRowObjects(const std::vector<Element>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string what = "row " + std::to_string(row);
        Check(rows[row].child == CHILDID_SELF, what + " is not an object");
        CheckRole(rows[row], ROLE_SYSTEM_ROW, what);
        const std::vector<Element> cells = rows[row].Children();
        Check(cells.size() == 2, what + " has " + std::to_string(cells.size()) + " cells");
        if (row == 0) {
            for (const Element& cell : cells) {
                CheckRole(cell, ROLE_SYSTEM_COLUMNHEADER, "a title cell");
            }
            CheckText(cells[0].Name(), kKeyCaption, "the key column's header");
            CheckText(cells[1].Name(), kValueCaption, "the value column's header");
            continue;
        }
        const Field& field = kDefaultFields[row - 1];
        CheckText(rows[row].Name(), field.key, what + "'s name");
        CheckRole(cells[0], ROLE_SYSTEM_ROWHEADER, what + "'s key cell");
        CheckText(cells[0].Name(), field.key, what + "'s key cell");
        CheckRole(cells[1], ROLE_SYSTEM_CELL, what + "'s value cell");
        CheckText(cells[1].Name(), field.key, what + "'s value cell's name");
        CheckText(cells[1].Value(), field.value, what + "'s value cell's value");
        CheckText(cells[1].Description(), kValueCaption, what + "'s value cell's column header");
    }
}

// Through Microsoft Active Accessibility from the driver's process: the
// table's objects with every field name and value, and the editor named
// after its row as it moves.
void TheTableItsFieldsAndTheEditorAreFound(MainWindow& window)
{
    const ComApartment com;

    const Element table = OfWindow(window.table);
    CheckRole(table, ROLE_SYSTEM_TABLE, "the table");
    CheckText(table.Name(), L"Параметры", "the table's name");

    const std::vector<Element> rows = table.Children();
    Check(rows.size() == 7, "the table has " + std::to_string(rows.size()) + " rows");
    CheckRowObjects(rows);
    // The editor sits on the current value cell, where the table says it is.
    RECT editorRect;
    GetWindowRect(window.editor, &editorRect);
    RECT cellRect = rows[1].Children()[1].Location();
    Check(EqualRect(&editorRect, &cellRect), "row 1's value cell is not where its editor is");

    window.TabIntoTable();
    CheckEditorOnRow(window, 1);
    VARIANT focus;
    VariantInit(&focus);
    Check(table.object->get_accFocus(&focus) == S_OK && focus.vt == VT_DISPATCH, "the table does not name its focus");
    ComPtr<IAccessible> focused;
    focus.pdispVal->QueryInterface(IID_PPV_ARGS(&focused));
    focus.pdispVal->Release();
    CheckText(Element{focused}.Name(), kDefaultFields[0].key, "the table's focus");

    for (const RowMove& move : kRowMoves) {
        Press(move.key, move.modifiers);
        Check(WaitUntil([&] { return window.CurrentRow() == move.row; }), std::string(move.name) + " did not move");
        CheckEditorOnRow(window, move.row);
        Check(rows[static_cast<std::size_t>(move.row)].State() & STATE_SYSTEM_SELECTED,
              "the current row is not selected");
    }
}

// What a hit test at `point` (on the screen) answers.
struct Hit {
    HRESULT result;
    VARIANT found;
};

Hit HitTest(const Element& element, POINT point)
{
    Hit hit = {E_FAIL, {}};
    VariantInit(&hit.found);
    hit.result = element.object->accHitTest(point.x, point.y, &hit.found);
    return hit;
}

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

Element ParentOf(const Element& element)
{
    ComPtr<IDispatch> parent;
    Check(SUCCEEDED(element.object->get_accParent(&parent)) && parent, "no parent");
    ComPtr<IAccessible> accessible;
    parent.As(&accessible);
    return {accessible};
}

// A cell as a screen reader may reach it: as a child of its row, and through
// the table's own child id for it, which events name.
struct CellCase {
    const char* name;
    int row;
    int column;
    LONG state;
};

// With the editor on row 1 and the focus in it.
const CellCase kCellCases[] = {
    {"the key column's header", 0, 0, STATE_SYSTEM_READONLY},
    {"the value column's header", 0, 1, STATE_SYSTEM_READONLY},
    {"row 1's key cell", 1, 0, STATE_SYSTEM_READONLY},
    {"row 1's value cell, the editor's", 1, 1,
     STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED},
    {"row 3's value cell", 3, 1, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE},
    {"row 6's key cell", 6, 0, STATE_SYSTEM_READONLY},
};

// The first of the table's child ids for its cells, after its seven rows'.
constexpr LONG kFirstCellChildId = 8;

void CheckCell(const Element& table, const std::vector<Element>& rows, const CellCase& c)
{
    const Element& row = rows[static_cast<std::size_t>(c.row)];
    const Element cell = row.Children()[static_cast<std::size_t>(c.column)];
    const Element sameCell = {table.object, kFirstCellChildId + c.row * 2 + c.column};
    Check(cell.State() == c.state, std::string(c.name) + ": state " + std::to_string(cell.State()));
    CheckText(sameCell.Name(), cell.Name(), std::string(c.name) + " by the table's child id");
    Check(sameCell.State() == c.state && sameCell.Role() == cell.Role(),
          std::string(c.name) + " by the table's child id: state or role differ");
    const RECT place = cell.Location();
    const RECT samePlace = sameCell.Location();
    Check(EqualRect(&place, &samePlace), std::string(c.name) + " by the table's child id: elsewhere");

    // A pointer on the cell is on its row, and within the row on the cell.
    const Hit onTable = HitTest(table, Centre(place));
    Check(onTable.result == S_OK && onTable.found.vt == VT_DISPATCH, std::string(c.name) + ": the table's hit test");
    ComPtr<IAccessible> hitRow;
    onTable.found.pdispVal->QueryInterface(IID_PPV_ARGS(&hitRow));
    onTable.found.pdispVal->Release();
    CheckText(Element{hitRow}.Name(), row.Name(), std::string(c.name) + ": the row hit");
    const Hit onRow = HitTest(row, Centre(place));
    Check(onRow.result == S_OK && onRow.found.vt == VT_I4 && onRow.found.lVal == c.column + 1,
          std::string(c.name) + ": the row's hit test");
}

// What a screen reader's pointer finds, how it goes up the tree, and what it
// is told of each part, the table's own child ids among them; an id that
// names nothing is refused.
void ThePointerAndEachPartOfTheTableAreAnswered(MainWindow& window)
{
    const ComApartment com;
    window.TabIntoTable();
    const Element table = OfWindow(window.table);
    const std::vector<Element> rows = table.Children();
    for (const CellCase& c : kCellCases) {
        CheckCell(table, rows, c);
    }
    for (const Element& row : rows) {
        const Element parent = ParentOf(row);
        CheckRole(parent, ROLE_SYSTEM_TABLE, "a row's parent");
        CheckText(parent.Name(), table.Name(), "a row's parent");
    }
    // Its window's object, of which Wine 8 answers no question across
    // processes; that there is one is what can be seen here.
    ParentOf(table);

    RECT client;
    GetClientRect(window.table, &client);
    MapWindowPoints(window.table, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT tablePlace = table.Location();
    Check(EqualRect(&tablePlace, &client), "the table is not where its client area is");
    const RECT titlePlace = rows[0].Location();
    // Below the last row the table itself is hit; outside it, and on another
    // row than a row's own, nothing.
    const Hit belowTheRows = HitTest(table, {Centre(client).x, client.bottom - 2});
    Check(belowTheRows.result == S_OK && belowTheRows.found.vt == VT_I4 && belowTheRows.found.lVal == CHILDID_SELF,
          "below the rows the table is not hit");
    Check(HitTest(table, {client.left - 5, client.top - 5}).result == S_FALSE, "outside, the table is hit");
    Check(HitTest(rows[3], Centre(titlePlace)).result == S_FALSE, "row 3 is hit on the title row");

    BSTR name = nullptr;
    for (const LONG id : {-1L, kFirstCellChildId + 14}) {
        Check(table.object->get_accName(ChildId(id), &name) == E_INVALIDARG,
              "the table answers for child id " + std::to_string(id));
    }
    for (const LONG id : {-1L, 3L}) {
        Check(rows[1].object->get_accName(ChildId(id), &name) == E_INVALIDARG,
              "a row answers for child id " + std::to_string(id));
    }
}

// --- events ---------------------------------------------------------------------

// An event as a screen reader takes it: what it names, read when it arrives.
struct HeardEvent {
    DWORD event;
    HWND window;
    std::wstring name;
    std::wstring value;
};

std::vector<HeardEvent>* heardEvents = nullptr;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    HeardEvent heard = {event, window, {}, {}};
    ComPtr<IAccessible> accessible;
    VARIANT childId;
    VariantInit(&childId);
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                            &childId)) &&
        childId.vt == VT_I4) {
        heard.name = Element{accessible, childId.lVal}.Name();
        heard.value = Element{accessible, childId.lVal}.Value();
    }
    heardEvents->push_back(heard);
}

// Waits up to 50 ms for messages, then dispatches all there are.
void TakeMessages()
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}

class WinEventListener {
public:
    explicit WinEventListener(DWORD processId)
        : hook_(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, OnWinEvent, processId, 0,
                                WINEVENT_OUTOFCONTEXT))
    {
        Check(hook_ != nullptr, "SetWinEventHook failed");
        heardEvents = &heard_;
    }
    ~WinEventListener()
    {
        UnhookWinEvent(hook_);
        heardEvents = nullptr;
    }
    WinEventListener(const WinEventListener&) = delete;
    WinEventListener& operator=(const WinEventListener&) = delete;

    // Takes the events until `heard` is true of one, for at most `timeout`;
    // out-of-context events arrive only while this thread takes its messages.
    std::vector<HeardEvent> ListenUntil(const std::function<bool(const HeardEvent&)>& heard,
                                        std::chrono::milliseconds timeout)
    {
        const auto end = Clock::now() + timeout;
        std::size_t seen = 0;
        bool found = false;
        while (!found && Clock::now() < end) {
            TakeMessages();
            for (; seen < heard_.size(); ++seen) {
                found = found || heard(heard_[seen]);
            }
        }
        Check(found, "no such event within " + std::to_string(timeout.count()) + " ms");
        // Whatever else the same step raises comes with it.
        for (const auto settled = Clock::now() + kSettleTime; Clock::now() < settled;) {
            TakeMessages();
        }
        return std::exchange(heard_, {});
    }

private:
    std::vector<HeardEvent> heard_;
    HWINEVENTHOOK hook_;
};

bool HasEvent(const std::vector<HeardEvent>& events, DWORD event, HWND window)
{
    return std::any_of(events.begin(), events.end(),
                       [&](const HeardEvent& e) { return e.event == event && e.window == window; });
}

// How long a screen reader may take to hear of a step before the user notices.
constexpr auto kEventPatience = 3s;

// The WinEvents a screen reader hooks: a focus and name change naming the new
// field on each row move, and the turn count row's value change after a
// calculation.
void EachRowMoveAndCalculationIsHeard(MainWindow& window)
{
    const ComApartment com;
    WinEventListener listener(window.program.ProcessId());
    const auto focusOnEditorNaming = [&](const Field& field) {
        return [&window, field](const HeardEvent& e) {
            return e.event == EVENT_OBJECT_FOCUS && e.window == window.editor && e.name == field.key &&
                   e.value == field.value;
        };
    };

    Press(VK_TAB);
    listener.ListenUntil(focusOnEditorNaming(kDefaultFields[0]), kEventPatience);

    for (const RowMove& move : kRowMoves) {
        Press(move.key, move.modifiers);
        const Field& field = kDefaultFields[static_cast<std::size_t>(move.row - 1)];
        const std::vector<HeardEvent> events = listener.ListenUntil(focusOnEditorNaming(field), kEventPatience);
        Check(HasEvent(events, EVENT_OBJECT_NAMECHANGE, window.editor),
              std::string("no name change of the editor after ") + move.name);
        // The last word on the focus is the new field.
        const auto lastFocus = std::find_if(events.rbegin(), events.rend(),
                                            [](const HeardEvent& e) { return e.event == EVENT_OBJECT_FOCUS; });
        CheckText(lastFocus->name, field.key, std::string("the focus after ") + move.name);
    }

    // The focus stays on the button; the turn count row's change is heard.
    Press(VK_TAB, {VK_SHIFT});
    Check(WaitUntil([&] { return window.program.Focus() == window.button; }), "Shift+Tab did not reach the button");
    listener.ListenUntil([](const HeardEvent&) { return true; }, kEventPatience);
    Press(VK_SPACE);
    listener.ListenUntil(
        [&](const HeardEvent& e) {
            return e.event == EVENT_OBJECT_VALUECHANGE && e.window == window.table && e.name == kDefaultFields[5].key &&
                   e.value == kDefaultTurnCount;
        },
        kEventPatience);
}

const Case kCases[] = {
    {"a screen reader finds the table, its fields and the editor's name",
     OnOneRun<TheTableItsFieldsAndTheEditorAreFound>},
    {"a screen reader hears each row move and each calculation", OnOneRun<EachRowMoveAndCalculationIsHeard>},
    {"a screen reader's pointer and questions reach each part of the table",
     OnOneRun<ThePointerAndEachPartOfTheTableAreAnswered>},
};

}  // namespace

std::span<const Case> AccessibilityCases() { return kCases; }

}  // namespace vintrel::driver
