// The program's pictures and cursors as the form object takes them when
// the frame supplies none: every picture the surface asks for registers
// with the engine, the number strip writes the measurements' numbers (on
// the painter's pixels, saved as a PNG to look at), and the transform
// cursors are made from their pictures.
#include "tests/designsurface/TiPaintBuffer.h"
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumide/resources/DesignResources.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace FormPicturesTest {

struct FormPictures : ::testing::Test {
    std::vector<std::string> lines;
    SceneDesignFormSites sites;
    std::optional<FormObjectScene> scene;
    CQDPIDFormBase* form = nullptr;
    void SetUp() override
    {
        sites.addMessage = [this](const std::string& line) { lines.push_back(line); };
        scene.emplace(std::string(), nullptr, true, &sites);
        ASSERT_TRUE(scene->Ready());
        form = scene->Form();
    }
    void TearDown() override
    {
        scene.reset();
    }
};

// Pixels in box that differ from the clear black.
int Inked(const TiPaintBuffer& buffer, Cy_Rect box)
{
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            n += (buffer.At(x, y) & 0xFFFFFFu) != 0;
    return n;
}

TEST_F(FormPictures, EveryPictureTheSurfaceAsksForIsTheProgramsOwn)
{
    EXPECT_NE(Cy_PIDFormBase::GetNumberStrip(), nullptr) << "taken as the surface was made";
    for (int id : {428, 19904, 19905, 19906, 19907, 19913, 19914, 19915, 19916}) {
        EXPECT_NE(lumide::FindDesignResource(lumide::kDesignResourceRcData, id), nullptr) << id;
        EXPECT_NE(form->LoadMFCResourceImage(id), nullptr) << id;
    }
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(form->LoadMFCResourceImage(12345), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"Fail to find resource."});
}

TEST_F(FormPictures, TheNumberStripWritesTheMeasurements)
{
    TiPaintBuffer buffer(300, 300);
    const int L = 100, T = 100, R = 200, B = 200;
    form->DrawMeasure(*buffer.painter, Cy_Rect(L, T, R, B), 0, 0, Cy_Rect());
    // "100" centred above, between the two arrows' inner ends (135, 165).
    EXPECT_GT(Inked(buffer, Cy_Rect(142, T - 12, 158, T - 5)), 10);
    // Read upward left of it; the corners' "(100, 100)" and "(200, 200)".
    EXPECT_GT(Inked(buffer, Cy_Rect(L - 12, 142, L - 5, 158)), 10);
    EXPECT_GT(Inked(buffer, Cy_Rect(L - 60, T - 12, L - 5, T - 5)), 20);
    EXPECT_GT(Inked(buffer, Cy_Rect(R + 5, B, R + 60, B + 7)), 20);
    // A 10 x 10 rectangle has its numbers too (its ticks are left out).
    TiPaintBuffer small(300, 300);
    form->DrawMeasure(*small.painter, Cy_Rect(L, T, L + 10, T + 10), 0, 0, Cy_Rect());
    EXPECT_GT(Inked(small, Cy_Rect(L - 5, T - 12, L + 15, T - 5)), 5);

    if (const char* folder = std::getenv("LUM_TEST_PICTURES")) {
        const std::string png = plat::EncodePng(buffer.Pixels(), 300, 300, 300 * 4, plat::PixelOrder::BGRA, false);
        std::ofstream(std::string(folder) + "/form-measure.png", std::ios::binary) << png;
    }
}

TEST_F(FormPictures, TransformCursorsAreMadeFromTheirPictures)
{
    (void)form->OnChangeCursor(_CYPIDCURSORTYPE(8));
    HCURSOR cursor = GetCursor();
    ASSERT_NE(cursor, nullptr);
    plat::IconPixels pixels;
    ASSERT_TRUE(plat::GetIconPixels(reinterpret_cast<HICON>(cursor), pixels));
    EXPECT_EQ(pixels.width, 32);
    EXPECT_EQ(pixels.height, 32);
    // One cursor a number, shared.
    EXPECT_EQ(lumide::LoadDesignCursor(367), cursor);
    for (int id = 363; id <= 372; ++id)
        EXPECT_NE(lumide::LoadDesignCursor(id), nullptr) << id;
    EXPECT_EQ(lumide::LoadDesignCursor(362), nullptr);
}

}  // namespace FormPicturesTest
