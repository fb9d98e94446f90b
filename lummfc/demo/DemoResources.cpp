// The demonstration's tables: menus, accelerators, strings (the frame's
// title and the two templates' document strings) and the dialog.
#include "lummfc/demo/DemoResources.h"

#include "lummfc/demo/DemoBars.h"
#include "lummfc/demo/DemoIds.h"
#include "lummfc/demo/PropertiesDialog.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

namespace demo {

namespace {

// The frame's menu; the documents' frames show the same one.
const MENUTABLEROW kMainMenu[] = {
    {MF_POPUP, 0, u"&File"},
    {0, ID_FILE_NEW, u"&New Text\tCtrl+N"},
    {0, ID_FILE_NEW_NOTE, u"New No&te"},
    {0, ID_FILE_OPEN, u"&Open...\tCtrl+O"},
    {0, ID_FILE_SAVE, u"&Save\tCtrl+S"},
    {0, ID_FILE_CLOSE, u"&Close\tCtrl+F4"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_APP_EXIT, u"E&xit"},
    {MF_POPUP, 0, u"&Edit"},
    {0, ID_EDIT_APPEND_LINE, u"&Append Line"},
    {0, ID_EDIT_UPPER_CASE, u"&Upper Case"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_DOC_PROPERTIES, u"&Properties...\tAlt+Enter"},
    {MF_POPUP, 0, u"&View"},
    {0, ID_VIEW_TOOLBAR, u"&Toolbar"},
    {0, IDW_DOCUMENTS_BAR, u"&Documents"},
    {MF_POPUP, 0, u"&Window"},
    {0, ID_WINDOW_CASCADE, u"&Cascade"},
    {0, ID_WINDOW_TILE_HORZ, u"&Tile"},
    {0, ID_WINDOW_NEXT, u"&Next\tCtrl+Tab"},
    {MF_POPUP, 0, u"&Help"},
    {0, ID_APP_ABOUT, u"&About Demo..."},
};

// The items sit inside one outer popup because OnContextMenu in the views loads this table as a
// bar and tracks its first submenu. A row placed before the "View" popup would change what that
// lookup finds. The outer title itself is not shown when the popup is tracked.
const MENUTABLEROW kViewPopup[] = {
    {MF_POPUP, 0, u"View"},
    {0, ID_EDIT_APPEND_LINE, u"&Append Line"},
    {0, ID_EDIT_UPPER_CASE, u"&Upper Case"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_DOC_PROPERTIES, u"&Properties..."},
};

// These rows make the keys work; the key names after the tab in the menu labels are display text
// only, so a change here needs the same change there. With FVIRTKEY the letters are virtual key
// codes, hence capitals. F12 has no menu item.
const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', static_cast<WORD>(ID_FILE_NEW)},
    {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(ID_FILE_OPEN)},
    {FVIRTKEY | FCONTROL, 'S', static_cast<WORD>(ID_FILE_SAVE)},
    {FVIRTKEY | FALT, VK_RETURN, static_cast<WORD>(ID_DOC_PROPERTIES)},
    {FVIRTKEY, VK_F12, static_cast<WORD>(ID_DEMO_SNAPSHOT)},
};

// Fields are parted by newlines and read by position. A template row opens with an empty window
// title, so its leading newline has to stay, then gives the document name, new name, filter,
// extension, type id and type name. A command row holds the status prompt, then the tooltip.
const STRINGTABLEROW kStrings[] = {
    {IDR_MAINFRAME, u"Lummfc Demo"},
    {IDR_TEXTTYPE, u"\nText\nText\nText (*.txt)\n.txt\nDemo.Text\nDemo Text"},
    {IDR_NOTETYPE, u"\nNote\nNote\nNote (*.note)\n.note\nDemo.Note\nDemo Note"},
    {IDR_SCRIPTTYPE, u"\nScript\nScript\nScript (*.js)\n.js\nDemo.Script\nDemo Script"},
    {ID_FILE_NEW, u"Make a new text\nNew"},
    {ID_FILE_SAVE, u"Save the active document\nSave"},
    {ID_DOC_PROPERTIES, u"Change the document's properties\nProperties"},
};

}  // namespace

// Has to run before a frame, template or dialog asks for one of these ids.
void RegisterDemoResources()
{
    HINSTANCE module = lummfc::GetApplicationModule();
    // All four ids get the same rows, so the menu and keys stay the same whichever kind of
    // document is active.
    for (UINT id : {IDR_MAINFRAME, IDR_TEXTTYPE, IDR_NOTETYPE, IDR_SCRIPTTYPE}) {
        lummfc::RegisterMenuTable(module, static_cast<int>(id), kMainMenu, std::size(kMainMenu));
        lummfc::RegisterAcceleratorTable(module, static_cast<int>(id), kAccelerators, std::size(kAccelerators));
    }
    lummfc::RegisterMenuTable(module, IDR_VIEW_POPUP, kViewPopup, std::size(kViewPopup));
    lummfc::RegisterStringTable(module, kStrings, std::size(kStrings));
    RegisterPropertiesDialog();
    RegisterDocumentsBar();
}

}  // namespace demo
