// The icon copies of the kit's buttons (ButtonIcons_p.h).
#include "controls/ButtonIcons_p.h"

#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

namespace lumuikit::button_icons {

HICON CopyIcon(HICON icon)
{
    plat::IconPixels pixels;
    if (icon == nullptr || !plat::GetIconPixels(icon, pixels))
        return nullptr;
    return plat::CreateIconFromPixels(pixels.width, pixels.height, pixels.bgra.data());
}

HICON MakeDisabled(HICON icon)
{
    plat::IconPixels pixels;
    if (icon == nullptr || !plat::GetIconPixels(icon, pixels))
        return nullptr;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4) {
        uint8_t* p = &pixels.bgra[i];
        const int grey = (p[0] * 11 + p[1] * 59 + p[2] * 30) / 100;
        // Lightened towards the face so a disabled icon reads as faint.
        const uint8_t light = static_cast<uint8_t>((grey + 2 * 200) / 3);
        p[0] = p[1] = p[2] = light;
        p[3] = static_cast<uint8_t>(p[3] / 2);
    }
    return plat::CreateIconFromPixels(pixels.width, pixels.height, pixels.bgra.data());
}

bool Copy(CSize size, HICON normal, HICON hot, CXTPButtonIcons& icons)
{
    HICON copy = CopyIcon(normal);
    if (copy == nullptr)
        return false;
    icons.size = size;
    icons.normal = copy;
    icons.hot = CopyIcon(hot);
    icons.disabled = MakeDisabled(normal);
    return true;
}

void Free(CXTPButtonIcons& icons)
{
    for (HICON* icon : {&icons.normal, &icons.hot, &icons.disabled})
        if (*icon != nullptr) {
            DestroyIcon(*icon);
            *icon = nullptr;
        }
}

bool SetDisabled(CXTPButtonIcons& icons, HICON disabled)
{
    if (icons.normal == nullptr)
        return false;
    HICON copy = CopyIcon(disabled);
    if (copy == nullptr)
        return false;
    if (icons.disabled != nullptr)
        DestroyIcon(icons.disabled);
    icons.disabled = copy;
    return true;
}

HICON Current(const CXTPButtonIcons& icons, BOOL enabled, bool hot)
{
    if (!enabled && icons.disabled != nullptr)
        return icons.disabled;
    if (enabled && hot && icons.hot != nullptr)
        return icons.hot;
    return icons.normal;
}

Loaded::Loaded(CSize size, LPCWSTR name)
{
    if (name == nullptr)
        return;
    HINSTANCE module = AfxFindResourceHandle(name, MAKEINTRESOURCEW(3));  // RT_ICON's number
    icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size.cx, size.cy, 0));
}

Loaded::~Loaded()
{
    if (icon != nullptr)
        DestroyIcon(icon);
}

}  // namespace lumuikit::button_icons
