// The picker's children, their layout, and the one colour message they
// and the dialog send it.
#include "lumide/controls/colour/CQdColorPickerCtrl.h"

#include "lumide/controls/colour/ColorConversion.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/window/WndMsgMap.h"

LUM_IMPLEMENT_DYNAMIC(CQdColorPickerCtrl, CStatic)

LUM_BEGIN_MESSAGE_MAP(CQdColorPickerCtrl, CStatic)
    LUM_ON_WM_CREATE()
    LUM_ON_MESSAGE(XTP_WM_UPDATECOLOR, OnUpdateColor)
LUM_END_MESSAGE_MAP()

int CQdColorPickerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE;
    m_wndField.Create(u"", style, CRect(client.left, client.top + 4, client.right - 44, client.bottom - 4), this, 1);
    m_wndLum.Create(u"", style, CRect(client.right - 40, client.top, client.right - 22, client.bottom), this, 2);
    m_wndAlpha.Create(u"", style, CRect(client.right - 18, client.top, client.right, client.bottom), this, 3);
    m_wndAlpha.SetAlpha(255);
    return 0;
}

COLORREF CQdColorPickerCtrl::CurrentColor() const
{
    return CXTPColorManager::HLStoRGB(m_nHue / 255.0, m_nLum / 255.0, m_nSat / 255.0);
}

void CQdColorPickerCtrl::ShowHueSatLum(COLORREF colour)
{
    lumide::colour::RGBToHueSatLum(colour, m_nHue, m_nSat, m_nLum);
    double hue = m_nHue / 255.0, sat = m_nSat / 255.0, lum = m_nLum / 255.0;
    m_wndField.SetHueSat(hue, sat);
    m_wndLum.SetHueSat(hue, sat);
    m_wndAlpha.SetHueSat(hue, sat);
    m_wndLum.SetLuminance(lum);
}

LRESULT CQdColorPickerCtrl::OnUpdateColor(WPARAM wParam, LPARAM lParam)
{
    HWND sender = reinterpret_cast<HWND>(lParam);
    COLORREF colour = static_cast<COLORREF>(wParam);
    if (sender != nullptr && sender == m_wndField.m_hWnd) {
        m_nSat = static_cast<int>(m_wndField.m_dSat * 255);
        m_nHue = static_cast<int>(m_wndField.m_dHue * 255);
        colour = CurrentColor();
        m_wndLum.SetHueSat(m_wndField.m_dHue, m_wndField.m_dSat);
        m_wndAlpha.SetHueSat(m_wndField.m_dHue, m_wndField.m_dSat);
    } else if (sender != nullptr && sender == m_wndLum.m_hWnd) {
        m_nLum = static_cast<int>(m_wndLum.m_dLuminance * 255);
        colour = CurrentColor();
    } else if (sender != nullptr && sender == m_wndAlpha.m_hWnd) {
        colour = CurrentColor();
    } else if (sender == nullptr) {
        ShowHueSatLum(colour);
    }
    if (CWnd* parent = GetParent())
        parent->SendMessage(kColorChanged,
                            static_cast<WPARAM>(static_cast<DWORD>(m_wndAlpha.m_nAlpha & 0xFF) << 24 | (colour & 0xFFFFFF)),
                            kColorChangedTag);
    m_nRed = colour & 0xFF;
    m_nGreen = (colour >> 8) & 0xFF;
    m_nBlue = (colour >> 16) & 0xFF;
    // A static has no data exchange of its own: the dialog reads the
    // values when it hears the change.
    return 0;
}

void CQdColorPickerCtrl::SetColor(COLORREF colour)
{
    ShowHueSatLum(colour & 0xFFFFFF);
    m_wndAlpha.SetLuminance(m_nLum / 255.0);
}

void CQdColorPickerCtrl::SetColorAlpha(COLORREF colourWithAlpha)
{
    SetColor(colourWithAlpha);
    m_wndAlpha.SetAlpha(static_cast<int>(colourWithAlpha >> 24));
}
