// The kit's resources, registered under the kit's own module when the
// library loads (or the kit first asks, whichever comes first): its string
// table and its two split cursors, the latter both as group-cursor
// resources the framework's lookup finds and as the window layer's cursors
// LoadCursorW answers for the module. The module joins the framework's
// lookup, so an application finds them as it finds its own.
#include "lumuikit/resources/KitResources.h"

#include "lumuikit/resources/KitCursors.h"
#include "lummfc/resource/ResourceModule.h"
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

// The split cursors are the kit's own pictures (KitCursors.h); each
// group-cursor resource holds its own number, so the resource chain finds
// the kit as their module.
struct SplitCursor {
    WORD id;
    KitCursorShape shape;
};
const SplitCursor kKitCursors[] = {
    {XTP_IDC_VSPLITBAR, KitCursorShape::SplitLeftRight},
    {XTP_IDC_HSPLITBAR, KitCursorShape::SplitUpDown},
};

}  // namespace

HINSTANCE KitModule()
{
    static std::once_flag registered;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&kitModuleTag);
    std::call_once(registered, [module] {
        lummfc::RegisterStringTable(module, kKitStrings, int(std::size(kKitStrings)));
        for (const SplitCursor& cursor : kKitCursors) {
            lummfc::RegisterResource(module, RT_GROUP_CURSOR, MAKEINTRESOURCEW(cursor.id), &cursor.id,
                                     sizeof cursor.id);
            plat::RegisterModuleCursor(module, MAKEINTRESOURCEW(cursor.id), KitCursor(cursor.shape));
        }
        lummfc::AddLibraryResourceModule(module);
    });
    return module;
}

namespace {

// The kit's resources are there from the library's load on, for callers
// that look them up without asking the kit first.
[[maybe_unused]] const HINSTANCE kRegisteredAtLoad = KitModule();

}  // namespace

CString LoadKitString(UINT id)
{
    LPCWSTR text = lummfc::FindString(KitModule(), id);
    return text ? CString(text) : CString();
}

HCURSOR LoadKitCursor(UINT id)
{
    return ::LoadCursorW(KitModule(), MAKEINTRESOURCEW(id));
}

}  // namespace lumuikit
