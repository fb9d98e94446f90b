// Every row of the library's class table against the class objects the
// load-time work builds: the class behind each script name, the kind of its
// class object and its two flag words, the instances it makes answering
// its class's maps, and a reload that builds every one of them again while
// the keyword tables still answer.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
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
#include "lumwidgets/Display/Cy_GroupBox.h"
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
#include "lumwidgets/Display/Cy_ImageViewer.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Shape.h"
#include "lumwidgets/Display/Cy_Sign.h"
#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"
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
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"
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
#include "lumwidgets/Registration/Cy_LoadTimeInit.h"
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
#include "lumwidgets/Tray/Cy_Tray.h"
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row of the class table as the class Parts describe it: the class
// object's kind (the registry's Cy_ClassObject for the dialogs, the
// components, the form, the tab page and the tray; the base library's
// for the rest) and its two flag words, first and second.
struct ClassRow {
    const char* scriptName;
    const char* className;
    Cy_ClassObjectBase* (*makeFresh)();
    bool registryKind;
    uint32_t first;
    uint32_t second;
    const Cy_ObjectMapPtr& (*methods)();
    const Cy_ObjectMapPtr& (*properties)();
};

#define CY_ROW(script, Class, kind, first, second)                                                \
    {script, #Class, []() -> Cy_ClassObjectBase* { return new Class::Class##ClassObject; }, kind, \
     first, second, &Class::GetMethodMapList, &Class::GetPropertyMapList}
constexpr bool kRegistry = true;
constexpr bool kBase = false;

// In the table's order.
const ClassRow kRows[] = {
    CY_ROW("Confirm", Cy_Confirm, kRegistry, 1, 1),
    CY_ROW("UserConfirm", Cy_UserConfirm, kRegistry, 1, 1),
    CY_ROW("Alert", Cy_Alert, kRegistry, 1, 1),
    CY_ROW("Button", Cy_Button, kRegistry, 0, 1),
    CY_ROW("Calendar", Cy_Calendar, kRegistry, 0, 1),
    CY_ROW("CheckBox", Cy_CheckBox, kRegistry, 0, 1),
    CY_ROW("Combo", Cy_Combo, kRegistry, 0, 1),
    CY_ROW("Dataset", Cy_NormalDatasetObject, kBase, 0, 0),
    CY_ROW("Div", Cy_Div, kRegistry, 0, 1),
    CY_ROW("Edit", Cy_Edit, kRegistry, 0, 1),
    CY_ROW("GraphicPath", Cy_GraphicPath, kRegistry, 0, 1),
    CY_ROW("GroupBox", Cy_GroupBox, kRegistry, 0, 1),
    CY_ROW("Form", Cy_Form, kRegistry, 0, 1),
    CY_ROW("ListBox", Cy_ListBox, kRegistry, 0, 1),
    CY_ROW("MaskEdit", Cy_MaskEdit, kRegistry, 0, 1),
    CY_ROW("Menu", Cy_Menu, kRegistry, 0, 1),
    CY_ROW("Panel", Cy_Panel, kRegistry, 0, 1),
    CY_ROW("PanelItem", Cy_PanelItem, kBase, 1, 0),
    CY_ROW("PanelItems", Cy_PanelItems, kBase, 1, 0),
    CY_ROW("ProgressBar", Cy_ProgressBar, kRegistry, 0, 1),
    CY_ROW("PopupDiv", Cy_PopupDiv, kRegistry, 0, 1),
    CY_ROW("PopupMenu", Cy_PopupMenu, kRegistry, 0, 1),
    CY_ROW("Radio", Cy_Radio, kRegistry, 0, 1),
    CY_ROW("RadioMouseEventInfo", Cy_RadioMouseEventInfo, kBase, 1, 0),
    CY_ROW("HScrollBar", Cy_ScrollBar, kRegistry, 0, 1),
    CY_ROW("VScrollBar", Cy_ScrollBar, kRegistry, 0, 1),
    CY_ROW("ScrollBar", Cy_ScrollBar, kRegistry, 0, 1),
    CY_ROW("Shape", Cy_Shape, kRegistry, 0, 1),
    CY_ROW("HSplitter", Cy_Splitter, kRegistry, 0, 1),
    CY_ROW("VSplitter", Cy_Splitter, kRegistry, 0, 1),
    CY_ROW("Splitter", Cy_Splitter, kRegistry, 0, 1),
    CY_ROW("SplitterItem", Cy_SplitterItem, kBase, 1, 0),
    CY_ROW("SplitterItems", Cy_SplitterItems, kBase, 1, 0),
    CY_ROW("Spin", Cy_Spin, kRegistry, 0, 1),
    CY_ROW("Static", Cy_Static, kRegistry, 0, 1),
    CY_ROW("StatusBar", Cy_StatusbarForm, kRegistry, 0, 1),
    CY_ROW("TitleBar", Cy_TitlebarForm, kRegistry, 0, 1),
    CY_ROW("DatePicker", Cy_DatePicker, kRegistry, 0, 1),
    CY_ROW("Tab", Cy_Tab, kRegistry, 0, 1),
    CY_ROW("Tabpage", Cy_Tabpage, kRegistry, 1, 1),
    CY_ROW("TextArea", Cy_TextArea, kRegistry, 0, 1),
    CY_ROW("FileUpload", Cy_FileUpload, kRegistry, 0, 1),
    CY_ROW("FileDownload", Cy_FileDownload, kRegistry, 0, 1),
    CY_ROW("ImageViewer", Cy_ImageViewer, kRegistry, 0, 1),
    CY_ROW("CalendarCloseUpEventInfo", Cy_CalendarCloseUpEventInfo, kBase, 1, 0),
    CY_ROW("CalendarSpinEventInfo", Cy_CalendarSpinEventInfo, kBase, 1, 0),
    CY_ROW("CalendarDayClickEventInfo", Cy_CalendarDayClickEventInfo, kBase, 1, 0),
    CY_ROW("CalendarMonthChangeEventInfo", Cy_CalendarMonthChangeEventInfo, kBase, 1, 0),
    CY_ROW("ComboCloseUpEventInfo", Cy_ComboCloseUpEventInfo, kBase, 1, 0),
    CY_ROW("EditClickEventInfo", Cy_EditClickEventInfo, kBase, 1, 0),
    CY_ROW("ListBoxClickEventInfo", Cy_ListBoxClickEventInfo, kBase, 1, 0),
    CY_ROW("ListBoxMouseEventInfo", Cy_ListBoxMouseEventInfo, kBase, 1, 0),
    CY_ROW("ListBoxDragEventInfo", Cy_ListBoxDragEventInfo, kBase, 1, 0),
    CY_ROW("MenuClickEventInfo", Cy_MenuClickEventInfo, kBase, 1, 0),
    CY_ROW("MenuMouseEventInfo", Cy_MenuMouseEventInfo, kBase, 1, 0),
    CY_ROW("MenuDragEventInfo", Cy_MenuDragEventInfo, kBase, 1, 0),
    CY_ROW("ScrollEventInfo", Cy_ScrollEventInfo, kBase, 1, 0),
    CY_ROW("SpinEventInfo", Cy_SpinEventInfo, kBase, 1, 0),
    CY_ROW("SyscommandEventInfo", Cy_SyscommandEventInfo, kBase, 1, 0),
    CY_ROW("TabIndexChangeEventInfo", Cy_TabIndexChangeEventInfo, kBase, 1, 0),
    CY_ROW("TabMouseEventInfo", Cy_TabMouseEventInfo, kBase, 1, 0),
    CY_ROW("TabDragEventInfo", Cy_TabDragEventInfo, kBase, 1, 0),
    CY_ROW("MainFrame", Cy_MainFrame, kBase, 1, 1),
    CY_ROW("ChildFrame", Cy_ChildFrame, kBase, 1, 1),
    CY_ROW("TabFrame", Cy_TabFrame, kBase, 1, 1),
    CY_ROW("TabFramePage", Cy_TabFramePage, kBase, 1, 1),
    CY_ROW("VFrameSet", Cy_VFrameSet, kBase, 1, 1),
    CY_ROW("HFrameSet", Cy_HFrameSet, kBase, 1, 1),
    CY_ROW("TileFrameSet", Cy_TileFrameSet, kBase, 1, 1),
    CY_ROW("FrameSet", Cy_FrameSet, kBase, 1, 1),
    CY_ROW("ApplicationMenu", Cy_ApplicationMenu, kBase, 1, 0),
    CY_ROW("TCPClientSocket", Cy_TCPClientSocketObject, kBase, 0, 0),
    CY_ROW("SocketConnectEventInfo", Cy_SocketConnectEventInfo, kBase, 1, 0),
    CY_ROW("SocketSendEventInfo", Cy_SocketSendEventInfo, kBase, 1, 0),
    CY_ROW("SocketReceiveEventInfo", Cy_SocketReceiveEventInfo, kBase, 1, 0),
    CY_ROW("SocketCloseEventInfo", Cy_SocketCloseEventInfo, kBase, 1, 0),
    CY_ROW("SocketErrorEventInfo", Cy_SocketErrorEventInfo, kBase, 1, 0),
    CY_ROW("HttpObject", Cy_HttpObject, kBase, 0, 0),
    CY_ROW("HttpObjLoadEventInfo", Cy_HttpObjLoadEventInfo, kBase, 1, 0),
    CY_ROW("HttpObjStatusEventInfo", Cy_HttpObjStatusEventInfo, kBase, 1, 0),
    CY_ROW("FileDialog", Cy_FileDialog, kBase, 0, 0),
    CY_ROW("FileDialogEventInfo", Cy_FileDialogEventInfo, kBase, 1, 0),
    CY_ROW("FileDownloadEventInfo", Cy_FileDownloadLoadEventInfo, kBase, 1, 0),
    CY_ROW("FileDownloadErrorEventInfo", Cy_FileDownloadErrorEventInfo, kBase, 1, 0),
    CY_ROW("FileUploadItemEventInfo", Cy_FileUploadItemEventInfo, kBase, 1, 0),
    CY_ROW("FileUploadMouseEventInfo", Cy_FileUploadMouseEventInfo, kBase, 1, 0),
    CY_ROW("FileUploadEventInfo", Cy_FileUploadLoadEventInfo, kBase, 1, 0),
    CY_ROW("FileUploadErrorEventInfo", Cy_FileUploadErrorEventInfo, kBase, 1, 0),
    CY_ROW("FileUploadItemChangeEventInfo", Cy_FileUploadItemChangeEventInfo, kBase, 1, 0),
    CY_ROW("VirtualFile", Cy_VirtualFile, kBase, 0, 0),
    CY_ROW("ObjectTemplate", Cy_ObjectTemplate, kBase, 0, 0),
    CY_ROW("Tray", Cy_Tray, kRegistry, 1, 1),
    CY_ROW("TrayPopupMenuItems", Cy_TrayPopupMenuItems, kBase, 1, 0),
    CY_ROW("Sign", Cy_Sign, kRegistry, 0, 1),
    CY_ROW("SplitterFormatChangedEventInfo", Cy_SplitterFormatChangedEventInfo, kBase, 0, 0),
    CY_ROW("Step", Cy_Step, kRegistry, 0, 1),
    CY_ROW("SelectEventInfo", Cy_SelectEventInfo, kBase, 1, 0),
};
#undef CY_ROW

// The library's exports, as the platform library's loader finds them.
class ClassObjectTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (!CyWidgetsLoaded())
            CyWidgetsLoad();
        if (m_module)
            plat::FreeModule(m_module);
    }

    // The singleton of a row makes instances that answer its class's maps.
    void ExpectSingleton(int32_t index, const ClassRow& row)
    {
        Cy_ClassObjectBase* singleton = exports.create(index);
        ASSERT_NE(singleton, nullptr) << row.scriptName;
        EXPECT_EQ(singleton->IsInstanceOf((std::string(row.className) + "ClassObject").c_str()), 1) << row.scriptName;
        EXPECT_EQ(singleton->GetInstanceObjMethodMap().Get(), row.methods().Get()) << row.scriptName;
        EXPECT_EQ(singleton->GetInstanceObjPropertyMap().Get(), row.properties().Get()) << row.scriptName;
        // Every entry of both maps is a named row of its kind: a table
        // declared longer than its rows would add an empty one.
        for (int i = 0; i < CyObjMapCount(row.methods()); ++i) {
            const _MAP_OBJMETHOD_INFO* method = CyObjMapMethodAt(row.methods(), i);
            EXPECT_TRUE(method && method->item.name && *method->item.name) << row.scriptName << " method " << i;
        }
        for (int i = 0; i < CyObjMapCount(row.properties()); ++i) {
            const _MAP_OBJPROP_INFO* property = CyObjMapPropAt(row.properties(), i);
            EXPECT_TRUE(property && property->item.name && *property->item.name)
                << row.scriptName << " property " << i;
        }
        Cy_ObjectPtr made(singleton->CreateInstanceObject());
        ASSERT_TRUE(made) << row.scriptName;
        EXPECT_EQ(made->GetObjMethodMapCount(), CyObjMapCount(row.methods())) << row.scriptName;
        EXPECT_EQ(made->GetObjPropMapCount(), CyObjMapCount(row.properties())) << row.scriptName;
    }

    Cy_InnerClassExports exports{};

private:
    plat::ModuleHandle m_module = nullptr;
};

TEST_F(ClassObjectTables, EveryRowNamesItsClassAndItsClassObject)
{
    ASSERT_EQ(exports.getCount(), int32_t(std::size(kRows)));
    for (int32_t i = 0; i < exports.getCount(); ++i) {
        const ClassRow& row = kRows[i];
        EXPECT_STREQ(exports.getName(i), row.scriptName) << i;
        // A fresh class object, as the load-time work builds one, before
        // registration renames it and adjusts its second word.
        Cy_ObjectPtrT<Cy_ClassObjectBase> fresh(row.makeFresh());
        ASSERT_TRUE(fresh) << row.scriptName;
        EXPECT_STREQ(fresh->GetClassName(), row.className);
        EXPECT_EQ(fresh->GetClassFlags(), row.first) << row.scriptName;
        EXPECT_EQ(fresh->GetStatus(), row.second) << row.scriptName;
        EXPECT_EQ(fresh->IsInstanceOf(Cy_ClassObject::_TypeCode()) != 0, row.registryKind) << row.scriptName;
        ExpectSingleton(i, row);
    }
}

// Unloading empties every slot; loading again builds every class object
// afresh, with the one reference its slot holds, and the library's keyword
// tables, which live as long as the library's image, still answer.
TEST_F(ClassObjectTables, AReloadBuildsEveryClassObjectAgain)
{
    CyWidgetsUnload();
    for (int32_t i = 0; i < exports.getCount(); ++i)
        EXPECT_EQ(exports.create(i), nullptr) << kRows[i].scriptName;
    CyWidgetsLoad();
    for (int32_t i = 0; i < exports.getCount(); ++i) {
        Cy_ClassObjectBase* singleton = exports.create(i);
        ASSERT_NE(singleton, nullptr) << kRows[i].scriptName;
        EXPECT_EQ(singleton->GetRefCount(), 1) << kRows[i].scriptName;
        EXPECT_STREQ(singleton->GetClassName(), kRows[i].className);
        ExpectSingleton(i, kRows[i]);
    }
    EXPECT_EQ(g_Enum_AlertIconType.ConvToValue("information", -1), 4);
    EXPECT_EQ(g_Enum_TitleAlign.ConvToValue("rightbottom", -1), 36);
    EXPECT_EQ(g_Enum_Icon.GetCount(), 7);
    const _MAP_OBJPROP_INFO* winlevel = CyObjMapFindProp(Cy_ChildFrame::GetPropertyMapList(), "winlevel");
    ASSERT_NE(winlevel, nullptr);
    const auto* levels = static_cast<const Cy_EnumInfo*>(winlevel->info.valueTable);
    ASSERT_NE(levels, nullptr);
    EXPECT_STREQ(levels->ConvToName(-1).GetString(), "topmost");
    EXPECT_STREQ(levels->ConvToName(-2).GetString(), "notopmost");
}

}  // namespace
