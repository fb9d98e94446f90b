// The customise pages' tables, in dialog units of 8-point "MS Shell Dlg".
#include "commandbars/CustomizeTables_p.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinControls.h"

namespace lumuikit {

namespace {

// Builds the dialog templates of the four customise pages in code and registers the one asked for.
// RegisterCustomizeTable picks a table function by page id; each starts from Page, which gives all
// pages the same size and style, and adds its own items. The rectangles end at 223 across and 143
// down, a margin of 7 inside the 230 by 150 page, so a new page size means going over them all.
constexpr DWORD kPageStyle = static_cast<DWORD>(WS_CHILD) | static_cast<DWORD>(DS_CONTROL);
constexpr short kPageCx = 230;
constexpr short kPageCy = 150;

DialogItemTemplate Button(int id, const char16_t* text, short x, short y, DWORD style = BS_PUSHBUTTON)
{
    return {u"Button", id, text, x, y, 58, 14, WS_VISIBLE | WS_TABSTOP | style};
}

// The id -1 marks text that no code addresses. Without WS_TABSTOP the label is passed over by the
// Tab key.
DialogItemTemplate Label(const char16_t* text, short x, short y, short cx)
{
    return {u"Static", -1, text, x, y, cx, 8, WS_VISIBLE};
}

DialogTemplate Page(const char16_t* caption)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = kPageStyle;
    t.cx = kPageCx;
    t.cy = kPageCy;
    return t;
}

DialogTemplate ToolbarsTable()
{
    DialogTemplate t = Page(u"Toolbars");
    // The order of items is the tab order. A label stands right before its list because a static's
    // mnemonic moves the focus on to the next control that takes it.
    t.items = {Label(u"Toolb&ars:", 7, 7, 150),
               {WC_LISTVIEWW, kIdToolbarList, u"", 7, 17, 150, 126,
                WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                    LVS_SHOWSELALWAYS | LVS_EDITLABELS},
               Button(kIdToolbarNew, u"&New...", 165, 17),
               Button(kIdToolbarRename, u"R&ename...", 165, 35),
               Button(kIdToolbarDelete, u"&Delete", 165, 53),
               Button(kIdToolbarReset, u"&Reset...", 165, 71)};
    return t;
}

DialogTemplate CommandsTable()
{
    DialogTemplate t = Page(u"Commands");
    // LBS_NOTIFY makes the lists report selection changes to the page; LBS_NOINTEGRALHEIGHT keeps
    // them 126 units high instead of shrinking to whole rows.
    t.items = {Label(u"Cate&gories:", 7, 7, 90),
               {u"ListBox", kIdCategoryList, u"", 7, 17, 90, 126,
                WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
               Label(u"Comman&ds:", 105, 7, 118),
               {u"ListBox", kIdCommandList, u"", 105, 17, 118, 126,
                WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT}};
    return t;
}

DialogTemplate MenusTable()
{
    DialogTemplate t = Page(u"Menus");
    t.items = {Label(u"&Menus:", 7, 7, 216),
               {u"ListBox", kIdMenuList, u"", 7, 17, 216, 126,
                WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT}};
    return t;
}

DialogTemplate OptionsTable()
{
    DialogTemplate t = Page(u"Options");
    const DWORD check = BS_AUTOCHECKBOX;
    // The last box is indented by 10 units and is 10 narrower, 17 + 206 = 223, so its right edge
    // matches the others.
    t.items = {{u"Button", kIdFullMenus, u"Always show &full menus", 7, 7, 216, 10, WS_VISIBLE | WS_TABSTOP | check},
               {u"Button", kIdLargeIcons, u"&Large icons", 7, 21, 216, 10, WS_VISIBLE | WS_TABSTOP | check},
               {u"Button", kIdScreenTips, u"Show Screen&Tips on toolbars", 7, 35, 216, 10,
                WS_VISIBLE | WS_TABSTOP | check},
               {u"Button", kIdShortcutsInTips, u"Show shortcut &keys in ScreenTips", 17, 49, 206, 10,
                WS_VISIBLE | WS_TABSTOP | check}};
    return t;
}

}  // namespace

void RegisterCustomizeTable(UINT id)
{
    switch (id) {
    case kIdToolbarsPage:
        lummfc::RegisterDialogTemplate(nullptr, id, ToolbarsTable());
        break;
    case kIdCommandsPage:
        lummfc::RegisterDialogTemplate(nullptr, id, CommandsTable());
        break;
    case kIdMenusPage:
        lummfc::RegisterDialogTemplate(nullptr, id, MenusTable());
        break;
    case kIdOptionsPage:
        lummfc::RegisterDialogTemplate(nullptr, id, OptionsTable());
        break;
    // Any other id registers nothing, and the caller is not told.
    default:
        break;
    }
}

}  // namespace lumuikit
