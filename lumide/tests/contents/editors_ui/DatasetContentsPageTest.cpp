// The dataset contents page headless under a window standing for its view:
// the lists' columns and drop-downs, the two splitters dragged by the mouse
// with the blocks below them following and no list under 60 pixels, the
// share of a taller page each list gets, the buttons' clicks and the lists'
// notifications reaching the view, and the page's picture.
#include "lumide/contents/ui/DatasetContents.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "tests/wizards/base/WizardHarness.h"

#include "lumuikit/KitMessages.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dataset_page_test {

using namespace lumide;

// The view's stand-in: logs the commands and notifications it is sent.
class ViewStandIn : public CWnd {
public:
    ViewStandIn() { CreateEx(0, nullptr, u"View", WS_POPUP | WS_VISIBLE, 20, 20, 700, 600, nullptr, nullptr); }
    ~ViewStandIn() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    std::vector<std::string> heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            heard.push_back("command " + std::to_string(LOWORD(wParam)));
        else if (message == WM_NOTIFY) {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            heard.push_back("notify " + std::to_string(header->idFrom) + " " + std::to_string(int(header->code)));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct Scene {
    wizardharness::ImageListsForTest images;
    ViewStandIn view;
    CDatasetContents page;
    Scene()
    {
        page.SetOwnerView(&view);
        page.Create(kIdDatasetContentsPage, &view);
        page.MoveWindow(0, 0, 600, 520);
        page.ShowWindow(SW_SHOW);
        wizardharness::Pump();
    }
    CRect At(int id) { return wizardharness::ChildRect(page.GetSafeHwnd(), id); }
    void Drag(CWnd& bar, int dy)
    {
        plat::headless::AdvanceClock(1000);
        CRect r;
        bar.GetWindowRect(&r);
        const CPoint from(r.CenterPoint().x, r.top);
        plat::headless::MouseMove(from.x, from.y);
        plat::headless::MouseDown(from.x, from.y);
        wizardharness::Pump();
        plat::headless::MouseMove(from.x, from.y + dy);
        wizardharness::Pump();
        plat::headless::MouseUp(from.x, from.y + dy);
        wizardharness::Pump();
    }
};

std::vector<std::string> Captions(CTiReportControl& list)
{
    std::vector<std::string> captions;
    for (int c = 0; c < list.GetColCount(); ++c) {
        CString text;
        list.GetHeaderData(0, c, text);
        captions.push_back(text.ToUtf8());
    }
    return captions;
}

std::string Choices(CTiReportControl& list, const char16_t* caption)
{
    const int c = list.GetColumnIndex(caption);
    CXTPReportColumn* column = c < 0 ? nullptr : list.GetColumns()->GetAt(c + list.GetFixedColumnCount());
    if (!column)
        return "(none)";
    std::string joined;
    CXTPReportRecordItemConstraints* all = column->GetEditOptions()->GetConstraints();
    for (int k = 0; k < all->GetCount(); ++k)
        joined += (k ? "," : "") + all->GetAt(k)->m_strConstraint.ToUtf8();
    return joined;
}

using DatasetContentsPage = wizardharness::WizardTest;

TEST_F(DatasetContentsPage, ListsOfferTheColumnsAndTheirDropDowns)
{
    Scene scene;
    CDatasetContents& page = scene.page;
    EXPECT_EQ(Captions(page.m_wndConstList), (std::vector<std::string>{"id", "type", "size", "value"}));
    EXPECT_EQ(Captions(page.m_wndColumnsList), (std::vector<std::string>{"id", "type", "size", "prop", "sumtext"}));
    EXPECT_TRUE(Captions(page.m_wndRowsList).empty());
    const char* types = "STRING,INT,FLOAT,BIGDECIMAL,DATE,TIME,DATETIME,BLOB";
    EXPECT_EQ(Choices(page.m_wndConstList, u"type"), types);
    EXPECT_EQ(Choices(page.m_wndColumnsList, u"type"), types);
    EXPECT_EQ(Choices(page.m_wndColumnsList, u"prop"), "NONE,COUNT,SUM,MAX,MIN,AVG,TEXT,KEY");
    EXPECT_EQ(Choices(page.m_wndConstList, u"value"), "");
    // Each list sits where its placeholder was, which is gone.
    for (int id : {kIdDatasetConstList, kIdDatasetColumnsList, kIdDatasetRowsList}) {
        CWnd* list = page.GetDlgItem(id);
        ASSERT_NE(list, nullptr);
        EXPECT_NE(dynamic_cast<CTiReportControl*>(list), nullptr) << id;
        EXPECT_TRUE(list->IsWindowVisible()) << id;
    }
}

TEST_F(DatasetContentsPage, SplittersMoveTheBlockBelowAndKeepEveryListSixtyHigh)
{
    const struct {
        int bar;        // 0 the first, 1 the second
        int dy;
        bool farAway;   // dragged past its limit
    } rows[] = {
        {0, 20, false},
        {0, -20, false},
        {1, 20, false},
        {0, 400, true},
        {0, -400, true},
        {1, 400, true},
        {1, -400, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.bar) + " by " + std::to_string(row.dy));
        Scene scene;
        CDatasetContents& page = scene.page;
        const int above = row.bar == 0 ? kIdDatasetConstList : kIdDatasetColumnsList;
        const int below = row.bar == 0 ? kIdDatasetColumnsList : kIdDatasetRowsList;
        const std::vector<int> follow = row.bar == 0
            ? std::vector<int>{kIdDatasetColumnsLabel, kIdDatasetAddColumn, kIdDatasetInsertColumn, kIdDatasetDeleteColumns}
            : std::vector<int>{kIdDatasetRowsLabel, kIdDatasetAddRow, kIdDatasetInsertRow, kIdDatasetDeleteRows};
        const std::vector<int> still = row.bar == 0
            ? std::vector<int>{kIdDatasetRowsLabel, kIdDatasetAddRow, kIdDatasetRowsList}
            : std::vector<int>{kIdDatasetConstList, kIdDatasetColumnsLabel, kIdDatasetAddColumn};
        std::vector<CRect> before;
        for (int id : follow)
            before.push_back(scene.At(id));
        std::vector<CRect> stillBefore;
        for (int id : still)
            stillBefore.push_back(scene.At(id));
        const CRect aboveBefore = scene.At(above), belowBefore = scene.At(below);

        scene.Drag(row.bar == 0 ? page.m_wndSplitFirst : page.m_wndSplitSecond, row.dy);

        const CRect aboveAfter = scene.At(above), belowAfter = scene.At(below);
        const int moved = aboveAfter.Height() - aboveBefore.Height();
        if (!row.farAway)
            EXPECT_EQ(moved, row.dy);
        EXPECT_GE(aboveAfter.Height(), CDatasetContents::kMinListHeight);
        EXPECT_GE(belowAfter.Height(), CDatasetContents::kMinListHeight);
        EXPECT_EQ(aboveAfter.top, aboveBefore.top);
        EXPECT_EQ(belowAfter.top, belowBefore.top + moved);
        EXPECT_EQ(belowAfter.bottom, belowBefore.bottom);
        for (size_t k = 0; k < follow.size(); ++k) {
            CRect expected = before[k];
            expected.OffsetRect(0, moved);
            EXPECT_EQ(scene.At(follow[k]), expected) << follow[k];
        }
        for (size_t k = 0; k < still.size(); ++k)
            EXPECT_EQ(scene.At(still[k]), stillBefore[k]) << still[k];
    }
}

TEST_F(DatasetContentsPage, ATallerPageSharesItsHeightThirtyThirtyForty)
{
    Scene scene;
    const int ids[3] = {kIdDatasetConstList, kIdDatasetColumnsList, kIdDatasetRowsList};
    int before[3];
    for (int k = 0; k < 3; ++k)
        before[k] = scene.At(ids[k]).Height();
    scene.page.MoveWindow(0, 0, 600, 620);
    wizardharness::Pump();
    const int expected[3] = {30, 30, 40};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(scene.At(ids[k]).Height() - before[k], expected[k], 1) << ids[k];
    // After a drag the anchors start from the new places.
    scene.Drag(scene.page.m_wndSplitFirst, 20);
    for (int k = 0; k < 3; ++k)
        before[k] = scene.At(ids[k]).Height();
    scene.page.MoveWindow(0, 0, 600, 720);
    wizardharness::Pump();
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(scene.At(ids[k]).Height() - before[k], expected[k], 1) << ids[k];
}

TEST_F(DatasetContentsPage, ClicksAndListChangesReachTheView)
{
    Scene scene;
    CDatasetContents& page = scene.page;
    for (int id : CDatasetContents::ButtonIds()) {
        CWnd* button = page.GetDlgItem(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->IsWindowVisible() != FALSE, id != kIdDatasetColumnsSpare) << id;
        (void)page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button->GetSafeHwnd()));
    }
    EXPECT_EQ(page.Button(kIdDatasetAddConst)->GetTips().GetText().ToUtf8(), "Add a new Const Column");
    EXPECT_EQ(page.Button(kIdDatasetDeleteRows)->GetTips().GetText().ToUtf8(), "Delete selected Rows");
    EXPECT_EQ(page.Button(kIdDatasetColumnsSpare)->GetTips().GetText().ToUtf8(), "");

    // A typed value in the const-columns list comes as a value change.
    page.m_wndConstList.AddRow();
    page.m_wndConstList.Populate();
    page.m_wndConstList.SetFocus();
    page.m_wndConstList.SetCurCell(0, 0);
    plat::headless::Characters(u"x");
    wizardharness::PumpPreTranslated();
    plat::headless::KeyDown(VK_RETURN);
    plat::headless::KeyUp(VK_RETURN);
    wizardharness::PumpPreTranslated();

    const std::vector<std::string> commands(scene.view.heard.begin(), scene.view.heard.begin() + 9);
    EXPECT_EQ(commands, (std::vector<std::string>{"command 1326", "command 1327", "command 1331", "command 1120",
                                                  "command 1330", "command 1340", "command 1126", "command 1334",
                                                  "command 1341"}));
    const std::string valueChanged = "notify 1328 " + std::to_string(int(XTP_NM_REPORT_VALUECHANGED));
    EXPECT_NE(std::find(scene.view.heard.begin(), scene.view.heard.end(), valueChanged), scene.view.heard.end());
    wizardharness::ExpectReferencePicture(page.GetSafeHwnd(), "contents/dataset_contents_page");
}

}  // namespace dataset_page_test
