// The form view's commands over the real view, canvas host and design
// form: one table of what the update handlers enable, one of what the
// commands do, the component tools and the design modes they switch.
#include "tests/formdesigner/view/FormViewScene.h"

#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/docking/CXTPTaskPanel.h"
#include "platform/window/HeadlessScript.h"

#include <functional>

namespace form_design_view_test {

namespace {

// The state an update handler gives an item; -1 where it left it alone.
class RecordedUI : public CCmdUI {
public:
    // Records the state in the object instead of passing it to a base class, so no real menu is
    // needed and a test can read it back afterwards.
    void Enable(BOOL on) override
    {
        enabled = on ? 1 : 0;
        // DoUpdate, called here with TRUE, falls back on whether a command handler exists when
        // this flag is still clear. Without this line a handler's Enable(FALSE) would be
        // overwritten by that fallback and a disabled command would read as enabled.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
    // Starts at -1 so that "left alone" differs from "disabled"; Enable folds any nonzero argument
    // to 1.
    int enabled = -1;
    int checked = -1;
};

// 1 when a menu would show the command enabled.
int Enabled(CFormDesignView& view, UINT id)
{
    RecordedUI ui;
    ui.m_nID = id;
    (void)ui.DoUpdate(&view, TRUE);
    // An untouched -1 counts as enabled, so only an explicit Enable(FALSE) or a failed search for
    // a handler gives 0.
    return ui.enabled != 0 ? 1 : 0;
}

// Returns the raw recorded value, so -1 comes back when no handler set a check. A test that
// expects 0 therefore demands that the handler really called SetCheck(0).
int Checked(CFormDesignView& view, UINT id)
{
    RecordedUI ui;
    ui.m_nID = id;
    (void)ui.DoUpdate(&view, TRUE);
    return ui.checked;
}

// Goes straight to the command route without asking the update handlers, so a command runs here
// even if its menu item would be disabled. The null handler info makes the call carry the command
// out rather than just look for a handler.
void Send(CFormDesignView& view, UINT id) { (void)view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

// A frame window that keeps what it was sent.
class RecordingFrame : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Keeps ordinary window messages, such as those of creation, out of the record so tests
        // can count entries exactly. The message is recorded and still passed on; wParam is not
        // kept.
        if (message >= 1000 && message < 2000)
            heard.push_back({message, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, LPARAM>> heard;
};

// The tests rely on this shape: A and B start at different lefts, 40 and 200, D holds exactly E
// and G in that order, and T has three pages, so page index 2 is the last. The second layout,
// phone, is the one SelectLayoutTab(1) opens.
constexpr char kLayouts[] =
    "    <Layouts>\n"
    "      <Layout>\n"
    "        <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
    "        <Button id=\"B\" left=\"200\" top=\"60\" width=\"80\" height=\"30\" text=\"B\"/>\n"
    "        <Div id=\"D\" left=\"20\" top=\"120\" width=\"300\" height=\"150\">\n"
    "          <Layout>\n"
    "            <Button id=\"E\" left=\"10\" top=\"10\" width=\"60\" height=\"24\" text=\"E\"/>\n"
    "            <Button id=\"G\" left=\"90\" top=\"10\" width=\"60\" height=\"24\" text=\"G\"/>\n"
    "          </Layout>\n"
    "          <Layout name=\"narrow\" width=\"180\" height=\"90\"/>\n"
    "        </Div>\n"
    "        <Tab id=\"T\" left=\"340\" top=\"120\" width=\"200\" height=\"150\">\n"
    "          <Tabpages>\n"
    "            <Tabpage id=\"P1\" text=\"One\"/>\n"
    "            <Tabpage id=\"P2\" text=\"Two\"/>\n"
    "            <Tabpage id=\"P3\" text=\"Three\"/>\n"
    "          </Tabpages>\n"
    "        </Tab>\n"
    "      </Layout>\n"
    "      <Layout name=\"phone\" width=\"360\" height=\"640\" stepcount=\"2\"/>\n"
    "    </Layouts>\n";

}  // namespace

// Opens one form view on kLayouts for each test and gives the tests short ways to find and select
// components by dotted id. Tests then drive the view through Send and compare the form's state, or
// through Enabled and Checked for the state of a menu item.
class FormViewCommands : public FormViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }

    // An ASSERT in the base SetUp only leaves that function, so its failure has to be looked for
    // here; otherwise OpenView would run on a half-built fixture.
    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = OpenView();
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
    }
    // Looks the component up anew on each call, with a dotted path for nested ones such as "D.E".
    // It gives null once the component is deleted, which the delete test uses, so prefer it to a
    // kept pointer across commands.
    Cy_Object* Component(const char* path) { return form->GetObjectByIDList(Cy_XString(path)); }
    void Select(std::initializer_list<const char*> ids)
    {
        (void)form->ClearTracker(nullptr);
        // Counts the trackers taken so far, which decides the last argument: 0 starts the
        // selection, 1 adds to it. Select({"A", "B"}) adds A with 0, then B with 1. If the first
        // id yields 0, the next one still starts the selection.
        int kept = 0;
        for (const char* id : ids)
            kept += form->AddTracker(CYTRCK_COMPONENT, nullptr, Component(id), kept > 0 ? 1 : 0);
    }

    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
};

// ---- enabling ----------------------------------------------------------------------

TEST_F(FormViewCommands, EnablingTable)
{
    // Each scene is one component selected, two selected, the second layout open, a read-only
    // form, or the source page shown; the switch in the loop below sets them up.
    enum Scene { kOne, kTwo, kSecondLayout, kReadOnly, kOnSource };
    using Probe = std::function<int(CFormDesignView&)>;
    // The inner lambda captures id by value because the probe is stored in the table and called
    // long after this lambda has returned.
    auto state = [](UINT id) -> Probe { return [id](CFormDesignView& v) { return Enabled(v, id); }; };
    const Probe copy = [](CFormDesignView& v) { return v.CanCopy(); };
    const Probe cut = [](CFormDesignView& v) { return v.CanCut(); };
    const Probe paste = [](CFormDesignView& v) { return v.CanPaste(); };
    const Probe erase = [](CFormDesignView& v) { return v.CanDelete(); };
    // Rows may stand in any order, since the loop resets the view before each. Repeating one probe
    // under several scenes shows which condition turns it off: 25001 is 0 with one component, 1
    // with two, and 0 again with two on a read-only form.
    const struct Row {
        Scene scene;
        const char* what;
        Probe probe;
        int enabled;
    } rows[] = {
        {kOne, "&Lefts", state(25001), 0},
        {kOne, "&Left (Position)", state(25016), 1},
        {kTwo, "&Lefts", state(25001), 1},
        {kTwo, "Same &Size", state(25015), 1},
        {kOne, "Copy", copy, 1},
        {kOne, "Cut", cut, 1},
        {kOne, "Paste", paste, 1},
        {kOne, "Delete", erase, 1},
        {kOne, "Delete command", state(32778), 1},
        {kOne, "Show &Bind State", state(34370), 1},
        {kOne, "Button tool", state(21001), 1},
        {kOne, "&Bring to Front", state(25031), 1},
        {kOne, "Auto Resize", state(34743), 0},
        {kSecondLayout, "Copy", copy, 0},
        {kSecondLayout, "Cut", cut, 0},
        {kSecondLayout, "Paste", paste, 0},
        {kSecondLayout, "Delete", erase, 0},
        {kSecondLayout, "Delete command", state(32778), 0},
        {kSecondLayout, "Show &Bind State", state(34370), 0},
        {kSecondLayout, "pointer tool", state(21000), 0},
        {kSecondLayout, "Button tool", state(21001), 0},
        {kSecondLayout, "&Bring to Front", state(25031), 0},
        {kSecondLayout, "Send Bac&kward", state(25034), 0},
        {kSecondLayout, "Auto Resize", state(34743), 1},
        {kSecondLayout, "Initialize", state(34748), 1},
        {kSecondLayout, "Custom Resize", state(34758), 1},
        {kSecondLayout, "Select Auto Resize", state(34767), 1},
        {kReadOnly, "&Lefts", state(25001), 0},
        {kReadOnly, "&Left (Position)", state(25016), 0},
        {kReadOnly, "Button tool", state(21001), 0},
        {kReadOnly, "&Layout List", state(34682), 0},
        {kOne, "&Layout List", state(34682), 1},
        {kOne, "100%", state(34714), 1},
        {kOnSource, "400%", state(34722), 0},
        {kOnSource, "100%", state(34714), 0},
        {kOnSource, "50%", state(34715), 0},
        {kOnSource, "Custom..", state(34718), 0},
        {kOnSource, "&Lefts", state(25001), 0},
        {kOne, "&QuickView, no update handler", state(25047), 1},
        {kOne, "Lock Control, before set-up as after", state(25029), 1},
        {kOne, "an id nobody handles", state(12345), 0},
    };
    // Paste needs a form clipboard text to paste.
    const char16_t clip[] = u"<QdFormClipBoard version=\"1.5\"><Button id=\"X\"/></QdFormClipBoard>";
    // Put there once, ahead of the loop, so the differing answers of the Paste rows come from the
    // scene and not from the clipboard.
    ASSERT_EQ(lumide::formclipboard::PutClipboardText(Cy_XString(clip)), 1);
    for (const Row& row : rows) {
        // Undoes whatever the previous row's scene left behind: page, read-only state and layout
        // tab. The selection needs no reset here because every scene calls Select, which clears
        // the trackers first.
        view->ShowPage(kDesignPage);
        view->SetReadOnly(FALSE);
        view->ApplyReadOnly();
        (void)view->SelectLayoutTab(0);
        switch (row.scene) {
        case kOne: Select({"A"}); break;
        case kTwo: Select({"A", "B"}); break;
        case kSecondLayout:
            // The layout is switched before selecting, and the id is the same as in kOne, so a
            // differing answer is down to the layout.
            ASSERT_EQ(view->SelectLayoutTab(1), 1);
            Select({"A"});
            break;
        case kReadOnly:
            view->SetReadOnly(TRUE);
            view->ApplyReadOnly();
            // Two components are selected, enough for 25001 in a writable form, so its 0 here can
            // only come from the read-only state.
            Select({"A", "B"});
            break;
        case kOnSource:
            // Selected while the design page is still showing, then the page is changed. With two
            // components chosen, the 0 for 25001 is caused by the page and not by a short
            // selection.
            Select({"A", "B"});
            view->ShowPage(kSourcePage);
            ASSERT_EQ(view->GetCurrentPage(), kSourcePage);
            break;
        }
        EXPECT_EQ(row.probe(*view), row.enabled) << row.what << " in scene " << int(row.scene);
    }
}

TEST_F(FormViewCommands, ReadOnlyFormRefusesEveryArrangement)
{
    // Two components with different lefts, so that an arrangement which did slip through would
    // move at least one of them.
    Select({"A", "B"});
    view->SetReadOnly(TRUE);
    view->ApplyReadOnly();
    // Rectangles are copied before the commands run and compared after all 21 ids, 25001 to 25021,
    // have been sent.
    const Cy_Rect a = Cy_PIDFormBase::GetRect(Component("A"));
    const Cy_Rect b = Cy_PIDFormBase::GetRect(Component("B"));
    // As from a button that still shows enabled.
    for (UINT id = 25001; id <= 25021; ++id)
        Send(*view, id);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(Component("A")), a);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(Component("B")), b);

    // The counter-check: the same selection and the same command do move components once the form
    // is writable. Without it the test would also pass if the commands reached no handler at all.
    view->SetReadOnly(FALSE);
    view->ApplyReadOnly();
    Send(*view, 25001);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(Component("A")).left, Cy_PIDFormBase::GetRect(Component("B")).left)
        << "writable, the lefts line up";
}

// The list dialogs open over the form's item where their commands may act:
// the layout list on a writable form, the hot key list on the design page.
TEST_F(FormViewCommands, ListDialogsOpenOverTheFormItem)
{
    std::vector<std::string> opened;
    CFormDesignView::GetListDialogs().layoutList = [&](CTiFDLItem* shown) {
        opened.push_back(shown == view->GetFDLItem() ? "layouts" : "layouts of another item");
        // Answers as a cancelled dialog, so opening it is all that is observed.
        return INT_PTR(IDCANCEL);
    };
    CFormDesignView::GetListDialogs().hotKeyList = [&](CTiFDLItem* shown) {
        opened.push_back(shown == view->GetFDLItem() ? "hot keys" : "hot keys of another item");
        return INT_PTR(IDCANCEL);
    };
    // An empty expected text means that no dialog may open. For 34682 only the read-only flag
    // changes the answer; for 34672 only the page does.
    struct Case {
        bool readOnly;
        int page;
        UINT id;
        const char* expected;
    } cases[] = {
        {false, kDesignPage, 34682, "layouts"},   {true, kDesignPage, 34682, ""},
        {false, kSourcePage, 34682, "layouts"},   {false, kDesignPage, 34672, "hot keys"},
        {true, kDesignPage, 34672, "hot keys"},   {false, kSourcePage, 34672, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so an entry left from the case before cannot be taken for this
        // one's dialog.
        opened.clear();
        view->SetReadOnly(c.readOnly ? TRUE : FALSE);
        view->ApplyReadOnly();
        view->ShowPage(c.page);
        Send(*view, c.id);
        EXPECT_EQ(opened.empty() ? std::string() : opened[0], c.expected) << c.id << " read-only " << c.readOnly
                                                                           << " page " << c.page;
        // A command that opened its dialog twice would still match on the first entry, so the
        // count is checked too.
        EXPECT_LE(opened.size(), 1u);
    }
    view->SetReadOnly(FALSE);
    view->ApplyReadOnly();
    view->ShowPage(kDesignPage);
    // The dialogs are shared by all views, and the lambdas above refer to the local vector and to
    // this test object. They have to be replaced before the test ends, or a later command would
    // call into dead objects.
    CFormDesignView::GetListDialogs() = CFormDesignView::ListDialogs();
    Send(*view, 34682);  // without a dialog the command does nothing
}

// ---- effects ------------------------------------------------------------------------

TEST_F(FormViewCommands, ZoomCommands)
{
    // Each id must move three things together: the form's zoom, the button's text and the scroll
    // bar. The row for 50 has to stay last, because the custom zoom check below expects 50 as the
    // starting value.
    const struct {
        UINT id;
        int percent;
    } rows[] = {{34722, 400}, {34712, 300}, {34713, 200}, {34721, 150}, {34714, 100}, {34717, 75}, {34715, 50}};
    for (const auto& row : rows) {
        Send(*view, row.id);
        EXPECT_EQ(form->GetZoom(), row.percent) << row.id;
        CString text;
        view->GetZoomButton()->GetWindowText(text);
        EXPECT_EQ(text.ToUtf8(), std::to_string(row.percent) + "%") << row.id;
        EXPECT_EQ(view->GetZoomScrollBar().GetScrollPos(), ZoomBarPosition(row.percent)) << row.id;
    }
    // Custom..: the dialog starts at the current zoom; cancelled, nothing
    // changes.
    std::vector<int> offered;
    // Returning the value it was offered stands for cancelling; the vector proves that the asker
    // was called once and with the current zoom.
    view->SetCustomZoomAsker([&](int current) {
        offered.push_back(current);
        return current;
    });
    Send(*view, 34718);
    EXPECT_EQ(offered, std::vector<int>{50});
    EXPECT_EQ(form->GetZoom(), 50);
    // 250 is not among the fixed steps above, so it shows that a free value reaches both the form
    // and the button.
    view->SetCustomZoomAsker([](int) { return 250; });
    Send(*view, 34718);
    EXPECT_EQ(form->GetZoom(), 250);
    CString text;
    view->GetZoomButton()->GetWindowText(text);
    EXPECT_EQ(text.ToUtf8(), "250%");
    // 34716 lies between the ids of the table but has no row there; the zoom must stay at the 250
    // just set.
    Send(*view, 34716);
    EXPECT_EQ(form->GetZoom(), 250) << "an id of the range without a zoom";
}

TEST_F(FormViewCommands, LockGuideLinesUnitsAndPrint)
{
    // 25029: 1 <-> 0, anything else becomes 1.
    const struct {
        int before;
        int after;
    } locks[] = {{1, 0}, {0, 1}, {7, 1}};
    for (const auto& row : locks) {
        // The starting value is written directly to the form, so each row stands alone and the odd
        // value 7 can be tried.
        form->SetLockComponents(row.before);
        Send(*view, 25029);
        EXPECT_EQ(form->GetLockComponents(), row.after) << row.before;
        EXPECT_EQ(Checked(*view, 25029), row.after == 1 ? 1 : 0);
    }

    // Three vertical and two horizontal guide lines.
    Cy_RulerLayout* ruler = form->GetRulerLayoutPtr();
    ASSERT_NE(ruler, nullptr);
    // Clears first and then adds, so each of the three commands starts from the same five lines.
    // The second argument is the direction: 0 for vertical, 1 for horizontal.
    auto lines = [&] {
        (void)ruler->DeleteAllSeparator();
        for (int x : {10, 20, 30})
            (void)ruler->AddSeparator(x, 0);
        for (int y : {15, 25})
            (void)ruler->AddSeparator(y, 1);
    };
    lines();
    Send(*view, 34689);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 0);
    EXPECT_EQ(ruler->GetSeparatorCount(1), 2);
    // Arguments are the index, then the direction: the first horizontal line is still at 15, so
    // removing the vertical ones did not disturb the others.
    EXPECT_EQ(ruler->GetSeparatorPos(0, 1), 15);
    lines();
    Send(*view, 34690);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 3);
    EXPECT_EQ(ruler->GetSeparatorCount(1), 0);
    lines();
    Send(*view, 34688);
    EXPECT_EQ(ruler->GetSeparatorCount(0) + ruler->GetSeparatorCount(1), 0);

    // Percent and pixel rulers and grid.
    Send(*view, 34687);
    // One command must switch ruler and grid together: 34687 sets both styles to 16, and 34686
    // brings both back to 0.
    EXPECT_EQ(ruler->GetRulerStyle(), 16);
    EXPECT_EQ(form->GetGridLayoutPtr()->GetMatrixStyle(), 16);
    Send(*view, 34686);
    EXPECT_EQ(ruler->GetRulerStyle(), 0);
    EXPECT_EQ(form->GetGridLayoutPtr()->GetMatrixStyle(), 0);

    // Print: a word on the design page, the editors' texts elsewhere.
    std::vector<std::pair<CLumcodeedit*, std::string>> printed;
    // Takes the place of real printing and keeps which editor was handed over and under which
    // title.
    CFormDesignView::Site().printEditorText = [&](CLumcodeedit* editor, const std::u16string& title) {
        printed.push_back({editor, CString(title.c_str()).ToUtf8()});
    };
    const std::string path = view->GetFilePath().ToUtf8();
    // The answer is set before the command is sent, because the message box comes up while Send is
    // still running.
    plat::headless::AnswerMessageBox(IDOK);
    Send(*view, 57607);
    EXPECT_TRUE(printed.empty());
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u) << "the design page says why it prints nothing";
    EXPECT_EQ(boxes[0].text, std::u16string(kPrintDesignPageText));
    view->ShowPage(kSourcePage);
    Send(*view, 57607);
    view->ShowPage(kScriptPage);
    Send(*view, 57607);
    // Stops the test here on a wrong count, since the checks below index both entries. The order
    // follows the pages shown: source first, then script.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].first, &view->SourceEditor());
    EXPECT_EQ(printed[0].second, path + " :: Design Source");
    EXPECT_EQ(printed[1].first, &view->ScriptEditor());
    EXPECT_EQ(printed[1].second, path + " :: Script");
}

TEST_F(FormViewCommands, ContainerSelectionTabPagesAndInnerDataset)
{
    // 29204: the Div's components instead of the Div.
    ASSERT_NE(Component("D.E"), nullptr);
    // Both inner components are checked up front; otherwise a failed lookup could compare equal to
    // a null selection entry below.
    ASSERT_NE(Component("D.G"), nullptr);
    Select({"D"});
    Send(*view, 29204);
    ASSERT_EQ(form->GetSelectedCompCount(), 2);
    // The selection follows the order of the form text, E before G.
    EXPECT_EQ(form->GetSelectedComp(0), Component("D.E"));
    EXPECT_EQ(form->GetSelectedComp(1), Component("D.G"));
    Select({"A"});
    Send(*view, 29204);
    ASSERT_EQ(form->GetSelectedCompCount(), 1) << "not a container";
    EXPECT_EQ(form->GetSelectedComp(0), Component("A"));

    // 56051 + n: page n of the one selected Tab.
    Cy_Object* tab = Component("T");
    ASSERT_NE(tab, nullptr);
    Select({"T"});
    // 56053 is 56051 + 2, so the page index becomes 2, the third page.
    Send(*view, 56053);
    Cy_Variant index;
    (void)tab->GetProperty(Cy_XString("tabindex"), index);
    EXPECT_EQ(index.ToInt32(), 2);
    // 56054 asks for index 3, but T has only P1 to P3, so the index stays at 2.
    Send(*view, 56051 + 3);
    (void)tab->GetProperty(Cy_XString("tabindex"), index);
    EXPECT_EQ(index.ToInt32(), 2) << "no fourth page";
    Select({"T", "A"});
    // For a single Tab this id would choose index 0. That the index remains 2 shows the command
    // was ignored for two selected components.
    Send(*view, 56051);
    (void)tab->GetProperty(Cy_XString("tabindex"), index);
    EXPECT_EQ(index.ToInt32(), 2) << "two selected";

    // 29300: the main frame hears 1029 with the grid's row.
    RecordingFrame frame;
    // A real window is needed because the view is given only a window handle to send to.
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 10, 10), nullptr, 0));
    CQDPIDFormBase::Site().mainWindow = [&] { return frame.GetSafeHwnd(); };
    std::vector<std::string> asked;
    // Notes class and edit type as "class:type" and answers with a fixed property name, which the
    // next hook then looks for.
    CFormDesignView::Site().firstPropertyOfEditType = [&](const Cy_XString& className, int type) {
        asked.push_back(std::string(className.GetString()) + ":" + std::to_string(type));
        return Cy_XString("innerdataset");
    };
    // Gives 77 only for that name together with type 107. Seeing 77 at the frame thus proves that
    // the view passed the first hook's answer on to the second.
    CFormDesignView::Site().propertyRowOfEditType = [](const Cy_XString& name, int type) -> LPARAM {
        return std::string(name.GetString()) == "innerdataset" && type == 107 ? 77 : 0;
    };
    Select({"A"});
    Send(*view, 29300);
    ASSERT_EQ(asked.size(), 1u);
    // Only the part from the colon on is compared, so the test fixes the edit type but not the
    // class name.
    EXPECT_EQ(asked[0].substr(asked[0].find(':')), ":107");
    ASSERT_EQ(frame.heard.size(), 1u);
    EXPECT_EQ(frame.heard[0], (std::pair<UINT, LPARAM>{1029, 77}));
    // Row 0 stands for "not found"; the frame's count must stay at 1 from the earlier send.
    CFormDesignView::Site().propertyRowOfEditType = [](const Cy_XString&, int) -> LPARAM { return 0; };
    Send(*view, 29300);
    EXPECT_EQ(frame.heard.size(), 1u) << "no such row";
    // The hook refers to the local frame, so it is cleared before that window goes away.
    CQDPIDFormBase::Site().mainWindow = nullptr;
    frame.DestroyWindow();

    // 28001..28004: the invisible objects as icons, a list, small icons
    // or a report.
    CListCtrl& list = view->GetCanvasHost()->GetInvisiblePane()->List();
    // The icon row comes last on purpose of order: its bits are 0, and after the report row left 1
    // the command has to clear them to pass.
    const struct {
        UINT id;
        DWORD bits;
    } styles[] = {{28002, 3}, {28003, 2}, {28004, 1}, {28001, 0}};
    for (const auto& row : styles) {
        Send(*view, row.id);
        // The low two bits of a list control's style hold its view: LVS_ICON is 0, LVS_REPORT 1,
        // LVS_SMALLICON 2 and LVS_LIST 3. The mask drops the other window style bits.
        EXPECT_EQ(DWORD(::GetWindowLongPtrW(list.GetSafeHwnd(), GWL_STYLE)) & 3u, row.bits) << row.id;
    }

    // 32778: the selection deleted.
    Select({"B"});
    Send(*view, 32778);
    // The lookup is made anew and finds nothing, while A, which was not selected, is still there.
    EXPECT_EQ(Component("B"), nullptr);
    EXPECT_NE(Component("A"), nullptr);

    // 25047 is taken and changes nothing.
    const std::string before = DocumentText(*view);
    Send(*view, 25047);
    EXPECT_EQ(DocumentText(*view), before);
}

// ---- component tools -------------------------------------------------------------------

TEST_F(FormViewCommands, ComponentTools)
{
    // The position in this list decides the tool id: 21001 inserts the first class, Button, and
    // 21002 the second, Edit. In the table below 21003, just past the list, inserts "dataset".
    CFormDesignView::Site().componentClasses = [] {
        return std::vector<Cy_XString>{Cy_XString("Button"), Cy_XString("Edit")};
    };
    // 21002 is in both groups and 21001 in the second only, which lets the checks below tell
    // "first group that has it" from "every group that has it".
    CXTPTaskPanel toolbox;
    CXTPTaskPanelGroup* first = toolbox.AddGroup(1);
    CXTPTaskPanelGroup* second = toolbox.AddGroup(2);
    ASSERT_TRUE(first && second);
    (void)first->AddLinkItem(21002);
    (void)second->AddLinkItem(21001);
    (void)second->AddLinkItem(21002);
    CFormDesignView::Site().componentToolbox = [&] { return &toolbox; };

    const struct {
        UINT id;
        int mode;
        const char* className;
    } rows[] = {{21001, 1, "Button"}, {21002, 1, "Edit"}, {21003, 1, "dataset"}, {21000, 0, ""}};
    for (const auto& row : rows) {
        Send(*view, row.id);
        EXPECT_EQ(form->GetInputMode(), row.mode) << row.id;
        EXPECT_STREQ(form->GetInsertClassName().GetString(), row.className) << row.id;
        EXPECT_EQ(view->GetToolboxCommand(), int(row.id));
        EXPECT_EQ(Checked(*view, row.id), 1);
        // An id that was not chosen must be explicitly unchecked; a handler that left the check
        // alone would give -1.
        EXPECT_EQ(Checked(*view, 21999), 0);
    }
    // The chosen id in the first group that has it only.
    Send(*view, 21002);
    ASSERT_NE(first->GetSelectedItem(), nullptr);
    EXPECT_EQ(first->GetSelectedItem()->GetID(), 21002u);
    // The loop's first row sent 21001, which only the second group has, so that item is still
    // selected there. Sending 21002 marks the first group and leaves this one as it was.
    ASSERT_NE(second->GetSelectedItem(), nullptr);
    EXPECT_EQ(second->GetSelectedItem()->GetID(), 21001u) << "the second group keeps its own";
    Send(*view, 21001);
    EXPECT_EQ(first->GetSelectedItem()->GetID(), 21002u) << "the first group lacks it";
    ASSERT_NE(second->GetSelectedItem(), nullptr);
    EXPECT_EQ(second->GetSelectedItem()->GetID(), 21001u);

    // The form that defines composite component X gets the pointer for X.
    CXTPControl own;
    // The tie to the composite component runs through the caption: the control captioned X carries
    // id 21002, so 21002 is the tool that must not be used in the form that defines X.
    own.SetID(21002);
    own.SetCaption(u"X");
    CFormDesignView::Site().componentToolByCaption = [&](const CString& caption) {
        return caption == CString(u"X") ? &own : nullptr;
    };
    Cy_XString composite("X");
    form->SetCompositeCompForm(1, composite);
    Send(*view, 21002);
    // 21002 was sent, but the view keeps 21000, the pointer, and the input mode is 0 instead of 1.
    // A component therefore cannot be inserted into its own definition.
    EXPECT_EQ(view->GetToolboxCommand(), 21000);
    EXPECT_EQ(form->GetInputMode(), 0);
    (void)Enabled(*view, 21002);
    // The state is read from the control itself and not from the recorded item, because it is the
    // found control that gets disabled during the update.
    EXPECT_FALSE(own.GetEnabled()) << "its tool is off while the form is designed";
    Send(*view, 21001);
    EXPECT_EQ(form->GetInputMode(), 1) << "other tools stay";
}

// ---- design modes ------------------------------------------------------------------------

TEST_F(FormViewCommands, DesignModesThroughTheCommands)
{
    Select({"A"});
    Send(*view, 26000);
    ASSERT_TRUE(form->IsTransforming());
    Cy_TransformLayout* transform = form->GetTransformLayoutPtr();
    // Neither value is one a flip should give, so a GetFlip that wrote nothing would fail the
    // check for 1.
    int vertical = -1, horizontal = -1;
    Send(*view, 26003);
    transform->GetFlip(vertical, horizontal);
    EXPECT_EQ(vertical, 1);
    Send(*view, 26003);
    transform->GetFlip(vertical, horizontal);
    EXPECT_EQ(vertical, 0) << "Flip Vertical twice";
    // Ends the transform mode; the overlay pointer fetched above is not used after this.
    Send(*view, 26002);
    EXPECT_FALSE(form->IsTransforming());

    Send(*view, 34752);
    EXPECT_TRUE(form->IsResizing());
    // Sent while resizing is on, so it shows that this id neither ends nor restarts the mode;
    // 34774 is the one that ends it.
    Send(*view, 34775);
    EXPECT_TRUE(form->IsResizing()) << "the rest of the resize popup does nothing";
    Send(*view, 34774);
    EXPECT_FALSE(form->IsResizing());

    Send(*view, 25043);
    EXPECT_FALSE(form->IsFocusFormLayout()) << "tab order editing";
    Send(*view, 25043);
    EXPECT_TRUE(form->IsFocusFormLayout()) << "twice: the form overlay again";

    // Tab order view: checked while shown.
    Send(*view, 34668);
    EXPECT_EQ(Checked(*view, 34668), 1);
    Send(*view, 34668);
    EXPECT_EQ(Checked(*view, 34668), 0);
    // Sub layout names.
    Send(*view, 34691);
    // The display stays on after this check, and the steps for 35000 start from that state.
    EXPECT_EQ(form->IsShowSubLayoutName(), 1);
    EXPECT_EQ(Checked(*view, 34691), 1);
    // The window-list placeholder toggles the same display, on the design
    // page only.
    EXPECT_EQ(Checked(*view, 35000), 1);
    // The display was on through 34691, so this first press turns it off, and the check mark
    // follows.
    Send(*view, 35000);
    EXPECT_EQ(form->IsShowSubLayoutName(), 0);
    EXPECT_EQ(Checked(*view, 35000), 0);
    EXPECT_EQ(Enabled(*view, 35000), 1);
    view->ShowPage(kSourcePage);
    EXPECT_EQ(Enabled(*view, 35000), 0);
    view->ShowPage(kDesignPage);
}

}  // namespace form_design_view_test

namespace form_design_view_test {

namespace {

// A canvas host keeping the tree messages the view sends it.
class TreeCanvas : public CQDFormCtrl {
public:
    TreeCanvas(CWnd* parent, const lumide::CanvasSites& sites) : CQDFormCtrl(parent, sites) {}
    // The three tree messages are recorded in order and answered with 0 without reaching the base
    // class, so nothing else acts on them. All other messages get the real canvas behaviour.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == QDFORM_MSG_CREATED || message == QDFORM_MSG_DELETED || message == QDFORM_MSG_UNDOPOINT) {
            heard.push_back({message, reinterpret_cast<Cy_Object*>(wParam), lParam});
            return 0;
        }
        return CQDFormCtrl::WindowProc(message, wParam, lParam);
    }
    struct Heard {
        UINT message;
        // A plain pointer that does not keep the object alive; the test holds its own reference to
        // a page it is about to delete.
        Cy_Object* object;
        LPARAM item;
    };
    std::vector<Heard> heard;
};

// Swaps in the recording canvas by overriding the factory method, so the rest of the view runs
// unchanged.
class TreeView : public CFormDesignView {
public:
    explicit TreeView(const lumide::CanvasSites& sites) : CFormDesignView(sites) {}
    // Borrowed, not owned: null until MakeCanvasHost has run, and valid only as long as the host
    // it returned.
    TreeCanvas* canvas = nullptr;

protected:
    std::unique_ptr<CQDFormCtrl> MakeCanvasHost() override
    {
        auto made = std::make_unique<TreeCanvas>(this, GetCanvasSites());
        // The raw pointer is taken before ownership leaves with the returned unique_ptr.
        canvas = made.get();
        return made;
    }
};

}  // namespace

// Uses the same form as the tests above but opens no view in SetUp, because its test needs to open
// a TreeView instead of the plain one.
class FormViewComponentCommands : public FormViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
};

TEST_F(FormViewComponentCommands, AComponentsCommandBringsTheTreeInLine)
{
    TreeView* view = OpenView<TreeView>();
    ASSERT_NE(view, nullptr);
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Object* tab = form->GetObjectByIDList(Cy_XString("T"));
    ASSERT_NE(tab, nullptr);
    // At design time the Tab has no super object; it holds its pages.
    ASSERT_EQ(tab->GetSuperObject(), nullptr);
    // The object whose children are the pages; the counts and child lookups below go through it.
    Cy_Object* super = tab;

    // The tree as it stands: an item for each page.
    const auto tabItem = reinterpret_cast<HTREEITEM>(500);
    std::vector<std::pair<HTREEITEM, Cy_Object*>> items;
    // Takes a snapshot of the pages as tree items. It is not refreshed while a command runs, so
    // the view sees the old items beside the Tab's new children; it must be called again before
    // each command.
    auto listPages = [&] {
        items.clear();
        for (int i = 0; i < super->GetChildCount(); ++i)
            items.push_back({reinterpret_cast<HTREEITEM>(501 + i), super->GetChild(i)});
    };
    listPages();
    FormViewSite& site = CFormDesignView::Site();
    // Only the Tab has an item in this tree; every other object gets null.
    site.treeItemOfObject = [&](Cy_Object* object) { return object == tab ? tabItem : nullptr; };
    site.componentItemsBelow = [&](HTREEITEM item) {
        return item == tabItem ? items : std::vector<std::pair<HTREEITEM, Cy_Object*>>();
    };
    Cy_Object* formObject = form;
    // Outermost container first, the form and then the Tab, which is the order in which the dotted
    // id is built.
    site.containerObjectsOf = [&](HTREEITEM) { return std::vector<Cy_Object*>{formObject, tab}; };
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, tab, 0), 1);
    const int pages = super->GetChildCount();
    ASSERT_EQ(pages, 3);
    auto& heard = view->canvas->heard;

    // "Delete Tabpage" on the last page: its item goes, the page (no
    // parent any more) named by its dotted id.
    (void)tab->SetProperty(Cy_XString("tabindex"), Cy_Variant(2));
    // Taken before the command, while index 2 still names the page, and held as a counted
    // reference so that the page can still be examined after the Tab has dropped it.
    Cy_ObjectPtr last(super->GetChild(2));
    (void)view->OnCmdMsg(56002, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(super->GetChildCount(), pages - 1) << "the Tab took its command";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, UINT(QDFORM_MSG_DELETED));
    EXPECT_EQ(heard[0].object, last.Get());
    // P3 was at index 2, so its item is 501 + 2 = 503.
    EXPECT_EQ(heard[0].item, LPARAM(503));
    ASSERT_NE(last->GetName(), nullptr);
    // Each named container's name and a dot, then the page's own.
    std::string dotted;
    // Builds the expected prefix from the containers' real names and skips one without a name, so
    // no stray dot appears.
    for (Cy_Object* container : {formObject, tab})
        if (container->GetName() && *container->GetName())
            dotted += std::string(container->GetName()) + ".";
    EXPECT_EQ(std::string(last->GetName()), dotted + "P3") << "the dotted id";
    EXPECT_NE(dotted, "") << "the form at least";
    // The undo point comes after the tree message, once for the whole command.
    EXPECT_EQ(heard[1].message, UINT(QDFORM_MSG_UNDOPOINT));

    // "Add Tabpage": an item for the new page.
    listPages();
    // Earlier messages are dropped so the count of two below covers this command alone.
    heard.clear();
    (void)view->OnCmdMsg(56001, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(super->GetChildCount(), pages);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, UINT(QDFORM_MSG_CREATED));
    // The new page is appended, so it is the child at index 2 again; the snapshot held only two
    // pages, which is what makes it new.
    EXPECT_EQ(heard[0].object, super->GetChild(pages - 1));
    EXPECT_EQ(heard[1].message, UINT(QDFORM_MSG_UNDOPOINT));

    // Nothing changed: no message at all.
    listPages();
    // Changing the page leaves the children equal to the snapshot, so neither a tree message nor
    // an undo point may follow.
    heard.clear();
    (void)view->OnCmdMsg(56003, CN_COMMAND, nullptr, nullptr);  // previous page
    EXPECT_TRUE(heard.empty());
}

}  // namespace form_design_view_test
