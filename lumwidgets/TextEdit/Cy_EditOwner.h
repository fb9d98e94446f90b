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

protected:
    virtual ~Cy_EditOwner() = default;
};
