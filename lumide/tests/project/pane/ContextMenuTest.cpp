// The project tree's context menu: the menu of each item kind and file
// state written whole (id, caption, state), the keyboard request's place,
// and every item of the project giving a well-formed menu.
#include "tests/project/pane/PaneScene.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

using namespace lumide::project;

namespace ContextMenuTest {

// One line an entry: "id caption", " (disabled)" when greyed, "-" for a
// separator; a submenu's entries below it indented by two blanks.
void Describe(HMENU menu, int depth, std::vector<std::string>& out)
{
    // Entries are addressed by position throughout, because separators and submenus have no
    // command id to look them up by.
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        const std::string indent(static_cast<size_t>(depth) * 2, ' ');
        if (state & MF_SEPARATOR) {
            out.push_back(indent + "-");
            continue;
        }
        char16_t text[128] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        HMENU sub = ::GetSubMenu(menu, i);
        // GetMenuItemID gives no usable id for an entry that opens a submenu, so such an entry is
        // marked with ">" in place of a number.
        const UINT id = sub ? 0 : ::GetMenuItemID(menu, i);
        std::string line = indent + (sub ? std::string(">") : std::to_string(id)) + " " + CString(text).ToUtf8();
        // Either flag counts as disabled, so the text does not tell a greyed entry from one that
        // merely cannot be chosen.
        if (state & (MF_GRAYED | MF_DISABLED))
            line += " (disabled)";
        // The parent line is added before the recursion, so a submenu's entries follow it
        // directly. The well-formed check at the end of this file relies on that order.
        out.push_back(line);
        if (sub)
            Describe(sub, depth + 1, out);
    }
}

// Compares whole menus as lists of lines, so an entry added, moved, renamed or disabled shows up
// as a difference.
class ContextMenuSuite : public pane_scene::PaneScene {
protected:
    void PrepareProject() override
    {
        // The ids "f" and "d1" are what the tests look the form and its Div up by. The Div has
        // three layouts, with the unnamed one between "x" and "z", so that the layout menu can
        // show both its naming and its order.
        Write("p/Base/f.jfdl", "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/>"
                               "<GlobalVariables url=\"../globals.xml\"/><Form id=\"f\"><Layouts><Layout>"
                               "<Div id=\"d1\"><Layouts><Layout name=\"x\"/><Layout/><Layout name=\"z\"/>"
                               "</Layouts></Div></Layout></Layouts><Style url=\"Base::form.css\"/></Form></FDL>");
    }
    // The menu of the item, or {"no menu"}.
    std::vector<std::string> Menu(HTREEITEM item)
    {
        CMenu menu;
        std::vector<std::string> out;
        // A refused menu becomes the line "no menu", which keeps it apart from a menu that was
        // built but has no entries.
        if (!pane->BuildContextMenu(item, menu))
            out.push_back("no menu");
        else
            Describe(menu.GetSafeHmenu(), 0, out);
        menu.DestroyMenu();
        return out;
    }
    // The top entries, then the base menu from its first separator to
    // Expand All.
    static std::vector<std::string> Base(std::vector<std::string> top)
    {
        std::vector<std::string> out = std::move(top);
        for (const char* line :
             {"-", "57634 &Copy\tCtrl+C", "57635 Cu&t\tCtrl+X", "57637 &Paste\tCtrl+V", "-", "32900 Collapse A&ll",
              "32902 E&xpand All\t*"})
            out.push_back(line);
        return out;
    }
    // Switches between 0444 and 0644. A test that locks a file sets it back before it relies on
    // the writable state again.
    static void ReadOnly(const std::string& path, bool on) { ::chmod(path.c_str(), on ? 0444 : 0644); }
};

// The entries from Copy Full Path down, as the base menu has them.
const std::vector<std::string> kBaseTail = {
    "-",
    "41001 Copy Full &Path",
    "41002 &Open Containing Folder",
    "-",
    "57602 Cl&ose",
    "-",
    "57603 &Save\tCtrl+S",
    "57604 Save &As...",
    "32910 &Rename\tF2",
    "> &Generate",
    "  32932 Generate A&pplication",
    "  32936 Generate &Themes",
    "  32934 Generate &Service",
    "  32933 Generate &File",
    "-",
    "32912 Refres&h",
};

// Takes the first list by value and returns it extended, so the shared tail passed as the second
// list is never changed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ContextMenuSuite, ProjectItemByItsFilesState)
{
    HTREEITEM project = pane->GetTree().GetRootItem();
    // The two separators in a row are part of the expected menu: the comparison is exact and does
    // not merge them.
    std::vector<std::string> head = {"32899 &Edit\tCtrl+E", "33192 &Insert ADL", "-", "-",
                                     "57634 &Copy\tCtrl+C", "57635 Cu&t\tCtrl+X", "57637 &Paste\tCtrl+V", "-",
                                     "32900 Collapse A&ll", "32902 E&xpand All\t*", "-", "34406 Project &Template",
                                     "34684 Screen Template", "-"};
    std::vector<std::string> tail = kBaseTail;
    // Inserting before the last element puts the entry between the tail's last separator and
    // Refresh, so Refresh stays at the bottom.
    tail.insert(tail.end() - 1, "38200 Parsing &FDL");
    EXPECT_EQ(Menu(project), Join(head, tail));
    // A project file that cannot be written disables only Insert ADL. The entry stays in its
    // place, so the rest of the list is reused unchanged.
    ReadOnly(folder + "/p.jprj", true);
    head[1] = "33192 &Insert ADL (disabled)";
    EXPECT_EQ(Menu(project), Join(head, tail));
    ReadOnly(folder + "/p.jprj", false);
    // With its file gone the item is still in the tree, but BuildContextMenu refuses it.
    std::filesystem::remove(folder + "/p.jprj");
    EXPECT_EQ(Menu(project), std::vector<std::string>{"no menu"});
}

TEST_F(ContextMenuSuite, ApplicationItemWritableAndLocked)
{
    HTREEITEM application = FindItem(21);
    const std::vector<std::string> group = {"-", "57634 &Copy\tCtrl+C", "57635 Cu&t\tCtrl+X",
                                            "57637 &Paste\tCtrl+V", "-", "32900 Collapse A&ll",
                                            "32902 E&xpand All\t*"};
    std::vector<std::string> writable = {"32899 Ed&it Source\tCtrl+E", "34411 Edit Script", "> &Insert ADL Item",
                                         "  33185 &Style", "  33180 &MainFrame", "  32769 &Tray", "  33502 T&heme",
                                         "  34693 Screen", "33088 Set as Acti&ve ADL"};
    // The pieces are joined from top to bottom: the item's own commands, the clipboard and expand
    // group, the template entry, the common tail and finally Delete.
    writable = Join(writable, group);
    writable = Join(writable, {"-", "34684 Screen Template", "-"});
    writable = Join(writable, kBaseTail);
    writable = Join(writable, {"-", "32778 &Delete\tDel"});
    EXPECT_EQ(Menu(application), writable);
    // Not writable: no insert submenu, the rest stays.
    ReadOnly(folder + "/a.jadl", true);
    // The Screen Template entry goes away together with the insert submenu, while Edit Source,
    // Edit Script and Delete remain enabled.
    std::vector<std::string> locked = {"32899 Ed&it Source\tCtrl+E", "34411 Edit Script", "33088 Set as Acti&ve ADL"};
    locked = Join(locked, group);
    locked = Join(locked, kBaseTail);
    locked = Join(locked, {"-", "32778 &Delete\tDel"});
    EXPECT_EQ(Menu(application), locked);
    // Made writable again first: on a locked file the insert submenu would be missing, and the
    // check below wants it present but disabled.
    ReadOnly(folder + "/a.jadl", false);
    // Its source view open: the source entries disabled.
    host.sourceViewOpen = true;
    const std::vector<std::string> menu = Menu(application);
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(menu[0], "32899 Ed&it Source\tCtrl+E (disabled)");
    EXPECT_EQ(menu[1], "34411 Edit Script (disabled)");
    EXPECT_EQ(menu[2], "> &Insert ADL Item (disabled)");
}

TEST_F(ContextMenuSuite, MainFrameOffersFramesWhileItHoldsNone)
{
    HTREEITEM application = FindItem(21);
    // The call that follows takes no target, so the item it works on is chosen by selecting it
    // beforehand.
    Select(application);
    pane->InsertApplicationMenu();  // a MainFrame holding only the menu
    // Looked up only now, because the insertion above is what creates the MainFrame item.
    HTREEITEM mainFrame = FindItem(22);
    ASSERT_TRUE(mainFrame);
    const std::vector<std::string> frames = {"> &Insert Frame",  "  33159 &FrameSet",    "  33160 &VFrameSet",
                                             "  33161 &HFrameSet", "  33162 &TileFrameSet", "  33163 &ChildFrame"};
    std::vector<std::string> menu = Menu(mainFrame);
    ASSERT_GE(menu.size(), 7u);
    // The first entry is skipped and the next six are compared: the submenu's own line and its
    // five kinds of frame.
    EXPECT_EQ(std::vector<std::string>(menu.begin() + 1, menu.begin() + 7), frames);
    EXPECT_EQ(menu.back(), "32778 &Delete\tDel");
    Select(mainFrame);
    ASSERT_NE(Model().InsertFrame(23), nullptr);
    menu = Menu(mainFrame);
    // One frame is enough to disable all five kinds, not just the one inserted. Menu index 2
    // matches frames index 1, as the submenu's own line is passed over here.
    for (size_t i = 2; i < 7; ++i)
        EXPECT_EQ(menu[i], frames[i - 1] + " (disabled)");
}

TEST_F(ContextMenuSuite, FormObjectsLayoutsInDocumentOrder)
{
    HTREEITEM div = FindItem(40, "d1");
    ASSERT_TRUE(div);
    // Without the design view's engine object: the base menu.
    EXPECT_EQ(Menu(div), Join(Base({"32899 &Edit\tCtrl+E"}), kBaseTail)) << "no engine object";
    // The engine object a design view gives the form's components.
    Cy_ObjectPtrT<Cy_FormBase> engine = new Cy_FormBase();
    // The tree item is given a plain pointer, while the smart pointer in this test keeps the
    // engine object alive.
    pane->GetTree().GetItemData(div)->SetObject(engine.Get(), 40);
    EXPECT_EQ(Menu(div), Join(Base({"32899 &Edit\tCtrl+E"}), kBaseTail)) << "no design view";
    lumide::project::FormViewState view;
    view.isFormDesignView = view.hasDesignForm = view.designTab = true;
    // A host whose view state can be changed between menus, so each condition is switched off by
    // itself while the others stay on.
    struct Host : pane_scene::RecordingHost {
        lumide::project::FormViewState state;
        lumide::project::FormViewState GetFormViewState(const char*) override { return state; }
    } viewHost;
    viewHost.state = view;
    pane->SetHost(&viewHost);
    // The ids do not follow the positions: the unnamed layout has 34887 and is shown as "default",
    // while the named ones count from 34888 in document order. "default" still stands second,
    // where the file has it.
    const std::vector<std::string> head = {"29518 Sub Layout Edit", "> Set Layout", "  34888 x", "  34887 default",
                                           "  34889 z", "32899 &Edit\tCtrl+E"};
    std::vector<std::string> menu = Menu(div);
    ASSERT_GE(menu.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + 6), head);
    // Editing a sub-layout already takes away both layout entries and leaves the base menu.
    viewHost.state.subEdit = true;
    EXPECT_EQ(Menu(div), Join(Base({"32899 &Edit\tCtrl+E"}), kBaseTail)) << "sub-layout editing";
    viewHost.state.subEdit = false;
    // A design view without its design form gives no menu at all, whereas an object without any
    // design view still gets the base menu.
    viewHost.state.hasDesignForm = false;
    EXPECT_EQ(Menu(div), std::vector<std::string>{"no menu"});
    // The pane outlives viewHost, a local of this test, so the suite's host has to be put back
    // before the test returns.
    pane->SetHost(&host);
}

TEST_F(ContextMenuSuite, ServicesAndFormsByTheirKind)
{
    // A form service parses its forms; a form offers its style, layout
    // list and quick view.
    std::vector<std::string> service = Join(Base({"32899 &Edit\tCtrl+E"}), kBaseTail);
    service.insert(service.end() - 1, "38200 Parsing &FDL");
    EXPECT_EQ(Menu(FindItem(2, "Base")), service);
    // The same item type as "Base", but this service gets no entry for parsing forms: the
    // difference lies in the kind of service, not in the item type.
    EXPECT_EQ(Menu(FindItem(2, "Files")), Join(Base({"32899 &Edit\tCtrl+E"}), kBaseTail));
    std::vector<std::string> form = Base({"32899 &Edit\tCtrl+E", "33185 &Insert Style"});
    // The layout list is present but disabled for this form, in a group of its own between two
    // separators.
    form = Join(form, {"-", "34682 Layout List (disabled)", "-"});
    form = Join(form, kBaseTail);
    form = Join(form, {"-", "32778 &Delete\tDel", "-", "> &Quick View", "  25047 QuickView\tCtrl+F6",
                       "  25048 QuickView (&Variable)"});
    EXPECT_EQ(Menu(FindItem(38, "f")), form);
}

TEST_F(ContextMenuSuite, KeyboardRequestOpensAtTheItemsText)
{
    HTREEITEM project = pane->GetTree().GetRootItem();
    // Windows passes (-1, -1) as the position when a context menu is asked for by keyboard. The
    // call replaces it with a real place.
    CPoint point(-1, -1);
    ASSERT_TRUE(pane->GetContextMenuPoint(project, point));
    CRect text;
    // TRUE asks for the rectangle of the text alone, not of the whole row, so the menu opens
    // directly under the item's label.
    ASSERT_TRUE(pane->GetTree().GetItemRect(project, &text, TRUE));
    pane->GetTree().ClientToScreen(&text);
    EXPECT_EQ(point, CPoint(text.left, text.bottom));
    // A point outside the pane opens nothing.
    CRect client;
    pane->GetClientRect(&client);
    pane->ClientToScreen(&client);
    // Five pixels beyond the right edge but level with the pane, so the horizontal position alone
    // is enough to refuse it.
    CPoint outside(client.right + 5, client.top + 5);
    EXPECT_FALSE(pane->GetContextMenuPoint(project, outside));
    // An item scrolled out of the pane's sight.
    pane->SetWindowPos(nullptr, 0, 0, 300, 60, SWP_NOZORDER | SWP_NOMOVE);
    // Everything is expanded so that the last service lies well below what a window 60 pixels high
    // can show.
    pane->GetTree().ExpandAll(project, TRUE);
    HTREEITEM last = FindItem(2, "Files");
    CPoint hidden(-1, -1);
    // A keyboard request has no mouse position to fall back on, so an item out of sight gives no
    // menu.
    EXPECT_FALSE(pane->GetContextMenuPoint(last, hidden));
}

TEST_F(ContextMenuSuite, EveryItemGivesAWellFormedMenu)
{
    CQDFilterTree& tree = pane->GetTree();
    for (bool readOnly : {false, true}) {
        for (const char* file : {"/p.jprj", "/a.jadl", "/globals.xml", "/Base/f.jfdl"})
            ReadOnly(folder + file, readOnly);
        // Walks the tree itself instead of a list of types, so items added to the scene later are
        // checked as well.
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE)) {
            const std::vector<std::string> menu = Menu(item);
            const std::string name = std::to_string(tree.GetItemType(item)) + " " + tree.GetItemText(item).GetString();
            ASSERT_FALSE(menu.empty()) << name;
            if (menu[0] == "no menu")
                continue;
            EXPECT_NE(menu.front(), "-") << name;
            // Made anew for each item. Only lines at the top level go in, under the text before
            // the first blank, so "57603 &Save" is stored as "57603"; an id inside a submenu may
            // match one outside.
            std::set<std::string> ids;
            for (size_t i = 0; i < menu.size(); ++i) {
                const std::string& line = menu[i];
                // A submenu has entries; a command stands once at its level.
                if (line[0] == '>')
                    EXPECT_TRUE(i + 1 < menu.size() && menu[i + 1].rfind("  ", 0) == 0) << name << ": " << line;
                else if (line != "-" && line[0] != ' ')
                    EXPECT_TRUE(ids.insert(line.substr(0, line.find(' '))).second) << name << ": " << line;
                // With position 0, rfind tests only the start of the line. A line starting with "0
                // " would be a command without an id, which could not be told apart when chosen.
                EXPECT_NE(line.rfind("0 ", 0), 0u) << name << ": " << line;
            }
        }
    }
    // The loop above ends with the files locked, so they are made writable again before the scene
    // is taken down.
    for (const char* file : {"/p.jprj", "/a.jadl", "/globals.xml", "/Base/f.jfdl"})
        ReadOnly(folder + file, false);
}

}  // namespace ContextMenuTest
