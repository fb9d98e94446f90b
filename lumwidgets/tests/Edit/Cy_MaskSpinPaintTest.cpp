// Masked and spin edits as painted: a number mask with grouping and fixed
// decimals, a string mask with its fill character, and a spin with its
// two buttons beside its edit, read back from the window and compared
// with the scene kept beside this test (scenes/maskspin.png; the GTK
// screenshot under Xvfb is scenes/maskspin-gtk.png).
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_Spin.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Button/Cy_Button.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_edit_test;

namespace {

constexpr char kLook[] = R"( border="1px solid #5a6470" padding="2 4 2 4" background="#ffffff")"
                         R"( color="#1a202c" font="antialias 11 DejaVu Sans")";

class MaskSpinPaint : public ButtonScene {
protected:
    // Compared with scenes/<name>.png; a scene that differs is written to
    // <name>-actual.png in the working folder, and LUM_EDIT_PAINT_SAVE
    // names a folder that takes every scene shown.
    void ExpectScene(const std::string& name)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Edit/scenes/" + name + ".png";
        if (const char* save = std::getenv("LUM_EDIT_PAINT_SAVE"))
            std::ofstream(std::string(save) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }
};

}  // namespace

TEST_F(MaskSpinPaint, MasksAndASpin)
{
    const std::string layout =
        std::string(R"(<MaskEdit id="amount" left="10" top="10" width="160" height="24" mask="#,##0.00")"
                    R"( locale="en_US" value="1234.5")") +
        kLook + "/>" +
        R"(<MaskEdit id="code" left="10" top="42" width="160" height="24" type="string" mask="AA-999")"
        R"( maskchar="_" value="KR12")" +
        kLook + "/>" + R"(<Spin id="qty" left="10" top="74" width="100" height="28" value="5")" + kLook + "/>";
    Build(180, 112, layout);
    auto* spin = Get<Cy_Spin>("qty");
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(spin->spinedit.Get(), nullptr);
    // The parts take their look from the spin's style sheet; here they
    // are given one of their own.
    for (auto [button, caption] : {std::pair{spin->spinupbutton.Get(), "+"}, {spin->spindownbutton.Get(), "-"}}) {
        ASSERT_NE(button, nullptr);
        for (auto [name, value] : {std::pair{"background", "#dde3ea"}, {"border", "1px solid #5a6470"},
                                   {"color", "#1a202c"}, {"font", "antialias 9 DejaVu Sans"}, {"text", caption}})
            EXPECT_EQ(button->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    for (auto [name, value] : {std::pair{"color", "#1a202c"}, {"font", "antialias 11 DejaVu Sans"},
                               {"background", "#ffffff"}, {"padding", "0 2 0 2"}})
        EXPECT_EQ(spin->spinedit->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    PaintAll();
    EXPECT_EQ(Std(Get<Cy_MaskEdit>("amount")->GetText()), "1,234.50");
    EXPECT_EQ(Std(Get<Cy_MaskEdit>("code")->GetText()), "KR-12_");
    EXPECT_EQ(Std(spin->spinedit->GetText()), "5");
    ExpectScene("maskspin");
}
