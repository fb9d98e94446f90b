// The templates of the authentication and repository dialogs, in dialog
// units; the ids and texts are the ones the dialog classes read.
#include "dialogs/repository/CDlgAuth.h"
#include "dialogs/repository/DialogCommon.h"
#include "dialogs/repository/RepositoryDialogs.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinControls.h"

namespace lumvcssvn {

namespace {

constexpr DWORD kUrlCombo = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;

DialogTemplate Dialog(const char16_t* caption, short cx, short cy)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = kDialogStyle;
    t.cx = cx;
    t.cy = cy;
    return t;
}

// OK and Cancel at the bottom right of a dialog cx wide and cy high.
void AddOkCancel(DialogTemplate& t)
{
    const short y = short(t.cy - 21);
    t.items.push_back({WC_BUTTONW, IDOK, u"OK", short(t.cx - 124), y, 55, 14, kDialogPush | BS_DEFPUSHBUTTON});
    t.items.push_back({WC_BUTTONW, IDCANCEL, u"Cancel", short(t.cx - 62), y, 55, 14, kDialogPush});
}

}  // namespace

void RegisterAuthDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Authentication";
    t.style = kDialogStyle;
    t.cx = 260;
    t.cy = 112;
    t.items = {
        {WC_STATICW, -1, u"Requests a username and a password", 7, 7, 246, 10, WS_VISIBLE | SS_CENTER},
        {WC_STATICW, -1, u"Username:", 7, 24, 56, 10, WS_VISIBLE},
        {WC_EDITW, kAuthUserId, u"", 66, 22, 187, 13, kDialogEdit},
        {WC_STATICW, -1, u"Password:", 7, 42, 56, 10, WS_VISIBLE},
        {WC_EDITW, kAuthPasswordId, u"", 66, 40, 187, 13, kDialogEdit | ES_PASSWORD},
        {WC_STATICW, -1, u"Repository:", 7, 60, 56, 10, WS_VISIBLE},
        {WC_COMBOBOXW, kAuthUrlId, u"", 66, 58, 187, 100, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN
                                                              | CBS_AUTOHSCROLL},
        {WC_BUTTONW, kAuthSaveId, u"Save authentication", 66, 76, 187, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, IDOK, u"OK", 139, 93, 55, 14, kDialogPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 198, 93, 55, 14, kDialogPush},
    };
    lummfc::RegisterDialogTemplate(module, kAuthDialogId, t);
}

void RegisterRepositoryDialogs(HINSTANCE module)
{
    RegisterAuthDialog(module);

    DialogTemplate checkout = Dialog(u"Checkout", 300, 150);
    checkout.items = {
        {WC_BUTTONW, 21000, u"Repository", 7, 7, 286, 72, kGroup},
        {WC_STATICW, -1, u"URL of repository:", 14, 19, 120, 9, WS_VISIBLE},
        {WC_COMBOBOXW, kRepositoryUrlId, u"", 14, 30, 246, 100, kUrlCombo},
        {WC_BUTTONW, kRepositoryBrowseUrlId, u"...", 264, 30, 22, 13, kDialogPush},
        {WC_STATICW, -1, u"Checkout directory:", 14, 48, 120, 9, WS_VISIBLE},
        {WC_EDITW, kCheckoutFolderId, u"", 14, 59, 246, 13, kDialogEdit},
        {WC_BUTTONW, kCheckoutBrowseFolderId, u"...", 264, 59, 22, 13, kDialogPush},
        {WC_BUTTONW, 21001, u"Checkout Depth", 7, 83, 286, 30, kGroup},
        {WC_COMBOBOXW, kCheckoutDepthId, u"", 14, 95, 272, 80, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {WC_BUTTONW, kOmitExternalsId, u"Omit externals", 7, 118, 140, 10, kCheck},
    };
    AddOkCancel(checkout);
    lummfc::RegisterDialogTemplate(module, kCheckoutDialogId, checkout);

    DialogTemplate import = Dialog(u"Import", 300, 172);
    import.items = {
        {WC_BUTTONW, -1, u"Repository", 7, 7, 286, 42, kGroup},
        {WC_STATICW, -1, u"URL of repository:", 14, 19, 120, 9, WS_VISIBLE},
        {WC_COMBOBOXW, kRepositoryUrlId, u"", 14, 30, 246, 100, kUrlCombo},
        {WC_BUTTONW, kRepositoryBrowseUrlId, u"...", 264, 30, 22, 13, kDialogPush},
        {WC_BUTTONW, -1, u"Import message", 7, 53, 286, 74, kGroup},
        {WC_EDITW, kImportMessageId, u"", 14, 65, 272, 55, kDialogMessageEdit},
        {WC_BUTTONW, kIncludeIgnoredId, u"Include ignored files", 7, 133, 140, 10, kCheck},
    };
    AddOkCancel(import);
    lummfc::RegisterDialogTemplate(module, kImportDialogId, import);

    DialogTemplate exporting = Dialog(u"Export", 300, 122);
    exporting.items = {
        {WC_BUTTONW, 21000, u"Repository", 7, 7, 286, 72, kGroup},
        {WC_STATICW, -1, u"URL of repository:", 14, 19, 120, 9, WS_VISIBLE},
        {WC_COMBOBOXW, kRepositoryUrlId, u"", 14, 30, 246, 100, kUrlCombo},
        {WC_BUTTONW, kRepositoryBrowseUrlId, u"...", 264, 30, 22, 13, kDialogPush},
        {WC_STATICW, -1, u"Export directory:", 14, 48, 120, 9, WS_VISIBLE},
        {WC_EDITW, kExportFolderId, u"", 14, 59, 246, 13, kDialogEdit},
        {WC_BUTTONW, kExportBrowseFolderId, u"...", 264, 59, 22, 13, kDialogPush},
        {WC_BUTTONW, kOmitExternalsId, u"Omit externals", 7, 86, 140, 10, kCheck},
    };
    AddOkCancel(exporting);
    lummfc::RegisterDialogTemplate(module, kExportDialogId, exporting);

    DialogTemplate create = Dialog(u"Create Folder", 220, 54);
    create.items = {
        {WC_STATICW, -1, u"New name:", 7, 9, 44, 9, WS_VISIBLE},
        {WC_EDITW, kNewNameId, u"", 54, 7, 159, 13, kDialogEdit},
    };
    AddOkCancel(create);
    lummfc::RegisterDialogTemplate(module, kCreateRepositoryDialogId, create);

    DialogTemplate remove = Dialog(u"Delete", 260, 120);
    remove.items = {
        {WC_STATICW, kDeleteTextId, u"Delete", 7, 7, 246, 9, WS_VISIBLE},
        {WC_BUTTONW, -1, u"Message", 7, 20, 246, 72, kGroup},
        {WC_EDITW, kDeleteMessageId, u"", 14, 32, 232, 53, kDialogMessageEdit},
    };
    AddOkCancel(remove);
    lummfc::RegisterDialogTemplate(module, kDeleteRepositoryDialogId, remove);

    DialogTemplate saveAs = Dialog(u"Save as", 260, 170);
    saveAs.items = {
        {WC_STATICW, -1, u"File name:", 7, 9, 44, 9, WS_VISIBLE},
        {WC_EDITW, kSaveAsNameId, u"", 54, 7, 199, 13, kDialogEdit},
        {WC_BUTTONW, -1, u"", 7, 24, 246, 116, kGroup},
        {WC_LISTVIEWW, kSaveAsListId, u"", 14, 34, 232, 100,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    };
    AddOkCancel(saveAs);
    lummfc::RegisterDialogTemplate(module, kSaveAsDialogId, saveAs);
}

}  // namespace lumvcssvn
