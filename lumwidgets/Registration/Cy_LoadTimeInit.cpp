// The library's load-time work in one list, in unit order (see
// Cy_LoadTimeInit.h). A step added for a unit goes after the unit's class
// objects and before the next unit.
#include "lumwidgets/Registration/Cy_LoadTimeInit.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Button/Cy_Radio.h"
#include "lumwidgets/Button/Cy_RadioDragEventInfo.h"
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
#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"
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
#include "lumwidgets/Form/Cy_CoverForm.h"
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
#include "lumwidgets/Framework/Cy_LoadSteps.h"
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
#include "lumwidgets/Net/Cy_UDPClientSocketObject.h"
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "lumwidgets/TextEdit/Cy_Caret.h"
#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"
#include "lumwidgets/Tray/Cy_Tray.h"
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <cstddef>
#include <iterator>

namespace {

#define CY_LOAD_CLASS_OBJECT(Class) \
    Cy_WidgetLoadStep { &Cy_WidgetLoadTime::BuildClassObject<Class>, &Cy_WidgetLoadTime::ReleaseClassObject<Class> }

constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    // Alert
    CY_LOAD_CLASS_OBJECT(Cy_Alert),
    // ApplicationMenu
    CY_LOAD_CLASS_OBJECT(Cy_ApplicationMenu),
    // Button
    CY_LOAD_CLASS_OBJECT(Cy_Button),
    // Calendar
    CY_LOAD_CLASS_OBJECT(Cy_Calendar),
    CY_LOAD_CLASS_OBJECT(Cy_CalendarSpinEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_CalendarCloseUpEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_CalendarDayClickEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_CalendarMonthChangeEventInfo),
    // Caret: its process-wide part; the unload ends the blink thread
    Cy_WidgetLoadStep{&Cy_Caret::LibraryLoad, &Cy_Caret::LibraryUnload},
    // CheckBox
    CY_LOAD_CLASS_OBJECT(Cy_CheckBox),
    // Combo
    CY_LOAD_CLASS_OBJECT(Cy_Combo),
    CY_LOAD_CLASS_OBJECT(Cy_ComboCloseUpEventInfo),
    // Confirm
    CY_LOAD_CLASS_OBJECT(Cy_Confirm),
    // CoverForm
    CY_LOAD_CLASS_OBJECT(Cy_CoverForm),
    Cy_WidgetLoadStep{&Cy_CoverForm::NameClassObject, nullptr},
    // DatePicker
    CY_LOAD_CLASS_OBJECT(Cy_DatePicker),
    // Div
    CY_LOAD_CLASS_OBJECT(Cy_Div),
    // Edit
    CY_LOAD_CLASS_OBJECT(Cy_Edit),
    CY_LOAD_CLASS_OBJECT(Cy_EditClickEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_SelectEventInfo),
    // FileDialog
    CY_LOAD_CLASS_OBJECT(Cy_FileDialog),
    CY_LOAD_CLASS_OBJECT(Cy_FileDialogEventInfo),
    // FileDownload
    CY_LOAD_CLASS_OBJECT(Cy_FileDownloadLoadEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileDownloadErrorEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileDownload),
    // FileUpload
    CY_LOAD_CLASS_OBJECT(Cy_FileUploadItemEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileUploadMouseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileUploadLoadEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileUploadErrorEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileUploadItemChangeEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_FileUpload),
    // Form
    CY_LOAD_CLASS_OBJECT(Cy_Form),
    // GraphicPath
    CY_LOAD_CLASS_OBJECT(Cy_GraphicPath),
    // GroupBox
    CY_LOAD_CLASS_OBJECT(Cy_GroupBox),
    // HttpObject
    CY_LOAD_CLASS_OBJECT(Cy_HttpObject),
    CY_LOAD_CLASS_OBJECT(Cy_HttpObjLoadEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_HttpObjStatusEventInfo),
    // ImageViewer
    CY_LOAD_CLASS_OBJECT(Cy_ImageViewer),
    // ListBox
    CY_LOAD_CLASS_OBJECT(Cy_ListBox),
    CY_LOAD_CLASS_OBJECT(Cy_ListBoxClickEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ListBoxMouseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ListBoxDragEventInfo),
    // MaskEdit
    CY_LOAD_CLASS_OBJECT(Cy_MaskEdit),
    // Menu
    CY_LOAD_CLASS_OBJECT(Cy_Menu),
    CY_LOAD_CLASS_OBJECT(Cy_MenuClickEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_MenuMouseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_MenuDragEventInfo),
    // NormalDatasetObject
    CY_LOAD_CLASS_OBJECT(Cy_NormalDatasetObject),
    // ObjectTemplate
    CY_LOAD_CLASS_OBJECT(Cy_ObjectTemplate),
    // Panel
    CY_LOAD_CLASS_OBJECT(Cy_PanelItem),
    CY_LOAD_CLASS_OBJECT(Cy_PanelItems),
    CY_LOAD_CLASS_OBJECT(Cy_Panel),
    // PopupDiv
    CY_LOAD_CLASS_OBJECT(Cy_PopupDiv),
    // PopupMenu
    CY_LOAD_CLASS_OBJECT(Cy_PopupMenu),
    // ProgressBar
    CY_LOAD_CLASS_OBJECT(Cy_ProgressBar),
    // Radio
    CY_LOAD_CLASS_OBJECT(Cy_Radio),
    CY_LOAD_CLASS_OBJECT(Cy_RadioMouseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_RadioDragEventInfo),
    // ScrollBar
    CY_LOAD_CLASS_OBJECT(Cy_ScrollEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ScrollBar),
    // Shape
    CY_LOAD_CLASS_OBJECT(Cy_Shape),
    // Sign
    CY_LOAD_CLASS_OBJECT(Cy_Sign),
    CY_LOAD_CLASS_OBJECT(Cy_SignMouseMoveEventInfo),
    // SocketObject
    CY_LOAD_CLASS_OBJECT(Cy_SocketConnectEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_SocketSendEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_SocketReceiveEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_SocketCloseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_SocketErrorEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_TCPClientSocketObject),
    CY_LOAD_CLASS_OBJECT(Cy_UDPClientSocketObject),
    // Spin
    CY_LOAD_CLASS_OBJECT(Cy_Spin),
    CY_LOAD_CLASS_OBJECT(Cy_SpinEventInfo),
    // Splitter
    CY_LOAD_CLASS_OBJECT(Cy_Splitter),
    CY_LOAD_CLASS_OBJECT(Cy_SplitterItem),
    CY_LOAD_CLASS_OBJECT(Cy_SplitterItems),
    CY_LOAD_CLASS_OBJECT(Cy_SplitterFormatChangedEventInfo),
    // Static
    CY_LOAD_CLASS_OBJECT(Cy_Static),
    // StatusbarForm
    CY_LOAD_CLASS_OBJECT(Cy_StatusbarForm),
    // Step
    CY_LOAD_CLASS_OBJECT(Cy_Step),
    // Tab
    CY_LOAD_CLASS_OBJECT(Cy_Tab),
    CY_LOAD_CLASS_OBJECT(Cy_TabIndexChangeEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_TabMouseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_TabDragEventInfo),
    // Tabpage
    CY_LOAD_CLASS_OBJECT(Cy_Tabpage),
    // TextArea
    CY_LOAD_CLASS_OBJECT(Cy_TextArea),
    CY_LOAD_CLASS_OBJECT(Cy_SyscommandEventInfo),
    // TitlebarForm
    CY_LOAD_CLASS_OBJECT(Cy_TitlebarForm),
    // Tray
    CY_LOAD_CLASS_OBJECT(Cy_Tray),
    CY_LOAD_CLASS_OBJECT(Cy_TrayPopupMenuItems),
    // UserConfirm
    CY_LOAD_CLASS_OBJECT(Cy_UserConfirm),
    // VirtualFile
    CY_LOAD_CLASS_OBJECT(Cy_VirtualFile),
    // frame/ChildFrame
    CY_LOAD_CLASS_OBJECT(Cy_ChildFrame),
    // frame/FrameSet
    CY_LOAD_CLASS_OBJECT(Cy_FrameSet),
    // frame/HFrameSet
    CY_LOAD_CLASS_OBJECT(Cy_HFrameSet),
    // frame/MainFrame
    CY_LOAD_CLASS_OBJECT(Cy_MainFrame),
    // frame/TabFrame
    CY_LOAD_CLASS_OBJECT(Cy_TabFrame),
    // frame/TabFramePage
    CY_LOAD_CLASS_OBJECT(Cy_TabFramePage),
    // frame/TileFrameSet
    CY_LOAD_CLASS_OBJECT(Cy_TileFrameSet),
    // frame/VFrameSet
    CY_LOAD_CLASS_OBJECT(Cy_VFrameSet),
};

#undef CY_LOAD_CLASS_OBJECT

bool g_loaded = false;

// Runs the list when the library loads and undoes it when the library
// unloads (or the process ends).
struct Cy_WidgetLoadRun {
    Cy_WidgetLoadRun() { CyWidgetsLoad(); }
    ~Cy_WidgetLoadRun() { CyWidgetsUnload(); }
};
const Cy_WidgetLoadRun g_loadRun;

}  // namespace

void CyWidgetsLoad() { CyRunLoadSteps(kLoadSteps, g_loaded); }

void CyWidgetsUnload() { CyUndoLoadSteps(kLoadSteps, g_loaded); }

bool CyWidgetsLoaded()
{
    return g_loaded;
}
