// The type definition and global variables items: root checks, the type
// and module queries, the image group with its undo records, and the
// replay of created groups and changed ids, which always notifies the
// pane and never writes at a position that is gone.
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "platform/window/Headless.h"
#include "tests/TiRecordingWindow.h"
#include "tests/TiTestObjects.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CTiTypedefItem, OpenAndQueries)
{
    TiProjectTestFolder folder("titypedef");
    Cy_ObjectPtrT<CTiTypedefItem> refused(new CTiTypedefItem);
    EXPECT_EQ(0, refused->Open(Cy_XString(folder.Write("p.xml", "<Project/>").c_str()), 1));
    EXPECT_EQ(nullptr, refused->GetNode());

    Cy_ObjectPtrT<CTiTypedefItem> item(new CTiTypedefItem);
    ASSERT_EQ(1, item->Open(Cy_XString(folder.Write("t.xml", R"(<typedefinition><Modules/><Components>
        <Component id="Button" classname="lumetra.Button"/><Component id="Button" classname="other.Button"/>
        </Components></typedefinition>)").c_str()),
                            1));
    struct Row {
        const char* id;
        const char* classname;
        int result;
    } rows[] = {{"Button", "lumetra.Button", 1}, {"Button", "other.Button", 0}, {"button", "lumetra.Button", 0},
                {"Edit", "lumetra.Edit", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(row.result, item->CompareType(row.id, row.classname)) << row.id << " " << row.classname;
    Cy_XStrArray modules;
    (void)modules.Add(Cy_XString("stale"));
    EXPECT_EQ(1, item->GetModuleList(modules));
    EXPECT_EQ(0, modules.GetCount());
}

class CTiGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_pane = std::make_unique<TiRecordingWindow>();
        m_tree.SetParentWnd(m_pane->Handle());
    }
    void TearDown() override
    {
        m_tree.DestroyWindow();  // the tree is a window: it goes before the reset
        m_pane.reset();
        plat::headless::Reset();
    }
    CTiGlobalvarsItem* Make(const char* text)
    {
        m_doc = std::make_unique<TiTestDoc>(text);
        m_item = new CTiGlobalvarsItem(m_doc->Root(), &m_tree, nullptr, "g", 11, nullptr, 127);
        return m_item.Get();
    }
    std::string Text() const
    {
        Cy_XString text;
        Cy_XmlNode(m_doc->Root()).SaveXML_NODECL(text, 0);
        return text.GetString();
    }

    std::unique_ptr<TiRecordingWindow> m_pane;
    CTiTreeCtrl m_tree;
    std::unique_ptr<TiTestDoc> m_doc;
    Cy_ObjectPtrT<CTiGlobalvarsItem> m_item;
};

TEST_F(CTiGlobalsTest, ImageGroupUndoAndRedo)
{
    CTiGlobalvarsItem* globals = Make("<GlobalVariables><v id=\"a\"/><Images/><v id=\"b\"/></GlobalVariables>");
    EXPECT_NE(nullptr, globals->GetImageGroupNode(1));
    EXPECT_EQ(0, globals->GetUndoItem()->Count());  // already there: nothing recorded

    ASSERT_EQ(1, globals->DeleteImageGroupNode());
    EXPECT_EQ("<GlobalVariables><v id=\"a\"/><v id=\"b\"/></GlobalVariables>", Text());
    ASSERT_NE(nullptr, globals->GetImageGroupNode(1));
    EXPECT_EQ(2, globals->GetUndoItem()->Count());
    EXPECT_EQ(2, globals->GetUndoItem()->GetSequence(1));  // appended after both entries
    ASSERT_NE(nullptr, globals->AddImageItemNode("i1", "a.png"));
    ASSERT_EQ(1, globals->OnUndoPoint());
    m_pane->m_log.clear();

    globals->Undo();  // the creation first, then the removal
    EXPECT_EQ("<GlobalVariables><v id=\"a\"/><Images/><v id=\"b\"/></GlobalVariables>", Text());
    EXPECT_EQ("1502 1502", m_pane->Sequence());
    EXPECT_EQ(1, m_pane->m_log[0].values[2]);
    globals->Redo();
    EXPECT_EQ("<GlobalVariables><v id=\"a\"/><v id=\"b\"/><Images/></GlobalVariables>", Text());
}

TEST_F(CTiGlobalsTest, VariableIdChangeAndStalePositions)
{
    CTiGlobalvarsItem* globals = Make("<GlobalVariables><Var id=\"count\" initval=\"0\"/></GlobalVariables>");
    CTiUndoItem group;
    ASSERT_EQ(1, group.Add(6, __qd_action_basic{3}, Cy_XString("counter"), Cy_XString("id"), Cy_XString("count"),
                           Cy_XString("counter"), -1));
    Cy_XmlNode(TiElementChildAt(m_doc->Root(), 0)).SetAttrStr("id", "counter");  // the change itself
    globals->doUndoAction(&group, 0, 1);
    EXPECT_EQ("<GlobalVariables><Var id=\"count\" initval=\"0\"/></GlobalVariables>", Text());  // in place
    globals->doUndoAction(&group, 0, 0);
    EXPECT_NE(std::string::npos, Text().find("id=\"counter\""));

    // A removal recorded at a position that no longer exists: nothing
    // changes, the pane still hears of it.
    CTiUndoItem stale;
    TiTestDoc before("<Images/>");
    ASSERT_EQ(1, stale.Add(5, __qd_action_basic{1}, globals, 7, nullptr, before.Root(), -1));
    const std::string unchanged = Text();
    m_pane->m_log.clear();
    globals->doUndoAction(&stale, 0, 1);
    EXPECT_EQ(unchanged, Text());
    EXPECT_EQ("1502", m_pane->Sequence());
    globals->doUndoAction(&stale, 0, 0);  // redo at a position past the end appends
    EXPECT_NE(std::string::npos, Text().find("<Images/></GlobalVariables>"));
}

} // namespace
