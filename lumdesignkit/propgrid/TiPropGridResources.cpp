// The property grid's menu and string tables.
#include "lumdesignkit/propgrid/TiPropGridResources.h"

#include "lumdesignmodel/resources/TiResources.h"

#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"

#include <iterator>
#include <mutex>

namespace {

// Any distinct address names a module.
char gridModuleTag;

// Each row holds flags, a command id and a text. The leading MF_POPUP row carries the menu's
// title, the rows after it are its entries, and separators have neither id nor text. An ampersand
// marks the access key.
const MENUTABLEROW kPropertyWindowMenu[] = {
    {MF_POPUP, 0, u"Property Window"},
    {0, ID_PROP_COPY_NAME, u"Copy Property Name"},
    {0, ID_PROP_COPY_DESC, u"Copy Property Description"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_PROPWND_EXPANDALL, u"&Expand All"},
    {0, ID_PROPWND_COLLAPSEALL, u"&Collapse All"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_PROPWND_DESCRIPTION, u"&Description"},
    {0, ID_PROPWND_SEARCHWINDOW, u"&Quick Search"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_PROPWND_OPENURL, u"&Open URL"},
    {0, ID_PROPWND_BINDDATASET, u"&Bind Dataset"},
    {0, ID_PROPWND_REMOVEBIND, u"&Remove Bind"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_PROP_POPUP_ADDUSERPROP, u"Add &User Property"},
    {0, ID_PROP_POPUP_DELUSERPROP, u"De&lete User Property"},
};

// Shares ID_PROP_POPUP_DELUSERPROP with the property window menu, so a handler for that id serves
// both menus although the captions differ.
const MENUTABLEROW kItemEditMenu[] = {
    {MF_POPUP, 0, u"Item"},
    {0, ID_PROP_POPUP_ADDITEM, u"&Add Item"},
    {0, ID_PROP_POPUP_DELETEITEM, u"&Delete Item"},
    {0, ID_PROP_POPUP_DELUSERPROP, u"Delete &User Property"},
};

// Two of the keys are also menu command ids, so the description of such a command is looked up
// with the command's own id.
const STRINGTABLEROW kGridStrings[] = {
    {TI_IDS_CONFIRM_DELETE_PROPERTY, u"Are you sure you want to delete the property?"},
    {ID_PROP_POPUP_ADDUSERPROP, u"Add a new dynamic user property."},
    {ID_PROP_POPUP_DELUSERPROP, u"Delete the selected dynamic user property."},
};

}  // namespace

HINSTANCE TiPropGridModule()
{
    static std::once_flag registered;
    // The tag's address serves purely as a key that no other object can share; nothing is read
    // through it.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&gridModuleTag);
    // Concurrent first callers wait here until the registration has finished, so no caller gets
    // the module back before its tables are in place.
    std::call_once(registered, [module] {
        // The row counts come from the arrays themselves, so a row added to a table needs no
        // second edit here.
        lummfc::RegisterMenuTable(module, TI_MENU_PROPERTY_WINDOW, kPropertyWindowMenu,
                                  int(std::size(kPropertyWindowMenu)));
        lummfc::RegisterMenuTable(module, TI_MENU_ITEM_EDIT, kItemEditMenu, int(std::size(kItemEditMenu)));
        lummfc::RegisterStringTable(module, kGridStrings, int(std::size(kGridStrings)));
        // The support markers (PNG) and the row buttons' icons (a bitmap,
        // kept as PNG bytes), from the library's linked-in data.
        if (const TiResource* markers = TiFindResource("PNG", TI_PNG_SUPPORT_MARKERS))
            lummfc::RegisterResource(module, u"PNG", MAKEINTRESOURCEW(TI_PNG_SUPPORT_MARKERS), markers->data,
                                     markers->size);
        // Looked up under "PNG", as the data is stored, but registered as RT_BITMAP, so users of
        // the module must ask for it by the bitmap type.
        if (const TiResource* icons = TiFindResource("PNG", TI_BITMAP_ROW_BUTTONS))
            lummfc::RegisterResource(module, RT_BITMAP, MAKEINTRESOURCEW(TI_BITMAP_ROW_BUTTONS), icons->data,
                                     icons->size);
        // Comes last, so the module joins the library's list only once its own resources are
        // registered.
        lummfc::AddLibraryResourceModule(module);
    });
    return module;
}

CString TiPropGridString(UINT id)
{
    // Going through TiPropGridModule makes sure the tables are registered before the lookup,
    // whichever function is called first.
    LPCWSTR text = lummfc::FindString(TiPropGridModule(), id);
    return text ? CString(text) : CString();
}
