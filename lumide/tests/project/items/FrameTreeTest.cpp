// The frame tree of an application and the engine objects of tree items:
// which frames of a MainFrame show, what is walked below each kind, the
// IDE's own design-time objects filled from their elements, and the
// attributes a new MainFrame starts with.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/controls/designobjects/CQdScreenObject.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>

namespace frame_tree_test {

using lumide::project::CBarProjectModel;

// The elements stand without white space between them, so children and next land on elements and
// not on text nodes. Each id under a frame kind tells which way the walk went: "hidden" and
// "nottab" must not show, while "underodd" and "list" must. The HFrameSet "second" stands beside a
// first frame set and must be skipped.
constexpr const char* kLayout =
    "<Layout><MainFrame id=\"mainframe\">"
    "<FrameSet id=\"desk\"><Frames>"
    "<ChildFrame id=\"entry\"><Frames><ChildFrame id=\"hidden\"/></Frames></ChildFrame>"
    "<Foo id=\"odd\"><Frames><ChildFrame id=\"underodd\"/></Frames></Foo>"
    "<TabFrame id=\"tabs\"><Frames><ChildFrame id=\"nottab\"/></Frames>"
    "<TabFramePages><TabFramePage id=\"p1\"/><TabFramePage id=\"p2\"/></TabFramePages></TabFrame>"
    "<vframeset id=\"v\"><Frames><ChildFrame id=\"list\"/></Frames></vframeset>"
    "</Frames></FrameSet>"
    "<HFrameSet id=\"second\"/>"
    "<ApplicationMenu id=\"menu\"/>"
    "</MainFrame><Screen name=\"phone\" type=\"mobile\" autozoom=\"true\"/></Layout>";

// One parsed layout is shared by the tree items, so the fixture owns the document and must keep it
// alive as long as the items are there.
class ProjectFrameTree : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        doc = xmlReadMemory(kLayout, int(std::strlen(kLayout)), "app.jadl", nullptr, XML_PARSE_NONET);
        model.SetDesignTools(&tools);
        // The item types for which the double returns an object. 27 (ChildFrame) and 255 (an
        // unknown element) are left out, so the dump shows those rows without the star that marks
        // an item with an object.
        tools.makesObjectsFor = {22, 23, 24, 28, 29, 30};
        app = model.GetTree().InsertItem("ADL 'app'", 21, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        // Items were inserted with nodes of doc, so they go before the document is freed. In the
        // other order they would be left with dangling pointers.
        model.GetTree().DeleteAllItems();
        xmlFreeDoc(doc);
        ModelTest::TearDown();
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item, true); }

    xmlDoc* doc = nullptr;
    CBarProjectModel model;
    project_doubles::RecordingDesignTools tools;
    HTREEITEM app = nullptr;
};

TEST_F(ProjectFrameTree, WhatShowsBelowAMainFrame)
{
    _xmlNode* mainFrame = xmlDocGetRootElement(doc)->children;
    HTREEITEM item = model.GetTree().InsertItem("mainframe", 22, mainFrame, 0, app);
    // The main frame gets its object before its contents are loaded. The frames below are then
    // created with a parent object at hand, which the check on the recorded calls relies on.
    ASSERT_NE(model.CreateItemObject(item, 22, nullptr), nullptr);
    model.LoadMainFrameContents(mainFrame, item);
    // A ChildFrame ends the walk, so "hidden" is missing. A TabFrame shows its pages in place of
    // its Frames, so "nottab" is missing too. An unknown element is still walked, and the lower
    // case vframeset counts as type 24. The menu's row carries its element name and not its id
    // "menu".
    EXPECT_EQ(Dump(item), "22 mainframe *\n"
                          "  23 desk *\n"
                          "    27 entry\n"
                          "    255 odd\n"
                          "      27 underodd\n"
                          "    28 tabs *\n"
                          "      29 p1 *\n"
                          "      29 p2 *\n"
                          "    24 v *\n"
                          "      27 list\n"
                          "  30 ApplicationMenu *\n");
    // The unknown frame was never asked for an object; every other frame
    // had its parent's object (none below the ChildFrames the double
    // refuses).
    for (const std::string& call : tools.calls)
        EXPECT_EQ(call.find("CreateItemObject 255"), std::string::npos);
    // The main frame's own request takes index 0, so index 1 is the first frame below it, "desk".
    EXPECT_EQ(tools.calls[1], "CreateItemObject 23 with parent");
}

// Type 90 is not among the types the double makes objects for, so an object here can only come
// from the model itself.
TEST_F(ProjectFrameTree, TheIdesOwnObjectsAreFilledFromTheirElements)
{
    // The Screen is the sibling after the MainFrame, not a child of it.
    _xmlNode* screen = xmlDocGetRootElement(doc)->children->next;
    HTREEITEM item = model.GetTree().InsertItem("phone", 90, screen, 0, app);
    auto* object = dynamic_cast<CQdScreenObject*>(model.CreateItemObject(item, 90, nullptr));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetName(), "phone");
    EXPECT_STREQ(object->GetScreenType(), "mobile");
    EXPECT_STREQ(object->GetAutoZoom(), "true");
    // The returned object is also the one held by the item's data, so later callers reach the same
    // instance through the tree.
    EXPECT_EQ(model.GetTree().GetItemData(item)->GetObject(), object);
    HTREEITEM bare = model.GetTree().InsertItem("x", 90, nullptr, 0, app);
    EXPECT_EQ(model.CreateItemObject(bare, 90, nullptr), nullptr);  // no element
    EXPECT_EQ(model.CreateItemObject(nullptr, 90, nullptr), nullptr);
}

// AppendNewMainFrame is static and needs no model, tree or open application, just a Layout element
// to append to.
TEST_F(ProjectFrameTree, ANewMainFrame)
{
    xmlDoc* fresh = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    _xmlNode* layout = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Layout"));
    // Once the layout is the document's root, the single xmlFreeDoc below frees it together with
    // the appended MainFrame.
    xmlDocSetRootElement(fresh, layout);
    ASSERT_NE(CBarProjectModel::AppendNewMainFrame(layout), nullptr);
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, fresh, layout->children, 0, 0);
    // The comparison is on serialized text, so the order of the attributes counts as well as their
    // values. The dump is made with format 0, which adds no line breaks or indentation.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer))),
              "<MainFrame id=\"MainFrame\" title=\"maintitle\" resizable=\"true\" showtitlebar=\"true\" "
              "showtitleicon=\"true\" showstatusbar=\"true\" position1=\"absolute 0 0 800 800\"/>");
    xmlBufferFree(buffer);
    xmlFreeDoc(fresh);
    EXPECT_EQ(CBarProjectModel::AppendNewMainFrame(nullptr), nullptr);
}

} // namespace frame_tree_test

namespace frame_insert_test {

using lumide::project::AttributeOf;
using lumide::project::CBarProjectModel;

// Inserting frames goes through an application item that has its own document and undo step, so
// this fixture opens real files and does not hang nodes of a parsed string into the tree.
class ProjectFrameInsert : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The two frame sets differ in which numbers are taken: "both" holds 0 and 1, "one" holds
        // only 1. The first free number is therefore 2 in one and 0 in the other.
        Write("p/a.jadl", "<ADL version=\"1.2\"><Application id=\"a\"><Layout><MainFrame id=\"mainframe\">"
                          "<FrameSet id=\"both\"><Frames><ChildFrame id=\"ChildFrame0\"/><ChildFrame id=\"ChildFrame1\"/>"
                          "</Frames></FrameSet><FrameSet id=\"one\"><Frames><ChildFrame id=\"ChildFrame1\"/></Frames>"
                          "</FrameSet></MainFrame></Layout></Application></ADL>");
        Write("p/b.jadl", "<ADL version=\"1.2\"><Application id=\"b\"/></ADL>");
        model.SetProjectFolder(Path("p").c_str());
        app = Application("a.jadl");
        // No data is passed when a type 21 item is inserted; the tree supplies the CTiADLItem that
        // this cast finds.
        auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(app));
        mainFrame = model.GetTree().InsertItem("mainframe", 22, adl->GetMainFrameNode(), 0, app);
        model.LoadMainFrameContents(adl->GetMainFrameNode(), mainFrame);
    }
    // The documents were opened through the application items, so unlike the fixture above there
    // is none to free here.
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    HTREEITEM Application(const char* name)
    {
        HTREEITEM item = model.GetTree().InsertItem(name, 21, nullptr, 0, nullptr);
        auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(item));
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns an item.
        EXPECT_EQ(adl->Open(Cy_XString(Path(std::string("p/") + name).c_str()), 111), 1);
        return item;
    }
    // A null item becomes a text of its own, so a refused insertion fails as a plain string
    // comparison and the tree is not asked about a null handle.
    std::string Text(HTREEITEM item) { return item ? model.GetTree().GetItemText(item).GetString() : "<null>"; }

    CBarProjectModel model;
    HTREEITEM app = nullptr, mainFrame = nullptr;
};

// The selected item decides where InsertFrame puts the new frame, so each step selects first. The
// argument is the item type of the frame to make.
TEST_F(ProjectFrameInsert, FramesAreNumberedByTheFirstFreeNumber)
{
    auto& tree = model.GetTree();
    EXPECT_EQ(model.InsertFrame(27), nullptr);  // nothing selected
    HTREEITEM both = tree.GetChildItem(mainFrame);
    tree.SelectItem(both);
    // "both" already holds ChildFrame0 and ChildFrame1, so the count stops at 2.
    EXPECT_EQ(Text(model.InsertFrame(27)), "ChildFrame2");
    tree.SelectItem(mainFrame);
    EXPECT_EQ(Text(model.InsertFrame(23)), "FrameSet0");  // "both" and "one" are no numbered names
    EXPECT_EQ(model.InsertFrame(30), nullptr);  // no frame type

    // The one holding only ChildFrame1: the frame set was shown second
    // only when the first is skipped, so it stands in the element alone.
    auto* adl = dynamic_cast<CTiADLItem*>(tree.GetItemData(app));
    // This still finds "one" after FrameSet0 was inserted above, because the new set does not come
    // between the two old ones.
    _xmlNode* second = adl->GetMainFrameNode()->children->next;
    HTREEITEM oneItem = tree.InsertItem("one", 23, second, 0, mainFrame);
    model.LoadFrameChildren(second, oneItem, nullptr);
    tree.SelectItem(oneItem);
    HTREEITEM added = model.InsertFrame(27);
    // 0 is given although 1 is taken: the lowest gap is filled, and the number is not one past the
    // highest.
    EXPECT_EQ(Text(added), "ChildFrame0");
    // Written into the frame set's Frames, after what it held, and recorded.
    _xmlNode* frames = second->children;
    ASSERT_NE(frames->children->next, nullptr);
    EXPECT_EQ(AttributeOf(frames->children->next, "id"), "ChildFrame0");
    ASSERT_NE(adl->GetUndoItem(), nullptr);
    EXPECT_TRUE(adl->CanUndo());
}

// b.jadl has an Application without even a Layout, so the insertion has to work when that parent
// element is missing too.
TEST_F(ProjectFrameInsert, AMainFrameOnlyWhereThereIsNone)
{
    model.GetTree().SelectItem(mainFrame);
    EXPECT_EQ(model.InsertMainFrame(true), nullptr);  // "a" has one
    HTREEITEM b = Application("b.jadl");
    model.GetTree().SelectItem(b);
    HTREEITEM added = model.InsertMainFrame(true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(model.GetTree().GetItemType(added), 22);
    auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(b));
    ASSERT_NE(adl->GetMainFrameNode(), nullptr);
    // The same starting position that AppendNewMainFrame writes.
    EXPECT_EQ(AttributeOf(adl->GetMainFrameNode(), "position1"), "absolute 0 0 800 800");
    EXPECT_TRUE(adl->CanUndo());
}

} // namespace frame_insert_test

namespace widget_insert_test {

using lumide::project::CBarProjectModel;

class ProjectWidgetInsert : public model_test_support::ModelTest {};

// The model is local to the test and is destroyed before TearDown runs, so the test empties the
// tree itself at its end.
TEST_F(ProjectWidgetInsert, WidgetsOfTheActiveApplication)
{
    Write("p/w.jadl", "<ADL version=\"1.2\"><Application id=\"w\"><Layout><Widget id=\"Widget0\"/></Layout>"
                      "</Application></ADL>");
    CBarProjectModel model;
    model.SetProjectFolder(Path("p").c_str());
    EXPECT_EQ(model.AddWidget("Base::a.jfdl", ""), 0);  // no active application
    HTREEITEM app = model.GetTree().InsertItem("w", 21, nullptr, 0, nullptr);
    auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(app));
    ASSERT_EQ(adl->Open(Cy_XString(Path("p/w.jadl").c_str()), 111), 1);
    // AddWidget takes its target from the active application, not from the selection. Without this
    // call it returns 0, as checked above.
    model.SetActiveAdl(app, false);
    // Opening the file adds no items below the application here, so the Widgets folder and its
    // Widget0 are put in by hand to match the document.
    HTREEITEM widgets = model.GetTree().InsertItem("Widgets", 31, nullptr, 0, app);
    model.GetTree().InsertItem("Widget0", 32, nullptr, 0, widgets);
    ASSERT_EQ(model.AddWidget("Base::a.jfdl", "img.png"), 1);
    // Widget0 is the first child of the Layout, so the new element must be the sibling right after
    // it.
    _xmlNode* added = adl->GetLayoutNode()->children->next;
    ASSERT_NE(added, nullptr);
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, added->doc, added, 0, 0);
    // Widget0 is taken, so the id is Widget1. The two arguments land in formurl and
    // backgroundimage, and the effects without a value are still written as empty attributes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer))),
              "<Widget id=\"Widget1\" formurl=\"Base::a.jfdl\" left=\"0\" top=\"0\" visible=\"true\" "
              "backgroundimage=\"img.png\" openeffect=\"\" closeeffect=\"\"/>");
    xmlBufferFree(buffer);
    EXPECT_EQ(model.GetTree().GetItemCount(widgets), 2);
    EXPECT_TRUE(adl->CanUndo());
    model.GetTree().DeleteAllItems();
}

} // namespace widget_insert_test
