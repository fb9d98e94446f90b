// Cy_EditOwner: what an edit context asks of the component that owns it.
// The Edit, MaskEdit and TextArea components (and the edit parts of other
// components) derive from it beside Cy_Component; the context finds it on
// the component it is bound to and reads each property when it needs it,
// so a property a script changes is seen at the next keystroke.
//
// The context decides which component kind has which property (a MaskEdit
// has no password); the owner only answers what it holds.
#pragma once

#include <cstdint>

class Cy_EventObject;
class Cy_ScrollEventInfo;
class Cy_StyleProperty;
class Cy_Variant;

enum class Cy_EditProp : int32_t {
    Value,               // the value, any variant
    DisplayNullText,     // text
    Password,            // flag
    ReadOnly,            // flag
    MaxLength,           // integer
    LengthUnit,          // g_Enum_LengthUnit
    InputMode,           // g_Enum_InputModeType
    InputFilter,         // bits of g_Enum_InputFilterType; -1 unset
    InputType,           // bits of g_Enum_InputType; -1 unset
    UseIme,              // g_Enum_UseImeType
    ImeMode,             // g_Enum_ImeModeType
    AutoSelect,          // flag
    AutoSkip,            // flag
    AcceptsEnter,        // flag
    AcceptsTab,          // flag
    UpdateBindingValue,  // g_Enum_UpdateBindingValue
    WordWrap,            // g_Enum_TextAreaWordWrapType
    UndoType,            // g_Enum_UndoType
    ScrollBars,          // the TextArea's scroll-bar bits (0xA horizontal, 0x5 vertical)
    MaskType,            // g_Enum_MaskEditType
    Mask,                // MaskEdit: the mask text
    MaskChar,            // MaskEdit: text
    ClipMode,            // MaskEdit: flag
    TrimType,            // MaskEdit: g_Enum_TrimType
    LimitByMask,         // MaskEdit: g_Enum_LimitByMask
    Locale,              // MaskEdit: the locale text
    LocaleCode,          // MaskEdit: the locale's code, -1 when the text names it
    DisplayComma,        // MaskEdit: flag
};

// The owner's events by the numbers the text-edit core names them. The
// selection notification (no script name) and "onchanged" have no number
// of the system's; the last two are this library's own.
enum : int32_t {
    CY_EDITEVENT_CHAREND = 0,
    CY_EDITEVENT_SIZE = 99011,
    CY_EDITEVENT_KEYDOWN = 99041,
    CY_EDITEVENT_KEYUP = 99042,
    CY_EDITEVENT_CHAR = 99043,
    CY_EDITEVENT_TEXTCHANGE = 99044,
    CY_EDITEVENT_CANCHANGE = 99045,
    CY_EDITEVENT_CANCHARCHANGE = 99046,
    CY_EDITEVENT_TEXTCHANGED = 99047,
    CY_EDITEVENT_LBUTTONDOWN = 99051,
    CY_EDITEVENT_LBUTTONUP = 99052,
    CY_EDITEVENT_DBLCLICK = 99053,
    CY_EDITEVENT_RBUTTONDOWN = 99054,
    CY_EDITEVENT_RBUTTONUP = 99055,
    CY_EDITEVENT_CLICK = 99057,
    CY_EDITEVENT_MOUSEENTER = 99060,
    CY_EDITEVENT_MOUSEMOVE = 99061,
    CY_EDITEVENT_MOUSELEAVE = 99062,
    CY_EDITEVENT_DRAG = 99071,
    CY_EDITEVENT_SELECTCHANGED = 99901,
    CY_EDITEVENT_CHANGED = 99902,
};

// What the edit context asks of the input controller of the owner's
// window (its IME), through the owner.
enum class Cy_EditImeRequest : int32_t {
    LoadContext,      // focus entry: the IME state comes back
    SaveContext,      // focus loss: the IME state is kept
    ClearComposite,   // the IME's composition is dropped
    EndComposite,     // the IME's composition is committed as typed text
    BackupCharInfo,   // the composition state is kept aside
    RestoreCharInfo,  // and put back
    CancelCharInfo,   // the composition is dropped for the owner's canvas
};

class Cy_EditOwner {
public:
    // 1 with out set when the owner holds the property with a value; 0 when
    // it has no such property or holds it unset (a flag in its default
    // state), out then untouched.
    virtual int GetEditProp(Cy_EditProp which, Cy_Variant& out) const = 0;

    // The holder of an edit style the owner keeps beside the component's
    // own ("selectbackground", "linespace", "tabindentsize", ...): null
    // when it keeps none, and the style sheets alone answer.
    virtual Cy_StyleProperty* GetEditStyleHolder(const char* name) { return nullptr; }

    // The context moved a scroll position: an owner with scroll bars shows
    // it (vertical 0 the horizontal bar, 1 the vertical one).
    virtual void SetEditScrollInfo(int vertical, const Cy_ScrollEventInfo& state) {}

    // The owner's event object for an event number (CY_EDITEVENT_*); null
    // when it keeps none.
    virtual Cy_EventObject* GetEditEvent(int eventId) { return nullptr; }

    // Passes a request to the input controller of the owner's window; an
    // owner without one ignores it. EndComposite delivers the composed
    // text as a character message to the edit, so its events fire.
    virtual void EditImeRequest(Cy_EditImeRequest request) {}
    // The IME context of the owner's window changes to these modes.
    virtual void ChangeEditImeContext(int32_t useIme, int32_t imeMode) {}

    // The owner's value becomes value (no binding asked). 1, 0 when the
    // owner holds no value.
    virtual int SetEditValue(const Cy_Variant& value) { return 0; }

protected:
    virtual ~Cy_EditOwner() = default;
};
