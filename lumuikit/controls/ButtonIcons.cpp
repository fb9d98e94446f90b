// The icons of the kit's buttons (ButtonIcons_p.h).
#include "controls/ButtonIcons_p.h"

#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

namespace lumuikit::button_icons {

std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, HICON normal, HICON hot)
{
    if (normal == nullptr || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    auto icon = std::make_unique<CXTPImageManagerIcon>(0, size.cx, size.cy);
    if (!icon->SetIcon(normal))
        return nullptr;
    if (hot != nullptr)
        icon->SetHotIcon(hot);
    return icon;
}

std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, const CXTPImageManagerIcon* normal,
                                           const CXTPImageManagerIcon* hot)
{
    if (normal == nullptr)
        return nullptr;
    HICON normalIcon = normal->CreateIcon(xtpImageNormal);
    HICON hotIcon = hot != nullptr ? hot->CreateIcon(xtpImageNormal) : nullptr;
    auto icon = Make(size, normalIcon, hotIcon);
    if (normalIcon != nullptr)
        DestroyIcon(normalIcon);
    if (hotIcon != nullptr)
        DestroyIcon(hotIcon);
    return icon;
}

namespace {

// An icon loaded from the resource modules for the life of the object.
struct Loaded {
    Loaded(CSize size, LPCWSTR name)
    {
        if (name == nullptr)
            return;
        HINSTANCE module = AfxFindResourceHandle(name, MAKEINTRESOURCEW(3));  // RT_ICON's number
        icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size.cx, size.cy, 0));
    }
    ~Loaded()
    {
        if (icon != nullptr)
            DestroyIcon(icon);
    }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    HICON icon = nullptr;
};

}  // namespace

std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, LPCWSTR normal, LPCWSTR hot)
{
    Loaded normalIcon(size, normal);
    Loaded hotIcon(size, hot);
    return Make(size, normalIcon.icon, hotIcon.icon);
}

std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, UINT normal, UINT hot)
{
    return Make(size, MAKEINTRESOURCEW(normal), hot != 0 ? MAKEINTRESOURCEW(hot) : nullptr);
}

}  // namespace lumuikit::button_icons
