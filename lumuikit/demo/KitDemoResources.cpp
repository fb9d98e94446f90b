// The kit demonstration's tables.
#include "lumuikit/demo/KitDemoResources.h"

#include "lumuikit/demo/KitDemoIds.h"
#include "lumuikit/demo/OptionsDialog.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

#include <iterator>

namespace kitdemo {

namespace {

using namespace demo;

// The menu bar's menu; the documents' frames show the same one.
const MENUTABLEROW kMainMenu[] = {
    {MF_POPUP, 0, u"&File"},
    {0, ID_FILE_NEW, u"&New Text\tCtrl+N"},
    {0, ID_FILE_NEW_NOTE, u"New No&te"},
    {0, ID_FILE_SAVE, u"&Save\tCtrl+S"},
    {0, ID_FILE_CLOSE, u"&Close"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_APP_EXIT, u"E&xit"},
    {MF_POPUP, 0, u"&Edit"},
    {0, ID_EDIT_APPEND_LINE, u"&Append Line"},
    {0, ID_EDIT_UPPER_CASE, u"&Upper Case"},
    {MF_POPUP, 0, u"&Tools"},
    {0, ID_TOOLS_OPTIONS, u"&Options..."},
    {MF_POPUP, 0, u"&Window"},
    {0, ID_WINDOW_CASCADE, u"&Cascade"},
    {0, ID_WINDOW_TILE_VERT, u"&Tile"},
};

// The rows reuse the menu bar's command ids, so a pick here reaches the same handlers as the main
// menu.
const MENUTABLEROW kViewPopup[] = {
    {MF_POPUP, 0, u"View"},
    {0, ID_EDIT_APPEND_LINE, u"&Append Line"},
    {0, ID_EDIT_UPPER_CASE, u"&Upper Case"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_TOOLS_OPTIONS, u"&Options..."},
};

// Toolbar rows: command ids, 0 a separator.
const UINT kStandardBar[] = {ID_FILE_NEW, ID_FILE_NEW_NOTE, 0, ID_FILE_SAVE};
// Four entries make three buttons, with a separator before the last.
const UINT kEditBar[] = {ID_EDIT_APPEND_LINE, ID_EDIT_UPPER_CASE, 0, ID_TOOLS_OPTIONS};

// FVIRTKEY makes the letters key codes, so Caps Lock makes no difference. The casts fit the
// table's 16-bit command field, so a command id used here must stay below 65536. F12 reaches the
// frame's OnSnapshot; the Options dialog catches that key for itself.
const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', static_cast<WORD>(ID_FILE_NEW)},
    {FVIRTKEY | FCONTROL, 'S', static_cast<WORD>(ID_FILE_SAVE)},
    {FVIRTKEY, VK_F12, static_cast<WORD>(ID_DEMO_SNAPSHOT)},
};

// Parts of a string are found by their place between the newlines. Command and pane rows hold a
// long text, then a short one. The two template rows hold seven parts, and the first is empty, so
// the leading newline must stay or every later part moves up by one.
const STRINGTABLEROW kStrings[] = {
    {IDR_KIT_MAINFRAME, u"Lumuikit Demo"},
    {IDR_KIT_TEXTTYPE, u"\nText\nText\nText (*.txt)\n.txt\nKitDemo.Text\nKit Demo Text"},
    {IDR_KIT_NOTETYPE, u"\nNote\nNote\nNote (*.note)\n.note\nKitDemo.Note\nKit Demo Note"},
    {ID_FILE_NEW, u"Make a new text\nNew"},
    {ID_FILE_NEW_NOTE, u"Make a new note\nNote"},
    {ID_FILE_SAVE, u"Save the active document\nSave"},
    {ID_EDIT_APPEND_LINE, u"Append a line to the document\nAppend"},
    {ID_EDIT_UPPER_CASE, u"Turn the document's letters to capitals\nUpper"},
    {ID_TOOLS_OPTIONS, u"Change the program's options\nOptions"},
    {IDP_DOCUMENTS, u"Shows the open documents\nDocuments"},
    {IDP_PROPERTIES, u"Shows the active document's properties\nProperties"},
    {IDP_LINES, u"Shows the active document's lines\nLines"},
    {ID_INDICATOR_LINES, u"Lines: 000"},
};

}  // namespace

// Must run before the frame is created, because its bars are loaded by these ids and OnCreate
// fails when one can't be loaded.
void RegisterKitDemoResources()
{
    HINSTANCE module = lummfc::GetApplicationModule();
    // The main frame and both document types get the same menu and keys, so these don't change
    // with the active document.
    for (UINT id : {IDR_KIT_MAINFRAME, IDR_KIT_TEXTTYPE, IDR_KIT_NOTETYPE}) {
        lummfc::RegisterMenuTable(module, static_cast<int>(id), kMainMenu, std::size(kMainMenu));
        lummfc::RegisterAcceleratorTable(module, static_cast<int>(id), kAccelerators, std::size(kAccelerators));
    }
    lummfc::RegisterMenuTable(module, IDR_KIT_VIEW_POPUP, kViewPopup, std::size(kViewPopup));
    // The size passed is the number of entries, not bytes. The tables have static storage, so
    // their pointers stay good for the whole run.
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(IDR_KIT_STANDARD), kStandardBar,
                             std::size(kStandardBar));
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(IDR_KIT_EDIT), kEditBar, std::size(kEditBar));
    lummfc::RegisterStringTable(module, kStrings, std::size(kStrings));
    RegisterOptionsDialog();
}

}  // namespace kitdemo
