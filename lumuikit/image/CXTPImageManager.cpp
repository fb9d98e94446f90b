// The image manager and its icons.
#include "lumuikit/image/CXTPImageManager.h"

CXTPImageManagerIcon::CXTPImageManagerIcon(UINT nID, int nWidth, int nHeight)
    : m_nID(nID), m_nWidth(nWidth), m_nHeight(nHeight)
{
}
CXTPImageManagerIcon::~CXTPImageManagerIcon() = default;
BOOL CXTPImageManagerIcon::SetIcon(HICON) { return FALSE; }
BOOL CXTPImageManagerIcon::SetHotIcon(HICON) { return FALSE; }
BOOL CXTPImageManagerIcon::SetCheckedIcon(HICON) { return FALSE; }
BOOL CXTPImageManagerIcon::SetDisabledIcon(HICON) { return FALSE; }
BOOL CXTPImageManagerIcon::SetPressedIcon(HICON) { return FALSE; }
HICON CXTPImageManagerIcon::CreateIcon(XTPImageState) const { return nullptr; }
BOOL CXTPImageManagerIcon::HasState(XTPImageState) const { return FALSE; }
void CXTPImageManagerIcon::CreateDisabledIcon(COLORREF, COLORREF) {}
void CXTPImageManagerIcon::CreateDisabledIconDrak(COLORREF, COLORREF) {}
void CXTPImageManagerIcon::Draw(CDC*, CPoint, XTPImageState, CSize) const {}
HBITMAP CXTPImageManagerIcon::LoadBitmapFromResource(LPCWSTR, BOOL*) { return nullptr; }
HBITMAP CXTPImageManagerIcon::LoadBitmapFromResource(UINT, BOOL*) { return nullptr; }
BOOL CXTPImageManagerIcon::TakeIcon(HICON, Pixels&) { return FALSE; }
const CXTPImageManagerIcon::Pixels* CXTPImageManagerIcon::FormFor(XTPImageState) const { return nullptr; }
void CXTPImageManagerIcon::MakeDisabled(bool, COLORREF) { m_disabledMade = true; }

CXTPImageManager::CXTPImageManager() : m_clrMask(RGB(255, 0, 255)) {}
CXTPImageManager::~CXTPImageManager() = default;
BOOL CXTPImageManager::SetIcon(HICON, UINT, CSize, XTPImageState) { return FALSE; }
BOOL CXTPImageManager::SetIcons(CImageList&, const UINT*, int, CSize, XTPImageState) { return FALSE; }
BOOL CXTPImageManager::SetIcons(CBitmap&, const UINT*, int, CSize, XTPImageState, COLORREF) { return FALSE; }
BOOL CXTPImageManager::SetIcons(UINT, const UINT*, int, CSize, XTPImageState, COLORREF) { return FALSE; }
CXTPImageManagerIcon* CXTPImageManager::GetImage(UINT, int) const { return nullptr; }
BOOL CXTPImageManager::Lookup(UINT) const { return FALSE; }
void CXTPImageManager::RemoveIcon(UINT) {}
void CXTPImageManager::RemoveAll() {}
int CXTPImageManager::GetCount() const { return 0; }
CXTPImageManagerIcon* CXTPImageManager::IconFor(UINT, int, int) { return nullptr; }

CXTPImageManager* XTPImageManager()
{
    static CXTPImageManager manager;
    return &manager;
}
