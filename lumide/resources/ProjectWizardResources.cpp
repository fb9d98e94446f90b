// The new project wizard's tables (ProjectWizardResources.h).
#include "lumide/resources/ProjectWizardResources.h"

#include "lumide/resources/IdeResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kWizardPush = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kWizardPage = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
constexpr DWORD kWizardLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kWizardField = WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kWizardDropList = WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

DialogTemplate FrameTable()
{
    DialogTemplate t;
    t.caption = u"New Wizard Template";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 380;
    t.cy = 250;
    t.items = {
        {u"Static", kIdWizardHeader, u"", 0, 0, 380, 50, WS_VISIBLE | SS_BITMAP, 0},
        {u"Static", kIdWizardPageArea, u"", 1, 54, 378, 172, 0, 0},
        {u"Static", kIdWizardSeparator, u"", 0, 227, 379, 1, WS_VISIBLE, 0},
        {u"Button", kIdWizardPrevious, u"Previous", 171, 232, 50, 14, kWizardPush, 0},
        {u"Button", kIdWizardNext, u"Next", 222, 232, 50, 14, kWizardPush, 0},
        {u"Button", IDOK, u"Finish", 273, 232, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0},
        {u"Button", IDCANCEL, u"Cancel", 324, 232, 50, 14, kWizardPush, 0},
    };
    return t;
}

DialogTemplate Step1Table()
{
    DialogTemplate t;
    t.style = kWizardPage;
    t.cx = 378;
    t.cy = 172;
    t.items = {
        // The view buttons lie over the tab strip's right end.
        {u"Button", kIdShowSmallIcon, u"", 336, 0, 18, 14, kWizardPush, 0},
        {u"Button", kIdShowBigIcon, u"", 355, 0, 18, 14, kWizardPush, 0},
        {u"SysTabControl32", kIdProjectTemplateTabs, u"", 5, 4, 368, 105, WS_VISIBLE | WS_TABSTOP, 0},
        {u"Edit", kIdTemplateDescription, u"", 5, 109, 368, 12, WS_VISIBLE | ES_AUTOHSCROLL | ES_READONLY, 0},
        {u"Static", -1, u"Project : ", 5, 127, 42, 8, kWizardLabel, 0},
        {u"ComboBox", kIdProjectMode, u"", 48, 125, 150, 60, kWizardDropList, 0},
        {u"Static", -1, u"Name : ", 5, 143, 42, 8, kWizardLabel, 0},
        {u"Edit", kIdProjectName, u"", 48, 141, 325, 12, kWizardField, 0},
        {u"Static", -1, u"Location : ", 5, 158, 42, 8, kWizardLabel, 0},
        {u"Edit", kIdProjectLocation, u"", 48, 156, 305, 12, kWizardField, 0},
        {u"Button", kIdProjectLocationBrowse, u"...", 355, 156, 18, 12, kWizardPush, 0},
    };
    return t;
}

DialogTemplate Step2Table()
{
    DialogTemplate t;
    t.style = kWizardPage;
    t.cx = 378;
    t.cy = 172;
    constexpr DWORD kWizardGroup = BS_GROUPBOX;
    constexpr DWORD kWizardHiddenList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
    t.items = {
        {u"Button", kIdTypeDefinitionGroup, u"TypeDefinition :", 5, 3, 367, 51, kWizardGroup, 0},
        {u"ComboBox", kIdTypeDefinitionChoice, u"", 13, 17, 200, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
        {u"Edit", kIdTypeDefinitionPath, u"", 13, 34, 338, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0},
        {u"Button", kIdTypeDefinitionBrowse, u"...", 352, 34, 14, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
        {u"Button", kIdLanguageGroup, u"Application Definition Language :", 5, 79, 367, 47, kWizardGroup, 0},
        {u"Static", kIdCharacterSetLabel, u"Character Set :", 13, 95, 60, 8, SS_LEFT, 0},
        {u"ComboBox", kIdCharacterSet, u"", 80, 93, 150, 80, kWizardHiddenList, 0},
        {u"Static", kIdLanguageLabel, u"Language :", 13, 110, 60, 8, SS_LEFT, 0},
        {u"ComboBox", kIdLanguage, u"", 80, 108, 150, 80, kWizardHiddenList, 0},
    };
    return t;
}

}  // namespace

void RegisterProjectWizardResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterIdeResources();
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdNewProjectWizardDialog, FrameTable());
        lummfc::RegisterDialogTemplate(module, kIdNewProjectStep1Page, Step1Table());
        lummfc::RegisterDialogTemplate(module, kIdNewProjectStep2Page, Step2Table());
    });
}

}  // namespace lumide
