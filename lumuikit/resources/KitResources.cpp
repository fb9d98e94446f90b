// The kit's string table, registered under the kit's own module the first
// time the kit or a caller asks for it.
#include "lumuikit/resources/KitResources.h"

#include "lummfc/resource/StringTable.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumuikit {
namespace {

const STRINGTABLEROW kKitStrings[] = {
    {XTP_IDS_NEWMENU, u"New Menu"},
    {XTP_IDS_ALLCOMMANDS, u"All Commands"},
    {XTP_IDS_BUILTINMENUS, u"Built-in Menus"},
    {XTP_IDS_CONFIRM_RESETTOOLBAR, u"Reset the changes made to the '%s' toolbar?"},
    {XTP_IDS_CUSTOMTOOLBAR, u"Custom %d"},
    {XTP_IDS_TABNAVIGATE_TIP, u"Ctrl+Page Down shows the next tab, Ctrl+Page Up the previous one"},
    {XTP_IDS_FONTSTYLE_REGULAR, u"Regular"},
    {XTP_IDS_FONTSTYLE_BOLD, u"Bold"},
    {XTP_IDS_FONTSTYLE_ITALIC, u"Italic"},
    {XTP_IDS_FONTSTYLE_BOLDITALIC, u"Bold Italic"},
};

// Any distinct address names a module.
char kitModuleTag;

}  // namespace

HINSTANCE KitModule()
{
    static std::once_flag registered;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&kitModuleTag);
    std::call_once(registered, [module] {
        lummfc::RegisterStringTable(module, kKitStrings, int(std::size(kKitStrings)));
    });
    return module;
}

CString LoadKitString(UINT id)
{
    LPCWSTR text = lummfc::FindString(KitModule(), id);
    return text ? CString(text) : CString();
}

HCURSOR LoadKitCursor(UINT id)
{
    switch (id) {
    case XTP_IDC_VSPLITBAR:
        return ::LoadCursorW(nullptr, IDC_SIZEWE);
    case XTP_IDC_HSPLITBAR:
        return ::LoadCursorW(nullptr, IDC_SIZENS);
    default:
        return nullptr;
    }
}

}  // namespace lumuikit
