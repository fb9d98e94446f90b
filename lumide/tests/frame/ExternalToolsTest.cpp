// The external tools: their tooltips, a tool run from its command with its
// arguments as an argument vector (no shell), a missing program's box, and
// a command past the list doing nothing.
#include "tests/app/StudioScene.h"

#include "lumide/menus/ExternalTools.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace ExternalToolsTest_ns {

using namespace studio_scene;

// The tip is the title, a line break, then the path. Arguments follow the path after one space,
// and empty arguments add nothing, not even that space, so the second tip ends at "lint".
TEST(ExternalToolTips, TwoLinesWithoutArgumentsElseThePathAndArguments)
{
    EXPECT_EQ(CString(u"Lint\n/usr/bin/lint -q a"), lumide::MakeExternalToolTip({CString(u"Lint"), "/usr/bin/lint", "-q a"}));
    EXPECT_EQ(CString(u"Lint\n/usr/bin/lint"), lumide::MakeExternalToolTip({CString(u"Lint"), "/usr/bin/lint", ""}));
}

// Adds nothing of its own; it gives these tests the running application of StudioScene under their
// own suite name.
class ExternalTools : public StudioScene {};

TEST_F(ExternalTools, AToolRunsWithItsArgumentsAndAMissingOneSaysSo)
{
    ASSERT_TRUE(Start());
    // The tool writes each argument it was given on a line of its own.
    const std::string out = Folder("tool-out.txt");
    // The output path doubles as the first argument. The script fills "$1.tmp" and then renames
    // it, so the wait below, which looks for the final name, cannot read a half-written file.
    const std::string script = WriteFile("tool.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"\n");
    ::chmod(script.c_str(), 0755);
    // The string must split into three arguments: the quoted output path, "two words" with its
    // quotes removed, and $HOME;rm as plain text. A shell would have expanded $HOME and cut the
    // command at the semicolon.
    AddExternalTool("Echo", script, "\"" + out + "\" \"two words\" $HOME;rm");
    AddExternalTool("Gone", Folder("no-such-tool"), "");

    Frame()->SendMessage(WM_COMMAND, lumide::kFirstExternalTool);
    // The tool is a separate process that may still be running when SendMessage returns, so the
    // file is polled every 10 ms. If it has not come after 20 seconds, the text read is empty and
    // the comparison fails.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::ifstream(out).good() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream got;
    got << std::ifstream(out).rdbuf();
    EXPECT_EQ(out + "\ntwo words\n$HOME;rm\n", got.str()) << "no shell between the tool and its arguments";

    // The answer is queued first because the box opens inside the SendMessage call, which does not
    // return until the box is closed.
    plat::headless::AnswerMessageBox(IDOK);
    Frame()->SendMessage(WM_COMMAND, lumide::kFirstExternalTool + 1);
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(u"This file is not exist.\n\"" + CString::FromUtf8(Folder("no-such-tool")).str() + u"\"", boxes[0].text);
    EXPECT_EQ(u"Error", boxes[0].caption);
    // The mask 0xF0 keeps only the icon bits of the box type, so its button flags do not matter
    // here.
    EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), boxes[0].type & 0xF0u);

    // With two tools the valid offsets are 0 and 1, so 2 is the first one past the list. The count
    // stays at 1, the box of the missing program.
    Frame()->SendMessage(WM_COMMAND, lumide::kFirstExternalTool + 2);
    EXPECT_EQ(1u, plat::headless::MessageBoxesShown().size()) << "past the list nothing happens";
}

TEST_F(ExternalTools, TheToolbarHoldsOneButtonPerToolAndLeavesWithoutTools)
{
    ASSERT_TRUE(Start());
    CXTPCommandBars* bars = Frame()->GetCommandBars();
    EXPECT_EQ(nullptr, bars->GetToolBar(lumide::IDR_TOOLBAR_EXTERNAL)) << "no tools, no toolbar";
    AddExternalTool("Lint", "/usr/bin/lint", "-q");
    AddExternalTool("Zip", "/usr/bin/zip", "");
    // The bar is asked for by hand because the tools were added after the frame had started.
    Frame()->RebuildExternalToolsBar();
    CXTPToolBar* bar = bars->GetToolBar(lumide::IDR_TOOLBAR_EXTERNAL);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(CString(u"External tools"), bar->GetTitle());
    EXPECT_TRUE(bar->IsVisible());
    ASSERT_EQ(2, bar->GetControlCount());
    EXPECT_EQ(45001, bar->GetControl(0)->GetID());
    EXPECT_EQ(CString(u"Lint\n/usr/bin/lint -q"), bar->GetControl(0)->GetTooltip());
    EXPECT_EQ(CString(u"Zip"), bar->GetControl(1)->GetCaption());
    EXPECT_EQ(CString(u"Zip\n/usr/bin/zip"), bar->GetControl(1)->GetTooltip());

    // The layout saved with the toolbar, the tools then taken away: the
    // next start shows no toolbar.
    Close();
    // The flag stays true for the stretch in which app is null and goes back to false just before
    // the next application is made.
    m_exited = true;
    app.reset();
    // The list is emptied while no application runs and is then saved. The next start therefore
    // meets a stored layout that knows the toolbar and a configuration without tools.
    _xmlNode* list = GetExternalToolsNode(GetConfigureFileItem(), false);
    Cy_XmlNode(list).RemoveAllChild(list);
    SaveConfiguration(GetConfigureFileItem());
    m_exited = false;
    app = std::make_unique<CQdStudioApp>();
    // The hooks have to be set on the new application before Start, which is when they count: no
    // real sleeping and no managers.
    app->m_hooks.sleep = [](int) {};
    app->m_hooks.startManagers = false;
    ASSERT_TRUE(Start());
    EXPECT_EQ(nullptr, Frame()->GetCommandBars()->GetToolBar(lumide::IDR_TOOLBAR_EXTERNAL));
}

}  // namespace ExternalToolsTest_ns
