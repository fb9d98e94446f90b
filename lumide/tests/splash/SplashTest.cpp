// The splash: nothing before it starts or after it ends, the picture
// centred in the work area with its transparent corners as holes, the
// strip over it at (223, 140) taking the steps 0 to 3 only, and each step
// pausing 100 ms while it shows.
#include "lumide/splash/CQDSplashDlg.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace SplashTest_ns {

TEST(SplashScreen, ShowsCentredStepsItsStripAndEnds)
{
    std::vector<int> sleeps;
    auto sleep = [&](int ms) { sleeps.push_back(ms); };
    lumide::SplashStep(0, sleep);
    EXPECT_TRUE(sleeps.empty()) << "no splash yet";

    lumide::StartSplash();
    CQDSplashImageDlg* splash = lumide::GetSplash();
    ASSERT_NE(nullptr, splash);
    EXPECT_NE(0u, splash->GetExStyle() & WS_EX_LAYERED);
    EXPECT_EQ(0u, splash->GetStyle() & WS_CAPTION);
    CRect place, work;
    splash->GetWindowRect(&place);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(CSize(465, 239), place.Size());
    EXPECT_EQ(work.left + (work.Width() - 465) / 2, place.left);
    EXPECT_EQ(work.top + (work.Height() - 239) / 2, place.top);

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadPresentedPixels(splash->GetSafeHwnd(), &shown));
    ASSERT_EQ(465, shown.width);
    EXPECT_EQ(0, shown.bgra[3]) << "the rounded corner is a hole";
    EXPECT_EQ(255, shown.bgra[(120 * 465 + 230) * 4 + 3]) << "the middle is opaque";

    CQDSplashTextDlg& strip = splash->GetTextDlg();
    ASSERT_NE(nullptr, strip.GetSafeHwnd());
    CRect stripPlace;
    strip.GetWindowRect(&stripPlace);
    EXPECT_EQ(CPoint(place.left + 223, place.top + 140), stripPlace.TopLeft());
    EXPECT_EQ(CSize(215, 13), stripPlace.Size());
    EXPECT_FALSE(strip.SetProgress(-1));
    EXPECT_FALSE(strip.SetProgress(4));

    // Step 3 fills the strip to its end; step 0 only its first quarter.
    auto filledAtThreeQuarters = [&] {
        plat::WindowPixels bar;
        EXPECT_TRUE(plat::ReadPresentedPixels(strip.GetSafeHwnd(), &bar));
        const uint8_t* at = &bar.bgra[(6 * 215 + 200) * 4];
        return at[0] > 200;  // the filled part is light blue
    };
    lumide::SplashStep(0, sleep);
    EXPECT_FALSE(filledAtThreeQuarters());
    lumide::SplashStep(3, sleep);
    EXPECT_TRUE(filledAtThreeQuarters());
    EXPECT_EQ((std::vector<int>{100, 100}), sleeps);

    lumide::EndSplash();
    EXPECT_EQ(nullptr, lumide::GetSplash());
    lumide::SplashStep(1, sleep);
    lumide::EndSplash();
    EXPECT_EQ(2u, sleeps.size()) << "after the end: nothing";
}

}  // namespace SplashTest_ns
