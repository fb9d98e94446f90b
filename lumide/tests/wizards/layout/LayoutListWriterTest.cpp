// Writing layout lists back over small form definitions, the design view's
// end recorded: renames in place, removals and additions with one record
// each and one closing per OK, emptied attributes removed, nothing written
// without a change or without a design view, the form's default layout made
// on OK, and a component's default sub-layout resized or made.
#include "lumide/wizards/core/layout/LayoutListWriter.h"

#include "tests/wizards/screen/RecordedMessages.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lumide::wizards;
using wizard_test_support::RecordedMessages;

namespace LayoutListWriterTest {

using Lines = std::vector<std::string>;

// A null element is written as "-", so a record shows which side is absent: an addition reads "13
// - <Layout .../>" and a removal "13 <Layout .../> -".
std::string Text(_xmlNode* element)
{
    Cy_XString out;
    if (element)
        Cy_XmlNode(element).SaveXML_NODECL(out, 0);
    return element ? out.GetString() : "-";
}

// Turns each call of the writer into a line of text, so a test can compare number, order and
// content of the records in one go. The two lists are kept apart, so they do not tell how records
// and closings were interleaved.
class RecordingSite : public LayoutListWriteSite {
public:
    bool HasDesignView() override { return view; }
    void RecordLayout(int action, _xmlNode* before, _xmlNode* after) override
    {
        // The elements are serialised during the call. Keeping the pointers instead would show
        // whatever the elements hold later, and a removed element might be gone by the time of the
        // comparison.
        records.push_back(std::to_string(action) + " " + Text(before) + " " + Text(after));
    }
    void RecordLayoutAttr(const char* name, const CString& before, const CString& after) override
    {
        // The leading 12 is put in here, not passed by the writer, and marks a record of a single
        // attribute. A width going from 320 to 360 is kept as "12 width 320 360".
        records.push_back("12 " + std::string(name) + " " + before.ToUtf8() + " " + after.ToUtf8());
    }
    // One entry per call, so comparing with a list of one entry also proves that the writer closed
    // exactly once.
    void Finish(bool formLayouts) override { finished.push_back(formLayouts ? "form" : "component"); }
    // True unless a test clears it, which takes the writer down its path without a design view.
    bool view = true;
    Lines records;
    Lines finished;
};

// Owns the parsed document. The element pointers handed out point into it, so they may be used
// only while the Form lives.
struct Form {
    explicit Form(const std::string& version, const std::string& body) : doc(new Cy_XmlDoc())
    {
        // The version decides where layouts are looked for: below 1.4 directly under the form,
        // from 1.4 on inside `Layouts`. The id stays "f" because Body() cuts off the opening tag
        // by its exact length.
        const std::string text = "<FDL version=\"" + version + "\"><Form id=\"f\">" + body + "</Form></FDL>";
        EXPECT_TRUE(doc->LoadXML(text.c_str(), -1));
    }
    _xmlNode* Element() const { return Cy_XmlNode(doc->GetRootNode()).GetChild("Form", 0); }
    // Falls back to the form itself when it has no `Layouts` child, so the same call gives the
    // table its list for a 1.3 form and for a newer one.
    _xmlNode* Layouts() const
    {
        _xmlNode* layouts = Cy_XmlNode(Element()).GetChild("Layouts", 0);
        return layouts ? layouts : Element();
    }
    // Gives the markup between the form's tags, so the expected texts need not repeat them.
    std::string Body() const
    {
        std::string text = Text(Element());
        // The opening tag has 13 characters and the closing one 7, together 20. A form without
        // children is saved as one self-closing tag of 14 characters, fails this test and counts
        // as an empty body.
        if (text.size() < 20 || text.compare(text.size() - 7, 7, "</Form>") != 0)
            return "";
        return text.substr(std::string("<Form id=\"f\">").size(), text.size() - 20);
    }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// The first layout has no name, which makes it the default one, and it gets no row in Layouts
// mode: row 0 is "Wide" and row 1 is "Small". The step count and the buttons are there to show
// that an edit leaves the rest of an element intact.
constexpr char kLayouts[] =
    "<Layouts><Layout width=\"400\" height=\"300\"><Button id=\"A\"/></Layout>"
    "<Layout name=\"Wide\" screenid=\"Tab\" width=\"1280\" height=\"800\" description=\"big\" stepcount=\"2\">"
    "<Button id=\"A\" left=\"5\"/></Layout>"
    "<Layout name=\"Small\" width=\"240\" height=\"320\"/></Layouts>";

TEST(LayoutListWriter, FormLayoutsAreWrittenBackWithOneRecordEach)
{
    const std::string wide = "<Layout name=\"Wide\" screenid=\"Tab\" width=\"1280\" height=\"800\" description=\"big\" "
                             "stepcount=\"2\"><Button id=\"A\" left=\"5\"/></Layout>";
    const std::string small = "<Layout name=\"Small\" width=\"240\" height=\"320\"/>";
    const std::string base = "<Layouts><Layout width=\"400\" height=\"300\"><Button id=\"A\"/></Layout>";
    // An empty `records` stands for an edit that changes nothing. It also sets the expected return
    // value to 0 and the expected closings to none.
    struct Row {
        const char* name;
        std::function<void(LayoutListTable&)> edit;
        std::string body;  // the form's body after OK
        Lines records;
    } rows[] = {
        {"rename in place",
         [](LayoutListTable& t) { t.ValueChanged(0, 0, u"Broad"); },
         base +
             "<Layout name=\"Broad\" screenid=\"Tab\" width=\"1280\" height=\"800\" description=\"big\" "
             "stepcount=\"2\"><Button id=\"A\" left=\"5\"/></Layout>" + small + "</Layouts>",
         {"13 " + wide +
          " <Layout name=\"Broad\" screenid=\"Tab\" width=\"1280\" height=\"800\" description=\"big\" "
          "stepcount=\"2\"><Button id=\"A\" left=\"5\"/></Layout>"}},
        {"delete one, add one",
         [](LayoutListTable& t) {
             // Deleting works on the selection and takes no row number, so the "Wide" row has to
             // be selected first.
             t.SelectCell(0, 2);
             t.DeleteSelectedRows();
             // No layout of the form has a numbered name, so the new one is called Layout00. It is
             // written after "Small", at the end of the list.
             t.AddLayout(1024, 768);
         },
         base + small + "<Layout name=\"Layout00\" width=\"1024\" height=\"768\"/></Layouts>",
         {"13 " + wide + " -", "13 - <Layout name=\"Layout00\" width=\"1024\" height=\"768\"/>"}},
        {"description and screen id emptied",
         [](LayoutListTable& t) {
             // Two edits of one row still make one record. Both attributes are taken off the
             // element, not written as empty strings.
             t.ValueChanged(0, 4, u"");
             t.ValueChanged(0, 1, u"");
         },
         base + "<Layout name=\"Wide\" width=\"1280\" height=\"800\" stepcount=\"2\"><Button id=\"A\" left=\"5\"/>"
                "</Layout>" + small + "</Layouts>",
         {"13 " + wide + " <Layout name=\"Wide\" width=\"1280\" height=\"800\" stepcount=\"2\"><Button id=\"A\" "
                         "left=\"5\"/></Layout>"}},
        {"a size typed as it was", [](LayoutListTable& t) { t.ValueChanged(1, 2, u"0240"); }, std::string(kLayouts), {}},
    };
    // Form, table and site are made anew for each row, so no edit or record carries over to the
    // next one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Form form("1.5", kLayouts);
        RecordedMessages messages;
        LayoutListTable table(LayoutListMode::Layouts, messages);
        table.Load(form.Layouts());
        row.edit(table);
        RecordingSite site;
        // The result tells whether anything was written, not how much: the row that deletes one
        // layout and adds another has two records and still expects 1.
        EXPECT_EQ(row.records.empty() ? 0 : 1, ApplyLayouts(table, form.Element(), site));
        EXPECT_EQ(row.body, form.Body());
        EXPECT_EQ(row.records, site.records);
        EXPECT_EQ(row.records.empty() ? Lines{} : Lines{"form"}, site.finished);
    }
}

// Making the default layout does not depend on the design view, whereas writing the rows does. The
// same table is applied twice to show that the attempt without a view leaves its pending row in
// place.
TEST(LayoutListWriter, WithoutADesignViewOnlyTheDefaultLayoutIsMade)
{
    // A form below 1.4 keeps its layouts directly under the form.
    Form form("1.3", "<Script/>");
    RecordedMessages messages;
    LayoutListTable table(LayoutListMode::Layouts, messages);
    table.Load(form.Layouts());
    table.AddLayout(1024, 768);
    // The default layout is made because the table has a row, the one just added. It takes the
    // size passed in, 400x300, and gets no name.
    EXPECT_EQ(1, CreateDefaultFormLayout(form.Element(), table, 400, 300));
    EXPECT_EQ(0, CreateDefaultFormLayout(form.Element(), table, 400, 300));  // once only
    RecordingSite site;
    site.view = false;
    // With no view the call returns 0 before touching the form, so Layout00 is not in the body
    // checked next.
    EXPECT_EQ(0, ApplyLayouts(table, form.Element(), site));
    EXPECT_EQ("<Script/><Layout width=\"400\" height=\"300\"/>", form.Body());
    EXPECT_TRUE(site.records.empty());
    EXPECT_TRUE(site.finished.empty());

    // With the view the new layout follows the default one, under the form.
    site.view = true;
    // The row added before the refused call still counts as new, so no second edit is needed to
    // get it written.
    EXPECT_EQ(1, ApplyLayouts(table, form.Element(), site));
    EXPECT_EQ("<Script/><Layout width=\"400\" height=\"300\"/><Layout name=\"Layout00\" width=\"1024\" height=\"768\"/>",
              form.Body());

    // No rows: nothing to make.
    Form empty("1.5", "");
    // This table is never loaded or added to, so it has no rows. The body stays empty, which also
    // shows that no bare `Layouts` element was left behind in the 1.5 form.
    LayoutListTable none(LayoutListMode::Layouts, messages);
    EXPECT_EQ(0, CreateDefaultFormLayout(empty.Element(), none, 400, 300));
    EXPECT_EQ("", empty.Body());
}

// In SubLayouts mode the unnamed default layout has a row of its own, row 0, and its size can be
// edited there. The three blocks cover a default that exists, one that has to be made, and a table
// without changes.
TEST(LayoutListWriter, SubLayoutsRecordTheDefaultsSizeAndMakeAMissingDefault)
{
    RecordedMessages messages;
    {
        Form form("1.5", "<Layouts><Layout width=\"320\" height=\"480\"/><Layout name=\"Narrow\" width=\"100\" "
                         "height=\"90\"/></Layouts>");
        LayoutListTable table(LayoutListMode::SubLayouts, messages);
        table.Load(form.Layouts());
        // The columns differ from Layouts mode: there is no screen column, so width is column 1
        // here and column 2 there.
        table.ValueChanged(0, 1, u"360");
        table.ValueChanged(0, 2, u"640");
        table.ValueChanged(1, 0, u"Thin");
        RecordingSite site;
        // The component's size, 500x400, has no effect here because a default layout exists. It
        // ends up with the typed 360x640.
        EXPECT_EQ(1, ApplySubLayouts(table, form.Element(), 500, 400, site));
        // The default layout's size is recorded as one attribute change for width and one for
        // height. The named sub-layout is recorded as a whole element before and after, under 16
        // where form layouts use 13.
        EXPECT_EQ((Lines{"12 width 320 360", "12 height 480 640",
                         "16 <Layout name=\"Narrow\" width=\"100\" height=\"90\"/> <Layout name=\"Thin\" width=\"100\" "
                         "height=\"90\"/>"}),
                  site.records);
        EXPECT_EQ((Lines{"component"}), site.finished);
        EXPECT_EQ("<Layouts><Layout width=\"360\" height=\"640\"/><Layout name=\"Thin\" width=\"100\" height=\"90\"/>"
                  "</Layouts>",
                  form.Body());
    }
    {
        // No layout at all: the default one is made of the component's size
        // and kept, recorded as added before the new sub-layout.
        Form form("1.5", "<Layouts/>");
        LayoutListTable table(LayoutListMode::SubLayouts, messages);
        table.Load(form.Layouts());
        // The table holds only this new row, yet the writer also adds the default layout in front
        // of it, so that a named sub-layout does not stand alone.
        table.AddLayout(200, 100);
        RecordingSite site;
        EXPECT_EQ(1, ApplySubLayouts(table, form.Element(), 500, 400, site));
        EXPECT_EQ((Lines{"16 - <Layout width=\"500\" height=\"400\"/>",
                         "16 - <Layout name=\"SubLayout00\" width=\"200\" height=\"100\"/>"}),
                  site.records);
        EXPECT_EQ("<Layouts><Layout width=\"500\" height=\"400\"/><Layout name=\"SubLayout00\" width=\"200\" "
                  "height=\"100\"/></Layouts>",
                  form.Body());
    }
    {
        // Nothing changed: nothing recorded, nothing closed.
        Form form("1.5", "<Layouts><Layout width=\"320\" height=\"480\"/></Layouts>");
        LayoutListTable table(LayoutListMode::SubLayouts, messages);
        table.Load(form.Layouts());
        RecordingSite site;
        // Loading alone does not mark a row as changed, so pressing OK in an untouched dialog has
        // no effect.
        EXPECT_EQ(0, ApplySubLayouts(table, form.Element(), 500, 400, site));
        EXPECT_TRUE(site.records.empty());
        EXPECT_TRUE(site.finished.empty());
    }
    // The three tables share this message list, so one check proves that none of the edits above
    // was refused with a message.
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace LayoutListWriterTest

namespace LayoutListWriterTest {

// Covers the source of the list the dialogs edit and, at the end, the path from that copy back to
// the real form.
TEST(LayoutListWriter, TheDialogsEditACopyOfTheList)
{
    // From 1.4 on the copy is of `Layouts`, appended to the real form when
    // missing; below 1.4 of the owner itself.
    Form newer("1.5", "<Layout width=\"1\"/>");
    // One document takes all the copies in turn, so each returned list is checked before the next
    // call and not used after it.
    Cy_ObjectPtrT<Cy_XmlDoc> copy(new Cy_XmlDoc());
    _xmlNode* list = CopyLayoutList(newer.Element(), *copy);
    EXPECT_EQ("<Layouts/>", Text(list));
    // The call changes the real form too: the empty `Layouts` now stands behind the layout that
    // was already there.
    EXPECT_EQ("<Layout width=\"1\"/><Layouts/>", newer.Body());
    Form filled("1.4", kLayouts);
    // Version 1.4 is the boundary and already counts as newer, so only `Layouts` is copied,
    // without the form around it.
    EXPECT_EQ(std::string(kLayouts), Text(CopyLayoutList(filled.Element(), *copy)));
    Form older("1.3", "<Layout name=\"a\"/>");
    EXPECT_EQ("<Form id=\"f\"><Layout name=\"a\"/></Form>", Text(CopyLayoutList(older.Element(), *copy)));
    EXPECT_EQ(nullptr, CopyLayoutList(nullptr, *copy));

    // A layout left directly under a newer form is not in the list the
    // dialog showed, so its OK leaves it alone.
    Form stray("1.5", "<Layout name=\"stray\" width=\"1\" height=\"1\"/>");
    RecordedMessages messages;
    LayoutListTable table(LayoutListMode::Layouts, messages);
    // The table is loaded from the copy, while ApplyLayouts below gets the real form.
    table.Load(CopyLayoutList(stray.Element(), *copy));
    EXPECT_EQ(0, table.RowCount());
    RecordingSite site;
    // The `Layouts` element appended by the copy call is not a change of the table, so the result
    // is 0 and nothing is recorded.
    EXPECT_EQ(0, ApplyLayouts(table, stray.Element(), site));
    EXPECT_EQ("<Layout name=\"stray\" width=\"1\" height=\"1\"/><Layouts/>", stray.Body());
    EXPECT_TRUE(site.records.empty());
}

}  // namespace LayoutListWriterTest
