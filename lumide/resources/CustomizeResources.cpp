// The Customize sheet's External Tools page table (CustomizeResources.h).
#include "lumide/resources/CustomizeResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

// Builds the External Tools page of the Customize sheet and registers it with the application
// module the first time it is asked to. The style constants are shared by the page's controls;
// ToolsTable lays out the tool list with its four buttons above the selected tool's four fields,
// and the registering function hands the result over under the page's number.
constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kVisible | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kEdit = kVisible | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// The size of the kit's own customise pages, in dialog units of 8-point
// "MS Shell Dlg".
DialogTemplate ToolsTable()
{
    DialogTemplate t;
    t.caption = u"External Tools";
    // The page is a child window, so its caption isn't a title bar of its own dialog frame but the
    // text a property sheet puts on the tab.
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD | WS_CAPTION;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 230;
    t.cy = 150;
    // Each label must stand directly before its control: the letter after & in a static moves the
    // focus to the next control that can take it. The letters are all different, so a new item
    // needs an unused one.
    t.items = {
        {u"Static", -1, u"&Menu contents:", 7, 7, 150, 8, kVisible, 0},
        {u"ListBox", kIdCustomizeToolList, u"", 7, 17, 156, 62,
         kVisible | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0},
        {u"Button", kIdCustomizeToolAdd, u"&Add", 169, 17, 54, 14, kButton, 0},
        {u"Button", kIdCustomizeToolDelete, u"&Delete", 169, 33, 54, 14, kButton, 0},
        {u"Button", kIdCustomizeToolUp, u"Move &Up", 169, 49, 54, 14, kButton, 0},
        {u"Button", kIdCustomizeToolDown, u"Move Do&wn", 169, 65, 54, 14, kButton, 0},
        {u"Static", kIdCustomizeToolTitleLabel, u"&Title :", 7, 88, 72, 8, kVisible, 0},
        {u"Edit", kIdCustomizeToolTitle, u"", 80, 86, 143, 12, kEdit, 0},
        {u"Static", kIdCustomizeToolCommandLabel, u"&Command :", 7, 103, 72, 8, kVisible, 0},
        {u"Edit", kIdCustomizeToolCommand, u"", 80, 101, 143, 12, kEdit, 0},
        {u"Static", kIdCustomizeToolArgumentsLabel, u"A&rguments :", 7, 118, 72, 8, kVisible, 0},
        {u"Edit", kIdCustomizeToolArguments, u"", 80, 116, 143, 12, kEdit, 0},
        {u"Static", kIdCustomizeToolFolderLabel, u"&Initial Directory :", 7, 133, 72, 8, kVisible, 0},
        {u"Edit", kIdCustomizeToolFolder, u"", 80, 131, 143, 12, kEdit, 0},
    };
    return t;
}

}  // namespace

void RegisterCustomizeResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        (void)lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdCustomizeToolsPage, ToolsTable());
    });
}

}  // namespace lumide
