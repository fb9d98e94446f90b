// The property grid's resources as the framework's tables: the context
// menus 3001 and 3024, the strings 21000, 32788 and 32789, the support
// markers (PNG 3027, three 11 x 11 images) and the row buttons' icons
// (bitmap 3023: 200, 201, 300), registered under the library's resource
// module on first use.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

enum : UINT {
    TI_MENU_PROPERTY_WINDOW = 3001,
    TI_MENU_ITEM_EDIT = 3024,
    TI_IDS_CONFIRM_DELETE_PROPERTY = 21000,
    TI_BITMAP_ROW_BUTTONS = 3023,
    TI_PNG_SUPPORT_MARKERS = 3027,
    ID_PROP_COPY_NAME = 32798,
    ID_PROP_COPY_DESC = 32800,
    ID_PROPWND_EXPANDALL = 32778,
    ID_PROPWND_COLLAPSEALL = 32779,
    ID_PROPWND_DESCRIPTION = 32771,
    ID_PROPWND_SEARCHWINDOW = 32772,
    ID_PROPWND_OPENURL = 32781,
    ID_PROPWND_BINDDATASET = 32787,
    ID_PROPWND_REMOVEBIND = 32794,
    ID_PROP_POPUP_ADDUSERPROP = 32788,
    ID_PROP_POPUP_DELUSERPROP = 32789,
    ID_PROP_POPUP_DELAPPPROP = 32810,
    ID_PROP_POPUP_ADDITEM = 32783,
    ID_PROP_POPUP_DELETEITEM = 32784,
};

// The module the tables are registered under (registering them once).
HINSTANCE TiPropGridModule();
// A string of the grid's table, empty when there is none.
CString TiPropGridString(UINT id);
