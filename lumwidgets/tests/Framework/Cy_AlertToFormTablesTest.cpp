// The script tables of the first units in load order, from the alert to the
// form, as the platform library reads them: each class's own method rows
// (names, signature texts, handlers, the two extras, support codes, flags)
// ahead of the rows of the class its map merges with, the property rows the
// library completes with the platform library's handlers and keyword
// tables, the keyword tables these units export, and what a call of a row
// reaches.
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Dialog/Cy_FileDialog.h"
#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/File/Cy_FileDownload.h"
#include "lumwidgets/File/Cy_FileUpload.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_LoadTimeInit.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Menu/Cy_Menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

template <class F>
CY_METHOD_HANDLER H(F handler)
{
    return static_cast<CY_METHOD_HANDLER>(handler);
}

struct MethodCase {
    const char* name;
    const char* signature;
    CY_METHOD_HANDLER handler;  // null: the class's own, not built yet
    int32_t extra1;
    int32_t extra2;
    int32_t support;
    uint32_t flags;
};

struct PropertyCase {
    const char* name;
    bool getter;
    bool setter;
    const void* table;
};

struct ClassCase {
    const char* name;
    CyMapListFunc methods;
    CyMapListFunc methodBase;
    std::vector<MethodCase> methodRows;
    CyMapListFunc properties;
    CyMapListFunc propertyBase;
    std::vector<PropertyCase> propertyRows;
};

const std::vector<ClassCase>& Cases()
{
    static const std::vector<ClassCase> cases = {
        {"Cy_Alert", &Cy_Alert::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 0, 1, 0, 0x0},
         },
         &Cy_Alert::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList,
         {
             {"dropformat", true, true, &g_Enum_DropFormatType},
             {"titleheight", false, false, &g_Unit_Size},
             {"iconsize", false, false, &g_Unit_Size},
             {"buttonwidth", false, false, &g_Unit_Size},
             {"buttonheight", false, false, &g_Unit_Size},
         }},
        {"Cy_ApplicationMenu", &Cy_ApplicationMenu::GetMethodMapList, &Cy_Menu::GetMethodMapList,
         {
             {"constructor",
              "constructor(strid[,nLeft,nTop,nRight,nBottm])", H(&Cy_Component::method_constructor), 0, 5, 0, 0x80},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm])", H(&Cy_Component::method_init), 0, 5, 0, 0x80},
             {"destroy", "destroy()", H(&Cy_Component::method_destroy), 0, 0, 0, 0x80},
             {"show", "show()", H(&Cy_Component::method_show), 1, 0, 0, 0x80},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", H(&Cy_Component::method_move), 1, 4, 0, 0x80},
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 0, 0, 0, 0x80},
         },
         &Cy_ApplicationMenu::GetPropertyMapList, &Cy_Menu::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
         }},
        {"Cy_Button", &Cy_Button::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 1, 0, 1, 0x0},
             {"move", "move(nLeft,nTop[,nRight,nBottom])", H(&Cy_Component::method_move), 1, 0, 1, 0x0},
             {"resize", "resize(nSx,nSy)", H(&Cy_Component::method_resize), 1, 2, 1, 0x0},
             {"redraw", "redraw()", H(&Cy_Component::method_redraw), 0, 0, 0, 0x0},
             {"click", "click()", H(&Cy_Button::method_click), 1, 0, 1, 0x0},
             {"setSelectStatus", "setSelectStatus(bSelect)", H(&Cy_Button::method_setSelectStatus), 1, 1, 1, 0x0},
             {"toggleSelectStatus", "toggleSelectStatus()", H(&Cy_Button::method_toggleSelectStatus), 1, 0, 1, 0x0},
             {"getSelectStatus", "getSelectStatus()", H(&Cy_Button::method_getSelectStatus), 1, 0, 1, 0x0},
         },
         &Cy_Button::GetPropertyMapList, &Cy_Component::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"text", true, true, nullptr},
             {"expr", true, true, nullptr},
             {"displaytext", true, false, nullptr},
             {"pusheddrawoffset", true, true, &g_Unit_Point},
             {"backgroundimagemode", true, true, &g_Enum_BackgroundImageMode},
             {"wordwrap", true, true, &g_Enum_WordWrapType},
         }},
        {"Cy_Calendar", &Cy_Calendar::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 1, 0, 1, 0x0},
             {"getDay", "getDay()", nullptr, 0, 1, 1, 0x0},
             {"getDayOfWeek", "getDayOfWeek()", nullptr, 0, 1, 1, 0x0},
             {"getMonth", "getMonth()", nullptr, 0, 1, 1, 0x0},
             {"getYear", "getYear()", nullptr, 0, 1, 1, 0x0},
             {"dropdown", "dropdown()", nullptr, 0, 0, 1, 0x0},
             {"getCaretPos", "getCaretPos()", nullptr, 0, 0, 1, 0x0},
             {"setCaretPos", "setCaretPos(nIndex)", nullptr, 0, 1, 1, 0x0},
             {"getSelect", "getSelect()", nullptr, 0, 0, 1, 0x0},
             {"setSelect", "setSelect(nStart,nEnd)", nullptr, 0, 2, 1, 0x0},
             {"getSelectedText", "getSelectedText()", nullptr, 0, 0, 1, 0x0},
             {"isAboveSelected", "isAboveSelected()", nullptr, 0, 0, 0, 0x0},
             {"updateToDataset", "updateToDataset()", nullptr, 0, 0, 1, 0x0},
             {"getInnerDataset", "getInnerDataset()", nullptr, 0, 1, 1, 0x0},
             {"setInnerDataset", "setInnerDataset(objDataset)", nullptr, 1, 0, 1, 0x0},
             {"isDropdown", "isDropdown()", nullptr, 0, 0, 1, 0x0},
             {"closeDropdown", "closeDropdown()", nullptr, 0, 0, 0, 0x0},
         },
         &Cy_Calendar::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"displaytext", true, false, nullptr},
             {"dropformat", false, false, &g_Enum_DropFormatType},
             {"locale", false, false, &g_Enum_LocaleCode},
             {"daysize", false, false, &g_Unit_Size},
             {"popupsize", false, false, &g_Unit_Size},
         }},
        {"Cy_CheckBox", &Cy_CheckBox::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 1, 0, 1, 0x0},
             {"isChecked", "isChecked()", nullptr, 1, 0, 1, 0x0},
             {"updateToDataset", "updateToDataset()", nullptr, 0, 0, 1, 0x0},
         },
         &Cy_CheckBox::GetPropertyMapList, &Cy_Component::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"expr", true, true, nullptr},
             {"displaytext", true, false, nullptr},
             {"buttonsize", false, false, &g_Unit_Size},
             {"buttonbackgroundimagemode", false, false, &g_Enum_BackgroundImageMode},
         }},
        {"Cy_Combo", &Cy_Combo::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 0, 1, 1, 0x0},
             {"getCount", "getCount()", nullptr, 0, 1, 1, 0x0},
             {"getCaretPos", "getCaretPos()", nullptr, 0, 0, 1, 0x0},
             {"setCaretPos", "setCaretPos(nIndex)", nullptr, 0, 1, 0, 0x0},
             {"getSelect", "getSelect()", nullptr, 0, 0, 1, 0x0},
             {"setSelect", "setSelect(nStart,nEnd)", nullptr, 0, 2, 1, 0x0},
             {"getSelectedText", "getSelectedText()", nullptr, 0, 0, 1, 0x0},
             {"setSelectedText", "setSelectedText(strText)", nullptr, 0, 1, 1, 0x0},
             {"dropdown", "dropdown()", nullptr, 0, 0, 1, 0x0},
             {"isAboveSelected", "isAboveSelected()", nullptr, 0, 0, 0, 0x0},
             {"updateToDataset", "updateToDataset()", nullptr, 0, 0, 1, 0x0},
             {"getInnerDataset", "getInnerDataset()", nullptr, 0, 1, 1, 0x0},
             {"setInnerDataset", "setInnerDataset(objDataset)", nullptr, 1, 0, 1, 0x0},
             {"isDropdown", "isDropdown()", nullptr, 0, 0, 1, 0x0},
             {"closeDropdown", "closeDropdown()", nullptr, 0, 0, 0, 0x0},
         },
         &Cy_Combo::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"dropformat", false, false, &g_Enum_DropFormatType},
             {"itemheight", false, false, &g_Unit_Size},
         }},
        {"Cy_Confirm", &Cy_Confirm::GetMethodMapList, &Cy_Alert::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 0, 1, 0, 0x0},
         },
         &Cy_Confirm::GetPropertyMapList, &Cy_Alert::GetPropertyMapList,
         {
             {"dropformat", true, true, &g_Enum_DropFormatType},
             {"titleheight", false, false, &g_Unit_Size},
             {"iconsize", false, false, &g_Unit_Size},
             {"buttonwidth", false, false, &g_Unit_Size},
             {"buttonheight", false, false, &g_Unit_Size},
         }},
        {"Cy_DatePicker", &Cy_DatePicker::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"getCount", "getCount()", nullptr, 0, 1, 0, 0x0},
         },
         &Cy_DatePicker::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList,
         {
             {"daysize", false, false, &g_Unit_Size},
             {"headerheight", false, false, &g_Unit_Size},
         }},
        {"Cy_Div", &Cy_Div::GetMethodMapList, &Cy_Form::GetMethodMapList,
         {
             {"reload", "reload()", nullptr, 0, 0, 1, 0x0},
             {"resize", "resize(nSx,nSy)", H(&Cy_Component::method_resize), 1, 2, 1, 0x0},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", H(&Cy_Component::method_move), 0, 1, 1, 0x0},
             {"sendToNext", "sendToNext()", H(&Cy_Component::method_sendToNext), 0, 1, 1, 0x0},
             {"sendToBack", "sendToBack()", H(&Cy_Component::method_sendToBack), 0, 1, 1, 0x0},
             {"bringToPrev", "bringToPrev()", H(&Cy_Component::method_bringToPrev), 0, 1, 1, 0x0},
             {"bringToFront", "bringToFornt()", H(&Cy_Component::method_bringToFront), 0, 1, 1, 0x0},
             {"moveToNext",
              "moveToNext(objTarget)\nmoveToNext(strTargetid)", H(&Cy_Component::method_moveToNext), 0, 1, 1, 0x0},
             {"moveToPrev",
              "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", H(&Cy_Component::method_moveToPrev), 0, 1, 1, 0x0},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm])", H(&Cy_Component::method_init), 0, 5, 1, 0x0},
             {"show", "show()", H(&Cy_Component::method_show), 1, 0, 1, 0x0},
             {"destroy", "destroy()", H(&Cy_FormBase::method_destroy), 0, 0, 1, 0x0},
             {"getStepCount", "getStepCount()", H(&Cy_FormBase::method_getStepCount), 0, 0, 1, 0x0},
             {"setStepIndex", "setStepIndex(nIndex)", H(&Cy_FormBase::method_setStepIndex), 0, 1, 1, 0x0},
             {"getStepIndex", "getStepIndex()", H(&Cy_FormBase::method_getStepIndex), 0, 0, 1, 0x0},
             {"getFocus", "getFocus()", H(&Cy_FormBase::method_getFocus), 1, 0, 1, 0x80},
             {"close", "close()", H(&Cy_FormBase::method_close), 0, 0, 0, 0x80},
             {"go", "go(strURL)", H(&Cy_FormBase::method_go), 0, 1, 1, 0x80},
             {"loadStyle", "loadStyle(strURL[, bClear])", H(&Cy_FormBase::method_loadStyle), 0, 1, 1, 0x80},
             {"reload", "reload()", H(&Cy_FormBase::method_reload), 0, 0, 1, 0x80},
             {"alert", "alert(strText[, strCaption])", H(&Cy_FormBase::method_alert), 1, 0, 2, 0x80},
             {"confirm", "confirm(strText[, strCaption])", H(&Cy_FormBase::method_confirm), 1, 0, 2, 0x80},
             {"sleep", "sleep(msec)", H(&Cy_FormBase::method_sleep), 0, 1, 1, 0x80},
             {"transaction",
              "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,"
              "strCallbackFunc[,bAsync[,bBinary]])",
              H(&Cy_FormBase::method_transaction), 0, 6, 1, 0x80},
             {"setTimer", "setTimer(nEventID,nElapse)", H(&Cy_FormBase::method_setTimer), 0, 2, 1, 0x80},
             {"killTimer", "killTimer(nEventID)", H(&Cy_FormBase::method_killTimer), 0, 1, 1, 0x80},
             {"setWaitCursor", "setWaitCursor([bWaitFlag])", H(&Cy_FormBase::method_setWaitCursor), 0, 1, 1, 0x80},
         },
         &Cy_Div::GetPropertyMapList, &Cy_Form::GetPropertyMapList,
         {
             {"anchor", true, true, &g_Enum_AnchorSubChild},
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"classname", true, true, nullptr},
             {"text", true, true, nullptr},
             {"positionstep", true, true, &g_Unit_PositionStep},
             {"layoutselecttype", true, true, &g_Enum_LayoutSelectType},
             {"position", false, false, &g_Enum_PositionType},
             {"left", false, false, &g_Unit_Position2Type},
             {"top", false, false, &g_Unit_Position2Type},
             {"right", false, false, &g_Unit_Position2Type},
             {"bottom", false, false, &g_Unit_Position2Type},
             {"width", false, false, &g_Unit_Position2Type},
             {"height", false, false, &g_Unit_Position2Type},
             {"position2", true, true, nullptr},
             {"positiontype", true, true, &g_Enum_PositionUsingType},
             {"titletext", true, true, nullptr},
             {"statustext", true, true, nullptr},
             {"components", true, false, nullptr},
             {"locale", true, true, &g_Enum_LocaleCode},
             {"inheritanceid", true, true, nullptr},
             {"layoutautofittype", true, true, &g_Enum_LayoutAutoFitType},
         }},
        {"Cy_Edit", &Cy_Edit::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 0, 0, 1, 0x0},
             {"getCaretPos", "getCaretPos([nPos])", nullptr, 0, 0, 1, 0x0},
             {"setCaretPos", "setCaretPos(nIndex)", nullptr, 0, 1, 1, 0x0},
             {"getSelect", "getSelect([nBegin[,nEnd]])", nullptr, 0, 0, 1, 0x0},
             {"setSelect", "setSelect([[nStart][,nEnd]])", nullptr, 0, 2, 1, 0x0},
             {"getSelectedText", "getSelectedText()", nullptr, 0, 0, 1, 0x0},
             {"setSelectedText", "setSelectedText(strText)", nullptr, 0, 1, 1, 0x0},
             {"isAboveSelected", "isAboveSelected()", nullptr, 0, 0, 0, 0x0},
             {"getLength", "getLength([strLengthunit])", nullptr, 0, 1, 1, 0x0},
             {"updateToDataset", "updateToDataset()", nullptr, 0, 1, 1, 0x0},
         },
         &Cy_Edit::GetPropertyMapList, &Cy_Component::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
         }},
        {"Cy_FileDialog", &Cy_FileDialog::GetMethodMapList, &Cy_Object::GetMethodMapList,
         {
             {"open", "open(strTitle, strMode[, strFilePath[, strFileName]])", nullptr, 1001, 3, 1, 0x0},
         },
         &Cy_FileDialog::GetPropertyMapList, &Cy_Object::GetPropertyMapList,
         {

         }},
        {"Cy_FileDownload", &Cy_FileDownload::GetMethodMapList, &Cy_Static::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 1, 0, 1, 0x0},
             {"download", "download([strUrl])", nullptr, 1, 1, 2, 0x0},
         },
         &Cy_FileDownload::GetPropertyMapList, &Cy_Static::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
         }},
        {"Cy_FileUpload", &Cy_FileUpload::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 1, 0, 1, 0x0},
             {"appendItem", "appendItem()", nullptr, 1, 0, 1, 0x0},
             {"deleteItem", "deleteItem(nIndex)", nullptr, 1, 1, 1, 0x0},
             {"upload", "upload([strUrl])", nullptr, 1, 1, 1, 0x0},
             {"getItemCount", "getItemCount([bHasValue])", nullptr, 1, 1, 1, 0x0},
             {"hasValue", "hasValue(nIndex)", nullptr, 1, 1, 1, 0x0},
             {"getItemIndex", "getItemIndex(obj)", nullptr, 1, 1, 1, 0x0},
             {"getValue", "getValue(nIndex)", nullptr, 1, 1, 1, 0x0},
             {"getInnerDataset", "getInnerDataset()", nullptr, 0, 1, 1, 0x0},
             {"setInnerDataset", "setInnerDataset(objDataset)", nullptr, 1, 0, 1, 0x0},
         },
         &Cy_FileUpload::GetPropertyMapList, &Cy_ContainerNcComponent::GetPropertyMapList,
         {
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"scrollbars", false, false, &g_Enum_ScrollType},
             {"dropformat", true, true, &g_Enum_DropFormatType},
             {"itemheight", false, false, &g_Unit_Size},
             {"buttonsize", false, false, &g_Unit_Size},
             {"selectscrollmode", true, true, &g_Enum_SelectScrollMode},
             {"dragscrolltype", true, true, &g_Enum_DragScrollType},
         }},
        {"Cy_Form", &Cy_Form::GetMethodMapList, &Cy_FormBase::GetMethodMapList,
         {
             {"setFocus", "setFocus()", H(&Cy_Component::method_setFocus), 1, 0, 1, 0x0},
             {"resetScroll", "resetScroll()", nullptr, 0, 0, 1, 0x0},
             {"updateWindow", "updateWindow()", nullptr, 0, 0, 0, 0x0},
         },
         &Cy_Form::GetPropertyMapList, &Cy_FormBase::GetPropertyMapList,
         {
             {"titletext", true, true, nullptr},
             {"statustext", true, true, nullptr},
             {"name", true, true, nullptr},
             {"taborder", true, true, nullptr},
             {"tabstop", true, true, nullptr},
             {"text", true, true, nullptr},
         }},
    };
    return cases;
}

template <class Row>
const Row* At(const Cy_ObjectMapPtr& map, int index)
{
    if constexpr (std::is_same_v<Row, _MAP_OBJMETHOD_INFO>)
        return CyObjMapMethodAt(map, index);
    else
        return CyObjMapPropAt(map, index);
}

template <class Row>
const Row* Find(const Cy_ObjectMapPtr& map, const char* name)
{
    if constexpr (std::is_same_v<Row, _MAP_OBJMETHOD_INFO>)
        return CyObjMapFindMethod(map, name);
    else
        return CyObjMapFindProp(map, name);
}

// The class's own entries first, then exactly the base map's entries whose
// names the class lacks, in the base map's order and pointing at the base's
// rows: what merging with that base and no other gives. Answers the names
// of the own entries.
template <class Row>
std::vector<std::string> ExpectMergedWith(const char* what, const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base)
{
    std::vector<std::string> own;
    const int count = CyObjMapCount(map);
    int index = 0;
    for (; index < count; ++index) {
        const Row* row = At<Row>(map, index);
        if (Find<Row>(base, row->item.name) == row)
            break;
        own.push_back(row->item.name);
    }
    const std::set<std::string> ownNames(own.begin(), own.end());
    EXPECT_EQ(ownNames.size(), own.size()) << what;
    std::vector<const Row*> expected;
    for (int i = 0; i < CyObjMapCount(base); ++i)
        if (!ownNames.count(At<Row>(base, i)->item.name))
            expected.push_back(At<Row>(base, i));
    EXPECT_EQ(count - index, int(expected.size())) << what;
    for (size_t i = 0; i < expected.size() && index + int(i) < count; ++i)
        EXPECT_EQ(At<Row>(map, index + int(i)), expected[i]) << what << " entry " << index + i;
    return own;
}

void ExpectMethodTables()
{
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Cy_ObjectMapPtr& map = c.methods();
        ASSERT_GT(CyObjMapCount(map), 0);
        const std::vector<std::string> own = ExpectMergedWith<_MAP_OBJMETHOD_INFO>("methods", map, c.methodBase());
        // A repeated name keeps its first row.
        std::vector<const MethodCase*> firsts;
        std::set<std::string> seen;
        for (const MethodCase& row : c.methodRows)
            if (seen.insert(row.name).second)
                firsts.push_back(&row);
        ASSERT_EQ(own.size(), firsts.size());
        for (size_t i = 0; i < firsts.size(); ++i) {
            const MethodCase& want = *firsts[i];
            const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(map, int(i));
            EXPECT_STREQ(row->item.name, want.name) << i;
            EXPECT_EQ(row->item.kind, uint32_t(CY_MAP_METHOD)) << want.name;
            EXPECT_EQ(row->info.callKind, 1) << want.name;
            EXPECT_STREQ(row->info.helpText, want.signature) << want.name;
            EXPECT_TRUE(row->info.handler.byValue == want.handler) << want.name;
            EXPECT_EQ(row->info.methodTag, want.extra1) << want.name;
            EXPECT_EQ(row->info.methodCount, want.extra2) << want.name;
            EXPECT_EQ(row->info.methodFlag, want.support) << want.name;
            EXPECT_EQ(row->info.accessFlags, want.flags) << want.name;
        }
    }
}

void ExpectPropertyTables()
{
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Cy_ObjectMapPtr& map = c.properties();
        const std::vector<std::string> own = ExpectMergedWith<_MAP_OBJPROP_INFO>("properties", map, c.propertyBase());
        for (const PropertyCase& want : c.propertyRows) {
            const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, want.name);
            ASSERT_NE(row, nullptr) << want.name;
            EXPECT_NE(CyObjMapFindProp(c.propertyBase(), want.name), row) << want.name << " is the class's own row";
            EXPECT_EQ(row->info.callKind, 1) << want.name;
            EXPECT_EQ(CyHasGetter(&row->info), want.getter) << want.name;
            EXPECT_EQ(CyHasSetter(&row->info), want.setter) << want.name;
            EXPECT_EQ(row->info.valueTable, want.table) << want.name;
        }
        // Beyond the button, whose table is complete, the listed rows are
        // all the class has of its own so far, in the listed order.
        if (std::string(c.name) != "Cy_Button") {
            ASSERT_EQ(own.size(), c.propertyRows.size());
            for (size_t i = 0; i < own.size(); ++i)
                EXPECT_EQ(own[i], c.propertyRows[i].name) << i;
        }
    }
}

TEST(AlertToFormTables, OwnMethodRowsComeFirstAsListedThenTheNamedBase)
{
    ExpectMethodTables();
}

TEST(AlertToFormTables, CompletedPropertyRowsCarryTheirHandlersAndTables)
{
    ExpectPropertyTables();
}

// An instance made the way the platform library makes one, through the
// class's class object.
template <class Class>
Cy_ObjectPtr Make()
{
    auto* classObject = Class::GetClassObject();
    EXPECT_NE(classObject, nullptr);
    return Cy_ObjectPtr(classObject ? classObject->CreateInstanceObject() : nullptr);
}

TEST(AlertToFormTables, TheDivsSecondReloadRowIsHiddenByItsFirst)
{
    const Cy_ObjectMapPtr& map = Cy_Div::GetMethodMapList();
    const std::vector<std::string> own =
        ExpectMergedWith<_MAP_OBJMETHOD_INFO>("div", map, Cy_Form::GetMethodMapList());
    EXPECT_EQ(own.size(), 26u);
    Cy_ObjectPtr div = Make<Cy_Div>();
    ASSERT_TRUE(div);
    const _MAP_OBJMETHOD_INFO* reload = div->FindObjMethodInfo("reload");
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(reload->info.accessFlags, 0u);
    EXPECT_TRUE(reload->info.handler.byValue == nullptr);
    // The div's own reload answers, not the form base's.
    Cy_Variant result;
    EXPECT_EQ(div->CallMethod(Cy_XString("reload"), nullptr, 0, result), CY_E_INTERNAL);

    // bringToFront is found by its name; the misspelt signature is only
    // what the tools show.
    const _MAP_OBJMETHOD_INFO* front = div->FindObjMethodInfo("bringToFront");
    ASSERT_NE(front, nullptr);
    EXPECT_STREQ(front->info.helpText, "bringToFornt()");
    EXPECT_TRUE(front->info.handler.byValue == H(&Cy_Component::method_bringToFront));
    EXPECT_EQ(div->FindObjMethodInfo("bringToFornt"), nullptr);
    EXPECT_EQ(div->CallMethod(Cy_XString("bringToFornt"), nullptr, 0, result), CY_NO_MEMBER);
}

TEST(AlertToFormTables, RowsTheToolsTreatApart)
{
    // Every row of the application menu stays out of script completion.
    const Cy_ObjectMapPtr& menu = Cy_ApplicationMenu::GetMethodMapList();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CyObjMapMethodAt(menu, i)->info.accessFlags, 0x80u) << CyObjMapMethodAt(menu, i)->item.name;
    // The file dialog's methods are numbered from 1001.
    EXPECT_EQ(CyObjMapFindMethod(Cy_FileDialog::GetMethodMapList(), "open")->info.methodTag, 1001);
    // The file upload's properties include the scroll base's bars and
    // events, its methods only the component's.
    for (const char* name : {"hscrollbar", "vscrollbar", "ondragscroll"}) {
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(Cy_FileUpload::GetPropertyMapList(), name);
        EXPECT_NE(row, nullptr) << name;
        EXPECT_EQ(row, CyObjMapFindProp(Cy_ContainerNcComponent::GetPropertyMapList(), name)) << name;
        EXPECT_EQ(CyObjMapFindProp(Cy_Component::GetPropertyMapList(), name), nullptr) << name;
    }
}

TEST(AlertToFormTables, CallsReachTheWiredHandlersAndUnbuiltOnesAnswerInternal)
{
    // A completed row reads and writes through the platform library's
    // accessors.
    Cy_ObjectPtr box = Make<Cy_CheckBox>();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->SetProperty(Cy_XString("taborder"), Cy_Variant(5)), 0);
    Cy_Variant order;
    ASSERT_EQ(box->GetProperty(Cy_XString("taborder"), order), 0);
    EXPECT_EQ(order.Deref().ToInt32(), 5);

    struct Unbuilt {
        Cy_ObjectPtr object;
        const char* method;
    };
    const Unbuilt calls[] = {
        {Make<Cy_Calendar>(), "getDay"},
        {Make<Cy_Combo>(), "getCount"},
        {Make<Cy_Edit>(), "getCaretPos"},
        {Make<Cy_FileUpload>(), "appendItem"},
        {Make<Cy_Form>(), "resetScroll"},
    };
    for (const Unbuilt& call : calls) {
        ASSERT_TRUE(call.object) << call.method;
        Cy_Variant result;
        EXPECT_EQ(call.object->CallMethod(Cy_XString(call.method), nullptr, 0, result), CY_E_INTERNAL) << call.method;
    }
}

TEST(AlertToFormTables, TheExportedKeywordTables)
{
    struct Keyword {
        const Cy_EnumInfo* table;
        const char* keyword;
        int value;
    };
    const Keyword keywords[] = {
        {&g_Enum_AlertIconType, "default", 0},       {&g_Enum_AlertIconType, "error", 1},
        {&g_Enum_AlertIconType, "question", 2},      {&g_Enum_AlertIconType, "warning", 3},
        {&g_Enum_AlertIconType, "information", 4},   {&g_Enum_DblClkType, "none", 3},
        {&g_Enum_DblClkType, "lbutton", 2},          {&g_Enum_DblClkType, "rbutton", 1},
        {&g_Enum_DblClkType, "default", 0},          {&g_Enum_CalendarType, "normal", 0},
        {&g_Enum_CalendarType, "monthonly", 1},      {&g_Enum_CalendarType, "spin", 2},
        {&g_Enum_TypeOption, "none", 0},             {&g_Enum_TypeOption, "deletenotfound", 1},
        {&g_Enum_TypeOption, "comparenocase", 2},    {&g_Enum_TypeOption, "substringsearch", 4},
        {&g_Enum_TypeOption, "noautocomplete", 8},   {&g_Enum_TypeOption, "autoselectall", 16},
    };
    for (const Keyword& k : keywords) {
        EXPECT_EQ(k.table->ConvToValue(k.keyword, -1), k.value) << k.keyword;
        EXPECT_STREQ(k.table->ConvToName(k.value).GetString(), k.keyword) << k.keyword;
    }
    EXPECT_EQ(g_Enum_AlertIconType.GetCount(), 5);
    EXPECT_EQ(g_Enum_DblClkType.GetCount(), 4);
    EXPECT_EQ(g_Enum_CalendarType.GetCount(), 3);
    EXPECT_EQ(g_Enum_TypeOption.GetCount(), 6);
}

// Unloading and loading the library again builds new class objects whose
// instances answer the same rows, and the units' keyword tables still
// answer their keywords.
TEST(AlertToFormTables, AReloadRebuildsTheClassesAndTheirTables)
{
    using SlotFunc = Cy_ClassObjectBase* (*)();
    const SlotFunc slots[] = {
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Alert::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_ApplicationMenu::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Button::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Calendar::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_CheckBox::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Combo::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Confirm::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_DatePicker::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Div::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Edit::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_FileDialog::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_FileDownload::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_FileUpload::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Form::GetClassObject()); },
    };
    ASSERT_EQ(std::size(slots), Cases().size());
    ExpectMethodTables();
    CyWidgetsUnload();
    for (size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i](), nullptr) << Cases()[i].name;
    CyWidgetsLoad();
    for (size_t i = 0; i < std::size(slots); ++i) {
        const ClassCase& c = Cases()[i];
        Cy_ClassObjectBase* classObject = slots[i]();
        ASSERT_NE(classObject, nullptr) << c.name;
        EXPECT_EQ(classObject->GetRefCount(), 1) << c.name;
        Cy_ObjectPtr made(classObject->CreateInstanceObject());
        ASSERT_TRUE(made) << c.name;
        const char* first = c.methodRows.front().name;
        EXPECT_EQ(made->FindObjMethodInfo(first), CyObjMapFindMethod(c.methods(), first)) << c.name;
        EXPECT_EQ(made->GetObjMethodMapCount(), CyObjMapCount(c.methods())) << c.name;
        EXPECT_EQ(made->GetObjPropMapCount(), CyObjMapCount(c.properties())) << c.name;
    }
    ExpectMethodTables();
    ExpectPropertyTables();
    EXPECT_EQ(g_Enum_AlertIconType.ConvToValue("information", -1), 4);
    EXPECT_EQ(g_Enum_TypeOption.ConvToValue("autoselectall", -1), 16);
}

}  // namespace
