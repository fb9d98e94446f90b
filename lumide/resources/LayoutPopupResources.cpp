// The layout popups' dialogs (LayoutPopupResources.h).
#include "lumide/resources/LayoutPopupResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kSizeCombo = WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;

// Rows of labels and fields from the top, 18 units apart, then OK and
// Cancel at the bottom right.
DialogTemplate PopupTable(const char16_t* caption, bool withScreen)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 186;
    int y = 9;
    t.items.push_back({u"Static", -1, u"Name\t:", 9, short(y + 2), 40, 8, kLabel, 0});
    t.items.push_back({u"Edit", kIdLayoutName, u"", 52, short(y), 125, 14, WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    y += 18;
    if (withScreen) {
        t.items.push_back({u"Static", -1, u"Screen\t:", 9, short(y + 2), 40, 8, kLabel, 0});
        t.items.push_back({u"ComboBox", kIdLayoutScreen, u"", 52, short(y), 125, 120, kSizeCombo | CBS_SORT, 0});
        y += 18;
    }
    t.items.push_back({u"Static", -1, u"Width\t:", 9, short(y + 2), 40, 8, kLabel, 0});
    t.items.push_back({u"ComboBox", kIdLayoutWidth, u"", 52, short(y), 125, 120, kSizeCombo, 0});
    y += 18;
    t.items.push_back({u"Static", -1, u"Height\t:", 9, short(y + 2), 40, 8, kLabel, 0});
    t.items.push_back({u"ComboBox", kIdLayoutHeight, u"", 52, short(y), 125, 120, kSizeCombo, 0});
    y += 22;
    t.items.push_back({u"Button", IDOK, u"OK", 73, short(y), 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 127, short(y), 50, 14, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0});
    t.cy = short(y + 21);
    return t;
}

}  // namespace

void RegisterLayoutPopupResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdAddLayoutDialog,
                                       PopupTable(u"Add Layout", true));
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdAddSubLayoutDialog,
                                       PopupTable(u"Add Sub Layout", false));
    });
}

}  // namespace lumide
