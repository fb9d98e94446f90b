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

// Builds the class objects of the library when it loads and takes them down when it unloads, from
// one ordered list. The static g_loadRun starts both: its constructor calls CyWidgetsLoad and its
// destructor CyWidgetsUnload, and each passes this list and the flag g_loaded to the shared step
// runner. Keeping the work in one list fixes its order, which C++ leaves open between static
// objects of different source files. CyWidgetsLoaded lets other code ask for the state of the
// flag.
constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    // Alert
    CyClassObjectStep<Cy_Alert>(),
    // ApplicationMenu
    CyClassObjectStep<Cy_ApplicationMenu>(),
    // Button
    CyClassObjectStep<Cy_Button>(),
    // Calendar
    CyClassObjectStep<Cy_Calendar>(),
    CyClassObjectStep<Cy_CalendarSpinEventInfo>(),
    CyClassObjectStep<Cy_CalendarCloseUpEventInfo>(),
    CyClassObjectStep<Cy_CalendarDayClickEventInfo>(),
    CyClassObjectStep<Cy_CalendarMonthChangeEventInfo>(),
    // Caret: its process-wide part; the unload ends the blink thread
    Cy_WidgetLoadStep{&Cy_Caret::LibraryLoad, &Cy_Caret::LibraryUnload},
    // CheckBox
    CyClassObjectStep<Cy_CheckBox>(),
    // Combo
    CyClassObjectStep<Cy_Combo>(),
    CyClassObjectStep<Cy_ComboCloseUpEventInfo>(),
    // Confirm
    CyClassObjectStep<Cy_Confirm>(),
    // CoverForm
    CyClassObjectStep<Cy_CoverForm>(),
    Cy_WidgetLoadStep{&Cy_CoverForm::NameClassObject, nullptr},
    // DatePicker
    CyClassObjectStep<Cy_DatePicker>(),
    // Div
    CyClassObjectStep<Cy_Div>(),
    // Edit
    CyClassObjectStep<Cy_Edit>(),
    CyClassObjectStep<Cy_EditClickEventInfo>(),
    CyClassObjectStep<Cy_SelectEventInfo>(),
    // FileDialog
    CyClassObjectStep<Cy_FileDialog>(),
    CyClassObjectStep<Cy_FileDialogEventInfo>(),
    // FileDownload
    CyClassObjectStep<Cy_FileDownloadLoadEventInfo>(),
    CyClassObjectStep<Cy_FileDownloadErrorEventInfo>(),
    CyClassObjectStep<Cy_FileDownload>(),
    // FileUpload
    CyClassObjectStep<Cy_FileUploadItemEventInfo>(),
    CyClassObjectStep<Cy_FileUploadMouseEventInfo>(),
    CyClassObjectStep<Cy_FileUploadLoadEventInfo>(),
    CyClassObjectStep<Cy_FileUploadErrorEventInfo>(),
    CyClassObjectStep<Cy_FileUploadItemChangeEventInfo>(),
    CyClassObjectStep<Cy_FileUpload>(),
    // Form
    CyClassObjectStep<Cy_Form>(),
    // GraphicPath
    CyClassObjectStep<Cy_GraphicPath>(),
    // GroupBox
    CyClassObjectStep<Cy_GroupBox>(),
    // HttpObject
    CyClassObjectStep<Cy_HttpObject>(),
    CyClassObjectStep<Cy_HttpObjLoadEventInfo>(),
    CyClassObjectStep<Cy_HttpObjStatusEventInfo>(),
    // ImageViewer
    CyClassObjectStep<Cy_ImageViewer>(),
    // ListBox
    CyClassObjectStep<Cy_ListBox>(),
    CyClassObjectStep<Cy_ListBoxClickEventInfo>(),
    CyClassObjectStep<Cy_ListBoxMouseEventInfo>(),
    CyClassObjectStep<Cy_ListBoxDragEventInfo>(),
    // MaskEdit
    CyClassObjectStep<Cy_MaskEdit>(),
    // Menu
    CyClassObjectStep<Cy_Menu>(),
    CyClassObjectStep<Cy_MenuClickEventInfo>(),
    CyClassObjectStep<Cy_MenuMouseEventInfo>(),
    CyClassObjectStep<Cy_MenuDragEventInfo>(),
    // NormalDatasetObject
    CyClassObjectStep<Cy_NormalDatasetObject>(),
    // ObjectTemplate
    CyClassObjectStep<Cy_ObjectTemplate>(),
    // Panel
    CyClassObjectStep<Cy_PanelItem>(),
    CyClassObjectStep<Cy_PanelItems>(),
    CyClassObjectStep<Cy_Panel>(),
    // PopupDiv
    CyClassObjectStep<Cy_PopupDiv>(),
    // PopupMenu
    CyClassObjectStep<Cy_PopupMenu>(),
    // ProgressBar
    CyClassObjectStep<Cy_ProgressBar>(),
    // Radio
    CyClassObjectStep<Cy_Radio>(),
    CyClassObjectStep<Cy_RadioMouseEventInfo>(),
    CyClassObjectStep<Cy_RadioDragEventInfo>(),
    // ScrollBar
    CyClassObjectStep<Cy_ScrollEventInfo>(),
    CyClassObjectStep<Cy_ScrollBar>(),
    // Shape
    CyClassObjectStep<Cy_Shape>(),
    // Sign
    CyClassObjectStep<Cy_Sign>(),
    CyClassObjectStep<Cy_SignMouseMoveEventInfo>(),
    // SocketObject
    CyClassObjectStep<Cy_SocketConnectEventInfo>(),
    CyClassObjectStep<Cy_SocketSendEventInfo>(),
    CyClassObjectStep<Cy_SocketReceiveEventInfo>(),
    CyClassObjectStep<Cy_SocketCloseEventInfo>(),
    CyClassObjectStep<Cy_SocketErrorEventInfo>(),
    CyClassObjectStep<Cy_TCPClientSocketObject>(),
    CyClassObjectStep<Cy_UDPClientSocketObject>(),
    // Spin
    CyClassObjectStep<Cy_Spin>(),
    CyClassObjectStep<Cy_SpinEventInfo>(),
    // Splitter
    CyClassObjectStep<Cy_Splitter>(),
    CyClassObjectStep<Cy_SplitterItem>(),
    CyClassObjectStep<Cy_SplitterItems>(),
    CyClassObjectStep<Cy_SplitterFormatChangedEventInfo>(),
    // Static
    CyClassObjectStep<Cy_Static>(),
    // StatusbarForm
    CyClassObjectStep<Cy_StatusbarForm>(),
    // Step
    CyClassObjectStep<Cy_Step>(),
    // Tab
    CyClassObjectStep<Cy_Tab>(),
    CyClassObjectStep<Cy_TabIndexChangeEventInfo>(),
    CyClassObjectStep<Cy_TabMouseEventInfo>(),
    CyClassObjectStep<Cy_TabDragEventInfo>(),
    // Tabpage
    CyClassObjectStep<Cy_Tabpage>(),
    // TextArea
    CyClassObjectStep<Cy_TextArea>(),
    CyClassObjectStep<Cy_SyscommandEventInfo>(),
    // TitlebarForm
    CyClassObjectStep<Cy_TitlebarForm>(),
    // Tray
    CyClassObjectStep<Cy_Tray>(),
    CyClassObjectStep<Cy_TrayPopupMenuItems>(),
    // UserConfirm
    CyClassObjectStep<Cy_UserConfirm>(),
    // VirtualFile
    CyClassObjectStep<Cy_VirtualFile>(),
    // frame/ChildFrame
    CyClassObjectStep<Cy_ChildFrame>(),
    // frame/FrameSet
    CyClassObjectStep<Cy_FrameSet>(),
    // frame/HFrameSet
    CyClassObjectStep<Cy_HFrameSet>(),
    // frame/MainFrame
    CyClassObjectStep<Cy_MainFrame>(),
    // frame/TabFrame
    CyClassObjectStep<Cy_TabFrame>(),
    // frame/TabFramePage
    CyClassObjectStep<Cy_TabFramePage>(),
    // frame/TileFrameSet
    CyClassObjectStep<Cy_TileFrameSet>(),
    // frame/VFrameSet
    CyClassObjectStep<Cy_VFrameSet>(),
};

// The one state shared by loading, unloading and the query below. It has a constant initializer,
// so it is already false before any constructor in the library runs, and a bool has no destructor,
// so it is still valid when g_loadRun is destroyed. Nothing in this file assigns it directly; it
// changes only through the step functions it is passed to.
bool g_loaded = false;

// Runs the list when the library loads and undoes it when the library
// unloads (or the process ends).
struct Cy_WidgetLoadRun {
    // Runs during static initialization, when static objects of other source files may not have
    // been constructed yet. A load step must therefore not depend on such an object unless it is
    // constant-initialized or created on first use. An exception that leaves this constructor has
    // no caller to catch it and ends the process through std::terminate.
    Cy_WidgetLoadRun() { CyWidgetsLoad(); }
    // Static objects are destroyed in the reverse order of their construction, so one constructed
    // after g_loadRun is already gone when the undo functions run, and they must not use it. A
    // destructor is noexcept by default, so an undo function that lets an exception out ends the
    // process.
    ~Cy_WidgetLoadRun() { CyWidgetsUnload(); }
};
// Nothing refers to this object by name; it exists for its constructor and destructor, and
// removing it as unused would leave the library without its class objects unless someone called
// CyWidgetsLoad. The list and the flag are both constant-initialized, so they are ready when it is
// constructed.
const Cy_WidgetLoadRun g_loadRun;

}  // namespace

// Hands the list and the flag to the runner together, so a call from g_loadRun and a call from
// elsewhere work on the same state. It is defined outside the unnamed namespace because it is
// callable from other source files, and the constructor above can use it before this point through
// the declaration in the header.
void CyWidgetsLoad() { CyRunLoadSteps(kLoadSteps, g_loaded); }

// The counterpart of CyWidgetsLoad. It must be given the same list and the same flag, because the
// undo functions belong to the load functions they are paired with: Cy_Caret::LibraryUnload, for
// one, ends what Cy_Caret's part of the load made possible.
void CyWidgetsUnload() { CyUndoLoadSteps(kLoadSteps, g_loaded); }

// Tells a caller whether the flag is set, without starting a load. It can be called even before
// g_loadRun is constructed, for example from another file's static constructor, and then returns
// false because of the flag's constant initializer.
bool CyWidgetsLoaded()
{
    // Returns a copy of the flag as it stands at this moment, so the answer doesn't follow a later
    // load or unload and has to be asked for again.
    return g_loaded;
}
