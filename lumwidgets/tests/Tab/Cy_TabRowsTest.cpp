// The script tables of the Tab, the tab page and the three tab event
// infos as the platform library reads them: their own rows first with
// their handlers, then the base's; and the infos' index fields.
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "tests/Framework/ScriptTables.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace cy_table_test;

TEST(TabRows, OwnRowsOverTheBases)
{
    const std::vector<ClassCase> cases = {
        {"Cy_Tab", &Cy_Tab::GetMethodMapList, &Cy_TabComponent::GetMethodMapList,
         {
             {"insertTabpage", "insertTabpage(strID,nIdx[,strURL[,strText]])", 3, 1, 1, 0x0,
              Handler(&Cy_Tab::method_insertTabpage)},
             {"removeTabpage", "removeTabpage(nIndex)", 1, 1, 1, 0x0, Handler(&Cy_Tab::method_removeTabpage)},
             {"moveTabpage", "moveTabpage(nFromIndex,nToIndex)", 2, 1, 1, 0x0, Handler(&Cy_Tab::method_moveTabpage)},
             {"getTabpageCount", "getTabpageCount()", 0, 1, 1, 0x0, Handler(&Cy_Tab::method_getTabpageCount)},
             {"getIndex", "getIndex(nXPos,nYPos)", 2, 1, 1, 0x0, Handler(&Cy_Tab::method_getIndex)},
             {"sendToNext", "sendToNext()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_sendToNext)},
             {"sendToBack", "sendToBack()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_sendToBack)},
             {"bringToPrev", "bringToPrev()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_bringToPrev)},
             {"bringToFront", "bringToFornt()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_bringToFront)},
             {"moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 1, 0x0,
              Handler(&Cy_Component::method_moveToNext)},
             {"moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 1, 0x0,
              Handler(&Cy_Component::method_moveToPrev)},
         },
         &Cy_Tab::GetPropertyMapList, &Cy_TabComponent::GetPropertyMapList,
         {
             {"anchor", true, Setter(&Cy_Component::set_anchor), &g_Enum_AnchorSubChild},
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"tabpages", true, kOwnSetter, nullptr},
             {"text", true, Setter(&Cy_Component::set_text), nullptr},
             {"preload", true, kOwnSetter, nullptr},
             {"inheritanceid", true, Setter(&Cy_FormBase::set_inheritanceid), nullptr},
             {"positionstep", true, Setter(&Cy_Component::set_positionstep), &g_Unit_PositionStep},
             {"position", true, Setter(&Cy_Component::set_position), &g_Enum_PositionType},
             {"left", true, Setter(&Cy_Component::set_left), &g_Unit_Position2Type},
             {"top", true, Setter(&Cy_Component::set_top), &g_Unit_Position2Type},
             {"right", true, Setter(&Cy_Component::set_right), &g_Unit_Position2Type},
             {"bottom", true, Setter(&Cy_Component::set_bottom), &g_Unit_Position2Type},
             {"width", true, Setter(&Cy_Component::set_width), &g_Unit_Position2Type},
             {"height", true, Setter(&Cy_Component::set_height), &g_Unit_Position2Type},
             {"position2", true, Setter(&Cy_Component::set_position2), nullptr},
             {"positiontype", true, Setter(&Cy_Component::set_positiontype), &g_Enum_PositionUsingType},
             {"layoutselecttype", true, Setter(&Cy_FormBase::set_layoutselecttype), &g_Enum_LayoutSelectType},
             {"layoutautofittype", true, Setter(&Cy_FormBase::set_layoutautofittype), &g_Enum_LayoutAutoFitType},
             {"canchange", true, nullptr, nullptr},
             {"onchanged", true, nullptr, nullptr},
             {"onextrabuttonclick", true, nullptr, nullptr},
         }},
        {"Cy_Tabpage", &Cy_Tabpage::GetMethodMapList, &Cy_Div::GetMethodMapList,
         {
             {"destroy", "destroy()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_destroy)},
             {"getStepCount", "getStepCount()", 0, 0, 1, 0x0, Handler(&Cy_Tabpage::method_getStepCount)},
             {"setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0, Handler(&Cy_Tabpage::method_setStepIndex)},
             {"sendToNext", "sendToNext()", 0, 1, 1, 0x80, Handler(&Cy_Component::method_sendToNext)},
             {"sendToBack", "sendToBack()", 0, 1, 1, 0x80, Handler(&Cy_Component::method_sendToBack)},
             {"bringToPrev", "bringToPrev()", 0, 1, 1, 0x80, Handler(&Cy_Component::method_bringToPrev)},
             {"bringToFront", "bringToFornt()", 0, 1, 1, 0x80, Handler(&Cy_Component::method_bringToFront)},
             {"moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 1, 0x0,
              Handler(&Cy_Component::method_moveToNext)},
             {"moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 1, 0x0,
              Handler(&Cy_Component::method_moveToPrev)},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", 0, 1, 1, 0x80, Handler(&Cy_Component::method_move)},
             {"resize", "resize(nSx,nSy)", 1, 2, 0, 0x80, Handler(&Cy_Component::method_resize)},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80, Handler(&Cy_Component::method_init)},
             {"show", "show()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_show)},
             {"resetScroll", "resetScroll()", 0, 0, 1, 0x0, Handler(&Cy_Form::method_resetScroll)},
         },
         &Cy_Tabpage::GetPropertyMapList, &Cy_Div::GetPropertyMapList,
         {
             {"left", true, Setter(&Cy_Component::set_left), &g_Unit_Position2Type},
             {"top", true, Setter(&Cy_Component::set_top), &g_Unit_Position2Type},
             {"right", true, Setter(&Cy_Component::set_right), &g_Unit_Position2Type},
             {"bottom", true, Setter(&Cy_Component::set_bottom), &g_Unit_Position2Type},
             {"width", true, Setter(&Cy_Component::set_width), &g_Unit_Position2Type},
             {"height", true, Setter(&Cy_Component::set_height), &g_Unit_Position2Type},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"visible", true, Setter(&Cy_Component::set_visible), nullptr},
             {"anchor", true, Setter(&Cy_Component::set_anchor), nullptr},
             {"displaytext", true, nullptr, nullptr},
             {"titletext", true, Setter(&Cy_FormBase::set_titletext), nullptr},
             {"statustext", true, Setter(&Cy_FormBase::set_statustext), nullptr},
             {"components", true, nullptr, nullptr},
             {"text", true, kOwnSetter, nullptr},
             {"url", true, kOwnSetter, nullptr},
             {"positionstep", true, Setter(&Cy_Component::set_positionstep), &g_Unit_PositionStep},
             {"layoutselecttype", true, Setter(&Cy_FormBase::set_layoutselecttype), &g_Enum_LayoutSelectType},
             {"layoutautofittype", true, Setter(&Cy_FormBase::set_layoutautofittype), &g_Enum_LayoutAutoFitType},
             {"position2", true, Setter(&Cy_Component::set_position2), nullptr},
             {"positiontype", true, Setter(&Cy_Component::set_positiontype), nullptr},
             {"onmouseenter", true, nullptr, nullptr},
             {"onmousemove", true, nullptr, nullptr},
             {"onmouseleave", true, nullptr, nullptr},
         }},
        {"Cy_TabIndexChangeEventInfo", &Cy_TabIndexChangeEventInfo::GetMethodMapList, &Cy_EventInfo::GetMethodMapList,
         {},
         &Cy_TabIndexChangeEventInfo::GetPropertyMapList, &Cy_EventInfo::GetPropertyMapList,
         {
             {"preindex", true, nullptr, nullptr},
             {"postindex", true, nullptr, nullptr},
         }},
        {"Cy_TabMouseEventInfo", &Cy_TabMouseEventInfo::GetMethodMapList, &Cy_MouseEventInfo::GetMethodMapList,
         {},
         &Cy_TabMouseEventInfo::GetPropertyMapList, &Cy_MouseEventInfo::GetPropertyMapList,
         {
             {"index", true, nullptr, nullptr},
         }},
        {"Cy_TabDragEventInfo", &Cy_TabDragEventInfo::GetMethodMapList, &Cy_DragEventInfo::GetMethodMapList,
         {},
         &Cy_TabDragEventInfo::GetPropertyMapList, &Cy_DragEventInfo::GetPropertyMapList,
         {
             {"index", true, nullptr, nullptr},
         }},
    };
    ExpectClassMaps(cases);
}

// The tab page answers to the tab control's status and pseudo names.
TEST(TabRows, TheTabpageTakesTheTabControlsStatusAndPseudoNames)
{
    const Cy_ObjectPtrT<Cy_Tabpage> page(new Cy_Tabpage());
    EXPECT_EQ(page->GetObjStatusMapCount(), 5);
    EXPECT_EQ(page->GetObjPseudoMapCount(), 5);
    ASSERT_NE(page->FindObjStatusInfo("unfocused"), nullptr);
    EXPECT_EQ(page->FindObjStatusInfo("unfocused")->statusValue, 13);
    ASSERT_NE(page->FindObjPseudoInfo("selected"), nullptr);
    EXPECT_EQ(page->FindObjPseudoInfo("selected")->pseudoValue, 14);
    EXPECT_EQ(page->FindObjStatusInfo("mouseover"), nullptr);
}

// Every info starts at 0 and reads what its native setter stored, as a
// 32-bit integer.
TEST(TabRows, TheInfosIndexesReadWhatWasSet)
{
    const Cy_ObjectPtrT<Cy_TabIndexChangeEventInfo> change(new Cy_TabIndexChangeEventInfo());
    const Cy_ObjectPtrT<Cy_TabMouseEventInfo> mouse(new Cy_TabMouseEventInfo());
    const Cy_ObjectPtrT<Cy_TabDragEventInfo> drag(new Cy_TabDragEventInfo());
    Cy_Variant value;
    for (auto [object, name] : std::vector<std::pair<Cy_Object*, const char*>>{
             {change.Get(), "preindex"}, {change.Get(), "postindex"}, {mouse.Get(), "index"}, {drag.Get(), "index"}}) {
        ASSERT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
        EXPECT_EQ(value.Deref().ToInt32(), 0) << name;
        // Read-only to scripts.
        EXPECT_NE(object->SetProperty(Cy_XString(name), Cy_Variant(int32_t(5))), 0) << name;
    }
    (void)change->set_preindex(Cy_Variant(Cy_XString("7")));
    (void)change->set_postindex(Cy_Variant(3.9));
    (void)mouse->set_index(Cy_Variant(int32_t(-1)));
    (void)drag->set_index(Cy_Variant(int32_t(4)));
    EXPECT_EQ(change->GetPreIndex(), 7);
    EXPECT_EQ(change->GetPostIndex(), 3);
    ASSERT_EQ(mouse->GetProperty(Cy_XString("index"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), -1);
    EXPECT_EQ(drag->GetIndex(), 4);
}

}  // namespace
