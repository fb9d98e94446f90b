// The wizard-base tests' fixture and helpers (WizardHarness.h).
#include "WizardHarness.h"

#include "lumide/images/CQDImageListArray.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <string>
#include <vector>

namespace wizardharness {

// Gives the wizard tests their message pumps, window measurements, picture comparison and dialog
// tables, and the fixture that brackets a test. The fixture resets the headless layer and
// registers classes and resources before a test, then destroys leftover windows and resets again
// after it. The pumps return once the queue is empty, so a test can look at the result straight
// away. Rectangles are given in the parent's client coordinates, which keeps them independent of
// where the top-level window stands.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpPreTranslated()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message taken here is finished; dispatching it as well would handle the key twice.
        if (LumPreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps before it asks, so done is asked at least once, after the messages already waiting have
// run. 250 rounds of 20 ms make the five seconds, plus the time the messages take.
bool ServeUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 250; ++i) {
        PumpPreTranslated();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

CRect ChildRect(HWND holder, int id) { return RectInParent(GetDlgItem(holder, id)); }

// Converts both corners from screen to client coordinates. With the parent's client origin at
// (100, 200), a window whose top left is at (110, 220) starts at (10, 20). The window must have a
// parent.
CRect RectInParent(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    HWND parent = GetParent(window);
    ScreenToClient(parent, &corners[0]);
    ScreenToClient(parent, &corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

namespace {

// A file that cannot be opened gives an empty vector rather than an error; the caller finds out
// when the picture fails to load.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The ASSERT checks leave this function only, so the calling test runs on after a failure.
void ExpectReferencePicture(HWND hwnd, const char* name)
{
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(hwnd, &image));
    const char* folder = std::getenv("LUM_IDE_PICTURES");
    const std::filesystem::path out = folder ? folder : ::testing::TempDir() + "/lumide-pictures";
    std::filesystem::create_directories(out);
    const std::filesystem::path writtenPath = out / (std::string(name) + ".png");
    // A name may hold a subfolder, which has to exist before the picture is saved.
    std::filesystem::create_directories(writtenPath.parent_path());
    const std::string written = writtenPath.string();
    // Written before the comparison, so that a failing test leaves its picture behind.
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written));

    const std::filesystem::path stored = std::filesystem::path(LUM_IDE_FIXTURES) / (std::string(name) + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    // Only the exact value "1" replaces the reference, and nothing is compared in that run.
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(stored.parent_path());
        std::filesystem::copy_file(written, stored, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    const std::vector<uint8_t> bytes = ReadFile(stored);
    CBitmap reference;
    ASSERT_TRUE(reference.LoadFromMemory(bytes.data(), bytes.size())) << "no reference; the picture is " << written;
    // The sizes must agree first, since the loop below indexes the reference by the drawn
    // picture's length.
    ASSERT_EQ(reference.GetWidth(), image.width) << written;
    ASSERT_EQ(reference.GetHeight(), image.height) << written;
    size_t differing = 0;
    // Counts bytes, not pixels: one pixel that is off in three channels adds 3.
    for (size_t i = 0; i < image.bgra.size(); ++i)
        differing += reference.GetPixels()[i] != image.bgra[i];
    EXPECT_EQ(differing, 0u) << "bytes differ from the reference; the picture is " << written;
}

DialogTemplate PixelDialog(int widthDlu, int heightDlu, DWORD style)
{
    DialogTemplate t;
    t.caption = u"Wizard test";
    t.pointSize = 12;
    t.style = style;
    t.cx = static_cast<short>(widthDlu);
    t.cy = static_cast<short>(heightDlu);
    return t;
}

// The divisions turn pixels into dialog units and drop the remainder. A width of 90 gives 40
// units, which is 90 pixels again; an x of 10 gives 4 units and lands at 9.
DialogItemTemplate PixelItem(const char16_t* className, int id, int x, int y, int cx, int cy, DWORD style)
{
    DialogItemTemplate item;
    item.className = className;
    item.id = id;
    item.x = static_cast<short>(x * 4 / 9);
    item.y = static_cast<short>(y * 2 / 5);
    item.cx = static_cast<short>(cx * 4 / 9);
    item.cy = static_cast<short>(cy * 2 / 5);
    item.style = style;
    return item;
}

// A derived fixture has to call this before it makes windows of its own.
void WizardTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
}

void DestroyAllWindows()
{
    // Handles are collected first and destroyed afterwards, so the window list does not change
    // while it is being enumerated.
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
}

void WizardTest::TearDown()
{
    // Windows go before the layer they live in is reset.
    DestroyAllWindows();
    plat::headless::Reset();
    plat::headless::ResetServices();
}

ImageListsForTest::ImageListsForTest()
{
    CQDImageListArray* lists = GetImageListArray();
    // Lists that are already there are left alone and not marked as built. With two of these
    // objects nested, the inner one finds the lists filled and leaves their release to the outer
    // one.
    if (lists->GetSize() == 0) {
        m_built = true;
        EXPECT_TRUE(lists->BuildImageLists());
    }
}

ImageListsForTest::~ImageListsForTest()
{
    if (m_built)
        GetImageListArray()->RemoveAll();
}

}  // namespace wizardharness
