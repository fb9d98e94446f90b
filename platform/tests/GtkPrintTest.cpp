// The GTK back end's printers: a picture printed through GtkPrintOperation
// lands where the caller's placement puts it, in the printer's pixels (the
// job exported to PDF, which pdftoppm renders back); a refused placement
// and a cancelled print dialog print nothing; a thread other than GTK's
// prints nothing. Skipped without a display.
#include "platform/print/Printing.h"
#include "platform/window/WindowBackend.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Sends small one-colour pictures through the back end's NativePrinter and judges the outcome by
// the returned page count, by what the callbacks saw and by the exported PDF. The caller's
// callback decides the placement from the printer's page measures and may refuse. Print and
// PrintPages run their callbacks before they return, so the tests let them refer to locals.
// SetUp's empty print has to come first, as it ties printing to the test's thread, which the
// cross-thread test relies on. The back end is chosen here, during static initialization.
const bool kPrintBackendChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

// A picture of one colour, premultiplied BGRA.
std::vector<uint8_t> Solid(int width, int height, uint8_t b, uint8_t g, uint8_t r)
{
    // The cast comes first so that the product is worked out in size_t and not in int.
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (size_t at = 0; at < pixels.size(); at += 4) {
        pixels[at] = b;
        pixels[at + 1] = g;
        pixels[at + 2] = r;
        // At full alpha the premultiplied colour equals the plain one, so the bytes need no
        // scaling.
        pixels[at + 3] = 255;
    }
    return pixels;
}

// Collects a command's standard output whole, zero bytes included, which the binary PPM needs. An
// empty string stands for a pipe that did not open as well as for a command that printed nothing;
// that is how "command -v" tells that a tool is absent.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

class GtkPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(kPrintBackendChosen);
        ASSERT_STREQ(plat::CurrentWindowBackend().Name(), "gtk");
        printer_ = plat::GetNativePrinter();
        ASSERT_NE(printer_, nullptr);
        // The first thread to print is GTK's from then on: this one.
        (void)printer_->Print(plat::PrintPicture{});
        // The process id keeps test runs going on at the same time from writing to one another's
        // file.
        pdf_ = testing::TempDir() + "gtkprint-" + std::to_string(getpid()) + ".pdf";
    }
    // Some tests expect no file at all; std::remove then merely returns an error, which is
    // ignored.
    void TearDown() override { std::remove(pdf_.c_str()); }

    plat::NativePrinter* printer_ = nullptr;
    std::string pdf_;
};

TEST_F(GtkPrintTest, ThePicturePrintsWhereThePlacementPutsIt)
{
    const std::vector<uint8_t> red = Solid(40, 20, 0, 0, 255);
    plat::PrinterPage seen;
    plat::PrintPicture picture;
    picture.pixels = red.data();
    picture.width = 40;
    picture.height = 20;
    picture.exportPdfPath = pdf_;
    // The top half of the page's left half.
    picture.place = [&](const plat::PrinterPage& printer, plat::PicturePlacement& out) {
        seen = printer;
        // Worked out from the page the callback is given, so the test fits any paper: a page of
        // 800 by 1000 pixels gives a picture of 400 by 500.
        out = {0, 0, printer.pageWidth / 2, printer.pageHeight / 2};
        return true;
    };
    ASSERT_EQ(printer_->Print(picture), 1);
    EXPECT_GT(seen.dpiX, 0);
    EXPECT_GT(seen.dpiY, 0);
    EXPECT_GT(seen.pageWidth, 0);
    EXPECT_GT(seen.pageHeight, 0);
    EXPECT_GT(seen.textHeight, 0);
    EXPECT_LT(seen.textHeight, seen.pageHeight / 10);

    std::ifstream written(pdf_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // rfind from position 0 can match at the very start alone, so this asks whether the file
    // begins with the PDF mark.
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u) << pdf_ << " holds " << bytes.size() << " bytes";
    if (Output("command -v pdftoppm").empty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const std::string info = Output("pdfinfo '" + pdf_ + "' 2>&1");
    const size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The 6 skips "Pages:" itself, and atoi passes over the blanks before the number.
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 1) << info;
    // Rendered back at 10 pixels per inch as a plain PPM: red in the
    // picture's quarter of the printable area, white beyond it.
    const std::string ppm = Output("pdftoppm -r 10 -singlefile '" + pdf_ + "'");
    ASSERT_GT(ppm.size(), 20u);
    int width = 0, height = 0, maxValue = 0, header = 0;
    // %n stores how many characters were read and does not count towards the result, hence 3. For
    // "P6", "85 110" and "255" on lines of their own header is 13; one line break follows, so the
    // pixels start at byte 14.
    ASSERT_EQ(std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &maxValue, &header), 3);
    const auto* rgb = reinterpret_cast<const unsigned char*>(ppm.data() + header + 1);
    // Guards the pixel reads below against output that was cut short.
    ASSERT_GE(ppm.size(), size_t(header + 1) + size_t(width) * height * 3);
    const auto pixel = [&](int x, int y) {
        const unsigned char* p = rgb + (size_t(y) * width + x) * 3;
        return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
    };
    // Samples well inside each area, away from blurred edges: on a page of 85 by 110 pixels these
    // are (21, 27) in the red quarter and (63, 82) in the blank one.
    EXPECT_EQ(pixel(width / 4, height / 4), 0xFF0000u);
    EXPECT_EQ(pixel(width * 3 / 4, height * 3 / 4), 0xFFFFFFu);
}

TEST_F(GtkPrintTest, ARefusedPlacementOrAnEmptyPicturePrintsNothing)
{
    const std::vector<uint8_t> red = Solid(4, 4, 0, 0, 255);
    plat::PrintPicture picture;
    picture.pixels = red.data();
    picture.width = 4;
    picture.height = 4;
    picture.exportPdfPath = pdf_;
    picture.place = [](const plat::PrinterPage&, plat::PicturePlacement&) { return false; };
    EXPECT_EQ(printer_->Print(picture), 0);

    // Accepts this time, so that the 0 below is owed to the zero width and not to a refusal.
    picture.place = [](const plat::PrinterPage&, plat::PicturePlacement& out) {
        out = {0, 0, 10, 10};
        return true;
    };
    picture.width = 0;
    EXPECT_EQ(printer_->Print(picture), 0);
}

TEST_F(GtkPrintTest, ACancelledDialogPrintsNothing)
{
    const std::vector<uint8_t> red = Solid(4, 4, 0, 0, 255);
    plat::PrintPicture picture;
    picture.pixels = red.data();
    picture.width = 4;
    picture.height = 4;
    // Asks for the dialog. No PDF path is set in this test.
    picture.useDefaultPrinter = false;
    bool placed = false;
    picture.place = [&](const plat::PrinterPage&, plat::PicturePlacement& out) {
        placed = true;
        out = {0, 0, 10, 10};
        return true;
    };
    // The user closes the dialog as soon as it shows (within ten seconds).
    struct Closer {
        // Lives on the test's stack and is written by the timer, so the timer must be gone before
        // the test returns.
        int tries = 0;
        bool closed = false;
        bool done = false;  // the timer has gone
    } closer;
    // Set up beforehand, because Print does not return while the dialog is open; the timer runs in
    // the dialog's loop.
    const guint timer = g_timeout_add(
        50,
        [](gpointer data) -> gboolean {
            Closer& state = *static_cast<Closer*>(data);
            GList* windows = gtk_window_list_toplevels();
            for (GList* item = windows; item; item = item->next) {
                if (GTK_IS_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
                    gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
                    state.closed = true;
                }
            }
            g_list_free(windows);
            state.done = state.closed || ++state.tries > 200;
            return state.done ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
        },
        &closer);
    EXPECT_EQ(printer_->Print(picture), 0);
    EXPECT_TRUE(closer.closed);
    // The cancel has to take effect before the caller is asked for a placement.
    EXPECT_FALSE(placed);
    // A timer that returned G_SOURCE_REMOVE has already been taken away, and removing its id again
    // would draw a GLib warning.
    if (!closer.done)
        g_source_remove(timer);
}

TEST_F(GtkPrintTest, AnotherThreadPrintsNothing)
{
    const std::vector<uint8_t> red = Solid(4, 4, 0, 0, 255);
    plat::PrintPicture picture;
    picture.pixels = red.data();
    picture.width = 4;
    picture.height = 4;
    picture.exportPdfPath = pdf_;
    picture.place = [](const plat::PrinterPage&, plat::PicturePlacement& out) {
        out = {0, 0, 10, 10};
        return true;
    };
    // A value that Print does not return here, so the 0 must come from the call.
    int result = -1;
    // Joined at once, so the references to picture and result stay valid. The test's thread is
    // blocked meanwhile, so Print has to give its answer without that thread's help.
    std::thread([&] { result = printer_->Print(picture); }).join();
    EXPECT_EQ(result, 0);
}

}  // namespace

// A job of several pages is one PDF of as many pages, each page asked for
// with the job's printer.
TEST_F(GtkPrintTest, AJobOfSeveralPagesPrintsEveryPage)
{
    // Red, green and blue in BGRA. The job is given bare pointers into these vectors, so they have
    // to last until PrintPages has returned.
    const std::vector<uint8_t> pages[] = {Solid(20, 20, 0, 0, 255), Solid(20, 20, 0, 255, 0),
                                          Solid(20, 20, 255, 0, 0)};
    std::vector<int> asked;
    plat::PrintDocument document;
    document.pageCount = 3;
    document.exportPdfPath = pdf_;
    document.page = [&](int32_t index, const plat::PrinterPage& printer, plat::PrintPagePicture& out) {
        asked.push_back(index);
        out = {pages[index].data(), 20, 20, plat::FitToPage(printer, 20, 20)};
        // Returning true accepts the page, so a printer without a resolution would show as a page
        // count below 3.
        return printer.dpiX > 0;
    };
    ASSERT_EQ(printer_->PrintPages(document), 3);
    // Checks the order as well, and that no page was asked for twice.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), asked);
    if (Output("command -v pdfinfo").empty())
        GTEST_SKIP() << "pdfinfo is not installed";
    const std::string info = Output("pdfinfo '" + pdf_ + "' 2>&1");
    const size_t count = info.find("Pages:");
    ASSERT_NE(count, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + count + 6), 3) << info;
}
