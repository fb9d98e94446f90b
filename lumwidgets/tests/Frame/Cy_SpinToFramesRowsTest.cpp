// The member tables of the classes from the spin to the frames: each
// class's own method rows, in order and exactly as design tools show them,
// then its base's, and the property rows that carry the platform library's
// accessors and keyword tables; then the keyword tables these classes own.
#include "lumwidgets/Dialog/Cy_UserConfirm.h"
#include "lumwidgets/Edit/Cy_Spin.h"
#include "lumwidgets/VirtualFile/Cy_FileAttribute.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Frame/Cy_HFrameSet.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "lumwidgets/Frame/Cy_TabFramePage.h"
#include "lumwidgets/Frame/Cy_TileFrameSet.h"
#include "lumwidgets/Frame/Cy_VFrameSet.h"
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Tray/Cy_Tray.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "tests/Framework/ScriptTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace cy_table_test;

const std::vector<ClassCase>& Cases()
{
    static const std::vector<ClassCase> cases = {
        {"Cy_StatusbarForm", &Cy_StatusbarForm::GetMethodMapList, &Cy_FormBase::GetMethodMapList,
         {
             {"startprogress", "startprogress()", 1, 0, 0, 0x0, Handler(&Cy_StatusbarForm::method_startprogress)},
             {"endprogress", "endprogress()", 1, 0, 0, 0x0, Handler(&Cy_StatusbarForm::method_endprogress)},
             {"refreshZoomCombo", "refreshZoomCombo()", 0, 0, 0, 0x80,
              Handler(&Cy_StatusbarForm::method_refreshZoomCombo)},
             {"hitTestOnGripImage", "hitTestOnGripImage(nX, nY)", 0, 2, 0, 0x80,
              Handler(&Cy_StatusbarForm::method_hitTestOnGripImage)},
         },
         &Cy_StatusbarForm::GetPropertyMapList, &Cy_FormBase::GetPropertyMapList,
         {
             {"gripimage", true, kOwnSetter, nullptr},
             {"progressbar", true, nullptr, nullptr},
             {"zoomcombo", true, nullptr, nullptr},
             {"progressbarwidth", true, nullptr, &g_Unit_Size},
             {"progressbarheight", true, nullptr, &g_Unit_Size},
             {"progressbargab", true, nullptr, &g_Unit_Size},
             {"progressbargap", true, nullptr, &g_Unit_Size},
             {"zoomcombowidth", true, nullptr, &g_Unit_Size},
             {"zoomcomboheight", true, nullptr, &g_Unit_Size},
             {"zoomcombogab", true, nullptr, &g_Unit_Size},
             {"zoomcombogap", true, nullptr, &g_Unit_Size},
         }},
        {"Cy_TitlebarForm", &Cy_TitlebarForm::GetMethodMapList, &Cy_FormBase::GetMethodMapList,
         {
             {"modifyStyle", "modifyStyle()", 0, 3, 0, 0x0, Handler(&Cy_TitlebarForm::method_modifyStyle)},
             {"setAbsoluteStyle", "setAbsoluteStyle()", 0, 3, 0, 0x80,
              Handler(&Cy_TitlebarForm::method_setAbsoluteStyle)},
             {"arrangeButtons", "arrangeButtons()", 0, 0, 0, 0x0, Handler(&Cy_TitlebarForm::method_arrangeButtons)},
         },
         &Cy_TitlebarForm::GetPropertyMapList, &Cy_FormBase::GetPropertyMapList,
         {
             {"icon", true, kOwnSetter, nullptr},
             {"nested", true, kOwnSetter, nullptr},
             {"titlealign", true, kOwnSetter, nullptr},
             {"resizable", true, kOwnSetter, nullptr},
             {"openstatus", true, kOwnSetter, nullptr},
             {"minbutton", true, nullptr, nullptr},
             {"normalbutton", true, nullptr, nullptr},
             {"maxbutton", true, nullptr, nullptr},
             {"closebutton", true, nullptr, nullptr},
         }},
        {"Cy_UserConfirm", &Cy_UserConfirm::GetMethodMapList, &Cy_Component::GetMethodMapList,
         {
             {"setFocus", "setFocus()", 0, 1, 0, 0x0, Handler(&Cy_Component::method_setFocus)},
             {"getCheck", "getCheck()", 0, 0, 0, 0x80, Handler(&Cy_UserConfirm::method_getCheck)},
         },
         &Cy_UserConfirm::GetPropertyMapList, &Cy_Confirm::GetPropertyMapList,
         {
             {"dropformat", true, Setter(&Cy_Component::set_dropformat), &g_Enum_DropFormatType},
             {"type", true, kOwnSetter, kOwnTable},
             {"checkboxtext", true, kOwnSetter, nullptr},
             {"checkbox", true, nullptr, nullptr},
         },
         // The user confirm's table is complete: these are a few of its rows.
         false},
        {"Cy_FileAttribute", &Cy_FileAttribute::GetMethodMapList, &Cy_Object::GetMethodMapList,
         {
             {"isDirectory", "isDirectory()", 1001, 2, 16, 0x0, Handler(&Cy_FileAttribute::method_isDirectory)},
             {"isReadOnly", "isReadOnly()", 1002, 0, 16, 0x0, Handler(&Cy_FileAttribute::method_isReadOnly)},
             {"isHidden", "isHidden()", 1003, 0, 0, 0x0, Handler(&Cy_FileAttribute::method_isHidden)},
             {"isLink", "isLink()", 1005, 2, 0, 0x0, Handler(&Cy_FileAttribute::method_isLink)},
         },
         &Cy_FileAttribute::GetPropertyMapList, &Cy_Object::GetPropertyMapList,
         {
             {"filename", true, nullptr, nullptr},
             {"accesstime", true, nullptr, nullptr},
             {"modifytime", true, nullptr, nullptr},
             {"createtime", true, nullptr, nullptr},
             {"size", true, nullptr, nullptr},
             {"userid", true, nullptr, nullptr},
             {"groupid", true, nullptr, nullptr},
         }},
        {"Cy_VirtualFile", &Cy_VirtualFile::GetMethodMapList, &Cy_EventSinkObject::GetMethodMapList,
         {
             {"constructor", "constructor(strFilename, nOption)", 1001, 2, 0, 0x0, Handler(&Cy_VirtualFile::method_constructor)},
             {"open", "open(strFilename, nOption)", 1002, 2, 1, 0x0, Handler(&Cy_VirtualFile::method_open)},
             {"close", "close()", 1003, 0, 1, 0x0, Handler(&Cy_VirtualFile::method_close)},
             {"read", "read([nLength[, charset]])", 1004, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_read)},
             {"readLine", "readLine(nDelimeter)", 1005, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_readLine)},
             {"write", "write(data[, charset])", 1006, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_write)},
             {"seek", "seek(nOffset[,strOption])", 1007, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_seek)},
             {"getFileSize", "getFileSize()", 1008, 0, 1, 0x0, Handler(&Cy_VirtualFile::method_getFileSize)},
             {"isLock", "isLock()", 1009, 0, 0, 0x0, Handler(&Cy_VirtualFile::method_isLock)},
             {"createDirectory", "createDirectory(strPath,bAllCreate)", 1013, 2, 1, 0x0, Handler(&Cy_VirtualFile::method_createDirectory)},
             {"deleteDirectory", "deleteDirectory(strPath,bAllChild)", 1014, 2, 1, 0x0, Handler(&Cy_VirtualFile::method_deleteDirectory)},
             {"renameDirectory", "renameDirectory(strPath,strNewName)", 1015, 2, 1, 0x0, Handler(&Cy_VirtualFile::method_renameDirectory)},
             {"delete", "delete(strPath)", 1016, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_noEffect)},
             {"getFileList", "getFileList(strPath)", 1017, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_noEffect)},
             {"isExist", "isExist(strPath)", 1018, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_noEffect)},
             {"remove", "remove(strFilePath | VirtualFile)", 1019, 1, 1, 0x0, Handler(&Cy_VirtualFile::method_noEffect)},
         },
         &Cy_VirtualFile::GetPropertyMapList, &Cy_EventSinkObject::GetPropertyMapList,
         {
             {"name", true, kOwnSetter, nullptr},
             {"path", true, nullptr, nullptr},
             {"filename", true, nullptr, nullptr},
             {"fullpath", true, nullptr, nullptr},
             {"async", true, kOwnSetter, nullptr},
             {"onsuccess", true, nullptr, nullptr},
             {"onerror", true, nullptr, nullptr},
         }},
        {"Cy_FrameSet", &Cy_FrameSet::GetMethodMapList, &Cy_FrameBase::GetMethodMapList,
         {
             {"getActiveFrame", "getActivateFrame()", 0, 0, 1, 0x0, Handler(&Cy_FrameSet::method_getActiveFrame)},
             {"arrange", "arrange(strArrangeType)", 0, 0, 1, 0x0, Handler(&Cy_FrameSet::method_arrange)},
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
         },
         &Cy_FrameSet::GetPropertyMapList, &Cy_FrameBase::GetPropertyMapList,
         {
             {"zorder", true, Setter(&Cy_Component::set_zorder), nullptr},
             {"openstatus", true, Setter(&Cy_FrameBase::set_openstatus), &g_Enum_OpenStatus},
             {"minimizewidth", true, Setter(&Cy_FrameBase::set_minimizewidth), &g_Unit_Size},
             {"minimizeheight", true, Setter(&Cy_FrameBase::set_minimizeheight), &g_Unit_Size},
             {"ctrltaborder", true, kOwnSetter, kOwnTable},
             {"ctrltabtype", true, kOwnSetter, kOwnTable},
             {"minimizedchildposition", true, kOwnSetter, kOwnTable},
             {"separatesize", true, kOwnSetter, nullptr},
             {"keepseparatesizewhenswap", true, kOwnSetter, nullptr},
             {"childmoveeffect", true, kOwnSetter, nullptr},
             {"childopenstatuseffect", true, kOwnSetter, nullptr},
         }},
        {"Cy_HFrameSet", &Cy_HFrameSet::GetMethodMapList, &Cy_FrameSet::GetMethodMapList,
         {
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
         },
         &Cy_HFrameSet::GetPropertyMapList, &Cy_FrameSet::GetPropertyMapList,
         {
             {"openstatus", true, Setter(&Cy_FrameBase::set_openstatus), &g_Enum_OpenStatus},
             {"minimizewidth", true, Setter(&Cy_FrameBase::set_minimizewidth), &g_Unit_Size},
             {"minimizeheight", true, Setter(&Cy_FrameBase::set_minimizeheight), &g_Unit_Size},
         }},
        {"Cy_MainFrame", &Cy_MainFrame::GetMethodMapList, &Cy_FrameBase::GetMethodMapList,
         {
             {"getOwnerFrame", "getOwnerFrame()", 0, 1, 0, 0x0, Handler(&Cy_FrameBase::method_getOwnerFrame)},
             {"saveToImageObject", "saveToImageObject()", 0, 0, 0, 0x0, Handler(&Cy_Component::method_saveToImageObject)},
             {"saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])", 0, 3, 0, 0x0, Handler(&Cy_Component::method_saveToImage)},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 0, 0x0, Handler(&Cy_Component::method_move)},
             {"alert", "alert(strText[, strCaption])", 0, 2, 0, 0x0, Handler(&Cy_FormBase::method_alert)},
             {"confirm", "confirm(strText[, strCaption])", 0, 2, 0, 0x0, Handler(&Cy_FormBase::method_confirm)},
             {"print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0x0, Handler(&Cy_Component::method_print)},
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
             {"activate", "activate(strMessage)", 0, 1, 1, 0x0, Handler(&Cy_MainFrame::method_activate)},
         },
         &Cy_MainFrame::GetPropertyMapList, &Cy_FrameBase::GetPropertyMapList,
         {
             {"frames", true, nullptr, nullptr},
             {"openstatus", true, kOwnSetter, &g_Enum_OpenStatus},
             {"zorder", true, Setter(&Cy_Component::set_zorder), nullptr},
             {"position", true, Setter(&Cy_Component::set_position), &g_Enum_PositionType},
             {"left", true, Setter(&Cy_Component::set_left), &g_Unit_Position2Type},
             {"top", true, Setter(&Cy_Component::set_top), &g_Unit_Position2Type},
             {"right", true, Setter(&Cy_Component::set_right), &g_Unit_Position2Type},
             {"bottom", true, Setter(&Cy_Component::set_bottom), &g_Unit_Position2Type},
             {"topmost", true, Setter(&Cy_FrameBase::set_topmost), nullptr},
             {"minimizewidth", true, Setter(&Cy_FrameBase::set_minimizewidth), &g_Unit_Size},
             {"minimizeheight", true, Setter(&Cy_FrameBase::set_minimizeheight), &g_Unit_Size},
         },
         false},
        {"Cy_TabComponent", &Cy_TabComponent::GetMethodMapList, &Cy_FormBase::GetMethodMapList,
         {
             {"destroy", "destroy()", 0, 1, 1, 0x0, Handler(&Cy_Component::method_destroy)},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0, Handler(&Cy_Component::method_init)},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0x0, Handler(&Cy_Component::method_move)},
             {"resize", "resize(nSx,nSy)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_resize)},
             {"show", "show()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_show)},
             {"killTimer", "killTimer(nEventID)", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_killTimer)},
             {"loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_loadStyle)},
             {"setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0x80, Handler(&Cy_FormBase::method_setTimer)},
             {"setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_setWaitCursor)},
             {"getFirstComponent", "getFirstComponent()", 0, 0, 0, 0x80, Handler(&Cy_FormBase::method_getFirstComponent)},
             {"getLastComponent", "getLastComponent()", 0, 0, 0, 0x80, Handler(&Cy_FormBase::method_getLastComponent)},
             {"getNextComponent", "getNextComponent(objBaseComponent[,bNoComposite])", 0, 1, 0, 0x80, Handler(&Cy_FormBase::method_getNextComponent)},
             {"getPrevComponent", "getPrevComponent(objBaseComponent[,bNoComposite])", 0, 1, 0, 0x80, Handler(&Cy_FormBase::method_getPrevComponent)},
             {"isValidObject", "isValidObject(objTarget)", 0, 1, 0, 0x80, Handler(&Cy_FormBase::method_isValidObject)},
             {"getFocus", "getFocus()", 0, 0, 0, 0x80, Handler(&Cy_FormBase::method_getFocus)},
             {"go", "go(strURL)", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_go)},
             {"reload", "reload()", 0, 0, 1, 0x80, Handler(&Cy_FormBase::method_reload)},
             {"sleep", "sleep(msec)", 0, 1, 1, 0x80, Handler(&Cy_FormBase::method_sleep)},
             {"alert", "alert(strText[, strCaption])", 1, 0, 1, 0x80, Handler(&Cy_FormBase::method_alert)},
             {"confirm", "confirm(strText[, strCaption])", 1, 0, 1, 0x80, Handler(&Cy_FormBase::method_confirm)},
             {"close", "close()", 0, 0, 0, 0x80, Handler(&Cy_FormBase::method_close)},
             {"transaction", "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,strCallbackFunc[,bAsync[,bBinary]])", 0, 6, 1, 0x80, Handler(&Cy_FormBase::method_transaction)},
             {"insertChild", "insertChild(nIndex,strChildID,objChild)", 0, 2, 0, 0x80, Handler(&Cy_FormBase::method_insertChild)},
         },
         &Cy_TabComponent::GetPropertyMapList, &Cy_FormBase::GetPropertyMapList,
         {
             {"titletext", true, Setter(&Cy_FormBase::set_titletext), nullptr},
             {"statustext", true, Setter(&Cy_FormBase::set_statustext), nullptr},
             {"scrollbars", true, Setter(&Cy_FormBase::set_scrollbars), nullptr},
             {"classname", true, Setter(&Cy_FormBase::set_classname), nullptr},
             {"objects", true, nullptr, nullptr},
             {"all", true, nullptr, nullptr},
             {"opener", true, nullptr, nullptr},
             {"binds", true, nullptr, nullptr},
             {"name", true, Setter(&Cy_Component::set_name), nullptr},
             {"position", false, nullptr, &g_Enum_PositionType},
             {"left", false, nullptr, &g_Unit_Position2Type},
             {"top", false, nullptr, &g_Unit_Position2Type},
             {"right", false, nullptr, &g_Unit_Position2Type},
             {"bottom", false, nullptr, &g_Unit_Position2Type},
             {"width", false, nullptr, &g_Unit_Position2Type},
             {"height", false, nullptr, &g_Unit_Position2Type},
             {"layout", true, Setter(&Cy_FormBase::set_layout), nullptr},
             {"tabposition", true, kOwnSetter, &g_Enum_TabPosition},
             {"buttonbackgroundimagemode", true, kOwnSetter, &g_Enum_ButtonBackgroundImageMode.style},
             {"selectchangetype", true, kOwnSetter, &g_Enum_SelectChangeType},
         },
         false},
        {"Cy_TabFrame", &Cy_TabFrame::GetMethodMapList, &Cy_FrameBase::GetMethodMapList,
         {
             {"addChild", "addChild(strChildID,objFrame)", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_addChild)},
             {"insertChild", "insertChild(nIdx, strChildID, objFrame)", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_insertChild)},
             {"removeChild", "removeChild(strChildID)", 0, 0, 0, 0x0, Handler(&Cy_TabFrame::method_removeChild)},
             {"getIndex", "getIndex(nXPos,nYPos)", 0, 1, 0, 0x0, Handler(&Cy_TabFrame::method_getIndex)},
             {"moveChild", "moveChild(nFromIndex,nToIndex)", 0, 1, 0, 0x0, Handler(&Cy_TabFrame::method_moveChild)},
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
         },
         &Cy_TabFrame::GetPropertyMapList, &Cy_FrameBase::GetPropertyMapList,
         {
             {"zorder", true, Setter(&Cy_Component::set_zorder), nullptr},
             {"openstatus", true, Setter(&Cy_FrameBase::set_openstatus), &g_Enum_OpenStatus},
             {"minimizewidth", true, Setter(&Cy_FrameBase::set_minimizewidth), &g_Unit_Size},
             {"minimizeheight", true, Setter(&Cy_FrameBase::set_minimizeheight), &g_Unit_Size},
             {"frames", true, nullptr, nullptr},
             {"tabposition", true, kOwnSetter, &g_Enum_TabPosition},
             {"buttonbackgroundimagemode", true, kOwnSetter, &g_Enum_ButtonBackgroundImageMode},
         },
         false},
        {"Cy_TabFramePage", &Cy_TabFramePage::GetMethodMapList, &Cy_Object::GetMethodMapList,
         {
             {"show", "show()", 0, 0, 0, 0x0, Handler(&Cy_TabFramePage::method_show)},
             {"destroy", "destroy()", 0, 1, 0, 0x0, Handler(&Cy_TabFramePage::method_destroy)},
             {"constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm[,strUrl]])", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_constructor)},
             {"init", "init(strid[,nLeft,nTop,nRight,nBottm[,strUrl]])", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_init)},
             {"getOwnerFrame", "getOwnerFrame()", 0, 1, 0, 0x0, Handler(&Cy_FrameBase::method_getOwnerFrame)},
             {"saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])", 0, 3, 0, 0x0, Handler(&Cy_Component::method_saveToImage)},
             {"move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 0, 0x0, Handler(&Cy_Component::method_move)},
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
             {"addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_addEventHandler)},
             {"setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_setEventHandler)},
             {"removeEventHandler", "removeEventHandler(evt_id, func, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_removeEventHandler)},
             {"findEventHandler", "findEventHandler(evt_id, func, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_findEventHandler)},
             {"clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_clearEventHandler)},
             {"addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_addEventHandlerLookup)},
             {"setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_setEventHandlerLookup)},
             {"removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_removeEventHandlerLookup)},
             {"findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0, Handler(&Cy_Component::method_findEventHandlerLookup)},
         },
         &Cy_TabFramePage::GetPropertyMapList, &Cy_FrameBase::GetPropertyMapList,
         {
             {"text", true, Setter(&Cy_TabFramePage::set_text), nullptr},
             {"formurl", true, Setter(&Cy_TabFramePage::set_formurl), nullptr},
             {"titletext", true, Setter(&Cy_FrameBase::set_titletext), nullptr},
             {"statustext", true, Setter(&Cy_FrameBase::set_statustext), nullptr},
             {"showtitlebar", true, Setter(&Cy_FrameBase::set_showtitlebar), nullptr},
             {"showstatusbar", true, Setter(&Cy_FrameBase::set_showstatusbar), nullptr},
             {"titlebarheight", true, Setter(&Cy_FrameBase::set_titlebarheight), &g_Unit_Size},
             {"statusbarheight", true, Setter(&Cy_FrameBase::set_statusbarheight), &g_Unit_Size},
             {"zorder", true, Setter(&Cy_Component::set_zorder), nullptr},
             {"visible", true, Setter(&Cy_Component::set_visible), nullptr},
             {"anchor", true, Setter(&Cy_Component::set_anchor), nullptr},
             {"openstatus", true, Setter(&Cy_FrameBase::set_openstatus), &g_Enum_OpenStatus},
             {"showcascadetitletext", true, Setter(&Cy_FrameBase::set_showcascadetitletext), nullptr},
             {"showcascadestatustext", true, Setter(&Cy_FrameBase::set_showcascadestatustext), nullptr},
             {"dragmovetype", true, Setter(&Cy_FrameBase::set_dragmovetype), &g_Enum_DragMoveType},
             {"topmost", true, Setter(&Cy_FrameBase::set_topmost), nullptr},
             {"minimizewidth", true, Setter(&Cy_FrameBase::set_minimizewidth), &g_Unit_Size},
             {"minimizeheight", true, Setter(&Cy_FrameBase::set_minimizeheight), &g_Unit_Size},
             {"form", true, nullptr, nullptr},
             {"frames", true, nullptr, nullptr},
         }},
        {"Cy_TileFrameSet", &Cy_TileFrameSet::GetMethodMapList, &Cy_FrameSet::GetMethodMapList,
         {
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
         },
         &Cy_TileFrameSet::GetPropertyMapList, &Cy_FrameSet::GetPropertyMapList,
         {
             {"openstatus", true, Setter(&Cy_FrameBase::set_openstatus), &g_Enum_OpenStatus},
             {"separatetype", true, kOwnSetter, kOwnTable},
             {"separatecount", true, kOwnSetter, nullptr},
             {"fullframemaximize", true, kOwnSetter, nullptr},
         }},
        {"Cy_VFrameSet", &Cy_VFrameSet::GetMethodMapList, &Cy_FrameSet::GetMethodMapList,
         {
             {"getHandle", "getHandle()", 0, 0, 0, 0x0, Handler(&Cy_FrameBase::method_getHandle)},
         },
         &Cy_VFrameSet::GetPropertyMapList, &Cy_FrameSet::GetPropertyMapList,
         {
             {"openstatus", true, Setter(&Cy_FrameBase::set_openstatus), &g_Enum_OpenStatus},
             {"minimizewidth", true, Setter(&Cy_FrameBase::set_minimizewidth), &g_Unit_Size},
             {"minimizeheight", true, Setter(&Cy_FrameBase::set_minimizeheight), &g_Unit_Size},
         }},
        {"Cy_VirtualFile's class object", &Cy_VirtualFile::Cy_VirtualFileClassObject::GetMethodMapList, &Cy_Object::GetMethodMapList,
         {
             {"getFileList", "getFileList([path, searchfile[, option]])", 1001, 0, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_getFileList)},
             {"getFileAttributes", "getFileAttributes(filename)", 1002, 1, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_getFileAttributes)},
             {"isExist", "isExist(strName)", 1003, 1, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_isExist)},
             {"remove", "remove(strName)", 1004, 1, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_remove)},
             {"createDirectory", "createDirectory(strPath,bAllCreate)", 1014, 2, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_createDirectory)},
             {"deleteDirectory", "deleteDirectory(strPath,bAllChild)", 1015, 2, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_deleteDirectory)},
             {"renameDirectory", "renameDirectory(strPath,strNewName)", 1016, 2, 0, 0x0, Handler(&Cy_VirtualFile::Cy_VirtualFileClassObject::method_renameDirectory)},
         },
         &Cy_VirtualFile::Cy_VirtualFileClassObject::GetPropertyMapList, &Cy_Object::GetPropertyMapList,
         {
             {"openRead", true, nullptr, nullptr},
             {"openWrite", true, nullptr, nullptr},
             {"openAppend", true, nullptr, nullptr},
             {"openText", true, nullptr, nullptr},
             {"openBinary", true, nullptr, nullptr},
             {"openCreate", true, nullptr, nullptr},
             {"seekBegin", true, nullptr, nullptr},
             {"seekCurrent", true, nullptr, nullptr},
             {"seekEnd", true, nullptr, nullptr},
             {"findDirectoryOnly", true, nullptr, nullptr},
             {"findFileOnly", true, nullptr, nullptr},
             {"findAll", true, nullptr, nullptr},
             {"findCaseless", true, nullptr, nullptr},
         }},
    };
    return cases;
}

// Each class's own method rows as listed, then its base's; its own
// property rows as listed, then its base's.
TEST(SpinToFramesRows, EachClassHasItsOwnRowsOverItsBase)
{
    ExpectClassMaps(Cases());
}

// The object model table of a keyword row; a row that a style sheet reads
// holds the table's style view, whose entries name the table's own texts.
const Cy_EnumInfo* KeywordsOf(CyMapListFunc properties, const char* name)
{
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(properties(), name);
    return row && !CyIsStyleKeywordEditor(row->info.typeName) ? static_cast<const Cy_EnumInfo*>(row->info.valueTable)
                                                                : nullptr;
}

const Cy_StyleEnumInfo* StyleKeywordsOf(CyMapListFunc properties, const char* name)
{
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(properties(), name);
    return row && CyIsStyleKeywordEditor(row->info.typeName)
               ? static_cast<const Cy_StyleEnumInfo*>(row->info.valueTable)
               : nullptr;
}

TEST(SpinToFramesRows, OwnKeywordTablesHoldTheirEntries)
{
    struct KeywordCase {
        CyMapListFunc properties;
        const char* property;
        std::vector<std::pair<const char*, int>> entries;
    };
    const KeywordCase cases[] = {
        {&Cy_Spin::GetPropertyMapList, "buttonalign", {{"left", 0}, {"right", 1}}},
        {&Cy_Spin::GetPropertyMapList, "type", {{"normal", 0}, {"spinonly", 1}, {"noneditable", 2}}},
        {&Cy_Splitter::GetPropertyMapList, "type", {{"horizontal", 0}, {"vertical", 1}}},
        {&Cy_SplitterItem::GetPropertyMapList, "bindtype", {{"move", 0}, {"resize", 1}}},
        {&Cy_SplitterItem::GetPropertyMapList, "position", {{"leftortop", 0}, {"rightorbottom", 1}}},
        {&Cy_Tray::GetPropertyMapList,
         "icon",
         {{"question", 1},
          {"information", 2},
          {"error", 3},
          {"warning", 4},
          {"winlogo", 5},
          {"application", 6},
          {"default", 7}}},
        {&Cy_UserConfirm::GetPropertyMapList,
         "type",
         {{"default", 0}, {"error", 1}, {"question", 2}, {"warning", 3}, {"information", 4}}},
        {&Cy_ChildFrame::GetPropertyMapList, "winlevel", {{"bottom", 1}, {"notopmost", -2}, {"top", 0}, {"topmost", -1}}},
        {&Cy_FrameSet::GetPropertyMapList, "ctrltaborder", {{"active", 0}, {"index", 1}}},
        {&Cy_FrameSet::GetPropertyMapList, "ctrltabtype", {{"order", 0}, {"swap", 1}}},
        {&Cy_FrameSet::GetPropertyMapList,
         "minimizedchildposition",
         {{"left", 0}, {"top", 1}, {"right", 2}, {"bottom", 3}}},
        {&Cy_TabComponent::GetPropertyMapList, "tabposition", {{"top", 0}, {"left", 1}, {"right", 2}, {"bottom", 3}}},
        {&Cy_TabComponent::GetPropertyMapList, "buttonbackgroundimagemode", {{"single", 0}, {"quad", 1}}},
        {&Cy_TabComponent::GetPropertyMapList, "selectchangetype", {{"down", 0}, {"up", 1}}},
        {&Cy_TabFrame::GetPropertyMapList, "tabposition", {{"top", 0}, {"left", 1}, {"right", 2}, {"bottom", 3}}},
        {&Cy_TileFrameSet::GetPropertyMapList, "separatetype", {{"horizontal", 0}, {"vertical", 1}}},
    };
    for (const KeywordCase& c : cases) {
        if (const Cy_StyleEnumInfo* view = StyleKeywordsOf(c.properties, c.property)) {
            EXPECT_EQ(view->GetCount(), int(c.entries.size())) << c.property;
            for (const auto& [name, value] : c.entries) {
                EXPECT_EQ(view->ConvToValue(name, -99), value) << c.property << " " << name;
                EXPECT_STREQ(view->ConvToName(value), name) << c.property << " " << value;
            }
            continue;
        }
        const Cy_EnumInfo* table = KeywordsOf(c.properties, c.property);
        ASSERT_NE(table, nullptr) << c.property;
        EXPECT_EQ(table->GetCount(), int(c.entries.size())) << c.property;
        for (const auto& [name, value] : c.entries) {
            EXPECT_EQ(table->ConvToValue(name, -99), value) << c.property << " " << name;
            EXPECT_STREQ(table->ConvToName(value).GetString(), name) << c.property << " " << value;
        }
    }
}

TEST(SpinToFramesRows, TheTrayIconTableParsesSevenNamesAndNoEmptyText)
{
    EXPECT_EQ(KeywordsOf(&Cy_Tray::GetPropertyMapList, "icon"), &g_Enum_Icon);
    EXPECT_EQ(g_Enum_Icon.GetCount(), 7);
    EXPECT_EQ(g_Enum_Icon.ConvToValue("", -99), -99);
    EXPECT_EQ(g_Enum_Icon.ConvToValue("default", -99), 7);
    EXPECT_STREQ(g_Enum_Icon.ConvToName(8).GetString(), "");
    // The tab frame reads the tab strip's exported tables, not copies.
    EXPECT_EQ(KeywordsOf(&Cy_TabFrame::GetPropertyMapList, "tabposition"), &g_Enum_TabPosition);
    EXPECT_EQ(KeywordsOf(&Cy_TabFrame::GetPropertyMapList, "buttonbackgroundimagemode"),
              &g_Enum_ButtonBackgroundImageMode);
}

TEST(SpinToFramesRows, MergesThatSkipTheNearestBase)
{
    // The tab frame page's methods stand over the object's alone: the
    // frame base's own rows are not reached through it.
    const Cy_ObjectMapPtr& page = Cy_TabFramePage::GetMethodMapList();
    const Cy_ObjectMapPtr& frameBase = Cy_FrameBase::GetMethodMapList();
    int frameOnly = 0;
    for (int i = 0; i < CyObjMapCount(frameBase); ++i) {
        const char* name = CyObjMapMethodAt(frameBase, i)->item.name;
        if (!CyObjMapFindMethod(Cy_Object::GetMethodMapList(), name) &&
            !CyObjMapFindMethod(page, name)) {
            ++frameOnly;
        }
    }
    EXPECT_GT(frameOnly, 0);
    EXPECT_EQ(CyObjMapFindMethod(page, "getHandle")->info.handler.byValue, Handler(&Cy_FrameBase::method_getHandle));
    // The user-confirm dialog's properties extend the Confirm dialog's while
    // its methods stand over the component's.
    for (int i = 0; i < CyObjMapCount(Cy_Confirm::GetPropertyMapList()); ++i) {
        const char* name = CyObjMapPropAt(Cy_Confirm::GetPropertyMapList(), i)->item.name;
        EXPECT_NE(CyObjMapFindProp(Cy_UserConfirm::GetPropertyMapList(), name), nullptr) << name;
    }
    EXPECT_EQ(CyObjMapCount(Cy_UserConfirm::GetMethodMapList()),
              CyObjMapCount(Cy_Component::GetMethodMapList()) +
                  (CyObjMapFindMethod(Cy_Component::GetMethodMapList(), "getCheck") ? 0 : 1) +
                  (CyObjMapFindMethod(Cy_Component::GetMethodMapList(), "setFocus") ? 0 : 1));
}

TEST(SpinToFramesRows, TheVirtualFileClassAnswersFromItsOwnTable)
{
    // Calls on the class reach the class object's table, calls on an
    // instance the instance's: remove has a different text on each.
    Cy_ClassObjectBase* classObject = Cy_VirtualFile::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    const _MAP_OBJMETHOD_INFO* onClass = classObject->FindObjMethodInfo("remove");
    ASSERT_NE(onClass, nullptr);
    EXPECT_STREQ(onClass->info.helpText, "remove(strName)");
    EXPECT_EQ(classObject->FindObjMethodInfo("getFileAttributes")->info.methodTag, 1002);
    EXPECT_EQ(classObject->FindObjMethodInfo("open"), nullptr);
    Cy_ObjectPtr file(classObject->CreateInstanceObject());
    ASSERT_NE(file.Get(), nullptr);
    EXPECT_STREQ(file->FindObjMethodInfo("remove")->info.helpText, "remove(strFilePath | VirtualFile)");
    EXPECT_EQ(file->FindObjMethodInfo("getFileAttributes"), nullptr);
}

}  // namespace
