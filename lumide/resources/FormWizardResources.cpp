// The new form wizard's page tables (FormWizardResources.h).
#include "lumide/resources/FormWizardResources.h"

#include "lumide/resources/IdeResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kFormPage = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
constexpr DWORD kFormLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kFormEdit = WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

DialogTemplate PageTable()
{
    DialogTemplate t;
    t.style = kFormPage;
    t.cx = 379;
    t.cy = 175;
    return t;
}

DialogTemplate LocationTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Static", kIdFormNameLabel, u"Name: ", 7, 9, 24, 8, kFormLabel, 0},
        {u"Edit", kIdFormName, u"", 51, 7, 321, 14, kFormEdit, 0},
        {u"Static", kIdFormLocationLabel, u"Location: ", 7, 27, 32, 8, kFormLabel, 0},
        {u"ComboBox", kIdFormLocation, u"", 51, 25, 321, 30,
         WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0},
    };
    return t;
}

DialogTemplate DimensionTable()
{
    DialogTemplate t = PageTable();
    t.items = {
        {u"Static", kIdFormSizeTitle, u"These are the window width / height settings :", 9, 8, 150, 8, kFormLabel, 0},
        {u"Static", kIdFormWidthLabel, u"Width: ", 20, 24, 24, 8, kFormLabel, 0},
        {u"Edit", kIdFormWidth, u"", 50, 22, 322, 14, kFormEdit | ES_NUMBER, 0},
        {u"Static", kIdFormHeightLabel, u"Height: ", 20, 43, 26, 8, kFormLabel, 0},
        {u"Edit", kIdFormHeight, u"", 50, 40, 322, 14, kFormEdit | ES_NUMBER, 0},
    };
    return t;
}

DialogTemplate PositionTable()
{
    DialogTemplate t = PageTable();
    constexpr DWORD kUnitList = WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    t.items = {
        // The lists lie over the drawing, beside its labels.
        {u"ComboBox", kIdFormUnitLists[1], u"", 137, 23, 25, 30, kUnitList, 0},
        {u"ComboBox", kIdFormUnitLists[0], u"", 66, 54, 25, 30, kUnitList, 0},
        {u"ComboBox", kIdFormUnitLists[3], u"", 243, 73, 25, 30, kUnitList, 0},
        {u"ComboBox", kIdFormUnitLists[2], u"", 195, 94, 25, 30, kUnitList, 0},
        {u"ComboBox", kIdFormUnitLists[4], u"", 322, 95, 25, 30, kUnitList, 0},
        {u"ComboBox", kIdFormUnitLists[5], u"", 244, 126, 25, 27, kUnitList, 0},
        {u"Button", kIdFormSaveUnits, u" Save position in options.", 11, 156, 130, 10,
         WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
        {u"Static", -1, u"", 34, 0, 310, 166, WS_VISIBLE | SS_BITMAP, 0},
    };
    return t;
}

DialogTemplate LayoutTable()
{
    DialogTemplate t = PageTable();
    constexpr DWORD kButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
    t.items = {
        {u"Static", kIdFormLayoutsLabel, u"Layouts :", 10, 5, 61, 8, kFormLabel, 0},
        {u"Button", kIdFormLayoutTemplate, u"Template", 216, 4, 49, 13, kButton, 0},
        {u"Button", kIdFormAddLayout, u"Add Layout", 270, 4, 58, 13, kButton, 0},
        {u"Button", kIdFormDeleteLayout, u"Delete", 330, 4, 42, 13, kButton, 0},
        {u"Static", -1, u"", 7, 19, 365, 149, SS_LEFT, 0},
    };
    return t;
}

DialogTemplate NewFilesTable()
{
    DialogTemplate t;
    t.caption = u"Create new file";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 276;
    t.cy = 99;
    constexpr DWORD kButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
    constexpr DWORD kCheck = WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP;
    constexpr DWORD kSortedList = WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
    t.items = {
        {u"Static", -1, u"File name :", 7, 9, 46, 8, kFormLabel, 0},
        {u"Edit", kIdNewFileName, u"", 56, 7, 213, 13, kFormEdit, 0},
        {u"Static", kIdNewFileLocationLabel, u"Location :", 7, 26, 46, 8, kFormLabel, 0},
        {u"ComboBox", kIdNewFileLocation, u"", 56, 24, 196, 60,
         WS_VISIBLE | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0},
        {u"Button", kIdNewFileBrowse, u"...", 255, 24, 14, 13, kButton, 0},
        {u"Button", kIdNewFileInsertToAdl, u"Insert to ADL", 7, 43, 68, 10, kCheck, 0},
        {u"ComboBox", kIdNewFileApplications, u"", 78, 42, 191, 60, kSortedList, 0},
        {u"Button", kIdNewFileInsertToForm, u"Insert to Form", 7, 60, 68, 10, kCheck, 0},
        {u"ComboBox", kIdNewFileForms, u"", 78, 59, 191, 60, kSortedList, 0},
        {u"Button", IDOK, u"OK", 165, 78, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {u"Button", IDCANCEL, u"Cancel", 219, 78, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate NewTempLTable()
{
    DialogTemplate t;
    t.caption = u"Wizard Template";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 380;
    t.cy = 250;
    t.items = {
        {u"Static", kIdWizardHeader, u"", 0, 0, 380, 52, WS_VISIBLE | SS_BITMAP, 0},
        {u"Static", kIdWizardPageArea, u"", 1, 54, 378, 172, 0, 0},
        {u"Static", kIdWizardSeparator, u"", 0, 227, 379, 1, WS_VISIBLE, 0},
        {u"Button", IDOK, u"OK", 273, 232, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {u"Button", IDCANCEL, u"Cancel", 324, 232, 50, 14, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0},
    };
    return t;
}

DialogTemplate NewUserCompTable()
{
    DialogTemplate t = PageTable();
    t.cx = 378;
    t.cy = 172;
    constexpr DWORD kList = WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
    t.items = {
        {u"Static", kIdUserObjectTitle, u"Create a New User Object Class", 10, 6, 200, 8, kFormLabel, 0},
        {u"Button", kIdUserObjectGroup, u"Choose a base object class from the list below :", 7, 20, 364, 34,
         WS_VISIBLE | BS_GROUPBOX, 0},
        {u"Static", -1, u"Base object class :", 15, 35, 80, 8, kFormLabel, 0},
        {u"ComboBox", kIdUserObjectBaseClass, u"", 106, 33, 256, 120, kList, 0},
        {u"Static", -1, u"UserObject Class name :", 15, 66, 90, 8, kFormLabel, 0},
        {u"Edit", kIdUserObjectClassName, u"", 106, 64, 256, 13, kFormEdit, 0},
        {u"Static", -1, u"Location :", 15, 86, 80, 8, kFormLabel, 0},
        {u"ComboBox", kIdUserObjectLocation, u"", 106, 84, 238, 80, kList, 0},
        {u"Button", kIdUserObjectBrowse, u"...", 348, 84, 14, 13, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {u"Button", kIdUserObjectInsertToTypedef, u"Insert to TypeDefinition", 15, 106, 120, 10,
         WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
        {u"Static", -1, u"TypeDefinition's ID :", 15, 124, 90, 8, kFormLabel, 0},
        {u"Edit", kIdUserObjectTypedefId, u"", 106, 122, 256, 13, kFormEdit, 0},
    };
    return t;
}

}  // namespace

void RegisterFormWizardResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterIdeResources();
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdNewFormLocationPage, LocationTable());
        lummfc::RegisterDialogTemplate(module, kIdNewFormDimensionPage, DimensionTable());
        lummfc::RegisterDialogTemplate(module, kIdNewFormPositionPage, PositionTable());
        lummfc::RegisterDialogTemplate(module, kIdNewFormLayoutPage, LayoutTable());
        lummfc::RegisterDialogTemplate(module, kIdNewFilesDialog, NewFilesTable());
        lummfc::RegisterDialogTemplate(module, kIdNewTempLDialog, NewTempLTable());
        lummfc::RegisterDialogTemplate(module, kIdNewUserCompPage, NewUserCompTable());
    });
}

}  // namespace lumide
