// The invisible-object pane's dialog and string (InvisibleObjectResources.h).
#include "lumide/resources/InvisibleObjectResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

// A pane of 200 x 200 pixels at first; the list fills it whatever its size.
DialogTemplate InvisibleObjectTable()
{
    DialogTemplate t;
    t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 133;
    t.cy = 133;
    t.items = {
        {u"SysListView32", kIdInvisibleObjectList, u"", 0, 0, 133, 133,
         WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_LIST | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, WS_EX_CLIENTEDGE},
    };
    return t;
}

constexpr STRINGTABLEROW kStrings[] = {
    {kIdsInnerDatasetDelete,
     u"Are you sure you want to delete the Dataset '%s'?\n( Warning! : The Dataset is used innerdataset. )"},
};

}  // namespace

void RegisterInvisibleObjectResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdInvisibleObjectDialog, InvisibleObjectTable());
        lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    });
}

}  // namespace lumide
