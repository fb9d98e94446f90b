// The frame tree of an application and the engine objects of tree items:
// which frames of a MainFrame show, what is walked below each kind, the
// IDE's own design-time objects filled from their elements, and the
// attributes a new MainFrame starts with.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/controls/designobjects/CQdScreenObject.h"
#include "lumdesignkit/project/CTiObject.h"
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

class ProjectFrameTree : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        doc = xmlReadMemory(kLayout, int(std::strlen(kLayout)), "app.jadl", nullptr, XML_PARSE_NONET);
        model.SetDesignTools(&tools);
        tools.makesObjectsFor = {22, 23, 24, 28, 29, 30};
        app = model.GetTree().InsertItem("ADL 'app'", 21, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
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
    ASSERT_NE(model.CreateItemObject(item, 22, nullptr), nullptr);
    model.LoadMainFrameContents(mainFrame, item);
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
    EXPECT_EQ(tools.calls[1], "CreateItemObject 23 with parent");
}

TEST_F(ProjectFrameTree, TheIdesOwnObjectsAreFilledFromTheirElements)
{
    _xmlNode* screen = xmlDocGetRootElement(doc)->children->next;
    HTREEITEM item = model.GetTree().InsertItem("phone", 90, screen, 0, app);
    auto* object = dynamic_cast<CQdScreenObject*>(model.CreateItemObject(item, 90, nullptr));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetName(), "phone");
    EXPECT_STREQ(object->GetScreenType(), "mobile");
    EXPECT_STREQ(object->GetAutoZoom(), "true");
    EXPECT_EQ(model.GetTree().GetItemData(item)->GetObject(), object);
    HTREEITEM bare = model.GetTree().InsertItem("x", 90, nullptr, 0, app);
    EXPECT_EQ(model.CreateItemObject(bare, 90, nullptr), nullptr);  // no element
    EXPECT_EQ(model.CreateItemObject(nullptr, 90, nullptr), nullptr);
}

TEST_F(ProjectFrameTree, ANewMainFrame)
{
    xmlDoc* fresh = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    _xmlNode* layout = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Layout"));
    xmlDocSetRootElement(fresh, layout);
    ASSERT_NE(CBarProjectModel::AppendNewMainFrame(layout), nullptr);
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, fresh, layout->children, 0, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer))),
              "<MainFrame id=\"MainFrame\" title=\"maintitle\" resizable=\"true\" showtitlebar=\"true\" "
              "showtitleicon=\"true\" showstatusbar=\"true\" position1=\"absolute 0 0 800 800\"/>");
    xmlBufferFree(buffer);
    xmlFreeDoc(fresh);
    EXPECT_EQ(CBarProjectModel::AppendNewMainFrame(nullptr), nullptr);
}

} // namespace frame_tree_test
