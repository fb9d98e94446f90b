// The tab paint manager's layout and drawing, and the colour sets of the
// kit's tab themes (README.md, "Trees and tabs", lists the colours).
#include "lumuikit/tab/CXTPTabPaintManager.h"

#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/theme/ThemeDraw.h"

#include <algorithm>
#include <cstdint>

namespace palette = lumuikit::palette;

// Lays out and draws a strip of tabs and supplies its colours. The strip's owner calls SplitStrip
// to divide its area, then RepositionTabs to fill in each item's rectangle, and HitTest and
// DrawTabStrip then read those rectangles, so layout has to come first. The manager owns one
// colour set at a time and reads it at each draw. A set's constructor can only run the base
// RefreshMetrics, since virtual calls do not reach a derived class during construction;
// ResetColorSet therefore refreshes again once the object is complete.
CXTPTabColorSet::CXTPTabColorSet()
{
    CXTPTabColorSet::RefreshMetrics();
}

CXTPTabColorSet::~CXTPTabColorSet() = default;

void CXTPTabColorSet::RefreshMetrics()
{
    // Ground and face share one colour, so an idle tab shows no edge against the strip.
    m_clrGround = palette::kFaceDataset;
    m_clrFace = palette::kFaceDataset;
    m_clrText = RGB(0, 0, 0);
    m_clrSelectedFace = palette::kFaceLight;
    m_clrSelectedText = RGB(0, 0, 0);
    m_clrHotFace = palette::kHotFill;
    m_clrHotFrame = palette::kHotFrame;
    m_clrHotText = palette::kFaceLight;
    m_clrPressedFace = palette::kPressedFill;
    m_clrPressedFrame = palette::kPressedFrame;
    m_clrDisabledText = palette::kGroundLight;
    m_clrFrame = palette::kGroundLight;
    m_clrClient = palette::kFaceLight;
}

void CXTPTabColorSetDefault::RefreshMetrics()
{
    CXTPTabColorSet::RefreshMetrics();
}

void CXTPTabColorSetOffice2013::RefreshMetrics()
{
    // The base runs first because it assigns every colour; called last, it would undo the dark
    // ones. The hot and pressed colours stay as the base set them.
    CXTPTabColorSet::RefreshMetrics();
    m_clrGround = palette::kGroundDark;
    m_clrFace = palette::kGroundDark;
    m_clrText = palette::kFaceLight;
    m_clrSelectedFace = palette::kGroundLight;
    m_clrSelectedText = palette::kAccentText;
    // The base's disabled text is kGroundLight, which is the selected face here, so a disabled
    // selected tab would lose its caption without a colour of its own.
    m_clrDisabledText = RGB(150, 150, 152);
    // Frame, client and selected face are the same colour, which joins the selected tab to the
    // area below it.
    m_clrFrame = palette::kGroundLight;
    m_clrClient = palette::kGroundLight;
}

CXTPTabPaintManager::CXTPTabPaintManager() : m_minTabWidth(40), m_padding(6, 3)
{
    ResetColorSet(nullptr);
}

CXTPTabPaintManager::~CXTPTabPaintManager() = default;

// Takes ownership of the set, or makes the theme's own when given null. The previous set is
// deleted here, so a pointer obtained earlier from GetColorSet is no longer valid.
void CXTPTabPaintManager::ResetColorSet(CXTPTabColorSet* colorSet)
{
    if (!colorSet) {
        if (m_theme == xtpTabThemeOffice2013)
            colorSet = new CXTPTabColorSetOffice2013;
        else
            colorSet = new CXTPTabColorSetDefault;
    }
    m_colorSet.reset(colorSet);
    m_colorSet->m_pPaintManager = this;
    m_colorSet->RefreshMetrics();
}

// Also drops a set given through SetColorSet, because the null argument builds the theme's own.
// m_theme must be stored first, as ResetColorSet chooses by it.
void CXTPTabPaintManager::SetTheme(int theme)
{
    m_theme = theme;
    ResetColorSet(nullptr);
}

CXTPTabColorSet* CXTPTabPaintManager::SetColorSet(CXTPTabColorSet* colorSet)
{
    // Passing the set already in use must change nothing: resetting the unique_ptr to its own
    // pointer would delete the set and keep the dangling pointer.
    if (colorSet != m_colorSet.get())
        ResetColorSet(colorSet);
    return m_colorSet.get();
}

void CXTPTabPaintManager::RefreshMetrics()
{
    m_colorSet->RefreshMetrics();
}

void CXTPTabPaintManager::SetPadding(CSize padding)
{
    // A negative padding would make DeflateRect widen the caption area beyond the tab, so each
    // side is held at 0 or more.
    m_padding = CSize(std::max<LONG>(padding.cx, 0), std::max<LONG>(padding.cy, 0));
}

int CXTPTabPaintManager::TextHeight(CDC* dc) const
{
    TEXTMETRICW metrics{};
    if (dc && dc->GetTextMetrics(&metrics))
        return metrics.tmHeight;
    // Without a device context or metrics the layout still needs a height, so 13 pixels stand in.
    return 13;
}

CSize CXTPTabPaintManager::ImageSize() const
{
    // The first image gives the size for all, since an image list holds images of one size. A zero
    // width tells callers that there is nothing to draw.
    IMAGEINFO info{};
    if (m_images && m_images->GetSafeHandle() && m_images->GetImageCount() > 0 && m_images->GetImageInfo(0, &info))
        return CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    return CSize(0, 0);
}

int CXTPTabPaintManager::GetTabExtent(CDC* dc, const CXTPTabLayoutItem& item) const
{
    // With the default padding of 6, a caption of 50 and an image of 16 give 50 + 16 + 3 + 12 =
    // 81. A caption of 20 alone gives 32, raised to the minimum of 40. Without a device context
    // the caption counts as 0.
    int width = dc ? dc->GetTextExtent(item.caption).cx : 0;
    const CSize image = ImageSize();
    if (item.image >= 0 && image.cx > 0)
        width += image.cx + m_padding.cx / 2;
    return std::max<int>(width + 2 * m_padding.cx, m_minTabWidth);
}

int CXTPTabPaintManager::TabHeight(CDC* dc) const
{
    // A font height of 13 with vertical padding 3 gives 13 + 6 + 2 = 21; a 16 pixel image raises
    // that to 24.
    return std::max<int>(TextHeight(dc), ImageSize().cy) + 2 * m_padding.cy + 2;
}

int CXTPTabPaintManager::GetStripThickness(CDC* dc, const std::vector<CXTPTabLayoutItem>& items) const
{
    if (IsHorizontal())
        return TabHeight(dc);
    // Starting from the minimum keeps a side strip without tabs at that width instead of 0.
    int widest = m_minTabWidth;
    for (const CXTPTabLayoutItem& item : items)
        widest = std::max(widest, GetTabExtent(dc, item));
    return widest;
}

CRect CXTPTabPaintManager::SplitStrip(CDC* dc, CRect bounds, const std::vector<CXTPTabLayoutItem>& items,
                                      CRect* client) const
{
    const int room = IsHorizontal() ? bounds.Height() : bounds.Width();
    // The strip never takes more than the bounds have, so the client rectangle can shrink to
    // nothing but not turn inside out.
    const int thickness = std::min<int>(GetStripThickness(dc, items), room);
    CRect strip = bounds, rest = bounds;
    switch (m_position) {
    // Strip and client share this edge: with bounds from 0 to 200 and a thickness of 21, the strip
    // is 0 to 21 and the client 21 to 200.
    case xtpTabPositionTop: strip.bottom = rest.top = bounds.top + thickness; break;
    case xtpTabPositionBottom: strip.top = rest.bottom = bounds.bottom - thickness; break;
    case xtpTabPositionLeft: strip.right = rest.left = bounds.left + thickness; break;
    case xtpTabPositionRight: strip.left = rest.right = bounds.right - thickness; break;
    }
    if (client)
        *client = rest;
    return strip;
}

void CXTPTabPaintManager::RepositionTabs(CDC* dc, CRect strip, std::vector<CXTPTabLayoutItem>& items) const
{
    const bool horizontal = IsHorizontal();
    std::vector<int> extents;
    extents.reserve(items.size());
    int64_t total = 0;
    for (const CXTPTabLayoutItem& item : items) {
        extents.push_back(horizontal ? GetTabExtent(dc, item) : TabHeight(dc));
        total += extents.back();
    }
    const int room = horizontal ? strip.Width() : strip.Height();
    if (m_autoCondense && total > room && total > 0) {
        // Each tab gives up its share of the overflow above the minimum.
        int64_t spare = 0;
        for (int extent : extents)
            spare += std::max(extent - m_minTabWidth, 0);
        // Example: extents 100, 60 and 40 in a room of 170 with minimum 40 overflow by 30 and have
        // 60 + 20 + 0 = 80 to spare. In a room of 100 the overflow is capped at 80, so all become
        // 40 and still run past the end.
        const int64_t overflow = std::min<int64_t>(total - room, spare);
        int64_t taken = 0;
        // The test of spare prevents a division by zero when no tab is above the minimum. In the
        // example the cuts are 30 * 60 / 80 = 22 and 30 * 20 / 80 = 7, one pixel short of 30.
        for (size_t i = 0; spare > 0 && i < extents.size(); ++i) {
            const int64_t cut = overflow * std::max(extents[i] - m_minTabWidth, 0) / spare;
            extents[i] -= static_cast<int>(cut);
            taken += cut;
        }
        // What rounding left over, a pixel a tab from the first.
        for (size_t i = 0; taken < overflow && i < extents.size(); ++i)
            if (extents[i] > m_minTabWidth) {
                --extents[i];
                ++taken;
            }
    }
    int at = horizontal ? strip.left : strip.top;
    for (size_t i = 0; i < items.size(); ++i) {
        if (horizontal)
            items[i].rect = CRect(at, strip.top, at + extents[i], strip.bottom);
        else
            items[i].rect = CRect(strip.left, at, strip.right, at + extents[i]);
        at += extents[i];
    }
}

int CXTPTabPaintManager::HitTest(const std::vector<CXTPTabLayoutItem>& items, CPoint point)
{
    // PtInRect leaves out the right and bottom edges, so a point on the border of two tabs belongs
    // to the later one: with tabs at 0 to 77 and 77 to 130, x = 77 hits the second.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].rect.PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

void CXTPTabPaintManager::DrawTab(CDC* dc, const CXTPTabLayoutItem& item, BOOL selected, BOOL hot, BOOL pressed) const
{
    const CXTPTabColorSet& colours = *m_colorSet;
    CRect rect = item.rect;
    COLORREF text = colours.m_clrText;
    // Pressed wins over hot, and hot is ignored on the selected tab. A disabled tab shows neither
    // state, but can still be drawn as selected.
    if (pressed && item.enabled) {
        lumuikit::FillFramed(dc, rect, colours.m_clrPressedFace, colours.m_clrPressedFrame);
        text = colours.m_clrHotText;
    } else if (hot && !selected && item.enabled) {
        lumuikit::FillFramed(dc, rect, colours.m_clrHotFace, colours.m_clrHotFrame);
        text = colours.m_clrHotText;
    } else if (selected) {
        dc->FillSolidRect(&rect, colours.m_clrSelectedFace);
        text = colours.m_clrSelectedText;
    } else {
        dc->FillSolidRect(&rect, colours.m_clrFace);
    }
    if (!item.enabled)
        text = colours.m_clrDisabledText;

    CRect inner = rect;
    inner.DeflateRect(m_padding.cx, 0);
    const CSize image = ImageSize();
    // A nonzero image width also proves m_images is set, so the Draw call needs no check of its
    // own. A tab condensed below the image's width leaves the image out and gives the caption the
    // room.
    if (item.image >= 0 && image.cx > 0 && inner.Width() >= image.cx) {
        const int y = rect.top + (rect.Height() - image.cy) / 2;
        m_images->Draw(dc, item.image, CPoint(inner.left, y), ILD_TRANSPARENT);
        inner.left += image.cx + m_padding.cx / 2;
    }
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(text);
    dc->DrawText(item.caption, &inner, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CXTPTabPaintManager::DrawTabStrip(CDC* dc, CRect strip, const std::vector<CXTPTabLayoutItem>& items,
                                       int selected, int hot, int pressed) const
{
    const CXTPTabColorSet& colours = *m_colorSet;
    dc->FillSolidRect(&strip, colours.m_clrGround);
    // The saved state brings back the caller's clipping, and the text colour and background mode
    // that DrawTab changes. Clipping matters when uncondensed tabs run past the strip's end.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&strip);
    for (size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        DrawTab(dc, items[i], index == selected, index == hot, index == pressed);
    }
    // The line toward the client, open under the selected tab.
    CRect line = strip;
    switch (m_position) {
    case xtpTabPositionTop: line.top = line.bottom - 1; break;
    case xtpTabPositionBottom: line.bottom = line.top + 1; break;
    case xtpTabPositionLeft: line.left = line.right - 1; break;
    case xtpTabPositionRight: line.right = line.left + 1; break;
    }
    // Drawn after the tabs because they fill the strip's whole thickness and would cover it. On a
    // top strip from 0 to 21 it is the row at 20.
    dc->FillSolidRect(&line, colours.m_clrFrame);
    if (selected >= 0 && selected < static_cast<int>(items.size())) {
        CRect gap = line;
        const CRect& tab = items[selected].rect;
        if (IsHorizontal()) {
            // The gap is held inside the line; a selected tab lying wholly past the strip's end
            // gives an empty gap, and nothing is drawn.
            gap.left = std::max(tab.left, line.left);
            gap.right = std::min(tab.right, line.right);
        } else {
            gap.top = std::max(tab.top, line.top);
            gap.bottom = std::min(tab.bottom, line.bottom);
        }
        if (!gap.IsRectEmpty())
            dc->FillSolidRect(&gap, colours.m_clrSelectedFace);
    }
    dc->RestoreDC(saved);
}
