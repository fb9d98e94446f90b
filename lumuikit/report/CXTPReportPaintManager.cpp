// The report's look: colours and metrics (README.md, Report).
#include "lumuikit/report/CXTPReportPaintManager.h"

#include "lumuikit/theme/KitPalette.h"
#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <cstring>

// Holds the colours, fonts and sizes the report draws with. The constructor loads the defaults
// through RefreshMetrics, which can be called again later and then overwrites the colours it
// lists, even those a caller has set. The grid line colour, indents and line styles keep their
// values.
CXTPReportPaintManager::CXTPReportPaintManager()
{
    RefreshMetrics();
}

CXTPReportPaintManager::~CXTPReportPaintManager() = default;

void CXTPReportPaintManager::RefreshMetrics()
{
    m_clrWindow = RGB(255, 255, 255);
    m_clrWindowText = RGB(0, 0, 0);
    m_clrHighlight = lumuikit::palette::kPressedFill;
    m_clrHighlightText = RGB(255, 255, 255);
    m_clrSelectedRowNoFocus = lumuikit::palette::kFaceDataset;
    m_clrSelectedRowNoFocusText = RGB(0, 0, 0);
    m_clrHeaderFace = lumuikit::palette::kFaceLight;
    m_clrHeaderText = RGB(0, 0, 0);
    m_clrHeaderLine = lumuikit::palette::kGroundLight;
    m_clrFocusFrame = lumuikit::palette::kHotFrame;
    m_clrIndentControl = RGB(157, 159, 162);
    m_clrFreezeDivider = lumuikit::palette::kGroundLight;
    m_clrDisabledText = RGB(128, 128, 128);

    // The dialog font, and its bold form for changed or marked cells.
    LOGFONTW face{};
    CFont* gui = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    // Without a readable stock font, a 12-unit "Sans" face is used.
    if (!gui || gui->GetLogFont(&face) == 0) {
        face.lfHeight = -12;
        std::memcpy(face.lfFaceName, u"Sans", sizeof(u"Sans"));
    }
    // A font object must let go of its old handle before it can create a new one on a repeated
    // refresh.
    m_fontText.DeleteObject();
    m_fontBoldText.DeleteObject();
    m_fontCaption.DeleteObject();
    m_fontText.CreateFontIndirect(&face);
    m_fontCaption.CreateFontIndirect(&face);
    // Set last, so only the third font is bold.
    face.lfWeight = FW_BOLD;
    m_fontBoldText.CreateFontIndirect(&face);
}

void CXTPReportPaintManager::SetGridStyle(BOOL bVertical, int style)
{
    // An unknown style becomes solid lines.
    if (style < xtpReportGridNoLines || style > xtpReportGridSolid)
        style = xtpReportGridSolid;
    (bVertical ? m_verticalGridStyle : m_horizontalGridStyle) = style;
}
