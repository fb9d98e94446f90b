// Copying the grid's selection and the lists' rows to the clipboard, and
// pasting text into the grid: the exact texts, what a paste sets, skips
// and tells, and clipboard texts that are no well-formed table.
#include "TiReportScene.h"

#include "lummfc/frame/FrameIds.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/ole/COleDataObject.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

using ti_report_scene::Scene;
using ti_report_scene::TiReportTest;

namespace ti_report_clipboard_test {

// A grid of text columns A.. with the cells given row by row.
void FillGrid(CTiReportControl& report, const std::vector<std::vector<std::u16string>>& rows)
{
    for (size_t c = 0; c < rows[0].size(); ++c)
        report.AddColumn(CString(std::u16string(1, char16_t(u'A' + c)).c_str()).GetString(), 50, TIG_CELL_TEXT, 0);
    for (const auto& row : rows) {
        const int r = report.AddRow();
        for (size_t c = 0; c < row.size(); ++c)
            report.SetCellData(r, static_cast<int>(c), row[c].c_str());
    }
    report.Populate();
}

// Selects cells (row, column number) one by one, as Ctrl+clicks would.
void Select(CTiReportControl& report, const std::vector<std::pair<int, int>>& cells)
{
    report.RemoveSelectedItemAll();
    for (auto [row, column] : cells)
        report.SetSelectedItem(report.GetRows()->GetAt(row), report.GetRecordItem(row, column), TRUE);
}

std::u16string Cells(CTiReportControl& report)
{
    std::u16string out;
    for (int r = 0; r < report.GetRowCount(); ++r) {
        for (int c = 0; c < report.GetColCount(); ++c) {
            CString cell;
            report.GetCellData(r, c, cell);
            out += (c ? u"|" : u"") + std::u16string(cell.GetString());
        }
        out += u"/";
    }
    return out;
}

// A command-enabling record that keeps the answer.
class EnableProbe : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override { enabled = bOn; }
    BOOL enabled = -1;
};

}  // namespace ti_report_clipboard_test

using ti_report_clipboard_test::Cells;
using ti_report_clipboard_test::FillGrid;
using ti_report_clipboard_test::Select;

TEST_F(TiReportTest, CopyingABlockWritesTabsAndLineFeeds)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    FillGrid(report, {{u"a", u"b", u"c"}, {u"c", u"d", u""}, {u"", u"", u""}, {u"x", u"y", u"z"}});
    struct Case {
        std::vector<std::pair<int, int>> cells;
        std::u16string text;
    };
    const Case cases[] = {
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, u"a\tb\nc\td"},
        {{{3, 0}, {3, 2}}, u"x\tz"},                          // a gap adds no tab
        {{{2, 0}, {2, 1}, {3, 0}, {3, 1}}, u"\tx\ty"},        // an empty row keeps its tab, no line break
        {{{1, 1}}, u"d"},
    };
    for (const Case& c : cases) {
        Select(report, c.cells);
        EXPECT_TRUE(report.CanCopy());
        report.OnEditCopy();
        EXPECT_EQ(ti_report_scene::ClipboardText(), c.text);
    }
    report.RemoveSelectedItemAll();
    EXPECT_FALSE(report.CanCopy());
    report.SetCopyAndPaste(FALSE);
    Select(report, {{0, 0}});
    EXPECT_FALSE(report.CanCopy());
    EXPECT_FALSE(report.CanPaste());
    EXPECT_FALSE(report.CanCut());
    report.SetCopyAndPaste(TRUE);
    // Cutting needs editing allowed; the Cut command is never enabled.
    EXPECT_TRUE(report.CanCut());
    report.SetReadOnly(TRUE);
    EXPECT_FALSE(report.CanCut());
    report.SetReadOnly(FALSE);
    ti_report_clipboard_test::EnableProbe cut;
    cut.m_nID = ID_EDIT_CUT;
    cut.DoUpdate(&report, FALSE);
    EXPECT_EQ(cut.enabled, FALSE);
    // Paste is enabled with an editable focused cell and text to paste.
    ti_report_clipboard_test::EnableProbe paste;
    paste.m_nID = ID_EDIT_PASTE;
    paste.DoUpdate(&report, FALSE);
    EXPECT_EQ(paste.enabled, TRUE);
    report.RemoveSelectedItemAll();
    paste.DoUpdate(&report, FALSE);
    EXPECT_EQ(paste.enabled, FALSE);
    // The row copy of the kit: the selected cells' captions, "\r\n" after each row.
    Select(report, {{0, 1}, {0, 2}});
    EXPECT_EQ(std::u16string(report._GetSelectedRowsVisibleColsText().GetString()), u"b\tc\r\n");
}

TEST_F(TiReportTest, PastingFillsCellsFromTheFocusedOne)
{
    struct Case {
        const char16_t* clip;
        int row, column;
        const char16_t* cells;
        int changes;
    };
    const Case cases[] = {
        {u"a\tb\r\nc\t\r\n", 0, 1, u"1|a|b/4|c|6/7|8|9/", 3},
        {u"\tq\r\nr", 0, 0, u"1|2|3/4|5|6/7|8|9/", 0},              // the first line starts with a tab
        {u"p\tq\tr\ts\r\nt", 1, 1, u"1|2|3/4|p|q/7|t|9/", 3},       // cut at the last column
        {u"p\nq\nr\ns", 1, 2, u"1|2|3/4|5|p/7|8|q/", 2},             // no rows are added
        {u" u \t\tw", 0, 0, u"u||w/4|5|6/7|8|9/", 3},               // trimmed; an inner empty piece empties
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.clip).ToUtf8());
        Scene scene(TIR_CONTROL_GRID);
        CTiReportControl& report = scene.Report();
        FillGrid(report, {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}});
        report.SetCurCell(c.row, c.column);
        ti_report_scene::SetClipboardText(c.clip);
        report.OnEditPaste();
        EXPECT_EQ(Cells(report), c.cells);
        const auto changed = scene.Of(XTP_NM_REPORT_VALUECHANGED);
        EXPECT_EQ(changed.size(), static_cast<size_t>(c.changes));
        if (!changed.empty()) {
            EXPECT_EQ(changed[0].item, report.GetRecordItem(c.row, c.column));
            EXPECT_EQ(changed[0].column, report.GetColumns()->GetAt(c.column + 1));
            EXPECT_EQ(changed[0].row, report.GetRows()->GetAt(c.row));
        }
    }
    // The block grows from the anchor over the pasted cells.
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    FillGrid(report, {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
    report.SetCurCell(0, 1);
    ti_report_scene::SetClipboardText(u"a\tb\nc\td");
    report.OnEditPaste();
    EXPECT_TRUE(report.IsCellSelected(1, 2));
    EXPECT_TRUE(report.IsCellSelected(0, 1));
    EXPECT_FALSE(report.IsCellSelected(0, 0));
    // A longer later line widens the block over the rows before it, as the
    // block from the anchor to its last cell does.
    report.SetCurCell(0, 0);
    ti_report_scene::SetClipboardText(u"a\nb\tc\td");
    report.OnEditPaste();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(report.IsCellSelected(r, c)) << r << "," << c;
    EXPECT_EQ(report.GetSelectedItems().size(), 6U);
}

TEST_F(TiReportTest, PastingReadsNoFurtherThanTheClipboardsBlock)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    FillGrid(report, {{u"1", u"2"}, {u"3", u"4"}});
    // A block without a terminating zero: only its own units are read.
    const std::u16string units = u"ab\tcd";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, plat::NewGlobalBlock(units.data(), units.size() * sizeof(char16_t)));
    CloseClipboard();
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(report.PasteTextToGrid(0, 0, &data, FALSE));
    EXPECT_EQ(Cells(report), u"ab|cd/3|4/");
    // Nothing to paste into.
    EXPECT_FALSE(report.PasteTextToGrid(5, 0, &data, FALSE));
    EXPECT_FALSE(report.PasteTextToGrid(0, -1, &data, FALSE));
    report.GetRecordItem(1, 0)->SetEditable(FALSE);
    EXPECT_FALSE(report.PasteTextToGrid(1, 0, &data, FALSE));
}

TEST_F(TiReportTest, APastePastTheHeaderInformationEndsAsFailed)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    FillGrid(report, {{u"1", u"2"}});
    // A record with an item beyond the columns the control knows.
    CXTPReportRecord* record = report.GetRecords()->GetAt(0);
    record->AddItem(new CXTPReportRecordItemText(u"extra"));
    report.GetColumns()->Add(new CXTPReportColumn(3, u"Extra", 40));
    report.Populate();
    const std::u16string text = u"a\tb\tc";
    EXPECT_FALSE(report.PasteUnitsToGrid(0, 0, text.data(), text.size(), FALSE));
    EXPECT_EQ(Cells(report), u"a|b|/");
    EXPECT_EQ(record->GetItem(3)->GetCaption(nullptr), CString(u"extra"));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 2U);
}
