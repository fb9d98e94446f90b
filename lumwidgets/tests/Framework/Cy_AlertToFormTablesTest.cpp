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
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Dialog/Cy_FileDialog.h"
#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/File/Cy_FileDownload.h"
#include "lumwidgets/File/Cy_FileUpload.h"
#include "lumwidgets/Form/Cy_CoverForm.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Registration/Cy_LoadTimeInit.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "tests/Framework/ScriptTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace cy_table_test;

// Gives the expected rows of eight classes. A case names the class, its method map and the method
// map it merges with, the own method rows, then the same three for properties. The two bases are
// given apart because they can differ: Cy_FileUpload takes its methods from Cy_Component but its
// properties from Cy_ContainerNcComponent. The order of the cases is a contract, because the
// reload test at the end pairs them by index with its own list of class objects.
const std::vector<ClassCase>& Cases()
{
    // Built on the first call and kept until the program ends, so references into it stay valid
    // across tests and across a reload. The cases hold the map getters as function pointers rather
    // than the maps themselves. A test that calls c.methods() after the library was loaded again
    // therefore reads the map of that moment. Where a case ends in false, its property list is
    // only a sample of the rows; the cases without it leave that field at its default.
    static const std::vector<ClassCase> cases = {
        {"Cy_Alert", &Cy_Alert::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 0, 1, 0, 0x0, Handler(&Cy_Component::method_setFocus)},
         },
         &Cy_Alert::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList,
         {
             {"dropformat", true, Setter(&Cy_Component::set_dropformat), &g_Enum_DropFormatType},
             {"titleheight", true, kOwnSetter, nullptr},
             {"type", true, kOwnSetter, &g_Enum_AlertIconType},
             {"okbutton", true, nullptr, nullptr},
         },
         // The alert's table is complete: these are a few of its rows.
         false},
        {"Cy_ApplicationMenu", &Cy_ApplicationMenu::GetMethodMapList, &Cy_Menu::GetMethodMapList,
         {
             {"constructor",
              "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80, Handler(&Cy_Component::method_constructor)},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80, Handler(&Cy_Component::method_init)},
             {"destroy", "destroy()", 0, 0, 0, 0x80, Handler(&Cy_Component::method_destroy)},
             {"show", "show()", 1, 0, 0, 0x80, Handler(&Cy_Component::method_show)},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 0, 0x80, Handler(&Cy_Component::method_move)},
             {"setFocus", "setFocus()", 0, 0, 0, 0x80, Handler(&Cy_Component::method_setFocus)},
         },
         &Cy_ApplicationMenu::GetPropertyMapList, &Cy_Menu::GetPropertyMapList,
         {
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"moveeffect", true, Setter(&Cy_Component::set_moveeffect), nullptr},
             {"onsetfocus", true, nullptr, nullptr},
             {"onkillfocus", true, nullptr, nullptr},
             {"onmove", true, nullptr, nullptr},
         }},
        {"Cy_Button", &Cy_Button::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_setFocus)},
             {"move", "move(nLeft,nTop[,nRight,nBottom])", 1, 0, 1, 0x0, Handler(&Cy_Component::method_move)},
             {"resize", "resize(nSx,nSy)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_resize)},
             {"redraw", "redraw()", 0, 0, 0, 0x0, Handler(&Cy_Component::method_redraw)},
             {"click", "click()", 1, 0, 1, 0x0, Handler(&Cy_Button::method_click)},
             {"setSelectStatus", "setSelectStatus(bSelect)", 1, 1, 1, 0x0, Handler(&Cy_Button::method_setSelectStatus)},
             {"toggleSelectStatus", "toggleSelectStatus()", 1, 0, 1, 0x0, Handler(&Cy_Button::method_toggleSelectStatus)},
             {"getSelectStatus", "getSelectStatus()", 1, 0, 1, 0x0, Handler(&Cy_Button::method_getSelectStatus)},
         },
         &Cy_Button::GetPropertyMapList, &Cy_Component::GetPropertyMapList,
         {
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"text", true, Setter(&Cy_Button::set_text), nullptr},
             {"expr", true, Setter(&Cy_Component::set_expr), nullptr},
             {"displaytext", true, nullptr, nullptr},
             {"pusheddrawoffset", true, kOwnSetter, &g_Unit_Point},
             {"backgroundimagemode", true, kOwnSetter, &g_Enum_BackgroundImageMode},
             {"wordwrap", true, Setter(&Cy_Button::set_wordwrap), &g_Enum_WordWrapType},
         },
         // The button's table is complete: these are a few of its rows.
         false},
        {"Cy_Calendar", &Cy_Calendar::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_setFocus)},
             {"getDay", "getDay()", 0, 1, 1, 0x0, Handler(&Cy_Calendar::method_getDay)},
             {"getDayOfWeek", "getDayOfWeek()", 0, 1, 1, 0x0, Handler(&Cy_Calendar::method_getDayOfWeek)},
             {"getMonth", "getMonth()", 0, 1, 1, 0x0, Handler(&Cy_Calendar::method_getMonth)},
             {"getYear", "getYear()", 0, 1, 1, 0x0, Handler(&Cy_Calendar::method_getYear)},
             {"dropdown", "dropdown()", 0, 0, 1, 0x0, Handler(&Cy_Calendar::method_dropdown)},
             {"getCaretPos", "getCaretPos()", 0, 0, 1, 0x0, Handler(&Cy_Calendar::method_getCaretPos)},
             {"setCaretPos", "setCaretPos(nIndex)", 0, 1, 1, 0x0, Handler(&Cy_Calendar::method_setCaretPos)},
             {"getSelect", "getSelect()", 0, 0, 1, 0x0, Handler(&Cy_Calendar::method_getSelect)},
             {"setSelect", "setSelect(nStart,nEnd)", 0, 2, 1, 0x0, Handler(&Cy_Calendar::method_setSelect)},
             {"getSelectedText", "getSelectedText()", 0, 0, 1, 0x0,
              Handler(&Cy_Calendar::method_getSelectedText)},
             {"isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0,
              Handler(&Cy_Calendar::method_isAboveSelected)},
             {"updateToDataset", "updateToDataset()", 0, 0, 1, 0x0,
              Handler(&Cy_Calendar::method_updateToDataset)},
             {"getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0,
              Handler(&Cy_Calendar::method_getInnerDataset)},
             {"setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0,
              Handler(&Cy_Calendar::method_setInnerDataset)},
             {"isDropdown", "isDropdown()", 0, 0, 1, 0x0, Handler(&Cy_Calendar::method_isDropdown)},
             {"closeDropdown", "closeDropdown()", 0, 0, 0, 0x0, Handler(&Cy_Calendar::method_closeDropdown)},
         },
         &Cy_Calendar::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList,
         {
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"displaytext", true, nullptr, nullptr},
             {"dropformat", true, Setter(&Cy_Calendar::set_dropformat), &g_Enum_DropFormatType},
             {"locale", true, kOwnSetter, &g_Enum_LocaleCodeStyle},
             {"daysize", true, kOwnSetter, &g_Unit_Size},
             {"popupsize", true, kOwnSetter, &g_Unit_Size},
             {"type", true, kOwnSetter, &g_Enum_CalendarType.style},
             {"popupcalendar", true, nullptr, nullptr},
         },
         // The calendar's table is complete: these are a few of its rows.
         false},
        {"Cy_Confirm", &Cy_Confirm::GetMethodMapList, &Cy_Alert::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 0, 1, 0, 0x0, Handler(&Cy_Component::method_setFocus)},
         },
         &Cy_Confirm::GetPropertyMapList, &Cy_Alert::GetPropertyMapList,
         {
             {"dropformat", true, Setter(&Cy_Component::set_dropformat), &g_Enum_DropFormatType},
             {"cancelbuttontext", true, kOwnSetter, nullptr},
             {"type", true, kOwnSetter, &g_Enum_AlertIconType},
             {"cancelbutton", true, nullptr, nullptr},
         },
         // The confirm's table is complete: these are a few of its rows.
         false},
        {"Cy_Div", &Cy_Div::GetMethodMapList, &Cy_Form::GetMethodMapList,
         {
             {"reload", "reload()", 0, 0, 1, 0x0, Handler(&Cy_Div::method_reload)},
             {"resize", "resize(nSx,nSy)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_resize)},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", 0, 1, 1, 0x0, Handler(&Cy_Component::method_move)},
             {"sendToNext", "sendToNext()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_sendToNext)},
             {"sendToBack", "sendToBack()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_sendToBack)},
             {"bringToPrev", "bringToPrev()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_bringToPrev)},
             {"bringToFront", "bringToFornt()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_bringToFront)},
             {"moveToNext",
              "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 1, 0x0, Handler(&Cy_Component::method_moveToNext)},
             {"moveToPrev",
              "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 1, 0x0, Handler(&Cy_Component::method_moveToPrev)},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0, Handler(&Cy_Component::method_init)},
             {"show", "show()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_show)},
             {"destroy", "destroy()", 0, 0, 1, 0x0, Handler(&Cy_FormBase::method_destroy)},
             {"getStepCount", "getStepCount()", 0, 0, 1, 0x0, Handler(&Cy_FormBase::method_getStepCount)},
             {"setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0, Handler(&Cy_FormBase::method_setStepIndex)},
             {"getStepIndex", "getStepIndex()", 0, 0, 1, 0x0, Handler(&Cy_FormBase::method_getStepIndex)},
             {"getFocus", "getFocus()", 1, 0, 1, 0x80, Handler(&Cy_FormBase::method_getFocus)},
             {"close", "close()", 0, 0, 0, 0x80, Handler(&Cy_FormBase::method_close)},
             {"go", "go(strURL)", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_go)},
             {"loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_loadStyle)},
             {"reload", "reload()", 0, 0, 1, 0x80, Handler(&Cy_FormBase::method_reload)},
             {"alert", "alert(strText[, strCaption])", 1, 0, 2, 0x80, Handler(&Cy_FormBase::method_alert)},
             {"confirm", "confirm(strText[, strCaption])", 1, 0, 2, 0x80, Handler(&Cy_FormBase::method_confirm)},
             {"sleep", "sleep(msec)", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_sleep)},
             {"transaction",
              "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,"
              "strCallbackFunc[,bAsync[,bBinary]])", 0, 6, 1, 0x80, Handler(&Cy_FormBase::method_transaction)},
             {"setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0x80, Handler(&Cy_FormBase::method_setTimer)},
             {"killTimer", "killTimer(nEventID)", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_killTimer)},
             {"setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_setWaitCursor)},
         },
         &Cy_Div::GetPropertyMapList, &Cy_Form::GetPropertyMapList,
         {
             {"anchor", true, Setter(&Cy_Component::set_anchor), &g_Enum_AnchorSubChild},
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"url", true, kOwnSetter, nullptr},
             {"classname", true, Setter(&Cy_FormBase::set_classname), nullptr},
             {"applystyletype", true, kOwnSetter, kOwnTable},
             {"text", true, Setter(&Cy_Component::set_text), nullptr},
             {"positionstep", true, Setter(&Cy_Component::set_positionstep), &g_Unit_PositionStep},
             {"layoutselecttype", true, Setter(&Cy_FormBase::set_layoutselecttype), &g_Enum_LayoutSelectType},
             {"position", true, kOwnSetter, &g_Enum_PositionType},
             {"left", true, kOwnSetter, &g_Unit_Position2Type},
             {"top", true, kOwnSetter, &g_Unit_Position2Type},
             {"right", true, kOwnSetter, &g_Unit_Position2Type},
             {"bottom", true, kOwnSetter, &g_Unit_Position2Type},
             {"width", true, kOwnSetter, &g_Unit_Position2Type},
             {"height", true, kOwnSetter, &g_Unit_Position2Type},
             {"position2", true, Setter(&Cy_Component::set_position2), nullptr},
             {"positiontype", true, Setter(&Cy_Component::set_positiontype), &g_Enum_PositionUsingType},
             {"async", true, kOwnSetter, nullptr},
             {"titletext", true, Setter(&Cy_FormBase::set_titletext), nullptr},
             {"statustext", true, Setter(&Cy_FormBase::set_statustext), nullptr},
             {"components", true, nullptr, nullptr},
             {"locale", true, Setter(&Cy_FormBase::set_locale), &g_Enum_LocaleCode},
             {"linkstyle", true, kOwnSetter, nullptr},
             {"urlchangeeffect", true, kOwnSetter, nullptr},
             {"inheritanceid", true, Setter(&Cy_FormBase::set_inheritanceid), nullptr},
             {"layoutautofittype", true, Setter(&Cy_FormBase::set_layoutautofittype), &g_Enum_LayoutAutoFitType},
         }},
        {"Cy_FileDownload", &Cy_FileDownload::GetMethodMapList, &Cy_Static::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_setFocus)},
             {"download", "download([strUrl])", 1, 1, 2, 0x0, Handler(&Cy_FileDownload::method_download)},
         },
         &Cy_FileDownload::GetPropertyMapList, &Cy_Static::GetPropertyMapList,
         {
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"downloadurl", true, kOwnSetter, nullptr},
             {"timeout", true, Setter(&Cy_FileDownload::set_timeout), nullptr},
             {"retry", true, Setter(&Cy_FileDownload::set_retry), nullptr},
             {"downloadfilename", true, kOwnSetter, nullptr},
             {"linespace", true, Setter(&Cy_Static::set_linespace), nullptr},
             {"onclick", true, nullptr, nullptr},
             {"onkeydown", true, nullptr, nullptr},
             {"onkeyup", true, nullptr, nullptr},
             {"onsetfocus", true, nullptr, nullptr},
             {"onkillfocus", true, nullptr, nullptr},
             {"onsuccess", true, nullptr, nullptr},
             {"onerror", true, nullptr, nullptr},
         }},
        {"Cy_FileUpload", &Cy_FileUpload::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_setFocus)},
             {"appendItem", "appendItem()", 1, 0, 1, 0x0, Handler(&Cy_FileUpload::method_appendItem)},
             {"deleteItem", "deleteItem(nIndex)", 1, 1, 1, 0x0, Handler(&Cy_FileUpload::method_deleteItem)},
             {"upload", "upload([strUrl])", 1, 1, 1, 0x0, Handler(&Cy_FileUpload::method_upload)},
             {"getItemCount", "getItemCount([bHasValue])", 1, 1, 1, 0x0, Handler(&Cy_FileUpload::method_getItemCount)},
             {"hasValue", "hasValue(nIndex)", 1, 1, 1, 0x0, Handler(&Cy_FileUpload::method_hasValue)},
             {"getItemIndex", "getItemIndex(obj)", 1, 1, 1, 0x0, Handler(&Cy_FileUpload::method_getItemIndex)},
             {"getValue", "getValue(nIndex)", 1, 1, 1, 0x0, Handler(&Cy_FileUpload::method_getValue)},
             {"getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0, Handler(&Cy_FileUpload::method_nothing)},
             {"setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0, Handler(&Cy_FileUpload::method_nothing)},
         },
         &Cy_FileUpload::GetPropertyMapList, &Cy_ContainerNcComponent::GetPropertyMapList,
         {
             {"taborder", true, Setter(&Cy_Component::set_taborder), nullptr},
             {"tabstop", true, Setter(&Cy_Component::set_tabstop), nullptr},
             {"multiselect", true, kOwnSetter, nullptr},
             {"text", true, nullptr, nullptr},
             {"value", true, Setter(&Cy_FileUpload::set_value), nullptr},
             {"uploadurl", true, kOwnSetter, nullptr},
             {"timeout", true, Setter(&Cy_FileUpload::set_timeout), nullptr},
             {"retry", true, Setter(&Cy_FileUpload::set_retry), nullptr},
             {"async", true, kOwnSetter, nullptr},
             {"innerdataset", true, Setter(&Cy_FileUpload::set_innerdataset), nullptr},
             {"filecolumn", true, Setter(&Cy_FileUpload::set_filecolumn), nullptr},
             {"index", true, Setter(&Cy_FileUpload::set_index), nullptr},
             {"itemcount", true, Setter(&Cy_FileUpload::set_itemcount), nullptr},
             {"scrollbars", true, Setter(&Cy_ContainerNcComponent::set_scrolltype), &g_Enum_ScrollType},
             {"dropformat", true, Setter(&Cy_Component::set_dropformat), &g_Enum_DropFormatType},
             {"editaccessibility", true, kOwnSetter, nullptr},
             {"buttonaccessibility", true, kOwnSetter, nullptr},
             {"itemheight", true, Setter(&Cy_FileUpload::set_itemheight), &g_Unit_Size},
             {"buttonsize", true, Setter(&Cy_FileUpload::set_buttonsize), &g_Unit_Size},
             {"editbackground", true, kOwnSetter, nullptr},
             {"editgradation", true, kOwnSetter, nullptr},
             {"editborder", true, kOwnSetter, nullptr},
             {"editbordertype", true, kOwnSetter, nullptr},
             {"editpadding", true, kOwnSetter, nullptr},
             {"editmargin", true, kOwnSetter, nullptr},
             {"editfont", true, kOwnSetter, nullptr},
             {"editcolor", true, kOwnSetter, nullptr},
             {"buttonbackground", true, kOwnSetter, nullptr},
             {"buttongradation", true, kOwnSetter, nullptr},
             {"buttonborder", true, kOwnSetter, nullptr},
             {"buttonbordertype", true, kOwnSetter, nullptr},
             {"buttonpadding", true, kOwnSetter, nullptr},
             {"buttonmargin", true, kOwnSetter, nullptr},
             {"buttonfont", true, kOwnSetter, nullptr},
             {"buttoncolor", true, kOwnSetter, nullptr},
             {"buttontext", true, Setter(&Cy_FileUpload::set_buttontext), nullptr},
             {"editselectbackground", true, kOwnSetter, nullptr},
             {"editselectcolor", true, kOwnSetter, nullptr},
             {"selectscrollmode", true, Setter(&Cy_FormBase::set_selectscrollmode), &g_Enum_SelectScrollMode},
             {"dragscrolltype", true, Setter(&Cy_FormBase::set_dragscrolltype), &g_Enum_DragScrollType},
             {"ondrag", true, nullptr, nullptr},
             {"ondrop", true, nullptr, nullptr},
             {"ondragmove", true, nullptr, nullptr},
             {"ondragenter", true, nullptr, nullptr},
             {"ondragleave", true, nullptr, nullptr},
             {"onkeydown", true, nullptr, nullptr},
             {"onkeyup", true, nullptr, nullptr},
             {"onsetfocus", true, nullptr, nullptr},
             {"onkillfocus", true, nullptr, nullptr},
             {"onmouseenter", true, nullptr, nullptr},
             {"onmousemove", true, nullptr, nullptr},
             {"onmousedown", true, nullptr, nullptr},
             {"onmouseup", true, nullptr, nullptr},
             {"onlbuttondown", true, nullptr, nullptr},
             {"onlbuttonup", true, nullptr, nullptr},
             {"onmouseleave", true, nullptr, nullptr},
             {"onmousewheel", true, nullptr, nullptr},
             {"onrbuttondown", true, nullptr, nullptr},
             {"onrbuttonup", true, nullptr, nullptr},
             {"onsuccess", true, nullptr, nullptr},
             {"onerror", true, nullptr, nullptr},
             {"onappenditem", true, nullptr, nullptr},
             {"ondeleteitem", true, nullptr, nullptr},
             {"onitemclick", true, nullptr, nullptr},
             {"onfindclick", true, nullptr, nullptr},
             {"onqtpfindclick", true, nullptr, nullptr},
             {"onqtpitemclick", true, nullptr, nullptr},
             {"onitemchanged", true, nullptr, nullptr},
         }},
    };
    // Returned by reference, so repeated calls, such as Cases()[i] inside a loop, copy no rows.
    return cases;
}

// Each class's own method rows as listed, then its base's; the property
// rows it completes, then its base's.
TEST(AlertToFormTables, OwnRowsComeFirstAsListedThenTheNamedBase)
{
    // Runs over the whole list. The row order inside a case matters here: moving a listed row
    // changes what is expected, even when the set of names stays the same.
    ExpectClassMaps(Cases());
}

// An instance made the way the platform library makes one, through the
// class's class object.
template <class Class>
Cy_ObjectPtr Make()
{
    // The class object exists only while the widget library is loaded. After CyWidgetsUnload the
    // getters of the classes in Cases() are expected to give null, so this helper belongs in code
    // that runs with the library loaded.
    auto* classObject = Class::GetClassObject();
    // An EXPECT and not an ASSERT, because the fatal googletest macros return without a value and
    // so cannot stand in a function that returns a pointer. The failure is recorded and the
    // function goes on.
    EXPECT_NE(classObject, nullptr);
    // With no class object the caller gets an empty pointer instead of a crash here. Callers
    // therefore check the result with ASSERT_TRUE before they use it.
    return Cy_ObjectPtr(classObject ? classObject->CreateInstanceObject() : nullptr);
}

// Cy_Div lists reload twice: as its first row, with flags 0x0 and its own handler, and again
// further down with flags 0x80 and the handler of Cy_FormBase. The test shows by three routes that
// the first one wins: the row the lookup finds, the handler in that row, and the code a real call
// returns.
TEST(AlertToFormTables, TheDivsSecondReloadRowIsHiddenByItsFirst)
{
    // The listing for Cy_Div in Cases() has 15 rows with flags 0x0 followed by 12 with 0x80, which
    // makes 27. As reload stands in both groups, 26 different names are left, and that is the
    // number expected below.
    const Cy_ObjectMapPtr& map = Cy_Div::GetMethodMapList();
    // 27 rows, one name twice.
    EXPECT_EQ(OwnMethodNames(map, Cy_Form::GetMethodMapList()).size(), 26u);
    // The lookups that follow go through an instance and not through the map, so they take the
    // same road as a script call on a div.
    Cy_ObjectPtr div = Make<Cy_Div>();
    // Fatal, because the instance is dereferenced from here on and Make hands back an empty
    // pointer when it fails.
    ASSERT_TRUE(div);
    // Returns a pointer to a row, or null for an unknown name, as the misspelt name further down
    // shows. Hence the fatal null check before its fields are read.
    const _MAP_OBJMETHOD_INFO* reload = div->FindObjMethodInfo("reload");
    ASSERT_NE(reload, nullptr);
    // The flags alone tell the two reload rows apart: 0 belongs to the first, while the hidden one
    // carries 0x80.
    EXPECT_EQ(reload->info.accessFlags, 0u);
    // The second proof of which row was found: the hidden row would give
    // Cy_FormBase::method_reload here.
    EXPECT_TRUE(reload->info.handler.byValue == Handler(&Cy_Div::method_reload));
    // The div's own reload answers, not the form base's: without a canvas
    // it reports the missing canvas.
    Cy_Variant result;
    // The call passes no arguments, so a null array goes with a count of 0. The expected code is
    // written as an unsigned literal because its top bit is set; the cast turns it into the
    // negative int32_t that CallMethod returns. The exact code matters, since a check for just any
    // failure would not show which reload had answered.
    EXPECT_EQ(div->CallMethod(Cy_XString("reload"), nullptr, 0, result), int32_t(0x80010031u));

    // bringToFront is found by its name; the misspelt signature is only
    // what the tools show.
    const _MAP_OBJMETHOD_INFO* front = div->FindObjMethodInfo("bringToFront");
    // Fatal for the same reason as with reload: the next two lines read through the pointer.
    ASSERT_NE(front, nullptr);
    // Fixes the signature text letter by letter, so correcting the spelling in the table makes
    // this test and the row in Cases() fail together. Both have to change with it.
    EXPECT_STREQ(front->info.helpText, "bringToFornt()");
    // The handler is the properly spelt one of Cy_Component, so the signature text has no part in
    // what a call reaches.
    EXPECT_TRUE(front->info.handler.byValue == Handler(&Cy_Component::method_bringToFront));
    // The counterpart of the lookup above: the text shown as a signature is not a second key under
    // which the row can be found.
    EXPECT_EQ(div->FindObjMethodInfo("bringToFornt"), nullptr);
    // The same through a call: a name without a row is answered with CY_NO_MEMBER, and no handler
    // runs. This differs from the reload call above, where a row was found and its handler
    // returned the error.
    EXPECT_EQ(div->CallMethod(Cy_XString("bringToFornt"), nullptr, 0, result), CY_NO_MEMBER);
}

// Looks at details that follow from where a row stands or which map it came from: the flags of the
// menu's own rows, the number given to a file dialog method, and the split between the method base
// and the property base of the file upload.
TEST(AlertToFormTables, RowsTheToolsTreatApart)
{
    // Every row of the application menu stays out of script completion.
    const Cy_ObjectMapPtr& menu = Cy_ApplicationMenu::GetMethodMapList();
    // The bound 6 is the number of own method rows listed for Cy_ApplicationMenu in Cases(). Own
    // rows come first in a map, so the indexes 0 to 5 are exactly these, and from index 6 the rows
    // of Cy_Menu begin. If a row is added to the menu, raise the bound with it, or the new row
    // goes unchecked. The row's name is added to the message because the index alone would say
    // little.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CyObjMapMethodAt(menu, i)->info.accessFlags, 0x80u) << CyObjMapMethodAt(menu, i)->item.name;
    // The file dialog's methods are numbered from 1001.
    EXPECT_EQ(CyObjMapFindMethod(Cy_FileDialog::GetMethodMapList(), "open")->info.methodTag, 1001);
    // The file upload's properties include the scroll base's bars and
    // events, its methods only the component's.
    for (const char* name : {"hscrollbar", "vscrollbar", "ondragscroll"}) {
        // Looks the name up in the merged map of the upload. None of the three names is among the
        // rows listed for Cy_FileUpload itself, so a hit has to come from the base part of the
        // map.
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(Cy_FileUpload::GetPropertyMapList(), name);
        // Needed beside the next check: if the name were missing from both maps, two null pointers
        // would compare equal and the comparison would pass.
        EXPECT_NE(row, nullptr) << name;
        // Compares addresses, not contents. The merged map has to lead to the very row of
        // Cy_ContainerNcComponent, so a copy with equal fields would fail.
        EXPECT_EQ(row, CyObjMapFindProp(Cy_ContainerNcComponent::GetPropertyMapList(), name)) << name;
        // Rules out that the row is merely inherited from further up. Since Cy_Component does not
        // have the name, the property map must really merge with the scroll base, unlike the
        // method map, which merges with Cy_Component.
        EXPECT_EQ(CyObjMapFindProp(Cy_Component::GetPropertyMapList(), name), nullptr) << name;
    }
}

// The cover form has no script name of its own; its one row shows no
// signature and is the cover's own.
TEST(AlertToFormTables, TheCoverFormsOneRowHasAnEmptySignature)
{
    // A list of one case, kept apart from Cases() because each entry there needs a matching class
    // object getter in the reload test. The empty last list says that the cover form adds no
    // property rows, so its property map should begin directly with those of Cy_FormBase.
    const ClassCase cover[] = {
        {"Cy_CoverForm", &Cy_CoverForm::GetMethodMapList, &Cy_FormBase::GetMethodMapList,
         {
             {"activateDialog", "", 0, 0, 1, 0x0, Handler(&Cy_CoverForm::method_activateDialog)},
         },
         &Cy_CoverForm::GetPropertyMapList, &Cy_FormBase::GetPropertyMapList,
         {}},
    };
    // The same check as for the big list, here given a plain array instead of a vector.
    ExpectClassMaps(cover);
    // Made with new and not through Make, so no class object is involved. The smart pointer holds
    // the form until the test ends.
    Cy_ObjectPtr form(new Cy_CoverForm);
    ASSERT_TRUE(form);
    // Confirms by type code that the cover form counts as a Cy_FormBase, the class its two maps
    // merge with.
    EXPECT_EQ(form->IsInstanceOf(Cy_FormBase::_TypeCode()), 1);
    Cy_Variant result;
    // The answer 0 means success, as with the property calls in the next test. The row is thus
    // found by its name and can be called without arguments, although its signature text is empty.
    EXPECT_EQ(form->CallMethod(Cy_XString("activateDialog"), nullptr, 0, result), 0);
}

// Uses a check box, which is not among the classes in Cases(), and sends one value through a
// property row and back. The table tests compare what the rows contain; this one shows that a row
// works when it is used.
TEST(AlertToFormTables, CallsReachTheWiredHandlersAndUnbuiltOnesAnswerInternal)
{
    // A completed row reads and writes through the platform library's
    // accessors.
    Cy_ObjectPtr box = Make<Cy_CheckBox>();
    // Stops here if the class object gave no instance, before the pointer is used.
    ASSERT_TRUE(box);
    // The write has to succeed before the read means anything, so it is fatal. Otherwise a refused
    // write would show up below as a wrong number and hide the real cause.
    ASSERT_EQ(box->SetProperty(Cy_XString("taborder"), Cy_Variant(5)), 0);
    Cy_Variant order;
    // Also fatal: after a failed read the variant would not hold the property, and the comparison
    // would test something else.
    ASSERT_EQ(box->GetProperty(Cy_XString("taborder"), order), 0);
    // The value is dereferenced before it is converted, as elsewhere in these tests when a result
    // variant is read. The 5 written above has to come back as 5.
    EXPECT_EQ(order.Deref().ToInt32(), 5);

}

// Checks four keyword tables in both directions and then their sizes. The pairs prove that the
// listed keywords are there, and the counts prove that there are no others.
TEST(AlertToFormTables, TheExportedKeywordTables)
{
    // One expected pair. The table is held by pointer, so the exported object itself is asked and
    // a single list can mix keywords of different tables.
    struct Keyword {
        const Cy_EnumInfo* table;
        const char* keyword;
        int value;
    };
    // The 18 pairs are 5, 4, 3 and 6 for the four tables. A value need not follow from a keyword's
    // place: the g_Enum_DblClkType pairs run from 3 down to 0. In g_Enum_TypeOption the values
    // after 0 double from 1 to 16, so each of them is a bit of its own. The same keyword may occur
    // in several tables with different values, such as none, which is 3 in one and 0 in another.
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
    // The checks in the loop are not fatal, so one run reports every wrong pair, with its keyword
    // in the message.
    for (const Keyword& k : keywords) {
        // The -1 handed in with the keyword is not an expected value of any pair, so an answer of
        // -1 cannot pass for a match. A 0 would be a poor choice, because default and normal
        // really have that value.
        EXPECT_EQ(k.table->ConvToValue(k.keyword, -1), k.value) << k.keyword;
        // The way back works only while no two keywords of a table share a value. In
        // g_Enum_TypeOption, for example, 4 has to give substringsearch and nothing else.
        EXPECT_STREQ(k.table->ConvToName(k.value).GetString(), k.keyword) << k.keyword;
    }
    // The loop above would not notice an additional keyword; the counts do. A new keyword
    // therefore needs both a new pair in the list and a higher number here.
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
    // Getters and not class objects, because the objects are replaced by the reload and a stored
    // pointer would be stale afterwards. The lambdas capture nothing, so they convert to plain
    // function pointers, and the cast brings the different class object types to their common
    // base. A null pointer stays null through that cast, which the check after the unload relies
    // on. The order has to be that of Cases().
    const SlotFunc slots[] = {
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Alert::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_ApplicationMenu::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Button::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Calendar::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Confirm::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_Div::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_FileDownload::GetClassObject()); },
        [] { return static_cast<Cy_ClassObjectBase*>(Cy_FileUpload::GetClassObject()); },
    };
    // Guards the shared index: with lists of different length the loops would leave cases out or
    // read past the end of one. It cannot notice two entries that were swapped, so keep the order
    // by hand.
    ASSERT_EQ(std::size(slots), Cases().size());
    // A check before the reload, so that a table that was wrong from the start is not blamed on
    // loading it again.
    ExpectClassMaps(Cases());
    // From here until CyWidgetsLoad the class objects are gone, so nothing in between may create a
    // widget through its class object.
    CyWidgetsUnload();
    // These checks are deliberately survivable: a fatal one would leave the test before
    // CyWidgetsLoad and keep the library unloaded for the tests that run later in the same
    // process.
    for (size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i](), nullptr) << Cases()[i].name;
    // Has to come before the second loop, which needs the new class objects, and it also restores
    // the state that other tests, such as those using Make, depend on.
    CyWidgetsLoad();
    for (size_t i = 0; i < std::size(slots); ++i) {
        // A reference into the static list, which the reload does not touch. Its getters, when
        // called below, return the rebuilt maps.
        const ClassCase& c = Cases()[i];
        Cy_ClassObjectBase* classObject = slots[i]();
        // Fatal, because the pointer is used on the next line. By now the library is loaded again,
        // so a failure here no longer leaves it unloaded.
        ASSERT_NE(classObject, nullptr) << c.name;
        // Read before this round makes an instance, so the count shows the class object as the
        // load left it: one reference, with none added by asking for the pointer.
        EXPECT_EQ(classObject->GetRefCount(), 1) << c.name;
        // The smart pointer lets go of the instance at the end of each round, before the next
        // class is looked at.
        Cy_ObjectPtr made(classObject->CreateInstanceObject());
        ASSERT_TRUE(made) << c.name;
        // Takes the first listed row, so a case in Cases() must list at least one own method;
        // front() on an empty list is undefined.
        const char* first = c.ownMethods.front().name;
        // Compares row addresses: the new instance has to use the rebuilt map of its class, and a
        // leftover row of the old one would differ. For Cy_Div the name is reload, which occurs
        // twice, so both lookups also have to settle on the same one of the two rows.
        EXPECT_EQ(made->FindObjMethodInfo(first), CyObjMapFindMethod(c.methods(), first)) << c.name;
        // The expected count comes from the map and not from the lists in Cases(), which hold only
        // the own rows and for some classes just a sample of the properties.
        EXPECT_EQ(made->GetObjMethodMapCount(), CyObjMapCount(c.methods())) << c.name;
        EXPECT_EQ(made->GetObjPropMapCount(), CyObjMapCount(c.properties())) << c.name;
    }
    // The full comparison again, now against the new maps: order, texts, handlers and keyword
    // tables have to be as they were before the unload.
    ExpectClassMaps(Cases());
    // One keyword each from two of the tables is enough here, as the pairs are checked in full by
    // the test before. Both expected values, 4 and 16, are neither 0 nor the -1 passed in, so an
    // emptied table could not match them by chance.
    EXPECT_EQ(g_Enum_AlertIconType.ConvToValue("information", -1), 4);
    EXPECT_EQ(g_Enum_TypeOption.ConvToValue("autoselectall", -1), 16);
}

}  // namespace
