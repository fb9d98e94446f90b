// The map as drawn in an engine window: a map named "Branches" shows a
// black outline with its name in the middle, and a map without area shows
// nothing. The same reference image serves the headless window and, with
// LUM_WINDOW_BACKEND=gtk on an X display, the screen;
// LUM_MAP_SCENE_SAVE=<folder> writes what the window showed there (how
// the reference is made).
#include "lumdevice/Map/Cy_Map.h"

#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// fontconfig is pinned to the DejaVu families, where "arial" is DejaVu
// Sans (fonts.conf beside this file), before any test starts it, so the
// name's glyphs are the same on every machine.
const bool g_testFonts = [] {
    const std::string config = std::string(LUM_ENGINE_SOURCE_DIR) + "lumdevice/tests/Map/fonts.conf";
    char resolved[PATH_MAX];
    const char* path = realpath(config.c_str(), resolved) ? resolved : config.c_str();
    setenv("FONTCONFIG_FILE", path, 1);
    return true;
}();

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

class MapPaint : public cy_paint_test::PaintScene {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 120;

    // A window holding one map at rect, painted.
    Cy_Map* Show(const Cy_Rect& rect)
    {
        Cy_ContainerCanvas* root = MakeWindow(kWidth, kHeight, kWhite);
        map = new Cy_Map;
        map->SetPlatformGlobal(m_global);
        map->SetName("Branches");
        EXPECT_NE(map->CreateComponentCanvas(map.Get(), root, nullptr), nullptr);
        (void)map->MovePosition(rect);
        PaintAll();
        return map.Get();
    }

    void TearDown() override
    {
        if (map)
            map->OnDestroy();
        map = nullptr;
        PaintScene::TearDown();
    }

    // The window against scenes/<name>.png beside this file.
    static void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
    {
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        if (const char* folder = std::getenv("LUM_MAP_SCENE_SAVE"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumdevice/tests/Map/scenes/" + name + ".png";
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

    Cy_ObjectPtrT<Cy_Map> map;
};

TEST_F(MapPaint, OutlineAndNameInTheMiddle)
{
    if (IsSkipped())
        return;
    Show(Cy_Rect(20, 10, 220, 110));
    const plat::WindowPixels shown = Presented();
    // The outline runs along the map's edges; outside it stays white.
    EXPECT_EQ(PixelIn(shown, 20, 60), kBlack);
    EXPECT_EQ(PixelIn(shown, 120, 10), kBlack);
    EXPECT_EQ(PixelIn(shown, 10, 60), kWhite);
    // The name's ink sits in the middle band, nowhere near the corners.
    int inkTop = kHeight, inkBottom = -1, inkLeft = kWidth, inkRight = -1;
    for (int y = 12; y < 108; ++y)
        for (int x = 22; x < 218; ++x)
            if (PixelIn(shown, x, y) != kWhite) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkBottom, 0) << "no name drawn";
    EXPECT_NEAR((inkTop + inkBottom) / 2.0, 60.0, 3.0);
    EXPECT_NEAR((inkLeft + inkRight) / 2.0, 120.0, 3.0);
    ExpectScene(shown, "branches");
}

// The sub-canvas: a plain, disabled canvas on the map's own, attached to
// the map and kept on its client area; it goes with the map's canvas. The
// outline and name above are drawn once all the same: the scene holds
// them with it in place.
TEST_F(MapPaint, SubCanvasCoversTheClientArea)
{
    if (IsSkipped())
        return;
    Show(Cy_Rect(20, 10, 220, 110));
    Cy_Canvas* sub = map->GetSubCanvas();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->ContainerCanvas(), nullptr) << "a plain canvas, no container";
    EXPECT_EQ(sub->GetParent(), map->GetComponentCanvas());
    EXPECT_EQ(sub->GetStatus() & 0xFFFFu, uint32_t(CY_CANVAS_SUBWINDOW | CY_CANVAS_DISABLED));
    EXPECT_EQ(sub->GetComponent(), map.Get());
    EXPECT_EQ(sub->GetCanvasRect(), Cy_Rect(0, 0, 200, 100));
    (void)map->MovePosition(Cy_Rect(20, 10, 140, 70));
    EXPECT_EQ(sub->GetCanvasRect(), Cy_Rect(0, 0, 120, 60));

    Cy_ObjectPtrT<Cy_Canvas> held(sub);
    (void)map->DestroyComponentCanvas(map.Get());
    EXPECT_EQ(map->GetSubCanvas(), nullptr);
    EXPECT_EQ(held->GetParent(), nullptr);
}

TEST_F(MapPaint, AMapWithoutAreaDrawsNothing)
{
    if (IsSkipped())
        return;
    Show(Cy_Rect(20, 10, 20, 110));
    const plat::WindowPixels shown = Presented();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(PixelIn(shown, x, y), kWhite) << x << "," << y;
}

}  // namespace
