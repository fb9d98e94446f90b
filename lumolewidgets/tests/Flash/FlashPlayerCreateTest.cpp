// How a Flash player on a form comes to its control: the element's
// attributes wait while the component initialises and reach the control
// in the order of the property table once it exists ("movie" first, which
// loads the movie and stops it); without a registered Flash control the
// player loads inert and reports nothing; the control goes with the form.
#include "tests/Flash/FlashScene.h"

#include <string>
#include <vector>

namespace {

using flash_scene::FlashScene;
using flash_test::FlashTestControl;

class FlashCreate : public FlashScene {};

TEST_F(FlashCreate, AttributesReachTheControlInTableOrder)
{
    Build(R"(<FlashPlayer id="flash" left="10" top="10" width="120" height="60" scalemode="noscale" loop="true" )"
          R"(quality="low" framenum="3" movie="clip.swf" alignmode="right" playing="false"/>)");
    Cy_FlashPlayer* flash = Player("flash");
    ASSERT_NE(flash, nullptr);
    FlashTestControl* control = FlashOf(flash);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->flashLog,
              (std::vector<std::string> {"Movie=clip.swf", "StopPlay()", "TotalFrames?", "FrameNum=3", "Playing?",
                                         "Quality=0", "ScaleMode=3", "Scale=NoScale", "Loop=true", "AlignMode=2",
                                         "SAlign=R", "WMode=Transparent"}));
    EXPECT_STREQ(flash->m_strProgId.GetString(), "{D27CDB6E-AE6D-11CF-96B8-444553540000}");
    EXPECT_STREQ(flash->m_strWMode.GetString(), "Transparent");
    EXPECT_EQ(control->frameNum, 3);
    EXPECT_FALSE(control->playing);
    Cy_Variant movie;
    EXPECT_EQ(flash->GetProperty(Cy_XString("movie"), movie), 0);
    EXPECT_STREQ(movie.ToString().GetString(), "clip.swf");
}

// A form placing a Flash player where no Flash control is registered: the
// player loads, has no control, answers -1, and nobody is told of an error.
TEST_F(FlashCreate, WithoutAFlashControlThePlayerIsInert)
{
    FlashTestControl::RevokeClass();
    Build(R"(<FlashPlayer id="flash" left="10" top="10" width="120" height="60" movie="clip.swf"/>)");
    Cy_FlashPlayer* flash = Player("flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->m_bCreated, 0);
    EXPECT_EQ(FlashTestControl::Last(), nullptr);
    Cy_Variant out;
    EXPECT_EQ(flash->GetProperty(Cy_XString("movie"), out), -1);
    EXPECT_EQ(flash->SetProperty(Cy_XString("scalemode"), Cy_Variant(Cy_XString("noscale"))), -1);
    Cy_Variant result;
    EXPECT_EQ(flash->CallMethod(Cy_XString("play"), nullptr, 0, result), -1);
    EXPECT_TRUE(Global().errors.empty());
}

TEST_F(FlashCreate, TheControlGoesWithTheForm)
{
    Cy_FlashPlayer* flash = BuildPlayer(R"(movie="clip.swf")");
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(FlashOf(flash), nullptr);
    const int alive = ax_test::AxTestControl::Alive();
    EXPECT_GE(alive, 1);
    form->Destroy();
    form = nullptr;
    EXPECT_EQ(FlashTestControl::Last(), nullptr);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive - 1);
}

// The control draws its frame number into the form's picture: after a
// frame change and a repaint the digits show at the player's place (the
// control leaves alpha 0, as plain drawing does; "adjustalpha" makes its
// pixels opaque).
TEST_F(FlashCreate, TheFrameNumberShowsInThePicture)
{
    Cy_FlashPlayer* flash = BuildPlayer(R"(movie="clip.swf" adjustalpha="true")");
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->SetProperty(Cy_XString("framenum"), Cy_Variant(int32_t(8))), 0);
    EXPECT_EQ(FlashOf(flash)->frameNum, 8);
    PaintAll();
    constexpr int cell = FlashTestControl::kDigitCell, inset = FlashTestControl::kDigitInset;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column) {
            const uint32_t pixel = PixelAt(10 + inset + column * cell + 1, 10 + inset + row * cell + 1) & 0x00FFFFFF;
            const bool lit = FlashTestControl::DigitCellLit(8, column, row);
            EXPECT_EQ(pixel == 0x00FFFFFF, lit) << column << "," << row << " " << std::hex << pixel;
        }
}

}  // namespace
