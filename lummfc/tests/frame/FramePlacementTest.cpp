// A frame's placement in the application's profile: stored as it stands,
// restored to the same rectangle and show state, and a damaged record
// read as absent, leaving the frame where it is.
#include "FrameScene.h"

#include "tests/app/TempProfileStore.h"

namespace FramePlacementTest_ns {

using namespace frame_scene;

class FramePlacement : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        app->SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
        app->m_pszProfileName = u"14";
    }
    lummfc_test::TempProfileStore store;
};

TEST_F(FramePlacement, StoredPlacementsComeBackAndDamagedOnesAreAbsent)
{
    main->MoveWindow(40, 30, 700, 500);
    ASSERT_TRUE(main->SaveWindowPlacement(u"Settings"));
    std::vector<BYTE> stored;
    ASSERT_TRUE(app->GetProfileBinary(u"Settings", u"WindowPlacement", stored));
    EXPECT_EQ(44u, stored.size());

    main->MoveWindow(0, 0, 300, 200);
    ASSERT_TRUE(main->RestoreWindowPlacement(u"Settings"));
    CRect rect;
    main->GetWindowRect(&rect);
    EXPECT_EQ(CRect(40, 30, 740, 530), rect);
    EXPECT_TRUE(main->IsWindowVisible());

    stored[8] = 99;  // no such show command
    ASSERT_TRUE(app->WriteProfileBinary(u"Settings", u"WindowPlacement", stored.data(),
                                        static_cast<UINT>(stored.size())));
    main->MoveWindow(0, 0, 300, 200);
    EXPECT_FALSE(main->RestoreWindowPlacement(u"Settings"));
    main->GetWindowRect(&rect);
    EXPECT_EQ(CRect(0, 0, 300, 200), rect) << "left where it was";
    WINDOWPLACEMENT placement{};
    EXPECT_FALSE(CFrameWnd::LoadWindowPlacement(u"Settings", u"Missing", placement));
}

}  // namespace FramePlacementTest_ns
