// Command routing through a target's map chain: ranges, update handlers
// and the rule that an item nobody handles is disabled, handlers that
// decline, and the search into the base class's map.
#include "lummfc/object/CCmdTarget.h"
#include "lummfc/object/CCmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CCmdTargetTest {

std::vector<std::string> g_calls;

class BaseTarget : public CCmdTarget {
public:
    void OnBaseOnly() { g_calls.push_back("base 57600"); }
    void OnSaveBase() { g_calls.push_back("base 57603"); }
    void OnUpdateFromBase(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
LUM_ON_COMMAND(57600, OnBaseOnly)
LUM_ON_COMMAND(57603, OnSaveBase)
LUM_ON_COMMAND(57607, OnSaveBase)
LUM_ON_UPDATE_COMMAND_UI(57600, OnUpdateFromBase)
LUM_END_MESSAGE_MAP()

class Target : public BaseTarget {
public:
    void OnSave() { g_calls.push_back("derived 57603"); }
    void OnRange(UINT nID) { g_calls.push_back("range " + std::to_string(nID)); }
    BOOL OnDeclined(UINT nID)
    {
        g_calls.push_back("declined " + std::to_string(nID));
        return FALSE;
    }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdatePassOn(CCmdUI* pCmdUI) { pCmdUI->ContinueRouting(); }
    void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->SetText(u"range"); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(Target, BaseTarget)
LUM_ON_COMMAND(57603, OnSave)
LUM_ON_COMMAND_RANGE(21001, 21100, OnRange)
LUM_ON_COMMAND_EX(57607, OnDeclined)
LUM_ON_UPDATE_COMMAND_UI(57603, OnUpdateSave)
LUM_ON_UPDATE_COMMAND_UI(57605, OnUpdatePassOn)
LUM_ON_UPDATE_COMMAND_UI_RANGE(21001, 21100, OnUpdateRange)
LUM_END_MESSAGE_MAP()

// A user-interface item that records what its update asked of it.
class RecordingCmdUI : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        calls.push_back(bOn ? "enable" : "disable");
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { calls.push_back("check " + std::to_string(nCheck)); }
    void SetRadio(BOOL bOn) override { calls.push_back(bOn ? "radio on" : "radio off"); }
    void SetText(const char16_t* text) override { calls.push_back(text != nullptr && text[0] == u'r' ? "text" : "?"); }
    std::vector<std::string> calls;
};

class CmdRouting : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Target target;
};

TEST_F(CmdRouting, CommandsFindTheMostDerivedEntryAndRanges)
{
    struct Row {
        UINT nID;
        BOOL handled;
        std::vector<std::string> calls;
    };
    const Row rows[] = {
        {57603, TRUE, {"derived 57603"}},
        {57600, TRUE, {"base 57600"}},
        {21001, TRUE, {"range 21001"}},
        {21005, TRUE, {"range 21005"}},
        {21100, TRUE, {"range 21100"}},
        {21101, FALSE, {}},
        {21000, FALSE, {}},
        // A declining handler passes the command on to the base's entry.
        {57607, TRUE, {"declined 57607", "base 57603"}},
        {57604, FALSE, {}},
    };
    for (const Row& row : rows) {
        g_calls.clear();
        EXPECT_EQ(target.OnCmdMsg(row.nID, CN_COMMAND, nullptr, nullptr), row.handled) << row.nID;
        EXPECT_EQ(g_calls, row.calls) << row.nID;
    }
}

TEST_F(CmdRouting, HandlerInfoAnswersWithoutCalling)
{
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    EXPECT_TRUE(target.OnCmdMsg(21050, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    ASSERT_NE(info.pEntry, nullptr);
    EXPECT_EQ(info.pEntry->nID, 21001u);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(target.OnCmdMsg(57604, CN_COMMAND, nullptr, &info));
}

TEST_F(CmdRouting, UpdateHandlersAndTheDisabledWhenUnhandledRule)
{
    struct Row {
        UINT nID;
        BOOL disableIfNoHandler;
        BOOL handled;
        std::vector<std::string> calls;
    };
    const Row rows[] = {
        // The update handler disables the item.
        {57603, TRUE, TRUE, {"disable"}},
        // Nobody handles 57604: disabled under the rule, left alone without.
        {57604, TRUE, FALSE, {"disable"}},
        {57604, FALSE, FALSE, {}},
        // A command handler but no update handler: the item stays as it is.
        {57607, TRUE, FALSE, {}},
        // The base class's update handler.
        {57600, TRUE, TRUE, {"check 1"}},
        // Routing continued: not handled here, and no command: disabled.
        {57605, TRUE, FALSE, {"disable"}},
        {21005, FALSE, TRUE, {"text"}},
    };
    for (const Row& row : rows) {
        RecordingCmdUI item(row.nID);
        EXPECT_EQ(item.DoUpdate(&target, row.disableIfNoHandler), row.handled) << row.nID;
        EXPECT_EQ(item.calls, row.calls) << row.nID;
    }
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace CCmdTargetTest
