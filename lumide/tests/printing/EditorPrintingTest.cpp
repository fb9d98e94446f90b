// Printing of an editor's text into the headless printer and the PDF
// sink: pages from the editor's range format (200 lines into pages of 50
// lines give four), a selection and a page range chosen in the dialog,
// the margins against the printer's unprintable ones, the header only
// with a title and the footer always.
#include "lumide/printing/EditorPrinting.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/print/PdfPrintSink.h"
#include "platform/print/Printing.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <memory>
#include <string>
#include <vector>

namespace editor_printing_test {

using namespace lumide::printing;

// Narrows each UTF-16 unit to one char, which is right only for ASCII such as the footers' "1 /
// 4".
std::vector<std::string> Texts(const std::vector<std::u16string>& texts)
{
    std::vector<std::string> out;
    for (const std::u16string& text : texts)
        out.emplace_back(text.begin(), text.end());
    return out;
}

// The number of pixels of rows [top, bottom) of a printed page that are
// not white.
int Inked(const plat::headless::PrintedJob::Page& page, int top, int bottom)
{
    // Both ends are clamped to the page, so a band that starts above row 0 or ends below the last
    // row counts only the rows that exist, and an empty band gives 0.
    int inked = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, page.height); ++y) {
        for (int x = 0; x < page.width; ++x) {
            // Rows are read as packed, four bytes to a pixel: on a page 600 wide, x 3 of row 2
            // starts at (2 * 600 + 3) * 4 = 4812.
            const uint8_t* p = &page.bgra[(size_t(y) * size_t(page.width) + size_t(x)) * 4];
            // The comparison adds 0 or 1 per pixel. The fourth byte is not looked at, so alpha
            // never counts as ink.
            inked += p[0] != 255 || p[1] != 255 || p[2] != 255;
        }
    }
    return inked;
}

// Sizes the printer from the editor's own measured line height, so that the page counts hold
// whatever font the editor gets. Tests change m_job and call Print; what they don't set stays as
// SetUp left it.
class EditorPrintingSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent = CreateWindowExW(0, u"Static", u"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                   nullptr, nullptr);
        m_editor = std::make_unique<CLumcodeedit>();
        ASSERT_TRUE(m_editor->Create(u"", WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_parent), 100));
        SetLines(200);
        m_editor->GotoLine(1);
        m_line = m_editor->GetCaretPoint().y;
        ASSERT_GT(m_line, 0);
        m_editor->GotoLine(0);
        // A page of 50 whole lines between the bands, unprintable margins 25.
        const int band = HeaderLineHeight(150);
        // A band of 0 would make the header and footer checks meaningless, so the fixture stops
        // here.
        ASSERT_GT(band, 0);
        m_job.editor = m_editor.get();
        m_job.title = u"orders.js";
        m_job.printer.printableWidth = 600;
        // Top band, 50 lines, half a line of slack, bottom band. The slack keeps a rounding error
        // from pushing out the 50th line and is too small for a 51st. With a band of 20 and lines
        // of 15 this is 30 + 750 + 7 + 30 = 817.
        m_job.printer.printableHeight = band * 3 / 2 + 50 * m_line + m_line / 2 + band * 3 / 2;
        // 600 printable pixels and 25 on either side; the height below adds the same 50.
        m_job.printer.physicalWidth = 650;
        m_job.printer.physicalHeight = m_job.printer.printableHeight + 50;
    }
    void TearDown() override
    {
        // The editor is a child of m_parent, so it goes while its parent window still exists.
        m_editor.reset();
        DestroyWindow(m_parent);
    }
    // Every line ends in a newline, so an empty line follows the last one; 200 lines still have to
    // give four pages, not five. A count of 0 gives empty text.
    void SetLines(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "line " + std::to_string(i) + "\n";
        m_editor->SetTextUtf8(text);
    }
    // The dialog's answer: flags added, the page range.
    PrintDialogHook Dialog(DWORD add, int from = 1, int to = 1, bool ok = true)
    {
        // Captures by value, since the hook runs long after Dialog has returned. PD_SELECTION is
        // cleared first, so it is set only if the caller adds it, whatever the record came with;
        // other flags pass through.
        return [=](PRINTDLGW& record) {
            record.Flags = (record.Flags & ~DWORD(PD_SELECTION)) | add;
            record.nFromPage = WORD(from);
            record.nToPage = WORD(to);
            return ok;
        };
    }
    // The report, with the pages the headless printer took.
    EditorPrintReport Print(std::vector<plat::headless::PrintedJob::Page>* pages = nullptr)
    {
        // The headless printer's list may already hold earlier jobs, so only a longer list means
        // that this call printed. Without the comparison a cancelled print would hand back the
        // pages of the job before it.
        const size_t before = plat::headless::PrintJobsDone().size();
        EditorPrintReport report = PrintEditorText(m_job);
        const auto jobs = plat::headless::PrintJobsDone();
        if (pages) {
            pages->clear();
            if (jobs.size() > before)
                *pages = jobs.back().pages;
        }
        // The job's name is fixed and does not follow m_job.title.
        if (jobs.size() > before)
            EXPECT_EQ("Doc", jobs.back().jobName);
        return report;
    }

    HWND m_parent = nullptr;
    std::unique_ptr<CLumcodeedit> m_editor;
    // Height in pixels of one editor line, measured in SetUp.
    int m_line = 0;
    EditorPrintJob m_job;
};

TEST_F(EditorPrintingSuite, PagesOfTheWholeTextAndWhatTheDialogChose)
{
    const struct {
        const char* what;
        int lines;
        bool dialog;
        DWORD flags;
        int from, to;
        int selectFrom, selectTo;  // lines; -1 none
        std::vector<std::string> footers;
    } rows[] = {
        {"the whole text", 200, false, 0, 1, 1, -1, -1, {"1 / 4", "2 / 4", "3 / 4", "4 / 4"}},
        {"a page range", 250, true, PD_PAGENUMS, 2, 3, -1, -1, {"2 / 5", "3 / 5"}},
        {"the selection", 200, true, PD_SELECTION, 1, 1, 10, 110, {"1 / 2", "2 / 2"}},
        {"a selection not chosen", 200, true, 0, 1, 1, 10, 110, {"1 / 4", "2 / 4", "3 / 4", "4 / 4"}},
        {"a selection without the dialog", 200, false, 0, 1, 1, 10, 110, {"1 / 4", "2 / 4", "3 / 4", "4 / 4"}},
        {"no text", 0, false, 0, 1, 1, -1, -1, {}},
    };
    for (const auto& row : rows) {
        SetLines(row.lines);
        if (row.selectFrom >= 0)
            m_editor->SetSel(m_editor->GetPositionFromLine(row.selectTo), m_editor->GetPositionFromLine(row.selectFrom));
        // Both are set for every row because m_job is shared; a hook left from the row before
        // would otherwise answer for this one.
        m_job.showDialog = row.dialog;
        m_job.dialog = Dialog(row.flags, row.from, row.to);
        std::vector<plat::headless::PrintedJob::Page> pages;
        const EditorPrintReport report = Print(&pages);
        EXPECT_FALSE(report.cancelled) << row.what;
        EXPECT_EQ(row.footers, Texts(report.footers)) << row.what;
        EXPECT_EQ(int(row.footers.size()), report.printed) << row.what;
        EXPECT_EQ(row.footers.size(), pages.size()) << row.what;
        for (const auto& page : pages) {
            // A page bitmap covers the printable area only, not the physical sheet.
            EXPECT_EQ(m_job.printer.printableWidth, page.width);
            EXPECT_EQ(m_job.printer.printableHeight, page.height);
        }
    }
}

TEST_F(EditorPrintingSuite, TheHeaderOnlyWithATitleTheFooterAlways)
{
    for (const char16_t* title : {u"orders.js", u""}) {
        m_job.title = title;
        std::vector<plat::headless::PrintedJob::Page> pages;
        const EditorPrintReport report = Print(&pages);
        // Fatal, because pages[0] is read below.
        ASSERT_EQ(4u, pages.size());
        // With margins of 0 this rectangle splits the bitmap into header band, text and footer
        // band.
        const CRect rc = report.printRect;
        const bool titled = *title != 0;
        EXPECT_EQ(titled, report.headerDrawn);
        EXPECT_EQ("Arial", report.headerFace.ToUtf8()) << "bold Arial, matched by fontconfig";
        EXPECT_EQ(titled, Inked(pages[0], 0, rc.top) > 0) << "the header band";
        EXPECT_GT(Inked(pages[0], rc.bottom, pages[0].height), 0) << "the footer band";
        EXPECT_GT(Inked(pages[0], rc.top, rc.bottom), 0) << "the text";
    }
}

TEST_F(EditorPrintingSuite, MarginsAgainstTheUnprintableOnes)
{
    // A reference, so it follows the geometry that Print uses.
    const PrinterGeometry& printer = m_job.printer;
    const int band = HeaderLineHeight(printer.dpiY);
    // All 0: the printer's own; the body right under the header band.
    EXPECT_EQ(CRect(25, 25, 25, 25), MarginsInPixels({}, true, printer));
    const EditorPrintReport report = Print();
    EXPECT_EQ(0, report.printRect.left);
    EXPECT_EQ(band * 3 / 2, report.printRect.top);
    EXPECT_EQ(printer.printableWidth, report.printRect.right);
    EXPECT_EQ(printer.printableHeight - band * 3 / 2, report.printRect.bottom);

    // Metric margins are hundredths of a millimetre, the others thousandths of an inch, in the
    // order left, top, right, bottom. At 150 dpi 5080 is 50.8 mm or 300 pixels and 1270 is 75; in
    // inches 2000 is 300. Each side is raised to 25 on its own.
    const struct {
        PrintMargins margins;
        bool metric;
        CRect pixels;
    } rows[] = {
        // 1 mm is below the unprintable 25 pixels; 1 inch is 150.
        {{100, 0, 0, 0}, true, CRect(25, 25, 25, 25)},
        {{2540, 5080, 100, 1270}, true, CRect(150, 300, 25, 75)},
        {{1000, 0, 2000, 0}, false, CRect(150, 25, 300, 25)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.pixels, MarginsInPixels(row.margins, row.metric, printer));
    // 25.4 mm are 150 pixels from the paper's edge. The print rectangle starts at the printable
    // area, 25 pixels in, which leaves 125; at the top the header band is added below that.
    m_job.margins = {2540, 2540, 0, 0};
    const EditorPrintReport raised = Print();
    EXPECT_EQ(125, raised.printRect.left) << "relative to the printable area";
    EXPECT_EQ(125 + band * 3 / 2, raised.printRect.top);
}

TEST_F(EditorPrintingSuite, ACancelledDialogPrintsNothing)
{
    m_job.showDialog = true;
    // The last argument is the hook's return value, false for a dialog that was cancelled.
    m_job.dialog = Dialog(0, 1, 1, false);
    std::vector<plat::headless::PrintedJob::Page> pages;
    const EditorPrintReport report = Print(&pages);
    EXPECT_TRUE(report.cancelled);
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(report.footers.empty());
}

TEST_F(EditorPrintingSuite, ThePdfSinkGetsEveryPage)
{
    if (!plat::PdfPrintingAvailable())
        GTEST_SKIP() << "no PDF printing in this build";
    const std::string path = ::testing::TempDir() + "lumide-editor-print.pdf";
    // A file left by an earlier run could otherwise satisfy the page count.
    std::filesystem::remove(path);
    plat::PdfPrintSink sink(path);
    // The printer is set for the whole process and points at a local, so it must be taken back
    // before sink is destroyed. No fatal check may stand between the two calls.
    plat::SetNativePrinter(&sink);
    const EditorPrintReport report = PrintEditorText(m_job);
    plat::SetNativePrinter(nullptr);
    EXPECT_EQ(4, report.printed);
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The class after Page keeps out the page tree's own "/Type /Pages" node, which would make the
    // count 5.
    const std::regex page(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(4, std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

} // namespace editor_printing_test
