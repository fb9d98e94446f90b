// Going to a result: the view each kind of file opens in, the page and
// line, the text selected, and the pane left in line selection.
#include "RecordingOpenSite.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumide/find/FindGoTo.h"

namespace find_test {
namespace {

using FindGoToTest = ScratchFolder;

// The result pane's editor, keeping the selection mode it is sent.
class PaneEditor : public CLumcodeedit {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == codeedit::kMsgSetSelectionMode)
            modes.push_back({int(wParam), int(lParam)});
        return CLumcodeedit::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<int, int>> modes;
};

// Double-clicks the line in a pane of its own; the site's calls.
struct GoTo {
    GoTo()
    {
        EXPECT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
        EXPECT_TRUE(pane.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &holder, 100));
    }
    ~GoTo()
    {
        pane.DestroyWindow();
        holder.DestroyWindow();
    }
    RecordingOpenSite site;
    CStatic holder;
    PaneEditor pane;
    void Run(const std::string& line, const char16_t* lastText = u"dsCategory")
    {
        pane.SetTextUtf8("Searching for 'x'...\n" + line + "\n");
        pane.GotoLine(1);
        FindGoTo(site).GoToResult(pane, lastText);
    }
    bool Has(const std::string& call) const
    {
        return std::find(site.calls.begin(), site.calls.end(), call) != site.calls.end();
    }
};

TEST_F(FindGoToTest, EachKindOpensInItsViewAtItsLine)
{
    struct Case {
        const char* line;
        const char* tree;       // the path the tree holds, or ""
        const char* opened;     // the opener's call
        int page;
        int caretLine;          // 0-based line the editor shows
        const char* selected;   // "" when no tree item is selected
    } cases[] = {
        // A form in the tree opens the way a double click there does.
        {"Find /p/f.jfdl(4):x", "/p/f.jfdl", "file /p/f.jfdl", lumide::kSourcePage, 3, "/p/f.jfdl"},
        {"Find /p/f.jfdl(9,2):x", "/p/f.jfdl", "file /p/f.jfdl", lumide::kScriptPage, 1, "/p/f.jfdl"},
        {"Find /p/a.jadl(5):x", "/p/a.jadl", "adlsource /p/a.jadl", 0, 4, "/p/a.jadl"},
        {"Find /p/s.css(2):x", "", "css /p/s.css", 0, 1, ""},
        {"Find /p/n.xml(3):x", "", "text:txt /p/n.xml", 0, 2, ""},
        {"Find /elsewhere/s.jjs(6):x", "", "text:txt /elsewhere/s.jjs", 0, 5, ""},
    };
    for (const Case& c : cases) {
        GoTo road;
        if (*c.tree)
            road.site.treePaths.insert(c.tree);
        road.Run(c.line);
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(road.Has(c.opened));
        EXPECT_TRUE(road.Has("page " + std::to_string(c.page)));
        const std::string path = std::string(c.line).substr(5, std::string(c.line).find('(') - 5);
        CLumcodeedit& editor = road.site.EditorOfPath(path, c.page);
        EXPECT_EQ(c.caretLine, editor.GetLineFromPosition(editor.GetSelStart()));
        EXPECT_EQ(CString(u"dsCategory"), editor.GetRange(editor.GetSelStart(), editor.GetSelEnd()));
        EXPECT_EQ(*c.selected != 0, road.Has(std::string("select ") + c.selected));
        EXPECT_EQ((std::vector<std::pair<int, int>>{{codeedit::kSelectLines, 0}}), road.pane.modes);
    }
}

TEST_F(FindGoToTest, ACssParsingErrorLineSelectsItsTargetLine)
{
    GoTo road;
    road.Run("Find /p/s.css(3):CSS Parsing Error near x", u"unused");
    CLumcodeedit& editor = road.site.EditorOfPath("/p/s.css", 0);
    EXPECT_EQ(CString(u"line 3 dsCategory"), editor.GetRange(editor.GetSelStart(), editor.GetSelEnd()));
}

TEST_F(FindGoToTest, NonResultLinesDoNothingAndEachPaneKeepsItsText)
{
    GoTo road;
    road.Run("2 occurrence(s) have been found.");
    EXPECT_TRUE(road.site.calls.empty());

    // Two panes, two last texts: the earlier pane's text is selected.
    GoTo first, second;
    first.Run("Find /p/t.txt(2):x", u"line 2");
    second.Run("Find /p/t.txt(2):x", u"dsCategory");
    CLumcodeedit& firstEditor = first.site.EditorOfPath("/p/t.txt", 0);
    EXPECT_EQ(CString(u"line 2"), firstEditor.GetRange(firstEditor.GetSelStart(), firstEditor.GetSelEnd()));
}

}  // namespace
}  // namespace find_test
