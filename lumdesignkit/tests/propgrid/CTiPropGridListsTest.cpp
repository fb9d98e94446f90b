// The value lists of the grid's choice rows: where each comes from, the
// "none" entry of effect lists, the theme folder's files, the screens of the
// active application, the connection lists by type and class name, the
// shown value kept over a refill, and the device list file in the user's
// folder (made from the library's template, upgraded, never written beside
// the program).
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "platform/window/MessageBox.h"
#include "tests/TiDesignForm.h"
#include "tests/TiTestObjects.h"
#include "tests/project/TiProjectTestFolder.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/KitMessages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace CTiPropGridListsTest {

// A connection object of the SQL library's type, told by its type name.
class SqlConnection : public Cy_Object {
    // Pairs with CY_IMPLEMENT_TYPE below the class, which registers the name "SQLConnection";
    // GetTypeName hands back what _TypeName gives. The two macros must stay together.
    CY_DECLARE_TYPE()
public:
    explicit SqlConnection(const char* name) : m_name(name) {}
    const char* GetTypeName() const override { return _TypeName(); }
    const char* GetName() const override { return m_name; }

private:
    // GetName returns this string's own text, so a pointer obtained from it must not be used after
    // the object is gone.
    Cy_XString m_name;
};
CY_IMPLEMENT_TYPE(SqlConnection, Cy_Object, "SQLConnection")

// The local database's connection class: no SQL connection, its own class
// name.
class LiteConnection : public Cy_Object {
public:
    // Unlike SqlConnection this class declares no type of its own; the string from GetTypeName is
    // what sets it apart from a plain Cy_Object.
    explicit LiteConnection(const char* name) : m_name(name) {}
    const char* GetTypeName() const override { return "LiteDBConnection"; }
    const char* GetName() const override { return m_name; }

private:
    Cy_XString m_name;
};

// Copies the row's choices in list order as UTF-8, so comparing the result with a Texts value
// checks order, count and spelling in one step. An empty list gives an empty vector.
std::vector<std::string> Entries(CTiPropGridItem* row)
{
    std::vector<std::string> texts;
    CXTPPropertyGridItemConstraints* list = row->GetConstraints();
    for (int i = 0; i < list->GetCount(); ++i)
        texts.push_back(list->GetAt(i).ToUtf8());
    return texts;
}

using Texts = std::vector<std::string>;

// Points the user's data folder at a scratch folder for the test.
class UserFolder {
public:
    // The environment belongs to the whole process, so the previous value is saved before it is
    // replaced. It is copied into a string because the pointer from getenv may no longer hold
    // after setenv.
    explicit UserFolder(const TiProjectTestFolder& folder)
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        ::setenv("XDG_DATA_HOME", folder.Path("data").c_str(), 1);
    }
    // Puts the variable back as it was. A variable that was not set is removed instead of being
    // set to empty text; m_had keeps these two cases apart. An instance declared after its scratch
    // folder is destroyed first, so the variable stops naming the folder before the folder object
    // goes.
    ~UserFolder()
    {
        if (m_had)
            ::setenv("XDG_DATA_HOME", m_old.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    bool m_had = false;
    std::string m_old;
};

class CTiPropGridLists : public ::testing::Test {
protected:
    // The tests point the grid at formObjects, which is declared last and so is destroyed before
    // the scene that holds the grid. Clearing the pointer here keeps the grid from holding the
    // address of a dead array.
    void TearDown() override { grid.m_pFormObjects = nullptr; }
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    Cy_ObjectHashArray formObjects;
};

// Runs one row through an empty object array, then a show effect list, then a trigger list. The
// value "gone" is in none of them, so its survival shows that refilling the choices leaves the
// row's value alone.
TEST_F(CTiPropGridLists, EffectListsPutNoneOnlyBeforeAnEntry)
{
    CTiPropGridItem* row = scene.AddRow(u"showeffect");
    row->SetValue(u"gone");
    grid.m_pFormObjects = &formObjects;
    grid.SetEffectList(row, CY_VTSHOWEFFECT);
    EXPECT_EQ(Texts{}, Entries(row));
    EXPECT_EQ(CString(u"gone"), row->GetValue());  // kept though no entry

    Cy_ObjectPtrT<Cy_Animation> slide(new Cy_Animation());
    Cy_ObjectPtrT<SqlConnection> other(new SqlConnection("db"));
    // Name and key are the same text for both objects, so the entries checked below do not tell
    // which of the two the list shows. Keep them equal when adding another object.
    ASSERT_GE(formObjects.SetAt("slide", slide.Get()), 0);
    ASSERT_GE(formObjects.SetAt("db", other.Get()), 0);
    slide->SetName("slide");
    grid.SetEffectList(row, CY_VTSHOWEFFECT);
    // "slide" was put in first, yet "db" is listed before it: the entries do not come in the order
    // of insertion. "db" is no animation, but the show effect list takes it all the same.
    EXPECT_EQ((Texts{"none", "db", "slide"}), Entries(row));
    // The "none" entry carries 0 as its data, whereas the connection lists tested below store the
    // object's address there.
    EXPECT_EQ(DWORD_PTR(0), row->GetConstraints()->GetConstraintAt(0)->m_dwData);
    // A trigger takes animations only.
    grid.SetEffectList(row, CY_VTEFFECTTRIGGER);
    EXPECT_EQ((Texts{"none", "slide"}), Entries(row));
    EXPECT_EQ(CString(u"gone"), row->GetValue());
}

// Both objects sit in one array, and the edit type passed in decides which of them is listed. The
// same row is refilled three times, so each result also shows that the entries of the call before
// were dropped.
TEST_F(CTiPropGridLists, ConnectionListsTellTypeFromClassName)
{
    Cy_ObjectPtrT<SqlConnection> sql(new SqlConnection("sql1"));
    Cy_ObjectPtrT<LiteConnection> lite(new LiteConnection("lite1"));
    ASSERT_GE(formObjects.SetAt("sql1", sql.Get()), 0);
    ASSERT_GE(formObjects.SetAt("lite1", lite.Get()), 0);
    grid.m_pFormObjects = &formObjects;
    CTiPropGridItem* row = scene.AddRow(u"connection");
    grid.SetSQLConnectionList(row, CY_VTSQLCONNECTION);
    EXPECT_EQ(Texts{"sql1"}, Entries(row));
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(sql.Get()), row->GetConstraints()->GetConstraintAt(0)->m_dwData);
    grid.SetSQLConnectionList(row, CY_VTLDBCONNECTION);
    EXPECT_EQ(Texts{"lite1"}, Entries(row));
    // An edit type that names no connection still empties the list: "lite1" from the previous call
    // is gone.
    grid.SetSQLConnectionList(row, CY_VTSTR);
    EXPECT_EQ(Texts{}, Entries(row));
}

TEST_F(CTiPropGridLists, TheThemeFolderListsItsThemeFilesOnly)
{
    TiProjectTestFolder folder("pgthemes");
    UserFolder user(folder);
    // The theme path is resolved after UserFolder has changed XDG_DATA_HOME; resolving it earlier
    // would give a folder outside the scratch folder.
    const std::string themes = Cy_SystemUtil::ConvertRealPath(Cy_XString("%THEME%"), Cy_XString()).GetString();
    ASSERT_FALSE(themes.empty());
    // Creates the theme folder itself along with the misleading subfolder, so the folder exists
    // before the files are written.
    std::filesystem::create_directories(themes + "/folder.jtheme");
    // Write takes a path relative to the scratch folder, so the length of that folder's own path
    // is cut off the front of the theme path. The cut only counts characters and therefore needs
    // the theme folder to lie below the scratch folder.
    folder.Write(themes.substr(folder.Path("").size()) + "/blue.jtheme", "x");
    folder.Write(themes.substr(folder.Path("").size()) + "/Red.JTHEME", "x");
    folder.Write(themes.substr(folder.Path("").size()) + "/notes.txt", "x");
    CTiPropGridItem* row = scene.AddRow(u"theme");
    row->SetValue(u"blue.jtheme");
    // The expected order has "blue" before "Red". A plain byte comparison would turn that round,
    // as 'R' is 0x52 and 'b' is 0x62.
    grid.SetThemeList(row);
    // The extension matches in any case; a folder named like a theme does
    // not.
    EXPECT_EQ((Texts{"blue.jtheme", "Red.JTHEME"}), Entries(row));
    EXPECT_EQ(CString(u"blue.jtheme"), row->GetValue());
}

// The project names "app" as active and holds two ADL elements with that id, around one called
// "other". The screens of both are joined in document order, s1 and s2 from the first and s3 from
// the last, while x is left out.
TEST_F(CTiPropGridLists, EveryActiveApplicationItemAddsItsScreens)
{
    TiTestDoc project("<Project active_adl=\"app\"><ADL id=\"app\"><ScreenInfo><Screen name=\"s1\"/>"
                      "<Screen name=\"s2\"/></ScreenInfo></ADL><ADL id=\"other\"><ScreenInfo><Screen name=\"x\"/>"
                      "</ScreenInfo></ADL><ADL id=\"app\"><ScreenInfo><Screen name=\"s3\"/></ScreenInfo></ADL>"
                      "</Project>");
    CTiTreeCtrl tree;
    HTREEITEM root = tree.InsertItem("p", QD_ITEM_PROJECT, nullptr, nullptr);
    // Declared after the document and the tree, so the vector releases its items while the node
    // and tree they were built with still exist.
    std::vector<Cy_ObjectPtrT<CTiObject>> items;
    items.emplace_back(new CTiObject(project.Root(), &tree, root, "p", QD_ITEM_PROJECT, nullptr, 127));
    tree.SetItemData(root, items.back().Get());
    // Mirrors the XML in the tree: one tree item per ADL element, with the CTiObject stored as its
    // item data so that code walking the tree can reach the object.
    for (_xmlNode* adl = Cy_XmlNode(project.Root()).GetFirstChild(); adl; adl = Cy_XmlNode(adl).GetNext()) {
        HTREEITEM item = tree.InsertItem("a", QD_ITEM_ADL, nullptr, root);
        items.emplace_back(new CTiObject(adl, &tree, item, "a", QD_ITEM_ADL, nullptr, 127));
        tree.SetItemData(item, items.back().Get());
    }
    // Index 0 is the project, so index 1 is the first "app" element. The s3 entry thus has to come
    // from a sibling of the shown item.
    grid.m_pTiObject = items[1].Get();
    CTiPropGridItem* row = scene.AddRow(u"screen");
    grid.SetMediaList(row);
    EXPECT_EQ((Texts{"s1", "s2", "s3"}), Entries(row));
    grid.m_pTiObject = nullptr;
    for (auto& item : items)
        item->SetObject(nullptr, item->GetItemType());
}

TEST_F(CTiPropGridLists, ComponentsFollowTheirContainerDepthFirst)
{
    TiTestDoc form("<Form id=\"main\"/>");
    CTiTreeCtrl tree;
    std::vector<Cy_ObjectPtrT<CTiObject>> items;
    // Adds a tree item and its CTiObject together and returns the handle to use as the next
    // parent. Every object shares the form's root node, whose id is "main", so the component names
    // in the list cannot come from the XML.
    auto add = [&](const char* name, int type, HTREEITEM parent) {
        HTREEITEM at = tree.InsertItem(name, type, nullptr, parent);
        items.emplace_back(new CTiObject(form.Root(), &tree, at, name, type, nullptr, 127));
        tree.SetItemData(at, items.back().Get());
        return at;
    };
    HTREEITEM root = add("main", QD_ITEM_FDL, nullptr);
    HTREEITEM layout = add("Layout", QD_ITEM_LAYOUT, root);
    add("btn00", QD_ITEM_COMPONENT, layout);
    HTREEITEM div = add("div00", QD_ITEM_COMPONENT, layout);
    HTREEITEM inner = add("Layout", QD_ITEM_LAYOUT, div);
    add("inner", QD_ITEM_COMPONENT, inner);
    add("last", QD_ITEM_COMPONENT, layout);
    CTiPropGridItem* row = scene.AddRow(u"targetcomp");
    // The walk starts at the form, items[0]. The form and the two Layout items add no entry but
    // are passed through: btn00, div00, then inner from div00's own Layout, then last. A
    // breadth-first walk would put last before inner.
    grid.SetTargetCompList_Helper(row->GetConstraints(), items[0].Get());
    EXPECT_EQ((Texts{"btn00", "div00", "inner", "last"}), Entries(row));
    for (auto& item : items)
        item->SetObject(nullptr, item->GetItemType());
}

TEST_F(CTiPropGridLists, OwnerListsAndFileNamesOutsideEveryService)
{
    CTiPropGridItem* row = scene.AddRow(u"url");
    row->SetValue(u"Base::a.jfdl");
    // Plays the owner window: the notification's LPARAM is the row's constraint list, and the
    // owner adds its entries to it while the call is running.
    scene.owner.during = [&](WPARAM code, LPARAM param) {
        if (code == XTP_PGN_FILL_FORM_LIST)
            reinterpret_cast<CXTPPropertyGridItemConstraints*>(param)->AddConstraint(u"Base::b.jfdl");
    };
    grid.SetOwnerList(row, XTP_PGN_FILL_FORM_LIST);
    scene.owner.during = nullptr;
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_FILL_FORM_LIST));
    EXPECT_EQ(Texts{"Base::b.jfdl"}, Entries(row));
    EXPECT_EQ(CString(u"Base::a.jfdl"), row->GetValue());

    Cy_XString url("unchanged");
    // A path that belongs to no service gives 0 and leaves the output string as it was, so a
    // caller must look at the result before using the text.
    EXPECT_EQ(0, grid.GetPrefixdUrl("/nowhere/a.jfdl", url));
    EXPECT_STREQ("unchanged", url.GetString());

    // Verbs are told apart by id: the second call with 100 neither adds a verb nor replaces the
    // first caption.
    grid.AddVerb(u"Add Application Property", 100);
    grid.AddVerb(u"again", 100);
    ASSERT_EQ(1, grid.GetVerbs()->GetCount());
    EXPECT_EQ(CString(u"Add Application Property"), grid.GetVerbs()->GetAt(0)->GetCaption());
}

TEST(CTiPropGridEnumLists, TheMembersOfTheShownObjectsEnumeration)
{
    TiDesignForm form;  // before the scene: the form's module starts the window layer afresh
    TiGridScene scene;
    ASSERT_TRUE(form.Open(R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/></Layout></Form></FDL>)"));
    CTiPropGrid& grid = scene.grid;
    CTiPropGridItem* row = scene.AddRow(u"wordwrap");
    // A result of -1 means the enumeration could not be found, here for want of an object and
    // further down for an unknown property name. Otherwise the result is the number of entries.
    EXPECT_EQ(-1, grid.SetEnumItems(row));  // no shown object
    grid.m_pObject = form.Find("btn00");
    // A leftover entry put in by hand; it must be gone after the fill, which shows that the list
    // is replaced and not extended.
    row->GetConstraints()->AddConstraint(u"stale");
    const int count = grid.SetEnumItems(row);
    EXPECT_GT(count, 1);
    EXPECT_EQ(count, row->GetConstraints()->GetCount());
    EXPECT_GE(row->GetConstraints()->FindConstraint(u"none", TRUE), 0);
    EXPECT_LT(row->GetConstraints()->FindConstraint(u"stale", TRUE), 0);
    EXPECT_EQ(-1, grid.SetEnumItems(scene.AddRow(u"nosuchproperty")));
    grid.m_pObject = nullptr;
}

// The scripted dialog captures answer and result by reference, so changing result between calls
// changes how it closes. It fills in the class name even on Cancel, so the first call shows that
// the return code decides, not the text.
TEST_F(CTiPropGridLists, TheChosenActiveXClassIsAChangeOnlyWhenNew)
{
    CTiPropGridItem* row = scene.AddRow(u"progid");
    std::u16string answer = u"Shell.Explorer";
    int result = IDCANCEL;
    // The dialog table is shared beyond this test, so the previous entry is kept and put back at
    // the end.
    const auto kept = TiGridDialogs().chooseOcx;
    TiGridDialogs().chooseOcx = [&](CWnd*, CString& progId) {
        progId = CString(answer);
        return result;
    };
    EXPECT_EQ(0, grid.GetActiveXProgID(row));
    result = IDOK;
    EXPECT_EQ(1, grid.GetActiveXProgID(row));
    EXPECT_EQ(CString(u"Shell.Explorer"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    // OK with the class already shown returns 0 and sends no second change notification; the count
    // stays at 1.
    EXPECT_EQ(0, grid.GetActiveXProgID(row));  // the same class again
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    TiGridDialogs().chooseOcx = kept;
}

// ---- the device list file ------------------------------------------------------

std::string DeviceFile(const TiProjectTestFolder& folder) { return folder.Path("user/lumetra_os_device.xml"); }

// Gives the ids of the group's children in document order. A group that does not exist gives an
// empty result, while a child without an id gives an empty string, so positions still match the
// elements.
Texts Group(Cy_XmlDoc& document, const char* group)
{
    Texts ids;
    _xmlNode* section = Cy_XmlNode(document.GetRootNode()).GetChild(group, 0);
    for (_xmlNode* child = section ? Cy_XmlNode(section).GetFirstChild() : nullptr; child;
         child = Cy_XmlNode(child).GetNext()) {
        const char* id = Cy_XmlNode(child).GetAttrStr("id");
        ids.push_back(id ? id : "");
    }
    return ids;
}

TEST(CTiPropGridDeviceFile, MadeFromTheTemplateInTheUsersFolder)
{
    TiProjectTestFolder folder("pgdevice");
    const Cy_XString user(folder.Path("user/").c_str());
    // A read-only program folder without a copy: the template serves and
    // only the user's folder is written.
    std::filesystem::create_directories(folder.Path("program"));
    ::chmod(folder.Path("program").c_str(), 0555);
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_EQ(1, CTiPropGrid::LoadOSDeviceDocument(user, Cy_XString(folder.Path("program/").c_str()), *document));
    EXPECT_EQ((Texts{"Windows", "Android", "iOS"}), Group(*document, "Systemtype"));
    EXPECT_TRUE(std::filesystem::exists(DeviceFile(folder)));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("program/lumetra_os_device.xml")));
    ::chmod(folder.Path("program").c_str(), 0755);
    // Reads the bytes on disk, as the document in memory would not show whether the XML
    // declaration was written.
    const std::string written = TiProjectTestFolder::Read(DeviceFile(folder));
    EXPECT_NE(std::string::npos, written.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    // The user's copy is read as it is: children without an id give empty
    // entries, in order.
    folder.Write("user/lumetra_os_device.xml",
                 "<UpdateList version=\"1.3\"><Systemtype><A id=\"a\"/><B/><C id=\"c\"/></Systemtype></UpdateList>");
    // Loads into the same document object again. The template's three entries must not remain
    // beside those of the user's copy.
    ASSERT_EQ(1, CTiPropGrid::LoadOSDeviceDocument(user, Cy_XString(), *document));
    EXPECT_EQ((Texts{"a", "", "c"}), Group(*document, "Systemtype"));
}

// The old file has version 1.2, an Os group and the id "win32". After loading, the version is 1.3,
// the Os group is gone and the Systemtype entries are the template's.
TEST(CTiPropGridDeviceFile, AnOlderCopyIsUpgradedAndWrittenBack)
{
    TiProjectTestFolder folder("pgdevup");
    const Cy_XString user(folder.Path("user/").c_str());
    folder.Write("user/lumetra_os_device.xml",
                 "<UpdateList version=\"1.2\"><Os><Type id=\"old\"/></Os><Systemtype><Type id=\"win32\"/>"
                 "</Systemtype><Device/><Resource/></UpdateList>");
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_EQ(1, CTiPropGrid::LoadOSDeviceDocument(user, Cy_XString(), *document));
    EXPECT_EQ((Texts{"Windows", "Android", "iOS"}), Group(*document, "Systemtype"));
    // The written file is parsed into a second document, so the checks below concern what was
    // saved and not merely what was changed in memory.
    Cy_ObjectPtrT<Cy_XmlDoc> again(new Cy_XmlDoc());
    const std::string written = TiProjectTestFolder::Read(DeviceFile(folder));
    ASSERT_TRUE(again->LoadXML(written.c_str(), static_cast<int>(written.size())));
    EXPECT_STREQ("1.3", Cy_XmlNode(again->GetRootNode()).GetAttrStr("version"));
    EXPECT_EQ(nullptr, Cy_XmlNode(again->GetRootNode()).GetChild("Os", 0));

    // The grid's row lists the group of the user's file.
    UserFolder data(folder);
    TiGridScene scene;
    CTiPropGridItem* row = scene.AddRow(u"systemtype");
    row->SetValue(u"Linux");
    // "Linux" is not among the group's entries, yet the row keeps it as its value after the fill.
    scene.grid.SetOSDeviceList(row, Cy_XString("Systemtype"));
    EXPECT_EQ((Texts{"Windows", "Android", "iOS"}), Entries(row));
    EXPECT_EQ(CString(u"Linux"), row->GetValue());
}

}  // namespace CTiPropGridListsTest
