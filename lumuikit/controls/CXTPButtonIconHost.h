// CXTPButtonIconHost: the icon of a kit button (CXTPButton, CXTButton):
// an image-manager icon holding copies of what the caller gives (handles,
// icon resources by name or id, or another image-manager icon's forms),
// with its hot form and a disabled form made grey unless given. The caller
// keeps its own handles. A setter answers FALSE, keeping the icon it had,
// when what it is given is no icon.
#pragma once

#include "lummfc/gdi/CGeometry.h"

#include <memory>

class CXTPImageManagerIcon;

class CXTPButtonIconHost {
public:
    CXTPButtonIconHost();
    virtual ~CXTPButtonIconHost();
    CXTPButtonIconHost(const CXTPButtonIconHost&) = delete;
    CXTPButtonIconHost& operator=(const CXTPButtonIconHost&) = delete;

    BOOL SetIcon(CSize size, HICON hIcon, HICON hIconHot = nullptr, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, UINT nID, UINT nHotID = 0, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, LPCWSTR lpszID, LPCWSTR lpszHotID = nullptr, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, const CXTPImageManagerIcon* pIcon, const CXTPImageManagerIcon* pIconHot = nullptr,
                 BOOL bRedraw = TRUE);
    // The icon shown while the button is disabled; FALSE when the button
    // has no icon yet.
    BOOL SetDisabledIcon(HICON hIcon);
    // The button's icon with its forms, or null.
    CXTPImageManagerIcon* GetButtonIcon() const { return m_pIcon.get(); }
    BOOL HasIcon() const { return m_pIcon != nullptr; }
    CSize GetIconSize() const { return m_sizeIcon; }

protected:
    // The icon changed; the button redraws when asked.
    virtual void OnIconChanged(BOOL bRedraw) = 0;

private:
    BOOL TakeIcon(std::unique_ptr<CXTPImageManagerIcon> icon, CSize size, BOOL bRedraw);
    std::unique_ptr<CXTPImageManagerIcon> m_pIcon;
    CSize m_sizeIcon;
};
