// A session on fixture F as the dialog runs it over a real design grid and
// a scripted host: the edits give fixture F2 byte for byte, which xmllint
// accepts; undoing every step gives F back and redoing them F2 again.
#include "GridCtseScene.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace gridctse_test {

using namespace lumide::contents;

namespace {

bool XmllintAccepts(const std::string& text)
{
    char path[] = "/tmp/gridctse-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    FILE* file = fdopen(fd, "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    char* argv[] = {const_cast<char*>("xmllint"), const_cast<char*>("--noout"), path, nullptr};
    pid_t pid = 0;
    int status = -1;
    const bool ran = posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv, environ) == 0 &&
                     waitpid(pid, &status, 0) == pid;
    std::remove(path);
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

using GridCtseEndToEnd = GridCtseScene;

TEST_F(GridCtseEndToEnd, ASessionOnFGivesF2AndBack)
{
    ASSERT_EQ(Open(Fixture("f.xml"), "default"), IDOK);
    core->SelectTab(1);
    core->SelectTab(0);
    const std::string start = Real();

    core->OnAddColumn();
    core->OnAddBodyRow();
    // Head cells (1, 0) and (1, 1) merged, keeping their properties.
    SelectArea(kSelCell, -1, 2, 1, 2, 2);
    Grid().m_nSelectAnchorCell = CellIndex(-1, 2, 1);
    core->SetSelection(kSelCell, -1, CellIndex(-1, 2, 2));
    host.answers = {IDYES};
    core->OnMergeCells();
    // Body cell (0, 2) blue when focused, through the pane.
    SelectArea(kSelCell, 0, 0, 3, 0, 3);
    const GridCtseSelectEvent cell{0, CellIndex(0, 0, 3), 0};
    ASSERT_EQ(core->OnSelectionMessage(kMsgCellSelected, &cell), 0);
    core->SetSelectedPseudo(Cy_CSSObject::GetPseudoCode("focused"));
    GridCtsePaneNote note;
    note.name = "color";
    note.value = "blue";
    note.style = true;
    ASSERT_EQ(core->OnPropGridNotify(kPaneValueChanged, note), 0);
    host.names = {"narrow"};
    core->SelectTab(1);
    core->OnRenameFormat();
    core->SelectTab(0);
    core->OnCopyAndAddFormat();
    const int steps = core->UndoList().Count();
    ASSERT_EQ(steps, 6);
    core->SelectTab(0);
    const std::string edited = Real();

    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (update && std::string(update) == "1")
        std::ofstream(std::string(LUM_GRIDCTSE_FIXTURES) + "/f2.xml", std::ios::binary | std::ios::trunc) << edited;
    EXPECT_EQ(edited, Fixture("f2.xml"));
    EXPECT_TRUE(XmllintAccepts(edited));

    for (int i = 0; i < steps; ++i)
        core->UndoStep();
    core->SelectTab(0);
    EXPECT_EQ(Real(), start);
    EXPECT_EQ(core->FormatTabs().Texts(), (std::vector<std::string>{"default", "wide", "+"}));
    for (int i = 0; i < steps; ++i)
        core->RedoStep();
    core->SelectTab(0);
    EXPECT_EQ(Real(), edited);
    EXPECT_EQ(core->FormatTabs().Texts(), (std::vector<std::string>{"default", "narrow", "default_copy", "+"}));

    // OK hands back what was edited.
    EXPECT_EQ(core->OnOK(), IDOK);
    EXPECT_EQ(core->Contents(), edited);
}

}  // namespace gridctse_test
