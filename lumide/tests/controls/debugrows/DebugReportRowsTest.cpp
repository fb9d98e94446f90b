// The debugger report lists' rows: expressions of nested rows, the watch
// list's deletion that always keeps the free last row, the variables list
// that deletes nothing, and read-only child names in the watch list.
#include "tests/controls/ControlsHarness.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumide/controls/debugrows/DebugReportRows.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace lumide::controls;

namespace DebugReportRowsTest {

// Runs the row helpers on a real report control placed in the fixture's holder window. Each test
// calls Make first, adds rows through AddRootRow and AddChildRow, and reads them back from the
// records. Where both modes matter, the same steps run once for each, so a different outcome comes
// from the mode alone.
class DebugReportRowsSuite : public controlsharness::HolderTest {
protected:
    // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
    void Make(CTiReportControl& report)
    {
        ASSERT_TRUE(report.Create(CRect(0, 0, 380, 280), &holder, 200, WS_CHILD | WS_VISIBLE, TIR_CONTROL_EDITLIST));
        // The order of the two calls fixes the column indexes the tests rely on: 0 is the name, 1
        // the value.
        report.AddColumn(u"Name", 120, TIG_CELL_TEXT, 0);
        report.AddColumn(u"Value", 120, TIG_CELL_TEXT, 0);
    }
    static std::vector<std::u16string> TopNames(CTiReportControl& report)
    {
        std::vector<std::u16string> names;
        // Walks the top-level records only, so a nested row does not show up in the result.
        for (int i = 0; i < report.GetRecords()->GetCount(); ++i) {
            CString name;
            report.GetCellData(report.GetRecords()->GetAt(i), 0, name);
            names.emplace_back(name.GetString());
        }
        return names;
    }
};

TEST_F(DebugReportRowsSuite, ExpressionsNameNestedMembers)
{
    CTiReportControl report;
    Make(report);
    ASSERT_TRUE(AddRootRow(report, kDebugWatchMode, u"o"));
    CXTPReportRecord* top = report.GetRecords()->GetAt(0);
    ASSERT_TRUE(AddChildRow(report, kDebugWatchMode, top, u"a", u"[object]"));
    CXTPReportRecord* child = top->GetChilds()->GetAt(0);
    ASSERT_TRUE(AddChildRow(report, kDebugWatchMode, child, u"b", u"3"));
    CXTPReportRecord* grandchild = child->GetChilds()->GetAt(0);
    // The root's name stands bare and each level below adds its own as a quoted index, so b under
    // a under o gives o["a"]["b"].
    EXPECT_EQ(GetRowExpression(report, top), CString(u"o"));
    EXPECT_EQ(GetRowExpression(report, child), CString(u"o[\"a\"]"));
    EXPECT_EQ(GetRowExpression(report, grandchild), CString(u"o[\"a\"][\"b\"]"));
    EXPECT_TRUE(GetRowExpression(report, nullptr).IsEmpty());
    CString value;
    report.GetCellData(grandchild, 1, value);
    EXPECT_EQ(value, CString(u"3"));
    // A child needs a parent record; null is refused with false.
    EXPECT_FALSE(AddChildRow(report, kDebugWatchMode, nullptr, u"x", u"y"));
}

TEST_F(DebugReportRowsSuite, ChildNamesAreReadOnlyOnlyInTheWatchList)
{
    for (int mode : {kDebugWatchMode, kDebugVariablesMode}) {
        CTiReportControl report;
        Make(report);
        ASSERT_TRUE(AddRootRow(report, mode, u"o"));
        CXTPReportRecord* top = report.GetRecords()->GetAt(0);
        ASSERT_TRUE(AddChildRow(report, mode, top, u"a", u"1"));
        CXTPReportRecordItem* name = report.GetChildRecordItem(top, 0, 0);
        ASSERT_NE(name, nullptr);
        // IsEditable gives a BOOL, so it is compared with FALSE before it is matched against a
        // bool.
        EXPECT_EQ(name->IsEditable() != FALSE, mode == kDebugVariablesMode) << mode;
        // With a null parent the same call addresses the top-level records.
        CXTPReportRecordItem* rootName = report.GetChildRecordItem(nullptr, 0, 0);
        ASSERT_NE(rootName, nullptr);
        EXPECT_TRUE(rootName->IsEditable());
        // The next turn creates a report with the same id under the same holder, so this one goes
        // first.
        report.DestroyWindow();
    }
}

TEST_F(DebugReportRowsSuite, DeletingSelectedWatchRowsKeepsTheFreeLastRow)
{
    for (int mode : {kDebugWatchMode, kDebugVariablesMode}) {
        CTiReportControl report;
        Make(report);
        for (const char16_t* name : {u"a", u"b", u"c", u""})
            ASSERT_TRUE(AddRootRow(report, mode, name));
        // Record 1 is "b", so a row with a child is among those to be deleted.
        ASSERT_TRUE(AddChildRow(report, mode, report.GetRecords()->GetAt(1), u"m", u"1"));
        // The rows selected below are built from the records here; without this there would be
        // nothing to select.
        report.Populate();
        CXTPReportSelectedRows* selected = report.GetSelectedRows();
        // The free last row is selected too, so its survival in the watch list comes from the
        // deletion and not from the selection.
        for (int r = 0; r < report.GetRows()->GetCount(); ++r)
            selected->Add(report.GetRows()->GetAt(r));
        DeleteSelectedWatchRows(report, mode);
        if (mode == kDebugWatchMode)
            EXPECT_EQ(TopNames(report), std::vector<std::u16string>{u""});
        else
            EXPECT_EQ(TopNames(report), (std::vector<std::u16string>{u"a", u"b", u"c", u""}));
        report.DestroyWindow();
    }
}

}  // namespace DebugReportRowsTest
