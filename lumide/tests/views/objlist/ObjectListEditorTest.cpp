// The object list view's rows and edits, headless: what each edit leaves
// in the file and which calls it makes, against a recording site whose
// section is found or made as the view's is.
#include "lumide/views/objlist/ObjectListEditor.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <memory>

using namespace lumide::objlist;

namespace {

using Log = std::vector<std::string>;

// Calls from the editor end up as text in log, in the order they arrive, so a test can compare the
// whole sequence at once. Just a few also act: ListElement can add a section, SetProperty writes
// the attribute, and AddItem builds an object. The others leave the document alone, so any further
// change seen in FileText was made by the editor itself.
class RecordingListSite : public ObjectListSite {
public:
    RecordingListSite(const char* file, int listType) : m_listType(listType)
    {
        m_doc.LoadXML(file, -1);
        _xmlNode* root = m_doc.GetRootNode();
        // An application definition's sections lie in its Application.
        m_fileElement = xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>("ADL")) == 0 ? xmlFirstElementChild(root)
                                                                                            : root;
    }
    _xmlNode* ListElement(bool create) override
    {
        // The section is looked up afresh on each call. "section+" is logged when the lookup had
        // to make one, not when it found one.
        const SectionLookup lookup = FindOrCreateSection(m_fileElement, m_listType, create);
        if (lookup.created)
            log.push_back("section+");
        return lookup.section;
    }
    CTiObject* AddItem(_xmlNode* element, const std::string& id) override
    {
        // The object refers to a node that stays in m_doc. Holding it through unique_ptr keeps the
        // returned raw pointer valid when the vector grows.
        objects.push_back(std::make_unique<CTiObject>(element, nullptr, nullptr, id.c_str(), 0, nullptr, 0));
        log.push_back("item+ " + id);
        return objects.back().get();
    }
    // The object stays in objects after this call, so a pointer the editor or a test still holds
    // does not dangle while the site lives.
    void DeleteItem(CTiObject* object) override { log.push_back(std::string("item- ") + object->GetName()); }
    void RemoveEmptySection() override { log.push_back("section-"); }
    // One fixed name counts as taken elsewhere in the file. This lets a test tell the file-wide
    // question from the search among the section's own children.
    bool IsNameUsedInFile(const std::string& name) override { return name == "dsTaken"; }
    void AddUndoRecord(int action, CTiObject*, int index, _xmlNode*, _xmlNode*, int) override
    {
        // Action and index are enough to check the order and position of undo records; the object,
        // nodes and last number are dropped.
        log.push_back("undo " + std::to_string(action) + " " + std::to_string(index));
    }
    void UndoPoint() override { log.push_back("point"); }
    bool SetProperty(CTiObject* object, const std::string& name, const std::string& value) override
    {
        // The value really goes into the node, because later calls read it back: RowTexts shows
        // it, and a refused edit returns it as the cell's old text.
        xmlSetProp(object->GetNode(), reinterpret_cast<const xmlChar*>(name.c_str()),
                   reinterpret_cast<const xmlChar*>(value.c_str()));
        log.push_back("set " + name + " " + value);
        return true;
    }
    void ShowError(const std::string& text) override { log.push_back("box " + text); }
    void AddOutput(int kind, const std::string& text) override { log.push_back("output " + std::to_string(kind) + " " + text); }
    bool AskOtherId(std::string& id, const std::string& attribute) override
    {
        log.push_back("ask " + id + " " + attribute);
        // An empty otherId plays the user who cancels: id keeps its value and the answer is false.
        // Otherwise id is overwritten with the replacement.
        if (otherId.empty())
            return false;
        id = otherId;
        return true;
    }
    void DeleteGlobalVariable(const std::string& id) override { log.push_back("engine- " + id); }
    void ScreensChanged() override { log.push_back("screens"); }
    // The name is read from the node at the time of the call, so "renamed Handset" in the log also
    // proves that the attribute was stored before the views were told.
    void ScreenRenamed(CTiObject* object) override { log.push_back(std::string("renamed ") + object->GetAttrStr("name").GetString()); }
    void ScreenStored(CTiObject*) override { log.push_back("stored"); }

    std::string FileText() const
    {
        Cy_XString text;
        m_doc.SaveXML_NODECL(text, Cy_XString(), 0);
        std::string out(text.GetString(), size_t(text.GetLength()));
        // Saving ends the text with a newline; cutting it lets the expected strings be written
        // without one.
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    Log log;
    std::vector<std::unique_ptr<CTiObject>> objects;
    std::string otherId;

private:
    Cy_XmlDoc m_doc;
    // Points into m_doc and is not owned. It is the Application for an ADL file and the root for
    // the rest, and sections are searched from here.
    _xmlNode* m_fileElement = nullptr;
    int m_listType;
};

_xmlDoc* Parse(const char* text) { return CyXmlReadMemory(text, int(strlen(text)), "noname.xml"); }

}  // namespace

TEST(ObjectListEditor, AddsNumberFromZeroAndTheLastDeleteTakesTheFolder)
{
    // Variables are the root's children, after what the file holds.
    RecordingListSite site("<GlobalVariables><Dataset id=\"Variable0\"/></GlobalVariables>", kListVariables);
    ObjectListEditor editor(site, kListVariables);
    // Add returns the row, counted from 0 among the editor's rows, while the undo index counts all
    // children of the section. The Dataset sits at 0, so row 0 is undo index 1 and row 1 is undo
    // index 2. The Dataset also holds the id Variable0, so the new ids begin at Variable1.
    EXPECT_EQ(editor.Add(), 0);
    EXPECT_EQ(editor.Add(), 1);
    EXPECT_EQ(site.FileText(), "<GlobalVariables><Dataset id=\"Variable0\"/><Variable id=\"Variable1\"/>"
                               "<Variable id=\"Variable2\"/></GlobalVariables>");
    EXPECT_EQ(site.log, (Log{"item+ Variable1", "undo 1 1", "item+ Variable2", "undo 1 2"}));

    // Deleting every variable takes the Variables item with it.
    site.log.clear();
    // The rows go from the highest down, so removing row 1 does not shift row 0. Each deletion has
    // its own undo record, but one "point" closes them both, so they are undone as one step. The
    // -1 says that no row is left to select.
    EXPECT_EQ(editor.Delete({1, 0}), -1);
    EXPECT_EQ(site.log, (Log{"engine- Variable2", "undo 2 2", "item- Variable2", "engine- Variable1", "undo 2 1",
                             "item- Variable1", "point", "section-"}));
    EXPECT_EQ(site.FileText(), "<GlobalVariables><Dataset id=\"Variable0\"/></GlobalVariables>");
}

TEST(ObjectListEditor, WidgetsAndTraysLiveInsideLayout)
{
    for (int list : {kListWidgets, kListTrays}) {
        // Neither Layout nor the list inside it exists yet, so a single Add has to make both
        // levels before the item. The version is already 1.2 and stays as it is.
        RecordingListSite site("<ADL version=\"1.2\"><Application id=\"app\"/></ADL>", list);
        ObjectListEditor editor(site, list);
        EXPECT_EQ(editor.Add(), 0);
        const std::string expected = list == kListWidgets ? "<Layout><Widgets><Widget id=\"Widget0\"/></Widgets></Layout>"
                                                          : "<Layout><Trays><Tray id=\"Tray0\"/></Trays></Layout>";
        EXPECT_EQ(site.FileText(), "<ADL version=\"1.2\"><Application id=\"app\">" + expected + "</Application></ADL>");
    }
}

TEST(ObjectListEditor, ScreenInfoRaisesAnOldApplicationDefinition)
{
    Cy_XmlDoc doc;
    doc.LoadXML("<ADL version=\"1.0\"><Application/></ADL>", -1);
    // The call gets the Application, yet the version sits on the ADL above it, so the lookup has
    // to reach the parent. 1.0 becomes 1.1 and adlUpgraded reports it.
    const SectionLookup lookup = FindOrCreateSection(xmlFirstElementChild(doc.GetRootNode()), kListScreens, true);
    EXPECT_TRUE(lookup.created);
    EXPECT_TRUE(lookup.adlUpgraded);
    Cy_XString text;
    doc.SaveXML_NODECL(text, Cy_XString(), 0);
    EXPECT_STREQ(text.GetString(), "<ADL version=\"1.1\"><Application><ScreenInfo/></Application></ADL>\n");
    // Without an ADL above, no screen section is made.
    Cy_XmlDoc bare;
    bare.LoadXML("<Application/>", -1);
    // Even with create set the section can come back null, so callers must test it before use.
    EXPECT_EQ(FindOrCreateSection(bare.GetRootNode(), kListScreens, true).section, nullptr);
}

TEST(ObjectListEditor, ATemplateWhoseNameIsTakenAsksForAnother)
{
    const char* file = "<ADL version=\"1.2\"><Application><ScreenInfo><Screen name=\"Phone\"/></ScreenInfo></Application></ADL>";
    // The extra attribute and the child element show that the whole template is copied, not just
    // its name.
    _xmlDoc* templates = Parse("<T><Screen name=\"Phone\" screenwidth=\"480\"><Extra/></Screen></T>");
    _xmlNode* templ = xmlFirstElementChild(xmlDocGetRootElement(templates));
    {
        RecordingListSite site(file, kListScreens);
        ObjectListEditor editor(site, kListScreens);
        // Cancelling the question must leave no trace: no item, no undo record and an unchanged
        // file.
        EXPECT_EQ(editor.Add(templ), -1);
        EXPECT_EQ(site.log, (Log{"ask Phone name"}));
        EXPECT_EQ(site.FileText(), file);
    }
    RecordingListSite site(file, kListScreens);
    site.otherId = "Phone2";
    ObjectListEditor editor(site, kListScreens);
    // The result is 0 although the new screen is the second in the file: SetRows was not called,
    // so the editor knows no rows yet. Only the name differs from the template.
    EXPECT_EQ(editor.Add(templ), 0);
    EXPECT_EQ(site.FileText(), "<ADL version=\"1.2\"><Application><ScreenInfo><Screen name=\"Phone\"/>"
                               "<Screen name=\"Phone2\" screenwidth=\"480\"><Extra/></Screen></ScreenInfo></Application></ADL>");
    // templ points into this document, so it is freed after both runs have used it.
    xmlFreeDoc(templates);
}

TEST(ObjectListEditor, SizeCellsAndIdentifiersAreCheckedBeforeTheyAreStored)
{
    RecordingListSite site("<ADL><Application><ScreenInfo><Screen name=\"Phone\" screenwidth=\"320\"/>"
                           "<Screen name=\"Tablet\" zoommin=\"50%\"/></ScreenInfo></Application></ADL>",
                           kListScreens);
    ObjectListEditor editor(site, kListScreens);
    _xmlNode* section = site.ListElement(false);
    std::vector<ObjectRow> rows;
    for (_xmlNode* child = xmlFirstElementChild(section); child; child = xmlNextElementSibling(child)) {
        // Rows are paired by hand, object and node, since the editor takes its rows from SetRows
        // and does not read them from the file. The site keeps the objects alive.
        site.objects.push_back(std::make_unique<CTiObject>(child, nullptr, nullptr, "", 90, nullptr, 0));
        rows.push_back({site.objects.back().get(), child});
    }
    editor.SetRows(rows);
    // The order given here sets the column numbers used below: 0 is name, 1 is screenwidth, 2 is
    // zoommin.
    editor.SetColumns({{"name", 1, ""}, {"screenwidth", 0, ""}, {"zoommin", 1, ""}});

    struct Row {
        const char* text;
        bool stored;
        const char* cell;
        const char* logged;
    } cases[] = {
        {"65536", false, "320", "box Enter a number smaller than 65536."},
        {"abc", false, "320", "box Enter only numbers."},
        {"-5", false, "320", "box Enter only numbers."},
        {"65535", true, "65535", "set screenwidth 65535"},
        {"12abc", true, "12", "set screenwidth 12"},
        {"0", true, "0", "set screenwidth 0"},
    };
    // The cases share one cell and run in order. The refused ones come first because they expect
    // the 320 from the file; after "65535" the old text would be another.
    for (const Row& row : cases) {
        site.log.clear();
        const CellEdit edit = editor.EditCell(0, 1, row.text);
        EXPECT_EQ(edit.stored, row.stored) << row.text;
        EXPECT_EQ(edit.text, row.cell) << row.text;
        // The assertion stops the test here, since front() on an empty log is undefined.
        ASSERT_FALSE(site.log.empty()) << row.text;
        // The first entry is compared alone, because a stored edit goes on to log "point" and
        // "stored".
        EXPECT_EQ(site.log.front(), row.logged) << row.text;
    }
    // A name another screen bears is refused with the output line.
    site.log.clear();
    // A taken identifier is told in the output pane, whereas a bad size opens a message box.
    EXPECT_FALSE(editor.EditCell(0, 0, "Tablet").stored);
    EXPECT_EQ(site.log, (Log{"output 0 'Tablet' is already exist."}));

    // The first showing of a row without zoommin writes the default once.
    site.log.clear();
    // The 0 is left from the last case above. Reading the texts is not free of effects: the
    // missing zoommin is stored in the file with its own undo point.
    EXPECT_EQ(editor.RowTexts(0), (std::vector<std::string>{"Phone", "0", "100%"}));
    EXPECT_EQ(site.log, (Log{"set zoommin 100%", "point"}));
    site.log.clear();
    // This row has a zoommin, so nothing is written. Its missing screenwidth shows as an empty
    // cell and gets no default.
    EXPECT_EQ(editor.RowTexts(1), (std::vector<std::string>{"Tablet", "", "50%"}));
    EXPECT_TRUE(site.log.empty());

    // A stored edit of a screen tells the property pane; a new name also
    // reaches the screen's form views and the launch toolbar's list.
    site.log.clear();
    EXPECT_TRUE(editor.EditCell(0, 1, "480").stored);
    EXPECT_EQ(site.log, (Log{"set screenwidth 480", "point", "stored"}));
    site.log.clear();
    EXPECT_TRUE(editor.EditCell(0, 0, "Handset").stored);
    EXPECT_EQ(site.log, (Log{"set name Handset", "point", "stored", "renamed Handset"}));
}

TEST(ObjectListEditor, AVariableIdTakenInTheFileIsRefused)
{
    RecordingListSite site("<GlobalVariables/>", kListVariables);
    ObjectListEditor editor(site, kListVariables);
    editor.SetColumns({{"id", 1, ""}});
    ASSERT_EQ(editor.Add(), 0);
    site.log.clear();
    // The section holds just Variable0, so the refusal comes from the site's file-wide check. The
    // returned text is the old id, which the cell can show again.
    const CellEdit edit = editor.EditCell(0, 0, "dsTaken");
    EXPECT_FALSE(edit.stored);
    EXPECT_EQ(edit.text, "Variable0");
    EXPECT_EQ(site.log, (Log{"output 0 'dsTaken' is already exist."}));
    EXPECT_TRUE(editor.EditCell(0, 0, "total").stored);
    // The identifier check sees the id just stored, and it tells upper from lower case.
    EXPECT_TRUE(editor.IsIdentifierTaken("total"));
    EXPECT_FALSE(editor.IsIdentifierTaken("Total"));
}
