// Rows, columns and bands added, inserted, deleted and cut over a real
// design grid, with the records each command leaves and the questions it
// asks.
#include "GridCtseScene.h"

#include "lumide/contents/core/SaveXmlDocText.h"

namespace gridctse_test {

using namespace lumide::contents;

// Runs the add, insert, delete, cut and copy commands on formats generated by Sized and checks the
// resulting row and column counts, the undo record and the questions asked. Since Sized puts band
// letter, row and column into each cell's text, a moved or lost cell can be recognised in the
// saved format. Every test opens a format, sets the selection the command is to read, and then
// calls the command on the core. The last group in the undo list is what Record reads, and only
// its first record.
class GridCtseRows : public GridCtseScene {
public:
    CTiUndoItem* Last() { return core->LastUndoItem(); }
    // "action id count localseq" of the last record.
    std::string Record()
    {
        // A cancelled command leaves no group in a newly opened core, which reads the same as an
        // empty one.
        if (!Last() || Last()->Count() == 0)
            return "<none>";
        return std::to_string(Last()->GetAction(0)) + " " + Str(Last()->GetIDList(0)) + " " +
               std::to_string(Last()->GetCount(0)) + " " + std::to_string(Last()->GetLocalSequence(0));
    }
    // Head, body, summary rows and columns.
    std::string Shape()
    {
        return std::to_string(core->CountHeadRows()) + "/" + std::to_string(core->CountBodyRows()) + "/" +
               std::to_string(core->CountSummRows()) + "x" + std::to_string(core->CountColumns());
    }
};

TEST_F(GridCtseRows, CommandsChangeTheFormatAndRecordDesignPositions)
{
    // In the records, action 5 adds and 6 deletes, followed by band or column, count and position.
    // Positions are design positions: three columns plus the label column put an added one at 4,
    // and one head row plus the label row puts the next at 2, but a body of two rows has no label
    // row and gives 2. The count follows the selection, so a head band of 2 rows gains 2. An empty
    // band still leaves a record, with count 0. For a cell selection the host is asked first: 2
    // takes rows, 0 cancels.
    const struct {
        const char* what;
        std::string text;
        std::function<void(GridCtseRows&)> select;
        void (CGridCtseCore::*command)();
        std::vector<int> answers;
        std::string shape, record;
    } cases[] = {
        {"add column on 3", Sized(1, 2, 0, 3), nullptr, &CGridCtseCore::OnAddColumn, {}, "1/2/0x4", "5 column 1 4"},
        {"add head row on 1", Sized(1, 2, 0, 3), nullptr, &CGridCtseCore::OnAddHeadRow, {}, "2/2/0x3", "5 head 1 2"},
        {"add body row on 2", Sized(1, 2, 0, 3), nullptr, &CGridCtseCore::OnAddBodyRow, {}, "1/3/0x3", "5 body 1 2"},
        {"add summ row on 0", Sized(1, 2, 0, 3), nullptr, &CGridCtseCore::OnAddSummRow, {}, "1/2/1x3", "5 summ 1 0"},
        {"add, head band of 2", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.core->SetSelection(kSelHeadBand, -1, 0); },
         &CGridCtseCore::OnAdd, {}, "4/3/1x4", "5 head 2 3"},
        {"add, two columns", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelColumn, -1, 0, 2, 0, 3); },
         &CGridCtseCore::OnAdd, {}, "2/3/1x6", "5 column 2 5"},
        {"add, cell: rows", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelCell, 0, 1, 1, 2, 1); },
         &CGridCtseCore::OnAdd, {2}, "2/5/1x4", "5 body 2 3"},
        {"add, cell: cancel", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelCell, 0, 1, 1, 1, 1); },
         &CGridCtseCore::OnAdd, {0}, "2/3/1x4", "<none>"},
        {"insert, no sub row", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelRow, 0, -1, 0, -1, 5); },
         &CGridCtseCore::OnInsert, {}, "2/4/1x4", "5 body 1 0"},
        {"insert two columns", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelColumn, -1, 0, 2, 0, 3); },
         &CGridCtseCore::OnInsert, {}, "2/3/1x6", "5 column 2 2"},
        {"insert, body band", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.core->SetSelection(kSelBodyBand, 0, 0); },
         &CGridCtseCore::OnInsert, {}, "2/6/1x4", "5 body 3 0"},
        {"insert, empty summ band", Sized(2, 3, 0, 4),
         [](GridCtseRows& t) { t.core->SetSelection(kSelSummBand, -2, 0); }, &CGridCtseCore::OnInsert, {}, "2/3/0x4",
         "5 summ 0 0"},
        {"insert, head band", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.core->SetSelection(kSelHeadBand, -1, 0); },
         &CGridCtseCore::OnInsert, {}, "4/3/1x4", "5 head 2 1"},
        {"delete, head band of 3", Sized(3, 3, 1, 4),
         [](GridCtseRows& t) { t.core->SetSelection(kSelHeadBand, -1, 0); }, &CGridCtseCore::OnDelete, {}, "0/3/1x4",
         "6 head 3 1"},
        {"delete, body band of 3", Sized(3, 3, 1, 4),
         [](GridCtseRows& t) { t.core->SetSelection(kSelBodyBand, 0, 0); }, &CGridCtseCore::OnDelete, {}, "3/0/1x4",
         "6 body 3 0"},
        {"delete, empty body band", Sized(2, 0, 1, 4),
         [](GridCtseRows& t) { t.core->SetSelection(kSelBodyBand, 0, 0); }, &CGridCtseCore::OnDelete, {}, "2/0/1x4",
         "6 body 0 0"},
        {"delete two body rows", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelRow, 0, 1, 0, 2, 5); },
         &CGridCtseCore::OnDelete, {}, "2/1/1x4", "6 body 2 1"},
        {"delete a column", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelColumn, -1, 0, 2, 0, 2); },
         &CGridCtseCore::OnDelete, {}, "2/3/1x3", "6 column 1 2"},
        {"delete, cell: cancel", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelCell, 0, 1, 1, 1, 1); },
         &CGridCtseCore::OnDelete, {0}, "2/3/1x4", "<none>"},
        {"cut, cell: rows", Sized(2, 3, 1, 4), [](GridCtseRows& t) { t.SelectArea(kSelCell, 0, 1, 1, 1, 1); },
         &CGridCtseCore::OnCut, {2}, "2/2/1x4", "6 body 1 1"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Open(c.text), IDOK) << c.what;
        host.asked.clear();
        host.answers.assign(c.answers.begin(), c.answers.end());
        // No selection function means the command runs on the state Open leaves, as the four
        // direct add commands need no selection.
        if (c.select)
            c.select(*this);
        (core.get()->*c.command)();
        EXPECT_EQ(Shape(), c.shape) << c.what;
        EXPECT_EQ(Record(), c.record) << c.what;
        // Works both ways: a command that asks without need and one that fails to ask are both
        // caught, since each case lists exactly the answers it expects to use.
        EXPECT_EQ(host.asked.size(), c.answers.size()) << c.what;
        const std::string real = Real();
        // Whatever the command did, the contents must still be well-formed XML. The parsed
        // document belongs to the test and is freed here.
        xmlDoc* parsed = CyXmlReadMemory(real.data(), int(real.size()), "noname.xml");
        EXPECT_NE(parsed, nullptr) << c.what;
        if (parsed)
            xmlFreeDoc(parsed);
    }
}

TEST_F(GridCtseRows, WhereTheNewRowsAndColumnsGo)
{
    // Insert with no sub row selected: a new first body row.
    ASSERT_EQ(Open(Sized(1, 2, 0, 2)), IDOK);
    // Sub row -1 stands for a body row selection without a sub row, and Insert then puts the new
    // row at position 0.
    SelectArea(kSelRow, 0, -1, 0, -1, 3);
    core->OnInsert();
    EXPECT_EQ(Grid().m_current.m_nRow, 0);
    const std::string real = Real();
    // b00 was written with row 0 and now sits in row 1, which proves the new row went in above it.
    // Column 0 is left out of the saved cell.
    EXPECT_NE(real.find("<Cell row=\"1\" text=\"b00\"/>"), std::string::npos) << real;

    // Cut of a column copies it before deleting it.
    ASSERT_EQ(Open(Sized(1, 1, 0, 3)), IDOK);
    SelectArea(kSelColumn, -1, 0, 2, 0, 2);
    core->OnCut();
    EXPECT_TRUE(core->IsCopied());
    EXPECT_EQ(Grid().GetCopyColCount(), 1);
    // Design column 2 is gone from the three, while the copy keeps its one column for a paste.
    EXPECT_EQ(core->CountColumns(), 2);
}

TEST_F(GridCtseRows, DeletingEveryColumnRecordsTheWholeFormat)
{
    ASSERT_EQ(Open(Sized(1, 1, 0, 2)), IDOK);
    SelectArea(kSelColumn, -1, 0, 1, 0, 2);
    core->OnDelete();
    EXPECT_EQ(core->CountColumns(), 0);
    ASSERT_EQ(core->UndoList().Count(), 1);
    // With no column left there is nothing to put single columns back into, so the record is
    // action 10 with the format's id, and it holds the former format as a node.
    EXPECT_EQ(Last()->GetAction(0), 10);
    EXPECT_EQ(Str(Last()->GetIDList(0)), "default");
    // As with attribute values, index 1 is the state before the command. The format is the first
    // element inside that node.
    xmlNode* format = xmlFirstElementChild(Last()->GetXmlUndoNode(0, 1));
    ASSERT_NE(format, nullptr);
    const std::string held = SaveXmlDocText(format);
    EXPECT_NE(held.find("text=\"h01\""), std::string::npos) << held;
    // No cell info is kept for it.
    EXPECT_EQ(core->CellInfoHandles(Last()), nullptr);
}

TEST_F(GridCtseRows, CellInfosLiveAsLongAsTheirGroup)
{
    ASSERT_EQ(Open(Sized(1, 3, 0, 2)), IDOK);
    // With room for one group, the next command must drop the delete's group.
    core->UndoList().SetMaxUndo(1);
    SelectArea(kSelRow, 0, 0, 0, 1, 3);
    core->OnDelete();
    // Copied, because the group and its handle list are gone after the next command, while the
    // handles are still needed to ask the grid. Deleting two rows of two cells gives two handles,
    // one for each row.
    const std::vector<int32_t> handles = *core->CellInfoHandles(Last());
    ASSERT_EQ(handles.size(), 2u);
    for (int32_t handle : handles)
        EXPECT_NE(Grid().CellInfoOf(handle), nullptr);
    // The next group pushes that one out of the list: its records go.
    core->OnAddColumn();
    for (int32_t handle : handles)
        EXPECT_EQ(Grid().CellInfoOf(handle), nullptr);
}

TEST_F(GridCtseRows, ReadOnlyChangesNothing)
{
    ASSERT_EQ(Open(Sized(2, 3, 1, 4), "", true), IDOK);
    const std::string before = Real();
    // Without answers the host would cancel every question, and a command could leave the format
    // alone for that reason only. With them, only the read-only state can stop it.
    host.answers = {1, 1, 1, 1};
    for (int kind : {kSelCell, kSelColumn, kSelRow, kSelHeadBand, kSelBodyBand, kSelSummBand}) {
        SelectArea(kind, 0, 0, 1, 1, 2);
        // All ten commands run under each of the six selection kinds. Nothing is cleared between
        // them, so a single change, undo group or question would show in the checks after the
        // loops.
        for (auto command : {&CGridCtseCore::OnAddColumn, &CGridCtseCore::OnAddHeadRow, &CGridCtseCore::OnAddBodyRow,
                             &CGridCtseCore::OnAddSummRow, &CGridCtseCore::OnAdd, &CGridCtseCore::OnInsert,
                             &CGridCtseCore::OnDelete, &CGridCtseCore::OnCut, &CGridCtseCore::OnCopy,
                             &CGridCtseCore::OnPaste})
            (core.get()->*command)();
    }
    EXPECT_EQ(Real(), before);
    EXPECT_EQ(core->UndoList().Count(), 0);
    EXPECT_TRUE(host.asked.empty());
}

}  // namespace gridctse_test
