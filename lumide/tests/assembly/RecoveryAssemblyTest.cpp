// The frame's recovery timer joined to the project model: the model's
// timer runs on the frame's window, a tick with auto-recovery on and a
// view open arms it again, and without a view it stays off until the
// project explorer starts it (the model hears that it stopped).
#include "tests/app/StudioScene.h"

#include "lumide/assembly/RecoveryAssembly.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/resources/StudioIds.h"

namespace RecoveryAssemblyTest_ns {

using namespace studio_scene;
namespace project = lumide::project;

class RecoveryAssembly : public StudioScene {
protected:
    void SetUp() override
    {
        recoverySite = &lumide::AutoRecoverySite();
        StudioScene::SetUp();
    }
    void TearDown() override
    {
        StudioScene::TearDown();
        project::SetAutoRecoveryTimerWindow(nullptr);
    }
    // Whether timer 4097 was set on the frame (it is stopped by asking).
    bool TakeTimer() { return ::KillTimer(Frame()->GetSafeHwnd(), lumide::kAutoRecoveryTimer) != FALSE; }
};

TEST_F(RecoveryAssembly, TheTickKeepsTheTimerOnlyWithAViewOpen)
{
    ASSERT_TRUE(Start());
    GetOptionItems().autoRecover.useautorecovery = 1;
    GetOptionItems().autoRecover.autosavetime = 1;
    ASSERT_TRUE(project::EnableAutoRecoveryTimer(true));
    EXPECT_TRUE(TakeTimer()) << "the model's timer runs on the frame";

    ASSERT_TRUE(project::EnableAutoRecoveryTimer(true));
    Frame()->SendMessage(WM_TIMER, lumide::kAutoRecoveryTimer);
    EXPECT_FALSE(TakeTimer()) << "no view open: the timer stays off";
    EXPECT_FALSE(project::IsAutoRecoveryTimerRunning());

    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(WriteFile("a.jfdl").c_str())));
    Pump();
    ASSERT_TRUE(project::EnableAutoRecoveryTimer(true));
    Frame()->SendMessage(WM_TIMER, lumide::kAutoRecoveryTimer);
    EXPECT_TRUE(TakeTimer()) << "a view open: armed for the next round";
    GetOptionItems().autoRecover.useautorecovery = 0;
}

}  // namespace RecoveryAssemblyTest_ns
