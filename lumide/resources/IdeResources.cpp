// The IDE's resources (IdeResources.h): the wizard frame's table, the linked
// pictures and the application icon made from its group.
#include "lumide/resources/IdeResources.h"

#include "lumdesignmodel/resources/TiResources.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Icon.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace lumide {
namespace {

// Button styles as the table writes them.
constexpr DWORD kPush = WS_VISIBLE | WS_TABSTOP | 0x0000;        // BS_PUSHBUTTON
constexpr DWORD kDefPush = WS_VISIBLE | WS_TABSTOP | 0x0001;     // BS_DEFPUSHBUTTON
constexpr DWORD kBitmapStatic = WS_VISIBLE | 0x000E;             // SS_BITMAP
constexpr DWORD kPlainStatic = WS_VISIBLE;

DialogTemplate WizardFrameTable()
{
    DialogTemplate t;
    t.caption = u"New Wizard Template";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 380;
    t.cy = 250;
    t.items = {
        {u"Static", kIdWizardHeader, u"", 0, 0, 380, 50, kBitmapStatic, 0},
        {u"Static", kIdWizardPageArea, u"CPropertyPage", 0, 52, 379, 175, 0, 0},
        {u"Static", kIdWizardSeparator, u"", 0, 227, 379, 1, kPlainStatic, 0},
        {u"Button", kIdWizardPrevious, u"Previous", 171, 232, 50, 14, kPush, 0},
        {u"Button", kIdWizardNext, u"Next", 222, 232, 50, 14, kPush, 0},
        {u"Button", IDOK, u"Finish", 273, 232, 50, 14, kDefPush | WS_DISABLED, 0},
        {u"Button", IDCANCEL, u"Cancel", 324, 232, 50, 14, kPush, 0},
    };
    return t;
}

// The splash's windows: an empty popup, sized by its picture.
DialogTemplate SplashTable()
{
    DialogTemplate t;
    t.style = WS_POPUP;
    t.cx = 10;
    t.cy = 10;
    return t;
}

// A group icon's directory (little-endian): reserved 0, type 1, a count,
// then 14 bytes an entry (width, height, colours, reserved, planes, bits,
// bytes, picture id).
constexpr size_t kGroupHeader = 6;
constexpr size_t kGroupEntry = 14;

uint16_t Word(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }

// The id of the group's picture `size` pixels wide (a width byte of 0 is
// 256), else its first; 0 for a directory that is short or no icon group.
UINT PictureIdFor(const lummfc::ResourceBlock& group, int size)
{
    const auto* bytes = static_cast<const uint8_t*>(group.data);
    if (!bytes || group.size < kGroupHeader || Word(bytes) != 0 || Word(bytes + 2) != 1)
        return 0;
    const size_t count = Word(bytes + 4);
    if (count == 0 || group.size < kGroupHeader + count * kGroupEntry)
        return 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = bytes + kGroupHeader + i * kGroupEntry;
        if ((entry[0] ? entry[0] : 256) == size)
            return Word(entry + 12);
    }
    return Word(bytes + kGroupHeader + 12);
}

struct MadeIcon {
    const void* source = nullptr;
    HICON icon = nullptr;
};

std::mutex g_lock;

}  // namespace

void RegisterIdeResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterLinkedResources(module, kIdeLinkedResources, kIdeLinkedResourceCount);
        lummfc::RegisterDialogTemplate(module, kIdWizardDialog, WizardFrameTable());
        lummfc::RegisterDialogTemplate(module, kIdSplashDialog, SplashTable());
        for (size_t i = 0; i < kIdeLinkedResourceCount; ++i) {
            const LINKEDRESOURCEROW& row = kIdeLinkedResources[i];
            if (std::strcmp(row.type, kTiResourceBitmap) == 0 && !TiFindResource(kTiResourceBitmap, row.id))
                TiAddResource(kTiResourceBitmap, row.id, row.data, row.size);
        }
    });
}

HICON LoadAppIcon(int size)
{
    const LPCWSTR name = MAKEINTRESOURCEW(kIdAppIcon);
    const HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
    const lummfc::ResourceBlock* group = lummfc::FindResourceBlock(module, RT_GROUP_ICON, name);
    const UINT pictureId = group ? PictureIdFor(*group, size) : 0;
    const lummfc::ResourceBlock* picture =
        pictureId ? lummfc::FindResourceBlock(module, RT_ICON, MAKEINTRESOURCEW(pictureId)) : nullptr;
    if (!picture)
        return nullptr;

    // One icon a size and picture, kept for the process as a loaded icon
    // is; made again when the resource was replaced or the icon is gone.
    std::lock_guard<std::mutex> hold(g_lock);
    static auto* made = new std::map<int, MadeIcon>;
    MadeIcon& slot = (*made)[size];
    plat::IconPixels pixels;
    if (slot.icon && slot.source == picture->data && plat::GetIconPixels(slot.icon, pixels))
        return slot.icon;
    CBitmap bitmap;
    if (!bitmap.LoadFromMemory(picture->data, picture->size))
        return nullptr;
    HICON icon = plat::CreateIconFromPixels(bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetPixels());
    if (!icon)
        return nullptr;
    slot = {picture->data, icon};
    return icon;
}

void InstallAppSmallIcon(HWND window)
{
    if (HICON icon = LoadAppIcon(GetSystemMetrics(SM_CXSMICON)))
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace lumide
