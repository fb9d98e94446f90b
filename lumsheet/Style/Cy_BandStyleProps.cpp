// A cell band's style properties: its own border and background, the look
// of its selected cells and the default look of its cells, which the
// grid's band style pass resolves into the band's records. How each is
// held, what its getter answers and what a change sets off.
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_GridFormatOwner.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

namespace {

constexpr uint8_t kProbeTag = 0x42;

Cy_PropertyValue_Interface* NewBandValue(Cy_CellBand* band, int prop)
{
    switch (prop) {
    case Cy_CellBand::kBorder:
    case Cy_CellBand::kSelectborder:
    case Cy_CellBand::kSelectline:
    case Cy_CellBand::kCellline: return new Cy_Border(band);
    case Cy_CellBand::kBordertype: return new Cy_BorderType(band);
    case Cy_CellBand::kBackground:
    case Cy_CellBand::kSelectbackground:
    case Cy_CellBand::kCellbackground:
    case Cy_CellBand::kCellbackground2: return new Cy_BackGround(band);
    case Cy_CellBand::kGradation:
    case Cy_CellBand::kSelectgradation:
    case Cy_CellBand::kCellgradation:
    case Cy_CellBand::kCellgradation2: return new Cy_Gradations(band);
    case Cy_CellBand::kSelectlinetype:
    case Cy_CellBand::kCelllinetype: return new Cy_Enum(band, &g_Enum_GridLineType);
    case Cy_CellBand::kSelectfont:
    case Cy_CellBand::kCellfont: return new Cy_Font(band);
    case Cy_CellBand::kSelectcolor:
    case Cy_CellBand::kCellcolor:
    case Cy_CellBand::kCellcolor2: return new Cy_Color(band);
    case Cy_CellBand::kCellpadding: return new Cy_Padding(band);
    case Cy_CellBand::kCellalign: return new Cy_Align(band);
    case Cy_CellBand::kCelllinespace: return new Cy_Scalar(band);
    default: return nullptr;
    }
}

// The border group keeps no text: its values cannot be bound.
bool IsBorderGroup(int prop)
{
    return prop >= Cy_CellBand::kBorder && prop <= Cy_CellBand::kSelectborder;
}

bool IsStyleProp(int prop)
{
    return (prop >= Cy_CellBand::kBorder && prop <= Cy_CellBand::kCellcolor2) || prop == Cy_CellBand::kCelllinespace;
}

}  // namespace

Cy_Object* Cy_CellBand::HeldStyleValue(int prop)
{
    Cy_BindExprProperty& holder = m_props[prop];
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* made = NewBandValue(this, prop);
    return made ? holder.InitNewObject(this, made) : nullptr;
}

int32_t Cy_CellBand::SetStyleProp(int prop, const Cy_Variant& value)
{
    if (!IsStyleProp(prop))
        return 0;
    Cy_BindExprProperty& holder = m_props[prop];
    if (value.IsNull()) {
        holder.SetNull();
    } else {
        (void)HeldStyleValue(prop);
        if (IsBorderGroup(prop) && prop != kSelectborder)
            (void)holder.Cy_StyleProperty::SetValue(value);
        else
            (void)holder.SetValue(value);
    }
    (void)OnChangeStyleValue(Cy_XString(PropName(prop)), value, 0);
    if (IsBorderGroup(prop)) {
        (void)RedrawBand(4);
    } else if (HasStatus(Created)) {
        holder.InitBindExpr(m_owner);
        (void)RedrawBand(4);
    }
    return 0;
}

int32_t Cy_CellBand::GetStyleProp(int prop, Cy_Variant& out)
{
    if (!IsStyleProp(prop))
        return 0;
    Cy_BindExprProperty& holder = m_props[prop];
    if (!IsBorderGroup(prop) && holder.isSetted() && (holder.isBindPrefix() > 0 || holder.isExprPrefix() > 0)) {
        out = Cy_Variant(holder.GetSetValue());
        return 0;
    }
    if (out.GetTag() != kProbeTag)
        (void)HeldStyleValue(prop);
    if (holder.IsNull())
        out = Cy_Variant();
    else
        out.SetObject(holder.GetObject(), 0);
    return 0;
}

int32_t Cy_CellBand::get_border(Cy_Variant& out) { return GetStyleProp(kBorder, out); }
int32_t Cy_CellBand::set_border(const Cy_Variant& value) { return SetStyleProp(kBorder, value); }
int32_t Cy_CellBand::get_bordertype(Cy_Variant& out) { return GetStyleProp(kBordertype, out); }
int32_t Cy_CellBand::set_bordertype(const Cy_Variant& value) { return SetStyleProp(kBordertype, value); }
int32_t Cy_CellBand::get_background(Cy_Variant& out) { return GetStyleProp(kBackground, out); }
int32_t Cy_CellBand::set_background(const Cy_Variant& value) { return SetStyleProp(kBackground, value); }
int32_t Cy_CellBand::get_gradation(Cy_Variant& out) { return GetStyleProp(kGradation, out); }
int32_t Cy_CellBand::set_gradation(const Cy_Variant& value) { return SetStyleProp(kGradation, value); }

namespace {

void SetFixed(Cy_BindExprProperty& holder, const Cy_Variant& value, bool created, Cy_Component* owner)
{
    (void)holder.SetValue(value);
    if (created) {
        (void)holder.InitBindValue(owner);
        (void)holder.InitExprValue(owner);
    }
}

}  // namespace

int32_t Cy_CellBand::set_cellwordwrap(const Cy_Variant& value)
{
    SetFixed(m_props[kCellwordwrap], value, HasStatus(Created), m_owner);
    return OnChangeStyleValue(Cy_XString("cellwordwrap"), value, 0);
}

int32_t Cy_CellBand::set_tooltiptype(const Cy_Variant& value)
{
    SetFixed(m_props[kTooltiptype], value, HasStatus(Created), m_owner);
    return 0;
}

int32_t Cy_CellBand::set_tooltiptext(const Cy_Variant& value)
{
    SetFixed(m_props[kTooltiptext], value, HasStatus(Created), m_owner);
    return 0;
}

int32_t Cy_CellBand::OnChangeStyleValue(const Cy_XString&, const Cy_Variant&, int)
{
    if (!HasStatus(Created))
        return 0;
    if (Cy_GridFormatOwner* grid = Cy_GridFormatOwner::Of(m_owner))
        grid->OnBandStyleChanged(*this);
    (void)RedrawBand(0);
    return 0;
}

int32_t Cy_CellBand::OnChangeStyleValue(unsigned&, const Cy_XString& name, const Cy_Variant& value, int flag)
{
    return OnChangeStyleValue(name, value, flag);
}

int32_t Cy_CellBand::OnApplyCSSObject()
{
    m_hasPseudoStyle = HasNormalOnly() == 0 ? 1 : 0;
    return 0;
}
