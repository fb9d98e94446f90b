// The form view's layout strip over a recording owner: the tabs, tooltips
// and tree items of a form's layouts whatever their order, what activating
// a tab asks of its view and in which order, the screen switch, a refused
// special edit, Add, Copy & Add and Delete with their undo records, the
// context menu, selection by name, a caption refreshed and the fit message.
#include "lumide/formdesigner/view/CDlgLayout.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace LayoutStripTest {

using namespace lumide::wizards;

std::string NameOf(_xmlNode* layout)
{
    const char* name = layout ? Cy_XmlNode(layout).GetAttrStr("name") : nullptr;
    return layout ? (name ? name : "<unnamed>") : "<none>";
}

// Every question of the strip, written down as "call(argument)".
class RecordingOwner : public LayoutStripOwner {
public:
    std::vector<std::string> calls;
    bool canActivate = true;
    bool readOnly = false;
    bool endEdit = true;
    std::function<int(_xmlNode*)> popup = [](_xmlNode* layout) {
        if (_xmlNode* parent = Cy_XmlNode(layout).GetParent())
            Cy_XmlNode(parent).RemoveChild(layout);
        return int(IDCANCEL);
    };
    UINT menuChoice = 0;
    std::vector<std::string> treeItems;
    std::vector<std::pair<std::string, std::string>> records;  // before, after

    bool CanActivateLayouts() override { return canActivate; }
    bool IsReadOnly() override { return readOnly; }
    CString CaptionOf(_xmlNode* layout) override
    {
        const char* width = Cy_XmlNode(layout).GetAttrStr("width");
        return CString::FromUtf8(NameOf(layout) + " [" + (width ? width : "") + "]");
    }
    bool EndSpecialEdit() override
    {
        calls.push_back("endEdit");
        return endEdit;
    }
    void SetToolboxTool(int command) override { calls.push_back("tool(" + std::to_string(command) + ")"); }
    void ResetClickMode() override { calls.push_back("resetClick"); }
    void EnableToolboxPane(int value) override { calls.push_back("toolbox(" + std::to_string(value) + ")"); }
    void SetCurrentLayout(_xmlNode* layout, bool isDefault) override
    {
        calls.push_back("current(" + NameOf(layout) + (isDefault ? ",default)" : ")"));
    }
    void SetNamedLayoutMode(int named) override { calls.push_back("named(" + std::to_string(named) + ")"); }
    void MoveToScreen(const Cy_XString& screenId) override
    {
        calls.push_back(std::string("screen(") + screenId.GetString() + ")");
    }
    void ApplyLayout(_xmlNode* defaults, _xmlNode* named) override
    {
        calls.push_back("apply(" + NameOf(defaults) + "," + NameOf(named) + ")");
    }
    void OnLayoutShown(bool named) override { calls.push_back(named ? "shown(named)" : "shown(default)"); }
    void RecalcDesignLayout(int how) override { calls.push_back("recalc(" + std::to_string(how) + ")"); }
    bool ShowsNonDefaultLayout() override { return false; }
    void ShowObjectProperties(int) override { calls.push_back("properties"); }
    int RunAddLayoutPopup(_xmlNode* layout) override
    {
        calls.push_back("popup");
        return popup(layout);
    }
    void RecordLayoutChange(_xmlNode* before, _xmlNode* after) override
    {
        records.push_back({NameOf(before), NameOf(after)});
    }
    void OnStripEmptied() override { calls.push_back("emptied"); }
    void DeleteLayoutTreeItems() override { treeItems.clear(); }
    void AddLayoutTreeItem(_xmlNode* layout) override { treeItems.push_back(NameOf(layout)); }
    void DeleteLayoutTreeItem(_xmlNode* layout) override { std::erase(treeItems, NameOf(layout)); }
    UINT TrackContextMenu(POINT, bool copyAndDeleteEnabled) override
    {
        calls.push_back(copyAndDeleteEnabled ? "menu(all)" : "menu(add only)");
        return menuChoice;
    }
};

class LayoutStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CFrameWnd();
        ASSERT_TRUE(frame->Create(nullptr, u"strip", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 300)));
        ASSERT_TRUE(strip.Create(frame, CRect(0, 0, 600, 260)));
        strip.ShowWindow(SW_SHOW);
        strip.SetOwner(&owner);
    }
    void TearDown() override
    {
        strip.DestroyWindow();
        frame->DestroyWindow();
    }
    // The form of a body of `Layout` elements under `Layouts`.
    _xmlNode* Load(const std::string& layouts)
    {
        const std::string text =
            "<FDL version=\"1.5\"><Form id=\"f\"><Layouts>" + layouts + "</Layouts></Form></FDL>";
        EXPECT_TRUE(doc->LoadXML(text.c_str(), -1));
        _xmlNode* form = Cy_XmlNode(doc->GetRootNode()).GetFirstChild();
        EXPECT_TRUE(strip.RebuildTabs(form, 0));
        owner.calls.clear();
        return form;
    }
    std::string FormText()
    {
        Cy_XString text;
        Cy_XmlNode(doc->GetRootNode()).SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    std::vector<std::string> Tabs()
    {
        std::vector<std::string> out;
        for (int i = 0; i < strip.GetTabCtrl().GetItemCount(); ++i)
            out.push_back(strip.GetTabText(i).ToUtf8() + "|" + strip.GetTabTip(i).ToUtf8());
        return out;
    }
    // A user's pick of a tab: the control's selection moves and its parent
    // hears TCN_SELCHANGE.
    void Pick(int tab)
    {
        (void)strip.GetTabCtrl().SetCurSel(tab);
        NMHDR header{strip.GetTabCtrl().GetSafeHwnd(), CDlgLayout::kTabsId, TCN_SELCHANGE};
        (void)strip.SendMessage(WM_NOTIFY, CDlgLayout::kTabsId, reinterpret_cast<LPARAM>(&header));
    }
    // A right click on a tab, as the message loop offers it to the strip.
    bool RightClick(int tab)
    {
        CRect rect;
        EXPECT_TRUE(strip.GetTabCtrl().GetItemRect(tab, &rect));
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        MSG down{};
        down.hwnd = strip.GetTabCtrl().GetSafeHwnd();
        down.message = WM_RBUTTONDOWN;
        down.lParam = at;
        MSG up = down;
        up.message = WM_RBUTTONUP;
        const bool taken = strip.PreTranslateMessage(&down) && strip.PreTranslateMessage(&up);
        return taken;
    }

    CFrameWnd* frame = nullptr;
    CDlgLayout strip;
    RecordingOwner owner;
    Cy_ObjectPtrT<Cy_XmlDoc> doc{new Cy_XmlDoc()};
};

// Each tab shows and activates the element it was built from: a default
// layout that is not the first `Layout` still gives tab 0, a further
// unnamed `Layout` is an invalid tab over its own element.
TEST_F(LayoutStrip, TabsTreeItemsAndActivationFollowTheElements)
{
    const struct {
        const char* layouts;
        std::vector<std::string> tabs;
        std::vector<std::string> tree;
        std::vector<std::string> applied;  // ApplyLayout's named argument, tab by tab
    } rows[] = {
        {R"(<Layout/><Layout name="Wide" width="900"/><Layout name="Tall" width="300"/>)",
         {"Default|Default Layout", "Wide [900]|Wide [900]", "Tall [300]|Tall [300]", "+|Add Layout"},
         {"Wide", "Tall"},
         {"apply(<unnamed>,<none>)", "apply(<unnamed>,Wide)", "apply(<unnamed>,Tall)"}},
        {R"(<Layout name="Wide" width="900"/><Layout/><Layout name="Tall" width="300"/>)",
         {"Default|Default Layout", "Wide [900]|Wide [900]", "Tall [300]|Tall [300]", "+|Add Layout"},
         {"Wide", "Tall"},
         {"apply(<unnamed>,<none>)", "apply(<unnamed>,Wide)", "apply(<unnamed>,Tall)"}},
        {R"(<Layout/><Layout width="5"/><Layout name="Tall" width="300"/>)",
         {"Default|Default Layout", "<unnamed> [5]|Invalid Layout", "Tall [300]|Tall [300]", "+|Add Layout"},
         {"Tall"},
         {"apply(<unnamed>,<none>)", "apply(<unnamed>,<unnamed>)", "apply(<unnamed>,Tall)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.layouts);
        _xmlNode* form = Load(row.layouts);
        const std::string before = FormText();
        EXPECT_EQ(Tabs(), row.tabs);
        EXPECT_EQ(owner.treeItems, row.tree);
        for (int tab = 0; tab < int(row.applied.size()); ++tab) {
            owner.calls.clear();
            Pick(tab == 0 ? 1 : tab);  // Default is activated from another tab
            if (tab == 0)
                Pick(0);
            ASSERT_EQ(strip.GetSelectedIndex(), tab);
            EXPECT_EQ(strip.GetShownLayout(), tab == 0 ? strip.GetDefaultLayout() : strip.GetElementOfTab(tab));
            EXPECT_EQ(strip.IsOffDefault(), tab == 0 ? 0 : 1);
            EXPECT_NE(std::find(owner.calls.begin(), owner.calls.end(), row.applied[size_t(tab)]), owner.calls.end())
                << "tab " << tab;
        }
        // A rebuild keeps the tree items equal to the named layouts.
        ASSERT_TRUE(strip.RebuildTabs(form, 0));
        EXPECT_EQ(owner.treeItems, row.tree);
        EXPECT_EQ(FormText(), before) << "activation writes nothing";
    }
    // Fewer than two layouts: Default and "+", no tree items.
    const std::string one = R"(<FDL version="1.5"><Form><Layouts><Layout/></Layouts></Form></FDL>)";
    ASSERT_TRUE(doc->LoadXML(one.c_str(), -1));
    EXPECT_FALSE(strip.RebuildTabs(Cy_XmlNode(doc->GetRootNode()).GetFirstChild(), 0));
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Default|Default Layout", "+|Add Layout"}));
    EXPECT_TRUE(owner.treeItems.empty());
}

TEST_F(LayoutStrip, ActivationAsksItsViewInOrderAndSwitchesScreensOnlyWhenTheyDiffer)
{
    Load(R"(<Layout screenid="Desktop"/><Layout name="Phone" screenid="Phone"/><Layout name="Pad" screenid="Phone"/>)");
    ASSERT_EQ(strip.SelectTab(1), 1);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"endEdit", "tool(21000)", "resetClick", "toolbox(0)",
                                                     "toolbox(7)", "current(Phone)", "named(1)", "screen(Phone)",
                                                     "apply(<unnamed>,Phone)", "shown(named)", "recalc(4)"}));
    EXPECT_EQ(std::string(strip.GetScreenId().GetString()), "Phone");
    // The same screen: no switch.
    owner.calls.clear();
    ASSERT_EQ(strip.SelectTab(2), 1);
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "screen(Phone)"), 0);
    // Default: its own screen again.
    owner.calls.clear();
    ASSERT_EQ(strip.SelectTab(0), 1);
    EXPECT_EQ(owner.calls,
              (std::vector<std::string>{"endEdit", "toolbox(3)", "current(<unnamed>,default)", "named(0)",
                                        "screen(Desktop)", "apply(<unnamed>,<none>)", "shown(default)", "recalc(4)"}));
    // A view that does not show the strip (or has no design form): nothing.
    owner.calls.clear();
    owner.canActivate = false;
    (void)strip.SelectTab(1);
    EXPECT_TRUE(owner.calls.empty());
    owner.canActivate = true;
    (void)strip.SelectTab(0);

    // A pending special edit kept ("Save changes?" cancelled): back on the
    // tab before, nothing else asked.
    owner.endEdit = false;
    owner.calls.clear();
    Pick(2);
    EXPECT_EQ(strip.GetSelectedIndex(), 0);
    EXPECT_EQ(strip.GetTabCtrl().GetCurSel(), 0);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"endEdit"}));
}

TEST_F(LayoutStrip, AddCopyAndDeleteEachMakeOneUndoStep)
{
    _xmlNode* form = Load(R"(<Layout/><Layout name="Wide" width="900"><Button id="b" left="4"/></Layout>)");
    const std::string before = FormText();
    // Read-only: "+" only reselects the current tab.
    owner.readOnly = true;
    Pick(2);
    EXPECT_EQ(strip.GetTabCtrl().GetCurSel(), 0);
    EXPECT_TRUE(owner.calls.empty());
    owner.readOnly = false;
    // Cancelled: form and tabs as they were, the current tab reselected.
    Pick(2);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"popup"}));
    EXPECT_EQ(FormText(), before);
    EXPECT_EQ(strip.GetTabCount(), 3);
    EXPECT_EQ(strip.GetTabCtrl().GetCurSel(), 0);
    EXPECT_TRUE(owner.records.empty());
    // OK: the new tab, its tree item, one record, selected and activated.
    owner.popup = [](_xmlNode* layout) {
        Cy_XmlNode(layout).SetAttrStr("name", "Phone");
        Cy_XmlNode(layout).SetAttrStr("width", "360");
        return int(IDOK);
    };
    Pick(2);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Default|Default Layout", "Wide [900]|Wide [900]",
                                                "Phone [360]|Phone [360]", "+|Add Layout"}));
    EXPECT_EQ(owner.records, (std::vector<std::pair<std::string, std::string>>{{"<none>", "Phone"}}));
    EXPECT_EQ(owner.treeItems, (std::vector<std::string>{"Wide", "Phone"}));
    EXPECT_EQ(strip.GetSelectedIndex(), 2);
    EXPECT_EQ(owner.calls.back(), "recalc(4)");

    // Copy & Add of Wide twice: full copies but for the name.
    owner.records.clear();
    ASSERT_EQ(strip.SelectTab(1), 1);
    strip.SendMessage(WM_COMMAND, kCmdCopyAddLayout, 0);
    ASSERT_EQ(strip.SelectTab(1), 1);
    strip.SendMessage(WM_COMMAND, kCmdCopyAddLayout, 0);
    EXPECT_EQ(owner.records, (std::vector<std::pair<std::string, std::string>>{{"<none>", "Wide_copy0"},
                                                                                {"<none>", "Wide_copy1"}}));
    EXPECT_EQ(strip.GetSelectedIndex(), 4);
    for (int tab : {3, 4}) {
        Cy_XString copy;
        Cy_XmlNode(strip.GetElementOfTab(tab)).SaveXML_NODECL(copy, 0);
        EXPECT_EQ(std::string(copy.GetString()),
                  "<Layout name=\"Wide_copy" + std::to_string(tab - 3) +
                      "\" width=\"900\"><Button id=\"b\" left=\"4\"/></Layout>");
    }
    EXPECT_EQ(owner.treeItems, (std::vector<std::string>{"Wide", "Phone", "Wide_copy0", "Wide_copy1"}));

    // Delete: the tab and the element gone, Default current, one record.
    owner.records.clear();
    strip.SendMessage(WM_COMMAND, kCmdDeleteLayout, 0);
    EXPECT_EQ(strip.GetTabCount(), 5);
    EXPECT_EQ(strip.GetSelectedIndex(), 0);
    EXPECT_EQ(owner.records, (std::vector<std::pair<std::string, std::string>>{{"Wide_copy1", "<none>"}}));
    EXPECT_EQ(std::find(owner.treeItems.begin(), owner.treeItems.end(), "Wide_copy1"), owner.treeItems.end());
    EXPECT_EQ(FormText().find("Wide_copy1"), std::string::npos);
    // Copy and Delete do nothing on Default.
    owner.records.clear();
    strip.SendMessage(WM_COMMAND, kCmdCopyAddLayout, 0);
    strip.SendMessage(WM_COMMAND, kCmdDeleteLayout, 0);
    EXPECT_TRUE(owner.records.empty());
    // Deleting down to one named layout keeps the strip; the last one
    // empties it.
    for (const char* name : {"Wide_copy0", "Phone"}) {
        strip.SelectLayoutByName(Cy_XString(name));
        strip.SendMessage(WM_COMMAND, kCmdDeleteLayout, 0);
    }
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "emptied"), 0);
    strip.SelectLayoutByName(Cy_XString("Wide"));
    strip.SendMessage(WM_COMMAND, kCmdDeleteLayout, 0);
    EXPECT_EQ(owner.calls.back(), "emptied");
    EXPECT_EQ(strip.GetTabCount(), 2);
    (void)form;
}

TEST_F(LayoutStrip, ContextMenuSelectionByNameCaptionsAndFit)
{
    Load(R"(<Layout/><Layout name="Wide" width="900"/><Layout name="Tall" width="300"/>)");
    // On "+": taken, no menu. On Default: Copy and Delete disabled. On
    // another tab: that tab first, then the menu with everything.
    EXPECT_TRUE(RightClick(3));
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_TRUE(RightClick(0));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"menu(add only)"}));
    owner.calls.clear();
    owner.menuChoice = kCmdCopyAddLayout;
    EXPECT_TRUE(RightClick(2));
    EXPECT_EQ(owner.calls.front(), "endEdit");
    EXPECT_NE(std::find(owner.calls.begin(), owner.calls.end(), "apply(<unnamed>,Tall)"), owner.calls.end());
    EXPECT_NE(std::find(owner.calls.begin(), owner.calls.end(), "menu(all)"), owner.calls.end());
    EXPECT_EQ(strip.GetTabText(3).ToUtf8(), "Tall_copy0 [300]") << "the menu's command ran";
    owner.menuChoice = 0;
    // Read-only: taken, but no menu.
    owner.readOnly = true;
    owner.calls.clear();
    EXPECT_TRUE(RightClick(1));
    EXPECT_TRUE(owner.calls.empty());
    owner.readOnly = false;

    const struct {
        const char* name;
        int tab;
    } rows[] = {{"Wide", 1}, {"", 0}, {"Tall", 2}, {"nope", 2}, {"wide", 2}};
    for (const auto& row : rows) {
        strip.SelectLayoutByName(Cy_XString(row.name));
        EXPECT_EQ(strip.GetSelectedIndex(), row.tab) << row.name;
        EXPECT_EQ(strip.GetTabCtrl().GetCurSel(), row.tab) << row.name;
    }
    // A width edited: the caption and tooltip follow.
    Cy_XmlNode(strip.GetElementOfTab(1)).SetAttrStr("width", "1024");
    strip.UpdateLayoutTab(strip.GetElementOfTab(1));
    EXPECT_EQ(Tabs()[1], "Wide [1024]|Wide [1024]");
    // 3027: the tabs cover the strip again and the current tab is selected.
    strip.GetTabCtrl().MoveWindow(0, 0, 10, 10);
    (void)strip.GetTabCtrl().SetCurSel(0);
    strip.SendMessage(kMsgFitLayoutStrip, 0, 0);
    CRect tabs;
    strip.GetTabCtrl().GetClientRect(&tabs);
    EXPECT_EQ(tabs.Width(), 600);
    EXPECT_EQ(strip.GetTabCtrl().GetCurSel(), 2);
}

}  // namespace LayoutStripTest
