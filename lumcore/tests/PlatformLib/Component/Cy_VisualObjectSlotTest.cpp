// The visual object's virtual operations keep their fixed slots: every
// library that derives from the class is built against this order, so an
// operation that moves, appears or disappears breaks them all. The run
// follows the object's own (two destructor slots, then 121 operations).
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "tests/doubles/Cy_VirtualSlot.h"

#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using V = Cy_VisualObject;

struct SlotRow {
    std::ptrdiff_t slot;
    const char* name;
};

template <class F>
std::ptrdiff_t Slot(F member)
{
    return CyVirtualSlot(member);
}

// The first slot after the object's run.
constexpr std::ptrdiff_t kFirstVisualSlot = 123;

TEST(Cy_VisualObjectSlots, TheObjectsRunEndsWhereTheVisualRunBegins)
{
    EXPECT_EQ(Slot(&Cy_Object::GetTypeName), 2);
    EXPECT_EQ(Slot(&Cy_Object::method_getNumSetter), kFirstVisualSlot - 1);
    EXPECT_EQ(Slot(&V::GetTypeName), 2);
}

TEST(Cy_VisualObjectSlots, EveryOperationSitsInItsFixedSlot)
{
    const std::vector<SlotRow> run = {
        {Slot(&V::GetObjStatusMapCount), "GetObjStatusMapCount"},
        {Slot(&V::GetObjStatusMap), "GetObjStatusMap"},
        {Slot(&V::FindObjStatusInfo), "FindObjStatusInfo"},
        {Slot(&V::onchange_mode), "onchange_mode"},
        {Slot(&V::onchange_pseudo), "onchange_pseudo"},
        {Slot(&V::GetObjPseudoMapCount), "GetObjPseudoMapCount"},
        {Slot(&V::GetObjPseudoMap), "GetObjPseudoMap"},
        {Slot(&V::FindObjPseudoInfo), "FindObjPseudoInfo"},
        {Slot(&V::get_accessibility), "get_accessibility"},
        {Slot(&V::set_accessibility), "set_accessibility"},
        {Slot(&V::get_background), "get_background"},
        {Slot(&V::set_background), "set_background"},
        {Slot(&V::get_backgroundColor), "get_backgroundColor"},
        {Slot(&V::set_backgroundColor), "set_backgroundColor"},
        {Slot(&V::get_backgroundImage), "get_backgroundImage"},
        {Slot(&V::set_backgroundImage), "set_backgroundImage"},
        {Slot(&V::get_backgroundRepeat), "get_backgroundRepeat"},
        {Slot(&V::set_backgroundRepeat), "set_backgroundRepeat"},
        {Slot(&V::get_backgroundAttachment), "get_backgroundAttachment"},
        {Slot(&V::set_backgroundAttachment), "set_backgroundAttachment"},
        {Slot(&V::get_backgroundPosition), "get_backgroundPosition"},
        {Slot(&V::set_backgroundPosition), "set_backgroundPosition"},
        {Slot(&V::get_bordertype), "get_bordertype"},
        {Slot(&V::set_bordertype), "set_bordertype"},
        {Slot(&V::get_border), "get_border"},
        {Slot(&V::set_border), "set_border"},
        {Slot(&V::get_borderColor), "get_borderColor"},
        {Slot(&V::set_borderColor), "set_borderColor"},
        {Slot(&V::get_borderColor2), "get_borderColor2"},
        {Slot(&V::set_borderColor2), "set_borderColor2"},
        {Slot(&V::get_borderWidth), "get_borderWidth"},
        {Slot(&V::set_borderWidth), "set_borderWidth"},
        {Slot(&V::get_borderStyle), "get_borderStyle"},
        {Slot(&V::set_borderStyle), "set_borderStyle"},
        {Slot(&V::get_borderTop), "get_borderTop"},
        {Slot(&V::set_borderTop), "set_borderTop"},
        {Slot(&V::get_borderRight), "get_borderRight"},
        {Slot(&V::set_borderRight), "set_borderRight"},
        {Slot(&V::get_borderBottom), "get_borderBottom"},
        {Slot(&V::set_borderBottom), "set_borderBottom"},
        {Slot(&V::get_borderLeft), "get_borderLeft"},
        {Slot(&V::set_borderLeft), "set_borderLeft"},
        {Slot(&V::get_borderTopColor), "get_borderTopColor"},
        {Slot(&V::set_borderTopColor), "set_borderTopColor"},
        {Slot(&V::get_borderRightColor), "get_borderRightColor"},
        {Slot(&V::set_borderRightColor), "set_borderRightColor"},
        {Slot(&V::get_borderBottomColor), "get_borderBottomColor"},
        {Slot(&V::set_borderBottomColor), "set_borderBottomColor"},
        {Slot(&V::get_borderLeftColor), "get_borderLeftColor"},
        {Slot(&V::set_borderLeftColor), "set_borderLeftColor"},
        {Slot(&V::get_borderTopWidth), "get_borderTopWidth"},
        {Slot(&V::set_borderTopWidth), "set_borderTopWidth"},
        {Slot(&V::get_borderRightWidth), "get_borderRightWidth"},
        {Slot(&V::set_borderRightWidth), "set_borderRightWidth"},
        {Slot(&V::get_borderBottomWidth), "get_borderBottomWidth"},
        {Slot(&V::set_borderBottomWidth), "set_borderBottomWidth"},
        {Slot(&V::get_borderLeftWidth), "get_borderLeftWidth"},
        {Slot(&V::set_borderLeftWidth), "set_borderLeftWidth"},
        {Slot(&V::get_borderTopStyle), "get_borderTopStyle"},
        {Slot(&V::set_borderTopStyle), "set_borderTopStyle"},
        {Slot(&V::get_borderRightStyle), "get_borderRightStyle"},
        {Slot(&V::set_borderRightStyle), "set_borderRightStyle"},
        {Slot(&V::get_borderLeftStyle), "get_borderLeftStyle"},
        {Slot(&V::set_borderLeftStyle), "set_borderLeftStyle"},
        {Slot(&V::get_focusborder), "get_focusborder"},
        {Slot(&V::set_focusborder), "set_focusborder"},
        {Slot(&V::get_position), "get_position"},
        {Slot(&V::set_position), "set_position"},
        {Slot(&V::get_left), "get_left"},
        {Slot(&V::set_left), "set_left"},
        {Slot(&V::get_right), "get_right"},
        {Slot(&V::set_right), "set_right"},
        {Slot(&V::get_top), "get_top"},
        {Slot(&V::set_top), "set_top"},
        {Slot(&V::get_bottom), "get_bottom"},
        {Slot(&V::set_bottom), "set_bottom"},
        {Slot(&V::get_width), "get_width"},
        {Slot(&V::set_width), "set_width"},
        {Slot(&V::get_height), "get_height"},
        {Slot(&V::set_height), "set_height"},
        {Slot(&V::get_margin), "get_margin"},
        {Slot(&V::set_margin), "set_margin"},
        {Slot(&V::get_marginTop), "get_marginTop"},
        {Slot(&V::set_marginTop), "set_marginTop"},
        {Slot(&V::get_marginRight), "get_marginRight"},
        {Slot(&V::set_marginRight), "set_marginRight"},
        {Slot(&V::get_marginBottom), "get_marginBottom"},
        {Slot(&V::set_marginBottom), "set_marginBottom"},
        {Slot(&V::get_marginLeft), "get_marginLeft"},
        {Slot(&V::set_marginLeft), "set_marginLeft"},
        {Slot(&V::get_padding), "get_padding"},
        {Slot(&V::set_padding), "set_padding"},
        {Slot(&V::get_paddingTop), "get_paddingTop"},
        {Slot(&V::set_paddingTop), "set_paddingTop"},
        {Slot(&V::get_paddingRight), "get_paddingRight"},
        {Slot(&V::set_paddingRight), "set_paddingRight"},
        {Slot(&V::get_paddingBottom), "get_paddingBottom"},
        {Slot(&V::set_paddingBottom), "set_paddingBottom"},
        {Slot(&V::get_paddingLeft), "get_paddingLeft"},
        {Slot(&V::set_paddingLeft), "set_paddingLeft"},
        {Slot(&V::get_color), "get_color"},
        {Slot(&V::set_color), "set_color"},
        {Slot(&V::get_font), "get_font"},
        {Slot(&V::set_font), "set_font"},
        {Slot(&V::get_align), "get_align"},
        {Slot(&V::set_align), "set_align"},
        {Slot(&V::get_cursor), "get_cursor"},
        {Slot(&V::set_cursor), "set_cursor"},
        {Slot(&V::get_opacity), "get_opacity"},
        {Slot(&V::set_opacity), "set_opacity"},
        {Slot(&V::get_shadow), "get_shadow"},
        {Slot(&V::set_shadow), "set_shadow"},
        {Slot(&V::get_blur), "get_blur"},
        {Slot(&V::set_blur), "set_blur"},
        {Slot(&V::get_glow), "get_glow"},
        {Slot(&V::set_glow), "set_glow"},
        {Slot(&V::get_gradation), "get_gradation"},
        {Slot(&V::set_gradation), "set_gradation"},
        {Slot(&V::get_transformation), "get_transformation"},
        {Slot(&V::set_transformation), "set_transformation"},
        {Slot(&V::GetStyleObjectByName), "GetStyleObjectByName"},
        {Slot(&V::OnApplyCSSObject), "OnApplyCSSObject"},
        {Slot(&V::GetParentVisualObject), "GetParentVisualObject"},
        {Slot(&V::GetComponent), "GetComponent"},
        {Slot(&V::GetInlineCSSObject), "GetInlineCSSObject"},
        {Slot(&V::GetCSSObjTypeName), "GetCSSObjTypeName"},
        {Slot(&V::GetCSSObjTypeCode), "GetCSSObjTypeCode"},
        {Slot(&V::SetStyleUseType), "SetStyleUseType"},
        {Slot(&V::GetStyleUseType), "GetStyleUseType"},
        {Slot(&V::CanApplyReadonlyPseudo), "CanApplyReadonlyPseudo"},
        {Slot(&V::SetStyleLinkType), "SetStyleLinkType"},
        {Slot(&V::GetStyleLinkType), "GetStyleLinkType"},
        {Slot(&V::ApplyPseudoClass), "ApplyPseudoClass"},
        {Slot(&V::ClearStyleProperty), "ClearStyleProperty"},
        {Slot(&V::ClearStyleTree), "ClearStyleTree"},
        {Slot(&V::ClearStyleInline), "ClearStyleInline"},
        {Slot(&V::ClearStyleParent), "ClearStyleParent"},
        {Slot(&V::ClearStyleLink), "ClearStyleLink"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, int, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, int, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, const Cy_XString&, int, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, int, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, const Cy_XString&, int, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, int, int, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, int, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, const Cy_XString&, int, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, int, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, Cy_StyleFetcher)"},
        {Slot(static_cast<Cy_Variant (V::*)(Cy_StyleProperty&, const Cy_XString&, Cy_StyleFetcher)>(&V::GetStyleValue)), "GetStyleValue(Cy_StyleProperty&, const Cy_XString&, Cy_StyleFetcher)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, int, Cy_Variant&)>(&V::GetStyleRealValue)), "GetStyleRealValue(unsigned&, const Cy_XString&, int, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(unsigned&, const Cy_XString&, int)>(&V::GetStyleRealValue)), "GetStyleRealValue(unsigned&, const Cy_XString&, int)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, const Cy_XString&, Cy_Variant&)>(&V::GetStyleRealValue)), "GetStyleRealValue(unsigned&, const Cy_XString&, const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(unsigned&, const Cy_XString&, const Cy_XString&)>(&V::GetStyleRealValue)), "GetStyleRealValue(unsigned&, const Cy_XString&, const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, Cy_Variant&)>(&V::GetStyleRealValue)), "GetStyleRealValue(unsigned&, const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(unsigned&, const Cy_XString&)>(&V::GetStyleRealValue)), "GetStyleRealValue(unsigned&, const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, int, Cy_Variant&)>(&V::GetStyleRealValue)), "GetStyleRealValue(const Cy_XString&, int, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_XString&, int)>(&V::GetStyleRealValue)), "GetStyleRealValue(const Cy_XString&, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, const Cy_XString&, Cy_Variant&)>(&V::GetStyleRealValue)), "GetStyleRealValue(const Cy_XString&, const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_XString&, const Cy_XString&)>(&V::GetStyleRealValue)), "GetStyleRealValue(const Cy_XString&, const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, Cy_Variant&)>(&V::GetStyleRealValue)), "GetStyleRealValue(const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_XString&)>(&V::GetStyleRealValue)), "GetStyleRealValue(const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, int, Cy_Variant&)>(&V::GetStyleSetValue)), "GetStyleSetValue(unsigned&, const Cy_XString&, int, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(unsigned&, const Cy_XString&, int)>(&V::GetStyleSetValue)), "GetStyleSetValue(unsigned&, const Cy_XString&, int)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, const Cy_XString&, Cy_Variant&)>(&V::GetStyleSetValue)), "GetStyleSetValue(unsigned&, const Cy_XString&, const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(unsigned&, const Cy_XString&, const Cy_XString&)>(&V::GetStyleSetValue)), "GetStyleSetValue(unsigned&, const Cy_XString&, const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, Cy_Variant&)>(&V::GetStyleSetValue)), "GetStyleSetValue(unsigned&, const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(unsigned&, const Cy_XString&)>(&V::GetStyleSetValue)), "GetStyleSetValue(unsigned&, const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, int, Cy_Variant&)>(&V::GetStyleSetValue)), "GetStyleSetValue(const Cy_XString&, int, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_XString&, int)>(&V::GetStyleSetValue)), "GetStyleSetValue(const Cy_XString&, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, const Cy_XString&, Cy_Variant&)>(&V::GetStyleSetValue)), "GetStyleSetValue(const Cy_XString&, const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_XString&, const Cy_XString&)>(&V::GetStyleSetValue)), "GetStyleSetValue(const Cy_XString&, const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, Cy_Variant&)>(&V::GetStyleSetValue)), "GetStyleSetValue(const Cy_XString&, Cy_Variant&)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_XString&)>(&V::GetStyleSetValue)), "GetStyleSetValue(const Cy_XString&)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_Object*, Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, int, int)>(&V::GetRefStyleValue)), "GetRefStyleValue(const Cy_Object*, Cy_StyleProperty&, unsigned&, const Cy_XString&, Cy_Variant&, int, int, int)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_Object*, Cy_StyleProperty&, unsigned&, const Cy_XString&, int, int, int)>(&V::GetRefStyleValue)), "GetRefStyleValue(const Cy_Object*, Cy_StyleProperty&, unsigned&, const Cy_XString&, int, int, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_Object*, Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, int, int)>(&V::GetRefStyleValue)), "GetRefStyleValue(const Cy_Object*, Cy_StyleProperty&, const Cy_XString&, Cy_Variant&, int, int, int)"},
        {Slot(static_cast<Cy_Variant (V::*)(const Cy_Object*, Cy_StyleProperty&, const Cy_XString&, int, int, int)>(&V::GetRefStyleValue)), "GetRefStyleValue(const Cy_Object*, Cy_StyleProperty&, const Cy_XString&, int, int, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant&, int, int, int)>(&V::OnRequestRefStyleValue)), "OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant&, int, int, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant&, int)>(&V::OnRequestRefStyleValue)), "OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant&, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_Object*, const Cy_XString&, Cy_Variant&, int, int, int)>(&V::OnRequestRefStyleValue)), "OnRequestRefStyleValue(const Cy_Object*, const Cy_XString&, Cy_Variant&, int, int, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_Object*, const Cy_XString&, Cy_Variant&, int)>(&V::OnRequestRefStyleValue)), "OnRequestRefStyleValue(const Cy_Object*, const Cy_XString&, Cy_Variant&, int)"},
        {Slot(static_cast<int32_t (V::*)(unsigned&, const Cy_XString&, const Cy_Variant&, int)>(&V::OnChangeStyleValue)), "OnChangeStyleValue(unsigned&, const Cy_XString&, const Cy_Variant&, int)"},
        {Slot(static_cast<int32_t (V::*)(const Cy_XString&, const Cy_Variant&, int)>(&V::OnChangeStyleValue)), "OnChangeStyleValue(const Cy_XString&, const Cy_Variant&, int)"},
        {Slot(&V::FindPseudo), "FindPseudo"},
        {Slot(&V::GetCurPseudo), "GetCurPseudo"},
        {Slot(&V::HasNormalOnly), "HasNormalOnly"},
        {Slot(&V::HasPseudo), "HasPseudo"},
        {Slot(&V::Redraw), "Redraw"},
        {Slot(&V::SubPropertyRedraw), "SubPropertyRedraw"},
        {Slot(&V::GetAccessibleRole), "GetAccessibleRole"},
        {Slot(&V::GetAccessibleChildCount), "GetAccessibleChildCount"},
        {Slot(&V::GetAccessibleChild), "GetAccessibleChild"},
        {Slot(&V::FindAccessibleChild), "FindAccessibleChild"},
        {Slot(&V::GetAccessibleState), "GetAccessibleState"},
        {Slot(&V::AccessibleHitTest), "AccessibleHitTest"},
        {Slot(&V::GetAccessibleInfo), "GetAccessibleInfo"},
        {Slot(&V::GetAccessibleSelection), "GetAccessibleSelection"},
        {Slot(&V::AccessibleSelect), "AccessibleSelect"},
        {Slot(&V::AccessibleFocus), "AccessibleFocus"},
        {Slot(&V::AccessibleDoDefaultAction), "AccessibleDoDefaultAction"},
        {Slot(&V::GetAccessibleDefaultAction), "GetAccessibleDefaultAction"},
        {Slot(&V::GetAccessibleValue), "GetAccessibleValue"},
        {Slot(&V::GetAccessibleText), "GetAccessibleText"},
        {Slot(&V::GetAccessibleName), "GetAccessibleName"},
        {Slot(&V::GetAccessibleDescription), "GetAccessibleDescription"},
        {Slot(&V::GetAccessibleLabel), "GetAccessibleLabel"},
        {Slot(&V::AccessibleLocation), "AccessibleLocation"},
        {Slot(&V::NotifyEvent), "NotifyEvent"},
        {Slot(&V::GetAccessibleParent), "GetAccessibleParent"},
        {Slot(&V::GetAccessibleEnable), "GetAccessibleEnable"},
        {Slot(&V::GetParentAccessibleName), "GetParentAccessibleName"},
        {Slot(&V::OnRequestParentAccessibleName), "OnRequestParentAccessibleName"},
        {Slot(&V::GetParentVisualBase), "GetParentVisualBase"},
        {Slot(&V::RequestRefStyleChildCtrl), "RequestRefStyleChildCtrl"},
        {Slot(&V::OnRequestRefStyleChildCtrl), "OnRequestRefStyleChildCtrl"},
        {Slot(&V::RequestOperationChildCtrl), "RequestOperationChildCtrl"},
        {Slot(&V::OnRequestOperationChildCtrl), "OnRequestOperationChildCtrl"},
        {Slot(&V::ReservedMethod), "ReservedMethod"},
    };
    ASSERT_EQ(run.size(), 223u);
    for (size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(run[i].slot, kFirstVisualSlot + static_cast<std::ptrdiff_t>(i)) << run[i].name;
}

TEST(Cy_VisualObjectSlots, HelpersOutsideTheRunAreNotVirtual)
{
    EXPECT_EQ(Slot(&V::OwnStyleValue), -1);
    EXPECT_EQ(Slot(&V::SetOwnStyleText), -1);
    EXPECT_EQ(Slot(&V::NewStyleValue), -1);
    EXPECT_EQ(Slot(&V::ConfirmStyleVariables), -1);
    EXPECT_EQ(Slot(&V::GetAccessible), -1);
}

}  // namespace
