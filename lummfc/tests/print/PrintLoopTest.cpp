// The print loop a view runs: the view's operations in order, one page
// picture a page to one job (recorded headless), the dialog's page range,
// a document of unknown length ended by OnPrepareDC, and a refused
// preparation that prints nothing.
#include "lummfc/print/MemoryPrintDevice.h"
#include "lummfc/print/PrintLoop.h"

#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PrintLoopTest {

// A page picture of one colour a page, set by the view.
class MemoryDevice : public LumPrintDevice {
public:
    CSize PageSize() const override { return CSize(4, 3); }
    CDC* GetDC() override { return nullptr; }
    BOOL BeginPage() override
    {
        pixels.assign(4 * 3 * 4, 255);
        return TRUE;
    }
    const uint8_t* EndPage(int* stride) override
    {
        *stride = 16;
        return pixels.data();
    }
    std::vector<uint8_t> pixels;
};

class RecordingView : public LumPrintable {
public:
    explicit RecordingView(MemoryDevice& device) : device_(device) {}
    std::vector<std::string> calls;
    BOOL prepare = TRUE;
    UINT pages = 3;      // SetMaxPage in OnPreparePrinting; 0: not known
    UINT lastPage = 0;   // with pages 0: OnPrepareDC ends the job after it

    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        calls.push_back("prepare");
        if (pages)
            info->SetMaxPage(pages);
        return prepare && LumDoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { calls.push_back("begin"); }
    void OnPrepareDC(CDC*, CPrintInfo* info) override
    {
        if (!pages && info->m_nCurPage > lastPage)
            info->m_bContinuePrinting = FALSE;
    }
    void OnPrint(CDC*, CPrintInfo* info) override
    {
        calls.push_back("print " + std::to_string(info->m_nCurPage) + " " + std::to_string(info->m_rectDraw.right) +
                        "x" + std::to_string(info->m_rectDraw.bottom));
        device_.pixels[0] = uint8_t(info->m_nCurPage);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }

private:
    MemoryDevice& device_;
};

class PrintLoop : public ::testing::Test {
protected:
    void SetUp() override { plat::SetNativePrinter(nullptr); }
    void TearDown() override { plat::headless::ResetServices(); }
    // The first byte of each recorded page of the one job.
    static std::vector<int> PagesPrinted()
    {
        const auto jobs = plat::headless::PrintJobsDone();
        std::vector<int> pages;
        if (jobs.size() == 1)
            for (const auto& page : jobs[0].pages)
                pages.push_back(page.bgra[0]);
        return pages;
    }
    MemoryDevice device;
    RecordingView view{device};
    CPrintInfo info;
};

}  // namespace PrintLoopTest

using PrintLoopTest::PrintLoop;

TEST_F(PrintLoop, EveryPageOfTheDocumentGoesToOneJob)
{
    const LumPrintResult result = LumRunPrintJob(view, device, info, "doc.txt", nullptr);
    EXPECT_TRUE(result.prepared);
    EXPECT_EQ(3, result.pagesPrinted);
    EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "print 1 4x3", "print 2 4x3", "print 3 4x3", "end"}),
              view.calls);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), PagesPrinted());
    const auto jobs = plat::headless::PrintJobsDone();
    ASSERT_EQ(1u, jobs.size());
    EXPECT_EQ("doc.txt", jobs[0].jobName);
    EXPECT_EQ(4, jobs[0].pages[0].width);
    EXPECT_EQ(3, jobs[0].pages[0].height);
}

TEST_F(PrintLoop, TheDialogsRangeAndAnUnknownLength)
{
    view.pages = 9;
    info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
    info.m_pPD->m_pd.nFromPage = 2;
    info.m_pPD->m_pd.nToPage = 4;
    EXPECT_EQ(3, LumRunPrintJob(view, device, info, "range", nullptr).pagesPrinted);
    EXPECT_EQ((std::vector<int>{2, 3, 4}), PagesPrinted());

    plat::headless::ResetServices();
    CPrintInfo unknown;
    PrintLoopTest::RecordingView open(device);
    open.pages = 0;
    open.lastPage = 5;
    EXPECT_EQ(0xFFFFu, unknown.GetMaxPage());
    EXPECT_EQ(5, LumRunPrintJob(open, device, unknown, "open", nullptr).pagesPrinted);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), PagesPrinted());
}

TEST_F(PrintLoop, ARefusedPreparationPrintsNothing)
{
    view.prepare = FALSE;
    const LumPrintResult result = LumRunPrintJob(view, device, info, "no", nullptr);
    EXPECT_FALSE(result.prepared);
    EXPECT_EQ(0, result.pagesPrinted);
    EXPECT_EQ((std::vector<std::string>{"prepare"}), view.calls);
    EXPECT_TRUE(plat::headless::PrintJobsDone().empty());

    // Direct: the default printer, no dialog.
    CPrintInfo direct;
    direct.m_bDirect = TRUE;
    ASSERT_TRUE(LumDoPreparePrinting(&direct));
    EXPECT_TRUE(direct.m_pPD->UsesDefaultPrinter());
    CPrintDialog dialog(FALSE);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(dialog.UsesDefaultPrinter());  // the system's dialog will ask
    EXPECT_TRUE(dialog.PrintAll());
    EXPECT_EQ(1, dialog.GetCopies());
}

// Pages drawn through a device context: the memory device's page is white
// at each page and what OnPrint drew is the page's picture.
namespace PrintLoopTest {

class PaintingView : public RecordingView {
public:
    using RecordingView::RecordingView;
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        RecordingView::OnPrepareDC(dc, info);
        dc->SetViewportOrg(int(info->m_nCurPage), 0);  // a column further on each page
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        ASSERT_TRUE(dc);
        dc->FillSolidRect(0, 0, 2, 2, RGB(0, 0, BYTE(info->m_nCurPage * 50)));
    }
};

}  // namespace PrintLoopTest

TEST_F(PrintLoop, PagesDrawnThroughADeviceContext)
{
    LumMemoryPrintDevice pages(CSize(10, 8));
    ASSERT_TRUE(pages.IsReady());
    PrintLoopTest::PaintingView painter(device);
    painter.pages = 2;
    EXPECT_EQ(2, LumRunPrintJob(painter, pages, info, "painted", nullptr).pagesPrinted);
    const auto jobs = plat::headless::PrintJobsDone();
    ASSERT_EQ(1u, jobs.size());
    ASSERT_EQ(2u, jobs[0].pages.size());
    for (int page = 1; page <= 2; ++page) {
        const auto& picture = jobs[0].pages[size_t(page - 1)];
        ASSERT_EQ(10, picture.width);
        ASSERT_EQ(8, picture.height);
        auto at = [&](int x, int y) { return picture.bgra.data() + (size_t(y) * 10 + x) * 4; };
        // Blue at the viewport's origin (the whitening kept it), white
        // around it and where the last page drew.
        EXPECT_EQ(page * 50, at(page, 0)[0]) << page;
        EXPECT_EQ(0, at(page, 0)[2]) << page;
        EXPECT_EQ(255, at(0, 5)[0]) << page;
        EXPECT_EQ(255, at(0, 0)[1]) << page;  // page 1's square does not stay on page 2's left edge
    }
}
