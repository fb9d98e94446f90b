// The IDE's captions and group boxes (CTiCaption.h).
#include "lumdesignkit/controls/caption/CTiCaption.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <cstring>

namespace CTiCaptionParts {

// Draws captions and group boxes and manages their fonts. The caption and the resizable group box
// each keep a font description beside the font made from it; a setter changes one field of the
// description and has RemakeFont build the font again and give it to the window. The themes supply
// colours and drawing, and CTiGroupboxAbout also removes the window region after the messages that
// shape it.
constexpr COLORREF kAboutFill = RGB(206, 206, 206);

// Makes `font` from the description and hands it to the window.
void RemakeFont(CWnd& window, CFont& font, const LOGFONTW& description)
{
    // The CFont must be empty before it can take a new handle. Without a window the font is still
    // made, but no window receives it.
    font.DeleteObject();
    if (font.CreateFontIndirect(&description) && window.GetSafeHwnd())
        window.SetFont(&font, TRUE);
}

}  // namespace CTiCaptionParts

using namespace CTiCaptionParts;

LOGFONTW TiShellDlgFont()
{
    LOGFONTW font{};
    // A negative height asks for a character height of 11 units rather than a cell height.
    font.lfHeight = -11;
    font.lfWeight = 400;
    font.lfCharSet = 129;
    const char16_t face[] = u"MS Shell Dlg";
    // Copies 13 units, the 12 letters and the terminating zero, which fits the 32 of lfFaceName.
    std::memcpy(font.lfFaceName, face, sizeof face);
    return font;
}

// ---- caption ----

void CTiCaptionTheme::RefreshMetrics()
{
    // The base call comes first so that the two colours below replace its own.
    CXTPCaptionTheme::RefreshMetrics();
    m_clrFace = XTPColorManager()->GetColor(COLOR_BTNSHADOW);
    m_clrEdge = XTPColorManager()->GetColor(COLOR_BTNHIGHLIGHT);
}

void CTiCaptionTheme::DrawCaptionText(CDC* pDC, CXTPCaption* pCaption)
{
    CString text;
    pCaption->GetWindowText(text);
    if (text.IsEmpty())
        return;
    // The old font is put back at the end, because the device context must not keep the caption's
    // font selected.
    CFont* previous = pDC->SelectObject(pCaption->GetFont());
    pDC->SetTextColor(RGB(255, 255, 255));
    pDC->SetBkMode(TRANSPARENT);
    CRect rect = pCaption->GetTextRect();
    // DT_NOPREFIX draws an ampersand as it stands, and text too long for the rectangle ends in an
    // ellipsis.
    pDC->DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (previous)
        pDC->SelectObject(previous);
}

LUM_IMPLEMENT_DYNCREATE(CTiCaption, CXTPCaption)

CTiCaption::CTiCaption() : m_logFont(TiShellDlgFont())
{
    SetTheme(new CTiCaptionTheme);
}

CTiCaption::~CTiCaption() = default;

void CTiCaption::SetWeight(int weight)
{
    // Only the weight changes; height and face stay as the description has them.
    m_logFont.lfWeight = weight;
    RemakeFont(*this, m_font, m_logFont);
}

// ---- group boxes ----

void CTiGroupBoxAboutTheme::RefreshMetrics(CXTPButton* pButton)
{
    CXTPButtonTheme::RefreshMetrics(pButton);
    m_crFill = kAboutFill;
}

void CTiGroupBoxAboutTheme::DrawGroupBox(CDC* pDC, CXTPButton*)
{
    const CRect frame = GetGroupBoxFrameRect(pDC);
    CRect text = GetGroupBoxTextRect(pDC);
    // The gap runs the text gap beyond the caption on its leading side.
    if (GetButtonState().nTextAlign & BS_RIGHT)
        text.OffsetRect(m_nTextGap, 0);
    else
        text.OffsetRect(-m_nTextGap, 0);
    // Cutting the caption out of the clip area before the fill keeps the fill off it.
    pDC->ExcludeClipRect(text.left, text.top, text.right, text.bottom);
    pDC->FillSolidRect(&frame, m_crFill);
    // Drops the whole clip region, so that later drawing is not held to the cut-out area.
    pDC->SelectClipRgn(nullptr);
}

LUM_IMPLEMENT_DYNCREATE(CTiGroupbox, CXTPButton)
LUM_IMPLEMENT_DYNCREATE(CTiGroupboxAbout, CTiGroupbox)

CTiGroupboxAbout::CTiGroupboxAbout()
{
    SetTheme(new CTiGroupBoxAboutTheme);
}

LRESULT CTiGroupboxAbout::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class runs first, as a region it sets while handling the message can only be
    // removed afterwards.
    const LRESULT result = CTiGroupbox::WindowProc(message, wParam, lParam);
    // The messages after which the framework shapes a group box again.
    switch (message) {
    case WM_CREATE:
    case WM_SIZE:
    case WM_SETFONT:
    case BM_SETSTYLE:
        // A null region lets the whole window rectangle be drawn again.
        if (m_hWnd)
            ::SetWindowRgn(m_hWnd, nullptr, TRUE);
        break;
    default: break;
    }
    return result;
}

LUM_IMPLEMENT_DYNCREATE(CTiResizeGroupBox, CXTPResizeGroupBox)

CTiResizeGroupBox::CTiResizeGroupBox() : m_logFont(TiShellDlgFont()) {}

CTiResizeGroupBox::~CTiResizeGroupBox() = default;

void CTiResizeGroupBox::MakeFont(const LOGFONTW& font)
{
    RemakeFont(*this, m_font, font);
}

void CTiResizeGroupBox::SetLogFont(const LOGFONTW& font)
{
    MakeFont(font);
}

void CTiResizeGroupBox::RefreshMetrix()
{
    // The common last step of the three setters below, each of which first changes one field of
    // m_logFont.
    MakeFont(m_logFont);
}

void CTiResizeGroupBox::SetHeigth(int height)
{
    m_logFont.lfHeight = height;
    RefreshMetrix();
}

void CTiResizeGroupBox::SetWidth(int width)
{
    // A width of 0 leaves it to the font mapper to choose one that suits the height.
    m_logFont.lfWidth = width;
    RefreshMetrix();
}

void CTiResizeGroupBox::SetWeight(int weight)
{
    // The usual scale applies: 400 is normal and 700 bold.
    m_logFont.lfWeight = weight;
    RefreshMetrix();
}
