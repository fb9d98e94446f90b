// The managers' command-target base: a manager's own map decides, an id it
// does not handle leaves the caller to go on, and every manager is one.
#include "lumide/controls/cmdtarget/QDVirtualMsgMachine.h"

#include "lummfc/object/CCmdUI.h"

#include <vector>

namespace QDVirtualMsgMachineTest {

constexpr UINT kHandled = 32807, kUpdated = 32808, kUnknown = 32812;

// A manager as the IDE writes one: a command and an update handler.
class RecordingManager : public CQDVirtualMsgMachine {
public:
    std::vector<UINT> calls;

protected:
    void OnHandled() { calls.push_back(kHandled); }
    void OnUpdateUpdated(CCmdUI*) { calls.push_back(kUpdated); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(RecordingManager, CQDVirtualMsgMachine)
    LUM_ON_COMMAND(kHandled, OnHandled)
    LUM_ON_UPDATE_COMMAND_UI(kUpdated, OnUpdateUpdated)
LUM_END_MESSAGE_MAP()

// The main frame's part: a manager's TRUE ends the routing, FALSE lets the
// frame handle the id itself.
bool FrameRoutes(CCmdTarget& manager, UINT id, int code, std::vector<UINT>& frameHandled)
{
    if (manager.OnCmdMsg(id, code, nullptr, nullptr))
        return true;
    frameHandled.push_back(id);
    return false;
}

TEST(QDVirtualMsgMachineSuite, ManagersMapDecidesAndUnhandledIdsGoBackToTheFrame)
{
    RecordingManager manager;
    std::vector<UINT> frame;
    struct Row {
        UINT id;
        int code;
        bool handled;
    } rows[] = {{kHandled, CN_COMMAND, true}, {kUnknown, CN_COMMAND, false}, {kUpdated, CN_COMMAND, false}};
    for (const Row& row : rows)
        EXPECT_EQ(FrameRoutes(manager, row.id, row.code, frame), row.handled) << row.id;
    EXPECT_EQ(manager.calls, std::vector<UINT>{kHandled});
    EXPECT_EQ(frame, (std::vector<UINT>{kUnknown, kUpdated}));

    CCmdUI ui;
    ui.m_nID = kUpdated;
    EXPECT_TRUE(manager.OnCmdMsg(kUpdated, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_EQ(manager.calls, (std::vector<UINT>{kHandled, kUpdated}));
    // The bare base handles nothing.
    CQDVirtualMsgMachine bare;
    EXPECT_FALSE(bare.OnCmdMsg(kHandled, CN_COMMAND, nullptr, nullptr));
}

TEST(QDVirtualMsgMachineSuite, EveryManagerIsOneAndItIsNotCreatableByName)
{
    const CRuntimeClass* record = LUM_RUNTIME_CLASS(CQDVirtualMsgMachine);
    EXPECT_STREQ(record->m_lpszClassName, "CQDVirtualMsgMachine");
    EXPECT_EQ(record->GetBaseClass(), LUM_RUNTIME_CLASS(CCmdTarget));
    EXPECT_EQ(record->m_wSchema, 0xFFFFu);
    EXPECT_EQ(record->CreateObject(), nullptr);
    CCmdTarget* manager = new RecordingManager;
    EXPECT_TRUE(manager->IsKindOf(record));
    delete manager;  // the ordinary heap, through the base
}

}  // namespace QDVirtualMsgMachineTest
