// The style property pane's rows; see the header.
#include "lumide/views/style/StylePropertyRows.h"

#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/style/StyleValueText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <strings.h>

namespace lumide::style {
namespace {

CString Wide(const std::string& text) { return CString::FromUtf8(text.c_str()); }

// The value class a style property's value must have to be read.
uintptr_t ValueClassOf(const std::string& property)
{
    if (property == "font")
        return Cy_Font::_TypeCode();
    if (property == "align")
        return Cy_Align::_TypeCode();
    if (property == "background")
        return Cy_BackGround::_TypeCode();
    if (property == "border")
        return Cy_Border::_TypeCode();
    if (property == "bordertype")
        return Cy_BorderType::_TypeCode();
    if (property == "focusborder")
        return Cy_LineType::_TypeCode();
    if (property == "gradation")
        return Cy_Gradations::_TypeCode();
    return 0;
}

// The value's own object, when it is a style value of the class.
Cy_PropertyValue_Interface* StyleValueOf(const Cy_Variant& value, uintptr_t valueClass)
{
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.ToObject() : nullptr;
    if (object == nullptr || valueClass == 0 || object->IsInstanceOf(valueClass) == 0 ||
        object->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) == 0)
        return nullptr;
    return static_cast<Cy_PropertyValue_Interface*>(object);
}

bool SameText(const Cy_Variant& value, const char* text)
{
    const Cy_XString shown = value.ToString();
    return shown.GetString() != nullptr && strcasecmp(shown.GetString(), text) == 0;
}

// The font row the grid makes for a font text has no rows for the font's
// parts: it holds them as one text, the type words, the size and the face.
bool IsFontPartOfRow(CTiPropGridItem* row, const std::string& property, const std::string& caption)
{
    if (row == nullptr || property != "font" || dynamic_cast<CTiPropGridItemFont*>(row) == nullptr ||
        (row->GetChilds() != nullptr && row->GetChilds()->GetCount() > 0))
        return false;
    return strcasecmp(caption.c_str(), "type") == 0 || strcasecmp(caption.c_str(), "size") == 0 ||
           strcasecmp(caption.c_str(), "face") == 0;
}

std::string FontPartOf(const CString& fontText, const std::string& part)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    font->Init(Cy_XString(fontText.ToUtf8().c_str()));
    Cy_Variant value;
    if (font->GetProperty(Cy_XString(part.c_str()), value) < 0)
        return {};
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() != nullptr ? text.GetString() : "";
}

// The font text with one part replaced; the words of a part are trimmed
// (a type text written as " bold" is the word "bold").
std::string FontTextWithPart(const CString& fontText, const std::string& part, const std::string& text)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    font->Init(Cy_XString(fontText.ToUtf8().c_str()));
    Cy_XString words(text.c_str());
    words.Trim();
    (void)font->SetProperty(Cy_XString(part.c_str()), Cy_Variant(words));
    Cy_XString saved;
    (void)font->Save(saved, Cy_XString(" "));
    return saved.GetString() != nullptr ? saved.GetString() : "";
}

}  // namespace

CTiPropGridItem* StylePropertyRows::FindPropItem(const std::string& property, const std::string& caption) const
{
    CBarProperty* pane = m_host.PropertyPane();
    CTiPropGridItem* row = pane != nullptr ? pane->FindRowByPath(Wide(property), CString()) : nullptr;
    if (row == nullptr || caption.empty() || row->GetChilds() == nullptr || row->GetChilds()->GetCount() == 0)
        return row;
    CTiPropGridItem* child = CBarProperty::FindChildRowByCaption(row, Wide(caption));
    return child != nullptr ? child : row;
}

CTiPropGridItem* StylePropertyRows::FindSubPropItem(const std::string& property, const std::string& caption,
                                                    const std::string& subCaption) const
{
    CTiPropGridItem* row = FindPropItem(property, caption);
    return row != nullptr ? CBarProperty::FindChildRowByCaption(row, Wide(subCaption)) : nullptr;
}

std::string StylePropertyRows::GetPropValue(const std::string& property, const std::string& caption) const
{
    if (!m_host.HasActiveView())
        return {};
    CTiPropGridItem* row = FindPropItem(property, caption);
    if (IsFontPartOfRow(row, property, caption))
        return FontPartOf(row->GetValue(), caption);
    return row != nullptr ? row->GetValue().ToUtf8() : std::string();
}

int StylePropertyRows::SetPropValue(const std::string& property, const std::string& caption,
                                    const std::string& text)
{
    if (!m_host.HasActiveView())
        return kNotWritten;
    CTiPropGridItem* row = FindPropItem(property, caption);
    if (IsFontPartOfRow(row, property, caption))
        return Apply(row, FontTextWithPart(row->GetValue(), caption, text));
    return Apply(row, text);
}

int StylePropertyRows::SetSubPropValue(const std::string& property, const std::string& caption,
                                       const std::string& subCaption, const std::string& text)
{
    if (!m_host.HasActiveView())
        return kNotWritten;
    return Apply(FindSubPropItem(property, caption, subCaption), text);
}

int StylePropertyRows::SetAlphaSliderValue(const std::string& property, const std::string& caption,
                                           const std::string& text)
{
    if (!m_host.HasActiveView() || m_host.PropertyPane() == nullptr)
        return kNotWritten;
    CTiPropGridItem* row = FindPropItem(property, caption);
    CTiPropGridItem* alpha = row != nullptr ? CBarProperty::FindChildRowByCaption(row, CString(u"alpha")) : nullptr;
    auto* slider = dynamic_cast<CTiPropGridItemSlider*>(alpha);
    if (slider == nullptr)
        return kNotWritten;
    slider->OnValueChanged(Wide(text));
    m_host.RowApplied();
    return kWritten;
}

int StylePropertyRows::Apply(CTiPropGridItem* row, const std::string& text)
{
    CBarProperty* pane = m_host.PropertyPane();
    if (pane == nullptr || row == nullptr)
        return kNotWritten;
    row->SetValue(Wide(text));
    (void)pane->OnItemValueChanged(row);
    m_host.RowApplied();
    return kWritten;
}

std::string StylePropertyRows::PseudoName() const
{
    CBarProperty* pane = m_host.PropertyPane();
    int status = 1;
    if (!m_host.IsCssViewActive())
        status = m_host.PseudoStatus() != 0 ? m_host.PseudoStatus() : pane != nullptr ? pane->GetSelectedStatus() : 1;
    const Cy_XString& name = Cy_CSSObject::GetPseudoString(status);
    return name.GetString() != nullptr ? name.GetString() : "";
}

int StylePropertyRows::GetStyleItemState(int code) const
{
    const StyleItem* item = FindStyleItem(code);
    if (item == nullptr || !m_host.HasActiveView())
        return kStateUnknown;
    Cy_Object* object = nullptr;
    if (CTiObject* project = m_host.CurrentProjectObject())
        object = project->GetObject();
    else if (m_host.IsCssViewActive())
        object = m_host.CurrentDesignObject();
    if (object == nullptr)
        return kStateUnknown;
    const std::string pseudo = PseudoName();
    Cy_Variant value;
    if (GetObjStyleProperty(object, item->property, value, pseudo.c_str()) < 0)
        return kStateUnknown;
    Cy_PropertyValue_Interface* style = StyleValueOf(value, ValueClassOf(item->property));
    if (style == nullptr)
        return kStateNotSet;
    if (item->kind == StyleItemKind::kFontType) {
        const auto* font = static_cast<Cy_Font*>(style);
        return ((font->GetStyleBits() | font->GetRenderBits()) & item->flag) != 0 ? kStateSet : kStateNotSet;
    }
    // Every other choice counts only where this state sets the value
    // itself, not where it is inherited from another state.
    Cy_Variant own;
    if (GetObjProperty(object, item->property, own, pseudo.c_str()) < 0)
        return kStateNotSet;
    Cy_PropertyValue_Interface* ownStyle = StyleValueOf(own, ValueClassOf(item->property));
    if (ownStyle == nullptr || ownStyle->ChkDefault() != 0)
        return kStateNotSet;
    Cy_Variant part;
    if (ownStyle->GetProperty(Cy_XString(item->part), part) < 0)
        return kStateNotSet;
    if (part.GetTag() == CY_VT_BYREF)
        part = part.Deref();
    return SameText(part, item->keyword) ? kStateSet : kStateNotSet;
}

std::string ChoiceText(int state, const std::string& keyword)
{
    return state == kStateSet ? std::string() : keyword;
}

}  // namespace lumide::style
