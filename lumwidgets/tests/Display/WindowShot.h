// What the end-to-end scenes share for a screen of several windows: a
// window's pixels with its place on the screen, and one window's pixels laid
// over another's where the screen shows them (a drop-down or a dialog over
// its frame), so that one reference image holds the whole screen.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace lum_display_test {

// What a window shows, with its place on the screen.
struct Shot {
    plat::WindowPixels pixels;
    Cy_Rect at;
};

// The window as its back buffer holds it now.
inline Shot ReadShot(Cy_Window& window)
{
    Shot shot;
    EXPECT_TRUE(plat::ReadWindowPixels(window.GetWindowHandle(), &shot.pixels));
    (void)window.GetWindowRect(shot.at);
    return shot;
}

// The window repainted whole first; pump runs what the paint posted.
template <class Pump>
Shot PaintedShot(Cy_Window& window, Pump&& pump)
{
    window.GetAttachedCanvas()->RedrawCanvas(4);
    window.UpdateWindow();
    pump();
    return ReadShot(window);
}

// The top shot laid over the bottom one where the screen shows it,
// clipped to the bottom one.
inline plat::WindowPixels Over(const Shot& bottom, const Shot& top)
{
    plat::WindowPixels out = bottom.pixels;
    const int dx = top.at.left - bottom.at.left;
    const int dy = top.at.top - bottom.at.top;
    for (int y = 0; y < top.pixels.height; ++y)
        for (int x = 0; x < top.pixels.width; ++x) {
            const int ox = x + dx, oy = y + dy;
            if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height)
                continue;
            std::memcpy(&out.bgra[(size_t(oy) * out.width + ox) * 4],
                        &top.pixels.bgra[(size_t(y) * top.pixels.width + x) * 4], 4);
        }
    return out;
}

// Whether the scenes run on the headless back end (else GTK's).
inline bool HeadlessBackend()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
}

// Compares what was shown with <folder>/<name>.png, one reference on
// every back end; folder is relative to the source tree. With
// LUM_DISPLAY_SCENE_SAVE=<dir> what was shown is also written there; a
// difference leaves it as <name>-actual.png in the working folder.
inline void ExpectPngMatches(const plat::WindowPixels& shown, const std::string& folder, const std::string& name)
{
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, true);
    if (const char* save = std::getenv("LUM_DISPLAY_SCENE_SAVE"))
        std::ofstream(std::string(save) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + folder + "/" + name + ".png";
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                      << "-actual.png";
    }
}

// The same against <folder>/<scene>.png, <scene>-gtk.png on the GTK back
// end.
inline void ExpectSceneMatches(const plat::WindowPixels& shown, const std::string& folder, const std::string& scene)
{
    ExpectPngMatches(shown, folder, scene + (HeadlessBackend() ? "" : "-gtk"));
}

}  // namespace lum_display_test
