// Cy_CellEdit: the editor's controls. Each kind's control is made on first
// use, hooked to the grid's edit relays, added to the grid's controls and
// kept until the grid goes; its style properties are pointed at the cell
// it serves, so that the cell's control styles ("controlbackground" and
// the like) decide how it looks while it serves that cell.
#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/object/Cy_EventObject.h"

#include <initializer_list>
#include <type_traits>

namespace {

using Relay = int32_t (Cy_Grid::*)(const Cy_Object*, Cy_Object*);

// One hooked event: the name of the control's event object and the relay.
struct Hook {
    // Looked up by name at run time through EventOf, so a misspelt name is no compile error: the
    // hook is passed over silently and the grid never hears that event.
    const char* event;
    Relay relay;
};

// The hooks of each control, in their order. Combo and calendar take their
// enter, character and text events from their inner edit (Inner true).
struct InnerHook {
    // True aims the hook at the inner component given to HookAll, false at the control itself.
    bool inner;
    Hook hook;
};

// The same table serves to hook and to unhook, so an entry added here is taken off again in
// ReleaseControls without further work. Of the three plain text editors, this one alone also
// reports the left button press.
constexpr Hook kEditHooks[] = {
    {"onenterdown", &Cy_Grid::oneditenter},         {"onkeydown", &Cy_Grid::oneditkeydown},
    {"onchar", &Cy_Grid::oneditchar},               {"ontextchange", &Cy_Grid::onedittextchange},
    {"ontextchanged", &Cy_Grid::onedittextchanged}, {"onkeyup", &Cy_Grid::oneditkeyup},
    {"onlbuttondown", &Cy_Grid::oneditlbtndown},
};
// Key-up is not relayed from the text area, unlike from the edit and the mask edit, so oneditkeyup
// cannot be relied on for the text area kinds.
constexpr Hook kTextAreaHooks[] = {
    {"onenterdown", &Cy_Grid::oneditenter},         {"onkeydown", &Cy_Grid::oneditkeydown},
    {"onchar", &Cy_Grid::oneditchar},               {"ontextchange", &Cy_Grid::onedittextchange},
    {"ontextchanged", &Cy_Grid::onedittextchanged},
};
constexpr Hook kMaskEditHooks[] = {
    {"onenterdown", &Cy_Grid::oneditenter},         {"onkeydown", &Cy_Grid::oneditkeydown},
    {"onchar", &Cy_Grid::oneditchar},               {"ontextchange", &Cy_Grid::onedittextchange},
    {"ontextchanged", &Cy_Grid::onedittextchanged}, {"onkeyup", &Cy_Grid::oneditkeyup},
};
// A picked date arrives as "onchanged" and a picked combo item as "onitemchanged", yet both go to
// onedititemchanged. That relay must therefore cope with either control as the sender.
constexpr InnerHook kCalendarHooks[] = {
    {true, {"onenterdown", &Cy_Grid::oneditenter}},   {false, {"onkeydown", &Cy_Grid::oneditkeydown}},
    {false, {"onchanged", &Cy_Grid::onedititemchanged}}, {false, {"ondropdown", &Cy_Grid::oneditdropdown}},
    {false, {"oncloseup", &Cy_Grid::oneditcloseup}},  {true, {"onchar", &Cy_Grid::oneditchar}},
    {true, {"ontextchange", &Cy_Grid::onedittextchange}}, {true, {"ontextchanged", &Cy_Grid::onedittextchanged}},
    {false, {"onkeyup", &Cy_Grid::oneditkeyup}},
};
// Key-down and key-up are taken from the combo, but characters and text changes from its edit
// part. Moving an entry from one side to the other means changing its flag, as the two components
// have separate event objects.
constexpr InnerHook kComboHooks[] = {
    {true, {"onenterdown", &Cy_Grid::oneditenter}},   {false, {"onkeydown", &Cy_Grid::oneditkeydown}},
    {false, {"onitemchanged", &Cy_Grid::onedititemchanged}}, {false, {"ondropdown", &Cy_Grid::oneditdropdown}},
    {false, {"oncloseup", &Cy_Grid::oneditcloseup}},  {true, {"onchar", &Cy_Grid::oneditchar}},
    {true, {"ontextchange", &Cy_Grid::onedittextchange}}, {true, {"ontextchanged", &Cy_Grid::onedittextchanged}},
    {false, {"onkeyup", &Cy_Grid::oneditkeyup}},
};
constexpr Hook kButtonHooks[] = {
    {"onclick", &Cy_Grid::oneditclick}, {"onkeydown", &Cy_Grid::oneditkeydown}, {"onkeyup", &Cy_Grid::oneditkeyup}};
// The expand button relays press and release separately instead of a click, so the grid can act on
// the press before the button comes up.
constexpr Hook kExpandHooks[] = {
    {"onlbuttondown", &Cy_Grid::oneditlbtndown}, {"onlbuttonup", &Cy_Grid::oneditlbtnup},
    {"onkeydown", &Cy_Grid::oneditkeydown},      {"onkeyup", &Cy_Grid::oneditkeyup}};

// Differs from the flags below in the 0x4 bit alone, the one for taking the focus. The kinds a
// user types into or presses are made with these flags.
constexpr int kEditorCanvasFlags = 0x2005;   // sub-window, takes the focus, hidden
// For the check box, the progress bar and the draw mask control, whose canvases do not take the
// focus.
constexpr int kBorrowedCanvasFlags = 0x2001;  // sub-window, hidden

// The control's event object of that name, made (and named) when missing:
// first the component's own slots, then its event rows.
Cy_EventObject* EventOf(Cy_Component* control, const char* name)
{
    // A combo or calendar may hand over a null inner edit. Giving no event here lets HookEvent and
    // UnhookEvent skip it without a test of their own.
    if (!control)
        return nullptr;
    const Cy_XString text(name);
    if (Cy_EventObject* event = control->GetEventObject(text))
        return event;
    // GetProperty reports success with 0. The value found may hold something other than an event
    // object; the dynamic_cast then gives null, which callers treat as no such event.
    Cy_Variant value;
    if (control->GetProperty(text, value) == 0)
        return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    return nullptr;
}

// The handler is identified by the grid and the relay together. UnhookEvent has to pass the same
// pair for the removal to match.
void HookEvent(Cy_Component* control, const Hook& hook, Cy_Grid* grid)
{
    if (Cy_EventObject* event = EventOf(control, hook.event))
        (void)event->SetHandler(grid, CyEventHandler(hook.relay));
}

void UnhookEvent(Cy_Component* control, const Hook& hook, Cy_Grid* grid)
{
    if (Cy_EventObject* event = EventOf(control, hook.event))
        (void)event->RemoveHandler(grid, CyEventHandler(hook.relay));
}

// N is deduced from the table, so the loop covers a table of any length. A null control is
// allowed: EventOf finds no event on it and nothing is hooked.
template <size_t N>
void HookAll(Cy_Component* control, const Hook (&hooks)[N], Cy_Grid* grid, bool on)
{
    for (const Hook& hook : hooks)
        on ? HookEvent(control, hook, grid) : UnhookEvent(control, hook, grid);
}

// Chosen over the one above when the table holds InnerHook entries. One table can thus spread its
// events over two components, for example "onchar" to the inner edit and "onkeydown" to the combo.
template <size_t N>
void HookAll(Cy_Component* control, Cy_Component* inner, const InnerHook (&hooks)[N], Cy_Grid* grid, bool on)
{
    for (const InnerHook& hook : hooks) {
        Cy_Component* target = hook.inner ? inner : control;
        on ? HookEvent(target, hook.hook, grid) : UnhookEvent(target, hook.hook, grid);
    }
}

// The hooks of a kind's control, set (on) or taken off again.
void HookControl(Cy_CellEdit& editor, int32_t kind, Cy_Grid* grid, bool on)
{
    // Kinds that share a control share its table, so calling this for both kinds of a pair would
    // handle the same control twice. Check box, progress bar and draw mask have no hooks and fall
    // to the default.
    switch (kind) {
    case Cy_CellEdit::kEditText: HookAll(editor.m_pEdit.Get(), kEditHooks, grid, on); break;
    case Cy_CellEdit::kEditTextArea:
    case Cy_CellEdit::kEditReadOnly: HookAll(editor.m_pTextArea.Get(), kTextAreaHooks, grid, on); break;
    case Cy_CellEdit::kEditMask:
    case Cy_CellEdit::kEditMaskNumber: HookAll(editor.m_pMaskEdit.Get(), kMaskEditHooks, grid, on); break;
    case Cy_CellEdit::kEditDate:
        // Tested here, unlike the simple controls, because the calendar must be dereferenced to
        // reach its inner edit; the combo below needs the same.
        if (Cy_Calendar* calendar = editor.m_pCalendar.Get())
            HookAll(calendar, calendar->calendaredit.Get(), kCalendarHooks, grid, on);
        break;
    case Cy_CellEdit::kEditCombo:
        if (Cy_Combo* combo = editor.m_pCombo.Get())
            HookAll(combo, combo->GetEditPart(), kComboHooks, grid, on);
        break;
    case Cy_CellEdit::kEditButton: HookAll(editor.m_pButton.Get(), kButtonHooks, grid, on); break;
    case Cy_CellEdit::kEditExpand: HookAll(editor.m_pExpandButton.Get(), kExpandHooks, grid, on); break;
    default: break;
    }
}

// Which of the grid's control notes a kind is (how a cell tells the
// control asking it for a style value), -1 for none.
int CellControlOf(int32_t kind)
{
    // The draw mask kind has no note and gives -1, so MakeControl does not register that control
    // with the grid.
    switch (kind) {
    case Cy_CellEdit::kEditText: return Cy_Grid::kCtrlEdit;
    case Cy_CellEdit::kEditTextArea:
    case Cy_CellEdit::kEditReadOnly: return Cy_Grid::kCtrlTextArea;
    case Cy_CellEdit::kEditDate: return Cy_Grid::kCtrlCalendar;
    case Cy_CellEdit::kEditMask:
    case Cy_CellEdit::kEditMaskNumber: return Cy_Grid::kCtrlMaskEdit;
    case Cy_CellEdit::kEditCombo: return Cy_Grid::kCtrlCombo;
    case Cy_CellEdit::kEditButton: return Cy_Grid::kCtrlButton;
    case Cy_CellEdit::kEditExpand: return Cy_Grid::kCtrlExpand;
    case Cy_CellEdit::kEditCheckBox: return Cy_Grid::kCtrlCheckBox;
    case Cy_CellEdit::kEditProgressBar: return Cy_Grid::kCtrlProgressBar;
    default: return -1;
    }
}

// Turns any nonzero number into true, so integer flags such as m_bUseContextMenu can be passed
// straight to the property setters.
Cy_Variant Flag(int32_t on)
{
    Cy_Variant value;
    value.SetBoolean(on ? 1 : 0);
    return value;
}

// Takes addresses of the control's own style holders, so the list is valid just for the call; what
// lasts is the reference each holder gets. A later call with another cell points the same holders
// at that cell.
void Refer(std::initializer_list<Cy_StyleProperty*> holders, Cy_VisualObject* cell)
{
    for (Cy_StyleProperty* holder : holders)
        (void)holder->InitRefComponent(cell);
}

}  // namespace

Cy_CellEdit::Cy_CellEdit() = default;

// The members release the controls last first.
Cy_CellEdit::~Cy_CellEdit() = default;

// Goes by m_bEditing and not by the pointer alone, so a cell still held outside an edit is not
// given out.
Cy_Cell* Cy_CellEdit::GetEditingCell() const
{
    // The format holds Cy_Cell objects only.
    return m_bEditing ? static_cast<Cy_Cell*>(m_pEditCell) : nullptr;
}

// Works out the type without storing it. The "normal" type is resolved by the grid from the cell,
// or is a plain text edit when there is no grid; an unset type, zero or below, means the cell is
// not editable. A value bound to the row must have been refreshed into the cell beforehand, as
// Cy_Grid::GetEditCell does.
int32_t Cy_CellEdit::EditTypeOf(Cy_RawCell* cell) const
{
    if (!cell)
        return kEditNone;
    const int32_t type = cell->GetEnumValue(kEdittype);
    if (type == kEditNormal)
        return m_pGrid ? m_pGrid->GetDefEditType(static_cast<Cy_Cell*>(cell)) : kEditText;
    return type > 0 ? type : kEditNone;
}

// Stores the result as the current type, which GetEditControl and GetEditContext read while
// editing. Use EditTypeOf to ask about a cell without disturbing a running edit.
int32_t Cy_CellEdit::ResolveEditType(Cy_RawCell* cell)
{
    m_nEditType = EditTypeOf(cell);
    return m_nEditType;
}

// Null cells and negative values both become 0, so m_nEditFilter is never negative: -1 is stored
// as 0, 2 stays 2.
int32_t Cy_CellEdit::ReadEditFilter(Cy_RawCell* cell)
{
    const int32_t filter = cell ? cell->GetEnumValue(kEditfilter) : 0;
    m_nEditFilter = filter > 0 ? filter : 0;
    return m_nEditFilter;
}

// Looks up and never creates: null means the control has not been made. Text area and read-only
// give the same object, as do mask and mask number, so making one kind of a pair makes the other
// available too.
Cy_Component* Cy_CellEdit::GetControl(int32_t kind) const
{
    switch (kind) {
    case kEditText: return m_pEdit.Get();
    case kEditTextArea:
    case kEditReadOnly: return m_pTextArea.Get();
    case kEditDate: return m_pCalendar.Get();
    case kEditMask:
    case kEditMaskNumber: return m_pMaskEdit.Get();
    case kEditCombo: return m_pCombo.Get();
    case kEditButton: return m_pButton.Get();
    case kEditExpand: return m_pExpandButton.Get();
    case kEditCheckBox: return m_pCheckBox.Get();
    case kEditProgressBar: return m_pProgressBar.Get();
    case kEditDrawMask: return m_pDrawMaskEdit.Get();
    default: return nullptr;
    }
}

// The kind is written in every case, kEditNone outside an edit. While editing, the result can
// still be null if the control for that kind was not made.
Cy_Component* Cy_CellEdit::GetEditControl(int32_t& kind) const
{
    kind = m_bEditing ? m_nEditType : kEditNone;
    return m_bEditing ? GetControl(kind) : nullptr;
}

// Null does not mean that nothing is being edited. During a button edit, for example, kind comes
// back as kEditButton with a null context, since only the text-bearing controls have one; callers
// should look at kind to tell the cases apart.
Cy_EditCompCtx* Cy_CellEdit::GetEditContext(int32_t& kind) const
{
    kind = m_bEditing ? m_nEditType : kEditNone;
    if (!m_bEditing)
        return nullptr;
    switch (kind) {
    case kEditText: return m_pEdit ? m_pEdit->GetEditContext() : nullptr;
    case kEditTextArea:
    case kEditReadOnly: return m_pTextArea ? m_pTextArea->GetEditContext() : nullptr;
    case kEditDate: return m_pCalendar ? m_pCalendar->GetEditContext() : nullptr;
    case kEditMask:
    case kEditMaskNumber: return m_pMaskEdit ? m_pMaskEdit->GetEditContext() : nullptr;
    case kEditCombo: return m_pCombo ? m_pCombo->GetEditContext() : nullptr;
    default: return nullptr;
    }
}

// The cell's own mask wins; an empty mask or a null cell falls back to the grid's date mask.
Cy_XString Cy_CellEdit::DateFormatOf(Cy_RawCell* cell) const
{
    const Cy_XString mask = cell ? cell->GetTextValue(kMask) : Cy_XString();
    return mask.IsEmpty() ? Cy_XString(Cy_Grid::GetDateMask()) : mask;
}

Cy_XString Cy_CellEdit::LocaleOf(Cy_RawCell* cell) const
{
    // GetCellLocaleString tries the cell's locale first and then the grid's. Its result only says
    // whether the text is non-empty, so it is dropped; without a grid the locale stays empty.
    Cy_XString locale;
    if (m_pGrid)
        (void)m_pGrid->GetCellLocaleString(cell, locale);
    return locale;
}

// --- making the controls --------------------------------------------------------------------------

template <class Control>
Control* Cy_CellEdit::MakeControl(Cy_ObjectPtrT<Control>& slot, const char* name, int flags, int32_t kind)
{
    // Makes the control through its class object and leaves it hidden in the slot. Hooking the
    // events and adding it to the grid are left to the caller, which can set further properties
    // first.
    Cy_ClassObjectBase* classObject = Control::GetClassObject();
    // Holds the new instance until the slot does, so an early return below lets it go.
    Cy_ObjectPtr made(classObject ? classObject->CreateInstanceObject() : nullptr);
    auto* control = dynamic_cast<Control*>(made.Get());
    // On failure the slot is left untouched, so GetControl still finds nothing and the next
    // CreateControl tries again.
    if (!control || !m_pGrid)
        return nullptr;
    // Filled before OnCreate runs, so anything that asks GetControl during creation already finds
    // the control.
    slot = control;
    if (name)
        control->SetName(name);
    (void)control->OnCreate(m_pGrid, nullptr, nullptr, 0);
    // Switched off before the canvas exists, so the draw mask control does not redraw itself at
    // any later step here.
    if (kind == kEditDrawMask)
        (void)control->SetRedraw(0);
    // The combo and the calendar take their type before their parts are
    // laid out on the canvas.
    if constexpr (std::is_same_v<Control, Cy_Combo>)
        (void)control->set_type(Cy_Variant(Cy_XString("dropdown")));
    // The branch is discarded at compile time for other classes, so this template can be used with
    // controls that have no set_type.
    if constexpr (std::is_same_v<Control, Cy_Calendar>)
        (void)control->set_type(Cy_Variant(Cy_XString("normal")));
    // Starts with an empty rectangle; the place over the cell is not decided here. If the grid has
    // no canvas yet, the control is made without one.
    if (Cy_Canvas* container = m_pGrid->GetComponentCanvas())
        (void)control->CreateCanvas(control, container, m_pGrid, Cy_Rect(), 0, flags);
    (void)control->OnCreated();
    (void)control->set_visible(Flag(0));
    // Left out for the draw mask control, which BindControlStyles does not point at a cell either.
    if (kind != kEditDrawMask) {
        control->SetStyleUseType(0);
        (void)control->ApplyCSSObject(nullptr);
    }
    // The grid keeps a plain note of the control for the cell's style lookups. ReleaseControls
    // clears these notes again.
    const int note = CellControlOf(kind);
    if (note >= 0)
        m_pGrid->SetCellControl(note, control);
    return control;
}

void Cy_CellEdit::MakeExpandButton()
{
    // An existing button ends the call before the hooks, so repeated calls do not hook or add it
    // twice.
    if (m_pExpandButton || !MakeControl(m_pExpandButton, "controlexpand", kEditorCanvasFlags, kEditExpand))
        return;
    HookControl(*this, kEditExpand, m_pGrid, true);
    (void)m_pGrid->AddControl(m_pExpandButton.Get());
}

// Safe to repeat for each cell: the control is made the first time, and later calls go on to bind
// the styles to the new cell. The result is 1 even with no grid or a failed creation, so ask
// GetControl whether there is a control.
int32_t Cy_CellEdit::CreateControl(int32_t kind, Cy_RawCell* cell)
{
    if (!m_pGrid)
        return 1;
    const Cy_Variant contextMenu = Flag(m_pGrid->m_bUseContextMenu);
    // Stays null when the control already exists, when making it failed, and for the expand kind,
    // which hooks and adds itself. In those cases the block after the switch is skipped.
    Cy_Component* made = nullptr;
    if (!GetControl(kind)) {
        switch (kind) {
        case kEditText:
            if (Cy_Edit* edit = MakeControl(m_pEdit, "controledit", kEditorCanvasFlags, kind)) {
                (void)edit->set_usecontextmenu(contextMenu);
                made = edit;
            }
            break;
        case kEditTextArea:
        case kEditReadOnly:
            if (Cy_TextArea* area = MakeControl(m_pTextArea, "controltextarea", kEditorCanvasFlags, kind)) {
                (void)area->set_usecontextmenu(contextMenu);
                if (kind == kEditReadOnly) {
                    (void)area->set_scrollbars(Cy_Variant(Cy_XString("hidden")));
                    (void)area->set_readonly(Flag(1));
                }
                made = area;
            }
            break;
        case kEditDate:
            if (Cy_Calendar* calendar = MakeControl(m_pCalendar, "controlcalendar", kEditorCanvasFlags, kind)) {
                // One format serves both showing and editing, so the text does not change shape
                // when the user starts typing.
                const Cy_Variant format(DateFormatOf(cell));
                (void)calendar->set_dateformat(format);
                (void)calendar->set_editformat(format);
                (void)calendar->set_usecontextmenu(contextMenu);
                made = calendar;
            }
            break;
        case kEditMask:
        case kEditMaskNumber:
            if (Cy_MaskEdit* mask = MakeControl(m_pMaskEdit, "controlmaskedit", kEditorCanvasFlags, kind)) {
                (void)mask->set_usecontextmenu(contextMenu);
                (void)mask->set_locale(Cy_Variant(LocaleOf(cell)));
                made = mask;
            }
            break;
        case kEditCombo:
            if (Cy_Combo* combo = MakeControl(m_pCombo, "controlcombo", kEditorCanvasFlags, kind)) {
                (void)combo->set_usecontextmenu(contextMenu);
                made = combo;
            }
            break;
        case kEditButton: made = MakeControl(m_pButton, "controlbutton", kEditorCanvasFlags, kind); break;
        case kEditExpand: MakeExpandButton(); break;
        case kEditCheckBox:
            if (Cy_CheckBox* check = MakeControl(m_pCheckBox, "controlcheckbox", kBorrowedCanvasFlags, kind)) {
                // Without a cell the check box keeps its own true and false values.
                if (cell) {
                    (void)check->set_truevalue(cell->GetTextValue(kChecktruevalue));
                    (void)check->set_falsevalue(cell->GetTextValue(kCheckfalsevalue));
                }
                made = check;
            }
            break;
        case kEditProgressBar:
            made = MakeControl(m_pProgressBar, "controlprogressbar", kBorrowedCanvasFlags, kind);
            break;
        case kEditDrawMask: made = MakeControl(m_pDrawMaskEdit, nullptr, kBorrowedCanvasFlags, kind); break;
        default: break;
        }
    }
    if (made) {
        // Done after the properties are set, so changes made during the setup do not reach the
        // grid's relays as if the user had edited.
        HookControl(*this, kind, m_pGrid, true);
        (void)m_pGrid->AddControl(made);
    }
    // The expand button can stand beside another kind's control, so it is made outside the switch.
    // A combo cell whose expandshow is 1 gets both the combo and the button.
    if (!m_pExpandButton && (kind == kEditExpand || (cell && cell->GetEnumValue(kExpandshow) == 1)))
        MakeExpandButton();
    (void)BindControlStyles(kind, cell);
    return 1;
}

// --- the controls' styles ---------------------------------------------------------------------------

int32_t Cy_CellEdit::BindControlStyles(int32_t kind, Cy_RawCell* cell)
{
    // With kAllKinds each control made so far is pointed at the one cell given; controls not yet
    // made are skipped. The draw mask control is not bound for any kind.
    const bool all = kind == kAllKinds;
    if ((all || kind == kEditText) && m_pEdit) {
        Cy_Edit& c = *m_pEdit;
        Refer({&c.background, &c.gradation, &c.border, &c.bordertype, &c.align, &c.AccessibilityHolder(), &c.color,
               &c.font, &c.caretcolor},
              cell);
    }
    if ((all || kind == kEditTextArea || kind == kEditReadOnly) && m_pTextArea) {
        Cy_TextArea& c = *m_pTextArea;
        Refer({&c.background, &c.gradation, &c.border, &c.bordertype, &c.align, &c.AccessibilityHolder(),
               &c.caretcolor, &c.color, &c.font, &c.linespace},
              cell);
    }
    if ((all || kind == kEditMask || kind == kEditMaskNumber) && m_pMaskEdit) {
        Cy_MaskEdit& c = *m_pMaskEdit;
        Refer({&c.background, &c.gradation, &c.border, &c.bordertype, &c.align, &c.AccessibilityHolder(), &c.color,
               &c.font, &c.caretcolor},
              cell);
    }
    if ((all || kind == kEditCombo) && m_pCombo) {
        Cy_Combo& c = *m_pCombo;
        Refer({&c.background, &c.gradation, &c.border, &c.bordertype, &c.align, &c.ButtonSizeHolder(),
               &c.AccessibilityHolder(), &c.color, &c.font, &c.EditCaretColorHolder()},
              cell);
    }
    if ((all || kind == kEditDate) && m_pCalendar) {
        Cy_Calendar& c = *m_pCalendar;
        Refer({&c.background, &c.gradation, &c.border, &c.bordertype, &c.align, &c.buttonsize,
               &c.AccessibilityHolder(), &c.color, &c.font, &c.editcaretcolor},
              cell);
    }
    // Both buttons take the same holders, so one body serves them. The null test is needed beside
    // the kind test: with neither button made, both entries are null and compare equal to the
    // slot.
    for (Cy_Button* button : {m_pButton.Get(), m_pExpandButton.Get()}) {
        const bool wanted = all || (kind == kEditButton && button == m_pButton.Get()) ||
                            (kind == kEditExpand && button == m_pExpandButton.Get());
        if (!wanted || !button)
            continue;
        Cy_Button& c = *button;
        Refer({&c.background, &c.backgroundimagemode, &c.gradation, &c.border, &c.bordertype, &c.image,
               &c.AccessibilityHolder(), &c.align, &c.color, &c.font},
              cell);
    }
    // The cell's styles go to the parts of the box itself, such as buttonbackground and
    // buttonborder, not to the background of the whole control.
    if ((all || kind == kEditCheckBox) && m_pCheckBox) {
        Cy_CheckBox& c = *m_pCheckBox;
        Refer({&c.buttonbackground, &c.buttonbackgroundimagemode, &c.buttongradation, &c.buttonborder,
               &c.buttonbordertype, &c.buttonimage, &c.AccessibilityHolder(), &c.buttonsize, &c.align},
              cell);
    }
    if ((all || kind == kEditProgressBar) && m_pProgressBar) {
        Cy_ProgressBar& c = *m_pProgressBar;
        Refer({&c.background, &c.gradation, &c.border, &c.bordertype, &c.progressimage, &c.AccessibilityHolder(),
               &c.direction, &c.barcolor, &c.bargradation, &c.align, &c.color, &c.font},
              cell);
    }
    return 1;
}

// --- hiding and releasing ---------------------------------------------------------------------------

int32_t Cy_CellEdit::HideControls()
{
    // An open drop-down is a window of its own: hiding its control would
    // leave it standing over the grid, answering for a cell no longer
    // edited.
    Cy_Variant ignored;
    // Has to come before the hiding below. The combo is still hooked here, so a close-up it
    // reports still reaches the grid.
    if (m_pCombo && m_pCombo->IsDropped())
        (void)m_pCombo->method_closeDropdown(nullptr, 0, ignored);
    if (m_pCalendar && m_pCalendar->IsPopupOpen())
        (void)m_pCalendar->method_closeDropdown(nullptr, 0, ignored);
    // The controls are hidden, not released: slots, hooks and style references stay for the next
    // edit. Check box and draw mask control are not in the list and keep the visibility they have.
    const Cy_Variant hidden = Flag(0);
    for (Cy_Component* control : std::initializer_list<Cy_Component*>{
             m_pEdit.Get(), m_pMaskEdit.Get(), m_pTextArea.Get(), m_pCombo.Get(), m_pCalendar.Get(), m_pButton.Get(),
             m_pExpandButton.Get(), m_pProgressBar.Get()})
        if (control)
            (void)control->set_visible(hidden);
    return 1;
}

void Cy_CellEdit::ReleaseControls()
{
    m_pEditCell = nullptr;
    // Without a grid there is nothing to undo, as MakeControl needs one to make a control.
    if (!m_pGrid)
        return;
    // Hooks come off before any control is destroyed, so events raised during the teardown do not
    // run grid code. One kind stands for each hooked control: kEditTextArea covers read-only and
    // kEditMask covers mask number. A kind newly given hooks in HookControl must be added here.
    for (int32_t kind : {kEditText, kEditTextArea, kEditMask, kEditButton, kEditExpand, kEditCombo, kEditDate})
        HookControl(*this, kind, m_pGrid, false);
    for (Cy_Component* control : std::initializer_list<Cy_Component*>{
             m_pEdit.Get(), m_pMaskEdit.Get(), m_pTextArea.Get(), m_pButton.Get(), m_pExpandButton.Get(),
             m_pCombo.Get(), m_pCalendar.Get(), m_pCheckBox.Get(), m_pProgressBar.Get(), m_pDrawMaskEdit.Get()}) {
        if (!control)
            continue;
        // The control is destroyed while it still has its parent, and detached afterwards. The
        // slots stay filled; the objects are let go when the members are destroyed.
        control->OnDestroy();
        control->SetParentObject(nullptr);
    }
    // Clears all notes, set or not, so the grid keeps no pointer to a destroyed control.
    for (int note = 0; note < Cy_Grid::kCtrlCount; ++note)
        m_pGrid->SetCellControl(note, nullptr);
}

// Forgets which cell is edited and leaves the controls, the edit filter and m_bEditing as they
// are. If m_bEditing is still set afterwards, GetEditingCell and GetEditControl give null, because
// the cell and the type are gone.
void Cy_CellEdit::ResetPosition()
{
    m_pEditCell = nullptr;
    m_nEditType = kEditNone;
    m_nRow = Cy_Grid::kNoRow;
    m_nPivot = Cy_Grid::kNoPivot;
    m_nCellIdx = -1;
}
