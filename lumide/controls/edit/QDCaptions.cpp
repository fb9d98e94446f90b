// CQDGroupBox, CQDStaticCaption and their font (QDCaptions.h).
#include "lumide/controls/edit/QDCaptions.h"

#include "platform/window/WinUser.h"

#include <algorithm>

// Fills a font record once, then rebuilds the font from it at each weight change and sends it to
// the window.
LUM_IMPLEMENT_DYNAMIC(CQDGroupBox, CXTPResizeGroupBox)
LUM_IMPLEMENT_DYNAMIC(CQDStaticCaption, CStatic)

CQDCaptionFont::CQDCaptionFont()
{
    // Negative means character height, without internal leading, rather than cell height.
    m_lfCaption.lfHeight = -11;
    m_lfCaption.lfWeight = 400;
    m_lfCaption.lfCharSet = 129;
    constexpr char16_t kFace[] = u"MS Shell Dlg";
    // std::end lies past the literal's terminating null, so that is copied too.
    std::copy(std::begin(kFace), std::end(kFace), m_lfCaption.lfFaceName);
}

LRESULT CQDCaptionFont::SetWeight(CWnd& window, LONG weight)
{
    m_lfCaption.lfWeight = weight;
    if (m_font.GetSafeHandle() != nullptr)
        m_font.DeleteObject();
    if (!m_font.CreateFontIndirect(&m_lfCaption))
        return 0;
    return window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
}
