// The start-up as the application object runs it, headless and without a
// window of its own: data files, then the configuration (upgraded first),
// the line markers and the editor fonts, then the save at the end of the
// run and the next start.
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcodeedit/view/EditorCore_p.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/shell/Singletons.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdlib>

namespace start_up_end_to_end_test {

using model_test_support::ModelTest;

// The data home exists from after the base class's set-up until before its tear-down, so whatever
// Start writes or reads in a test happens while that folder is in force.
class StartUpEndToEndTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_dataHome.emplace(Path("share"));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, before the base class ends its own part.
        m_dataHome.reset();
        ModelTest::TearDown();
    }
    // One start: the data files, the configuration and the line markers.
    void Start()
    {
        // The singletons and the option items are dropped first, so a second Start in the same
        // test has to read its values from disk and cannot pass on what was left in memory.
        lumide::DeleteShellSingletons();
        GetOptionItems() = CQdOptionItems();
        lumide::WriteDefaultDataFiles();
        // An ASSERT here returns from Start only; the calling test goes on with its own checks.
        ASSERT_EQ(1, LoadConfiguration(GetConfigureFileItem()));
        ASSERT_EQ(1, GetLineMarkersFileItem()->LoadLineMarkers());
    }
    // Optional, so that SetUp and TearDown decide when it begins and ends, not the life of the
    // fixture object.
    std::optional<model_test_support::ScopedDataHome> m_dataHome;
};

TEST_F(StartUpEndToEndTest, FreshDataFolderToStyledEditor)
{
    Start();
    EXPECT_TRUE(Exists(Path("lumetra_configure.xml")));
    EXPECT_TRUE(Exists(Path("lumetra_os_device.xml")));
    CQdOptionItems& items = GetOptionItems();
    EXPECT_EQ(4, items.envGeneral.recentfile);
    EXPECT_EQ(1, items.startUp.whatsnew);
    EXPECT_EQ(23, items.font.GetEntryCount());

    plat::headless::Reset();
    HWND parent = CreateWindowExW(0, u"Static", u"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                  nullptr, nullptr);
    {
        // The inner block ends the editor before its parent window is destroyed.
        CLumcodeedit editor;
        ASSERT_TRUE(editor.Create(u"", WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(parent), 100));
        EXPECT_EQ(1, items.font.ApplyScriptEditorStyle(&editor));
        EXPECT_EQ(u"Courier New", editor.Core().Styles().Style(0).face);
        EXPECT_EQ(RGB(0, 0, 0xff), editor.Core().Styles().Style(5).fore);
    }
    DestroyWindow(parent);
    // CWnd::FromHandle made a temporary object for the parent; it is dropped now that the handle
    // is gone.
    CWnd::DeleteTempMap();

    ASSERT_EQ(1, SaveConfiguration(GetConfigureFileItem()));
    ASSERT_EQ(1, GetLineMarkersFileItem()->SaveLineMarkers());
    EXPECT_TRUE(Exists(Path("lumetra_linemarkers.xml")));
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(StartUpEndToEndTest, OldLayoutUpgradedChangedAndLoadedAgain)
{
    // In place before Start, which must keep it: the 6 read below is this file's value, where a
    // fresh folder gives 4.
    Write("lumetra_configure.xml", Fixture("configure-old.xml"));
    Start();
    CQdOptionItems& items = GetOptionItems();
    EXPECT_EQ(6, items.envGeneral.recentfile);
    EXPECT_EQ(15, items.autoRecover.autosavetime);
    EXPECT_STREQ("svn", items.scm.type.GetString());
    // 12 is neither the default 4 nor the old file's 6, so finding it after the next start proves
    // that it was saved and read back.
    items.envGeneral.recentfile = 12;
    ASSERT_EQ(1, SaveConfiguration(GetConfigureFileItem()));

    Start();
    EXPECT_EQ(12, GetOptionItems().envGeneral.recentfile);
    // Read after the second start, so loading the saved file must also leave its text unchanged.
    EXPECT_EQ(Fixture("configure-e2e.xml"), Read(Path("lumetra_configure.xml")));
}

} // namespace start_up_end_to_end_test
