// The library's class table: the 97 script classes it offers the platform
// library, in the order the tools know them by, then the frames' cover
// form, and its five exports. Each
// row names the class whose class object it hands out; the rows HScrollBar,
// VScrollBar and ScrollBar share one class object, as do HSplitter,
// VSplitter and Splitter (the component row last, so registration leaves
// the shared class object with the component's name and style).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Button/Cy_Radio.h"
#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"
#include "lumwidgets/Calendar/Cy_CalendarDayClickEventInfo.h"
#include "lumwidgets/Calendar/Cy_CalendarMonthChangeEventInfo.h"
#include "lumwidgets/Calendar/Cy_CalendarSpinEventInfo.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Container/Cy_Panel.h"
#include "lumwidgets/Container/Cy_PanelItem.h"
#include "lumwidgets/Container/Cy_PanelItems.h"
#include "lumwidgets/Container/Cy_PopupDiv.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Dialog/Cy_FileDialog.h"
#include "lumwidgets/Dialog/Cy_FileDialogEventInfo.h"
#include "lumwidgets/Dialog/Cy_UserConfirm.h"
#include "lumwidgets/Display/Cy_GraphicPath.h"
#include "lumwidgets/Display/Cy_GroupBox.h"
#include "lumwidgets/Display/Cy_ImageViewer.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Shape.h"
#include "lumwidgets/Display/Cy_Sign.h"
#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_Spin.h"
#include "lumwidgets/Edit/Cy_SpinEventInfo.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/File/Cy_FileDownload.h"
#include "lumwidgets/File/Cy_FileDownloadErrorEventInfo.h"
#include "lumwidgets/File/Cy_FileDownloadLoadEventInfo.h"
#include "lumwidgets/File/Cy_FileUpload.h"
#include "lumwidgets/File/Cy_FileUploadErrorEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadItemChangeEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadItemEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadLoadEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadMouseEventInfo.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Frame/Cy_HFrameSet.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Frame/Cy_SyscommandEventInfo.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "lumwidgets/Frame/Cy_TabFramePage.h"
#include "lumwidgets/Frame/Cy_TileFrameSet.h"
#include "lumwidgets/Frame/Cy_VFrameSet.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ComboCloseUpEventInfo.h"
#include "lumwidgets/List/Cy_ListBox.h"
#include "lumwidgets/List/Cy_ListBoxClickEventInfo.h"
#include "lumwidgets/List/Cy_ListBoxDragEventInfo.h"
#include "lumwidgets/List/Cy_ListBoxMouseEventInfo.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObject.h"
#include "lumwidgets/Net/Cy_SocketCloseEventInfo.h"
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"
#include "lumwidgets/Net/Cy_SocketErrorEventInfo.h"
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"
#include "lumwidgets/Net/Cy_SocketSendEventInfo.h"
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"
#include "lumwidgets/Tray/Cy_Tray.h"
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <array>

namespace {

// Pairs the names that scripts and definitions use with the C++ classes behind them, and hands the
// whole table to the export macro at the end. Nothing here builds a class object: the load steps
// in Cy_LoadTimeInit.cpp do that, so a class needs a step there as well as a row here before its
// name is of use. The link runs one way, because a class may have a step and no row, as
// Cy_UDPClientSocketObject, Cy_RadioDragEventInfo and Cy_SignMouseMoveEventInfo do. Such a class
// is built with the library but cannot be found by name through this table.
constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("Confirm", Cy_Confirm, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("UserConfirm", Cy_UserConfirm, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("Alert", Cy_Alert, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("Button", Cy_Button, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Calendar", Cy_Calendar, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("CheckBox", Cy_CheckBox, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Combo", Cy_Combo, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Dataset", Cy_NormalDatasetObject, 0x11, CY_CLASSGROUP_DATASET),
    CY_INNER_CLASS_ROW("Div", Cy_Div, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Edit", Cy_Edit, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("GraphicPath", Cy_GraphicPath, 0x00, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("GroupBox", Cy_GroupBox, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Form", Cy_Form, 0x11, CY_CLASSGROUP_FORM),
    CY_INNER_CLASS_ROW("ListBox", Cy_ListBox, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("MaskEdit", Cy_MaskEdit, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Menu", Cy_Menu, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Panel", Cy_Panel, 0x00, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("PanelItem", Cy_PanelItem, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("PanelItems", Cy_PanelItems, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ProgressBar", Cy_ProgressBar, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("PopupDiv", Cy_PopupDiv, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("PopupMenu", Cy_PopupMenu, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Radio", Cy_Radio, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("RadioMouseEventInfo", Cy_RadioMouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("HScrollBar", Cy_ScrollBar, 0x11, CY_CLASSGROUP_SUBCONTROL),
    CY_INNER_CLASS_ROW("VScrollBar", Cy_ScrollBar, 0x11, CY_CLASSGROUP_SUBCONTROL),
    CY_INNER_CLASS_ROW("ScrollBar", Cy_ScrollBar, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Shape", Cy_Shape, 0x00, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("HSplitter", Cy_Splitter, 0x00, CY_CLASSGROUP_SUBCONTROL),
    CY_INNER_CLASS_ROW("VSplitter", Cy_Splitter, 0x00, CY_CLASSGROUP_SUBCONTROL),
    CY_INNER_CLASS_ROW("Splitter", Cy_Splitter, 0x00, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("SplitterItem", Cy_SplitterItem, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("SplitterItems", Cy_SplitterItems, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("Spin", Cy_Spin, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Static", Cy_Static, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("StatusBar", Cy_StatusbarForm, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("TitleBar", Cy_TitlebarForm, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("DatePicker", Cy_DatePicker, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Tab", Cy_Tab, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Tabpage", Cy_Tabpage, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("TextArea", Cy_TextArea, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("FileUpload", Cy_FileUpload, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("FileDownload", Cy_FileDownload, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("ImageViewer", Cy_ImageViewer, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("CalendarCloseUpEventInfo", Cy_CalendarCloseUpEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CalendarSpinEventInfo", Cy_CalendarSpinEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CalendarDayClickEventInfo", Cy_CalendarDayClickEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CalendarMonthChangeEventInfo", Cy_CalendarMonthChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ComboCloseUpEventInfo", Cy_ComboCloseUpEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("EditClickEventInfo", Cy_EditClickEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ListBoxClickEventInfo", Cy_ListBoxClickEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ListBoxMouseEventInfo", Cy_ListBoxMouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ListBoxDragEventInfo", Cy_ListBoxDragEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MenuClickEventInfo", Cy_MenuClickEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MenuMouseEventInfo", Cy_MenuMouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MenuDragEventInfo", Cy_MenuDragEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ScrollEventInfo", Cy_ScrollEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SpinEventInfo", Cy_SpinEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SyscommandEventInfo", Cy_SyscommandEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TabIndexChangeEventInfo", Cy_TabIndexChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TabMouseEventInfo", Cy_TabMouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TabDragEventInfo", Cy_TabDragEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MainFrame", Cy_MainFrame, 0x11, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("ChildFrame", Cy_ChildFrame, 0x11, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("TabFrame", Cy_TabFrame, 0x00, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("TabFramePage", Cy_TabFramePage, 0x00, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("VFrameSet", Cy_VFrameSet, 0x11, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("HFrameSet", Cy_HFrameSet, 0x11, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("TileFrameSet", Cy_TileFrameSet, 0x11, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("FrameSet", Cy_FrameSet, 0x11, CY_CLASSGROUP_FRAME),
    CY_INNER_CLASS_ROW("ApplicationMenu", Cy_ApplicationMenu, 0x00, CY_CLASSGROUP_APPLICATION),
    CY_INNER_CLASS_ROW("TCPClientSocket", Cy_TCPClientSocketObject, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SocketConnectEventInfo", Cy_SocketConnectEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SocketSendEventInfo", Cy_SocketSendEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SocketReceiveEventInfo", Cy_SocketReceiveEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SocketCloseEventInfo", Cy_SocketCloseEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SocketErrorEventInfo", Cy_SocketErrorEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("HttpObject", Cy_HttpObject, 0x00, CY_CLASSGROUP_OBJECT),
    CY_INNER_CLASS_ROW("HttpObjLoadEventInfo", Cy_HttpObjLoadEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("HttpObjStatusEventInfo", Cy_HttpObjStatusEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileDialog", Cy_FileDialog, 0x10, CY_CLASSGROUP_OBJECT),
    CY_INNER_CLASS_ROW("FileDialogEventInfo", Cy_FileDialogEventInfo, 0x10, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileDownloadEventInfo", Cy_FileDownloadLoadEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileDownloadErrorEventInfo", Cy_FileDownloadErrorEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileUploadItemEventInfo", Cy_FileUploadItemEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileUploadMouseEventInfo", Cy_FileUploadMouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileUploadEventInfo", Cy_FileUploadLoadEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileUploadErrorEventInfo", Cy_FileUploadErrorEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FileUploadItemChangeEventInfo", Cy_FileUploadItemChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("VirtualFile", Cy_VirtualFile, 0x10, CY_CLASSGROUP_OBJECT),
    CY_INNER_CLASS_ROW("ObjectTemplate", Cy_ObjectTemplate, 0x00, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("Tray", Cy_Tray, 0x00, CY_CLASSGROUP_APPLICATION),
    CY_INNER_CLASS_ROW("TrayPopupMenuItems", Cy_TrayPopupMenuItems, 0x00, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("Sign", Cy_Sign, 0x00, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("SplitterFormatChangedEventInfo", Cy_SplitterFormatChangedEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("Step", Cy_Step, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("SelectEventInfo", Cy_SelectEventInfo, 0x00, CY_CLASSGROUP_EVENTINFO),
    // The frames' cover form is no script class and has no row: the frames
    // make it themselves (Cy_CoverForm::CreateFor).
};

}  // namespace

// The macro takes the array itself, so the exports cover exactly the rows above, and a row added
// or removed there needs no edit here. It stands outside the unnamed namespace because names
// declared inside one have internal linkage and could not be exported, while the table can stay
// private to this unit. It has to follow the table, whose deduced type is known only once its
// initializer has been read.
CY_EXPORT_INNER_CLASSES(kInnerClassRows)
