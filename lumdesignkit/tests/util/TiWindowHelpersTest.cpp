// The window helpers on the headless window layer: edit-window tests, the
// clipboard, this process's windows, button and line layout, image lists
// from resources, folders and version notes.
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lumdesignmodel/resources/TiResources.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <string>

namespace {

// Leaves every message to the default handling, since the tests need windows only for their class
// name, style and place.
LRESULT Plain(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Register(const char16_t* name)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);  // a second registration fails and is harmless
}

// Windows made through Top and Child are remembered in m_windows and destroyed after each test.
// This matters beyond tidiness, because GetWinHandle looks at all windows of the process and a
// leftover one would change its answer.
class TiWindowHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char16_t* name : {u"TiPlainWindow", u"edit", u"LUMCODEEDIT", u"EditBox"})
            Register(name);
    }
    void TearDown() override
    {
        // The list runs from the newest window to the oldest, so children go before their parents.
        // In the other order a parent would take its children with it and their handles would be
        // stale when their turn came.
        for (HWND hwnd : m_windows)
            DestroyWindow(hwnd);
        plat::headless::ResetServices();
    }
    HWND Top(int x, int y, int w, int h)
    {
        return Keep(CreateWindowExW(0, u"TiPlainWindow", u"", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                                    nullptr, nullptr));
    }
    // The position is relative to the parent's client area, whereas Top takes screen coordinates.
    HWND Child(HWND parent, int x, int y, int w, int h, const char16_t* cls = u"TiPlainWindow", DWORD style = 0)
    {
        return Keep(CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr, nullptr,
                                    nullptr));
    }
    HWND Keep(HWND hwnd)
    {
        // Inserting at the front gives TearDown its newest-first order.
        m_windows.insert(m_windows.begin(), hwnd);
        return hwnd;
    }
    static RECT In(HWND parent, HWND hwnd)
    {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        // GetWindowRect answers in screen coordinates. The rectangle is passed as two points, its
        // top left and bottom right corners, and both are moved into the parent's client area.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // Left, top, right, bottom, with the right and bottom edges outside the window: "10,80,43,102"
    // is 33 wide and 22 high.
    static std::string Text(const RECT& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }
    std::vector<HWND> m_windows;
};

// Returns "(closed)" if the clipboard cannot be opened and an empty string if it holds no CF_TEXT,
// so a failed check shows which of the two happened.
std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return "(closed)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        // CF_TEXT data ends with a zero, so it can be assigned as a C string. The copy is made
        // before the unlock, after which the pointer may no longer be used.
        text = static_cast<const char*>(GlobalLock(static_cast<HGLOBAL>(data)));
        GlobalUnlock(static_cast<HGLOBAL>(data));
    }
    CloseClipboard();
    return text;
}

TEST_F(TiWindowHelpers, EditWindowsByClassAndStyle)
{
    HWND parent = Top(0, 0, 100, 100);
    EXPECT_EQ(IsEditWnd(nullptr), 0);
    EXPECT_EQ(IsEditWnd(parent), 0);
    EXPECT_EQ(IsEditWnd(Child(parent, 0, 0, 10, 10, u"edit")), 1);
    EXPECT_EQ(IsEditWnd(Child(parent, 0, 0, 10, 10, u"LUMCODEEDIT")), 1);
    // The class name has to match as a whole; containing "edit" is not enough.
    EXPECT_EQ(IsEditWnd(Child(parent, 0, 0, 10, 10, u"EditBox")), 0);
    EXPECT_EQ(IsEditWndReadonly(nullptr), 0);
    EXPECT_EQ(IsEditWndReadonly(Child(parent, 0, 0, 10, 10, u"edit")), 0);
    // The result is the style bit itself, 0x0800 for a read-only edit window, so callers should
    // test for nonzero and not for 1.
    EXPECT_EQ(IsEditWndReadonly(Child(parent, 0, 0, 10, 10, u"edit", 0x0800)), 0x0800);
}

TEST_F(TiWindowHelpers, ClipboardTakesTextsAndRefusesEmptyOnes)
{
    EXPECT_EQ(CopyToClipboard(CF_TEXT, "kept"), 1);
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_EQ(CopyToClipboard(CF_TEXT, ""), 0);
    EXPECT_EQ(CopyToClipboard(CF_TEXT, nullptr), 0);
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_EQ(CanPasteFromClipboard(CF_TEXT), 1);
    EXPECT_EQ(CanPasteFromClipboard(CF_DIB), 0);
    // Another thread holding the clipboard open refuses the copy.
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::thread other([] { EXPECT_EQ(CopyToClipboard(CF_TEXT, "late"), 0); });
    // The join must come before CloseClipboard. Otherwise the other thread could find the
    // clipboard free and its copy would succeed.
    other.join();
    CloseClipboard();
    EXPECT_EQ(ClipboardText(), "kept");
}

TEST_F(TiWindowHelpers, OnlyThisProcesssWindowsAreFound)
{
    const DWORD self = GetCurrentProcessId();
    // Holds only while the process has no window at all, which is why this comes before the first
    // Top.
    EXPECT_EQ(GetWinHandle(self), nullptr);
    HWND first = Top(0, 0, 50, 50);
    // Created later, this window lies above the first one and is therefore the one to be found.
    // The child added next is not a top-level window and must not count.
    HWND second = Top(10, 10, 50, 50);
    Child(first, 0, 0, 5, 5);
    // The topmost of the process's top-level windows.
    EXPECT_EQ(GetWinHandle(self), second);
    EXPECT_EQ(ProcIDFromWnd(first), self);
    EXPECT_EQ(ProcIDFromWnd(nullptr), 0u);
    EXPECT_EQ(GetWinHandle(static_cast<DWORD>(getppid())), nullptr);
    EXPECT_EQ(GetWinHandle(0), nullptr);

    std::vector<HWND> seen;
    auto collect = [](HWND hwnd, LPARAM data) -> BOOL {
        auto* list = reinterpret_cast<std::vector<HWND>*>(data);
        list->push_back(hwnd);
        // The size is already 1 after the first push, so the callback returns FALSE at once. The
        // enumeration stops there and EnumWindows passes the FALSE on, with just the topmost
        // window in the list.
        return list->size() < 1 ? TRUE : FALSE;
    };
    EXPECT_EQ(EnumWindows(collect, reinterpret_cast<LPARAM>(&seen)), FALSE);
    EXPECT_EQ(seen, std::vector<HWND>{second});
    EXPECT_EQ(EnumWindows(nullptr, 0), FALSE);

    EXPECT_EQ(SetForegroundWindowForce(nullptr), 0);
    SetForegroundWindow(second);
    EXPECT_EQ(SetForegroundWindowForce(first), 1);
    EXPECT_EQ(GetForegroundWindow(), first);
    // The call returns the value it replaces. The second call thus proves that 5 was stored and at
    // the same time restores the old timeout.
    const int before = SetForegroundLockTimeout(5);
    EXPECT_EQ(SetForegroundLockTimeout(before), 5);
}

TEST_F(TiWindowHelpers, ButtonsAndLinesAreLaidOut)
{
    HWND parent = Top(100, 100, 300, 200);
    // Three buttons over a reference 100 pixels wide: 33, 33 and 32 in
    // placing order (the last button first), one pixel apart.
    HWND reference = Child(parent, 10, 50, 100, 20);
    std::vector<HWND> buttons{Child(parent, 0, 80, 20, 22), Child(parent, 0, 80, 20, 22),
                              Child(parent, 0, 80, 20, 22)};
    // The two gaps leave 98 of the 100 pixels, split into 33, 33 and 32. Starting at the
    // reference's left edge 10, the buttons span 10 to 43, 44 to 77 and 78 to 110. Their top and
    // height stay as they were.
    AlignButton(parent, buttons, reference);
    EXPECT_EQ(Text(In(parent, buttons[2])), "10,80,43,102");
    EXPECT_EQ(Text(In(parent, buttons[1])), "44,80,77,102");
    EXPECT_EQ(Text(In(parent, buttons[0])), "78,80,110,102");
    // A reference narrower than the number of buttons moves nothing.
    HWND narrow = Child(parent, 0, 0, 2, 2);
    AlignButton(parent, buttons, narrow);
    EXPECT_EQ(Text(In(parent, buttons[2])), "10,80,43,102");

    // Behind the first, rightwards and leftwards.
    std::vector<HWND> row{Child(parent, 50, 10, 30, 20), Child(parent, 0, 0, 10, 20), nullptr,
                          Child(parent, 0, 0, 15, 20)};
    // The first button spans 50 to 80 and stays put. Rightwards the next starts at 80 + 1 = 81 and
    // ends at 91, and the one after it starts at 92. The null entry is skipped and takes no room.
    AlignButton(parent, row, 0);
    EXPECT_EQ(Text(In(parent, row[1])), "81,0,91,20");
    EXPECT_EQ(Text(In(parent, row[3])), "92,0,107,20");
    // Leftwards the next button ends at 50 - 1 = 49 and, being 10 wide, starts at 39. The last
    // ends at 38 and starts at 23. Each keeps its own top, not that of the first.
    AlignButton(parent, row, 1);
    EXPECT_EQ(Text(In(parent, row[1])), "39,0,49,20");
    EXPECT_EQ(Text(In(parent, row[3])), "23,0,38,20");

    HWND button = Child(parent, 200, 0, 20, 10);
    // The reference covers 10 to 110 across and 50 to 70 down. The button's left edge moves to 110
    // + 4 = 114 while its right edge stays at 220, and it ends up one pixel inside the reference
    // at top and bottom.
    AlignExpandButton(parent, reference, button);
    EXPECT_EQ(Text(In(parent, button)), "114,51,220,69");
    // Only the bottom edge moves, to 51 + 5 = 56. A height of 0 changes nothing.
    ResizeStaticHight(parent, button, 5);
    EXPECT_EQ(Text(In(parent, button)), "114,51,220,56");
    ResizeStaticHight(parent, button, 0);
    EXPECT_EQ(Text(In(parent, button)), "114,51,220,56");
    HWND line = Child(parent, 0, 120, 50, 3);
    // The line starts 2 pixels after the reference, at 112, and ends 2 pixels before the parent's
    // right edge, at 298, with its height cut from 3 to 1. Without a reference it starts at 2.
    ResizeStaticLine(parent, line, reference);
    EXPECT_EQ(Text(In(parent, line)), "112,120,298,121");
    ResizeStaticLine(parent, line, nullptr);
    EXPECT_EQ(Text(In(parent, line)), "2,120,298,121");
}

// Binary mode keeps the image bytes unchanged. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(TiWindowHelpers, ImageListsAndBitmapsFromResources)
{
    CImageList list;
    CBitmap bitmap;
    EXPECT_EQ(MakeIcon(list, 9901, CLR_NONE, 1, 2), 0);
    EXPECT_EQ(MakeBmp(bitmap, 9901), 0);
    // This id exists but its 13 bytes are no image, so MakeBmp fails in decoding, whereas 9901
    // above fails in the lookup.
    EXPECT_EQ(TiAddResource(kTiResourceBitmap, 9902, "not a picture", 13), 1);
    EXPECT_EQ(MakeBmp(bitmap, 9902), 0);

    const std::string bmp = ReadFile(LUM_IMAGE_TEST_DIR "/rgb24.bmp");  // 3 x 2, opaque
    const std::string png = ReadFile(LUM_IMAGE_TEST_DIR "/rgba.png");   // 3 x 2 with alpha
    ASSERT_FALSE(bmp.empty());
    ASSERT_EQ(TiAddResource(kTiResourceBitmap, 9903, bmp.data(), bmp.size()), 1);
    ASSERT_EQ(TiAddResource(kTiResourceBitmap, 9904, png.data(), png.size()), 1);
    EXPECT_EQ(MakeBmp(bitmap, 9903), 1);
    EXPECT_EQ(bitmap.GetWidth(), 3);
    EXPECT_EQ(bitmap.GetHeight(), 2);
    EXPECT_FALSE(bitmap.HasAlpha());
    // Top row red, green, blue; bottom row dark blue-grey, brown, white. The
    // mask is a COLORREF (0x00BBGGRR): red, so the red pixel goes clear.
    EXPECT_EQ(MakeIcon(list, 9903, 0x000000FF, 1, 2), 1);
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetFlags(), UINT{ILC_COLOR24 | ILC_MASK});
    // Each image is one pixel wide with 4 bytes per pixel, so row y starts at y * 4. The bytes are
    // blue, green, red and alpha, which is why the blue pixel reads 255, 0, 0, 255. The masked red
    // one is zero in all four.
    auto pixel = [&](int image, int y) {
        const uint8_t* p = list.GetImagePixels(image) + y * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(pixel(1, 0), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(pixel(2, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(2, 1), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(list.GetImagePixels(3), nullptr);
    CImageList alpha;
    // With an image width of 3 the whole picture is one image. It has alpha and no mask colour is
    // given, so the list is 32-bit without a mask.
    EXPECT_EQ(MakeIcon(alpha, 9904, CLR_NONE, 3, 2), 1);
    EXPECT_EQ(alpha.GetImageCount(), 1);
    EXPECT_EQ(alpha.GetFlags(), UINT{ILC_COLOR32});
    EXPECT_EQ(MakeIcon(alpha, 9904, CLR_NONE, 0, 2), 0);
    // The fixture's TearDown makes no call to remove resources, so the test takes out its own.
    for (int id : {9902, 9903, 9904})
        TiRemoveResource(kTiResourceBitmap, id);
}

TEST_F(TiWindowHelpers, FoldersAndVersionNotes)
{
    const std::string root = "/tmp/tiwindowhelpers-" + std::to_string(::getpid());
    std::filesystem::create_directories(root);
    // A folder that already exists counts as success, and the next call shows that a trailing
    // slash does no harm. An empty path gives 0.
    EXPECT_EQ(MakeRecursiveDir(root.c_str()), 1);
    EXPECT_EQ(MakeRecursiveDir((root + "/a/b/c/").c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b/c"));
    EXPECT_EQ(MakeRecursiveDir(""), 0);
    std::ofstream(root + "/plain.bin", std::ios::binary) << "no note here";
    // The version is found by searching the file's bytes for a marker and runs up to the next
    // blank. This file has no product marker, so the product version below falls back to the file
    // version. The field name is matched without regard to case, and a field that is not a version
    // gives an empty text.
    std::ofstream(root + "/noted.bin", std::ios::binary) << "xx lumetra-file-version:14.0.2.7 yy";
    EXPECT_STREQ(GetWinFileInfo((root + "/plain.bin").c_str(), "FileVersion").GetString(), "");
    EXPECT_STREQ(GetWinFileInfo((root + "/noted.bin").c_str(), "FileVersion").GetString(), "14.0.2.7");
    EXPECT_STREQ(GetWinFileInfo((root + "/noted.bin").c_str(), "productversion").GetString(), "14.0.2.7");
    EXPECT_STREQ(GetWinFileInfo((root + "/noted.bin").c_str(), "CompanyName").GetString(), "");
    // The first product marker is followed by a blank and not by a version, so the search must go
    // on to the second one, which gives 14.0.0.143.
    std::ofstream(root + "/both.bin", std::ios::binary)
        << "lumetra-product-version: x lumetra-file-version:2015.3.5.1 lumetra-product-version:14.0.0.143";
    EXPECT_STREQ(GetWinFileInfo((root + "/both.bin").c_str(), "FileVersion").GetString(), "2015.3.5.1");
    EXPECT_STREQ(GetWinFileInfo((root + "/both.bin").c_str(), "ProductVersion").GetString(), "14.0.0.143");
    EXPECT_STREQ(GetWinFileInfo((root + "/missing.bin").c_str(), "FileVersion").GetString(), "");
    std::filesystem::remove_all(root);
}

}  // namespace
