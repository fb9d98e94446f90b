// The editor's text printed, in order:
//  1. the print record: pages 1 to 1 of 1..65535, one copy; the
//     selection offered when there is one; without the dialog the default
//     printer;
//  2. the dialog (cancelled: nothing printed);
//  3. the margins (MarginsInPixels) and the header and footer line
//     heights h and f;
//  4. the range: the selection when the dialog chose it, else the text;
//  5. the print rectangle: the margins less the printer's offsets, 1.5 h
//     below the top and 1.5 f above the bottom, in the printable area;
//  6. the pages counted by measuring, all of them: a footer's count is the
//     range's whole, also when a page range prints only some;
//  7. each page measured, and drawn when it lies in the range: the title
//     and its rule (only with a title), the text, the footer and its rule;
//  8. the editor's layout released (a format with no range), the job ended.
#include "lumide/printing/EditorPrinting.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/print/CPageSetupDialog.h"
#include "lummfc/window/CWnd.h"
#include "platform/print/Printing.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdio>

namespace lumide::printing {

namespace {

constexpr DWORD kUseDevModeCopiesAndCollate = 0x00040000;
constexpr int kHeaderPoints = 9;
// In pixels of the page picture: the title starts this far from the print rectangle's left edge
// and the footer ends this far from its right edge.
constexpr int kTextInset = 5;

// Rounds to the nearest whole pixel, halves away from zero, for a positive denominator. The
// product is taken in 64 bits so a large margin times the resolution cannot overflow. 2000
// hundredths of a millimetre at 150 dpi: (300000 + 1270) / 2540 gives 118.
int MulDivRound(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

bool CreateHeaderFont(CFont& font, int dpiY)
{
    // The height is cut to whole pixels: at 150 dpi, 9 * 150 / 72 = 18.75 becomes 18.
    return font.CreateFont(kHeaderPoints * dpiY / 72, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Arial") != FALSE;
}

// Measures whatever font is selected, so the caller selects the header font first. The zeroed
// metrics make a failed query count as height 0.
int LineHeightOf(CDC& dc)
{
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

// The record goes both ways: it carries the starting values in and the user's choices out. A hook
// given by the job takes the place of the framework's dialog.
bool AskDialog(const EditorPrintJob& job, PRINTDLGW& record)
{
    if (job.dialog)
        return job.dialog(record);
    // Assigning the whole record below replaces what the constructor set up, so the page limits,
    // copies and flags prepared by PrintEditorText are what the dialog shows.
    CPrintDialog dialog(FALSE, record.Flags, CWnd::FromHandle(job.owner));
    dialog.m_pd = record;
    if (dialog.DoModal() != IDOK)
        return false;
    record = dialog.m_pd;
    return true;
}

// The page picture the job draws on: the printable area, white.
class PagePicture {
public:
    PagePicture(int width, int height) : m_width(width), m_height(height)
    {
        m_ready = m_dc.CreateCompatibleDC(nullptr) && m_bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        if (m_ready)
            m_old = m_dc.SelectObject(&m_bitmap);
    }
    // Members are destroyed in reverse order, the bitmap before the device context, so the bitmap
    // has to be deselected here while both still exist.
    ~PagePicture()
    {
        if (m_ready)
            m_dc.SelectObject(m_old);
    }
    bool Ready() const { return m_ready; }
    CDC& DC() { return m_dc; }
    void Clear() { m_dc.FillSolidRect(0, 0, m_width, m_height, RGB(255, 255, 255)); }
    bool HandTo(plat::PrintJob& job)
    {
        // Four bytes a pixel with no padding between rows, matching the stride given to EndPage.
        // The default 1190 x 1704 area takes 8111040 bytes; the buffer is kept, so later pages
        // reuse it.
        m_pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
        m_bitmap.GetBitmapBits(static_cast<DWORD>(m_pixels.size()), m_pixels.data());
        // GDI drawing does not dependably set the fourth byte of a pixel, so it is filled in after
        // the page is complete.
        for (size_t i = 3; i < m_pixels.size(); i += 4)
            m_pixels[i] = 255;  // a page is opaque
        return job.EndPage(m_pixels.data(), m_width, m_height, m_width * 4);
    }

private:
    int m_width;
    int m_height;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
    bool m_ready = false;
    std::vector<uint8_t> m_pixels;
};

// The print rectangle holds only the editor's text, in page picture coordinates. The header band
// lies above it and the footer band below it, each one and a half line heights (h and f) deep.
struct PageBands {
    CRect print;
    int h = 0;
    int f = 0;
};

// LineTo leaves out its end point, so the rule covers left up to right - 1. The old pen goes back
// before the local one is destroyed.
void DrawRule(CDC& dc, int left, int right, int y)
{
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWTEXT));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(left, y);
    dc.LineTo(right, y);
    dc.SelectObject(old);
}

// Works upwards from the print rectangle's top. With h = 18 and top = 120 the title's bottom is at
// 111 and the rule at 116; a line of 18 then starts at 93, which is where the 27 pixel band
// begins.
void DrawHeader(CDC& dc, CFont& font, const PageBands& bands, const std::u16string& title)
{
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(OPAQUE);
    const CRect& rc = bands.print;
    CRect text(rc.left + kTextInset, 0, rc.right, rc.top - bands.h / 2);
    dc.SaveDC();
    // Cuts a title that is too long at the right edge. The clip must be undone before returning,
    // because the editor's text is drawn below this area through the same device context.
    dc.IntersectClipRect(rc.left, 0, rc.right, rc.top);
    dc.DrawText(title.c_str(), static_cast<int>(title.size()), &text, DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    dc.RestoreDC(-1);
    DrawRule(dc, rc.left, rc.right, rc.top - bands.h / 4);
    dc.SelectObject(old);
}

std::u16string FooterText(int page, int pages)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d / %d", page, pages);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

// Mirrors the header downwards. With f = 18 the rule is 4 pixels below the print rectangle, and
// the text runs from 9 to 27 below it, so it ends exactly where the 1.5 f band does.
void DrawFooter(CDC& dc, CFont& font, const PageBands& bands, const std::u16string& footer)
{
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    const CRect& rc = bands.print;
    CRect text(rc.left, rc.bottom + bands.f / 2, rc.right - kTextInset, rc.bottom + bands.f / 2 + bands.f);
    dc.DrawText(footer.c_str(), static_cast<int>(footer.size()), &text, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    DrawRule(dc, rc.left, rc.right, rc.bottom + bands.f / 4);
    dc.SelectObject(old);
}

// One format of the range from first; the next page's start (no further
// than last).
int FormatPage(CLumcodeedit& editor, CDC& dc, const PageBands& bands, const CRect& page, int first, int last,
               bool draw)
{
    codeedit::CodeEditRangeToFormat range;
    // Layout target and drawing surface are the same device context, so a measured page breaks
    // where the drawn one does.
    range.hdc = range.hdcTarget = dc.GetSafeHdc();
    range.rc = bands.print;
    range.rcPage = page;
    range.first = first;
    range.last = last;
    const LRESULT next = editor.SendMessage(codeedit::kMsgFormatRange, draw ? 1 : 0, reinterpret_cast<LPARAM>(&range));
    // Keeps the answer inside the range. A result equal to first means that no text fitted, which
    // both loops in PrintEditorText take as their signal to stop. The callers ensure first < last.
    return static_cast<int>(std::clamp<LRESULT>(next, first, last));
}

} // namespace

bool IsMetricMeasurement()
{
    return lummfc::IsMetricMeasurement();
}

CRect MarginsInPixels(const PrintMargins& margins, bool metric, const PrinterGeometry& printer)
{
    // The right and bottom margins are what the offset and the printable area leave of the paper:
    // 1240 - 25 - 1190 = 25 with the default geometry.
    const CRect unprintable(printer.offsetX, printer.offsetY,
                            printer.physicalWidth - printer.offsetX - printer.printableWidth,
                            printer.physicalHeight - printer.offsetY - printer.printableHeight);
    // Only four zeros together mean "no margins set". A single 0 beside other values goes through
    // the conversion and is raised to the unprintable margin.
    if (margins.left == 0 && margins.top == 0 && margins.right == 0 && margins.bottom == 0)
        return unprintable;
    // Margin units in one inch, so margin * dpi / units gives pixels.
    const int units = metric ? 2540 : 1000;
    // At 150 dpi a metric left margin of 300 (3 mm) gives 18 pixels and is raised to the
    // unprintable 25, while 2000 gives 118 and stands.
    return CRect(std::max(MulDivRound(margins.left, printer.dpiX, units), unprintable.left),
                 std::max(MulDivRound(margins.top, printer.dpiY, units), unprintable.top),
                 std::max(MulDivRound(margins.right, printer.dpiX, units), unprintable.right),
                 std::max(MulDivRound(margins.bottom, printer.dpiY, units), unprintable.bottom));
}

// Measures on a memory device context of its own, so it needs no open job. When the context or the
// font cannot be made it returns 0 and leaves face untouched.
int HeaderLineHeight(int dpiY, CString* face)
{
    CDC dc;
    CFont font;
    if (!dc.CreateCompatibleDC(nullptr) || !CreateHeaderFont(font, dpiY))
        return 0;
    CFont* old = dc.SelectObject(&font);
    const int height = LineHeightOf(dc);
    if (face) {
        char16_t name[LF_FACESIZE] = {};
        dc.GetTextFace(LF_FACESIZE, name);
        *face = name;
    }
    dc.SelectObject(old);
    return height;
}

// An early return leaves printed at 0; cancelled is set only when the dialog was refused, so a
// missing editor or a failed picture or font shows as neither cancelled nor printed.
EditorPrintReport PrintEditorText(const EditorPrintJob& job)
{
    EditorPrintReport report;
    if (!job.editor)
        return report;
    CLumcodeedit& editor = *job.editor;
    PRINTDLGW record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = job.owner;
    record.Flags = PD_RETURNDC | kUseDevModeCopiesAndCollate;
    record.Flags |= editor.HasSelection() ? PD_SELECTION : PD_NOSELECTION;
    if (!job.showDialog)
        record.Flags |= PD_RETURNDEFAULT;
    record.nFromPage = record.nToPage = record.nMinPage = 1;
    record.nMaxPage = 0xFFFF;
    record.nCopies = 1;
    if (job.showDialog && !AskDialog(job, record)) {
        report.cancelled = true;
        return report;
    }

    const PrinterGeometry& printer = job.printer;
    const CRect margins = MarginsInPixels(job.margins, job.metric, printer);
    PagePicture picture(printer.printableWidth, printer.printableHeight);
    CFont font;
    if (!picture.Ready() || !CreateHeaderFont(font, printer.dpiY))
        return report;
    PageBands bands;
    bands.h = bands.f = HeaderLineHeight(printer.dpiY, &report.headerFace);
    // The picture's origin is the corner of the printable area, not of the paper, hence the
    // offsets taken off. With the default page, margins of 118 and h = f = 18: left 93, top 120,
    // right 1097, bottom 1584.
    bands.print = CRect(margins.left - printer.offsetX, margins.top - printer.offsetY + bands.h * 3 / 2,
                        printer.physicalWidth - margins.right - printer.offsetX,
                        printer.physicalHeight - margins.bottom - printer.offsetY - bands.f * 3 / 2);
    report.printRect = bands.print;
    report.headerLine = bands.h;
    report.footerLine = bands.f;
    const CRect page(0, 0, printer.printableWidth, printer.printableHeight);

    const int length = editor.GetLength();
    int first = 0;
    int last = length;
    // PD_SELECTION is already set above whenever text is selected, so the showDialog test is what
    // makes a print without the dialog take the whole text.
    if (job.showDialog && (record.Flags & PD_SELECTION)) {
        first = std::clamp(std::min(editor.GetSelStart(), editor.GetSelEnd()), 0, length);
        last = std::clamp(std::max(editor.GetSelStart(), editor.GetSelEnd()), 0, length);
    }
    const bool range = job.showDialog && (record.Flags & PD_PAGENUMS) != 0;
    const int fromPage = range ? record.nFromPage : 1;
    const int toPage = range ? record.nToPage : 0;

    CDC& dc = picture.DC();
    // The first pass only measures, because the footer of page 1 already needs the total. An empty
    // range skips this loop and the drawing loop, and the job ends without a page.
    for (int at = first; at < last;) {
        const int next = FormatPage(editor, dc, bands, page, at, last, false);
        if (next <= at)
            break;  // a page that holds nothing: no end to count to
        at = next;
        ++report.pageCount;
    }

    plat::PrintJobInfo info;
    info.jobName = "Doc";
    info.owner = job.owner;
    info.useDefaultPrinter = !job.showDialog;
    info.exportPdfPath = job.exportPdfPath;
    plat::PrintJob printJob(info);
    int at = first;
    // Walks the same range with the same rectangle as the counting pass, so the page numbers agree
    // with the total.
    for (int i = 1; at < last; ++i) {
        // Pages before the chosen ones are still measured, since a page's start is known only from
        // the end of the one before. For pages 3 to 4, pages 1 and 2 are measured, 3 and 4 drawn,
        // and the loop ends after 4.
        const bool drawn = !range || (i >= fromPage && i <= toPage);
        int next = at;
        if (drawn) {
            printJob.StartPage();
            // One picture serves all pages, so the previous page has to be wiped first.
            picture.Clear();
            if (!job.title.empty()) {
                DrawHeader(dc, font, bands, job.title);
                report.headerDrawn = true;
            }
            next = FormatPage(editor, dc, bands, page, at, last, true);
            const std::u16string footer = FooterText(i, report.pageCount);
            DrawFooter(dc, font, bands, footer);
            report.footers.push_back(footer);
            report.pagesDrawn.push_back(i);
            picture.HandTo(printJob);
        } else {
            next = FormatPage(editor, dc, bands, page, at, last, false);
        }
        if (next <= at || (range && i >= toPage))
            break;
        at = next;
    }
    editor.SendMessage(codeedit::kMsgFormatRange, 0, 0);
    report.printed = printJob.EndDoc();
    return report;
}

}  // namespace lumide::printing
