// The options dialog's tables (OptionsResources.h).
#include "lumide/resources/OptionsResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kVisible | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisible | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kGroup = kVisible | BS_GROUPBOX;
constexpr DWORD kEdit = kVisible | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kSpin = kVisible | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// The pages' area: 316 x 252 units to the right of the tree.
constexpr short kPageWidth = 316;
constexpr short kPageHeight = 252;

DialogTemplate OptionsTable()
{
    DialogTemplate t;
    t.caption = u"Options";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 453;
    t.cy = 296;
    t.items = {
        {u"SysTreeView32", kIdOptionsTree, u"", 7, 7, 118, 256,
         kVisible | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP |
             TVS_SHOWSELALWAYS,
         0},
        {u"Static", kIdOptionsPageArea, u"Options Window (CPropertyPage)", 130, 7, kPageWidth + 4, kPageHeight + 4,
         WS_CHILD, 0},
        {u"Static", kIdOptionsSeparator, u"", 127, 268, 319, 1, kVisible, 0},
        {u"Button", kIdOptionsOk, u"OK", 342, 275, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", kIdOptionsCancel, u"Cancel", 396, 275, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate PageTable()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD | WS_CAPTION;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = kPageWidth;
    t.cy = kPageHeight;
    return t;
}

// A folder row inside its group: the edit and its "..." button.
void AddFolderGroup(DialogTemplate& t, const char16_t* caption, short y, int edit, int browse)
{
    t.items.push_back({u"Button", -1, caption, 0, y, kPageWidth, 32, kGroup, 0});
    t.items.push_back({u"Edit", edit, u"", 8, short(y + 12), 272, 13, kEdit, 0});
    t.items.push_back({u"Button", browse, u"...", 286, short(y + 12), 20, 13, kButton, 0});
}

DialogTemplate GeneralTable()
{
    DialogTemplate t = PageTable();
    AddFolderGroup(t, u"Working Folder", 0, kIdOptWorkFolder, kIdOptWorkFolderBrowse);
    AddFolderGroup(t, u"Generate Path", 36, kIdOptGeneratePath, kIdOptGeneratePathBrowse);
    AddFolderGroup(t, u"Base Lib Path", 72, kIdOptBaseLibPath, kIdOptBaseLibPathBrowse);
    t.items.push_back({u"Static", kIdOptGeneralNote, u"Note : This option must be set for each project.", 8, 108,
                       300, 8, kVisible, 0});
    t.items.push_back({u"Button", -1, u"Recent files", 0, 122, kPageWidth, 48, kGroup, 0});
    t.items.push_back({u"Edit", kIdOptRecentFile, u"", 8, 134, 30, 13, kEdit | ES_NUMBER, 0});
    t.items.push_back({u"Static", -1, u"items shown in recently used File", 44, 136, 200, 8, kVisible, 0});
    t.items.push_back({u"Edit", kIdOptRecentProject, u"", 8, 151, 30, 13, kEdit | ES_NUMBER, 0});
    t.items.push_back({u"Static", -1, u"items shown in recently used Project File", 44, 153, 200, 8, kVisible, 0});
    return t;
}

DialogTemplate StartupTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Button", -1, u"At startup", 0, 0, kPageWidth, 44, kGroup, 0},
        {u"Button", kIdOptAutoOpen, u"Reopen last open project on Startup (&R)", 8, 13, 290, 10, kCheck, 0},
        {u"Button", kIdOptBsFileLink, u"Load business service layout information on Startup", 8, 27, 290, 10, kCheck,
         0},
        {u"Button", kIdOptWhatsNewGroup, u"What's New", 0, 48, kPageWidth, 30, kGroup, 0},
        {u"Button", kIdOptWhatsNew, u"Show What's New on Startup", 8, 61, 290, 10, kCheck, 0},
    };
    return t;
}

DialogTemplate AutoRecoverTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Button", -1, u"AutoSave", 0, 0, kPageWidth, 32, kGroup, 0},
        {u"Button", kIdOptUseAutoRecovery, u"Save AutoRecover info every:", 8, 14, 120, 10, kCheck, 0},
        {u"Edit", kIdOptAutoSaveTime, u"", 130, 12, 34, 13, kEdit | ES_NUMBER, 0},
        {u"msctls_updown32", kIdOptAutoSaveSpin, u"", 164, 12, 10, 13, kSpin, 0},
        {u"Static", -1, u"minutes", 170, 14, 60, 8, kVisible, 0},
        {u"Button", -1, u"Options", 0, 36, kPageWidth, 30, kGroup, 0},
        {u"Button", kIdOptMakeBak, u"Make backup (.bak) file (&B)", 8, 50, 290, 10, kCheck, 0},
    };
    return t;
}

DialogTemplate ProjectExplorerTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Button", -1, u"FDL Parsing (project open)", 0, 0, kPageWidth, 78, kGroup, 0},
        {u"Button", kIdOptParseNone, u"None (only filename)", 8, 13, 200, 10,
         kVisible | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0},
        {u"Button", kIdOptParseAll, u"All", 8, 27, 200, 10, kVisible | BS_AUTORADIOBUTTON, 0},
        {u"Button", kIdOptParseServices, u"Services", 8, 41, 200, 10, kVisible | BS_AUTORADIOBUTTON, 0},
        {u"Edit", kIdOptServices, u"", 20, 55, 286, 13, kEdit | WS_GROUP, 0},
        {u"Static", -1, u"ex) Base;Base2;", 20, 69, 200, 8, kVisible, 0},
        {u"Button", -1, u"Show Title", 0, 82, kPageWidth, 44, kGroup, 0},
        {u"Button", kIdOptTreeTitle, u"at Project Explorer", 8, 95, 200, 10, kCheck, 0},
        {u"Button", kIdOptTabTitle, u"at Child Tab", 8, 109, 200, 10, kCheck, 0},
        {u"Static", kIdOptExplorerNote,
         u"Note : to 'at Project Explorer', you need to be select 'All'  in the 'Project Explorer'", 0, 130,
         kPageWidth, 8, kVisible, 0},
    };
    return t;
}

DialogTemplate ScriptTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Button", -1, u"Settings", 0, 0, kPageWidth, 30, kGroup, 0},
        {u"Button", kIdOptRemoveFunc, u"Remove function body when set empty string to event property (&E)", 8, 14,
         300, 10, kCheck, 0},
        {u"Button", -1, u"IntelliSense items", 0, 34, kPageWidth, 32, kGroup, 0},
        {u"Edit", kIdOptIntellisense, u"", 8, 47, 34, 13, kEdit | ES_NUMBER, 0},
        {u"msctls_updown32", kIdOptIntellisenseSpin, u"", 42, 47, 10, 13, kSpin, 0},
        {u"Static", -1, u"items shown in popup list (5~30)", 50, 49, 200, 8, kVisible, 0},
    };
    return t;
}

DialogTemplate LaunchTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Button", -1, u"Settings", 0, 0, kPageWidth, 30, kGroup, 0},
        {u"Button", kIdOptNoQuickViewPopup, u"Does not display the popup menu at Launch lumetra platform.", 8, 14,
         300, 10, kCheck, 0},
    };
    return t;
}

DialogTemplate DebuggingTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Button", -1, u"Output Message", 0, 0, kPageWidth, 44, kGroup, 0},
        {u"Button", kIdOptShowError, u"Show message of error", 8, 13, 200, 10, kCheck, 0},
        {u"Button", kIdOptShowWarning, u"Show message of warning", 8, 27, 200, 10, kCheck, 0},
    };
    return t;
}

// A labelled number edit of the Form Design page.
void AddNumberRow(DialogTemplate& t, const char16_t* label, int id, short y)
{
    t.items.push_back({u"Static", -1, label, 8, short(y + 2), 110, 8, kVisible, 0});
    t.items.push_back({u"Edit", id, u"", 120, y, 40, 13, kEdit | ES_NUMBER, 0});
}

DialogTemplate DesignTable()
{
    DialogTemplate t = PageTable();
    t.items.push_back({u"Button", -1, u"Design Basic", 0, 0, kPageWidth, 60, kGroup, 0});
    AddNumberRow(t, u"Max Undo (&U)\t\t:", kIdOptUndoMax, 12);
    AddNumberRow(t, u"Default Width (&W)\t:", kIdOptDefaultWidth, 27);
    AddNumberRow(t, u"Default Height (&H)\t:", kIdOptDefaultHeight, 42);
    t.items.push_back({u"Button", -1, u"Dot Grid", 0, 64, kPageWidth, 44, kGroup, 0});
    t.items.push_back({u"Button", kIdOptDots, u"Display Dot Grid (&D)", 8, 76, 200, 10, kCheck, 0});
    AddNumberRow(t, u"Dot Grid Size (&S)\t\t:", kIdOptGridSize, 89);
    t.items.push_back({u"Button", -1, u"Snap To", 0, 112, kPageWidth, 44, kGroup, 0});
    t.items.push_back({u"Button", kIdOptFitTo, u"Snap to dots when move control (&F)", 8, 125, 290, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdOptMagnetic, u"Snap to other components when move control (&O)", 8, 139, 290, 10,
                       kCheck, 0});
    t.items.push_back({u"Button", -1, u"Ruler", 0, 160, kPageWidth, 58, kGroup, 0});
    t.items.push_back({u"Button", kIdOptRuler, u"Display Ruler (&R)", 8, 173, 200, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdOptGuideLines, u"Display Guide Lines (&G)", 20, 187, 200, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdOptMousePos, u"Display current mouse position (&M)", 20, 201, 200, 10, kCheck, 0});
    return t;
}

DialogTemplate PasteSpecialTable()
{
    static const char16_t* const captions[6] = {u"Property (Normal)", u"Property (Style)", u"User Property",
                                                u"Event",             u"Bind Item",        u"Init Value"};
    DialogTemplate t = PageTable();
    t.items.push_back({u"Button", -1, u"Paste Option", 0, 0, kPageWidth, 98, kGroup, 0});
    for (int i = 0; i < 6; ++i)
        t.items.push_back({u"Button", kIdOptPasteChecks[i], captions[i], 8, short(13 + 14 * i), 200, 10, kCheck, 0});
    return t;
}

DialogTemplate LayoutTable()
{
    static const char16_t* const captions[4] = {u"Top", u"Left", u"Bottom", u"Right"};
    DialogTemplate t = PageTable();
    t.items.push_back({u"Button", -1, u"Layout Tab Style", 0, 0, kPageWidth, 70, kGroup, 0});
    for (int i = 0; i < 4; ++i)
        t.items.push_back({u"Button", kIdOptTabStyleRadios[i], captions[i], 8, short(13 + 14 * i), 100, 10,
                           kVisible | BS_AUTORADIOBUTTON | (i == 0 ? DWORD(WS_GROUP | WS_TABSTOP) : 0), 0});
    t.items.push_back({u"Button", -1, u"Step", 0, 74, kPageWidth, 44, kGroup, 0});
    t.items.push_back({u"Button", kIdOptStepEdit, u"Display Edit Step (&E)", 8, 87, 200, 10, kCheck | WS_GROUP, 0});
    t.items.push_back({u"Button", kIdOptBorder, u"Display Border (&B)", 8, 101, 200, 10, WS_CHILD | WS_TABSTOP |
                       BS_AUTOCHECKBOX, 0});
    return t;
}

DialogTemplate PositionUnitTable()
{
    static const char16_t* const labels[6] = {u"Left", u"Top", u"Width", u"Height", u"Right", u"Bottom"};
    DialogTemplate t = PageTable();
    t.items.push_back({u"Button", -1, u"Default Position Unit", 0, 0, kPageWidth, 112, kGroup, 0});
    for (int i = 0; i < 6; ++i) {
        const short y = short(13 + 16 * i);
        t.items.push_back({u"Static", -1, labels[i], 8, short(y + 2), 60, 8, kVisible, 0});
        t.items.push_back({u"ComboBox", kIdOptUnitCombos[i], u"", 70, y, 50, 60,
                           kVisible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0});
    }
    return t;
}

DialogTemplate FontTable()
{
    constexpr DWORD kList = kVisible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kLabel = kVisible;
    DialogTemplate t = PageTable();
    t.items = {
        {u"Static", 2332, u"&Display items :", 0, 0, 120, 9, kLabel, 0},
        {u"ListBox", kIdOptFontItems, u"", 0, 10, 120, 150,
         kVisible | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0},
        {u"Static", 2333, u"&Font :", 128, 0, 100, 9, kLabel, 0},
        {u"ComboBox", kIdOptFontFace, u"", 128, 10, 188, 120, kList, 0},
        {u"Static", 2334, u"S&cript :", 128, 28, 90, 9, kLabel, 0},
        {u"ComboBox", kIdOptFontScript, u"", 128, 38, 90, 120, kList, 0},
        {u"Static", 2335, u"Font St&yle :", 226, 28, 90, 9, kLabel, 0},
        {u"ComboBox", kIdOptFontStyle, u"", 226, 38, 90, 120, kList, 0},
        {u"Static", 2336, u"&Size :", 128, 56, 60, 9, kLabel, 0},
        {u"ComboBox", kIdOptFontSize, u"", 128, 66, 60, 120, kList, 0},
        {u"Static", 2337, u"Fo&reground :", 128, 84, 100, 9, kLabel, 0},
        {u"ComboBox", kIdOptForeColour, u"", 128, 94, 160, 120, kList, 0},
        {u"Button", kIdOptForeColourMore, u"...", 292, 94, 20, 13, kButton, 0},
        {u"Static", 2338, u"Bac&kground :", 128, 112, 100, 9, kLabel, 0},
        {u"ComboBox", kIdOptBackColour, u"", 128, 122, 160, 120, kList, 0},
        {u"Button", kIdOptBackColourMore, u"...", 292, 122, 20, 13, kButton, 0},
        {u"Button", kIdOptStrikeOut, u"Strike Out", 128, 142, 70, 10, kCheck, 0},
        {u"Button", kIdOptUnderline, u"Underline", 200, 142, 70, 10, kCheck, 0},
        {u"Static", 2339, u"Tab Size :", 0, 168, 48, 9, kLabel, 0},
        {u"Edit", kIdOptTabSize, u"", 50, 166, 30, 13, kEdit | ES_NUMBER, 0},
        {u"Static", -1, u"Indent Size :", 90, 168, 48, 9, kLabel, 0},
        {u"Edit", kIdOptIndentSize, u"", 140, 166, 30, 13, kEdit | ES_NUMBER, 0},
        {u"Button", kIdOptInsertSpaces, u"Insert Spaces", 0, 186, 70, 10,
         kVisible | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0},
        {u"Button", kIdOptKeepTabs, u"Keep Tabs", 80, 186, 70, 10, kVisible | BS_AUTORADIOBUTTON, 0},
        {u"Button", kIdOptIndentGuide, u"View Indentation Guide", 0, 200, 110, 10, kCheck | WS_GROUP, 0},
        {u"Button", kIdOptAutoIndent, u"Auto Indent", 120, 200, 70, 10, kCheck, 0},
        {u"Button", kIdOptSetGeneral, u"Set General", 200, 184, 55, 14, kButton, 0},
        {u"Button", kIdOptSetDefault, u"Set Default", 261, 184, 55, 14, kButton, 0},
        {u"Static", kIdOptFontPreview, u"AbcD 0123 \\/!", 0, 216, kPageWidth, 32,
         kVisible | WS_BORDER | SS_CENTER | SS_CENTERIMAGE, 0},
    };
    return t;
}

DialogTemplate ExternalToolsTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Static", kIdOptToolsCaption, u"External Tools:", 0, 0, 200, 9, kVisible, 0},
        {u"Static", kIdOptToolsPlace, u"", 0, 11, kPageWidth, 218, WS_CHILD, 0},
        {u"Button", kIdOptToolsAdd, u"Add", 0, 234, 50, 14, kButton, 0},
        {u"Button", kIdOptToolsDelete, u"Delete", 51, 234, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate ScmTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Static", kIdOptScmCaption, u"Source Control Management Type:", 0, 0, 200, 9, kVisible, 0},
        {u"ComboBox", kIdOptScmTools, u"", 0, 12, 200, 120,
         kVisible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0},
        {u"Static", kIdOptScmPlace, u"", 0, 31, kPageWidth, kPageHeight - 31, WS_CHILD, 0},
    };
    return t;
}

DialogTemplate AddExternalToolTable()
{
    DialogTemplate t;
    t.caption = u"Add External Tool";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 262;
    t.cy = 86;
    t.items = {
        {u"Static", -1, u"ID\t   :", 7, 9, 40, 8, kVisible, 0},
        {u"Edit", kIdAddToolId, u"", 50, 7, 205, 13, kEdit, 0},
        {u"Static", -1, u"Path\t   :", 7, 26, 40, 8, kVisible, 0},
        {u"Edit", kIdAddToolPath, u"", 50, 24, 185, 13, kEdit, 0},
        {u"Button", kIdAddToolBrowse, u"...", 237, 24, 18, 13, kButton, 0},
        {u"Static", -1, u"Argument :", 7, 43, 40, 8, kVisible, 0},
        {u"Edit", kIdAddToolArgument, u"", 50, 41, 205, 13, kEdit, 0},
        {u"Button", IDOK, u"OK", 151, 65, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 205, 65, 50, 14, kButton, 0},
    };
    return t;
}

}  // namespace

void RegisterOptionsResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const auto module = lummfc::GetApplicationModule();
        (void)lummfc::RegisterDialogTemplate(module, kIdOptionsDialog, OptionsTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptGeneralPage, GeneralTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptStartupPage, StartupTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptAutoRecoverPage, AutoRecoverTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptProjectExplorerPage, ProjectExplorerTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptScriptPage, ScriptTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptLaunchPage, LaunchTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptDebuggingPage, DebuggingTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptFontPage, FontTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptDesignPage, DesignTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptPasteSpecialPage, PasteSpecialTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptLayoutPage, LayoutTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptPositionUnitPage, PositionUnitTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptExternalToolsPage, ExternalToolsTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdAddExternalToolDialog, AddExternalToolTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdOptScmPage, ScmTable());
    });
}

}  // namespace lumide
