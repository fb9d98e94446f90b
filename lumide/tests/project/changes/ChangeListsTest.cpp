// Change lists of saved applications: records entered forward and backward
// and the list document compared byte for byte; the lists applied to the
// application object and the open form designers of an opened fixture;
// message 1504 after a save bringing a widget's changed url to the forms.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/changes/ChangeLists.h"
#include "lumide/project/model/ports/FormDesignViews.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace change_lists_test {

using namespace lumide::project;

// Checks how undo records become a change list and how that list then reaches the forms. The
// record tests fill undo groups by hand, turn them into Added, Edited and Deleted sections and
// compare the text, so the order of sections, entries and attributes counts. The later tests open
// a project and look at the background calls the form views received, first from a list written by
// hand and then from a real edit and save. An entry in Edited or Deleted carries the values as
// they were saved, not the present ones.
const __qd_action_basic kAdd{1}, kDelete{2}, kSet{3};

// A list document, its root "L" and its text.
class ChangeList {
public:
    ChangeList() : m_doc(xmlNewDoc(BAD_CAST "1.0"))
    {
        // The document takes over the root, so freeing the document in the destructor frees
        // whatever was recorded below it as well. Copying is forbidden because two owners would
        // free the same tree.
        xmlDocSetRootElement(m_doc, xmlNewDocNode(m_doc, nullptr, BAD_CAST "L", nullptr));
    }
    ~ChangeList() { xmlFreeDoc(m_doc); }
    ChangeList(const ChangeList&) = delete;
    ChangeList& operator=(const ChangeList&) = delete;
    _xmlNode* Root() const { return xmlDocGetRootElement(m_doc); }
    // Written without an XML declaration and without indentation, so the expected lists can be
    // given as one unbroken string.
    std::string Text() const
    {
        Cy_XString text;
        Cy_XmlNode(Root()).SaveXML_NODECL(text, 0);
        return text.GetString();
    }

private:
    xmlDocPtr m_doc;
};

// An element parsed from text, kept by its document.
class Element {
public:
    // Text that does not parse leaves a null document, and Node then returns null. The returned
    // node belongs to this object and must not be used after it is gone.
    explicit Element(const char* text) : m_doc(xmlReadMemory(text, static_cast<int>(strlen(text)), nullptr, nullptr,
                                                             XML_PARSE_NONET)) {}
    ~Element() { xmlFreeDoc(m_doc); }
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    _xmlNode* Node() const { return xmlDocGetRootElement(m_doc); }

private:
    xmlDocPtr m_doc;
};

// An object the records name: a tree object named by the id.
Cy_ObjectPtr Named(const char* id)
{
    return Cy_ObjectPtr(new CTiObject(nullptr, nullptr, nullptr, id, 0, nullptr, 0));
}

void Forward(ChangeList& list, CTiUndoItem& group)
{
    // The order matters, since a later record is merged into the entry an earlier one left: a
    // second rename has to find the entry under the id the first one gave it.
    for (int index = 0; index < group.Count(); ++index)
        RecordChangeForward(list.Root(), &group, index);
}

TEST(ChangeListRecords, ForwardRecordsOfOneSession)
{
    // The widget as it stands when it is deleted, with the url already changed to b.jfdl. The case
    // that changes the url first must still list the older a.jfdl.
    Element w1("<Widget id=\"w1\" url=\"Base::b.jfdl\" background_image=\"i.png\"/>");
    struct Case {
        const char* what;
        std::vector<std::function<void(CTiUndoItem&)>> records;
        const char* list;
    } const cases[] = {
        {"added then deleted",
         {[&](CTiUndoItem& g) { g.Add(16, kAdd, Named("a.w1").Get(), 0, nullptr, w1.Node(), -1); },
          [&](CTiUndoItem& g) { g.Add(16, kDelete, Named("a.w1").Get(), 0, w1.Node(), nullptr, -1); }},
         "<L><Added/><Edited/><Deleted/></L>"},
        {"renamed twice",
         {[](CTiUndoItem& g) { g.Add(16, kSet, Cy_XString("w1"), Cy_XString("id"), Cy_XString("w1"), Cy_XString("w2"), 0); },
          [](CTiUndoItem& g) { g.Add(16, kSet, Cy_XString("w2"), Cy_XString("id"), Cy_XString("w2"), Cy_XString("w3"), 0); }},
         "<L><Added/><Edited><Widget id=\"w3\" _oldid=\"w1\"/></Edited><Deleted/></L>"},
        {"url changed then deleted",
         {[](CTiUndoItem& g) {
              // The first change stores the saved url a.jfdl in the Edited entry. The deletion
              // then moves that entry to Deleted and does not copy the element, so b.jfdl and
              // background_image do not appear, and the same entry is also listed under Temp.
              g.Add(16, kSet, Cy_XString("w1"), Cy_XString("url"), Cy_XString("Base::a.jfdl"), Cy_XString("Base::b.jfdl"), 0);
          },
          [&](CTiUndoItem& g) { g.Add(16, kDelete, Named("w1").Get(), 0, w1.Node(), nullptr, -1); }},
         "<L><Added/><Edited/><Deleted><Widget id=\"w1\" url=\"Base::a.jfdl\"/></Deleted>"
         "<Temp><Widget id=\"w1\" url=\"Base::a.jfdl\"/></Temp></L>"},
        {"deleted as saved",
         {[&](CTiUndoItem& g) { g.Add(16, kDelete, Named("w1").Get(), 0, w1.Node(), nullptr, -1); }},
         "<L><Added/><Edited/><Deleted><Widget id=\"w1\" url=\"Base::b.jfdl\" background_image=\"i.png\"/></Deleted></L>"},
        {"a property changed twice keeps its saved value",
         {[](CTiUndoItem& g) { g.Add(6, kSet, Cy_XString("ds"), Cy_XString("text"), Cy_XString("a"), Cy_XString("b"), 0); },
          [](CTiUndoItem& g) { g.Add(6, kSet, Cy_XString("ds"), Cy_XString("text"), Cy_XString("b"), Cy_XString("c"), 0); }},
         "<L><Added/><Edited><Dataset id=\"ds\" text=\"a\"/></Edited><Deleted/></L>"},
        {"a renamed addition is still an addition",
         {[&](CTiUndoItem& g) { g.Add(17, kAdd, Named("t1").Get(), 0, nullptr, w1.Node(), -1); },
          [](CTiUndoItem& g) { g.Add(17, kSet, Cy_XString("t1"), Cy_XString("id"), Cy_XString("t1"), Cy_XString("t2"), 0); },
          [](CTiUndoItem& g) { g.Add(17, kSet, Cy_XString("t2"), Cy_XString("text"), Cy_XString("x"), Cy_XString("y"), 0); }},
         "<L><Added><Tray id=\"t2\"/></Added><Edited/><Deleted/></L>"},
        {"areas outside the table and names that are no attribute",
         {[](CTiUndoItem& g) { g.Add(18, kSet, Cy_XString("p"), Cy_XString("text"), Cy_XString("a"), Cy_XString("b"), 0); },
          [](CTiUndoItem& g) { g.Add(1, kSet, Cy_XString("f"), Cy_XString("text"), Cy_XString("a"), Cy_XString("b"), 0); },
          [](CTiUndoItem& g) { g.Add(8, kSet, Cy_XString("v"), Cy_XString("a b"), Cy_XString("1"), Cy_XString("2"), 0); }},
         "<L><Added/><Edited><Variable id=\"v\"/></Edited><Deleted/></L>"},
    };
    for (const Case& c : cases) {
        // A fresh list and group for each case, because entries left by one would be merged with
        // the records of the next.
        ChangeList list;
        CTiUndoItem group;
        for (const auto& record : c.records)
            record(group);
        Forward(list, group);
        EXPECT_EQ(list.Text(), c.list) << c.what;
    }
}

// Saving after undoing past the save point: the groups taken back are
// walked last first, their creations listed as deleted.
TEST(ChangeListRecords, UndonePastTheSavePoint)
{
    Element w1("<Widget id=\"w1\"/>");
    Cy_ObjectPtrT<CTiFileItem> item(new CTiFileItem);
    auto* first = new CTiUndoItem;
    first->Add(16, kAdd, Named("w1").Get(), 0, nullptr, w1.Node(), -1);
    auto* second = new CTiUndoItem;
    // One group holding two records: the rename of the widget made by the group before it, and a
    // further addition.
    second->Add(16, kSet, Cy_XString("w1"), Cy_XString("id"), Cy_XString("w1"), Cy_XString("w9"), 0);
    // The element still says w1, but the entry is listed as w2: the id is taken from the object
    // and not from the element.
    second->Add(16, kAdd, Named("w2").Get(), 0, nullptr, w1.Node(), -1);
    item->GetUndoList().AddUndoItem(first, 1);
    item->GetUndoList().AddUndoItem(second, 1);

    ChangeList back;
    // The arguments are the saved and the present position, as indexes of the last group in
    // effect; -1 means that no group is. Going from 1 to -1 takes back group 1 and then group 0,
    // so w2 is listed before w9.
    BuildChangeList(item.Get(), 1, -1, back.Root());
    // w1 had been renamed w9 before the save: it is deleted under that id.
    EXPECT_EQ(back.Text(), "<L><Added/><Edited/><Deleted><Widget id=\"w2\"/><Widget id=\"w9\"/></Deleted></L>");
    ChangeList forward;
    // The same two groups walked forward: w1 is added and then renamed, which leaves a single
    // addition called w9, followed by w2.
    BuildChangeList(item.Get(), -1, 1, forward.Root());
    EXPECT_EQ(forward.Text(), "<L><Added><Widget id=\"w9\"/><Widget id=\"w2\"/></Added><Edited/><Deleted/></L>");
    ChangeList same;
    // With equal positions there is nothing to walk, and not even the three empty sections are
    // created.
    BuildChangeList(item.Get(), 1, 1, same.Root());
    EXPECT_EQ(same.Text(), "<L/>");
    // A save point beyond the list starts at its last group.
    ChangeList beyond;
    // 7 is brought down to 1, the last group. Only that group is taken back, as group 0 is still
    // in effect: w2 is deleted, and the widget saved as w9 is called w1 again.
    BuildChangeList(item.Get(), 7, 0, beyond.Root());
    EXPECT_EQ(beyond.Text(),
              "<L><Added/><Edited><Widget id=\"w1\" _oldid=\"w9\"/></Edited><Deleted><Widget id=\"w2\"/></Deleted></L>");
}

TEST(ChangeListRecords, FindChangeEntryMatchesIdsWithoutCase)
{
    Element edited("<Edited><Widget id=\"W2\" _oldid=\"w1\"/><Tray id=\"\"/><Dataset id=\"ds\"/></Edited>");
    _xmlNode* parent = edited.Node();
    // The last argument chooses the attribute compared: false looks at id, true at _oldid. That is
    // why "w1" is found only with true.
    EXPECT_EQ(FindChangeEntry(parent, "Widget", "w2", false), parent->children);
    EXPECT_EQ(FindChangeEntry(parent, "Widget", "W1", true), parent->children);
    EXPECT_EQ(FindChangeEntry(parent, "Widget", "w1", false), nullptr);
    // An empty element name matches an element of whatever name. Stepping to the third child works
    // because the text has no blanks between the elements, which would be nodes of their own.
    EXPECT_EQ(FindChangeEntry(parent, "", "DS", false), parent->children->next->next);
    // An empty id finds nothing, although the Tray entry has an empty id too.
    EXPECT_EQ(FindChangeEntry(parent, nullptr, "", false), nullptr);
    EXPECT_EQ(FindChangeEntry(nullptr, "Widget", "w2", false), nullptr);
}

struct RecordingViews : FormDesignViews {
    void UnSetWidgetBackground(const char* path) override { calls.push_back("unset " + Name(path)); }
    void SetWidgetBackground(const char* path, const char* image) override
    {
        calls.push_back("set " + Name(path) + " " + image);
    }
    // Keeps what follows the last slash, so the expected calls do not depend on the test folder.
    // Without a slash rfind gives npos, which plus one is 0, and the whole path is returned.
    static std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    std::vector<std::string> calls;
};

class AppliedChangeLists : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        // Written after the base SetUp and before a test calls Open, so that the open reads this
        // application. Only w1 has a background image; w2 shows its form without one.
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"a\"><Layout><Widget id=\"w1\" url=\"Base::f.jfdl\" "
                          "background_image=\"one.png\"/><Widget id=\"w2\" url=\"Base::g.jfdl\"/></Layout>"
                          "</Application></ADL>");
        model.SetFormDesignViews(&views);
        ASSERT_TRUE(model.AttachMessageWindow());
    }
    // Null when the tree has no such application or its data is of another type, so the tests
    // check the result before using it.
    CTiADLItem* Application() const
    {
        HTREEITEM item = Find(kItemApplication, "ADL 'a'");
        return item ? dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(item)) : nullptr;
    }
    RecordingViews views;
};

TEST_F(AppliedChangeLists, DeletedThenEditedThenAddedWidgetsOnly)
{
    ASSERT_TRUE(Open());
    CTiADLItem* adl = Application();
    ASSERT_TRUE(adl);
    auto* application = dynamic_cast<Cy_ApplicationObject*>(adl->GetObject());
    ASSERT_TRUE(application);
    ASSERT_TRUE(application->GetWidgets().Lookup("w1"));
    // Neither the Dataset called w1 nor the Tray called w2 may cause a call, though their ids are
    // those of real widgets. The url given for w1 is its saved one, while the application now
    // holds f.jfdl.
    Element list("<L><Added><Widget id=\"w2\"/><Dataset id=\"w1\"/></Added>"
                 "<Edited><Widget id=\"w1\" url=\"Base::g.jfdl\"/></Edited>"
                 "<Deleted><Widget id=\"gone\" url=\"Base::old.jfdl\"/><Tray id=\"w2\" url=\"Base::x.jfdl\"/></Deleted></L>");
    EXPECT_EQ(model.ApplyApplicationChangeList(adl, list.Node(), application), 1);
    // Deleted gives "unset old". Edited clears the saved form g, then clears f and sets its image
    // from the application. Added clears g for w2 and sets nothing, as w2 has no image.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"unset old.jfdl", "unset g.jfdl", "unset f.jfdl",
                                                     "set f.jfdl one.png", "unset g.jfdl"}));
    EXPECT_TRUE(application->GetWidgets().Lookup("w1"));

    // A list without its Deleted section is refused with 0, just like a missing application
    // object.
    Element incomplete("<L><Added/><Edited/></L>");
    EXPECT_EQ(model.ApplyApplicationChangeList(adl, incomplete.Node(), application), 0);
    EXPECT_EQ(model.ApplyApplicationChangeList(adl, list.Node(), nullptr), 0);
}

// A widget's url changed in the property pane and the application saved:
// the form that showed it loses the background, the new one gains it.
TEST_F(AppliedChangeLists, SavedApplicationMovesTheWidgetBackground)
{
    ASSERT_TRUE(Open());
    CTiADLItem* adl = Application();
    HTREEITEM widget = Find(kItemWidget, "w1");
    ASSERT_TRUE(adl && widget);
    auto row = std::make_unique<CTiPropGridItem>(CString("url"), CString("Base::g.jfdl").GetString());
    // Goes through the handler of the property pane, so the change is recorded for undo, and the
    // save builds its list from such records.
    ASSERT_EQ(model.OnPropertyChanged(model.GetTree().GetItemData(widget), row.get()), 0);
    ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(adl, 0), 0);
    // The calls have not been cleared since the views were created, so these three are the total
    // for opening, editing and saving.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"unset f.jfdl", "unset g.jfdl", "set g.jfdl one.png"}));
    // Saved again with nothing changed: nothing to bring.
    views.calls.clear();
    // The first save moved the save point to the present position, so the list built now has no
    // entries.
    ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(adl, 0), 0);
    EXPECT_TRUE(views.calls.empty());
}

} // namespace change_lists_test
