// The edit context's property getters: which component kind has which
// property, and what a kind without it answers. Values come from the owner
// (Cy_EditOwner) and the component's resolved styles at the time of the
// call; nothing is cached, so a property a script changes is seen at once.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_OwnerStyle.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// The pseudo state the selection colours are looked up in while the
// component has the focus.
constexpr int kFocusedPseudo = 12;
// ... and otherwise: the plain "enabled" state.
constexpr int kEnabledPseudo = 1;

// The kinds from Edit to TextArea form one unbroken range with MaskEdit inside it, so two
// comparisons cover all three. A kind placed between them would count as an own kind too.
bool IsOwnKind(uint32_t kind)
{
    return kind >= CY_EDITKIND_EDIT && kind <= CY_EDITKIND_TEXTAREA;
}

// Which kinds have a property: bit 1 Edit, 2 MaskEdit, 3 TextArea.
constexpr unsigned kEdit = 1u << CY_EDITKIND_EDIT;
// Masks are built from the kind numbers themselves: Edit is 2, TextArea is 8, and the two together
// are 10. MaskEdit's bit, 4, is not in 10, so the getters that test for both answer their default
// for a MaskEdit.
constexpr unsigned kArea = 1u << CY_EDITKIND_TEXTAREA;

bool KindHas(uint32_t kind, unsigned kinds)
{
    // The range test has to come first, because shifting a 32-bit one by 32 or more is undefined.
    return kind < 32 && (kinds & (1u << kind)) != 0;
}

// A style part that is not set arrives as a null pointer and counts as 0, so callers can pass on
// what a style object hands them without a test.
int StyleInt(const Cy_Scalar* scalar)
{
    return scalar ? scalar->GetValue().ToInt32() : 0;
}

}  // namespace

// Without an owner the answer is 0 and out is left untouched. The callers therefore test the
// result before they use the value.
int Cy_EditContext::ReadProp(Cy_EditProp which, Cy_Variant& out) const
{
    return m_owner ? m_owner->GetEditProp(which, out) : 0;
}

int Cy_EditContext::ReadFlag(Cy_EditProp which) const
{
    Cy_Variant value;
    if (!ReadProp(which, value))
        return 0;
    // An undetermined conversion (-1) counts as not set.
    return value.ToBoolean() == 1 ? 1 : 0;
}

// The fallback stands only for a property the owner did not answer. A value it did answer is
// converted as it is, even when the result is 0.
int Cy_EditContext::ReadInt(Cy_EditProp which, int fallback) const
{
    Cy_Variant value;
    return ReadProp(which, value) ? value.ToInt32() : fallback;
}

// The component is required and its absence gives a null object. The owner is optional: without
// one, the lookup runs with no style holder of the owner's own.
Cy_ObjectPtr Cy_EditContext::ReadStyleObject(const char* name, uintptr_t typeCode, int pseudo) const
{
    if (!m_component)
        return Cy_ObjectPtr();
    Cy_StyleProperty* own = m_owner ? m_owner->GetEditStyleHolder(name) : nullptr;
    return CyReadOwnerStyle(*m_component, name, typeCode, own, pseudo);
}

int Cy_EditContext::GetPropPassword() const
{
    return m_kind == CY_EDITKIND_EDIT ? ReadFlag(Cy_EditProp::Password) : 0;
}

uint32_t Cy_EditContext::GetPropUseIme() const
{
    return KindHas(m_kind, kEdit | kArea) ? static_cast<uint32_t>(ReadInt(Cy_EditProp::UseIme, 0)) : 0;
}

uint32_t Cy_EditContext::GetPropImeMode() const
{
    return KindHas(m_kind, kEdit | kArea) ? static_cast<uint32_t>(ReadInt(Cy_EditProp::ImeMode, 0)) : 0;
}

uint32_t Cy_EditContext::GetPropWordWrap() const
{
    return m_kind == CY_EDITKIND_TEXTAREA ? static_cast<uint32_t>(ReadInt(Cy_EditProp::WordWrap, 0)) : 0;
}

// A MaskEdit answers 0, the same as an Edit or TextArea without the property. The length rule in
// Cy_EditFilter cuts nothing for a maximum of 0 or below.
int Cy_EditContext::GetPropMaxLength() const
{
    return KindHas(m_kind, kEdit | kArea) ? ReadInt(Cy_EditProp::MaxLength, 0) : 0;
}

uint32_t Cy_EditContext::GetPropCheckLength() const
{
    return 0;
}

uint32_t Cy_EditContext::GetPropLengthUnit() const
{
    return KindHas(m_kind, kEdit | kArea) ? static_cast<uint32_t>(ReadInt(Cy_EditProp::LengthUnit, 0)) : 0;
}

uint32_t Cy_EditContext::GetPropInputMode() const
{
    return KindHas(m_kind, kEdit | kArea) ? static_cast<uint32_t>(ReadInt(Cy_EditProp::InputMode, 0)) : 0;
}

uint32_t Cy_EditContext::GetPropUpdateBindingValue() const
{
    return IsOwnKind(m_kind) ? static_cast<uint32_t>(ReadInt(Cy_EditProp::UpdateBindingValue, 0)) : 0;
}

// IsWordUndo compares this with 1, so the 0 given for other kinds and for an unanswered property
// means undo record by record.
uint32_t Cy_EditContext::GetPropUndoType() const
{
    return m_kind == CY_EDITKIND_TEXTAREA ? static_cast<uint32_t>(ReadInt(Cy_EditProp::UndoType, 0)) : 0;
}

Cy_XString Cy_EditContext::GetPropDisplayNullText() const
{
    Cy_Variant value;
    // The null test comes before the conversion, so an empty or null value gives an empty string.
    // ApplyText relies on that when it checks whether there is a null text to show.
    if (!IsOwnKind(m_kind) || !ReadProp(Cy_EditProp::DisplayNullText, value) || value.IsEmptyOrNull())
        return Cy_XString();
    return value.ToString();
}

int Cy_EditContext::GetPropReadOnly() const
{
    // A kind outside the three answers 1 here, where the other flags answer 0, so an unknown kind
    // is taken as read-only. An own kind whose owner has no answer is still editable.
    return IsOwnKind(m_kind) ? ReadFlag(Cy_EditProp::ReadOnly) : 1;
}

uint32_t Cy_EditContext::GetPropAcceptsEnter() const
{
    return IsOwnKind(m_kind) ? static_cast<uint32_t>(ReadFlag(Cy_EditProp::AcceptsEnter)) : 0;
}

uint32_t Cy_EditContext::GetPropAcceptsTab() const
{
    return IsOwnKind(m_kind) ? static_cast<uint32_t>(ReadFlag(Cy_EditProp::AcceptsTab)) : 0;
}

uint32_t Cy_EditContext::GetPropInputFilter() const
{
    if (!KindHas(m_kind, kEdit | kArea))
        return 0;
    // -1 marks a missing answer. Cast to unsigned it would become a mask with all bits set, naming
    // every class at once, so both a missing property and a stored -1 are turned into 0, no bits.
    const int bits = ReadInt(Cy_EditProp::InputFilter, -1);
    return bits == -1 ? 0 : static_cast<uint32_t>(bits);
}

uint32_t Cy_EditContext::GetPropInputType() const
{
    if (!KindHas(m_kind, kEdit | kArea))
        return 0;
    // The same -1 rule as for the input filter. FilterInput takes a type of 0 as no restriction,
    // whereas a mask of all ones would switch on the full-width test, among others.
    const int bits = ReadInt(Cy_EditProp::InputType, -1);
    return bits == -1 ? 0 : static_cast<uint32_t>(bits);
}

int Cy_EditContext::GetPropAutoSelect() const
{
    return IsOwnKind(m_kind) ? ReadFlag(Cy_EditProp::AutoSelect) : 0;
}

int Cy_EditContext::GetPropAutoSkip() const
{
    return IsOwnKind(m_kind) ? ReadFlag(Cy_EditProp::AutoSkip) : 0;
}

int Cy_EditContext::GetPropLineSpace() const
{
    if (m_kind != CY_EDITKIND_TEXTAREA)
        return 0;
    const Cy_ObjectPtrT<Cy_Scalar> space = ReadStyle<Cy_Scalar>("linespace");
    const int value = StyleInt(space.Get());
    // A negative line space is raised to 0, so -3 gives 0 while 4 stays 4.
    return value < 0 ? 0 : value;
}

uint32_t Cy_EditContext::GetPropHAlign() const
{
    const Cy_ObjectPtrT<Cy_Align> align = ReadStyle<Cy_Align>("align");
    // No alignment at all (or one left at its default) is left; an
    // alignment without its horizontal part takes the kind's default.
    if (!align || align->ChkDefault())
        return CY_EDIT_HALIGN_LEFT;
    // -1 asks for a result that no real alignment has, which tells a missing horizontal part from
    // one set to the value 0.
    const int h = align->GetHAlign(-1);
    if (h >= 0)
        return static_cast<uint32_t>(h);
    switch (m_kind) {
    case CY_EDITKIND_EDIT:
    case CY_EDITKIND_TEXTAREA: return CY_EDIT_HALIGN_LEFT;
    case CY_EDITKIND_MASKEDIT:
        // The mask type is read only here, once the style has given no horizontal part. A string
        // mask starts at the left and any other mask type goes right.
        return GetMaskType() == CY_MASKEDIT_STRING ? CY_EDIT_HALIGN_LEFT : CY_EDIT_HALIGN_RIGHT;
    default: return CY_EDIT_HALIGN_CENTER;
    }
}

uint32_t Cy_EditContext::GetPropVAlign() const
{
    const Cy_ObjectPtrT<Cy_Align> align = ReadStyle<Cy_Align>("align");
    // Unlike the horizontal case, a missing or default alignment is not settled early. It becomes
    // -1 and meets the kind's default below: top for a TextArea, middle for anything else, unknown
    // kinds included.
    const int v = align && !align->ChkDefault() ? align->GetVAlign(-1) : -1;
    if (v >= 0)
        return static_cast<uint32_t>(v);
    return m_kind == CY_EDITKIND_TEXTAREA ? CY_EDIT_VALIGN_TOP : CY_EDIT_VALIGN_MIDDLE;
}

// The rectangle carries four widths, not two corners. ApplyText adds left and top to the client
// area and subtracts right and bottom from it.
Cy_Rect Cy_EditContext::GetPropPadding() const
{
    const Cy_ObjectPtrT<Cy_Padding> padding = ReadStyle<Cy_Padding>("padding");
    if (!padding)
        return Cy_Rect();
    return Cy_Rect(StyleInt(padding->GetLeft()), StyleInt(padding->GetTop()), StyleInt(padding->GetRight()),
                   StyleInt(padding->GetBottom()));
}

Cy_ObjectPtrT<Cy_Font> Cy_EditContext::GetPropFont() const
{
    // Font and text colour are looked up for any kind, with no kind test as the selection and
    // caret colours have.
    return ReadStyle<Cy_Font>("font");
}

Cy_ObjectPtrT<Cy_Color> Cy_EditContext::GetPropColor() const
{
    return ReadStyle<Cy_Color>("color");
}

Cy_ObjectPtrT<Cy_Color> Cy_EditContext::GetPropSelectBackground() const
{
    if (!IsOwnKind(m_kind))
        return Cy_ObjectPtrT<Cy_Color>();
    // Only the focused state is kept as it is. Any other current state is looked up as enabled, so
    // a component in state 5 uses the colours of state 1.
    const bool focused = m_component && m_component->GetCurPseudo() == kFocusedPseudo;
    return ReadStyle<Cy_Color>("selectbackground", focused ? kFocusedPseudo : kEnabledPseudo);
}

Cy_ObjectPtrT<Cy_Color> Cy_EditContext::GetPropSelectColor() const
{
    if (!IsOwnKind(m_kind))
        return Cy_ObjectPtrT<Cy_Color>();
    const bool focused = m_component && m_component->GetCurPseudo() == kFocusedPseudo;
    return ReadStyle<Cy_Color>("selectcolor", focused ? kFocusedPseudo : kEnabledPseudo);
}

Cy_ObjectPtrT<Cy_Color> Cy_EditContext::GetPropCaretColor() const
{
    return IsOwnKind(m_kind) ? ReadStyle<Cy_Color>("caretcolor") : Cy_ObjectPtrT<Cy_Color>();
}

Cy_ObjectPtrT<Cy_Color> Cy_EditContext::GetPropCompositeColor() const
{
    return IsOwnKind(m_kind) ? ReadStyle<Cy_Color>("compositecolor") : Cy_ObjectPtrT<Cy_Color>();
}

Cy_ObjectPtrT<Cy_Scalar> Cy_EditContext::GetPropTabindentsize() const
{
    return KindHas(m_kind, kEdit | kArea) ? ReadStyle<Cy_Scalar>("tabindentsize") : Cy_ObjectPtrT<Cy_Scalar>();
}

// Kinds other than MaskEdit answer 0 without asking the owner. The horizontal default and the mask
// undo records both take the mask type from here.
uint32_t Cy_EditContext::GetMaskType() const
{
    return m_kind == CY_EDITKIND_MASKEDIT ? static_cast<uint32_t>(ReadInt(Cy_EditProp::MaskType, 0)) : 0;
}
