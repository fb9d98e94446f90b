// The debugger's report control over the headless window layer: the
// report shows the request chain's records after each step (values, the
// tree and its expansion), and the watch list's member names stay
// read-only.
#include "lumide/debugger/ui/CQDDebugRptCtrl.h"

#include "lumide/controls/debugrows/DebugReportRows.h"
#include "tests/debugger/RecordingRequests.h"
#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::debugger;
using lumide::controls::kDebugVariablesMode;
using lumide::controls::kDebugWatchMode;

using test::List;
using test::RecordingRequests;

namespace {

// Each test builds a report of its own in one of the two modes, feeds it answers as the runtime
// would give them, and compares two things: the rows shown and the requests recorded.
class DebugReport : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    }
    void TearDown() override
    {
        for (CQDDebugRptCtrl* report : made)
            report->DestroyWindow();
        holder.DestroyWindow();
        WizardTest::TearDown();
    }
    void Make(CQDDebugRptCtrl& report)
    {
        ASSERT_TRUE(report.Create(CRect(0, 0, 380, 280), &holder, 1091, WS_CHILD | WS_VISIBLE, TIR_CONTROL_EDITLIST));
        report.AddColumn(u"Name", 30, TIG_CELL_TEXT, 0);
        report.AddColumn(u"Value", 180, TIG_CELL_TEXT, 0);
        // Column 0 carries the tree, so members open below the name of their object.
        report.SetTreeColumn(0, TRUE);
        made.push_back(&report);
    }
    // The visible rows as "name=value", children indented by "  ".
    static std::vector<std::string> Shown(CQDDebugRptCtrl& report)
    {
        std::vector<std::string> rows;
        // Goes through the rows, not the records: a member of a closed row has a record but no
        // row, and so does not appear.
        for (int i = 0; i < report.GetRows()->GetCount(); ++i) {
            CXTPReportRecord* record = report.GetRows()->GetAt(i)->GetRecord();
            std::string indent;
            // Two spaces for each ancestor, so the indent gives the depth.
            for (CXTPReportRecord* up = record->GetParentRecord(); up; up = up->GetParentRecord())
                indent += "  ";
            CString name, value;
            report.GetCellData(record, 0, name);
            report.GetCellData(record, 1, value);
            rows.push_back(indent + name.ToUtf8() + "=" + value.ToUtf8());
        }
        return rows;
    }

    CWnd holder;
    RecordingRequests requests;
    std::vector<CQDDebugRptCtrl*> made;
};

TEST_F(DebugReport, ShowsTheChainAfterEachStep)
{
    CQDDebugRptCtrl report(kDebugVariablesMode, requests);
    Make(report);
    // The argument is the depth of a row. The kind returned starts the request text, as in
    // "variableset" and "variable2set" below.
    EXPECT_EQ("variable", report.GetRequestKind(0));
    EXPECT_EQ("variable2", report.GetRequestKind(1));

    // The fill sends the first request for "a", using the reference after the colon, "o3#0". Each
    // answer then triggers the next step: members, then the type name, then the same two for "b",
    // and "refresh next" at the end.
    report.Fill(List({{"n", "1"}, {"a", "[object]_request:o3#0"}, {"b", "[object]_request:o2#1"}}));
    EXPECT_EQ((std::vector<std::string>{"n=1", "a=[object]_request:o3#0", "b=[object]_request:o2#1"}),
              Shown(report));
    report.AddMembers(List({{"x", "1"}, {"y", "2"}, {"z", "[object]_request:o1#2"}}));
    report.SetRequestType("ObjectArray");
    // An empty member list is an answer too; without it the type of "b" would not be asked for.
    report.AddMembers(List({}));
    report.SetRequestType("Form");
    EXPECT_EQ((std::vector<std::string>{"variableset o3#0", "variable2set a.__proto__._type_name", "variableset o2#1",
                                        "variable2set b.__proto__._type_name",
                                        "refresh next"}),
              requests.sent);
    // Members are not shown until their row opens.
    EXPECT_EQ((std::vector<std::string>{"n=1", "a=[ObjectArray : 3]", "b=[Form]"}), Shown(report));

    // Opening "a" first resolves its unresolved member; the row opens once
    // the requests are done.
    requests.sent.clear();
    CXTPReportRecord* a = report.GetRecords()->GetAt(1);
    // TRUE goes with a row that does not open yet: "a.z" still holds a reference, so the rows stay
    // at three until both of its answers are in.
    EXPECT_TRUE(report.OnRowExpanding(a));
    EXPECT_EQ(3u, Shown(report).size());
    report.AddMembers(List({{"0", "7"}}));
    // An empty type name still completes the request. "z" is then shown as "[...]", and its own
    // member "0" stays hidden because "z" is closed.
    report.SetRequestType("");
    EXPECT_EQ((std::vector<std::string>{"variableset o1#2", "variable2set a.z.__proto__._type_name", "refresh next"}), requests.sent);
    EXPECT_EQ((std::vector<std::string>{"n=1", "a=[ObjectArray : 3]", "  x=1", "  y=2", "  z=[...]", "b=[Form]"}),
              Shown(report));
    // The row is looked up again by index, so the check does not depend on the pointer "a"
    // surviving the refill of the report. The path joins the names from the top row down with
    // dots.
    EXPECT_EQ("a.z", CQDDebugRptCtrl::GetExpressionPath(report.RecordOf(report.GetRecords()->GetAt(1)->GetChilds()->GetAt(2))));

    // A fill replaces every row.
    report.Fill(List({{"m", "2"}}));
    EXPECT_EQ((std::vector<std::string>{"m=2"}), Shown(report));
}

TEST_F(DebugReport, WatchListRowsAndTheRepopulateMessage)
{
    CQDDebugRptCtrl report(kDebugWatchMode, requests);
    Make(report);
    EXPECT_EQ("watch", report.GetRequestKind(0));
    // Depth 3 still gives "watch2", so the 2 marks a member row and does not count levels.
    EXPECT_EQ("watch2", report.GetRequestKind(3));
    DebugRecord* obj = report.AddExpressionRow("obj");
    report.AddExpressionRow("");
    report.AddChildRow(obj, "a", "1");
    CXTPReportRecord* top = report.GetRecords()->GetAt(0);
    // RecordOf leads from a row's report record back to the chain record it shows.
    ASSERT_EQ(obj, report.RecordOf(top));
    // The first argument is the parent record: null means a top row, whose expression may be
    // edited, while a row below "obj" is a member with a fixed name.
    EXPECT_TRUE(report.GetChildRecordItem(nullptr, 0, 0)->IsEditable());
    EXPECT_FALSE(report.GetChildRecordItem(top, 0, 0)->IsEditable());

    // Members set by expression name through the request table.
    report.AddRequestInfo("obj", obj, 1);
    report.SetValueByName("obj", "[Object]");
    report.ResetChildrenByName("obj", 0);
    report.ResetChildrenByName("obj", 1);
    EXPECT_EQ("obj=[Object]", Shown(report)[0]);
    // The member "a" added earlier is gone, and a single placeholder row stands in its place.
    ASSERT_EQ(1, report.GetRecords()->GetAt(0)->GetChilds()->GetCount());
    CString child;
    report.GetCellData(report.GetRecords()->GetAt(0)->GetChilds()->GetAt(0), 0, child);
    EXPECT_EQ("Loading...", child.ToUtf8());

    // Marked for evaluation again, every row but the last is asked for in
    // order.
    report.ResetWatches(0);
    EXPECT_EQ((std::vector<std::string>{"obj=", "="}), Shown(report));
    EXPECT_EQ(0, report.RequestNext());
    EXPECT_EQ("watchset obj", requests.sent.back());

    // The variables list resets no watches.
    CQDDebugRptCtrl variables(kDebugVariablesMode, requests);
    Make(variables);
    variables.AddValueRow("v", "1");
    variables.ResetWatches(0);
    // The value "1" is still there, whereas in watch mode the same call blanked it.
    EXPECT_EQ((std::vector<std::string>{"v=1"}), Shown(variables));
}

} // namespace
