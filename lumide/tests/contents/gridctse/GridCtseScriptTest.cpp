// Random scripts of the editor's commands with random selections over the
// fixtures: whatever the order, the real contents always parse, a replay
// never records, and undoing every group then redoing it leaves contents
// that still parse.
#include "GridCtseScene.h"

#include <random>

namespace gridctse_test {

using namespace lumide::contents;

using GridCtseScript = GridCtseScene;

// Each seed opens the editor afresh and drives 50 steps from its own generator, so the seed in a
// failure message, run again under the same build, brings back the same script.
TEST_F(GridCtseScript, RandomCommandsKeepTheContentsWhole)
{
    using Command = void (CGridCtseCore::*)();
    const Command commands[] = {
        &CGridCtseCore::OnAddColumn,  &CGridCtseCore::OnAddHeadRow,     &CGridCtseCore::OnAddBodyRow,
        &CGridCtseCore::OnAddSummRow, &CGridCtseCore::OnAdd,            &CGridCtseCore::OnInsert,
        &CGridCtseCore::OnDelete,     &CGridCtseCore::OnCut,            &CGridCtseCore::OnCopy,
        &CGridCtseCore::OnPaste,      &CGridCtseCore::OnMergeCells,     &CGridCtseCore::OnSplitCell,
        &CGridCtseCore::OnAddFormat,  &CGridCtseCore::OnCopyAndAddFormat, &CGridCtseCore::OnDeleteFormat,
        &CGridCtseCore::OnRenameFormat, &CGridCtseCore::UndoStep,       &CGridCtseCore::RedoStep,
    };
    const std::string texts[] = {Fixture("f.xml"), Fixture("e.xml"), Sized(1, 2, 1, 3)};
    const auto parses = [](const std::string& text) {
        xmlDoc* doc = CyXmlReadMemory(text.data(), int(text.size()), "noname.xml");
        if (doc)
            xmlFreeDoc(doc);
        return doc != nullptr;
    };
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        // Seeds 1 to 4 open texts 1, 2, 0 and 1, so e.xml is run twice, under two different
        // scripts.
        ASSERT_EQ(Open(texts[seed % 3]), IDOK) << seed;
        for (int step = 0; step < 50; ++step) {
            const int kind = std::vector<int>{kSelNone, kSelCell, kSelColumn, kSelRow, kSelHeadBand, kSelBodyBand,
                                              kSelSummBand}[size_t(pick(0, 6))];
            // The band is drawn apart from the kind, so mismatched pairs come up too, such as
            // kSelHeadBand with body band 0.
            const int32_t band = std::vector<int32_t>{-1, 0, -2}[size_t(pick(0, 2))];
            // An area can start at row -1 and reach row 3 + 2 = 5 or column 6 + 2 = 8, so commands
            // also meet positions off the grid.
            const int firstRow = pick(-1, 3), firstCol = pick(0, 6);
            SelectArea(kind, band, firstRow, firstCol, firstRow + pick(0, 2), firstCol + pick(0, 2));
            // Set anew for each step, so answers one command left unused do not reach a later one.
            // The second is 1401 or 1401 + 380 = 1781.
            host.answers = {pick(0, 2), 1401 + pick(0, 1) * 380, IDYES};
            host.names = {pick(0, 1) ? "n" + std::to_string(step) : std::string("")};
            const int before = core->UndoList().Count();
            const Command command = commands[size_t(pick(0, int(std::size(commands)) - 1))];
            (core.get()->*command)();
            // Undone groups stay in the list, so a changed count would mean that the replay had
            // recorded or dropped a group.
            if (command == &CGridCtseCore::UndoStep || command == &CGridCtseCore::RedoStep)
                EXPECT_EQ(core->UndoList().Count(), before) << seed << " step " << step;
            ASSERT_TRUE(parses(Real())) << seed << " step " << step;
            ASSERT_EQ(core->FormatTabs().GetTabText(core->FormatTabs().GetItemCount() - 1), "+") << seed;
            ASSERT_EQ(core->FormatTabs().GetItemCount(), int(core->FormatEntries().size()) + 1) << seed;
        }
        // Undoing leaves the count as it is, so this makes one call per group. Groups the script
        // had already undone leave surplus calls with nothing more to undo.
        for (int i = 0; i < core->UndoList().Count(); ++i)
            core->UndoStep();
        EXPECT_TRUE(parses(Real())) << seed;
        for (int i = 0; i < core->UndoList().Count(); ++i)
            core->RedoStep();
        EXPECT_TRUE(parses(Real())) << seed;
    }
}

}  // namespace gridctse_test
