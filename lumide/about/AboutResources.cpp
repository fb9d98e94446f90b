// The About and agreement boxes' tables (dialog units) and the agreement
// text, registered under the application's module.
#include "lumide/about/CAboutDlg.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumide::about {

namespace {

constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kVisible = WS_VISIBLE;

// Lines end in \r\n because a multiline edit control breaks lines at that pair.
const char kAgreement[] =
    "lumetra studio End-User-License-Agreement\r\n"
    "\r\n"
    "This software is licensed, not sold. You may install and use it to design, build and\r\n"
    "run applications. You may not rent, lease or sublicense it, nor remove its notices.\r\n"
    "\r\n"
    "The software is provided \"as is\", without warranty of any kind. In no event shall the\r\n"
    "authors be liable for any claim, damages or other liability arising from its use.\r\n";

DialogTemplate AboutTable()
{
    DialogTemplate t;
    t.caption = u"About lumetra studio";
    t.style = kBoxStyle;
    t.cx = 299;
    t.cy = 220;
    // Each entry gives class, id, text, x, y, width, height and style. Labels have the id -1,
    // shared by several, so only the controls with an id of their own can be looked up. Values
    // start at x 90, clear of the labels, which end at 14 + 70 = 84. The tab order follows the
    // list: EULA, then OK.
    t.items = {
        {u"Static", kBanner, u"", 0, 0, 299, 64, kVisible | SS_BITMAP},
        {u"Static", kProductName, u"lumetra studio", 14, 72, 200, 14, kVisible},
        {u"Static", -1, u"Product Version:", 14, 96, 70, 10, kVisible},
        {u"Static", kProductVersion, u"1.0.0.0", 90, 96, 190, 10, kVisible},
        {u"Static", -1, u"File Version:", 14, 110, 70, 10, kVisible},
        {u"Static", kFileVersion, u"1.0.0.0", 90, 110, 190, 10, kVisible},
        {u"Static", kLegalNotice, u"Copyright", 14, 130, 270, 20, kVisible},
        {u"Button", kEulaButton, u"EULA", 170, 198, 50, 14, kVisible | WS_TABSTOP},
        {u"Button", IDOK, u"OK", 240, 198, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    return t;
}

DialogTemplate EulaTable()
{
    DialogTemplate t;
    t.caption = u"lumetra studio End-User-License-Agreement";
    t.style = kBoxStyle;
    t.cx = 357;
    t.cy = 250;
    // Ids need to be unique only within one box, so the version and notice ids serve here as well.
    // The edit field spans 7 to 350 of 357 units, leaving 7 on either side, and ends at 60 + 158 =
    // 218, above the button at 226. ES_READONLY still lets the text be selected and scrolled.
    t.items = {
        {u"Static", -1, u"lumetra studio", 40, 8, 200, 10, kVisible},
        {u"Static", -1, u"Product Version:", 40, 20, 70, 10, kVisible},
        {u"Static", kProductVersion, u"", 112, 20, 200, 10, kVisible},
        {u"Static", -1, u"File Version:", 40, 32, 70, 10, kVisible},
        {u"Static", kFileVersion, u"", 112, 32, 200, 10, kVisible},
        {u"Static", kLegalNotice, u"", 40, 44, 300, 10, kVisible},
        {u"Edit", kAgreementEdit, u"", 7, 60, 343, 158,
         kVisible | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL},
        {u"Button", IDOK, u"OK", 300, 226, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    return t;
}

} // namespace

void RegisterAboutResources()
{
    // The initialiser of a local static runs once, even with several threads calling, so repeated
    // calls register nothing twice.
    static const bool registered = [] {
        HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kAboutDialog, AboutTable());
        lummfc::RegisterDialogTemplate(module, kEulaDialog, EulaTable());
        // sizeof counts the closing zero of the literal, and the - 1 leaves it out. The resource
        // is therefore text of a given length, and a reader has to go by that size and not look
        // for a terminator.
        lummfc::RegisterResource(module, RT_HTML, MAKEINTRESOURCEW(kAgreementText), kAgreement, sizeof kAgreement - 1);
        return true;
    }();
    (void)registered;
}

}  // namespace lumide::about
