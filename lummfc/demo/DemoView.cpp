// The views' drawing, the Properties command and the context menu.
#include "lummfc/demo/DemoView.h"

#include "lummfc/demo/DemoDocument.h"
#include "lummfc/demo/DemoIds.h"
#include "lummfc/demo/PropertiesDialog.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/resource/MenuTable.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"

namespace demo {

// Draws a document's text on a page whose look the derived view chooses, and offers the document's
// commands. OnDraw has DrawPage paint the background and hand back the text rectangle, then writes
// the text there with the document's properties. Properties are edited on a dialog's copy and
// reach the document only through SetProperties. A right click becomes a WM_CONTEXTMENU message,
// and the item picked returns as a command.
LUM_IMPLEMENT_DYNAMIC(DemoView, CView)
LUM_IMPLEMENT_DYNCREATE(DemoTextView, DemoView)
LUM_IMPLEMENT_DYNCREATE(DemoNoteView, DemoView)

LUM_BEGIN_MESSAGE_MAP(DemoView, CView)
    LUM_ON_COMMAND(ID_DOC_PROPERTIES, OnProperties)
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_WM_RBUTTONUP()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

DemoDocument* DemoView::GetDemoDocument() const
{
    // The cast is unchecked, so these views must be paired with a class derived from DemoDocument;
    // null stays null.
    return static_cast<DemoDocument*>(GetDocument());
}

void DemoView::OnDraw(CDC* pDC)
{
    CRect textRect;
    // Painted even without a document, as OnEraseBkgnd leaves the background to this call.
    DrawPage(pDC, textRect);
    const DemoDocument* doc = GetDemoDocument();
    if (doc == nullptr)
        return;
    const DocumentProperties& p = doc->GetProperties();
    CFont font;
    // Points to pixels at 96 dpi: 12 points give -12 * 96 / 72 = -16. The minus asks for character
    // height rather than cell height.
    font.CreateFont(-p.size * 96 / 72, 0, 0, 0, p.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                    u"MS Shell Dlg");
    CFont* old = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(ColourOf(p.colour));
    static constexpr UINT kAlign[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    // The alignment indexes the table directly, so it has to be 0 to 2. DT_NOPREFIX keeps an "&"
    // in the text as it is.
    pDC->DrawText(doc->GetText(), &textRect, kAlign[p.align] | DT_WORDBREAK | DT_NOPREFIX);
    // The font must be out of the DC before it is destroyed at the end of the method.
    pDC->SelectObject(old);
}

BOOL DemoView::OnEraseBkgnd(CDC*)
{
    // OnDraw covers the whole client area.
    return TRUE;
}

void DemoView::OnProperties()
{
    DemoDocument* doc = GetDemoDocument();
    PropertiesDialog dialog(doc->GetProperties(), doc->GetText(), this);
    if (dialog.DoModal() == IDOK)
        doc->SetProperties(dialog.m_properties);
}

void DemoView::OnRButtonUp(UINT, CPoint point)
{
    // The context menu comes where the button went up.
    ClientToScreen(&point);
    // WM_CONTEXTMENU carries screen coordinates. The base handler is not called, since default
    // processing would send the same message again.
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(point.x, point.y));
}

void DemoView::OnContextMenu(CWnd*, CPoint point)
{
    HMENU bar = lummfc::LoadMenuFromModules(IDR_VIEW_POPUP);
    if (bar == nullptr)
        return;
    // The popup belongs to the bar, so destroying the bar at the end frees both.
    HMENU popup = ::GetSubMenu(bar, 0);
    // The items take their state from the routing, as a frame's menus do;
    // the pick comes back as a command to the frame, which routes it here.
    CFrameWnd* frame = GetParentFrame();
    LumUpdateMenuItems(popup, frame != nullptr ? static_cast<CCmdTarget*>(frame) : this, TRUE);
    ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0,
                     frame != nullptr ? frame->GetSafeHwnd() : m_hWnd, nullptr);
    ::DestroyMenu(bar);
}

void DemoTextView::DrawPage(CDC* pDC, CRect& textRect)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    textRect = client;
    textRect.DeflateRect(8, 8);
}

// For a client area of 300 by 200 the card spans 10 to 290 and 10 to 190, the heading 16 to 34
// downwards, and the text 38 to 184.
void DemoNoteView::DrawPage(CDC* pDC, CRect& textRect)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(224, 224, 224));
    CRect card = client;
    card.DeflateRect(10, 10);
    pDC->FillSolidRect(&card, RGB(255, 244, 160));
    pDC->Draw3dRect(&card, RGB(200, 180, 80), RGB(160, 140, 40));
    const DemoDocument* doc = GetDemoDocument();
    CRect heading = card;
    heading.DeflateRect(8, 6);
    heading.bottom = heading.top + 18;
    if (doc != nullptr) {
        CGdiObject* old = pDC->SelectStockObject(DEFAULT_GUI_FONT);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(96, 80, 0));
        const DocumentProperties& p = doc->GetProperties();
        CString line;
        line.Format(u"%s \u2014 %s, priority %d", p.name.GetString(), kCategoryNames[p.category], p.priority);
        pDC->DrawText(line, &heading, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        pDC->SelectObject(old);
    }
    textRect = card;
    textRect.DeflateRect(8, 6);
    textRect.top = heading.bottom + 4;
}

}  // namespace demo
