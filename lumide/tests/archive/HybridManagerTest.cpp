// The Archive commands: disabled without a project, enabled at the next
// update pass once one is open, each running its own dialog, and other ids
// left to the main frame.
#include "lumide/archive/CQDHybridManager.h"

#include "lummfc/object/CCmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hybrid_manager_test {

using namespace lumide::archive;

// Checks the command manager through a host that records instead of opening dialogs. A test flips
// the host's open flag, sends update and command messages to the manager, and reads the outcome
// from the command UI object and from the host's list of runs.
struct RecordingHost : ArchiveCommandHost {
    bool IsProjectOpen() override { return open; }
    void RunProjectArchiveWizard() override { runs.push_back("project"); }
    void RunThemeArchiveDialog() override { runs.push_back("theme"); }
    void RunRunTemplateDialog() override { runs.push_back("template"); }
    bool open = false;
    std::vector<std::string> runs;
};

struct RecordingUi : CCmdUI {
    void Enable(BOOL on) override
    {
        // The base call keeps the normal enabling behaviour, and the copy below makes the last
        // state readable.
        CCmdUI::Enable(on);
        enabled = on;
    }
    // The start value is neither TRUE nor FALSE, so a handler that never calls Enable fails both
    // comparisons.
    BOOL enabled = -1;
};

BOOL EnabledState(CQDHybridManager& manager, UINT id)
{
    RecordingUi ui;
    ui.m_nID = id;
    // The manager has to claim the update message too, or the state returned below would mean
    // nothing.
    EXPECT_TRUE(manager.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    return ui.enabled;
}

TEST(HybridManagerSuite, ArchiveCommandsFollowTheProjectAndRunTheirDialogs)
{
    RecordingHost host;
    CQDHybridManager manager(&host);
    const UINT ids[] = {kCmdMakeProjectArchive, kCmdMakeThemeArchive, kCmdMakeRunTemplate};
    for (UINT id : ids)
        EXPECT_EQ(EnabledState(manager, id), FALSE) << id;
    // The same manager is kept, which shows that the project state is asked for at each update and
    // not stored at construction.
    host.open = true;
    for (UINT id : ids) {
        EXPECT_EQ(EnabledState(manager, id), TRUE) << id;
        EXPECT_TRUE(manager.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
    }
    EXPECT_EQ(host.runs, (std::vector<std::string>{"project", "theme", "template"}));
    EXPECT_FALSE(manager.OnCmdMsg(32807, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(manager.IsKindOf(LUM_RUNTIME_CLASS(CQDVirtualMsgMachine)));
}

} // namespace hybrid_manager_test
