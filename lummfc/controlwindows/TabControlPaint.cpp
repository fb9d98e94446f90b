// Painting of "SysTabControl32": the display area's raised border, the
// tabs (the selected one raised and joined to the area, or pressed in
// with TCS_BUTTONS) and their texts; owner-drawn tabs ask the parent.
#include "controlwindows/CommonControlDraw_p.h"
#include "controlwindows/TabControl_p.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMessages.h"

namespace lummfc::controls {

// Paints the whole control from the rectangles that Layout computes. The background and the
// display area's border come first, then the unselected tabs, and the selected tab last because it
// is drawn larger and overlaps them. For each tab the frame is drawn before the contents, which
// come either from the parent or from the image and text code. Sending WM_DRAWITEM can destroy the
// control, so the loop checks the window after each such call.
void TabControl::Paint()
{
    // Constructed before the redraw check, because BeginPaint validates the window; without it
    // WM_PAINT would keep coming while redrawing is off.
    CPaintDC dc(m_hwnd);
    if (!m_redraw.IsOn())
        return;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW);
    dc.FillSolidRect(&client, face);
    Layout();
    const DWORD style = Style();
    const bool buttons = (style & TCS_BUTTONS) != 0, bottom = (style & TCS_BOTTOM) != 0;
    if (!buttons) {
        const RECT area = DisplayArea();
        dc.Draw3dRect(&area, light, shadow);
    }
    SelectControlFont(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    // The selected tab last, over its neighbours.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i)
        if (i != m_current)
            order.push_back(i);
    if (m_current >= 0 && m_current < static_cast<int>(m_tabs.size()))
        order.push_back(m_current);
    for (int index : order) {
        RECT rect = m_tabs[index].rect;
        const bool selected = index == m_current;
        if (buttons) {
            // Swapping light and shadow makes the selected button look pressed in.
            if (selected)
                dc.Draw3dRect(&rect, shadow, light);
            else
                dc.Draw3dRect(&rect, light, shadow);
        } else {
            if (selected) {
                // The selected tab grows 2 pixels to each side and away from the display area.
                // Only this local copy changes, not the stored layout.
                rect.left -= 2;
                rect.right += 2;
                if (bottom)
                    rect.bottom += 2;
                else
                    rect.top -= 2;
            }
            // The tab's outline: open on the side of the display area.
            RECT joined = rect;
            if (bottom)
                joined.top -= selected ? 1 : 0;
            else
                joined.bottom += selected ? 1 : 0;
            // For the selected tab the fill reaches one pixel further and wipes out the area's
            // border line beneath it. A tab from 2 to 26 meets an area starting at 26, and its
            // fill covers pixel row 26 too.
            dc.FillSolidRect(&joined, face);
            dc.FillSolidRect(rect.left, rect.top + (bottom ? 0 : 1), 1, rect.bottom - rect.top - 1, light);
            dc.FillSolidRect(rect.right - 1, rect.top + (bottom ? 0 : 1), 1, rect.bottom - rect.top - 1, shadow);
            if (bottom)
                dc.FillSolidRect(rect.left + 1, rect.bottom - 1, rect.right - rect.left - 2, 1, shadow);
            else
                dc.FillSolidRect(rect.left + 1, rect.top, rect.right - rect.left - 2, 1, light);
        }
        if (style & TCS_OWNERDRAWFIXED) {
            DRAWITEMSTRUCT owner{};
            owner.CtlType = ODT_TAB;
            owner.CtlID = Id();
            owner.itemID = static_cast<UINT>(index);
            owner.itemAction = ODA_DRAWENTIRE;
            owner.itemState = selected ? ODS_SELECTED : 0;
            owner.hwndItem = m_hwnd;
            owner.hDC = dc.GetSafeHdc();
            owner.rcItem = rect;
            owner.itemData = static_cast<ULONG_PTR>(m_tabs[index].lParam);
            SendMessageW(Parent(), WM_DRAWITEM, owner.CtlID, reinterpret_cast<LPARAM>(&owner));
            if (!IsWindow(m_hwnd))
                return;
            // The parent has drawn this tab's contents, so image, text and focus rectangle are
            // skipped.
            continue;
        }
        RECT inner = rect;
        inner.left += m_padding.cx;
        inner.right -= m_padding.cx;
        if (m_images && m_tabs[index].image >= 0) {
            ImageList_Draw(m_images, m_tabs[index].image, dc.GetSafeHdc(), inner.left,
                           (rect.top + rect.bottom - ImageHeightOf(m_images)) / 2, ILD_NORMAL);
            // The text is centred in what remains to the right of the image.
            inner.left += ImageWidthOf(m_images) + m_padding.cx / 2;
        }
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(m_tabs[index].text.c_str(), static_cast<int>(m_tabs[index].text.size()), &inner,
                    DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (selected && m_focused) {
            // Starts again from the stored rectangle, so the focus mark ignores the growth of the
            // selected tab.
            RECT focus = m_tabs[index].rect;
            focus.left += 2;
            focus.right -= 2;
            focus.top += 2;
            focus.bottom -= 1;
            dc.DrawFocusRect(&focus);
        }
    }
}

} // namespace lummfc::controls
