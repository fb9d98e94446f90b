// The bindable style property and the temporary text value.
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"
#include "lumdata/Cy_ExprDataset.h"

#include <strings.h>

#include <utility>

// Keeps a style's raw text next to two item indexes and turns reads and writes into calls on
// Cy_ComponentLookup or on the held value. InitBindExpr tests the prefix of m_text and sets the
// indexes; from then on the indexes, not the text, decide whether ReadValue asks for an
// expression, a column or the held object. So a new text has to be followed by InitBindExpr before
// reads go by it. A text of unknown type waits in a Cy_BindExprPropTemp until SetBindExprObj makes
// the typed value.
const char _bind_prefix[] = "bind:";
const char _bind_style[] = "BIND(";
const char _expr_prefix[] = "expr:";
const char _expr_style[] = "EXPR(";
const char _bind_str[] = "bind";
const char _expr_str[] = "expr";

namespace {

// 1 for the colon form, 2 for the bracket form, -1 for neither; the first
// five characters decide, case ignored.
int PrefixKind(const Cy_XString& text, const char* colonForm, const char* bracketForm)
{
    // Five is the length of each prefix, so a bare "bind:" still counts as form 1 and gives an
    // empty column id.
    if (text.GetLength() < 5)
        return -1;
    if (strncasecmp(text.GetString(), colonForm, 5) == 0)
        return 1;
    if (strncasecmp(text.GetString(), bracketForm, 5) == 0)
        return 2;
    return -1;
}

}  // namespace

// --- Cy_BindExprPropTemp ------------------------------------------------------------

CY_IMPLEMENT_STYLE_VALUE(Cy_BindExprPropTemp, Cy_PropertyValue_Interface)

Cy_BindExprPropTemp::Cy_BindExprPropTemp(Cy_VisualObject*) {}

Cy_BindExprPropTemp::~Cy_BindExprPropTemp() = default;

void Cy_BindExprPropTemp::Init()
{
    SetDefault();
}

void Cy_BindExprPropTemp::SetDefault()
{
    m_text = "";
    CyNoteStyleValueChange();
}

int Cy_BindExprPropTemp::ChkDefault() const
{
    return m_text.IsEmpty() ? 1 : 0;
}

// Takes any text, an empty one too, and ignores the separator. Going through SetValue makes both
// ways in move the era.
int32_t Cy_BindExprPropTemp::Load(const Cy_XString& text, const Cy_XString&)
{
    SetValue(text);
    return 0;
}

void Cy_BindExprPropTemp::SetValue(const Cy_XString& text)
{
    m_text = text;
    CyNoteStyleValueChange();
}

int32_t Cy_BindExprPropTemp::Save(Cy_XString& out, const Cy_XString&) const
{
    out = m_text;
    return 0;
}

// --- Cy_BindExprProperty ------------------------------------------------------------

Cy_BindExprProperty::~Cy_BindExprProperty() = default;

// Since the indexes stay, isSetBind and isSetExpr answer as before until InitBindExpr runs again.
void Cy_BindExprProperty::Destroy()
{
    m_text = "";
    Cy_StyleProperty::Destroy();
}

void Cy_BindExprProperty::SetNull()
{
    m_text = "";
    Cy_StyleProperty::SetNull();
}

int Cy_BindExprProperty::isBindPrefix() const
{
    return PrefixKind(m_text, _bind_prefix, _bind_style);
}

int Cy_BindExprProperty::isExprPrefix() const
{
    return PrefixKind(m_text, _expr_prefix, _expr_style);
}

// At most one family can match, because the first letters differ. The answer tells the colon form
// from the bracket form, not a column from an expression.
int Cy_BindExprProperty::isBindExprPrefix() const
{
    const int bind = isBindPrefix();
    return bind > 0 ? bind : isExprPrefix();
}

Cy_XString Cy_BindExprProperty::GetBindColID() const
{
    switch (isBindPrefix()) {
    case 1:
        return m_text.Mid(5);
    // "BIND(Name)" has 10 characters: 5 for the prefix and 1 for the bracket leave Mid(5, 4),
    // which is "Name".
    case 2:
        // The closing bracket is taken to be the last character.
        return m_text.Mid(5, m_text.GetLength() - 6);
    default:
        return Cy_XString();
    }
}

// When the text is accepted the index is not written here; the component gets this property in the
// call and records its item with SetBindColIdx.
int Cy_BindExprProperty::InitBindValue(Cy_Component* component)
{
    if (component && isBindPrefix() > 0 &&
        Cy_ComponentLookup::Get().SetLinkInfo(component, Cy_ComponentLookup::Link::Bind, this, m_text) != 0)
        return 1;
    // Also reached by a text without the prefix, so a property that changes from "bind:A" to "red"
    // stops being bound.
    m_bindIndex = kNone;
    return 0;
}

int Cy_BindExprProperty::InitExprValue(Cy_Component* component)
{
    if (component && isExprPrefix() > 0 &&
        Cy_ComponentLookup::Get().SetLinkInfo(component, Cy_ComponentLookup::Link::Expr, this, m_text) != 0)
        return 1;
    m_exprIndex = kNone;
    return 0;
}

// With a component both calls are needed: a text has one prefix at most, and the call that does
// not match puts its index back to kNone.
void Cy_BindExprProperty::InitBindExpr(Cy_Component* component)
{
    if (component) {
        InitBindValue(component);
        InitExprValue(component);
        return;
    }
    // "expr:a+b" gives a bind index of -9 and an expression index of -1, and isSetExpr already
    // answers 1 for that.
    m_bindIndex = isBindPrefix() > 0 ? kPending : kNone;
    m_exprIndex = isExprPrefix() > 0 ? kPending : kNone;
}

int Cy_BindExprProperty::SetBindValue(Cy_Component* component, const Cy_Variant& value, int row, int flag)
{
    if (isSetBind() && component)
        return Cy_ComponentLookup::Get().SetBoundValue(component, this, value, row, flag);
    return 1;
}

// A computed result has no column to go back to, so this answers as SetBindValue does for an
// unbound property.
int Cy_BindExprProperty::SetExprValue(Cy_Component*, const Cy_Variant&, int, int)
{
    return 1;
}

// The held value's answer is dropped: a text it rejects still stays in m_text and the result is
// still 0. The indexes are not touched.
int32_t Cy_BindExprProperty::SetValue(const Cy_Variant& value)
{
    m_text = CyDecodeXml(CyStyleVariantText(value));
    if (Cy_PropertyValue_Interface* held = GetPropertyValueObjPtr())
        held->Load(m_text);
    return 0;
}

int32_t Cy_BindExprProperty::GetValue(Cy_Variant& out) const
{
    out.SetObject(GetObject(), 0);
    return 0;
}

int Cy_BindExprProperty::SetBindExprObj(Cy_Object* object, const Cy_XString& typeName, Cy_Object* reference)
{
    // A null object takes this path too and leaves the property with no text.
    if (!object || !object->IsInstanceOf(Cy_BindExprPropTemp::_TypeCode())) {
        m_text = "";
        InitRefObject(nullptr, object);
        return 0;
    }
    Cy_XString text;
    object->ConvToString(text);
    const int32_t index = GetStyleInnerClassIdx(typeName.GetString());
    Cy_ClassObjectBase* classObject = index >= 0 ? GetStyleInnerClass(index) : nullptr;
    // An unknown type name gives a negative index, hence no class and no object; the return below
    // then leaves the text and the held object as they were.
    Cy_ObjectPtr made(classObject ? classObject->CreateInstanceObject() : nullptr);
    if (!made)
        return 0;
    // An Enum reads keywords through its table, so it takes the table of the reference before any
    // text is loaded.
    if (typeName.CompareNoCase("Enum") == 0 && reference &&
        reference->IsInstanceOf(Cy_Enum::_TypeCode()))
        static_cast<Cy_Enum*>(made.Get())->Init(static_cast<Cy_Enum*>(reference)->GetTable(), Cy_XString());
    else if (typeName.CompareNoCase("Accessibility") == 0 && made->IsInstanceOf(Cy_Accessibility::_TypeCode()))
        static_cast<Cy_Accessibility*>(made.Get())->Init(0);
    // Only the text is taken over here; the indexes wait for InitBindExpr.
    m_text = CyDecodeXml(text);
    InitRefObject(nullptr, made.Get());
    return 1;
}

// The indexes are copied as they are, so they number items of the component the other property was
// linked to. Linking to another component needs InitBindExpr again.
void Cy_BindExprProperty::Copy(const Cy_BindExprProperty& other)
{
    m_text = other.m_text;
    m_bindIndex = other.m_bindIndex;
    m_exprIndex = other.m_exprIndex;
    InitRefObject(nullptr, other.GetObject());
    InitRefComponent(other.GetRefObject());
}

int Cy_BindExprProperty::GetLinkedValue(bool expression, Cy_Component* component, Cy_Variant& out, int mode,
                                        int row, int flag)
{
    Cy_Object* held = GetObject();
    const bool linked = expression ? isSetExpr() : isSetBind();
    if (!linked || !component) {
        // Loading an empty text resets the held value, so no earlier result stays in it. With mode
        // bit 1 off, the output is left as the caller passed it.
        if ((mode & 1) && GetPropertyValueObjPtr())
            held->Load(Cy_XString());
        if (mode & 2)
            out.SetObject(held, 0);
        return 1;
    }
    Cy_Variant result;
    const int found = Cy_ComponentLookup::Get().GetLinkedValue(
        component, expression ? Cy_ComponentLookup::Link::Expr : Cy_ComponentLookup::Link::Bind, this, result, row,
        flag);
    // The reset comes first so that a failed or empty lookup leaves the default and not the value
    // of the row read before.
    if ((mode & 1) && held) {
        held->SetDefault();
        if (found == 1 && !result.IsEmptyOrNull()) {
            if (expression)
                if (Cy_Object* column = result.ToObject(); column && column->IsInstanceOf(Cy_ExprColumn::_TypeCode())) {
                    // A separate variant takes the cell because result still holds the column
                    // during the conversion. Without mode bit 0 this step is skipped and the
                    // column object itself is handed out.
                    Cy_Variant cell;
                    column->ConvToValue(cell);
                    result = std::move(cell);
                }
            held->Load(CyStyleVariantText(result));
        }
    }
    // Mode 3 hands out the held value; modes 2 and 5 hand out the raw result, even when nothing
    // was found.
    if ((mode & 1) && (mode & 2) && held)
        out.SetObject(held, 0);
    else
        out = std::move(result);
    return 1;
}

int Cy_BindExprProperty::GetBindValue(Cy_Component* component, Cy_Variant& out, int mode, int row, int flag)
{
    return GetLinkedValue(false, component, out, mode, row, flag);
}

int Cy_BindExprProperty::GetExprValue(Cy_Component* component, Cy_Variant& out, int mode, int row, int flag)
{
    return GetLinkedValue(true, component, out, mode, row, flag);
}

int Cy_BindExprProperty::ReadValue(Cy_Component* component, Cy_Variant& out, int mode, int row, int flag)
{
    // A bound property read in mode 4 without a component writes nothing to the output, so an old
    // value of the caller would pass for the result.
    if (mode & 4)
        out = Cy_Variant();
    if (isSetExpr())
        return GetExprValue(component, out, mode, row, flag);
    if (isSetBind())
        return GetBindValue(component, out, mode, row, flag);
    out.SetObject(GetObject(), 0);
    return 1;
}

#define CY_BINDEXPR_READER(Name, mode)                                                       \
    Cy_Variant Cy_BindExprProperty::Name(Cy_Component* component, int row, int flag)        \
    {                                                                                        \
        Cy_Variant out;                                                                      \
        ReadValue(component, out, mode, row, flag);                                          \
        return out;                                                                          \
    }                                                                                        \
    int Cy_BindExprProperty::Name(Cy_Component* component, Cy_Variant& out, int row, int flag) \
    {                                                                                        \
        return ReadValue(component, out, mode, row, flag);                                   \
    }
// Mode 3 is load plus hand out, 5 is clear plus load. For a bound property without a component,
// GetDispValue gives the held object and GetDispVariant an empty value.
CY_BINDEXPR_READER(GetDispValue, 2)
CY_BINDEXPR_READER(GetRealValue, 3)
CY_BINDEXPR_READER(GetDispVariant, 4)
CY_BINDEXPR_READER(GetRealVariant, 5)
#undef CY_BINDEXPR_READER

CY_PUBLISH_CLASS(Style, 40, "BindExprPropTemp", Cy_BindExprPropTemp, 0, CY_CLASSGROUP_STYLEVALUE)
