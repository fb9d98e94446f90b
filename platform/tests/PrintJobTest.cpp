// Print jobs of several pages: headless the job is recorded page by page;
// with a PDF printer the pages go into one file, fitted to the page; a
// printer of single pictures gets a job a page; the calls out of order
// and a page past the job's bound fail.
#include "platform/print/PdfPrintSink.h"
#include "platform/print/Printing.h"

#include "platform/window/HeadlessScript.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace PrintJobTestLocal {

// A page of one colour, so a recorded page tells which it was.
std::vector<uint8_t> Solid(int width, int height, uint8_t blue)
{
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 255);
    for (size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = blue;
    return pixels;
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override { plat::SetNativePrinter(nullptr); }
    void TearDown() override
    {
        plat::SetNativePrinter(nullptr);
        plat::headless::ResetServices();
    }
};

}  // namespace PrintJobTestLocal

using PrintJobTestLocal::PrintJobTest;
using PrintJobTestLocal::Solid;

TEST_F(PrintJobTest, HeadlessJobsAreRecordedPageByPage)
{
    plat::PrintJob job({"three pages", nullptr, true, {}});
    EXPECT_FALSE(job.EndPage(nullptr, 1, 1, 4));  // outside a page
    for (uint8_t page = 0; page < 3; ++page) {
        ASSERT_TRUE(job.StartPage());
        EXPECT_FALSE(job.StartPage());  // already in one
        // A stride wider than the row: only the row is taken.
        std::vector<uint8_t> wide(size_t(8) * 2 * 4, page);
        ASSERT_TRUE(job.EndPage(wide.data(), 2, 2, 16));
    }
    EXPECT_EQ(3, job.PageCount());
    EXPECT_EQ(3, job.EndDoc());
    EXPECT_EQ(-1, job.EndDoc());
    EXPECT_FALSE(job.StartPage());

    const auto jobs = plat::headless::PrintJobsDone();
    ASSERT_EQ(1u, jobs.size());
    EXPECT_EQ("three pages", jobs[0].jobName);
    ASSERT_EQ(3u, jobs[0].pages.size());
    for (uint8_t page = 0; page < 3; ++page) {
        EXPECT_EQ(2, jobs[0].pages[page].width);
        EXPECT_EQ(std::vector<uint8_t>(16, page), jobs[0].pages[page].bgra);
    }

    plat::PrintJob aborted({"gone", nullptr, true, {}});
    const std::vector<uint8_t> one = Solid(1, 1, 9);
    ASSERT_TRUE(aborted.StartPage());
    EXPECT_FALSE(aborted.EndPage(one.data(), 0, 1, 4));  // empty
    ASSERT_TRUE(aborted.StartPage());
    // Past the job's bound: refused before anything is read or kept.
    EXPECT_FALSE(aborted.EndPage(one.data(), 1 << 16, 1 << 16, 1 << 18));
    ASSERT_TRUE(aborted.StartPage());
    ASSERT_TRUE(aborted.EndPage(one.data(), 1, 1, 4));
    aborted.AbortDoc();
    EXPECT_EQ(-1, aborted.EndDoc());
    EXPECT_EQ(1u, plat::headless::PrintJobsDone().size());
}

// A PDF printer gets the job's pages in one file, each fitted to the page.
TEST_F(PrintJobTest, APdfPrinterWritesEveryPageIntoOneFile)
{
    if (!plat::PdfPrintingAvailable())
        GTEST_SKIP() << "built without cairo";
    const std::string path = testing::TempDir() + "print_job_" + std::to_string(getpid()) + ".pdf";
    plat::PdfPrintSink sink(path, plat::PrinterPage{72, 72, 600, 800, 12});
    plat::SetNativePrinter(&sink);
    plat::PrintJob job({"pdf", nullptr, true, {}});
    for (uint8_t page = 0; page < 4; ++page) {
        const std::vector<uint8_t> pixels = Solid(30, 20, uint8_t(page * 60));
        ASSERT_TRUE(job.StartPage());
        ASSERT_TRUE(job.EndPage(pixels.data(), 30, 20, 120));
    }
    EXPECT_EQ(4, job.EndDoc());
    EXPECT_TRUE(plat::headless::PrintJobsDone().empty());
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, pdf.find("/Count 4")) << "a page tree of four pages";
    std::remove(path.c_str());

    // 30 x 20 into 600 x 800: the width fills the page.
    const plat::PicturePlacement fit = plat::FitToPage(plat::PrinterPage{72, 72, 600, 800, 12}, 30, 20);
    EXPECT_EQ(0, fit.x);
    EXPECT_EQ(600, fit.width);
    EXPECT_EQ(400, fit.height);
}

// A printer that knows only single pictures prints a job a page, the
// dialog (when asked for) only for the first.
TEST_F(PrintJobTest, APrinterOfSinglePicturesGetsAJobAPage)
{
    struct OnePage : plat::NativePrinter {
        std::vector<bool> dialogs;
        std::vector<uint8_t> firstBytes;
        int Print(const plat::PrintPicture& picture) override
        {
            plat::PicturePlacement placed;
            if (!picture.place(plat::PrinterPage{100, 100, 50, 50, 10}, placed))
                return 0;
            dialogs.push_back(!picture.useDefaultPrinter);
            firstBytes.push_back(picture.pixels[0]);
            return placed.width == 50 ? 1 : 0;
        }
    } printer;
    plat::SetNativePrinter(&printer);
    plat::PrintJob job({"single", nullptr, false, {}});
    for (uint8_t page = 1; page <= 3; ++page) {
        const std::vector<uint8_t> pixels = Solid(10, 10, page);
        ASSERT_TRUE(job.StartPage());
        ASSERT_TRUE(job.EndPage(pixels.data(), 10, 10, 40));
    }
    EXPECT_EQ(3, job.EndDoc());
    EXPECT_EQ((std::vector<bool>{true, false, false}), printer.dialogs);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), printer.firstBytes);
}
