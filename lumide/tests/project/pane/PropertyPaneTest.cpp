// The property pane's frame, modes, keys and edits: the toolbar and grid laid out
// under the object list, the mode walk by Ctrl+Page Up/Down with the
// grid's flags each mode sets, the sort keys, Enter and Escape, the
// toolbar's enable tests, the object list's entries, emptying the pane,
// and an edit's checks before its owner hears of it.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/resources/IdeResources.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lumide::project;

namespace PropertyPaneTest {

// Unlike a host that takes the frame's keys, this one records the accelerator and answers false,
// so the pane goes on handling the key after the frame has been asked.
struct ScriptedHost : PropertyPaneHost {
    void ActivateActiveViewFrame() override { calls.push_back("activate view"); }
    bool TranslateFrameAccelerator(MSG* msg) override
    {
        calls.push_back("accelerator " + std::to_string(msg->wParam));
        return false;
    }
    bool IsLinkedViewCss() override { return css; }
    bool IsDesignObjectVisual() override { return visual; }
    // The middle flag differs from the outer two, so a test that reads the flags back from the
    // grid can tell the middle one from its neighbours.
    void GetRuntimeModeFlags(bool flags[3]) override
    {
        flags[0] = true;
        flags[1] = false;
        flags[2] = true;
    }
    std::vector<std::string> calls;
    bool css = false;
    bool visual = false;
};

// An enable test's answer.
struct ProbeCmdUI : CCmdUI {
    void Enable(BOOL on) override { enabled = on != FALSE; }
    void SetCheck(int check) override { checked = check != 0; }
    // Both answers keep these starting values unless the update calls Enable or SetCheck, so a
    // true enabled can also mean that nothing was said about the command.
    bool enabled = true;
    bool checked = false;
};

// Builds the pane afresh for each test in a holder window on a reset headless platform. Keys are
// handed straight to the pane's pre-translation and toolbar commands are sent as WM_COMMAND, so
// the tests read the pane's own state right after each step, without a running message loop.
class PropertyPaneSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 500, nullptr, nullptr));
        pane = std::make_unique<CBarProperty>(nullptr);
        // The host is set before Create, and ToolbarAndGridLieUnderTheObjectList finds its runtime
        // flags in the grid with no further call, so keep this order.
        pane->SetHost(&host);
        ASSERT_TRUE(pane->Create(kBarPropertyDialogId, &holder));
        // A visual object of the form's default layout: every mode offered.
        host.visual = true;
        pane->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    void TearDown() override
    {
        // The pane's window goes before its parent, then whatever windows are left, and the
        // platform is reset last, when no window of the test remains.
        pane->DestroyWindow();
        pane.reset();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
    }
    // A key-down through the pane's pre-translation, Ctrl and Shift held
    // as asked: whether it was consumed.
    bool Key(UINT key, bool ctrl = false, bool shift = false)
    {
        // The modifiers go through the headless keyboard, while the key itself is put into a
        // message by hand. In Windows the key state a thread sees changes as it takes keyboard
        // messages from its queue, hence the Pump before the message is built and again after the
        // release.
        if (ctrl)
            plat::headless::KeyDown(VK_CONTROL);
        if (shift)
            plat::headless::KeyDown(VK_SHIFT);
        if (ctrl || shift)
            wizardharness::Pump();
        MSG msg{};
        msg.hwnd = GetFocus();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        const bool consumed = pane->PreTranslateMessage(&msg) != FALSE;
        // The modifiers are released before returning, so a later plain Key call is not taken for
        // a Ctrl or Shift combination.
        if (shift)
            plat::headless::KeyUp(VK_SHIFT);
        if (ctrl)
            plat::headless::KeyUp(VK_CONTROL);
        if (ctrl || shift)
            wizardharness::Pump();
        return consumed;
    }
    ProbeCmdUI Update(UINT id)
    {
        ProbeCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(pane.get(), TRUE);
        return ui;
    }
    // The mode and the grid's three mode flags, as one text.
    std::string Flags()
    {
        // Each flag that is on adds its word, so one left over from an earlier mode shows up
        // beside the new one: events left on in the binds mode would read "3 events binds" and
        // fail the comparison.
        CTiPropGrid& grid = pane->GetGrid();
        return std::to_string(pane->GetMode()) + (grid.m_bEventMode ? " events" : "") +
               (grid.m_bBindMode ? " binds" : "") + (grid.m_bInitValueMode ? " initial" : "");
    }

    CWnd holder;
    ScriptedHost host;
    std::unique_ptr<CBarProperty> pane;
};

TEST_F(PropertyPaneSuite, ToolbarAndGridLieUnderTheObjectList)
{
    CRect combo, bar, grid, client;
    pane->GetClientRect(&client);
    pane->GetObjectList().GetWindowRect(&combo);
    pane->GetToolBar().GetWindowRect(&bar);
    pane->GetGrid().GetWindowRect(&grid);
    // GetWindowRect gives screen coordinates. They are turned into the pane's client coordinates
    // so that they can be compared with its client rectangle and with 0.
    pane->ScreenToClient(&combo);
    pane->ScreenToClient(&bar);
    pane->ScreenToClient(&grid);
    EXPECT_EQ(combo.top, 0);
    EXPECT_EQ(combo.Width(), client.Width());
    // Equal edges mean that the three parts touch without gap or overlap: the toolbar starts where
    // the list ends, the grid starts where the toolbar ends and reaches the pane's bottom.
    EXPECT_EQ(bar.top, combo.bottom);
    EXPECT_GT(bar.Height(), 0);
    EXPECT_EQ(grid.top, bar.bottom);
    EXPECT_EQ(grid.bottom, client.bottom);
    EXPECT_EQ(grid.Width(), client.Width());
    EXPECT_EQ(pane->GetGrid().GetDlgCtrlID(), kPropertyGridId);
    // The options' runtime flags reached the grid; the toolbar holds the
    // six buttons of its table.
    EXPECT_TRUE(pane->GetGrid().GetModeFlag(0));
    EXPECT_FALSE(pane->GetGrid().GetModeFlag(1));
    EXPECT_TRUE(pane->GetGrid().GetModeFlag(2));
    for (UINT id : {kSortCategorizedCommand, kSortAlphabeticalCommand, kPropertiesModeCommand,
                    kInitialValuesModeCommand, kEventsModeCommand, kBindsModeCommand})
        EXPECT_NE(pane->GetToolBar().FindControl(static_cast<int>(id)), nullptr) << id;
}

TEST_F(PropertyPaneSuite, CtrlPageKeysWalkTheModesInToolbarOrder)
{
    // The pane starts in mode 0 and four modes form a ring, so four steps come back to the start.
    // Page Up gives 4, 1, 3, 0 and Page Down gives 3, 1, 4, 0, which tests the wrap at both ends
    // as well as the order.
    std::vector<std::string> up, down;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Key(VK_PRIOR, true));
        up.push_back(Flags());
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Key(VK_NEXT, true));
        down.push_back(Flags());
    }
    EXPECT_EQ(up, (std::vector<std::string>{"4 initial", "1 events", "3 binds", "0"}));
    EXPECT_EQ(down, (std::vector<std::string>{"3 binds", "1 events", "4 initial", "0"}));
    // Without Ctrl the keys are the accelerators' and the pane base's.
    host.calls.clear();
    EXPECT_FALSE(Key(VK_PRIOR));
    // 33 is the code of VK_PRIOR. The key was offered to the frame, which refused it, and the mode
    // stayed as it was.
    EXPECT_EQ(host.calls, std::vector<std::string>{"accelerator 33"});
    EXPECT_EQ(pane->GetMode(), kModeProperties);
    // Only keyboard messages reach the accelerators.
    host.calls.clear();
    MSG paint{};
    paint.hwnd = pane->GetGrid().GetSafeHwnd();
    paint.message = WM_PAINT;
    EXPECT_FALSE(pane->PreTranslateMessage(&paint));
    EXPECT_TRUE(host.calls.empty());
    // A CSS view has no events: the command leaves the mode.
    host.css = true;
    pane->SendMessage(WM_COMMAND, kEventsModeCommand, 0);
    EXPECT_EQ(Flags(), "0");
    // The same CSS answer does not hold back the binds command, which reaches mode 3 from the mode
    // 0 that the refused command left.
    pane->SendMessage(WM_COMMAND, kBindsModeCommand, 0);
    EXPECT_EQ(Flags(), "3 binds");
}

// Sort 0 is categorized and 1 alphabetical. With just two sorts, Page Up and Page Down do the
// same: either one switches to the other sort. The pane's number and the grid's own setting are
// both checked, since they have to change together.
TEST_F(PropertyPaneSuite, CtrlShiftPageKeysFlipTheSort)
{
    CTiPropGrid& grid = pane->GetGrid();
    EXPECT_EQ(pane->GetSort(), 0);
    EXPECT_TRUE(Key(VK_PRIOR, true, true));
    EXPECT_EQ(pane->GetSort(), 1);
    EXPECT_EQ(grid.GetPropertySort(), xtpGridSortAlphabetical);
    EXPECT_TRUE(Key(VK_PRIOR, true, true));
    EXPECT_EQ(pane->GetSort(), 0);
    EXPECT_EQ(grid.GetPropertySort(), xtpGridSortCategorized);
    EXPECT_TRUE(Key(VK_NEXT, true, true));
    EXPECT_EQ(pane->GetSort(), 1);
    // With Shift held the same keys must not walk the modes, so three presses leave the mode
    // untouched.
    EXPECT_EQ(pane->GetMode(), kModeProperties);
    // A mode change keeps the alphabetical sort.
    pane->SendMessage(WM_COMMAND, kInitialValuesModeCommand, 0);
    EXPECT_EQ(grid.GetPropertySort(), xtpGridSortAlphabetical);
    // The toolbar command names its sort instead of flipping: it goes from 1 to 0 here, and the
    // result is checked on the pane.
    pane->SendMessage(WM_COMMAND, kSortCategorizedCommand, 0);
    EXPECT_EQ(pane->GetSort(), 0);
}

TEST_F(PropertyPaneSuite, EnterAndEscapeStayWithTheOpenObjectList)
{
    CTiProjectCombo& list = pane->GetObjectList();
    list.AddString(u"btn0 (Button)");
    // Focus in the pane: Enter consumed, Escape back to the view.
    pane->GetGrid().SetFocus();
    // The scripted host records any key it is offered. The list below holds "activate view" alone,
    // which shows that neither Enter nor Escape went to the accelerators while the grid had the
    // focus.
    EXPECT_TRUE(Key(VK_RETURN));
    EXPECT_TRUE(Key(VK_ESCAPE));
    EXPECT_EQ(host.calls, std::vector<std::string>{"activate view"});
    // The list dropped down: the pane passes both keys on (accelerators,
    // then the dialog base, which hands them to the list) and stays.
    host.calls.clear();
    list.SetFocus();
    list.ShowDropDown(TRUE);
    ASSERT_TRUE(list.GetDroppedState());
    // Key's answer is not checked for the open list; the recorded accelerators 13 (Enter) and 27
    // (Escape) are the evidence. That "activate view" is absent shows that Escape did not leave
    // the pane.
    Key(VK_RETURN);
    // The list is dropped down again so that Escape, too, meets an open list, even if Enter has
    // closed it.
    list.ShowDropDown(TRUE);
    Key(VK_ESCAPE);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"accelerator 13", "accelerator 27"}));
    list.ShowDropDown(FALSE);
    // Focus outside the pane: Enter is not the pane's.
    holder.SetFocus();
    EXPECT_FALSE(Key(VK_RETURN));
}

TEST_F(PropertyPaneSuite, ToolbarEnableTests)
{
    // The rows separate the two conditions. Initial values follow the visual object, and are
    // enabled even with defaultLayout 0. Binds and events follow the layout: the object is visual
    // in all four of their rows, yet defaultLayout 0 disables them.
    struct Row {
        const char* name;
        bool visual;
        int defaultLayout;
        UINT id;
        bool enabled;
    } rows[] = {
        {"properties always", false, 1, kPropertiesModeCommand, true},
        {"initial values of a visual object", true, 0, kInitialValuesModeCommand, true},
        {"initial values otherwise", false, 1, kInitialValuesModeCommand, false},
        {"binds in the default layout", true, 1, kBindsModeCommand, true},
        {"binds in another layout", true, 0, kBindsModeCommand, false},
        {"events in the default layout", true, 1, kEventsModeCommand, true},
        {"events in another layout", true, 0, kEventsModeCommand, false},
    };
    host.visual = false;
    for (const Row& row : rows) {
        // Both conditions are set anew for each row before the test is asked, so no row depends on
        // the one before it.
        host.visual = row.visual;
        pane->SetLayout(row.defaultLayout, nullptr);
        EXPECT_EQ(Update(row.id).enabled, row.enabled) << row.name;
    }
    // Checks follow the mode and the sort.
    host.visual = true;
    // The last row left another layout, in which binds are disabled. The default layout is
    // restored before the binds command is sent.
    pane->SetLayout(1, nullptr);
    pane->SendMessage(WM_COMMAND, kBindsModeCommand, 0);
    EXPECT_TRUE(Update(kBindsModeCommand).checked);
    EXPECT_FALSE(Update(kPropertiesModeCommand).checked);
    EXPECT_TRUE(Update(kSortCategorizedCommand).checked);
    EXPECT_FALSE(Update(kSortAlphabeticalCommand).checked);
}

TEST_F(PropertyPaneSuite, ObjectListEntriesAndClearing)
{
    CTiProjectCombo& list = pane->GetObjectList();
    // These addresses serve purely as identities and point at no object. The test relies on the
    // object list keeping and comparing them without reading through them.
    auto* first = reinterpret_cast<Cy_Object*>(0x1000);
    auto* second = reinterpret_cast<Cy_Object*>(0x2000);
    // The result is the entry's index in the sorted list. The first entry lands at 0 in the empty
    // list; "div0 (Div)" sorts before "div0.btn0 (Button)", so it also gets 0 and pushes the first
    // to 1.
    EXPECT_EQ(pane->AddObjectEntry("div0.btn0", "Button", first), 0);
    EXPECT_EQ(pane->AddObjectEntry("div0", "Div", second), 0);
    // Added again as it stands: its entry, moved down by the sort.
    EXPECT_EQ(pane->AddObjectEntry("div0.btn0", "Button", first), 1);
    // A renamed object replaces its entry; the list stays sorted.
    pane->AddObjectEntry("div0.ok", "Button", first);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetLBText(0), CString("div0 (Div)"));
    EXPECT_EQ(list.GetLBText(1), CString("div0.ok (Button)"));
    EXPECT_EQ(pane->RemoveObjectEntry(second), 1);

    pane->SetProjectFolder("/work/p");
    // The events mode is entered first so that the "0" after clearing shows a real return to the
    // properties mode, not a mode that never changed.
    pane->SendMessage(WM_COMMAND, kEventsModeCommand, 0);
    EXPECT_EQ(pane->ClearProperties(), 1);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(Flags(), "0");
    // The folder was given without a closing slash. The grid's base folder has one, and clearing
    // the pane does not lose the folder.
    EXPECT_EQ(pane->GetGrid().m_strBaseFolder, CString("/work/p/"));
}

}  // namespace PropertyPaneTest

namespace PropertyEditsTest {

// The owner of the edited object: the messages it hears, whether it says
// the id is in use.
std::vector<std::string> g_heard;
// The answer to the next id check. Like g_heard it is global because a plain window procedure has
// no access to the fixture, so each test has to set or clear both itself.
bool g_idUsed = false;
// The edit message is noted and then passed on to the default handling. The id check is a question
// and is answered here: 1 says that the id is in use, 0 that it is free.
LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 0xBD0)
        g_heard.push_back("edited");
    if (message == 0x915) {
        g_heard.push_back("id check");
        return g_idUsed ? 1 : 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Names the same owner window for whichever object is edited and keeps the output lines apart from
// calls, so that refusals can be compared on their own.
struct OwnerHost : PropertyPaneTest::ScriptedHost {
    HWND GetEditTarget(CTiObject*, bool& projectSide) override
    {
        projectSide = true;
        return owner;
    }
    void WriteOutput(const std::string& line) override { output.push_back(line); }
    HWND owner = nullptr;
    std::vector<std::string> output;
};

class PropertyEditsSuite : public PropertyPaneTest::PropertyPaneSuite {
protected:
    void SetUp() override
    {
        // The base SetUp resets the platform, so the owner window can be made only after it. The
        // pane then changes from the plain host to edits, whose css and visual flags are still
        // false; the visual flag set in the base stays behind on the other host.
        PropertyPaneSuite::SetUp();
        edits.owner = controlsharness::MakeTestWindow(u"PropertyEditsOwner", OwnerProc, 10, 10);
        pane->SetHost(&edits);
        // Element() counts the children of the root: 0 is the screen s1 with an empty device, 1
        // the screen s2 with the device "phone", 2 the form f with a layout "wide". The duplicate
        // cases rest on these names.
        const std::string xml = "<Screens><Screen name=\"s1\" device=\"\"/><Screen name=\"s2\" device=\"phone\"/>"
                                "<Form name=\"f\"><Layout name=\"wide\"/></Form></Screens>";
        doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
        category = pane->GetGrid().GetCategoryItem(TI_CATEGORY_MISC, true);
    }
    void TearDown() override
    {
        // The rows go first, while the owner window and the document are still there. The base
        // TearDown comes last because it destroys the pane that holds the grid.
        pane->GetGrid().ResetContent(true, false);
        DestroyWindow(edits.owner);
        xmlFreeDoc(doc);
        PropertyPaneSuite::TearDown();
    }
    // Counts element children alone, skipping text between them, and gives null past the end. A
    // negative index would give the first element, which is why the edit test passes null itself
    // for its -1.
    _xmlNode* Element(int index)
    {
        _xmlNode* node = xmlFirstElementChild(xmlDocGetRootElement(doc));
        while (node && index-- > 0)
            node = xmlNextElementSibling(node);
        return node;
    }
    CTiPropGridItem* AddRow(const char* caption, int editType, const char* value, CXTPPropertyGridItem* parent = nullptr)
    {
        // A row without a parent goes under the category, so the member must point at a category
        // that is in the grid now; after a ResetContent it has to be fetched again first.
        return pane->GetGrid().AddChildItem(parent ? parent : category, editType, CString(caption), CString(),
                                            CString(value), nullptr);
    }

    OwnerHost edits;
    xmlDocPtr doc = nullptr;
    CXTPPropertyGridItem* category = nullptr;
};

TEST_F(PropertyEditsSuite, EditsAreCheckedThenSentToTheOwner)
{
    // Merely a handle that is not null, to tell a screen with a tree item from one without. It
    // belongs to no tree.
    auto* fakeItem = reinterpret_cast<HTREEITEM>(0x10);
    // An element of -1 means an object without a node, and a null stored value means that the
    // row's text is not compared. A refused edit also returns 1, so what tells it from an accepted
    // one is that "edited" is missing from heard. The screen without its tree item is the
    // exception: it returns -1 and leaves neither a message nor an output line.
    struct Case {
        const char* name;
        int itemType;
        int element;
        HTREEITEM treeItem;
        const char* caption;
        int editType;
        const char* value;
        bool idUsed;
        int result;
        std::vector<std::string> heard;
        std::vector<std::string> output;
        // In the style row "a;b;" loses both semicolons, is stored as "ab" and is still sent. The
        // id rows ask the owner first, and its 1 stops the edit; an edit type of 6 asks the same
        // under the caption "target". The screen s2 may take an empty device although s1 already
        // has one, so empty values do not count as duplicates.
        const char* stored;
    } rows[] = {
        {"a style without ';'", 0, -1, nullptr, "style", 1, "a;b;", false, 1, {"edited"}, {}, "ab"},
        {"an id in use", 0, -1, nullptr, "id", 1, "btn1", true, 1, {"id check"}, {"'btn1' is already exist."}, nullptr},
        {"a free id", 0, -1, nullptr, "id", 1, "btn2", false, 1, {"id check", "edited"}, {}, nullptr},
        {"an id-typed row", 0, -1, nullptr, "target", 6, "x", true, 1, {"id check"}, {"'x' is already exist."},
         nullptr},
        {"a form named Default", 38, 2, nullptr, "name", 1, "Default", false, 1, {},
         {"Cannot use the name. The name 'Default' is invalid identifier."}, nullptr},
        {"a form named as a layout", 38, 2, nullptr, "name", 1, "wide", false, 1, {}, {"'wide' is already exist."},
         nullptr},
        {"a form's new name", 38, 2, nullptr, "name", 1, "g", false, 1, {"edited"}, {}, nullptr},
        {"a screen's used name", 90, 0, fakeItem, "name", 1, "s2", false, 1, {}, {"'s2' is already exist."}, nullptr},
        {"a screen's used device", 90, 0, fakeItem, "device", 1, "phone", false, 1, {}, {"'phone' is already exist."},
         nullptr},
        {"an empty device", 90, 1, fakeItem, "device", 1, "", false, 1, {"edited"}, {}, nullptr},
        {"a screen without its item", 90, 0, nullptr, "name", 1, "s9", false, -1, {}, {}, nullptr},
    };
    for (const Case& row : rows) {
        g_heard.clear();
        edits.output.clear();
        g_idUsed = row.idUsed;
        CTiObject project(row.element >= 0 ? Element(row.element) : nullptr, nullptr, row.treeItem, "o", row.itemType,
                          nullptr, 0);
        // The object is a local of this round, so the grid's pointer is set again for each row
        // before the edit is made.
        pane->GetGrid().m_pTiObject = &project;
        CTiPropGridItem* item = AddRow(row.caption, row.editType, row.value);
        ASSERT_TRUE(item) << row.name;
        EXPECT_EQ(pane->OnItemValueChanged(item), row.result) << row.name;
        EXPECT_EQ(g_heard, row.heard) << row.name;
        EXPECT_EQ(edits.output, row.output) << row.name;
        if (row.stored)
            EXPECT_EQ(item->GetValue(), CString(row.stored)) << row.name;
        // Resetting removes the row and the category with it, so the category is fetched again
        // before the next AddRow uses it.
        pane->GetGrid().ResetContent(true, false);
        category = pane->GetGrid().GetCategoryItem(TI_CATEGORY_MISC, true);
    }
    const auto& boxes = plat::headless::MessageBoxesShown();
    // One box for the whole table: the style row reports through a message box, while the refused
    // names and ids go to the output lines.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"( ; ) is an invalid character in style property");
    // While the grid writes rows itself nothing is checked or sent.
    g_heard.clear();
    // With the loading flag set, even an id row, which otherwise asks the owner, returns 1 without
    // a question or an edit message. A null row returns 0 in the ordinary state.
    pane->GetGrid().m_bLoading = true;
    EXPECT_EQ(pane->OnItemValueChanged(AddRow("id", 1, "btn1")), 1);
    pane->GetGrid().m_bLoading = false;
    EXPECT_TRUE(g_heard.empty());
    EXPECT_EQ(pane->OnItemValueChanged(nullptr), 0);
}

// The key goes through the headless keyboard and the pumped message loop with its pre-translation,
// so it reaches whichever window has the focus. The fixture's Key skips that path and calls the
// pane directly.
void PressKey(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    wizardharness::PumpPreTranslated();
}

TEST_F(PropertyEditsSuite, ATypedValueIsCommittedByEnterOrLeavingAndCancelledByEscape)
{
    CTiObject project(nullptr, nullptr, nullptr, "o", 0, nullptr, 0);
    pane->GetGrid().m_pTiObject = &project;
    CTiPropGridItem* title = AddRow("titletext", 1, "");
    ASSERT_TRUE(title);
    CXTPPropertyGridView& view = pane->GetGrid().GetGridView();
    CXTPPropertyGridInplaceEdit& edit = pane->GetGrid().GetInplaceEdit();
    // Clicks into the row's value and types the text; the edit holds it.
    auto typeInto = [&](const std::u16string& text) {
        view.UpdateWindow();
        wizardharness::PumpPreTranslated();
        CRect rc = title->GetValueRect();
        // The point lies 20 pixels inside the value's left edge at mid height. The rectangle is in
        // the view's client coordinates, but the click is made on the screen, hence the
        // conversion.
        CPoint at(rc.left + 20, rc.CenterPoint().y);
        view.ClientToScreen(&at);
        plat::headless::Click(at.x, at.y);
        // Moves the headless clock on by a second, so the click of the next case comes clearly
        // later than this one.
        plat::headless::AdvanceClock(1000);
        wizardharness::PumpPreTranslated();
        ASSERT_EQ(GetFocus(), edit.GetSafeHwnd());
        // The whole text is selected so that typing replaces the old value. For an empty text no
        // character arrives to replace it, so Delete has to remove the selection.
        edit.SetSel(0, -1);
        if (text.empty())
            PressKey(VK_DELETE);
        plat::headless::Characters(text);
        wizardharness::PumpPreTranslated();
        CString shown;
        edit.GetWindowText(shown);
        ASSERT_EQ(shown, CString(text));
        // Cleared last, so that the comparison after the ending sees what the ending caused and
        // nothing from the clicking or typing.
        g_heard.clear();
    };
    // The cases share one row and build on each other, so their order matters: Escape must bring
    // back "Orders", which the case before it stored, and the last case empties that same value.
    // Escape also sends nothing to the owner.
    struct Case {
        const char* name;
        std::u16string text;
        std::function<void()> end;
        const char16_t* stored;
        std::vector<std::string> heard;
    } cases[] = {
        {"Enter", u"Entry", [] { PressKey(VK_RETURN); }, u"Entry", {"edited"}},
        {"the focus leaving", u"Orders", [&] { ::SetFocus(pane->GetObjectList().GetSafeHwnd()); wizardharness::PumpPreTranslated(); },
         u"Orders", {"edited"}},
        {"Escape", u"Lost", [] { PressKey(VK_ESCAPE); }, u"Orders", {}},
        {"Enter on an emptied value", u"", [] { PressKey(VK_RETURN); }, u"", {"edited"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(c.text);
        c.end();
        EXPECT_EQ(title->GetValue(), CString(c.stored));
        EXPECT_EQ(g_heard, c.heard);
    }
}

TEST_F(PropertyEditsSuite, RowsFoundByCaptionDepthFirst)
{
    // The rows form font with the children face and weight, and Size below face. A search for
    // "size" under font therefore has to go two levels down and ignore the case of the letters.
    CTiPropGridItem* font = AddRow("font", 1, "");
    CTiPropGridItem* face = AddRow("face", 1, "", font);
    CTiPropGridItem* size = AddRow("Size", 1, "", face);
    AddRow("weight", 1, "", font);
    ASSERT_TRUE(font && face && size);
    EXPECT_EQ(CBarProperty::FindChildRowByCaption(font, CString("size")), size);
    EXPECT_EQ(CBarProperty::FindChildRowByCaption(font, CString("nosuch")), nullptr);
    // The second name is sought at any depth below the first, so "SIZE" is found although face
    // lies between. With an empty second name the result is the first row itself.
    EXPECT_EQ(pane->FindRowByPath(CString("font"), CString("SIZE")), size);
    EXPECT_EQ(pane->FindRowByPath(CString("font"), CString()), font);
}

}  // namespace PropertyEditsTest
