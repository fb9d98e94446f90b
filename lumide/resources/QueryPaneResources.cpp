// The query pane's tables (QueryPaneResources.h).
#include "lumide/resources/QueryPaneResources.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinUser.h"

#include <iterator>
#include <mutex>

namespace lumide {
namespace {

constexpr UINT kDialog = 413;
constexpr WORD kPlaceholder = 1912;
constexpr UINT kToolBar = 421;
constexpr int kAccelerators = 423;
constexpr UINT kExecute = 34618;
constexpr UINT kSaveAtStatement = 34619;
constexpr UINT kLoadFromFile = 34620;
constexpr UINT kSaveAsFile = 34622;

DialogTemplate QueryPaneTable()
{
    DialogTemplate t;
    t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 200;
    t.cy = 150;
    t.items = {{u"Static", kPlaceholder, u"", 0, 0, 200, 150, WS_CHILD, 0}};
    return t;
}

constexpr UINT kToolBarButtons[] = {kExecute, 0, kSaveAtStatement, 0, kSaveAsFile, kLoadFromFile};

constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr ACCEL kKeys[] = {
    {kCtrl, 'Q', kExecute},
    {kCtrl, 'S', kSaveAtStatement},
    {kCtrl | FSHIFT, 'S', kSaveAsFile},
    {kCtrl, 'O', kLoadFromFile},
};

constexpr STRINGTABLEROW kStrings[] = {
    {kExecute, u"Execute query(Ctrl+Q)"},
    {kSaveAtStatement, u"Save query at statement(Ctrl+S)"},
    {kSaveAsFile, u"Save query as file(Ctrl+Shift+S)"},
    {kLoadFromFile, u"Load query from file(Ctrl+O)"},
};

}  // namespace

void RegisterQueryPaneResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kDialog, QueryPaneTable());
        if (!lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(kToolBar)))
            lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kToolBar), kToolBarButtons,
                                     std::size(kToolBarButtons));
        lummfc::RegisterAcceleratorTable(module, kAccelerators, kKeys, int(std::size(kKeys)));
        lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    });
}

}  // namespace lumide
