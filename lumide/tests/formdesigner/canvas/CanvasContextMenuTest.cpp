// The canvas's context menu and the components' own commands over the real
// view, canvas host and design form: the popups of menu 281, the entries a
// selection adds or greys, the refused types, where a menu opened from the
// keyboard goes, the mini toolbar's offer, a Tab's commands in the default
// and a named layout, and a picture of the component menu.
#include "tests/formdesigner/script/ScriptViewScene.h"
#include "tests/controls/ControlScenes.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumide/formdesigner/canvas/CanvasContextMenu.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace canvas_context_menu_test {

using namespace script_view_test;
using namespace lumide::formmenus;

constexpr char kLayouts[] =
    "    <Layout>\n"
    "      <Button id=\"Button00\" left=\"20\" top=\"20\" width=\"80\" height=\"30\" text=\"B\""
    " onclick=\"Button00_onclick\" onkillfocus=\"lost\" onkeyup=\"up\"/>\n"
    "      <Button id=\"Left00\" left=\"-120\" top=\"100\" width=\"40\" height=\"20\"/>\n"
    "      <Tab id=\"Tab00\" left=\"120\" top=\"20\" width=\"200\" height=\"120\"><Tabpages>"
    "<Tabpage id=\"Tabpage1\"><Layout/></Tabpage><Tabpage id=\"Tabpage2\"><Layout/></Tabpage>"
    "</Tabpages></Tab>\n"
    "      <Div id=\"Missing\" left=\"20\" top=\"160\" width=\"60\" height=\"40\" url=\"nowhere.jfdl\"/>\n"
    "      <Div id=\"Linked\" left=\"100\" top=\"160\" width=\"60\" height=\"40\" url=\"linked.jfdl\"/>\n"
    "      <Calendar id=\"Calendar00\" left=\"200\" top=\"160\" width=\"100\" height=\"20\"/>\n"
    "      <GraphicPath id=\"Path00\" left=\"330\" top=\"20\" width=\"60\" height=\"60\""
    " data=\"M 10 10 L 50 50\"/>\n"
    "    </Layout>\n"
    "    <Layout name=\"wide\" width=\"800\" height=\"300\"/>\n"
    "    <Objects><Dataset id=\"ds0\"/><Dataset id=\"ds1\"/></Objects>\n";

// A menu as data: id, state bits and text of each item, submenus nested.
struct Item {
    UINT id = 0;
    UINT state = 0;
    std::string text;
    std::vector<Item> children;
};

std::vector<Item> ReadMenu(HMENU menu)
{
    std::vector<Item> items;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        Item item;
        char16_t text[256] = {};
        (void)::GetMenuStringW(menu, UINT(i), reinterpret_cast<LPWSTR>(text), 256, MF_BYPOSITION);
        item.text = CString(text).ToUtf8();
        item.state = ::GetMenuState(menu, UINT(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP);
        item.id = ::GetMenuItemID(menu, i);
        if (HMENU sub = ::GetSubMenu(menu, i)) {
            item.id = 0;
            item.children = ReadMenu(sub);
        }
        items.push_back(item);
    }
    return items;
}

const Item* Find(const std::vector<Item>& items, const std::string& text)
{
    for (const Item& item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

bool Disabled(const Item* item) { return item && (item->state & MF_DISABLED) != 0; }

// A canvas host that records the offers to the mini toolbar and the
// popups it tracks, unless told to track for real.
class RecordingCanvas : public CQDFormCtrl {
public:
    RecordingCanvas(CWnd* parent, const lumide::CanvasSites& sites) : CQDFormCtrl(parent, sites) {}
    int ShowMiniToolbar(int x, int y, CXTPPopupBar* popup, int flag) override
    {
        if (!popup)
            return CQDFormCtrl::ShowMiniToolbar(x, y, popup, flag);
        miniOffers.push_back({x, y, flag});
        return takeMini ? 1 : 0;
    }
    struct Shown {
        int x, y, flag;
    };
    std::vector<Shown> miniOffers;
    std::vector<Shown> tracked;
    bool takeMini = true;
    bool trackForReal = false;

protected:
    void TrackCanvasPopup(CXTPPopupBar* bar, int x, int y, CWnd* owner) override
    {
        tracked.push_back({x, y, 0});
        if (trackForReal)
            CQDFormCtrl::TrackCanvasPopup(bar, x, y, owner);
    }
};

class RecordingView : public CFormDesignView {
public:
    explicit RecordingView(const lumide::CanvasSites& sites) : CFormDesignView(sites) {}
    RecordingCanvas* canvas = nullptr;

protected:
    std::unique_ptr<CQDFormCtrl> MakeCanvasHost() override
    {
        auto made = std::make_unique<RecordingCanvas>(this, GetCanvasSites());
        canvas = made.get();
        return made;
    }
};

class CanvasContextMenu : public ScriptViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::filesystem::path folder = std::filesystem::path(formPath).parent_path();
        std::ofstream(folder / "linked.jfdl") << FormWith("FDL", "1.5");
        view = OpenTreeView<RecordingView>();
        ASSERT_NE(view, nullptr) << outputLines;
        form = view->GetDesignForm();
        canvas = view->canvas;
        ASSERT_TRUE(form && canvas);
    }
    void Select(std::initializer_list<const char*> ids)
    {
        (void)form->ClearTracker();
        int keep = 0;
        for (const char* id : ids) {
            ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, form->GetObjectByIDList(Cy_XString(id)), keep), 1)
                << id;
            keep = 1;
        }
        (void)form->OnUpdateSelection();
    }
    std::vector<Item> Menu(int type)
    {
        HMENU menu = canvas->BuildCanvasContextMenu(type);
        std::vector<Item> items = menu ? ReadMenu(menu) : std::vector<Item>();
        if (menu)
            (void)::DestroyMenu(menu);
        return items;
    }
    bool Has(int type, const char* text) { return Find(Menu(type), text) != nullptr; }

    RecordingView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    RecordingCanvas* canvas = nullptr;
};

TEST_F(CanvasContextMenu, RefusedTypesShowNothing)
{
    Select({"Button00"});
    for (int type : {5, 9, 13, -1}) {
        EXPECT_EQ(canvas->ShowCanvasContextMenu(type, 1), -1) << type;
        EXPECT_EQ(canvas->BuildCanvasContextMenu(type), nullptr) << type;
    }
    EXPECT_TRUE(canvas->tracked.empty());
    EXPECT_TRUE(canvas->miniOffers.empty());
    // The design form's request reaches the same handler.
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_POPUPMENU, 9, 1), -1);
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_POPUPMENU, 2, 1), 0);
    EXPECT_EQ(canvas->tracked.size(), 1u);
}

// The static popups as menu 281 holds them.
TEST_F(CanvasContextMenu, ThePopupsOfMenu281)
{
    Select({});
    const std::vector<Item> ruler = Menu(kCanvasMenuRuler);
    std::vector<std::pair<UINT, std::string>> shown;
    for (const Item& item : ruler)
        shown.push_back({item.id, item.text});
    EXPECT_EQ(shown, (std::vector<std::pair<UINT, std::string>>{{34688, "Remove &All Guide Lines"},
                                                                 {34689, "Remove &Vertical Guide Lines"},
                                                                 {34690, "Remove &Horizontal Guide Lines"},
                                                                 {0, ""},
                                                                 {34686, "Show Pi&xel Ruler"},
                                                                 {34687, "Show &Percent Ruler"}}));
    const std::vector<Item> formMenu = Menu(kCanvasMenuForm);
    ASSERT_GE(formMenu.size(), 14u);
    EXPECT_EQ(formMenu[0].text, "Cu&t\tCtrl+X");
    EXPECT_EQ(formMenu[4].id, 32778u);
    EXPECT_EQ(formMenu[6].text, "Layout Resize");
    ASSERT_EQ(formMenu[6].children.size(), 9u);
    EXPECT_EQ(formMenu[6].children[0].id, 34748u);
    EXPECT_EQ(formMenu[6].children[8].text, "Set Fixed for Resize");
    EXPECT_EQ(formMenu[8].text, "Tab &Order Edit\tCtrl+D");
    EXPECT_EQ(formMenu[13].id, 34691u);
    const std::vector<Item> transform = Menu(kCanvasMenuTransform);
    ASSERT_EQ(transform.size(), 14u);
    EXPECT_EQ(transform.back().text, "Scale Hal&f");
    EXPECT_EQ(transform.back().id, 26010u);
    EXPECT_EQ(Menu(kCanvasMenuSubEditComponent).front().text, "Show Sub Layout Name");
}

// Types 0 and 12 over the selection and the form's state.
TEST_F(CanvasContextMenu, EntriesFollowTheSelectionAndTheForm)
{
    const char* bindState = "Show Bi&nd State\tCtrl+B";
    const char* area = "Show &Invisible Object Area";
    const char* create = "&Create Component && Bind Dataset ...";
    const char* bind = "&Bind Dataset ...";
    const char* transform = "&Transform Component\tCtrl+T";

    // Nothing selected: the create submenu, the bind state and (with the
    // pane closed) the invisible-object area; no bind submenu.
    Select({});
    ASSERT_EQ(form->GetSelectedItems().GetCount(), 0);
    canvas->CloseInvisiblePane();
    ASSERT_TRUE(canvas->IsInvisiblePaneClosed());
    for (int type : {0, 12}) {
        const std::vector<Item> items = Menu(type);
        const Item* created = Find(items, create);
        ASSERT_NE(created, nullptr) << type;
        ASSERT_EQ(created->children.size(), 2u);
        EXPECT_EQ(created->children[0].id, 46001u);
        EXPECT_EQ(created->children[0].text, "ds0");
        EXPECT_EQ(created->children[1].id, 46002u);
        EXPECT_EQ(Find(items, bind), nullptr);
        ASSERT_NE(Find(items, bindState), nullptr);
        EXPECT_EQ(Find(items, bindState)->id, 34370u);
        ASSERT_NE(Find(items, area), nullptr);
        EXPECT_EQ(Find(items, area)->id, 3913u);
    }
    canvas->ShowInvisiblePane();
    EXPECT_FALSE(Has(0, area));

    // One button: both dataset submenus, its handlers and the transform.
    Select({"Button00"});
    std::vector<Item> items = Menu(0);
    ASSERT_NE(Find(items, bind), nullptr);
    EXPECT_EQ(Find(items, bind)->children[1].id, 42002u);
    EXPECT_NE(Find(items, transform), nullptr);
    const Item* handlers = Find(items, "Go to &Event Handler ...");
    ASSERT_NE(handlers, nullptr);
    std::vector<std::pair<UINT, std::string>> entries;
    for (const Item& entry : handlers->children)
        entries.push_back({entry.id, entry.text});
    // In the order of the button's events, of which it has more than three.
    EXPECT_EQ(entries, (std::vector<std::pair<UINT, std::string>>{
                           {43001, "onkillfocus : lost"}, {43002, "onclick : Button00_onclick"}, {43003, "onkeyup : up"}}));
    EXPECT_GT(lumide::formscript::ListComponentEvents(ItemOf(*view, "Button00")).size(), 10u);
    // Without handlers there is no submenu.
    Select({"Left00"});
    EXPECT_FALSE(Has(0, "Go to &Event Handler ..."));

    // Read-only: no dataset submenus, no transformation.
    Select({"Button00"});
    canvas->SetReadOnly(1);
    items = Menu(0);
    EXPECT_EQ(Find(items, create), nullptr);
    EXPECT_EQ(Find(items, bind), nullptr);
    EXPECT_EQ(Find(items, transform), nullptr);
    EXPECT_NE(Find(items, "Go to &Event Handler ..."), nullptr);
    canvas->SetReadOnly(0);

    // A named layout shown: the dataset submenus are there but greyed.
    ASSERT_EQ(view->SelectLayoutTab(1), 1);
    Select({"Button00"});
    items = Menu(0);
    EXPECT_TRUE(Disabled(Find(items, create)));
    EXPECT_TRUE(Disabled(Find(items, bind)));
    (void)view->SelectLayoutTab(0);

    // The project's global datasets follow the form's, a name the form
    // uses left out.
    Cy_GlobalVariableContext* context = scene->Global()->GetGlobalVariableContext();
    ASSERT_NE(context, nullptr);
    for (const char* name : {"ds1", "gOrders"}) {
        Cy_ObjectPtr dataset(new Cy_NormalDataset());
        Cy_Variant value;
        (void)value.SetObject(dataset.Get(), 0);
        ASSERT_EQ(context->AddVariable(Cy_XString(name), value, 0), 0);
    }
    Select({"Button00"});
    items = Menu(0);
    const Item* bound = Find(items, bind);
    ASSERT_NE(bound, nullptr);
    ASSERT_EQ(bound->children.size(), 3u);
    EXPECT_EQ(bound->children[1].text, "ds1");
    EXPECT_EQ(bound->children[1].id, 42002u);
    EXPECT_EQ(bound->children[2].text, "gOrders");
    EXPECT_NE(bound->children[1].id, 0u);
    for (const char* name : {"ds1", "gOrders"})
        (void)context->DelVariable(Cy_XString(name));
}

TEST_F(CanvasContextMenu, ContainersAndInnerDatasets)
{
    const std::string folder = std::filesystem::path(formPath).parent_path().string();
    // A Div whose url names a missing file has no "Open Linked"; one whose
    // file is there has.
    Select({"Missing"});
    std::vector<Item> items = Menu(0);
    for (const Item& item : items)
        EXPECT_EQ(item.text.rfind("&Open Linked", 0), std::string::npos) << item.text;
    EXPECT_NE(Find(items, "Sub Layout Edit"), nullptr) << "a container's layout entries";
    Select({"Linked"});
    items = Menu(0);
    const Item* linked = Find(items, "&Open Linked [linked.jfdl]");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->id, 26100u);

    // A component with an inner-kind dataset property.
    Select({"Calendar00"});
    items = Menu(0);
    const Item* inner = Find(items, "Bind &inner dataset ...");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->children[0].id, 44001u);
    EXPECT_EQ(Find(items, "&Edit inner dataset ...")->id, 29300u);
    Select({"Button00"});
    EXPECT_FALSE(Has(0, "Bind &inner dataset ..."));

    // A Tab (its name kept when the default layout was shown): its
    // commands and its pages.
    ASSERT_STREQ(form->GetObjectByIDList(Cy_XString("Tab00"))->GetName(), "Tab00");
    Select({"Tab00"});
    ASSERT_STREQ(static_cast<CTiObject*>(form->GetSelectedItems().GetAt(0))->GetName(), "Tab00");
    items = Menu(0);
    const Item* pages = Find(items, "Goto Tabpage");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->children.size(), 2u);
    EXPECT_EQ(pages->children[0].id, 56051u);
    EXPECT_EQ(pages->children[1].text, "Tabpage2");
    EXPECT_EQ(Find(items, "Sub Layout Edit"), nullptr) << "a Tab lists no layouts";
}

TEST_F(CanvasContextMenu, GreyedStatesOfTheModePopups)
{
    Select({});
    std::vector<Item> path = Menu(kCanvasMenuGraphicPath);
    auto state = [](const std::vector<Item>& items, UINT id) {
        for (const Item& item : items)
            if (item.id == id)
                return item.state & (MF_GRAYED | MF_DISABLED);
        return UINT(0xFFFF);
    };
    // No graphic-path tracker and no control point: all three greyed.
    for (UINT id : {29515u, 29516u, 29517u})
        EXPECT_EQ(state(path, id), UINT(MF_GRAYED | MF_DISABLED)) << id;
    EXPECT_EQ(state(path, 29501), 0u);
    // Editing a path whose last segment is an arc: its properties and the
    // control points may be worked on.
    frameSites.editEllipticalArc = [](std::array<int, 5>& values) {
        values = {30, 20, 45, 1, 0};
        return true;
    };
    Select({"Path00"});
    EXPECT_NE(Find(Menu(0), "&GraphicPath Edit"), nullptr);
    ASSERT_EQ(canvas->BeginGraphicPathEdit(), 1);
    ASSERT_EQ(canvas->ExecuteGraphicPathCommand(6), 1);
    Cy_GraphicPathLayout* overlay = form->GetGraphicpathLayoutPtr();
    ASSERT_EQ(overlay->GetCurrentTrackerType(), 12);
    path = Menu(kCanvasMenuGraphicPath);
    EXPECT_EQ(state(path, 29515), 0u);
    EXPECT_EQ(state(path, 29516), UINT(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(state(path, 29517), overlay->IsControlPointAvailable() ? 0u : UINT(MF_GRAYED | MF_DISABLED));
    (void)canvas->ExecuteGraphicPathCommand(2);
    Select({});

    struct Row {
        bool named, readOnly;
        UINT add, remove;
    };
    const Row rows[] = {
        {false, false, 0, MF_GRAYED | MF_DISABLED},
        {true, false, 0, 0},
        {false, true, MF_GRAYED | MF_DISABLED, MF_GRAYED | MF_DISABLED},
    };
    for (const Row& row : rows) {
        (void)view->SelectLayoutTab(row.named ? 1 : 0);
        ASSERT_EQ(view->IsNonDefaultLayoutShown(), row.named);
        canvas->SetReadOnly(row.readOnly ? 1 : 0);
        const std::vector<Item> sub = Menu(kCanvasMenuSubEdit);
        EXPECT_EQ(state(sub, 34782), row.add) << row.named << row.readOnly;
        EXPECT_EQ(state(sub, 34784), row.remove) << row.named << row.readOnly;
    }
    canvas->SetReadOnly(0);
}

// The popup's place and the mini toolbar's offer.
TEST_F(CanvasContextMenu, PlacementAndTheMiniToolbar)
{
    form->ShowRuler(true);
    const Cy_Point rulers = form->GetRulerLayoutPtr()->GetRulerPos();
    ASSERT_GT(rulers.x, 0);
    // From the keyboard over a component entirely left of the vertical
    // ruler: at the ruler's x and y.
    Select({"Left00"});
    ASSERT_EQ(canvas->ShowCanvasContextMenu(0, 0), 0);
    ASSERT_EQ(canvas->miniOffers.size(), 1u);
    POINT expected{int(rulers.x), int(rulers.y)};
    ::ClientToScreen(canvas->GetDesignFormWnd()->GetSafeHwnd(), &expected);
    EXPECT_EQ(canvas->miniOffers[0].x, expected.x);
    EXPECT_EQ(canvas->miniOffers[0].y, expected.y);
    EXPECT_EQ(canvas->miniOffers[0].flag, 1) << "one component that is no Tabpage";
    EXPECT_TRUE(canvas->tracked.empty()) << "the mini toolbar took the popup";

    // Over a component right of the rulers: its centre.
    Select({"Button00"});
    ASSERT_EQ(canvas->ShowCanvasContextMenu(0, 0), 0);
    Cy_Rect rect = form->GetRectRoot(form->GetObjectByIDList(Cy_XString("Button00")), CYGETRECT_ROOT,
                                     CYGETSTEPRECT_NONE);
    form->ConvertToBaseRect(rect, 0, 1);
    POINT centre{int(rect.left + rect.right) / 2, int(rect.top + rect.bottom) / 2};
    ::ClientToScreen(canvas->GetDesignFormWnd()->GetSafeHwnd(), &centre);
    EXPECT_EQ(canvas->miniOffers.back().x, centre.x);
    EXPECT_EQ(canvas->miniOffers.back().y, centre.y);

    // Two selected: the format button is left out; a refused offer tracks
    // the popup itself at the cursor.
    Select({"Button00", "Left00"});
    canvas->takeMini = false;
    (void)plat::headless::MouseMove(300, 200);
    ASSERT_EQ(canvas->ShowCanvasContextMenu(0, 1), 0);
    EXPECT_EQ(canvas->miniOffers.back().flag, 0);
    ASSERT_EQ(canvas->tracked.size(), 1u);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    EXPECT_EQ(canvas->tracked[0].x, cursor.x);
    EXPECT_EQ(canvas->tracked[0].y, cursor.y);

    // No offer for a read-only form, nor for another type.
    const size_t offers = canvas->miniOffers.size();
    canvas->SetReadOnly(1);
    ASSERT_EQ(canvas->ShowCanvasContextMenu(0, 1), 0);
    canvas->SetReadOnly(0);
    ASSERT_EQ(canvas->ShowCanvasContextMenu(12, 1), 0);
    EXPECT_EQ(canvas->miniOffers.size(), offers);
    EXPECT_EQ(canvas->tracked.size(), 3u);
}

// A Tab's own commands: 56000 + id, greyed as the Tab reports them and in
// a named layout; only the main selected component counts.
TEST_F(CanvasContextMenu, ComponentCommandsOfTheMainSelection)
{
    struct Row {
        std::initializer_list<const char*> selection;
        int layout;
        std::vector<std::pair<UINT, bool>> commands;  // id, enabled
    };
    const Row rows[] = {
        {{"Tab00"}, 0, {{56001, true}, {56002, true}, {56003, false}, {56004, true}}},
        {{"Tab00"}, 1, {{56001, false}, {56002, false}, {56003, false}, {56004, true}}},
        {{"Button00", "Tab00"}, 0, {{56001, true}, {56002, true}, {56003, false}, {56004, true}}},
        {{"Tab00", "Button00"}, 0, {}},
    };
    for (const Row& row : rows) {
        (void)view->SelectLayoutTab(row.layout);
        ASSERT_EQ(view->IsNonDefaultLayoutShown(), row.layout == 1);
        Select(row.selection);
        HMENU menu = ::CreatePopupMenu();
        const int added = canvas->AppendComponentCommands(menu);
        std::vector<std::pair<UINT, bool>> commands;
        for (const Item& item : ReadMenu(menu))
            if (item.id)
                commands.push_back({item.id, !Disabled(&item)});
        (void)::DestroyMenu(menu);
        EXPECT_EQ(added, int(row.commands.size()));
        EXPECT_EQ(commands, row.commands) << *row.selection.begin() << " layout " << row.layout;
    }
    (void)view->SelectLayoutTab(0);
    Select({"Tab00"});
    const std::vector<Item> items = Menu(0);
    EXPECT_EQ(Find(items, "Add Tabpage")->id, 56001u);
    EXPECT_EQ(Find(items, "Delete Tabpage")->id, 56002u);
}

// "Add Tabpage" from the menu: a page element in the Tab's Tabpages and
// its project item; one Undo takes both away. The form item's tree tells
// which pages have items when the frame does not.
TEST_F(CanvasContextMenu, AddTabpageIsOneUndoStep)
{
    // The tree's answers come from the form item's own tree.
    frameSites.addProjectItem = [this](const char* text, _xmlNode* element, int type, HTREEITEM folder) {
        return model->AddFileItem(text, element, type, folder);
    };
    frameSites.deleteProjectItem = [this](HTREEITEM gone) { (void)model->GetTree().DeleteItem(gone); };

    Select({"Tab00"});
    CTiObject* tab = ItemOf(*view, "Tab00");
    ASSERT_TRUE(tab && tab->GetNode());
    auto pageElements = [tab] {
        int count = 0;
        for (_xmlNode* child = tab->GetNode()->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(child->name)) == "Tabpages")
                for (_xmlNode* page = child->children; page; page = page->next)
                    count += page->type == XML_ELEMENT_NODE ? 1 : 0;
        return count;
    };
    ASSERT_EQ(pageElements(), 2);
    ASSERT_EQ(ItemOf(*view, "Tab00.tabpage3"), nullptr);
    (void)view->OnCmdMsg(56001, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pageElements(), 3);
    EXPECT_NE(ItemOf(*view, "Tab00.tabpage3"), nullptr);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(pageElements(), 2);
    EXPECT_EQ(ItemOf(*view, "Tab00.tabpage3"), nullptr);
}

// The component menu as it shows over the form, against the stored picture
// (menus/scenes/ beside this test, drawn with the bundled font set).
constexpr char kMenuPicture[] = "../formdesigner/menus/canvas-context-menu";
TEST_F(CanvasContextMenu, PictureOfTheComponentMenu)
{
    if (std::string(plat::CurrentWindowBackend().Name()) != "headless")
        GTEST_SKIP() << "the scripted steps are the headless back end's";
    // The picture is the menu's own: icons that bars loaded earlier in this
    // process left in the shared image manager are taken out first, and the
    // clipboard is emptied (Paste shows disabled).
    XTPImageManager()->RemoveAll();
    if (::OpenClipboard(nullptr)) {
        (void)::EmptyClipboard();
        (void)::CloseClipboard();
    }
    Select({"Button00"});
    canvas->takeMini = false;
    canvas->trackForReal = true;
    std::vector<std::string> captions;
    plat::headless::ScriptWhenBlocked([&] {
        CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(open, nullptr);
        ::UpdateWindow(open->GetSafeHwnd());
        for (int i = 0; i < open->GetControls()->GetCount(); ++i)
            captions.push_back(CString(open->GetControl(i)->GetCaption()).ToUtf8());
        controlscenes::ExpectShownReference(open->GetSafeHwnd(), kMenuPicture);
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    (void)plat::headless::MouseMove(200, 150);
    ASSERT_EQ(canvas->ShowCanvasContextMenu(0, 1), 0);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Go to &Event Handler ..."), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "&Bind Dataset ..."), captions.end());
}

}  // namespace canvas_context_menu_test
