// The value base: conversions through the Save text, the inert per-class
// slots, and the owner notice and text split that the value classes share.
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

// GetValueStr is the one path to a value's text: the variant, string and stream conversions go
// through it, and it asks the virtual Save, so a class that overrides Save changes them together.
// The other virtual slots give neutral answers for derived classes to replace. The free functions
// carry a part's change to the era and the owner's redraw, and turn texts, variants and parts into
// one another.
CY_IMPLEMENT_TYPE(Cy_PropertyValue_Interface, Cy_Object, "PropertyValue_Interface")

std::atomic<uint64_t> CyStyleValueContents::era{1};
// A depth and not a flag, so that scopes can nest: with two open, closing the inner one leaves 1,
// and changes still move nothing.
constinit thread_local int CyStyleValueContents::scratchDepth = 0;

Cy_PropertyValue_Interface::~Cy_PropertyValue_Interface() = default;

const char* Cy_PropertyValue_Interface::GetTypeName() const
{
    return _TypeName();
}

int Cy_PropertyValue_Interface::ConvToValue(Cy_Variant& out) const
{
    out.Set(GetValueStr());
    return 1;
}

int Cy_PropertyValue_Interface::ConvToString(Cy_XString& out) const
{
    out = GetValueStr();
    return 1;
}

int Cy_PropertyValue_Interface::ConvToLocaleString(Cy_XString& out, const char*) const
{
    return ConvToString(out);
}

int Cy_PropertyValue_Interface::ConvToStream(Cy_Buffer& out) const
{
    const Cy_XString text = GetValueStr();
    if (!text.IsEmpty())
        (void)out.Append(reinterpret_cast<const unsigned char*>(text.GetString()), text.GetLength());
    return 1;
}

Cy_XString Cy_PropertyValue_Interface::GetValueStr() const
{
    Cy_XString text;
    Save(text, Cy_XString(" "));
    return text;
}

void Cy_PropertyValue_Interface::GetDilimiterStr(const Cy_XString&, Cy_XString& out) const
{
    out = " ";
}

EnumPropEnable Cy_PropertyValue_Interface::CheckPropEnable(const Cy_XString&)
{
    return 0;
}

void Cy_PropertyValue_Interface::MarkSharedByHolders()
{
    if (m_sharedByHolders)
        return;
    m_sharedByHolders = true;
    // Comes after the flag is written: a reader that sees the new era must also find the new
    // answer.
    CyNoteStyleValueChange();
}

Cy_Object* Cy_PropertyValue_Interface::GetPropertyParent() const
{
    return nullptr;
}

int Cy_PropertyValue_Interface::ReservedMethod(int, void*, int, void**)
{
    return 0;
}

Cy_Object* CyStylePropertyParent(Cy_Object* owner)
{
    return owner && owner->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? owner : nullptr;
}

void CyStyleSubPropertyRedraw(Cy_Object* owner, int kind)
{
    // A part changed in place: a value a rule shares (no owner) may have
    // come out of or gone into its default state as well as an own one.
    if (CyStyleValueContents::scratchDepth == 0) {
        CyNoteStyleChange();
        CyNoteStyleValueChange();
    }
    // Outside the depth test, so an owner is told of a scratch value's change too. The cast relies
    // on CyStylePropertyParent, which lets only a Cy_VisualObject through.
    if (Cy_Object* target = CyStylePropertyParent(owner))
        static_cast<Cy_VisualObject*>(target)->SubPropertyRedraw(kind);
}

int CyStyleSplit(const Cy_XString& text, const Cy_XString& separators, bool collapse, bool escape,
                 Cy_XStrArray& parts)
{
    parts.RemoveAll();
    if (text.IsEmpty())
        return 0;
    const int count = parts.Parse(text.GetString(), text.GetLength(), separators.GetString(), escape ? '\\' : 0,
                                  collapse ? 1 : 0, 1, 1, 1, 0);
    // A negative count becomes 0, so callers can use the result directly as a loop bound.
    return count < 0 ? 0 : count;
}

Cy_XString CyStyleVariantText(const Cy_Variant& value)
{
    Cy_XString text;
    value.ToString(text);
    return text;
}

Cy_XString CyStylePartText(const Cy_Object* part)
{
    Cy_XString text;
    if (part)
        part->Save(text);
    return text;
}
