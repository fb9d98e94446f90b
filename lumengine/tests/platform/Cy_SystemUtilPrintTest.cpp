// Printing one picture: the placement on the page, nothing printed
// without a printer, and a page written through the platform's PDF
// printer (read back with pdftoppm when it is installed).
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilPrint_p.h"
#include "platform/print/PdfPrintSink.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumrt {
namespace {

TEST(SysUtilPrint, Placement)
{
    const plat::PrinterPage a4{600, 600, 4960, 7016, 100};
    struct Row { int32_t w, h; int v, hz; plat::PicturePlacement expected; } rows[] = {
        // 600/96 = 6.25 fits: 100 x 50 -> 625 x 312.
        {100, 50, 1, 1, {0, 400, 625, 312}},
        {100, 50, 2, 2, {4960 - 625, 7016 - 400 - 312, 625, 312}},
        {100, 50, 0, 0, {(4960 - 625) / 2, (7016 - 312) / 2, 625, 312}},
        // 1000 wide: 6.25 steps down to 4.75 (4750 <= 4960), the height with it.
        {1000, 100, 1, 1, {0, 400, 4750, 475}},
    };
    for (const Row& row : rows) {
        plat::PicturePlacement out;
        ASSERT_TRUE(sysutil::LayoutPrintImage(row.w, row.h, 96, 96, a4, row.v, row.hz, out)) << row.w;
        EXPECT_EQ(out.x, row.expected.x) << row.w << " " << row.v;
        EXPECT_EQ(out.y, row.expected.y) << row.w << " " << row.v;
        EXPECT_EQ(out.width, row.expected.width) << row.w;
        EXPECT_EQ(out.height, row.expected.height) << row.w;
    }
    plat::PicturePlacement out;
    EXPECT_FALSE(sysutil::LayoutPrintImage(0, 10, 96, 96, a4, 0, 0, out));
    EXPECT_FALSE(sysutil::LayoutPrintImage(10, 10, 96, 0, a4, 0, 0, out));
    // Far larger than the page: no page rather than a picture of nothing.
    EXPECT_FALSE(sysutil::LayoutPrintImage(1000000, 10, 96, 96, plat::PrinterPage{96, 96, 10, 10, 1}, 0, 0, out));
}

TEST(SysUtilPrint, NoPrinterPrintsNothing)
{
    plat::SetNativePrinter(nullptr);
    const std::vector<uint32_t> pixels(4, 0xFF0000FFu);
    EXPECT_EQ(Cy_SystemUtil::DoPrintImage(nullptr, pixels.data(), 2, 2, 1, 0, 0), 0);
}

TEST(SysUtilPrint, ThroughThePdfPrinter)
{
    if (!plat::PdfPrintingAvailable())
        GTEST_SKIP() << "built without cairo";
    char folder[] = "/tmp/lumrt-print-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string pdf = std::string(folder) + "/page.pdf";
    // A small page: 192 dpi, 400 x 300 printer pixels.
    plat::PdfPrintSink sink(pdf, plat::PrinterPage{192, 192, 400, 300, 10});
    int asked = 0;
    sink.SetDialog([&](HWND, plat::PrinterPage&) { return ++asked, false; });
    plat::SetNativePrinter(&sink);
    std::vector<uint32_t> pixels(20 * 10, 0xFFFF0000u);  // red, premultiplied BGRA
    for (size_t i = 0; i < 20 * 3; ++i)
        pixels[i] = 0xFF0000FFu;  // three blue rows on top
    EXPECT_EQ(Cy_SystemUtil::DoPrintImage(nullptr, pixels.data(), 20, 10, 0, 1, 1), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Cy_SystemUtil::DoPrintImage(nullptr, pixels.data(), 20, 10, 1, 1, 1), 1);
    plat::SetNativePrinter(nullptr);
    std::ifstream in(pdf, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("lumetra platform"), std::string::npos);
    // Rendered back at the printer's resolution: the picture is 40 x 20
    // printer pixels at (0, 40), its blue rows on top (upright).
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
        const std::string png = std::string(folder) + "/page";
        const std::string command = "pdftoppm -r 192 -singlefile '" + pdf + "' '" + png + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream ppm(png + ".ppm", std::ios::binary);
        std::string magic;
        int w = 0, h = 0, max = 0;
        ppm >> magic >> w >> h >> max;
        ppm.get();
        std::vector<unsigned char> rgb(size_t(w) * h * 3);
        ppm.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
        ASSERT_EQ(w, 400);
        ASSERT_EQ(h, 300);
        auto at = [&](int x, int y) { return &rgb[(size_t(y) * w + x) * 3]; };
        EXPECT_EQ(at(10, 43)[2], 255);  // blue on top
        EXPECT_EQ(at(10, 43)[0], 0);
        EXPECT_EQ(at(10, 55)[0], 255);  // red below
        EXPECT_EQ(at(60, 50)[0], 255);  // white beside
        EXPECT_EQ(at(60, 50)[2], 255);
        EXPECT_EQ(at(10, 30)[1], 255);  // white above
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lumrt
