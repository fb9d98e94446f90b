// The chart contents editor run modally headless over the chart library's
// real classes: the format tabs with "+", the three main tabs, the six
// controls and a new series on their pages, a format added by "+" and one
// added on the Source page, a Source text that does not parse keeping the
// page with the parser's message, the text OK hands back, and read-only.
#include "lumide/contents/ui/DlgEditChart.h"

#include "lumide/fuzz/FuzzDesignGlobal.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "tests/TiBoxAnswer.h"
#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace chart_dialog_test {

Cy_PlatformGlobal* ChartGlobal()
{
    static Cy_PlatformGlobal* global = lumide_fuzz::MakeDesignGlobal({"lumplot"});
    return global;
}

std::vector<std::string> Tabs(CTabCtrl& tabs)
{
    std::vector<std::string> captions;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        char16_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        (void)tabs.GetItem(i, &item);
        captions.push_back(CString(text).ToUtf8());
    }
    return captions;
}

std::vector<std::string> Entries(CListBox& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        rows.push_back(text.ToUtf8());
    }
    return rows;
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND)>& step)
{
    plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
    return dialog.DoModal();
}

// The last click of a step: nothing is pumped after it.
void Close(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

using ChartDialog = wizardharness::WizardTest;

TEST_F(ChartDialog, FormatsPagesAndSourceRoundTrip)
{
    ASSERT_NE(ChartGlobal(), nullptr);
    CDlgEditChart dialog(nullptr, ChartGlobal(), nullptr);
    dialog.SetFormatsText("<Formats/>");
    dialog.SetFormatId("none");
    TiBoxAnswer::ResetBoxes();
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        EXPECT_EQ(Tabs(dialog.FormatTabs()), (std::vector<std::string>{"default", "+"}));
        EXPECT_EQ(dialog.MainTabs().GetViewCaption(0).ToUtf8(), "Controls");
        EXPECT_EQ(dialog.MainTabs().GetViewCaption(1).ToUtf8(), "Seriesset");
        EXPECT_EQ(dialog.MainTabs().GetViewCaption(2).ToUtf8(), "Source");
        CDlgEditChartControls& controls = dialog.ControlsPage();
        EXPECT_EQ(Entries(controls.m_wndList),
                  (std::vector<std::string>{"board", "legend", "title", "xaxis", "y2axis", "yaxis"}));
        controls.Select(0);
        wizardharness::Pump();
        EXPECT_GT(controls.m_wndStatus.GetCount(), 0);
        EXPECT_GE(controls.m_wndList.GetCurSel(), 0);
        wizardharness::ExpectReferencePicture(h, "contents/chart_editor");

        // A series on its page.
        dialog.ChangePage(CDlgEditChart::kSeriesPage);
        (void)::SendMessageW(h, kItemListAddItem, 0, 0);
        EXPECT_EQ(Entries(dialog.SeriesPage().m_wndList), std::vector<std::string>{"chartseries00"});

        // "+" adds format00 and shows it.
        dialog.ChooseFormatTab(1);
        EXPECT_EQ(Tabs(dialog.FormatTabs()), (std::vector<std::string>{"default", "format00", "+"}));
        EXPECT_EQ(dialog.Model().CurrentFormat(), "format00");

        // A Format added on Source shows its tab back on Controls.
        dialog.ChangePage(CDlgEditChart::kSourcePage);
        std::string text = dialog.SourceEditor().GetTextUtf8();
        const size_t end = text.rfind("</Formats>");
        ASSERT_NE(end, std::string::npos) << text;
        text.insert(end, "<Format id=\"typed\"/>");
        dialog.SourceEditor().SetTextUtf8(text);
        dialog.ChangePage(CDlgEditChart::kControlsPage);
        EXPECT_EQ(dialog.ShownPage(), CDlgEditChart::kControlsPage);
        EXPECT_EQ(Tabs(dialog.FormatTabs()), (std::vector<std::string>{"default", "format00", "typed", "+"}));

        // A text that does not parse keeps Source, with the parser's word.
        dialog.ChangePage(CDlgEditChart::kSourcePage);
        dialog.SourceEditor().SetTextUtf8("<Formats><Format>");
        TiBoxAnswer::AnswerBox(u"OK");
        dialog.ChangePage(CDlgEditChart::kControlsPage);
        EXPECT_EQ(dialog.ShownPage(), CDlgEditChart::kSourcePage);
        dialog.SourceEditor().SetTextUtf8(text);
        Close(h, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(CString(boxes[0].caption.c_str()).ToUtf8(), "Error");
    EXPECT_FALSE(boxes[0].text.empty());
    EXPECT_NE(dialog.GetFormatsText().find("<Format id=\"typed\"/>"), std::string::npos) << dialog.GetFormatsText();
}

TEST_F(ChartDialog, ReadOnlyKeepsTheFormatAndOpensNoMenu)
{
    ASSERT_NE(ChartGlobal(), nullptr);
    CDlgEditChart dialog(nullptr, ChartGlobal(), nullptr);
    dialog.SetFormatsText("<Formats><Format id=\"a\"/><Format id=\"b\"/></Formats>");
    dialog.SetFormatId("a");
    dialog.SetReadOnly(1);
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        Cy_Object* board = dialog.Model().Control(0);
        dialog.ChooseFormatTab(1);
        EXPECT_EQ(dialog.Model().CurrentFormat(), "a");
        EXPECT_EQ(dialog.Model().Control(0), board);
        EXPECT_EQ(dialog.FormatTabs().GetCurSel(), 0);
        EXPECT_FALSE(dialog.Model().CanOpenFormatMenu());
        dialog.ChangePage(CDlgEditChart::kSourcePage);
        const std::string before = dialog.SourceEditor().GetTextUtf8();
        dialog.SourceEditor().SetFocus();
        plat::headless::Characters(u"x");
        wizardharness::PumpPreTranslated();
        EXPECT_EQ(dialog.SourceEditor().GetTextUtf8(), before);
        Close(h, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
}

}  // namespace chart_dialog_test
