// The property grid's notifications to the property pane over the
// operations' small project: a file row opens a project file but never a
// web address, the owner's lists are filled only while the grid fills,
// a screen's application properties are listed ("themeid" always) and added,
// changed or cleared through the verb with their attributes, and the edit
// and event roads chosen by the mode.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumuikit/propgrid/XTPPropertyGridDefines.h"
#include "lummfc/docview/CView.h"
#include "tests/project/pane/PaneScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace lumide::project;

namespace GridNotificationsTest {

// Stands in for the owner of the property pane. A test sets model, pairs and dragged to choose the
// answers, then reads resolved and opened to learn what the pane asked for.
struct NotifyHost : PropertyPaneHost {
    // The url is recorded before the lookup, so resolved tells that the pane asked, not that the
    // file was found. path is written only on success.
    bool ResolveServiceUrl(const std::string& url, std::string& path) override
    {
        resolved.push_back(url);
        Cy_XString out;
        if (!model || !model->ResolveServiceUrl(url.c_str(), &out, nullptr))
            return false;
        path = out.GetString();
        return true;
    }
    // Keeps what follows the last slash, so the checks do not depend on the scene's folder.
    // Without a slash rfind gives npos, npos + 1 wraps to 0 and the whole path is kept.
    void OpenProjectFile(const std::string& path) override { opened.push_back(path.substr(path.rfind('/') + 1)); }
    std::vector<std::string> GetFormUrls() override { return {"Base::f.jfdl"}; }
    // Answers as a confirmed dialog would and hands over pairs untouched, empty and unknown names
    // included, so that sorting them out is left to the pane.
    bool RunAddApplicationPropertyDialog(CTiObject*, std::vector<std::pair<std::string, std::string>>& out) override
    {
        out = pairs;
        return true;
    }
    // SetUp points this at the scene's model; while it is null ResolveServiceUrl records the url
    // and fails.
    CBarProjectModel* model = nullptr;
    std::vector<std::string> resolved, opened;
    std::vector<std::pair<std::string, std::string>> pairs;
    // The data object is ignored, which is why the drop tests can pass null for it and choose the
    // dragged object through the field.
    CTiObject* GetDraggedProjectObject(COleDataObject*) override { return dragged; }
    // The kind is written into the text so that a test can see which one the pane passed. "/n" is
    // a slash and an n, two characters, which the pane is expected to turn into a line break.
    std::string GetPropertyHelp(const std::string&, const std::string& property, int kind) override
    {
        return property + " of kind " + std::to_string(kind) + "/nsecond line";
    }
    CTiObject* dragged = nullptr;
};

class GridNotificationsSuite : public pane_scene::PaneScene {
protected:
    void SetUp() override
    {
        PaneScene::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the pane would be built on a scene that is not complete.
        if (HasFatalFailure())
            return;
        property = std::make_unique<CBarProperty>(nullptr);
        // The host is set before Create, so a question asked while the window is being made
        // already reaches notify.
        property->SetHost(&notify);
        notify.model = &Model();
        ASSERT_TRUE(property->Create(kBarPropertyDialogId, &holder));
    }
    // Runs even when SetUp stopped early, hence the null check. The window goes before its object,
    // and both go before the scene that owns the parent window.
    void TearDown() override
    {
        if (property)
            property->DestroyWindow();
        property.reset();
        PaneScene::TearDown();
    }
    // SendMessage returns only when the pane has handled the notification, so the result is the
    // handler's own answer and its effects can be checked on the next line.
    LRESULT Notify(int code, const void* what)
    {
        return property->SendMessage(XTPWM_PROPERTYGRID_NOTIFY, static_cast<WPARAM>(code),
                                     reinterpret_cast<LPARAM>(what));
    }
    CTiPropGrid& Grid() { return property->GetGrid(); }
    // Adds a row to the miscellaneous category, which is created if missing. Each call adds one
    // more row, also when the caption is already there.
    CTiPropGridItem* Row(const char* caption, const char* value)
    {
        return Grid().AddChildItem(Grid().GetCategoryItem(TI_CATEGORY_MISC, true), 1, CString(caption), CString(),
                                   CString(value), nullptr);
    }
    // The application category's rows as "name=value".
    std::vector<std::string> ApplicationRows()
    {
        std::vector<std::string> rows;
        CXTPPropertyGridItem* category = Grid().GetCategoryItem(TI_CATEGORY_APPLICATION, false);
        // A category that is missing or has no child list ends the loop at once, so both come out
        // as an empty list.
        for (int i = 0; category && category->GetChilds() && i < category->GetChilds()->GetCount(); ++i) {
            CXTPPropertyGridItem* row = category->GetChilds()->GetAt(i);
            rows.push_back(row->GetCaption().ToUtf8() + "=" + row->GetValue().ToUtf8());
        }
        return rows;
    }
    // The application's screen, which carries application properties of
    // its own.
    void PrepareProject() override
    {
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"a\" themeid=\"default.jtheme\"><Style url=\"Base::form.css\"/>"
                          "<ScreenInfo><Screen name=\"s1\" themeid=\"default.jtheme\"/></ScreenInfo>"
                          "</Application></ADL>");
        Write("p/globals.xml", "<GlobalVariables><Dataset id=\"gds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo>"
                               "</Dataset></GlobalVariables>");
        // Two forms with a dataset each, both user forms of the type
        // definition.
        for (const char* form : {"f", "g"})
            Write(std::string("p/Base/") + form + ".jfdl",
                  std::string("<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/>"
                              "<GlobalVariables url=\"../globals.xml\"/><Form id=\"") + form +
                      "\"><Objects><Dataset id=\"" + form + "ds\"><ColumnInfo><Column id=\"" + form +
                      "c\"/></ColumnInfo></Dataset></Objects><Layout/></Form></FDL>");
        // The two components go in front of the closing tag of a copy of the shared type
        // definition. Were the tag not there, find would give npos and insert would throw. The
        // types are spelled "UserForm" and "userform", so reading them must not depend on case.
        std::string typedef_ = ops_project_scene::kSceneTypedef;
        typedef_.insert(typedef_.find("</Components>"),
                        "<Component id=\"uf\" classname=\"uf\" type=\"UserForm\" module=\"Base::f.jfdl\"/>"
                        "<Component id=\"ug\" classname=\"ug\" type=\"userform\" module=\"Base::g.jfdl\"/>");
        Write("p/td.xml", typedef_);
    }
    CTiObject* Screen() { return pane->GetTree().GetItemData(FindItem(kItemScreen)); }

    NotifyHost notify;
    std::unique_ptr<CBarProperty> property;
};

TEST_F(GridNotificationsSuite, AFileRowOpensAProjectFileButNoWebAddress)
{
    // resolved says whether the host is asked about the value at all; opened is the bare file name
    // expected, empty for none.
    struct Case {
        const char* value;
        bool resolved;
        const char* opened;
    };
    // The first three values must stop before the host is asked, and the upper-case scheme shows
    // that case does not matter. "Base::missing.jfdl" is asked about but opens nothing; only the
    // last row goes all the way.
    const Case cases[] = {
        {"HTTPS://a/b.jfdl", false, ""},
        {"http://a/b.jfdl", false, ""},
        {"", false, ""},
        {"Base::missing.jfdl", true, ""},
        {"Base::f.jfdl", true, "f.jfdl"},
    };
    for (const Case& c : cases) {
        notify.resolved.clear();
        notify.opened.clear();
        // The answer is 0 for each value, opened or not, so the outcome has to be read from what
        // the host recorded.
        EXPECT_EQ(Notify(XTP_PGN_OPEN_URL, Row("url", c.value)), 0) << c.value;
        EXPECT_EQ(!notify.resolved.empty(), c.resolved) << c.value;
        // The first character decides: "" gives an empty vector, "f.jfdl" a vector with that one
        // name.
        EXPECT_EQ(notify.opened, *c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
            << c.value;
    }
}

TEST_F(GridNotificationsSuite, OwnerListsAreFilledOnlyWhileTheGridFills)
{
    CXTPPropertyGridItemConstraints list;
    // Both codes share one list. Each is answered with 0 while the grid is not loading, so only
    // the count shows that nothing was added.
    for (int code : {XTP_PGN_FILL_FORM_LIST, XTP_PGN_FILL_USERFORM_LIST}) {
        EXPECT_EQ(Notify(code, &list), 0) << code;
        EXPECT_EQ(list.GetCount(), 0) << code;
    }
    // The flag is set by hand in place of a real fill, and has to be cleared again before the grid
    // is used normally.
    Grid().m_bLoading = true;
    EXPECT_EQ(Notify(XTP_PGN_FILL_FORM_LIST, &list), 0);
    // Anything else waits for the fill to end.
    EXPECT_EQ(Notify(XTP_PGN_OPEN_URL, Row("url", "Base::f.jfdl")), 0);
    Grid().m_bLoading = false;
    // The one entry is the url given by GetFormUrls. The two refused requests before it left
    // nothing in the list.
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0), CString(u"Base::f.jfdl"));
    EXPECT_TRUE(notify.opened.empty());
}

TEST_F(GridNotificationsSuite, ApplicationPropertiesListedAddedAndCleared)
{
    CTiObject* application = Screen();
    ASSERT_NE(application, nullptr);
    Grid().ShowTiObjectProperties(application, true);
    EXPECT_EQ(ApplicationRows(), std::vector<std::string>{"themeid=default.jtheme"});

    // Without a theme the row is still offered, empty.
    application->DelAttrStr("themeid");
    // The object is shown again because removing the attribute on the object is not what changes
    // the rows; the fill is.
    Grid().ShowTiObjectProperties(application, true);
    EXPECT_EQ(ApplicationRows(), std::vector<std::string>{"themeid="});

    CXTPPropertyGridVerb* verb = Grid().GetVerbs()->Find(100);
    ASSERT_NE(verb, nullptr);
    // One good pair and two bad ones: "version" becomes a row and an attribute, while the unknown
    // name and the empty name are dropped without stopping the good one.
    notify.pairs = {{"version", "2"}, {"nosuchproperty", "1"}, {"", "x"}};
    Notify(XTP_PGN_VERB_CLICK, verb);
    EXPECT_EQ(ApplicationRows(), (std::vector<std::string>{"themeid=", "version=2"}));
    EXPECT_EQ(std::string(application->GetAttrStr("version").GetString()), "2");
    EXPECT_EQ(std::string(application->GetAttrStr("nosuchproperty").GetString()), "");

    // Cleared, a property loses its row and attribute; "themeid" keeps its row.
    application->SetAttrStr("themeid", "t.jtheme");
    notify.pairs = {{"version", ""}};
    Notify(XTP_PGN_VERB_CLICK, verb);
    // The theme was set on the object alone and the grid was not filled again, so its row still
    // shows the empty value of the last fill. Only the "version" row is gone.
    EXPECT_EQ(ApplicationRows(), std::vector<std::string>{"themeid="});
    EXPECT_EQ(std::string(application->GetAttrStr("version").GetString()), "");
    // Filled again so that the row first holds "t.jtheme"; the clear that follows then has a value
    // to remove, and the row must stay with an empty one.
    Grid().ShowTiObjectProperties(application, true);
    notify.pairs = {{"themeid", ""}};
    Notify(XTP_PGN_VERB_CLICK, verb);
    EXPECT_EQ(ApplicationRows(), std::vector<std::string>{"themeid="});
}
TEST_F(GridNotificationsSuite, TheLastApplicationPropertyClearedTakesItsCategory)
{
    CTiObject* application = Screen();
    ASSERT_NE(application, nullptr);
    application->DelAttrStr("themeid");
    Grid().ShowTiObjectProperties(application, true);
    // The category holds the empty theme row alone; removed by the grid's
    // delete, the category goes with a cleared last property.
    const Cy_XString theme("themeid");
    // This notification carries the property's name, not a row. The category and its row are still
    // there afterwards, and the row is taken out by Remove below.
    Notify(XTP_PGN_APPPROP_DELETED, &theme);
    CXTPPropertyGridItem* category = Grid().GetCategoryItem(TI_CATEGORY_APPLICATION, false);
    ASSERT_NE(category, nullptr);
    category->GetChilds()->GetAt(0)->Remove();
    // With the theme row gone, "version" becomes the only row of the category. Clearing it next
    // leaves no row, and that is what makes the category go.
    notify.pairs = {{"version", "3"}};
    Notify(XTP_PGN_VERB_CLICK, Grid().GetVerbs()->Find(100));
    notify.pairs = {{"version", ""}};
    Notify(XTP_PGN_VERB_CLICK, Grid().GetVerbs()->Find(100));
    // The false matters: asked with true, the grid would create the category anew and the check
    // could not see that it was removed.
    EXPECT_EQ(Grid().GetCategoryItem(TI_CATEGORY_APPLICATION, false), nullptr);
    EXPECT_TRUE(ApplicationRows().empty());
}

TEST_F(GridNotificationsSuite, TheModeChoosesTheEditOrTheEventRoad)
{
    CTiPropGridItem* row = Row("text", "a");
    // Properties: the edit road takes the row (handled: 0).
    EXPECT_EQ(Notify(XTP_PGN_ITEMVALUE_CHANGED, row), 0);
    // In properties mode a double click on a value is not taken, and -1 is the answer for that,
    // the same as for an event edit without an object.
    EXPECT_EQ(Notify(XTP_PGN_EDIT_DBLCLICK, row), -1);
    // Events: without an object shown nothing is done (-1).
    property->SetMode(kModeEvents);
    EXPECT_EQ(Notify(XTP_PGN_ITEMVALUE_CHANGED, Row("onclick", "f")), -1);
    EXPECT_EQ(Notify(XTP_PGN_EDIT_DBLCLICK, Row("onclick", "f")), -1);
    // The end of an in-place edit makes its row the current one; a bind
    // row changed outside binds mode is refused.
    row = Row("text", "b");
    XTP_PROPERTYGRID_NOTIFYEDIT edit;
    // This notification passes a structure that names the row in pItem, while the others used here
    // pass the row itself.
    edit.pItem = row;
    EXPECT_EQ(Notify(XTP_PGN_AFTEREDIT, &edit), 0);
    EXPECT_EQ(property->GetCurrentRow(), row);
    EXPECT_EQ(Notify(XTP_PGN_BIND_CHANGED, row), -1);
    // An unknown code is answered with 0 as well, so 0 alone does not prove that something was
    // done.
    EXPECT_EQ(Notify(9999, row), 0);
    // A row selected takes its help as description, "/n" a line break.
    EXPECT_EQ(Notify(XTP_PGN_SELECTION_CHANGED, row), 0);
    // In events mode the kind passed is 0. The host's "text of kind 0/nsecond line" becomes two
    // lines; in properties mode below the same road gives kind 2.
    EXPECT_EQ(row->GetDescription(), CString(u"text of kind 0\nsecond line"));
    property->SetMode(kModeProperties);
    CTiPropGridItem* shown = Row("left", "1");
    Notify(XTP_PGN_SELECTION_CHANGED, shown);
    EXPECT_EQ(shown->GetDescription(), CString(u"left of kind 2\nsecond line"));
}

TEST_F(GridNotificationsSuite, AGlobalDatasetDroppedOnABindRowBindsIt)
{
    HTREEITEM datasetItem = FindItem(kItemDataset, "gds");
    ASSERT_NE(datasetItem, nullptr);
    // The dataset is opened before its column is looked up. The name "c" is enough to find it, as
    // the columns of the forms are called "fc" and "gc".
    pane->GetTree().Expand(datasetItem, TVE_EXPAND);
    CTiObject* dataset = pane->GetTree().GetItemData(datasetItem);
    HTREEITEM columnItem = FindItem(kItemDatasetColumn, "c");
    ASSERT_NE(columnItem, nullptr);
    CTiObject* column = pane->GetTree().GetItemData(columnItem);
    // Drops are aimed by point, so the pane is given a size and shown, and the category is
    // expanded, for the rows to have a place to be hit.
    property->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
    property->SetMode(kModeBinds);
    CXTPPropertyGridItem* category = Grid().GetCategoryItem(TI_CATEGORY_MISC, true);
    category->Expand();
    CTiPropGridItem* bind = Grid().AddChildItemBind(category, CString(u"text"));
    ASSERT_NE(bind, nullptr);
    // The row's middle in the pane's coordinates.
    CRect rect = bind->GetItemRect();
    CPoint point = rect.CenterPoint();
    // The row's rectangle is in the grid view's coordinates while the drop target expects the
    // pane's, so the point goes through screen coordinates.
    Grid().GetGridView().ClientToScreen(&point);
    property->ScreenToClient(&point);
    CPoint categoryPoint = category->GetItemRect().CenterPoint();
    Grid().GetGridView().ClientToScreen(&categoryPoint);
    property->ScreenToClient(&categoryPoint);

    auto& target = property->GetDropTarget();
    notify.dragged = dataset;
    // Entering and moving are judged differently. On entry the dataset gives a move and the column
    // none, yet the same column at the same point is accepted by OnDragOver.
    EXPECT_EQ(target.OnDragEnter(property.get(), nullptr, 0, point), DROPEFFECT_MOVE);
    notify.dragged = column;
    EXPECT_EQ(target.OnDragEnter(property.get(), nullptr, 0, point), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(property.get(), nullptr, 0, point), DROPEFFECT_MOVE);
    // The object is the same column as before; only the point differs, and a category is no place
    // to bind.
    EXPECT_EQ(target.OnDragOver(property.get(), nullptr, 0, categoryPoint), DROPEFFECT_NONE);
    notify.dragged = Screen();
    EXPECT_EQ(target.OnDragOver(property.get(), nullptr, 0, point), DROPEFFECT_NONE);
    notify.dragged = column;
    // The column brings its dataset along: dropping "c" sets the dataset name "gds" and the column
    // name "c" on the row.
    EXPECT_TRUE(target.OnDrop(property.get(), nullptr, DROPEFFECT_MOVE, point));
    auto* bound = dynamic_cast<CTiPropGridItemBind*>(bind);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->GetDatasetName(), CString(u"gds"));
    EXPECT_EQ(bound->GetColumnName(), CString(u"c"));
    // A dataset dropped binds without a column.
    notify.dragged = dataset;
    // The second drop falls on the row already bound to "gds" and "c". The column name must be
    // emptied, not kept from the first drop.
    EXPECT_TRUE(target.OnDrop(property.get(), nullptr, DROPEFFECT_MOVE, point));
    EXPECT_EQ(bound->GetDatasetName(), CString(u"gds"));
    EXPECT_EQ(bound->GetColumnName(), CString());
    // Outside binds mode nothing binds.
    property->SetMode(kModeProperties);
    EXPECT_EQ(target.OnDragOver(property.get(), nullptr, 0, point), DROPEFFECT_NONE);
}

// The user-form list of a form's object: every user form of the type
// definition but the object's own form.
TEST_F(GridNotificationsSuite, AFormCannotPickItselfFromTheUserForms)
{
    HTREEITEM datasetItem = FindItem(kItemDataset, "fds");
    ASSERT_NE(datasetItem, nullptr);
    // The grid's object is set directly, without showing it. The dataset "fds" lies in form f, the
    // module of "uf", so that component is left out and "ug" remains.
    Grid().m_pTiObject = pane->GetTree().GetItemData(datasetItem);
    CXTPPropertyGridItemConstraints list;
    Grid().m_bLoading = true;
    EXPECT_EQ(Notify(XTP_PGN_FILL_USERFORM_LIST, &list), 0);
    Grid().m_bLoading = false;
    // Both fields are put back, so the grid does not enter TearDown loading or holding an object
    // of the tree.
    Grid().m_pTiObject = nullptr;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0), CString(u"ug"));
}

// Over a bind row a form's dataset binds only from the form of the linked
// view; a global dataset's column binds over any row but a category.
TEST_F(GridNotificationsSuite, AnotherFormsDatasetDoesNotBind)
{
    CQDFilterTree& tree = pane->GetTree();
    // The dataset of form g is named "g" + "ds", the same as the global "gds", so a search by name
    // alone cannot tell the two apart.
    for (const char* name : {"fds", "gds"})
        tree.Expand(FindItem(kItemDataset, name), TVE_EXPAND);
    HTREEITEM ownColumn = FindItem(kItemDatasetColumn, "fc");
    HTREEITEM globalColumn = FindItem(kItemDatasetColumn, "c");
    // The other form's "gds" is found under its form ("gds" by name is
    // the global one).
    HTREEITEM formG = FindItem(kItemForm, "g");
    ASSERT_NE(formG, nullptr);
    tree.Expand(formG, TVE_EXPAND);
    // The search starts at form g and takes any name, which gives that form's own dataset and not
    // the global one.
    HTREEITEM otherDataset = tree.GetChildItem(formG, kItemDataset, "", 1);
    ASSERT_TRUE(ownColumn && globalColumn && otherDataset);
    tree.Expand(otherDataset, TVE_EXPAND);
    HTREEITEM otherColumn = tree.GetChildItem(otherDataset, kItemDatasetColumn, "", 1);
    ASSERT_NE(otherColumn, nullptr);

    CView formView;
    auto* formF = dynamic_cast<CTiFileItem*>(tree.GetItemData(FindItem(kItemForm, "f")));
    ASSERT_NE(formF, nullptr);
    // Linking the view to form f and handing the same view to the pane is what makes f the form
    // whose datasets may bind.
    formF->AddLinkedView(&formView);
    property->SetView(&formView);
    property->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
    property->SetMode(kModeBinds);
    CXTPPropertyGridItem* category = Grid().GetCategoryItem(TI_CATEGORY_MISC, true);
    category->Expand();
    CTiPropGridItem* bind = Grid().AddChildItemBind(category, CString(u"text"));
    CTiPropGridItem* plain = Row("caption", "x");
    ASSERT_TRUE(bind && plain);
    // Gives the middle of a row in the pane's coordinates, worked out at the time of the check,
    // after both rows were added.
    auto at = [&](CXTPPropertyGridItem* row) {
        CPoint point = row->GetItemRect().CenterPoint();
        Grid().GetGridView().ClientToScreen(&point);
        property->ScreenToClient(&point);
        return point;
    };
    auto& target = property->GetDropTarget();
    // dragged is a tree item, turned into its object in the loop; effect is what OnDragOver must
    // answer over the middle of row.
    struct Case {
        const char* name;
        HTREEITEM dragged;
        CXTPPropertyGridItem* row;
        DROPEFFECT effect;
    } cases[] = {
        {"the linked form's column", ownColumn, bind, DROPEFFECT_MOVE},
        {"another form's column", otherColumn, bind, DROPEFFECT_NONE},
        {"another form's dataset", otherDataset, bind, DROPEFFECT_NONE},
        {"a global column over a bind row", globalColumn, bind, DROPEFFECT_MOVE},
        {"a global column over a plain row", globalColumn, plain, DROPEFFECT_MOVE},
        {"a global column over a category", globalColumn, category, DROPEFFECT_NONE},
    };
    for (const Case& c : cases) {
        notify.dragged = tree.GetItemData(c.dragged);
        EXPECT_EQ(target.OnDragOver(property.get(), nullptr, 0, at(c.row)), c.effect) << c.name;
    }
    // The view is a local of this test. The pane and the form must both let go of it before it is
    // destroyed, since they are used again in TearDown.
    property->SetView(nullptr);
    formF->RemoveLinkedView(&formView);
}

}  // namespace GridNotificationsTest
