// The icons of the kit's buttons: the icon host and the helpers that
// make its icons (ButtonIcons_p.h).
#include "lumuikit/controls/CXTPButtonIconHost.h"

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

// ---- the host ----

CXTPButtonIconHost::CXTPButtonIconHost() = default;

CXTPButtonIconHost::~CXTPButtonIconHost() = default;

BOOL CXTPButtonIconHost::TakeIcon(std::unique_ptr<CXTPImageManagerIcon> icon, CSize size, BOOL bRedraw)
{
    if (icon == nullptr)
        return FALSE;
    m_pIcon = std::move(icon);
    m_sizeIcon = size;
    OnIconChanged(bRedraw);
    return TRUE;
}

BOOL CXTPButtonIconHost::SetIcon(CSize size, HICON hIcon, HICON hIconHot, BOOL bRedraw)
{
    return TakeIcon(lumuikit::button_icons::Make(size, hIcon, hIconHot), size, bRedraw);
}

BOOL CXTPButtonIconHost::SetIcon(CSize size, UINT nID, UINT nHotID, BOOL bRedraw)
{
    return TakeIcon(lumuikit::button_icons::Make(size, nID, nHotID), size, bRedraw);
}

BOOL CXTPButtonIconHost::SetIcon(CSize size, LPCWSTR lpszID, LPCWSTR lpszHotID, BOOL bRedraw)
{
    return TakeIcon(lumuikit::button_icons::Make(size, lpszID, lpszHotID), size, bRedraw);
}

BOOL CXTPButtonIconHost::SetIcon(CSize size, const CXTPImageManagerIcon* pIcon, const CXTPImageManagerIcon* pIconHot,
                                 BOOL bRedraw)
{
    return TakeIcon(lumuikit::button_icons::Make(size, pIcon, pIconHot), size, bRedraw);
}

BOOL CXTPButtonIconHost::SetDisabledIcon(HICON hIcon)
{
    if (m_pIcon == nullptr || !m_pIcon->SetDisabledIcon(hIcon))
        return FALSE;
    OnIconChanged(TRUE);
    return TRUE;
}
