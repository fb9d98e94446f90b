// The design-time engines over the component library: engines per screen,
// item objects of every engine-made kind, the system error of an unknown
// global object class, tray popup items bound to the tray's entries,
// global items in every engine's context, and the application object
// with its screen list.
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingPorts.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace design_engines_test {

using lumide::project::CBarProjectModel;
using lumide::project::DesignEngines;

// One element parsed from text, freed with the fixture.
struct Element {
    // Text that does not parse leaves `doc` null. Root() then gives null too, and xmlFreeDoc
    // accepts null, so neither needs a check.
    explicit Element(const char* text) : doc(xmlReadMemory(text, int(std::strlen(text)), "e.xml", nullptr, 0)) {}
    ~Element() { xmlFreeDoc(doc); }
    // The node belongs to the document and is valid only as long as this Element lives.
    _xmlNode* Root() const { return xmlDocGetRootElement(doc); }
    xmlDoc* doc;
};

class DesignEngineObjects : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        engines = std::make_unique<DesignEngines>();
    }
    void TearDown() override
    {
        // Tree items can hold objects made by the engines, so the items are deleted while the
        // engines still exist. Swapping this with the reset would leave the items with objects
        // whose engines are gone.
        model.GetTree().DeleteAllItems();
        engines.reset();
        ModelTest::TearDown();
    }
    std::unique_ptr<DesignEngines> engines;
    CBarProjectModel model;
};

TEST_F(DesignEngineObjects, OneEnginePerScreen)
{
    // With false the call is a plain lookup that gives null for a screen without an engine; with
    // true it makes the engine. A later lookup has to return that same engine and not a second
    // one.
    EXPECT_EQ(engines->GetPlatformGlobal("phone", false), nullptr);
    Cy_PlatformGlobal* phone = engines->GetPlatformGlobal("phone", true);
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(engines->GetPlatformGlobal("phone", false), phone);
    engines->Setup({Cy_XString("desk"), Cy_XString("tab")});
    // Setup replaces the set and keeps the given order: phone, made above, is no longer listed.
    EXPECT_EQ(engines->GetScreens(), (std::vector<Cy_XString>{Cy_XString("desk"), Cy_XString("tab")}));
    EXPECT_NE(engines->GetPlatformGlobal(nullptr, true), nullptr);
    // A null screen name is kept as the empty name and goes to the end of the list, after desk and
    // tab.
    EXPECT_EQ(engines->GetScreens().back(), Cy_XString(""));
    engines->Release();
    EXPECT_TRUE(engines->GetScreens().empty());
}

TEST_F(DesignEngineObjects, ItemObjectsByType)
{
    struct Case {
        int type;
        const char* element;
        // The empty text is a third case: an object must come out, but its base class is not
        // checked.
        const char* derivesFrom; // null: no object
    };
    // Two rows expect no object for different reasons: 99 is not a type the engines make, and 37
    // needs a tray, which a null parent cannot give.
    const Case cases[] = {
        {13, "<Dataset id=\"ds\"/>", "Dataset"},
        {22, "<MainFrame id=\"MainFrame\"/>", "MainFrame"},
        {23, "<FrameSet id=\"fs\"/>", "FrameSet"},
        {25, "<HFrameSet id=\"h\"/>", "HFrameSet"},
        {27, "<ChildFrame id=\"c\"/>", "ChildFrame"},
        {28, "<TabFrame id=\"t\"/>", "TabFrame"},
        {32, "<Widget id=\"w\"/>", "Widget"},
        {36, "<Tray id=\"tr\"/>", "Tray"},
        {16, "<Variable id=\"v\"/>", ""},
        {18, "<Image id=\"i\"/>", ""},
        {20, "<Dataset id=\"g\"/>", "Dataset"},
        {99, "<Other id=\"x\"/>", nullptr},
        {37, "<PopupMenu id=\"p\"/>", nullptr}, // no tray above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Element element(c.element);
        Cy_ObjectPtr object = engines->CreateItemObject(c.type, element.Root(), nullptr);
        if (!c.derivesFrom) {
            EXPECT_EQ(object.Get(), nullptr);
            continue;
        }
        ASSERT_NE(object.Get(), nullptr);
        if (*c.derivesFrom)
            EXPECT_TRUE(object->IsDerivedFrom(c.derivesFrom)) << object->GetTypeName();
        // These objects are not attached to any tree item, so the loop destroys each one itself
        // before its Element frees the node it was made from.
        object->Destroy();
    }
    // The two rows without an object must also be silent. Only an unknown class name, as in the
    // next test, counts as a system error.
    EXPECT_TRUE(engines->GetSystemErrors().empty());
}

TEST_F(DesignEngineObjects, UnknownGlobalObjectClassIsOneSystemError)
{
    Element element("<Foo id=\"f\"/>");
    // Type 20 takes its class from the element's name: the same type with a Dataset element gives
    // an object in the table above, while Foo names no class the engines know.
    EXPECT_EQ(engines->CreateItemObject(20, element.Root(), nullptr).Get(), nullptr);
    ASSERT_EQ(engines->GetSystemErrors().size(), 1u);
    // Refers into the engines' own list, which Release empties below, so it is read only before
    // that call.
    const DesignEngines::SystemError& error = engines->GetSystemErrors()[0];
    // Cast to unsigned because the expected value has its top bit set and would not match a signed
    // type without a conversion.
    EXPECT_EQ(static_cast<uint32_t>(error.code), 0x80010013u);
    EXPECT_EQ(error.unit, "BarProject");
    EXPECT_EQ(error.line, 454);
    EXPECT_EQ(error.text, "Foo");
    // Released with the engines that reported them.
    engines->Release();
    EXPECT_TRUE(engines->GetSystemErrors().empty());
}

TEST_F(DesignEngineObjects, GlobalItemsInEveryEngine)
{
    // The engines have to exist before the item is added, since the test expects it in both of
    // them.
    engines->Setup({Cy_XString("desk"), Cy_XString("tab")});
    Element variable("<Variable id=\"count\" initval=\"3\"/>");
    engines->AddGlobalItem(variable.Root(), "Variable", "count");
    // Looks up with false, so the check cannot pass or fail on an engine it has just made itself.
    for (const char* screen : {"desk", "tab"})
        EXPECT_TRUE(engines->GetPlatformGlobal(screen, false)->GetGlobalVariableContext()->HoldsName(Cy_XString("count")));
    // The item is found again by the same element name and id it was added under; the node is not
    // needed.
    engines->DeleteGlobalItem("Variable", "count");
    EXPECT_FALSE(engines->GetPlatformGlobal("desk", false)->GetGlobalVariableContext()->HoldsName(Cy_XString("count")));
}

// The project tree's global items each get their engine object from the
// engine as the global-variables file loads: every dataset element, the
// variables, the non-visual objects and the images; an object of a class
// the engine does not know gets none and is one system error.
TEST_F(DesignEngineObjects, EveryGlobalItemKindGetsItsEngineObject)
{
    model.SetDesignTools(engines.get());
    project_doubles::RecordingFrame frame;
    model.SetFrame(&frame);
    // An engine under the null name is made before the file is loaded, because the items get their
    // objects during loading.
    ASSERT_NE(engines->GetPlatformGlobal(nullptr, true), nullptr);
    std::filesystem::create_directories(Path("p"));
    model.SetProjectFolder(Path("p").c_str());
    Write("p/globals.xml", "<GlobalVariables version=\"1.0\"><Dataset id=\"dsPlain\"/>"
                           "<FilteredDataset id=\"dsFiltered\"/><PivotDataset id=\"dsPivot\"/>"
                           "<MergedDataset id=\"dsMerged\"/><Variable id=\"count\"/><VirtualKey id=\"keys\"/>"
                           "<NoSuchClass id=\"stray\"/><Images><Image id=\"logo\" url=\"logo.png\"/></Images>"
                           "</GlobalVariables>");
    // The content is no real picture. The test needs a file at the url and an Image object for it,
    // not a decoded image.
    Write("p/logo.png", "png");
    HTREEITEM root = model.GetTree().InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    ASSERT_EQ(model.LoadGlobalVariables("globals.xml", root), 1);
    // Images are brought in by this second call, after the variables, so the logo row below
    // depends on both calls.
    ASSERT_EQ(model.ReloadGlobalImages(), 1);
    struct Case {
        int type;
        const char* id;
        const char* derivesFrom; // null: no object; empty: any
    };
    // Several element names share one type: the plain, filtered, pivot and merged datasets are all
    // 13, and both VirtualKey and NoSuchClass are 20.
    const Case cases[] = {
        {13, "dsPlain", "Dataset"},   {13, "dsFiltered", "Dataset"}, {13, "dsPivot", "Dataset"},
        {13, "dsMerged", "Dataset"},  {16, "count", ""},             {20, "keys", "VirtualKey"},
        {20, "stray", nullptr},       {18, "logo", "Image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HTREEITEM item = model.GetTree().GetChildItem(root, c.type, c.id, 1);
        // Holds for stray as well: an element of an unknown class still gets its tree item, and
        // just the object behind it is missing.
        ASSERT_NE(item, nullptr);
        Cy_Object* object = model.GetTree().GetItemData(item)->GetObject();
        if (!c.derivesFrom) {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr);
        if (*c.derivesFrom)
            EXPECT_TRUE(object->IsDerivedFrom(c.derivesFrom)) << object->GetTypeName();
    }
    // One error for the whole file, so the seven known elements add none. Fatal, because the next
    // line reads entry 0.
    ASSERT_EQ(engines->GetSystemErrors().size(), 1u);
    EXPECT_EQ(engines->GetSystemErrors()[0].text, "NoSuchClass");
}

// A tray's object lists its popup menu elements as type-37 children.
TEST_F(DesignEngineObjects, TrayListsItsPopupItems)
{
    model.SetDesignTools(engines.get());
    Element tray("<Tray id=\"t\"><TrayPopupMenuItems><PopupMenu id=\"open\"/><PopupMenu id=\"quit\"/>"
                 "</TrayPopupMenuItems></Tray>");
    auto& tree = model.GetTree();
    HTREEITEM application = tree.InsertItem("ADL 'a'", 21, nullptr, 0, nullptr);
    HTREEITEM trayItem = tree.InsertItem("t", 36, tray.Root(), 0, application);
    // Making the tray's object is also what adds the popup items; nothing else in this test
    // inserts children under the tray.
    Cy_Object* trayObject = model.CreateItemObject(trayItem, 36, nullptr);
    ASSERT_NE(trayObject, nullptr);
    EXPECT_TRUE(trayObject->IsDerivedFrom("Tray"));
    ASSERT_EQ(tree.GetItemCount(trayItem), 2);
    // The first child is the first PopupMenu element, so the order of the file is kept.
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(trayItem)), Cy_XString("open"));
    // Type 37 is the kind that gives no object when created without a tray; here the items come
    // from their tray.
    EXPECT_EQ(tree.GetItemType(tree.GetChildItem(trayItem)), 37);
}

TEST_F(DesignEngineObjects, ApplicationObjectAndScreens)
{
    model.SetDesignTools(engines.get());
    project_doubles::RecordingFrame frame;
    model.SetFrame(&frame);
    const std::string path = Write("a.jadl", "<ADL version=\"1.2\"><Application id=\"a\"><ScreenInfo>"
                                             "<Screen name=\"desk\"/></ScreenInfo></Application></ADL>");
    HTREEITEM item = model.GetTree().InsertItem("ADL 'a'", 21, nullptr, 0, nullptr);
    // Inserting an item of type 21 creates its file item, even with a null node. Its content comes
    // only with Open.
    auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(item));
    ASSERT_EQ(adl->Open(Cy_XString(path.c_str()), 111), 1);
    EXPECT_EQ(model.GetActiveApplicationObject(), nullptr); // none active
    model.SetActiveAdlItem(adl);
    Cy_ApplicationObject* application = model.GetActiveApplicationObject();
    ASSERT_NE(application, nullptr);
    // The object is named by the full path of its file and not by the id "a" in the element.
    EXPECT_STREQ(application->GetName(), path.c_str());
    EXPECT_EQ(model.GetActiveApplicationObject(), application);
    // Compared after two calls that gave the same object: the single entry shows that the theme is
    // applied when the object is made and not on each request.
    EXPECT_EQ(frame.calls, std::vector<std::string>{"apply theme"});

    // A screen added in the file's tree reaches the snapshot and the engines.
    _xmlNode* info = adl->GetScreenInfoNode();
    // Changes the parsed tree only; the file on disk keeps its one screen. The snapshot is a
    // separate copy and does not see phone until CopyScreenInfo runs.
    _xmlNode* screen = xmlNewChild(info, nullptr, BAD_CAST "Screen", nullptr);
    xmlSetProp(screen, BAD_CAST "name", BAD_CAST "phone");
    // Drops the entry from the object's creation, so that the comparison below sees only what the
    // copy causes.
    frame.calls.clear();
    EXPECT_EQ(model.CopyScreenInfo(adl), 1);
    // Two children: desk from the file and phone added above.
    EXPECT_EQ(xmlChildElementCount(adl->GetScreenInfoSnapshot()), 2u);
    // The order counts: the toolbar is refreshed first, then the theme applied.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"refresh launch toolbar", "apply theme"}));
    // A null item is accepted and gives the same 1 as a real copy, so the result does not tell
    // whether anything was copied.
    EXPECT_EQ(model.CopyScreenInfo(nullptr), 1);
}

} // namespace design_engines_test
