// The inner datasets of an application's objects over an opened project
// with the real design-time engines: an object without an inner-dataset
// property, or no property name, opens no editor; a tray's popup menu
// starts the editor from its own Dataset inside the tray and a Cancel
// takes nothing, an OK gives it the typed rows, which the tray's items
// then write; an application menu's Dataset is replaced as one undo step.
#include "lumide/assembly/TrayInnerDataset.h"

#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>

namespace tray_inner_dataset_test {

constexpr const char* kEdited =
    "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"datacolumn\" size=\"256\" type=\"string\"/></ColumnInfo><Rows><Row><Col id=\"codecolumn\">1</Col>"
    "<Col id=\"datacolumn\">One</Col></Row></Rows></Dataset>";

// The contents editor: records what it was opened on and answers OK with
// the edited dataset, or Cancel.
struct ScriptedEditor : lumide::formbindings::InnerDatasetPort {
    ScriptedEditor() { edited = xmlReadMemory(kEdited, int(std::strlen(kEdited)), "d.xml", nullptr, XML_PARSE_NONET); }
    ~ScriptedEditor() override { xmlFreeDoc(edited); }
    bool EditContents(Cy_Object*, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result) override
    {
        ++opened;
        openedOn = element;
        startedFrom = dataset ? Text(dataset) : "<none>";
        result = xmlDocGetRootElement(edited);
        return ok;
    }
    CTiUndoItem* UndoGroup() override { return undo; }
    void RefreshPropertyRow(const char* name) override { refreshed += std::string(name) + " "; }
    static std::string Text(_xmlNode* element)
    {
        xmlBuffer* buffer = xmlBufferCreate();
        xmlNodeDump(buffer, element->doc, element, 0, 0);
        std::string out = reinterpret_cast<const char*>(xmlBufferContent(buffer));
        xmlBufferFree(buffer);
        return out;
    }
    xmlDoc* edited = nullptr;
    bool ok = true;
    int opened = 0;
    _xmlNode* openedOn = nullptr;
    std::string startedFrom, refreshed;
    CTiUndoItem* undo = nullptr;
};

class TrayInnerDataset : public ops_fixture_a::OpsProject {
protected:
    bool OpenWith(const std::string& layout)
    {
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"a\"><Layout>" + layout + "</Layout></Application></ADL>");
        return Open();
    }
    CTiObject* ObjectOf(HTREEITEM item) const { return item ? model.GetTree().GetItemData(item) : nullptr; }
    ScriptedEditor editor;
};

TEST_F(TrayInnerDataset, NoEditorWithoutAnInnerDatasetPropertyOrAName)
{
    ASSERT_TRUE(OpenWith("<MainFrame id=\"MainFrame\"><ChildFrame id=\"c0\"/></MainFrame>"));
    CTiObject* frame = ObjectOf(Find(27, "c0"));
    ASSERT_TRUE(frame && frame->GetObject());
    EXPECT_FALSE(lumide::views::HasInnerDatasetProperty(frame->GetObject()));
    EXPECT_EQ(lumide::views::EditInnerDataset(frame, "innerdataset", editor), 0);
    EXPECT_EQ(lumide::views::EditPropertyInnerDataset(frame->GetObject(), "innerdataset", frame, editor), 0);
    EXPECT_EQ(lumide::views::EditInnerDataset(nullptr, "innerdataset", editor), 0);
    EXPECT_EQ(editor.opened, 0);
}

TEST_F(TrayInnerDataset, ATraysPopupMenuStartsFromItsOwnDataset)
{
    ASSERT_TRUE(OpenWith("<Tray id=\"tray\"><TrayPopupMenuItems><PopupMenu id=\"pm1\"><Dataset id=\"innerdataset\">"
                         "<Rows><Row><Col id=\"idcolumn\">a</Col></Row></Rows></Dataset></PopupMenu>"
                         "</TrayPopupMenuItems></Tray>"));
    CTiObject* tray = ObjectOf(Find(36, "tray"));
    CTiObject* popup = ObjectOf(Find(37, "pm1"));
    ASSERT_TRUE(tray && popup && popup->GetObject());
    Cy_Object* engine = popup->GetObject();
    std::string name;
    ASSERT_TRUE(lumide::views::HasInnerDatasetProperty(engine, &name));
    EXPECT_EQ(name, "innerdataset");
    // No name: nothing.
    EXPECT_EQ(lumide::views::EditPropertyInnerDataset(engine, "", tray, editor), 0);
    EXPECT_EQ(editor.opened, 0);

    // Cancel: shown, nothing taken.
    editor.ok = false;
    EXPECT_EQ(lumide::views::EditPropertyInnerDataset(engine, "innerdataset", tray, editor), 1);
    EXPECT_EQ(editor.openedOn, tray->GetNode());
    EXPECT_EQ(editor.startedFrom,
              "<Dataset id=\"innerdataset\"><Rows><Row><Col id=\"idcolumn\">a</Col></Row></Rows></Dataset>");
    EXPECT_EQ(editor.refreshed, "");
}

// OK on a tray's popup menu: no parent makes the menu a child dataset (the
// tray and the application make none), so the menu holds the one made
// from the result; its rows and column properties are the typed ones,
// and the tray's items written back carry the menu's Dataset, which the
// undo step takes away again.
TEST_F(TrayInnerDataset, ATraysPopupMenuTakesTheEditedRowsAndTheTrayWritesThem)
{
    // pm2's stored rows, which the engine does not read, stay as stored.
    constexpr const char* kTray = "<Tray id=\"tray\"><TrayPopupMenuItems><PopupMenu id=\"pm1\"/><PopupMenu id=\"pm2\">"
                                  "<Dataset id=\"innerdataset\"><Rows/></Dataset></PopupMenu></TrayPopupMenuItems></Tray>";
    ASSERT_TRUE(OpenWith(kTray));
    CTiObject* tray = ObjectOf(Find(36, "tray"));
    CTiObject* popup = ObjectOf(Find(37, "pm1"));
    ASSERT_TRUE(tray && popup && popup->GetObject());
    Cy_Object* engine = popup->GetObject();
    ASSERT_EQ(GetInnerDataset(engine, nullptr), nullptr);
    constexpr const char* kMenuRows =
        "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"idcolumn\" size=\"256\" type=\"STRING\"/>"
        "<Column id=\"captioncolumn\" size=\"256\" type=\"STRING\"/><Column id=\"levelcolumn\" size=\"256\" "
        "type=\"STRING\"/></ColumnInfo><Rows><Row><Col id=\"idcolumn\">open</Col><Col id=\"captioncolumn\">Open"
        "</Col><Col id=\"levelcolumn\">0</Col></Row></Rows></Dataset>";
    xmlFreeDoc(editor.edited);
    editor.edited = xmlReadMemory(kMenuRows, int(std::strlen(kMenuRows)), "d.xml", nullptr, XML_PARSE_NONET);
    ASSERT_EQ(lumide::views::EditPropertyInnerDataset(engine, "innerdataset", tray, editor), 1);
    EXPECT_EQ(editor.startedFrom, "<none>");
    EXPECT_EQ(editor.refreshed, "innerdataset idcolumn captioncolumn levelcolumn ");
    auto* dataset = dynamic_cast<Cy_Dataset*>(GetInnerDataset(engine, "innerdataset"));
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->GetRowCount(), 1);
    Cy_Variant caption;
    ASSERT_GE(engine->GetProperty(Cy_XString("captioncolumn"), caption), 0);
    EXPECT_STREQ(caption.Deref().ToString().GetString(), "captioncolumn");
    // A second edit reuses the menu's dataset.
    ASSERT_EQ(lumide::views::EditPropertyInnerDataset(engine, "innerdataset", tray, editor), 1);
    EXPECT_EQ(GetInnerDataset(engine, "innerdataset"), dataset);
    EXPECT_EQ(editor.startedFrom.rfind("<Dataset id=\"innerdataset\">", 0), 0u) << editor.startedFrom;

    auto* file = FileOf(Find(21, "ADL 'a'"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(model.WriteCollectionProperty(tray, "items", file->GetUndoItem(), 17));
    file->OnUndoPoint();
    EXPECT_EQ(ScriptedEditor::Text(tray->GetNode()),
              "<Tray id=\"tray\"><TrayPopupMenuItems id=\"items\"><PopupMenu idcolumn=\"idcolumn\" "
              "captioncolumn=\"captioncolumn\" levelcolumn=\"levelcolumn\" id=\"pm1\">" +
                  std::string(kMenuRows) +
                  "</PopupMenu><PopupMenu id=\"pm2\"><Dataset id=\"innerdataset\"><Rows/></Dataset></PopupMenu>"
                  "</TrayPopupMenuItems></Tray>");
    ASSERT_EQ(file->Undo(), 1);
    EXPECT_EQ(ScriptedEditor::Text(tray->GetNode()), kTray);
}

TEST_F(TrayInnerDataset, AnApplicationMenusDatasetIsReplacedAsOneUndoStep)
{
    ASSERT_TRUE(OpenWith("<MainFrame id=\"MainFrame\"><ChildFrame id=\"c0\"/><ApplicationMenu id=\"ApplicationMenu\">"
                         "<Dataset id=\"innerdataset\"><Rows/></Dataset></ApplicationMenu></MainFrame>"));
    CTiObject* menu = ObjectOf(Find(30));
    ASSERT_TRUE(menu && menu->GetObject());
    auto* file = FileOf(Find(21, "ADL 'a'"));
    ASSERT_NE(file, nullptr);
    editor.undo = file->GetUndoItem();
    (void)lumide::views::EditInnerDataset(menu, "innerdataset", editor);
    EXPECT_EQ(editor.opened, 1);
    _xmlNode* dataset = menu->GetNode()->children;
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(ScriptedEditor::Text(dataset), kEdited);
    file->OnUndoPoint();
    ASSERT_EQ(file->Undo(), 1);
    EXPECT_EQ(ScriptedEditor::Text(menu->GetNode()->children), "<Dataset id=\"innerdataset\"><Rows/></Dataset>");
}

} // namespace tray_inner_dataset_test
