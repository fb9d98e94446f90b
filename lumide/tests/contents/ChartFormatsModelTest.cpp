// The chart formats model over the chart library's real classes: a new
// format filled with the class defaults, format and series ids, the
// formatid's pick, renames, deletes, the style text over two states and
// plain properties set on the object before the element.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumide/contents/core/ChartFormatsModel.h"
#include "platform/module/Module.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::ChartFormatsModel;

// Model() finds the chart by the id Chart00, so the two must change together. The layout holds no
// Formats element: each test hands its own text to Open.
constexpr char kChartLayout[] =
    "    <Layout>\n"
    "      <Chart id=\"Chart00\" left=\"10\" top=\"10\" width=\"200\" height=\"100\"/>\n"
    "    </Layout>\n";

class ChartFormatsModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kChartLayout); }
    void PrepareEngine() override
    {
        // A failed load leaves this function at the assert, so no classes are registered from an
        // empty module handle.
        plat::ModuleHandle module = plat::LoadModule("lumplot");
        ASSERT_TRUE(module);
        (void)scene->Global()->RegisterModuleClasses(module);
    }
    // Each call builds a separate model over the same form object and the fixture's host, so what
    // a model asks or reports is read back from contents.
    ChartFormatsModel Model() { return ChartFormatsModel(contents, scene->Global(), form->GetObjectByIDList(Cy_XString("Chart00"))); }
    // Gives "name#id" for each child in document order. Text nodes are skipped, so indentation
    // does not matter, and a child without an id reads as "name#".
    std::vector<std::string> Children(_xmlNode* parent)
    {
        std::vector<std::string> names;
        for (_xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child))
            names.push_back(std::string(reinterpret_cast<const char*>(child->name)) + "#" +
                            lumide::contents::xml::Attr(child, "id"));
        return names;
    }

    // Stands in for the user: a test queues replies in answers and reads what was asked or shown
    // from questions and boxes. As a fixture member it outlives the models local to the tests.
    TestHost contents;
};

TEST_F(ChartFormatsModelTest, ANewFormatGetsItsControlsWithClassDefaults)
{
    ChartFormatsModel model = Model();
    // With no format in the text, Open makes one itself and names it "default".
    ASSERT_TRUE(model.Open("<Formats/>", ""));
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"default"}));
    _xmlNode* format = xmlFirstElementChild(model.FormatsNode());
    // The order matters beyond the text: the first six places are the indexes Control and
    // ControlElement take, so 0 is the board, 2 the title, 4 the y2axis and 5 the yaxis. The
    // series set comes last and is no control.
    EXPECT_EQ(Children(format),
              (std::vector<std::string>{"ChartBoard#board", "ChartLegend#legend", "ChartTitle#title", "ChartAxis#xaxis",
                                        "ChartAxis#y2axis", "ChartAxis#yaxis", "ChartSeriesSet#seriesset"}));
    // A class default read back is not written: an axis's 0 bounds would be
    // bounds set.
    EXPECT_EQ(formdesigner_test::NodeText(model.ControlElement(4)), "<ChartAxis id=\"y2axis\" style=\"\"/>");
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(model.Control(i), nullptr) << i;
        // The element holds what a fresh object of the class writes.
        _xmlNode* fresh = xmlNewDocNode(format->doc, nullptr, model.ControlElement(i)->name, nullptr);
        // Whole element texts are compared below, so attribute order counts: the id goes in before
        // the object writes its own attributes.
        lumide::contents::xml::SetAttr(fresh, "id", ChartFormatsModel::kControlNames[i]);
        lumide::contents::WriteObjectNode(fresh, model.Control(i));
        EXPECT_EQ(formdesigner_test::NodeText(model.ControlElement(i)), formdesigner_test::NodeText(fresh));
        // The fresh node was made for the document but never linked into its tree, so freeing the
        // document would not free it.
        xmlFreeNode(fresh);
        // Walks the attributes actually written, since an unset value turned into text would show
        // up as one of these two words.
        for (xmlAttr* attribute = model.ControlElement(i)->properties; attribute; attribute = attribute->next) {
            const std::string value = lumide::contents::xml::Attr(model.ControlElement(i), reinterpret_cast<const char*>(attribute->name));
            EXPECT_TRUE(value != "undefined" && value != "null") << attribute->name << " of " << i << " is unset";
        }
    }
}

TEST_F(ChartFormatsModelTest, FormatAndSeriesIds)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "nothing"));
    EXPECT_EQ(model.CurrentFormat(), "default") << "a formatid naming no format picks the first";
    // The new format becomes the current one, so the two series added next land in format00 and
    // not in default.
    EXPECT_EQ(model.AddFormat(false), "format00");
    EXPECT_EQ(model.AddSeries(), "chartseries00");
    EXPECT_EQ(model.AddSeries(), "chartseries01");
    // A series id must be non-empty and unlike the other series' ids; a refusal leaves the entry
    // as it was.
    EXPECT_FALSE(model.RenameSeries(1, "chartseries00"));
    EXPECT_FALSE(model.RenameSeries(1, ""));
    EXPECT_TRUE(model.RenameSeries(1, "amount"));
    // The lowest free number is taken, not the count: with chartseries00 and amount in the list,
    // 01 is free again, and the new entry stands at index 2.
    EXPECT_EQ(model.AddSeries(), "chartseries01") << "the renamed entry frees its name";
    model.DeleteSeries(2);
    EXPECT_EQ(lumide::contents::xml::Attr(model.SeriesElement(1), "id"), "amount");
    // true copies the current format, here format00 with its two series, and selects the copy.
    EXPECT_EQ(model.AddFormat(true), "format01");
    EXPECT_EQ(model.SeriesCount(), 2) << "a copy holds every child";
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"default", "format00", "format01"}));

    struct Row {
        std::string name, message;
    };
    // The current format is format01, so the first row shows that renaming a format to its own id
    // is also refused as a duplicate.
    for (const Row& row : std::vector<Row>{{"format01", "ID 'format01' is already exist."},
                                           {"default", "ID 'default' is already exist."},
                                           {"", "ID is empty. Enter ID"}}) {
        EXPECT_EQ(model.RenameFormat(row.name), row.message);
        EXPECT_EQ(model.CurrentFormat(), "format01");
    }
    // RenameFormat answers with a message, and an empty one means success. Here just the refusal
    // is checked, not its wording.
    EXPECT_NE(model.RenameFormat("1x"), "");
    EXPECT_EQ(model.RenameFormat("look"), "");
    // A rename keeps the format's place in the list.
    EXPECT_EQ(model.FormatIds().back(), "look");

    // DeleteFormat removes the current format; its argument is the id in use, not the one to
    // delete. Passing "look" while look is current brings the question, and the queued "no" keeps
    // it. Passing "default" then deletes look, and the current format falls back to the first,
    // default.
    contents.answers = {false};
    EXPECT_FALSE(model.DeleteFormat("look"));
    EXPECT_EQ(contents.questions.back(), "Confirm: This format is being used. Do you want to delete?");
    EXPECT_TRUE(model.DeleteFormat("default"));
    EXPECT_EQ(model.CurrentFormat(), "default");
    // With default and format00 left, this deletes format00. The next call finds one format and
    // refuses.
    EXPECT_TRUE(model.SelectFormat("format00"));
    EXPECT_TRUE(model.DeleteFormat(""));
    EXPECT_FALSE(model.DeleteFormat("")) << "the last format stays";
}

TEST_F(ChartFormatsModelTest, OnlyFormatElementsAreFormats)
{
    // A stray element after the formats is neither a tab nor a format that
    // a delete may leave as the last one.
    ChartFormatsModel model = Model();
    // The formatid matches the stray element's id alone, so the pick falls back to the first real
    // format.
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/><ForFrddddmat id=\"format01\"/></Formats>", "format01"));
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"default"}));
    EXPECT_EQ(model.CurrentFormat(), "default");
    EXPECT_FALSE(model.SelectFormat("format01"));
    EXPECT_FALSE(model.DeleteFormat("")) << "the only real format stays";
    EXPECT_EQ(model.RenameFormat("default"), "ID 'default' is already exist.");
    // From here a real format and the stray element share the id format01, which is why the next
    // new format can still be format00.
    EXPECT_EQ(model.RenameFormat("format01"), "") << "the stray element holds no format id";
    EXPECT_EQ(model.AddFormat(false), "format00");
    // The format just added is current, so it is the one that goes.
    EXPECT_TRUE(model.DeleteFormat(""));
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"format01"}));
    EXPECT_EQ(Children(model.FormatsNode()).back(), "ForFrddddmat#format01") << "the stray element is kept as written";
}

TEST_F(ChartFormatsModelTest, OnlySeriesElementsAreSeries)
{
    // A stray element in the series set is no series: the list, a delete
    // and a rename reach the real ones only.
    ChartFormatsModel model = Model();
    // The stray element stands before the series, so a series index that counted all children
    // would reach the wrong element at 0.
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"><ChartSeriesSet id=\"seriesset\">"
                           "<Stray id=\"x\"/><ChartSeries id=\"chartseries00\"/></ChartSeriesSet></Format></Formats>",
                           "default"));
    ASSERT_EQ(model.SeriesCount(), 1);
    EXPECT_EQ(lumide::contents::xml::Attr(model.SeriesElement(0), "id"), "chartseries00");
    EXPECT_TRUE(model.RenameSeries(0, "x")) << "the stray element's id is no series id";
    model.DeleteSeries(0);
    EXPECT_EQ(model.SeriesCount(), 0);
    EXPECT_EQ(model.SeriesElement(0), nullptr);
    const std::string text = model.FormatsText();
    EXPECT_NE(text.find("<Stray id=\"x\"/>"), std::string::npos) << text;
    // The search text cannot match the enclosing set, whose name goes on with "Set" before its id.
    EXPECT_EQ(text.find("ChartSeries id="), std::string::npos) << text;
}

TEST_F(ChartFormatsModelTest, StyleTextOverStatesAndPlainProperties)
{
    // The path is a\.b.c once the C++ escape is read: a backslash keeps the dot inside a name, and
    // a bare dot splits.
    EXPECT_EQ(lumide::contents::SplitPropertyPath("a\\.b.c"), (std::vector<std::string>{"a.b", "c"}));
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "default"));
    ASSERT_EQ(model.AddSeries(), "chartseries00");
    // The object and its element are passed together below: the object supplies the values it has
    // read, and the element receives the text.
    Cy_Object* series = model.Series(0);
    _xmlNode* element = model.SeriesElement(0);
    // An empty state name means the normal state, whose value is written without a state block.
    ASSERT_TRUE(model.ApplyStyleChange(series, element, "style.selectcolor", "#ff0000", ""));
    ASSERT_TRUE(model.ApplyStyleChange(series, element, "style.selectcolor", "#0000ff", "mouseover"));

    // The two colours differ in form: the normal one comes back as the object reads it, with ff
    // added, while the mouseover one stays as typed.
    EXPECT_EQ(lumide::contents::xml::Attr(element, "style"),
              "selectcolor:#ff0000ff; :mouseover {selectcolor:#0000ff;}");
    // The normal state's own reading, as the object keeps it.
    EXPECT_EQ(lumide::contents::MakeStyleText(series, "selectcolor", "mouseover", "#00ff00"),
              "selectcolor:#ff0000ff; :mouseover {selectcolor:#00ff00;}");
    const std::string text = model.FormatsText();
    // rfind from position 0 that answers 0 is a starts-with test; it pins the line breaks and the
    // two-space indent.
    EXPECT_EQ(text.rfind("<Formats>\n  <Format id=\"default\">", 0), 0u) << text;
}

}  // namespace contents_test

namespace {

// An object whose "size" takes digits only.
class DigitsOnly : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_size(Cy_Variant& out) const
    {
        out = Cy_Variant(Cy_XString(m_size.c_str()));
        return 0;
    }
    // Answers 0 when the value is taken and -1 when refused, leaving m_size untouched. An empty
    // text is refused, and so is "12a", where the search stops at the a.
    int32_t set_size(const Cy_Variant& value)
    {
        const std::string text = value.Deref().ToString().GetString();
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        m_size = text;
        return 0;
    }

private:
    std::string m_size;
};

}  // namespace

namespace contents_test {

const _MAP_OBJPROP_INFO kDigitsRows[] = {CyPropRow<&DigitsOnly::get_size, &DigitsOnly::set_size>("size", 0)};

}  // namespace contents_test

// Stands outside contents_test, at the same level as the class, and pairs with the declaring macro
// inside it. The empty span means the class offers no methods.
CY_IMPLEMENT_MEMBER_MAPS(DigitsOnly, Cy_Object, contents_test::kDigitsRows, std::span<const _MAP_OBJMETHOD_INFO>())

namespace contents_test {

using lumide::contents::xml::Attr;

TEST_F(ChartFormatsModelTest, APlainValueTheObjectRefusesNeverReachesTheElement)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "default"));
    _xmlNode* title = model.ControlElement(2);
    // The test object has no tie to the title element. It is there to refuse a value, which shows
    // that the object's answer decides whether the element is written.
    Cy_ObjectPtrT<DigitsOnly> digits(new DigitsOnly);
    EXPECT_FALSE(model.SetPlainProperty(digits.Get(), title, "size", "12a"));
    EXPECT_EQ(Attr(title, "size"), "") << "the element is written only after the object took the value";
    EXPECT_TRUE(model.SetPlainProperty(digits.Get(), title, "size", "12"));
    EXPECT_EQ(Attr(title, "size"), "12");
    EXPECT_TRUE(model.SetPlainProperty(model.Control(2), title, "text", "Totals"));
    EXPECT_EQ(Attr(title, "text"), "Totals");
}

TEST_F(ChartFormatsModelTest, APartOfAStyleValueObject)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "default"));
    Cy_Object* board = model.Control(0);
    _xmlNode* element = model.ControlElement(0);
    // "enabled" is written like the normal state: the text starts with the property itself, not
    // with a state block.
    ASSERT_TRUE(model.ApplyStyleChange(board, element, "style.background.color", "#112233", "enabled"));
    const std::string colour = Attr(element, "style");
    EXPECT_EQ(colour.rfind("background:", 0), 0u) << colour;
    EXPECT_NE(colour.find("#112233"), std::string::npos) << colour;
    // One edge size stands for both; the colour set before stays.
    ASSERT_TRUE(model.ApplyStyleChange(board, element, "style.background.imageedge", "3", ""));
    const std::string edge = Attr(element, "style");
    EXPECT_NE(edge.find("3,3"), std::string::npos) << edge;
    EXPECT_NE(edge.find("#112233"), std::string::npos) << edge;
    EXPECT_FALSE(model.ApplyStyleChange(board, element, "style.background.nosuchpart", "1", ""));
    EXPECT_EQ(Attr(element, "style"), edge) << "a refused part changes nothing";
    // Another state starts from what the part shows there.
    ASSERT_TRUE(model.ApplyStyleChange(board, element, "style.background.color", "#445566", "mouseover"));
    const std::string over = Attr(element, "style");
    // The normal part must stay exactly as it was, with the mouseover block added after it.
    EXPECT_EQ(over.rfind(edge + " :mouseover {background:", 0), 0u) << over;
    EXPECT_NE(over.find("#445566"), std::string::npos) << over;
}

TEST_F(ChartFormatsModelTest, TheStatusCombo)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "default"));
    ASSERT_EQ(model.AddSeries(), "chartseries00");
    Cy_Object* series = model.Series(0);
    const std::vector<lumide::contents::ChartStatusEntry> entries = lumide::contents::ChartStatusEntries(series);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "enabled");
    EXPECT_EQ(entries[0].code, 1);
    EXPECT_EQ(lumide::contents::ChartCurrentStatus(series), 1);
    const auto mouseover = std::find_if(entries.begin(), entries.end(),
                                        [](const lumide::contents::ChartStatusEntry& e) { return e.name == "mouseover"; });
    ASSERT_NE(mouseover, entries.end());
    EXPECT_EQ(lumide::contents::ChooseChartStatus(series, *mouseover), "mouseover");
    EXPECT_EQ(lumide::contents::ChartCurrentStatus(series), mouseover->code) << "the object takes the state";
    // The entry has no name, so the answer "enabled" is found from code 1.
    EXPECT_EQ(lumide::contents::ChooseChartStatus(series, {"", 1}), "enabled");
    EXPECT_TRUE(lumide::contents::ChartStatusEntries(nullptr).empty());
}

TEST_F(ChartFormatsModelTest, TheSourcePage)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/><Format id=\"other\"/></Formats>", "other"));
    // Entering the source page drops the control objects, so pointers taken from Control before
    // this must not be used afterwards.
    const std::string text = model.EnterSource();
    EXPECT_EQ(text, model.FormatsText());
    EXPECT_EQ(model.Control(0), nullptr) << "the pages' objects are released";

    // The inner Format is never closed, so this fails in the parser; the next text parses but has
    // the wrong root, which gives the fixed message.
    EXPECT_FALSE(model.LeaveSource("<Formats><Format id=\"x\"></Formats>"));
    ASSERT_EQ(contents.boxes.size(), 1u);
    EXPECT_EQ(contents.boxes[0].rfind("Error/16: ", 0), 0u);
    EXPECT_GT(contents.boxes[0].size(), std::string("Error/16: ").size()) << "the parser's message";
    EXPECT_EQ(model.FormatsText(), text) << "the document stays";
    EXPECT_FALSE(model.LeaveSource("<Format id=\"x\"/>"));
    EXPECT_EQ(contents.boxes.back(), "Error/16: <Formats> tag does not match.");
    EXPECT_EQ(model.FormatsText(), text);

    // A format added in the text shows as a tab; the current one stays.
    const std::string added = "<Formats><Format id=\"default\"/><Format id=\"other\"/><Format id=\"new\"/></Formats>";
    // The two refusals left the model on the source page, so it can be left now without entering
    // again.
    ASSERT_TRUE(model.LeaveSource(added));
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"default", "other", "new"}));
    EXPECT_EQ(model.CurrentFormat(), "other");
    EXPECT_NE(model.Control(5), nullptr) << "the current format is loaded again";
    // The current format gone: the first.
    (void)model.EnterSource();
    ASSERT_TRUE(model.LeaveSource("<Formats><Format id=\"new\"/></Formats>"));
    EXPECT_EQ(model.CurrentFormat(), "new");
}

TEST_F(ChartFormatsModelTest, ReadOnlyEditsNothing)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/><Format id=\"other\"/></Formats>", "default"));
    // Added before the switch to read-only, which would refuse it, so that DeleteSeries has
    // something to leave alone.
    ASSERT_EQ(model.AddSeries(), "chartseries00");
    model.SetReadOnly(true);
    const std::string before = model.FormatsText();
    Cy_Object* board = model.Control(0);
    EXPECT_FALSE(model.CanOpenFormatMenu());
    // Selecting is refused too, although it would edit no text. The same board pointer afterwards
    // shows that the controls were not rebuilt.
    EXPECT_FALSE(model.SelectFormat("other"));
    EXPECT_EQ(model.Control(0), board) << "the pages are not reloaded";
    EXPECT_EQ(model.AddFormat(false), "");
    EXPECT_FALSE(model.DeleteFormat(""));
    EXPECT_NE(model.RenameFormat("look"), "");
    EXPECT_EQ(model.AddSeries(), "");
    // Returns nothing, so the unchanged text and the series count below are what show the refusal.
    model.DeleteSeries(0);
    EXPECT_FALSE(model.SetPlainProperty(board, model.ControlElement(0), "visible", "false"));
    EXPECT_FALSE(model.ApplyStyleChange(board, model.ControlElement(0), "style.color", "#ff0000", ""));
    EXPECT_EQ(model.FormatsText(), before);
    EXPECT_EQ(model.SeriesCount(), 1);
    // Refusals in read-only mode are silent: callers learn of them from the return values, not
    // from a message box.
    EXPECT_TRUE(contents.boxes.empty());
}

}  // namespace contents_test
