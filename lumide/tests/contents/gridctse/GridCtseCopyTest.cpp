// Copy and paste of rows and columns over a real design grid: where the
// pasted rows land, what the record says, and when the paste asks.
#include "GridCtseScene.h"

namespace gridctse_test {

using namespace lumide::contents;

// Boils the newest undo record and the band sizes down to short strings, so that one table row can
// state a whole expectation and a failure prints both sides readably.
class GridCtseCopy : public GridCtseScene {
public:
    // Joins action, id list, count and local sequence of the record's first entry: "4 body 2 4" is
    // action 4 on the body, two rows, sequence 4.
    std::string Record()
    {
        CTiUndoItem* last = core->LastUndoItem();
        // No item and an item without entries read alike, as the cancel case expects.
        if (!last || last->Count() == 0)
            return "<none>";
        return std::to_string(last->GetAction(0)) + " " + Str(last->GetIDList(0)) + " " +
               std::to_string(last->GetCount(0)) + " " + std::to_string(last->GetLocalSequence(0));
    }
    // Head, body and summary rows, then columns: two body rows pasted into 2/3/1x4 give 2/5/1x4.
    std::string Shape()
    {
        return std::to_string(core->CountHeadRows()) + "/" + std::to_string(core->CountBodyRows()) + "/" +
               std::to_string(core->CountSummRows()) + "x" + std::to_string(core->CountColumns());
    }
};

// A selection: the kind, band, sub rows and design columns of one area.
struct Sel {
    int kind;
    int32_t band;
    // Design columns run one ahead of the real ones: design column 2 holds real column 1, and in a
    // grid of four columns 0 to 5 spans a whole row.
    int startSubRow, startCol, endSubRow, endCol;
};

TEST_F(GridCtseCopy, PastedRowsAndColumnsLandAndAreRecorded)
{
    constexpr int kAppend = 1401, kInsert = 1781;
    // H = 2, B = 3, S = 1, four columns.
    const struct {
        const char* what;
        Sel copy, paste;
        int answer;
        // An append records the last new row, an insert the first: two rows added behind body rows
        // 0 to 2 become 3 and 4 and record 4, while an insert at 1 records 1. The landed fragment
        // is matched as text, and the grid leaves out a row or col of 0, so its attributes and
        // indentation must match exactly.
        std::string shape, record, landed;
    } cases[] = {
        {"body rows, append", {kSelRow, 0, 0, 0, 1, 5}, {kSelRow, 0, 1, 0, 1, 5}, kAppend, "2/5/1x4", "4 body 2 4",
         "<Cell row=\"3\" text=\"b00\"/>\n    <Cell row=\"3\" col=\"1\" text=\"b01\"/>"},
        {"body rows, insert at 1", {kSelRow, 0, 0, 0, 1, 5}, {kSelRow, 0, 1, 0, 1, 5}, kInsert, "2/5/1x4",
         "5 body 2 1", "<Cell row=\"1\" col=\"1\" text=\"b01\"/>\n    <Cell row=\"1\" col=\"2\" text=\"b02\"/>\n    "
                       "<Cell row=\"1\" col=\"3\" text=\"b03\"/>\n    <Cell row=\"2\" text=\"b10\"/>"},
        {"summary row, append", {kSelRow, -2, 0, 0, 0, 5}, {kSelRow, -2, 0, 0, 0, 5}, kAppend, "2/3/2x4",
         "4 summ 1 1", "<Cell row=\"1\" col=\"3\" text=\"s03\"/>"},
        {"column, insert", {kSelColumn, -1, 0, 2, 0, 2}, {kSelColumn, -1, 0, 4, 0, 4}, kInsert, "2/3/1x5",
         "5 column 1 4", "<Cell row=\"1\" col=\"3\" text=\"h11\"/>"},
        {"column, append", {kSelColumn, -1, 0, 1, 0, 1}, {kSelColumn, -1, 0, 2, 0, 2}, kAppend, "2/3/1x5",
         "4 column 1 4", "<Cell row=\"1\" col=\"4\" text=\"h10\"/>"},
        {"head row, append", {kSelRow, -1, 1, 0, 1, 5}, {kSelRow, -1, 2, 0, 2, 5}, kAppend, "3/3/1x4", "4 head 1 3",
         "<Cell row=\"2\" col=\"3\" text=\"h03\"/>"},
        {"body rows into the body band, insert", {kSelRow, 0, 1, 0, 2, 5}, {kSelBodyBand, 0, 0, 0, 0, 0}, kInsert,
         "2/5/1x4", "5 body 2 0", "<Band id=\"body\">\n    <Cell text=\"b10\"/>"},
        {"body rows into the body band, append", {kSelRow, 0, 0, 0, 0, 5}, {kSelBodyBand, 0, 0, 0, 0, 0}, kAppend,
         "2/4/1x4", "4 body 1 3", "<Cell row=\"3\" col=\"3\" text=\"b03\"/>"},
        {"cancel", {kSelRow, 0, 0, 0, 1, 5}, {kSelRow, 0, 1, 0, 1, 5}, 0, "2/3/1x4", "<none>", "text=\"b22\""},
    };
    for (const auto& c : cases) {
        // Opening afresh restores 2/3/1x4 and empties the undo list; otherwise the cancel case
        // would read the record of the case before it.
        ASSERT_EQ(Open(Sized(2, 3, 1, 4)), IDOK) << c.what;
        SelectArea(c.copy.kind, c.copy.band, c.copy.startSubRow, c.copy.startCol, c.copy.endSubRow, c.copy.endCol);
        core->OnCopy();
        EXPECT_TRUE(core->IsCopied()) << c.what;
        // The body band is selected as a whole, so the sub rows and columns of the table row go
        // unused here.
        if (c.paste.kind == kSelBodyBand)
            core->SetSelection(kSelBodyBand, 0, 0);
        else
            SelectArea(c.paste.kind, c.paste.band, c.paste.startSubRow, c.paste.startCol, c.paste.endSubRow,
                       c.paste.endCol);
        // The host is shared by the cases, so its log is emptied to leave just the question of
        // this paste.
        host.asked.clear();
        host.answers = {c.answer};
        core->OnPaste();
        EXPECT_EQ(host.asked, (std::vector<std::string>{"paste"})) << c.what;
        EXPECT_EQ(Shape(), c.shape) << c.what;
        EXPECT_EQ(Record(), c.record) << c.what;
        const std::string real = Real();
        EXPECT_NE(real.find(c.landed), std::string::npos) << c.what << "\n" << real;
        // A cancelled paste has no record whose cell handles could be looked up.
        if (c.answer != 0)
            EXPECT_NE(core->CellInfoHandles(core->LastUndoItem()), nullptr) << c.what;
    }
}

TEST_F(GridCtseCopy, NothingCopiedOrACellSelectedAsksNothing)
{
    ASSERT_EQ(Open(Sized(2, 3, 1, 4)), IDOK);
    const std::string before = Real();
    // Both kinds that can be pasted are tried before anything was copied.
    for (const Sel& s : {Sel{kSelRow, 0, 0, 0, 0, 5}, Sel{kSelColumn, -1, 0, 1, 0, 1}}) {
        SelectArea(s.kind, s.band, s.startSubRow, s.startCol, s.endSubRow, s.endCol);
        core->OnPaste();
    }
    // Copy takes rows and columns only; a cell selected pastes nothing.
    SelectArea(kSelCell, 0, 0, 1, 0, 1);
    core->OnCopy();
    EXPECT_FALSE(core->IsCopied());
    // Now there is a copy, so the selected cell alone must stop the paste.
    SelectArea(kSelRow, 0, 0, 0, 0, 5);
    core->OnCopy();
    SelectArea(kSelCell, 0, 0, 1, 0, 1);
    core->OnPaste();
    // The log was not cleared in between, so this covers all the pastes above.
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(Real(), before);
}

}  // namespace gridctse_test
