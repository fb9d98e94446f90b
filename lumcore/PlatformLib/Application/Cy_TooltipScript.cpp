// The tooltip's script surface: four property rows and three method rows
// of its own, merged before the component's, the one-row status table, the
// empty pseudo table, the natives behind them, and the tooltip's row of
// the platform class table (the script class "Tooltip", a sub-object).
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"

#include "lumbase/object/Cy_ClassPublication.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr int32_t kGroupScript = 0x8;

using T = Cy_Tooltip;

// The help text of showTooltip lists three forms. method_showTooltip tells them apart by the
// argument count alone.
const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&T::method_showTooltip>(
        "showTooltip", "showTooltip(nXPos,nYPos)\nshowTooltip(nLeft,nTop,nWidth)\nshowTooltip(nLeft,nTop,nWidth,nHeight)",
        1, 4, 1, 0),
    CyMethodRow<&T::method_hideTooltip>("hideTooltip", "hideTooltip([varReturn])", 1, 1, 1, 0),
    CyMethodRow<&T::method_isShow>("isShow", "isShow()", 1, 0, 1, 0),
});

// Not const, because GetObjStatusMap hands out a pointer to changeable rows.
_MAP_OBJSTATUS_INFO g_statusRows[] = {
    {{CY_MAP_STATUS, "disabled"}, 0x157c1, 2, 1, "disable"},
};

// C++ has no zero-length arrays, so the empty table still needs one blank row.
_MAP_OBJPSEUDO_INFO g_pseudoRows[] = {
    {},
};

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Tooltip> {
    static const _MAP_OBJPROP_INFO properties[4];
};

// constexpr fills the table before any dynamic initialisation runs. The bound must follow the
// number of rows: a fifth row would not compile, and a missing one would leave a blank entry. The
// taborder row goes to the component's own getter and setter.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Tooltip>::properties[4] = {
    CyPropRow<&Cy_Component::ScriptGet<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>(
        "taborder", -1, 0, "TabOrder Property", "-9999", kGroupScript),
    CyPropRow<&T::get_text, &T::set_text>("text", -1, 0, "Text Property", "", kGroupScript),
    CyPropRow<&T::get_usedecorate, &T::set_usedecorate>("usedecorate", -1, 0, "UseDecorate Property", "false",
                                                        kGroupScript),
    CyReadOnly(CyPropRow<&T::get_popupwindow>("popupwindow", -1, 0, "PopupWindow Property", "", kGroupScript)),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tooltip, Cy_Component, Cy_ScriptTable<Cy_Tooltip>::properties, kMethodRows)
CY_IMPLEMENT_STATUS_MAP(Cy_Tooltip, g_statusRows)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Tooltip, g_pseudoRows)

// --- natives -----------------------------------------------------------------------------

int32_t Cy_Tooltip::get_text(Cy_Variant& out) const
{
    out.Set(text);
    return 0;
}

int32_t Cy_Tooltip::set_text(const Cy_Variant& value)
{
    const Cy_XString newText = value.ToString();
    if (newText.Compare(text.GetString()) != 0)
        (void)SetTooltipText(newText);
    return 0;
}

int32_t Cy_Tooltip::get_usedecorate(Cy_Variant& out) const
{
    out.SetBoolean(m_useDecorate);
    return 0;
}

// Normalised to 1 or 0, because IsUseDecorate returns the field as it stands. The value is kept in
// either case; only the repaint depends on IsInit.
int32_t Cy_Tooltip::set_usedecorate(const Cy_Variant& value)
{
    m_useDecorate = value.ToBoolean() ? 1 : 0;
    if (!IsInit())
        Redraw(4);
    return 0;
}

// m_popup is null before OnCreate and after OnDestroy, so a null pointer is what gets handed out
// then.
int32_t Cy_Tooltip::get_popupwindow(Cy_Variant& out) const
{
    out.SetObject(m_popup.Get(), 0);
    return 0;
}

// A rectangle whose width or height runs backwards is turned around, so
// (0, 0, -50, 20) fits (-50, 0, 0, 20).
int32_t Cy_Tooltip::method_showTooltip(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Closing comes before the arguments are looked at, so a call with too few of them still takes
    // down a shown tooltip.
    if (IsShow())
        ClosePopupAndTimer();
    if (!args)
        return 0;
    int32_t shown = 0;
    if (argc >= 4) {
        // The sums are made in 64 bits so that they cannot overflow. With left 2147483600 and
        // width 100, right is 2147483700, which the clamp cuts to 2147483647, leaving a width of
        // 47.
        int64_t left = args[0].ToInt32(), top = args[1].ToInt32();
        int64_t right = left + args[2].ToInt32(), bottom = top + args[3].ToInt32();
        if (right < left)
            std::swap(left, right);
        if (bottom < top)
            std::swap(top, bottom);
        const auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        const Cy_Rect rect(clamp(left), clamp(top), clamp(right), clamp(bottom));
        (void)FitToSize(rect);
        shown = Show(rect.left, rect.top, int32_t(rect.Width()), int32_t(rect.Height()));
    } else if (argc == 3) {
        // FitToSize sets the wanted width, with the same number as a placeholder height.
        // FitToText(1) then keeps that width and takes the height from the text, so the two calls
        // cannot change places.
        const int32_t left = args[0].ToInt32(), top = args[1].ToInt32(), width = args[2].ToInt32();
        (void)FitToSize(Cy_Rect(0, 0, width, width));
        (void)FitToText(1);
        shown = Show(left, top);
    } else if (argc == 2) {
        (void)FitToText(0);
        shown = Show(args[0].ToInt32(), args[1].ToInt32());
    } else {
        return 0;
    }
    // The script receives the return value of Show, not whether the popup is up; isShow answers
    // that. With fewer than two arguments the result stays untouched.
    result.Set(shown);
    return 0;
}

// Unlike Hide, which answers -1 without a popup, this returns 0 in both cases and leaves the
// result untouched.
int32_t Cy_Tooltip::method_hideTooltip(const Cy_Variant*, int, Cy_Variant&)
{
    ClosePopupAndTimer();
    return 0;
}

int32_t Cy_Tooltip::method_isShow(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(IsShow()));
    return 0;
}

CY_PUBLISH_CLASS(Platform, 55, "Tooltip", Cy_Tooltip, 0, CY_CLASSGROUP_SUBOBJECT)
