// CTiADLItem: any root with an Application child opens; the replay of
// frames below the main frame and a frame set, a Layout child's id, the
// application script, and an unlisted area that changes nothing but is
// still told to the pane.
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/Headless.h"
#include "tests/TiRecordingWindow.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <memory>

namespace {

// The root's name is deliberately not ADL. The main frame holds a frame set, the tray a popup menu
// inside a container element, and the layout a child with the id "newid", each of which a replay
// below works on.
constexpr char kAdl[] = R"(<Foo version="1.0"><Application id="app"><ScreenInfo><Screen name="desktop"/></ScreenInfo><Layout><MainFrame id="mainframe"><VFrameSet id="vf"/></MainFrame><Tray id="tray"><TrayPopupMenuItems><PopupMenu id="pm"/></TrayPopupMenuItems></Tray><Panel id="newid"/></Layout></Application></Foo>)";

class CTiADLItemTest : public ::testing::Test {
protected:
    // The pane comes first because the tree needs its handle as the window to notify, and the item
    // needs the tree.
    void SetUp() override
    {
        plat::headless::Reset();
        m_pane = std::make_unique<TiRecordingWindow>();
        m_tree.SetParentWnd(m_pane->Handle());
        m_item = new CTiADLItem(nullptr, &m_tree, nullptr, "a", 21, nullptr, nullptr, 127);
        ASSERT_EQ(1, m_item->Open(Cy_XString(m_folder.Write("a.jadl", kAdl).c_str()), 127));
    }
    // Taken down in the reverse order: the item was given a pointer to the tree, and the tree the
    // handle of the pane.
    void TearDown() override
    {
        m_item = nullptr;
        m_tree.DestroyWindow();  // the tree is a window: it goes before the reset
        m_pane.reset();
        plat::headless::Reset();
    }
    // Writes the node with everything below it and no XML declaration, so one string comparison
    // covers names, attributes, order and nesting. The result is copied into a std::string before
    // the local buffer goes.
    std::string Text(_xmlNode* node) const
    {
        Cy_XString text;
        Cy_XmlNode(node).SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    // Replays one action given as the group's XML.
    void Replay(const std::string& action, int undo)
    {
        // doUndoAction works on a group, so the single action is wrapped in a list and stands at
        // index 0.
        std::string text = "<UndoItemList>" + action + "</UndoItemList>";
        ASSERT_EQ(1, m_group.LoadXML(text.c_str(), static_cast<int>(text.size())));
        // With undo = 1 the action is taken back, from PostVal to PreVal; with 0 it is done again.
        m_item->doUndoAction(&m_group, 0, undo);
    }

    TiProjectTestFolder m_folder{"tiadlitem"};
    std::unique_ptr<TiRecordingWindow> m_pane;
    CTiTreeCtrl m_tree;
    Cy_ObjectPtrT<CTiADLItem> m_item;
    // A member and not a local, so a test can compare its address with the one the pane is told.
    CTiUndoItem m_group;
};

TEST_F(CTiADLItemTest, OpensAnyRootWithAnApplication)
{
    // The item's node is the Application element, not the document's root.
    EXPECT_STREQ("Application", reinterpret_cast<const char*>(m_item->GetNode()->name));
    EXPECT_EQ(1, m_item->IsOpened());
    EXPECT_EQ(1, m_item->IsEditable());  // until a test finds the file locked
    EXPECT_EQ("<ScreenInfo><Screen name=\"desktop\"/></ScreenInfo>", Text(m_item->GetScreenInfoSnapshot()));
    // A file without an Application is refused with 0, and the document opened before stays in
    // place, as the id read next shows.
    EXPECT_EQ(0, m_item->Open(Cy_XString(m_folder.Write("b.jadl", "<ADL><TypeDefinition/></ADL>").c_str()), 1));
    EXPECT_STREQ("app", Cy_XmlNode(m_item->GetNode()).GetAttrStr("id"));
}

TEST_F(CTiADLItemTest, FramesBelowTheMainFrameAndAFrameSet)
{
    // ID is a dotted path whose last part names the new frame and whose earlier parts lead to its
    // parent. Sequence 0 puts the frame in front of the existing frame set.
    const std::string underMain = R"(<Undo Area="14" Action="1" ID="mainframe.cf" Sequence="0">)"
                                  R"(<PostVal Type="XML"><ChildFrame id="cf"/></PostVal></Undo>)";
    Replay(underMain, 0);
    EXPECT_EQ("<MainFrame id=\"mainframe\"><ChildFrame id=\"cf\"/><VFrameSet id=\"vf\"/></MainFrame>",
              Text(m_item->GetMainFrameNode()));
    Replay(underMain, 1);
    EXPECT_EQ("<MainFrame id=\"mainframe\"><VFrameSet id=\"vf\"/></MainFrame>", Text(m_item->GetMainFrameNode()));

    const std::string underSet = R"(<Undo Area="14" Action="1" ID="mainframe.vf.inner" Sequence="0">)"
                                 R"(<PostVal Type="XML"><ChildFrame id="inner"/></PostVal></Undo>)";
    Replay(underSet, 0);
    // Below a frame set the new frame goes into a Frames element, which is made because this set
    // had none. Directly below the main frame there is no such element.
    EXPECT_EQ("<VFrameSet id=\"vf\"><Frames><ChildFrame id=\"inner\"/></Frames></VFrameSet>",
              Text(TiFindChild(m_item->GetMainFrameNode(), "VFrameSet")));
    Replay(underSet, 1);
    // Taking the insertion back removes the frame but leaves the Frames element made for it.
    EXPECT_EQ("<VFrameSet id=\"vf\"><Frames/></VFrameSet>", Text(TiFindChild(m_item->GetMainFrameNode(), "VFrameSet")));

    // A path through a frame that is not there changes nothing.
    const std::string before = Text(m_item->GetNode());
    Replay(R"(<Undo Area="14" Action="1" ID="mainframe.gone.x" Sequence="0"><PostVal Type="XML"><ChildFrame/></PostVal></Undo>)", 0);
    EXPECT_EQ(before, Text(m_item->GetNode()));
}

TEST_F(CTiADLItemTest, LayoutChildIdAndScript)
{
    // The record is listed under the new id, with the old id in PreVal.
    const std::string idChange = R"(<Undo Area="16" Action="3" ID="newid">)"
                                 R"(<PreVal Type="Prop"><Property Name="id" Value="oldid"/></PreVal>)"
                                 R"(<PostVal Type="Prop"><Property Name="id" Value="newid"/></PostVal></Undo>)";
    // The file already holds the new id, which is the state after the change, so the undo has to
    // come first.
    Replay(idChange, 1);
    EXPECT_NE(nullptr, TiFindChild(m_item->GetLayoutNode(), "Panel"));
    EXPECT_STREQ("oldid", Cy_XmlNode(TiFindChild(m_item->GetLayoutNode(), "Panel")).GetAttrStr("id"));
    // Now the element is called "oldid" while the record's ID still says "newid", and the redo has
    // to find it all the same.
    Replay(idChange, 0);
    EXPECT_STREQ("newid", Cy_XmlNode(TiFindChild(m_item->GetLayoutNode(), "Panel")).GetAttrStr("id"));

    Replay(R"(<Undo Area="19" Action="7"><PreVal Type="XML">var a = 1 &lt; 2;</PreVal><PostVal Type="XML">b</PostVal></Undo>)", 1);
    // The file had no Script element, so the undo makes one. It stands below the document's root,
    // beside Application and not inside it.
    _xmlNode* script = TiFindChild(m_item->GetDocument()->GetRootNode(), "Script");
    ASSERT_NE(script, nullptr);
    // The escaped &lt; of the record is stored as a plain < inside a CDATA section.
    EXPECT_EQ("<Script type=\"vexlang5.0\"><![CDATA[var a = 1 < 2;]]></Script>", Text(script));
}

// The records of the application's engine objects start with the
// application object's name, its file's path, which holds dots itself.
TEST_F(CTiADLItemTest, RecordPathsBelowTheApplicationObject)
{
    // The object's name is a path with a dot in it, so a record cannot simply be split at its
    // first dot.
    Cy_ObjectPtr application(new CTiObject(nullptr, nullptr, nullptr, "/d/a.jadl", 0, nullptr, 0));
    m_item->SetObject(application.Get(), 21);
    // The name and the dot after it are cut off, which leaves "tray.pm".
    EXPECT_STREQ("tray.pm", m_item->GetRecordPath(Cy_XString("/d/a.jadl.tray.pm")).GetString());
    // Here the name is followed by "x" and not by a dot, so it is another name and the path stays
    // whole. A path that does not start with the name is left alone too.
    EXPECT_STREQ("/d/a.jadlx.pm", m_item->GetRecordPath(Cy_XString("/d/a.jadlx.pm")).GetString());
    EXPECT_STREQ("tray.pm", m_item->GetRecordPath(Cy_XString("tray.pm")).GetString());

    const std::string removed = R"(<Undo Area="18" Action="2" ID="/d/a.jadl.tray.pm" Sequence="0">)"
                                R"(<PreVal Type="XML"><PopupMenu id="pm"/></PreVal></Undo>)";
    // Action 2 is a removal, so doing it again takes the menu out and undoing it puts the menu
    // back. Its container stays, empty in between.
    Replay(removed, 0);
    EXPECT_EQ("<Tray id=\"tray\"><TrayPopupMenuItems/></Tray>", Text(TiFindChild(m_item->GetLayoutNode(), "Tray")));
    Replay(removed, 1);
    EXPECT_EQ("<Tray id=\"tray\"><TrayPopupMenuItems><PopupMenu id=\"pm\"/></TrayPopupMenuItems></Tray>",
              Text(TiFindChild(m_item->GetLayoutNode(), "Tray")));
    // The item lives on until the teardown while the application object goes at the end of this
    // test, so the item lets go of it here.
    m_item->SetObject(nullptr, 21);
}

TEST_F(CTiADLItemTest, EveryReplayIsTold)
{
    const std::string before = Text(m_item->GetNode());
    // Drops earlier notices, so the log holds just what this replay sends.
    m_pane->m_log.clear();
    Replay(R"(<Undo Area="99" Action="3" ID="x"><PreVal Type="Prop"><Property Name="a" Value="b"/></PreVal></Undo>)", 1);
    EXPECT_EQ(before, Text(m_item->GetNode()));
    // One notice and no more. A fatal check, since the lines below read the first entry of the
    // log.
    ASSERT_EQ("1502", m_pane->Sequence());
    // The notice carries the item, the group, the index of the action in the group and the undo
    // flag, in this order.
    EXPECT_EQ(reinterpret_cast<intptr_t>(m_item.Get()), m_pane->m_log[0].values[0]);
    EXPECT_EQ(reinterpret_cast<intptr_t>(&m_group), m_pane->m_log[0].values[1]);
    EXPECT_EQ(0, m_pane->m_log[0].values[2]);
    EXPECT_EQ(1, m_pane->m_log[0].values[3]);
}

TEST_F(CTiADLItemTest, ProjectEntry)
{
    // The second entry is the right one although its element name and its id differ in case from
    // "ADL" and "app". The first entry has another id and must be passed over.
    const std::string project = m_folder.Write("p.jprj", "<Project><ADL id=\"other\"/><adl id=\"APP\" url=\"a.jadl\"/></Project>");
    HTREEITEM root = m_tree.InsertItem("p", QD_ITEM_PROJECT, nullptr, nullptr);
    Cy_ObjectPtrT<CTiProjectItem> projectItem(new CTiProjectItem(nullptr, &m_tree, root, "p", 0, nullptr, nullptr, 127));
    ASSERT_EQ(1, projectItem->Open(Cy_XString(project.c_str()), 127));
    // The item under test was made without a tree item, so it reaches the project through the
    // tree. The project therefore has to be stored on the root before GetProjectItem is asked.
    m_tree.SetItemData(root, projectItem.Get());
    EXPECT_EQ(projectItem.Get(), m_item->GetProjectItem());
    _xmlNode* entry = m_item->GetProjectAdlNode(nullptr);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ("a.jadl", Cy_XmlNode(entry).GetAttrStr("url"));
}

} // namespace
