// The picture of the empty IDE, headless at 1280 x 800 with a fresh data
// folder and registry under the bundled font set: the menu bar, the
// Standard and Build toolbars, the empty Project Explorer, Properties and
// Output panes, the empty tab area and the status bar. Held byte for byte
// to tests/frame/expected/empty-ide.png; LUM_UPDATE_REFERENCES=1 writes it
// anew (look at it before committing it).
#include "tests/app/StudioScene.h"

#include "platform/window/Headless.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace EmptyIdePictureTest_ns {

namespace fs = std::filesystem;
using namespace studio_scene;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class EmptyIdePicture : public StudioScene {};

TEST_F(EmptyIdePicture, TheFreshIdeAt1280By800)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    frame->MoveWindow(0, 0, 1280, 800);
    frame->RecalcLayout();
    Pump();
    ::RedrawWindow(frame->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(frame->GetSafeHwnd(), &image));
    EXPECT_EQ(1280, image.width);
    EXPECT_EQ(800, image.height);
    const fs::path written = fs::temp_directory_path() / "lumide-empty-ide.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string()));
    const fs::path reference = fs::path(LUM_IDE_FIXTURES) / ".." / "frame" / "expected" / "empty-ide.png";
    if (const char* update = std::getenv("LUM_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
        return;
    }
    EXPECT_EQ(Bytes(reference), Bytes(written)) << "this run's picture: " << written;
}

}  // namespace EmptyIdePictureTest_ns
