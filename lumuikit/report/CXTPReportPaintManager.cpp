// The report's look: colours and metrics (README.md, Report).
#include "lumuikit/report/CXTPReportPaintManager.h"

#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <cstring>

CXTPReportPaintManager::CXTPReportPaintManager()
{
    RefreshMetrics();
}

CXTPReportPaintManager::~CXTPReportPaintManager() = default;

void CXTPReportPaintManager::RefreshMetrics()
{
    m_clrWindow = RGB(255, 255, 255);
    m_clrWindowText = RGB(0, 0, 0);
    m_clrHighlight = RGB(60, 70, 72);
    m_clrHighlightText = RGB(255, 255, 255);
    m_clrSelectedRowNoFocus = RGB(206, 206, 206);
    m_clrSelectedRowNoFocusText = RGB(0, 0, 0);
    m_clrHeaderFace = RGB(231, 231, 231);
    m_clrHeaderText = RGB(0, 0, 0);
    m_clrHeaderLine = RGB(113, 113, 115);
    m_clrFocusFrame = RGB(255, 126, 0);
    m_clrIndentControl = RGB(157, 159, 162);
    m_clrFreezeDivider = RGB(113, 113, 115);
    m_clrDisabledText = RGB(128, 128, 128);

    // The dialog font, and its bold form for changed or marked cells.
    LOGFONTW face{};
    CFont* gui = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    if (!gui || gui->GetLogFont(&face) == 0) {
        face.lfHeight = -12;
        std::memcpy(face.lfFaceName, u"Sans", sizeof(u"Sans"));
    }
    m_fontText.DeleteObject();
    m_fontBoldText.DeleteObject();
    m_fontCaption.DeleteObject();
    m_fontText.CreateFontIndirect(&face);
    m_fontCaption.CreateFontIndirect(&face);
    face.lfWeight = FW_BOLD;
    m_fontBoldText.CreateFontIndirect(&face);
}

void CXTPReportPaintManager::SetGridStyle(BOOL bVertical, int style)
{
    if (style < xtpReportGridNoLines || style > xtpReportGridSolid)
        style = xtpReportGridSolid;
    (bVertical ? m_verticalGridStyle : m_horizontalGridStyle) = style;
}
