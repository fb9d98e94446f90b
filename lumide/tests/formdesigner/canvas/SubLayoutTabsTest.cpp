// The sub layout tabs of a sub-edited Div on a loaded design canvas: the
// tabs, their captions and tips; the tab bar's menu; "+" with the add
// dialog (a double that checks what the user types as the dialog does);
// copying, fitting and deleting with the undo actions recorded; Ctrl+Page
// Down through the tabs; and the canvas context menu's layout entries.
#include "tests/formdesigner/canvas/FormCtrlScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace SubLayoutTabsTest {

// Searches depth first through node, its subtree and its following siblings, and returns the first
// match in document order. Starting at the document's root covers the whole form.
_xmlNode* FindById(_xmlNode* node, const char* id)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (const char* own = Cy_XmlNode(node).GetAttrStr("id"); own && std::strcmp(own, id) == 0)
            return node;
        if (_xmlNode* found = FindById(node->children, id))
            return found;
    }
    return nullptr;
}

// Tells a missing attribute from an empty one: a null node or an absent attribute gives "(none)",
// while an empty value gives an empty string.
std::string Attr(_xmlNode* node, const char* name)
{
    const char* value = node ? Cy_XmlNode(node).GetAttrStr(name) : nullptr;
    return value ? value : "(none)";
}

// The port as the form view and its dialogs answer it: project objects
// from a table, the add dialog typed into row by row (each checked as the
// dialog checks it, the first accepted one written), the undo groups as
// committed, and the tab bar's menus as shown.
struct RecordingPort : SubLayoutTabsPort {
    // One attempt in the add dialog, as the user would fill in its three fields before pressing
    // OK.
    struct Typed {
        std::string name;
        int width;
        int height;
    };

    // An object that was not entered in the table has no project item, and the caller gets null.
    CTiObject* ItemOf(CQDFormCtrl&, Cy_Object* object) override
    {
        auto found = items.find(object);
        return found == items.end() ? nullptr : found->second;
    }
    // Plays one run of the dialog. Refused rows are noted and the next one is tried; the first
    // accepted row is written to the layout element and ends the run with true, leaving later rows
    // unread. With no acceptable row, or none at all, the result is false, which stands for
    // Cancel.
    bool RunAddDialog(CTiObject* container, _xmlNode* layout, const Cy_XString& name, int width, int height) override
    {
        // Noted before any row is tried, so a test can read the proposed name and size even after
        // a cancelled run.
        proposed = name.GetString();
        proposedSize = {width, height};
        for (const Typed& row : typed) {
            // The check sees the container's own node, which lets it compare a typed name with the
            // layouts already there. An empty refusal text means that the row is accepted.
            const auto refusal = sublayouts::CheckNewSubLayout(container->GetNode(), layout,
                                                               Cy_XString(row.name.c_str()), row.width, row.height);
            if (!refusal.text.IsEmpty()) {
                refusals.push_back(std::string(refusal.text.GetString()) + " / " +
                                   CString(refusal.caption).ToUtf8());
                continue;
            }
            (void)XmlNode_SetAttrStr(layout, "name", row.name.c_str());
            (void)XmlNode_SetAttrStr(layout, "width", std::to_string(row.width).c_str());
            (void)XmlNode_SetAttrStr(layout, "height", std::to_string(row.height).c_str());
            return true;
        }
        return false;
    }
    // Writes the pending group down as its action numbers with spaces between, so two actions of
    // kind 12 become "12 12". One string is one committed group.
    void CommitUndoGroup() override
    {
        CTiUndoItem* pending = canvas->GetPendingUndo();
        std::string actions;
        for (int i = 0; i < pending->Count(); ++i)
            actions += (i ? " " : "") + std::to_string(pending->GetAction(i));
        commits.push_back(actions);
        // The list is emptied here; otherwise the next commit would repeat these actions.
        pending->ClearActList();
    }
    // Notes the entries as pairs of command id and enabled state; the position is ignored.
    void ShowTabMenu(const std::vector<std::pair<UINT, bool>>& entries, POINT) override { menus.push_back(entries); }

    // Has to be set before the first commit, which reads the canvas's pending undo through it.
    CQDFormCtrl* canvas = nullptr;
    // Neither objects nor items are owned here; the tests keep the items alive through their own
    // references.
    std::map<Cy_Object*, CTiObject*> items;
    // The rows are not used up by a run, so a second run would start again from the first row.
    // Left empty, every run counts as cancelled.
    std::vector<Typed> typed;
    std::string proposed;
    std::pair<int, int> proposedSize;
    std::vector<std::string> refusals;
    std::vector<std::string> commits;
    std::vector<std::vector<std::pair<UINT, bool>>> menus;
};

}  // namespace SubLayoutTabsTest

using namespace SubLayoutTabsTest;

class SubLayoutTabsFixture : public FormCtrlFixture {
protected:
    // D has four layouts: an unnamed one with the button E, Sub1 with a size, a second unnamed
    // one, and Sub2 without a size. The Tab's page P1 has an unnamed layout and one named Small.
    // The differing names and sizes are what the captions, tips and menus are checked against.
    std::string FormText() const override
    {
        return R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="design" left="0" top="0" width="600" height="450">
    <Layout>
      <Button id="A" left="400" top="20" width="100" height="40" text="A"/>
      <Div id="D" left="40" top="80" width="320" height="220">
        <Layout>
          <Button id="E" left="10" top="10" width="80" height="30" text="E"/>
        </Layout>
        <Layout name="Sub1" width="300" height="200"/>
        <Layout/>
        <Layout name="Sub2"/>
      </Div>
      <Tab id="T" left="380" top="120" width="200" height="150">
        <Tabpages>
          <Tabpage id="P1" text="One">
            <Layout>
              <Button id="F" left="10" top="10" width="60" height="24" text="F"/>
            </Layout>
            <Layout name="Small" width="150" height="90"/>
          </Tabpage>
        </Tabpages>
      </Tab>
    </Layout>
  </Form>
</FDL>)";
    }

    void SetUp() override
    {
        FormCtrlFixture::SetUp();
        MakeCanvas();
        form = canvas->GetDesignForm();
        ASSERT_NE(form, nullptr);
        div = form->GetObjectByIDList(Cy_XString("D"));
        ASSERT_NE(div, nullptr);
        divNode = FindById(canvas->GetFormDoc()->GetRootNode(), "D");
        ASSERT_NE(divNode, nullptr);
        // No project tree is built in this fixture, so the Div's item is made by hand on its
        // element. SetObject ties it to the engine object, and the port's table lets the tabs find
        // it.
        divItem = new CTiObject(divNode, nullptr, nullptr, "D", QD_ITEM_COMPONENT, nullptr, 127);
        divItem->SetObject(div, QD_ITEM_COMPONENT);
        port.canvas = canvas.get();
        port.items[div] = divItem.Get();
        // Made after the canvas and the port are ready, since it is given both. Sub editing does
        // not begin here; a test calls Start or StartSubLayoutEdit itself.
        tabs = std::make_unique<SubLayoutTabs>(*canvas, &port);
    }

    // The tabs were built on a reference to the canvas and go before the base destroys it. The
    // item's element belongs to the form's document, so the item is let go before that as well.
    void TearDown() override
    {
        tabs.reset();
        divItem = nullptr;
        FormCtrlFixture::TearDown();
    }

    // A failed ASSERT leaves this helper and not the calling test, which then runs on with the
    // failure recorded.
    void Start() { ASSERT_EQ(tabs->StartSubLayoutEdit(div, 1), 1); }
    CQdSubTabCtrl& Bar() { return canvas->GetLayoutTab(); }
    // Asks for 255 characters of a zeroed buffer of 256, so the text is terminated even when it
    // fills the limit.
    std::string TabText(int tab)
    {
        char16_t buffer[256] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = reinterpret_cast<LPWSTR>(buffer);
        item.cchTextMax = 255;
        Bar().GetItem(tab, &item);
        return CString(buffer).ToUtf8();
    }
    std::string Tabs()
    {
        std::string all;
        for (int i = 0; i < Bar().GetItemCount(); ++i)
            all += (i ? " | " : "") + TabText(i);
        return all;
    }
    std::string Tips()
    {
        std::string all;
        for (int i = 0; i < Bar().GetItemCount(); ++i)
            all += (i ? " | " : "") + Bar().GetTabTip(i).ToUtf8();
        return all;
    }
    // The layouts' names in document order, with "(none)" for the unnamed ones, which also shows
    // where a new layout was put.
    std::string Names()
    {
        std::string all;
        for (_xmlNode* layout : sublayouts::LayoutElements(divNode))
            all += (all.empty() ? "" : ",") + Attr(layout, "name");
        return all;
    }
    // GetProperty answers 0 on success; any other result is shown as "?", which no expected size
    // can equal.
    std::string Text(const char* name)
    {
        Cy_Variant value;
        return div->GetProperty(Cy_XString(name), value) == 0 ? value.Deref().ToString().GetString() : "?";
    }
    // The whole form as text. Comparing it before and after a step shows a change anywhere in the
    // XML, not just in the Div.
    std::string Document()
    {
        Cy_XString text;
        (void)SaveDOM(canvas->GetFormDoc(), text);
        return text.GetString();
    }
    // The centre in the tab bar's client coordinates, the form that both the right-click handler
    // and the mouse message below take.
    POINT TabCentre(int tab)
    {
        RECT r{};
        Bar().GetItemRect(tab, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    CQDPIDFormBase* form = nullptr;
    // The engine object D and, in the next field, its XML element; both belong to the loaded form
    // and are plain pointers here.
    Cy_Object* div = nullptr;
    _xmlNode* divNode = nullptr;
    Cy_ObjectPtrT<CTiObject> divItem;
    RecordingPort port;
    std::unique_ptr<SubLayoutTabs> tabs;
};

TEST_F(SubLayoutTabsFixture, TabsCaptionsAndTips)
{
    // Without a container there is nothing to edit, and the call answers 0.
    EXPECT_EQ(tabs->StartSubLayoutEdit(nullptr, 1), 0);
    Start();
    EXPECT_EQ(canvas->IsSubEditing(), 1);
    EXPECT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(divItem->IsSubLayoutEdit(), 1);
    // The default layout had no size: the container's is written.
    EXPECT_EQ(Attr(sublayouts::DefaultLayout(divNode), "width"), "320");
    EXPECT_EQ(Attr(sublayouts::DefaultLayout(divNode), "height"), "220");
    // A second unnamed layout has no tab.
    EXPECT_EQ(Tabs(), "default [320x220] | Sub1 | Sub2 | +");
    // A tip has the size whichever tab is shown, while a caption has it for the shown tab alone.
    // Sub2 has neither width nor height, which leaves just the "x" between them.
    EXPECT_EQ(Tips(), "default [320x220] | Sub1 [300x200] | Sub2 [x] | Add Layout");
    EXPECT_EQ(Bar().GetCurSel(), 0);

    // The size moves from default to Sub1 in the captions, and the Div itself changes from 320x220
    // to 300x200.
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    EXPECT_EQ(Bar().GetCurSel(), 1);
    EXPECT_EQ(Tabs(), "default | Sub1 [300x200] | Sub2 | +");
    EXPECT_EQ(tabs->GetCurrentSubLayoutName(), Cy_XString("Sub1"));
    EXPECT_EQ(Text("width"), "300") << "the container takes the shown layout's size";
    EXPECT_EQ(Text("height"), "200");

    // A click on Sub2: the tab bar tells its owner.
    Bar().SetCurSel(2);
    // The test sends the bar's owner the message itself, since setting the selection alone is not
    // taken as a click. The captions then follow to Sub2.
    EXPECT_EQ(Bar().GetOwner()->SendMessage(CQdTabCtrl::kMsgAskViewSwitch, 0, 0), 0);
    EXPECT_EQ(Tabs(), "default | Sub1 | Sub2 [x] | +");
    EXPECT_EQ(tabs->GetPreviousTab(), 2);

    // The captions of a tab past the layouts, and without a container.
    EXPECT_EQ(tabs->GetSubLayoutTabCaption(3, 1), Cy_XString());
    // A second object on the same canvas that was never started has no container, so even tab 0
    // gives an empty caption.
    SubLayoutTabs idle(*canvas, &port);
    EXPECT_EQ(idle.GetSubLayoutTabCaption(0, 1), Cy_XString());
}

TEST_F(SubLayoutTabsFixture, TheTabBarMenu)
{
    Start();
    // One right click: the tab hit, the canvas's read-only state, whether a menu appears, and
    // whether its add and delete entries are enabled.
    struct Row {
        int tab;
        bool readOnly;
        bool shown;
        bool add, remove;
    };
    const Row rows[] = {
        {3, false, false, false, false},  // "+": no menu
        {0, false, true, true, false},    // the default cannot be deleted
        {1, false, true, true, true},
        {2, true, true, false, false},    // read only
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab);
        // Set for every row, so a read-only row cannot affect the ones after it.
        canvas->SetReadOnly(row.readOnly ? 1 : 0);
        port.menus.clear();
        tabs->OnSubLayoutTabRightClick(TabCentre(row.tab));
        ASSERT_EQ(port.menus.size(), row.shown ? 1u : 0u);
        if (!row.shown)
            continue;
        const auto& menu = port.menus[0];
        // The menu has eight entries, of which 2 and 4 are not looked at here. Entry 0 is enabled
        // by row.add and entry 1 by row.remove; for the rest that are checked, the id alone
        // counts.
        ASSERT_EQ(menu.size(), 8u);
        EXPECT_EQ(menu[0], (std::pair<UINT, bool>{34782, row.add}));
        EXPECT_EQ(menu[1], (std::pair<UINT, bool>{34784, row.remove}));
        EXPECT_EQ(menu[3].first, 34785u);
        EXPECT_EQ(menu[5].first, 34779u);
        EXPECT_EQ(menu[6].first, 34780u);
        EXPECT_EQ(menu[7].first, 34781u);
        EXPECT_EQ(Bar().GetCurSel(), row.tab) << "the hit tab is shown";
    }
    canvas->SetReadOnly(0);
    // A right click reaching the canvas for its tab bar takes the same road.
    port.menus.clear();
    const POINT at = TabCentre(1);
    MSG msg{};
    // The message names the tab bar as its window but is handed to the canvas, which has to
    // recognise it and pass the point on to the tabs.
    msg.hwnd = Bar().GetSafeHwnd();
    msg.message = WM_RBUTTONUP;
    msg.lParam = MAKELPARAM(at.x, at.y);
    EXPECT_TRUE(canvas->PreTranslateMessage(&msg));
    EXPECT_EQ(port.menus.size(), 1u);
    EXPECT_EQ(tabs->GetCurrentSubLayoutName(), Cy_XString("Sub1"));
}

TEST_F(SubLayoutTabsFixture, PlusWithTheAddDialog)
{
    Start();
    // Sub1 is selected so that the tab to return to is 1; with the default at 0, a plain reset to
    // the first tab would pass as well.
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    // Taken after Start, which already wrote the default layout's size into the XML.
    const std::string before = Document();

    // Cancelled: the tab selected before, no new layout, nothing recorded.
    Bar().SetCurSel(3);
    // The port has no typed rows yet, so this run of the dialog is cancelled. Tab 3 is "+", behind
    // default, Sub1 and Sub2.
    EXPECT_EQ(canvas->SendMessage(CQdTabCtrl::kMsgAskViewSwitch, 0, 0), 0);
    EXPECT_EQ(Bar().GetCurSel(), 1);
    EXPECT_EQ(Document(), before);
    EXPECT_TRUE(port.commits.empty());
    EXPECT_EQ(port.proposed, "SubLayout00");

    // The dialog's refusals, in its order, then an accepted name.
    port.typed = {{"", 100, 100},      {"default", 100, 100}, {"Default", 100, 100}, {"9lives", 100, 100},
                  {"Sub1", 100, 100}, {"Wide", 49, 100},      {"Wide", 400, 250}};
    // Six of the seven rows are refused, one for each reason below plus a second spelling of
    // "default". The last refused row has a width of 49, just under the limit of 50; the seventh,
    // Wide at 400x250, is accepted.
    Bar().SetCurSel(3);
    canvas->SendMessage(CQdTabCtrl::kMsgAskViewSwitch, 0, 0);
    EXPECT_EQ(port.refusals, (std::vector<std::string>{
                                 "Name is empty. Enter Name. / Warning",
                                 "Cannot use the name. The name 'default' is invalid identifier. / Error",
                                 "Cannot use the name. The name 'Default' is invalid identifier. / Error",
                                 "Cannot use the name. The name '9lives' is invalid identifier. / Error",
                                 "The name 'Sub1' is already exist. / Error",
                                 "Enter a size larger than 50x50. / Error",
                             }));
    // The new element follows the last layout. Its tab takes index 3, where "+" was, and "+" moves
    // on to 4.
    EXPECT_EQ(Names(), "(none),Sub1,(none),Sub2,Wide");
    EXPECT_EQ(Tabs(), "default | Sub1 | Sub2 | Wide [400x250] | +");
    EXPECT_EQ(Bar().GetCurSel(), 3);
    EXPECT_EQ(Text("width"), "400");
    // The cancelled run committed nothing, so the accepted one is the sole group, with a single
    // action.
    EXPECT_EQ(port.commits, (std::vector<std::string>{"16"}));
    // The next proposal skips the used names.
    XmlNode_SetAttrStr(sublayouts::FindLayout(divNode, Cy_XString("Wide")), "name", "SubLayout00");
    // With SubLayout00 taken by the renamed layout, the next free number is 01.
    EXPECT_EQ(sublayouts::MakeUniqueLayoutName(divNode, Cy_XString("SubLayout")), Cy_XString("SubLayout01"));
}

TEST_F(SubLayoutTabsFixture, CopyFitAndDelete)
{
    Start();
    // Copying the shown default twice, then Sub1.
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, div, 0), 1);
    tabs->OnCopySubLayout();
    tabs->OnCopySubLayout();
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, div, 0), 1);
    tabs->OnCopySubLayout();
    // A copy of the unnamed default is called "default_copy" with a two-digit number, and a copy
    // of a named layout gets its name, an underscore and the number. The copies follow the
    // existing layouts in the order they were made.
    EXPECT_EQ(Names(), "(none),Sub1,(none),Sub2,default_copy00,default_copy01,Sub1_00");
    _xmlNode* copy = sublayouts::FindLayout(divNode, Cy_XString("default_copy01"));
    EXPECT_EQ(Attr(copy, "width") + "x" + Attr(copy, "height"), "320x220") << "the component's size then";
    _xmlNode* named = sublayouts::FindLayout(divNode, Cy_XString("Sub1_00"));
    EXPECT_EQ(Attr(named, "width") + "x" + Attr(named, "height"), "300x200");
    EXPECT_EQ(Attr(named, "name"), "Sub1_00");
    EXPECT_EQ(port.commits, (std::vector<std::string>{"16", "16", "16"}));
    // The last copy made is also the layout being shown.
    EXPECT_EQ(divItem->GetCurrentLayout(), Cy_XString("Sub1_00"));

    // Fit to Component: one action 11 on a named layout, two 12 on the default.
    port.commits.clear();
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    // The Div is resized apart from its layout: 290 - 40 = 250 wide and 260 - 80 = 180 high, while
    // Sub1 still says 300x200. Fitting then writes 250x180 into Sub1.
    Cy_PIDFormBase::MovePosition(div, Cy_Rect(40, 80, 290, 260));
    tabs->OnFitSubLayoutToComponent();
    tabs->SelectSubLayoutByName(Cy_XString());
    tabs->OnFitSubLayoutToComponent();
    // Each fit commits a group of its own, so the two numbers for the default stand in one string.
    EXPECT_EQ(port.commits, (std::vector<std::string>{"11", "12 12"}));
    _xmlNode* sub1 = sublayouts::FindLayout(divNode, Cy_XString("Sub1"));
    EXPECT_EQ(Attr(sub1, "width") + "x" + Attr(sub1, "height"), "250x180");

    // Delete: the shown named layout goes, the tabs are built again.
    port.commits.clear();
    tabs->SelectSubLayoutByName(Cy_XString("Sub2"));
    tabs->OnDeleteSubLayout();
    EXPECT_EQ(Names(), "(none),Sub1,(none),default_copy00,default_copy01,Sub1_00");
    EXPECT_EQ(Bar().GetCurSel(), 0);
    // Five layouts keep a tab after Sub2 is gone: the default, Sub1 and the three copies. With "+"
    // that makes six; the second unnamed layout still has none.
    EXPECT_EQ(Bar().GetItemCount(), 6);
    EXPECT_EQ(port.commits, (std::vector<std::string>{"16"}));
    // A stale Delete on the default changes nothing: it holds the components.
    const std::string before = Document();
    tabs->OnDeleteSubLayout();
    EXPECT_EQ(Document(), before);
}

TEST_F(SubLayoutTabsFixture, CtrlPageDownWalksTheTabsAsAClickDoes)
{
    Start();
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    // The key state follows the messages a thread has taken from its queue, so the key press has
    // to be pumped before GetKeyState can report it.
    FormObjectScene::Pump();
    // The high bit says that the key is down. Without it the Page Down below would be tested as a
    // plain key.
    ASSERT_TRUE(::GetKeyState(VK_CONTROL) & 0x8000);
    MSG msg{};
    msg.hwnd = Bar().GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_NEXT;
    std::vector<std::string> shown;
    // The same message is used for each step, and the selection and the Div's width are noted
    // after it. Step one shows Sub1 at 300; step two shows Sub2, which has no size, so the width
    // stays 300; step three meets "+" and comes back to 2.
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(Bar().PreTranslateMessage(&msg));
        shown.push_back(std::to_string(Bar().GetCurSel()) + " " + Text("width"));
    }
    // On "+" the add dialog (cancelled) runs and the tab before comes back.
    EXPECT_EQ(shown, (std::vector<std::string>{"1 300", "2 300", "2 300"}));
    EXPECT_EQ(port.proposed, "SubLayout00");
    // Page Up walks the other way, from Sub2 at 2 to Sub1 at 1.
    msg.wParam = VK_PRIOR;
    EXPECT_TRUE(Bar().PreTranslateMessage(&msg));
    EXPECT_EQ(Bar().GetCurSel(), 1);
    (void)plat::headless::KeyUp(VK_CONTROL);
    // The release is pumped too, so Ctrl does not count as held in a later test.
    FormObjectScene::Pump();
}

TEST_F(SubLayoutTabsFixture, TheContextMenusLayoutEntries)
{
    Cy_XmlDoc doc;
    // The unnamed layout stands between the named ones, which separates its place in the submenu
    // from its command id.
    const std::string text = R"(<Div id="X"><Layout name="A"/><Layout/><Layout name="B"/></Div>)";
    ASSERT_TRUE(doc.LoadXML(text.c_str(), int(text.size())));
    _xmlNode* element = doc.GetRootNode();
    auto entries = sublayouts::LayoutMenuItems(element, 1, false);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].id, 0u);
    EXPECT_EQ(entries[1].id, 29518u);
    EXPECT_TRUE(entries[1].enabled);
    EXPECT_EQ(entries[2].caption, Cy_XString("Set Sub Layout"));
    ASSERT_EQ(entries[2].submenu.size(), 3u);
    // The submenu keeps the document order, but the ids do not follow it: the default has 34887
    // wherever it stands, and the named layouts count up from 34888, giving A 34888 and B 34889.
    const std::pair<UINT, std::string> ids[] = {{34888, "A"}, {34887, "default"}, {34889, "B"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[2].submenu[i].id, ids[i].first);
        EXPECT_EQ(entries[2].submenu[i].caption, Cy_XString(ids[i].second.c_str()));
    }
    EXPECT_EQ(entries[4].id, 29204u);
    EXPECT_TRUE(entries[4].enabled);

    // A selection count, whether a named layout is shown and whether the element has a url, with
    // the states expected. Editing and the submenu need one selected element without a url, and
    // this also decides the submenu's caption. Select-all goes off with a named layout shown or a
    // url set, but stays on for two selected elements.
    struct Row {
        int selected;
        bool namedShown;
        bool url;
        bool edit, selectAll;
        const char* submenu;
    };
    const Row rows[] = {
        {2, false, false, false, true, "Set Layout"},
        {1, true, false, true, false, "Set Sub Layout"},
        {1, false, true, false, false, "Set Layout"},
    };
    for (const Row& row : rows) {
        // The element is shared by all the rows, so the url is written each time; an empty value
        // counts as no url.
        XmlNode_SetAttrStr(element, "url", row.url ? "Base::x.jfdl" : "");
        entries = sublayouts::LayoutMenuItems(element, row.selected, row.namedShown);
        EXPECT_EQ(entries[1].enabled, row.edit) << row.selected << row.namedShown << row.url;
        EXPECT_EQ(entries[2].caption, Cy_XString(row.submenu));
        EXPECT_EQ(entries[2].enabled, row.edit);
        EXPECT_EQ(entries[4].enabled, row.selectAll);
    }
    // Without layouts there is no submenu.
    const std::string bare = R"(<Div id="Y"/>)";
    Cy_XmlDoc other;
    ASSERT_TRUE(other.LoadXML(bare.c_str(), int(bare.size())));
    // One entry fewer than the five above, as the submenu is left out and not shown empty.
    EXPECT_EQ(sublayouts::LayoutMenuItems(other.GetRootNode(), 1, false).size(), 4u);
}

// The tab bar over the sub-edited Div as the screen shows it: written as a
// picture, lying on the Div's top edge, as wide as the Div.
TEST_F(SubLayoutTabsFixture, PictureOfTheTabBarOverTheContainer)
{
    // The comparison needs the headless back end's composed image, so the test skips itself before
    // it sets anything up.
    if (TiScreen::OnGtk())
        GTEST_SKIP() << "the composed picture is the headless back end's";
    Start();
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    TiScreen::Screen screen(form->GetWindowHandle());
    // RDW_UPDATENOW paints within this call and RDW_ALLCHILDREN takes in the child windows, so the
    // image fetched below shows the tabs as they are now.
    canvas->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetComposedImage(canvas->GetSafeHwnd(), &shown));
    // The form window's part against its reference: the pane's caption
    // below depends on which string tables the run registered.
    RECT formRect{};
    ::GetWindowRect(form->GetWindowHandle(), &formRect);
    // The lower edge of the form window is turned from screen to canvas coordinates to tell how
    // many rows of the picture belong to it.
    POINT bottom{0, formRect.bottom};
    ::ScreenToClient(canvas->GetSafeHwnd(), &bottom);
    plat::headless::Image top = shown;
    // The smaller of the two heights is used, so a form window that reaches below the canvas does
    // not ask for rows the image lacks. At four bytes per pixel, shortening the buffer drops the
    // rows at the end.
    top.height = std::min(shown.height, int(bottom.y));
    top.bgra.resize(size_t(top.width) * size_t(top.height) * 4);
    controlscenes::ExpectReference(top, "canvas/canvas-sublayout-tabs");

    // The Div's rectangle and the bar's are both brought into the canvas's coordinates before they
    // are compared.
    Cy_Rect r = form->GetRectRoot(div, CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
    form->ConvertToBaseRect(r, 0, 1);
    CRect bar;
    Bar().GetWindowRect(&bar);
    canvas->ScreenToClient(&bar);
    // The bar's lower edge meets the Div's top edge, so the bar lies above the Div and covers none
    // of it.
    EXPECT_EQ(bar.bottom, int(r.top));
    EXPECT_EQ(bar.left, int(r.left));
    EXPECT_EQ(bar.Width(), int(r.Width()));
    EXPECT_EQ(r.Width(), 300) << "the Div at Sub1's size";
    // GetTopWindow gives the first child in the z-order, which has to be the bar, or the design
    // window could paint over it.
    EXPECT_EQ(::GetTopWindow(canvas->GetSafeHwnd()), Bar().GetSafeHwnd()) << "above the design window";
}

// A Tab page takes its layouts' sizes onto its Tab, larger by what the
// Tab adds around the page.
TEST_F(SubLayoutTabsFixture, ATabPageSizesItsTab)
{
    Cy_Object* tab = form->GetObjectByIDList(Cy_XString("T"));
    Cy_Object* page = form->GetObjectByIDList(Cy_XString("T.P1"));
    ASSERT_TRUE(tab && page);
    _xmlNode* pageNode = FindById(canvas->GetFormDoc()->GetRootNode(), "P1");
    // SetUp made an item for D alone, so the page gets its own here, entered in the port's table
    // under the page and not under the Tab.
    Cy_ObjectPtrT<CTiObject> pageItem(new CTiObject(pageNode, nullptr, nullptr, "P1", QD_ITEM_COMPONENT, nullptr, 127));
    pageItem->SetObject(page, QD_ITEM_COMPONENT);
    port.items[page] = pageItem.Get();

    ASSERT_EQ(tabs->StartSubLayoutEdit(tab, 1), 1) << "the Tab's current page is edited";
    EXPECT_EQ(tabs->GetSubEditItem(), pageItem.Get());
    const Cy_Rect whole = Cy_PIDFormBase::GetRect(tab);
    const Cy_Rect inner = Cy_PIDFormBase::GetRect(page);
    // What the Tab needs beyond its page: its width less the page's, then the same for the height.
    const auto offset = tabs->GetTabOffset();
    EXPECT_EQ(offset[0], int32_t(whole.Width() - inner.Width()));
    EXPECT_EQ(offset[1], int32_t(whole.Height() - inner.Height()));
    EXPECT_GT(offset[1], 0) << "the Tab's buttons lie above the page";
    // The page's default layout has no size of its own, so the caption has the page's size and not
    // the larger one of the Tab.
    EXPECT_EQ(Tabs(), "default [" + std::to_string(inner.Width()) + "x" + std::to_string(inner.Height()) +
                          "] | Small | +");

    tabs->SelectSubLayoutByName(Cy_XString("Small"));
    Cy_Variant width, height;
    ASSERT_EQ(tab->GetProperty(Cy_XString("width"), width), 0);
    ASSERT_EQ(tab->GetProperty(Cy_XString("height"), height), 0);
    // Small is 150x90. The Tab becomes that plus the offsets, which leaves the page inside it at
    // exactly the layout's size.
    EXPECT_EQ(width.Deref().ToInt32(), 150 + offset[0]);
    EXPECT_EQ(height.Deref().ToInt32(), 90 + offset[1]);
    canvas->CompleteSubEdit();
    // pageItem is local and ends with this test body, before TearDown runs. The tabs are editing
    // that item, so they are destroyed first.
    tabs.reset();
}
