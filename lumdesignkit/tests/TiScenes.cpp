// TiScenes (TiScenes.h).
#include "tests/TiScenes.h"

#include "tests/TiHostWindow.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace TiScenes {
namespace {

namespace fs = std::filesystem;

// Keeps the picture in the temporary folder and compares it with the
// reference (`reference`, or the picture's own name); writes the
// reference instead when asked and allowed.
void Compare(const plat::headless::Image& image, const std::string& name, bool mayUpdate,
             const std::string& reference = {})
{
    // The pictures of all scenes share this folder, so a scene's name must be unique or a later
    // one overwrites it.
    const fs::path folder = fs::path(::testing::TempDir()) / "lumdesignkit-scenes";
    const fs::path written = folder / (name + ".png");
    // A name may hold a subfolder ("dialogs/...").
    fs::create_directories(written.parent_path());
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string()))
        << name << " (" << image.width << " x " << image.height << ")";
    const fs::path stored = fs::path(LUM_DESIGNKIT_SCENES) / ((reference.empty() ? name : reference) + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    // Only the exact value "1" asks for an update. The new reference is then taken as it is, with
    // no comparison.
    if (mayUpdate && update && std::string(update) == "1") {
        fs::create_directories(stored.parent_path());
        fs::copy_file(written, stored, fs::copy_options::overwrite_existing);
        return;
    }
    // The encoded files are compared, not the pixels, so any difference in the bytes counts. A
    // missing reference reads as empty and fails here too.
    if (FileBytes(stored.string()) != FileBytes(written.string()))
        ADD_FAILURE() << name << " differs from " << stored << "; this run's picture: " << written;
}

}  // namespace

void ExpectScene(HWND window, const std::string& name)
{
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(window, &image)) << name;
    Compare(image, name, true);
}

void ExpectShownScene(HWND window, const std::string& name)
{
    // The headless backend has no separate screen to read, so there the composed picture is
    // checked, and may update the reference.
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0) {
        ExpectScene(window, name);
        return;
    }
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window, &shown)) << name;
    plat::headless::Image image;
    image.width = shown.width;
    image.height = shown.height;
    image.bgra = std::move(shown.bgra);
    // A pixel is four bytes in the order blue, green, red, alpha, so indexes 3, 7, 11 and so on
    // are the alpha bytes.
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;  // the screen is opaque
    // For the name "main" this writes main-shown.png and compares it with main.png. A picture read
    // from the screen never replaces the reference.
    Compare(image, name + "-shown", false, name);
}

namespace scene_input {

// Both flags may be set at once. Callers pair a call with down true and one with down false, or
// the key would stay held for the input that follows.
void HoldModifiers(UINT modifiers, bool down)
{
    if (modifiers & MK_SHIFT)
        down ? plat::headless::KeyDown(VK_SHIFT) : plat::headless::KeyUp(VK_SHIFT);
    if (modifiers & MK_CONTROL)
        down ? plat::headless::KeyDown(VK_CONTROL) : plat::headless::KeyUp(VK_CONTROL);
}

POINT ToScreen(HWND hwnd, POINT client)
{
    ::ClientToScreen(hwnd, &client);
    return client;
}

}  // namespace scene_input

void ClickAt(HWND hwnd, POINT client, UINT modifiers)
{
    const POINT at = scene_input::ToScreen(hwnd, client);
    scene_input::HoldModifiers(modifiers, true);
    plat::headless::Click(at.x, at.y);
    // Dispatched before the modifiers are released, so handlers that read the key state see them
    // held.
    TiPumpMessages();
    scene_input::HoldModifiers(modifiers, false);
    TiPumpMessages();
    // Moves the clock on so that a following click at the same point does not join this one as a
    // double click.
    plat::headless::AdvanceClock(1000);
}

std::string FileBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty string and no error, so two missing files would
    // compare as equal.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void PumpFor(HWND hwnd, UINT ms)
{
    // The id must differ from those of the window's own timers: setting a timer with an id already
    // in use on that window replaces it.
    constexpr UINT_PTR kStop = 4243;
    ::SetTimer(hwnd, kStop, ms, nullptr);
    MSG msg{};
    // Waits for messages, unlike TiPumpMessages, so timers and repaints that fall due in the
    // meantime are handled. A quit message ends the wait early.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // The stop timer is caught before dispatch, so the window under test never sees it.
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kStop)
            break;
        if (CWnd::WalkPreTranslateTree(nullptr, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::KillTimer(hwnd, kStop);
}

void RightClickAt(HWND hwnd, POINT client)
{
    const POINT at = scene_input::ToScreen(hwnd, client);
    plat::headless::Click(at.x, at.y, VK_RBUTTON);
    TiPumpMessages();
    plat::headless::AdvanceClock(1000);
}

void DoubleClickAt(HWND hwnd, POINT client)
{
    const POINT at = scene_input::ToScreen(hwnd, client);
    // The clock stands still between the two clicks, which is what makes them a double click; it
    // moves on only afterwards.
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    TiPumpMessages();
    plat::headless::AdvanceClock(1000);
}

void Press(UINT key, UINT modifiers)
{
    scene_input::HoldModifiers(modifiers, true);
    // The key goes down and up before anything is pumped, so both messages are handled in one go
    // while the modifiers are still held.
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    TiPumpMessages();
    scene_input::HoldModifiers(modifiers, false);
    TiPumpMessages();
}

void Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    TiPumpMessages();
}

plat::headless::Image ComposeWithPopups(HWND window, std::initializer_list<HWND> popups)
{
    plat::headless::Image image;
    // A window without a composed picture, or with an empty one, is read from its presented pixels
    // instead.
    if (!plat::headless::GetComposedImage(window, &image) || image.width <= 0 || image.bgra.empty()) {
        plat::WindowPixels pixels;
        if (plat::ReadPresentedPixels(window, &pixels)) {
            image.width = pixels.width;
            image.height = pixels.height;
            image.bgra = pixels.bgra;
        }
    }
    RECT at{};
    ::GetWindowRect(window, &at);
    // Popups are painted in list order, so where two overlap the later one covers the earlier.
    // Hidden ones are left out.
    for (HWND above : popups) {
        plat::headless::Image popup;
        if (!::IsWindowVisible(above) || !plat::headless::GetComposedImage(above, &popup))
            continue;
        RECT r{};
        ::GetWindowRect(above, &r);
        HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
        // A popup with a window region adds only the pixels inside it. The region is measured from
        // the popup's own corner, so x and y are tested unshifted.
        const bool shaped = ::GetWindowRgn(above, shape) != RGN_ERROR;
        for (int y = 0; y < popup.height; ++y)
            for (int x = 0; x < popup.width; ++x) {
                // Turns a popup pixel into a place in the window's picture: with the window at 100
                // and the popup at 130, column 5 lands at 130 - 100 + 5 = 35.
                const int tx = r.left - at.left + x;
                const int ty = r.top - at.top + y;
                // The result keeps the window's size, so parts of a popup reaching beyond it are
                // cut off.
                if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height || (shaped && !::PtInRegion(shape, x, y)))
                    continue;
                // The pixel is replaced, alpha included, and not blended. In a picture 200 wide,
                // column 35 of row 2 starts at byte (2 * 200 + 35) * 4 = 1740.
                std::memcpy(&image.bgra[(static_cast<size_t>(ty) * static_cast<size_t>(image.width) + tx) * 4],
                            &popup.bgra[(static_cast<size_t>(y) * static_cast<size_t>(popup.width) + x) * 4], 4);
            }
        ::DeleteObject(shape);
    }
    return image;
}

void ExpectPictureIn(const plat::headless::Image& image, const std::string& folder, const std::string& prefix,
                     const std::string& name)
{
    ASSERT_GT(image.width, 0) << name;
    // The prefix keeps pictures of the same name from different callers apart in the shared
    // temporary folder; the reference is stored without it.
    const fs::path written = fs::temp_directory_path() / (prefix + name + ".png");
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string())) << name;
    const fs::path reference = fs::path(folder) / (name + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        // The reference folder must already exist, as copy_file makes no directories.
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
        return;
    }
    // A matching picture is deleted again, while one that differs stays behind to be looked at.
    if (FileBytes(reference.string()) != FileBytes(written.string()))
        ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << written;
    else
        fs::remove(written);
}

}  // namespace TiScenes
