// The chart formats model over the chart library's real classes: a new
// format filled with the class defaults, format and series ids, the
// formatid's pick, renames, deletes, the style text over two states and
// plain properties set on the object before the element.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumide/contents/core/ChartFormatsModel.h"
#include "platform/module/Module.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::ChartFormatsModel;

constexpr char kChartLayout[] =
    "    <Layout>\n"
    "      <Chart id=\"Chart00\" left=\"10\" top=\"10\" width=\"200\" height=\"100\"/>\n"
    "    </Layout>\n";

class ChartFormatsModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kChartLayout); }
    void PrepareEngine() override
    {
        plat::ModuleHandle module = plat::LoadModule("lumplot");
        ASSERT_TRUE(module);
        (void)scene->Global()->RegisterModuleClasses(module);
    }
    ChartFormatsModel Model() { return ChartFormatsModel(contents, scene->Global(), form->GetObjectByIDList(Cy_XString("Chart00"))); }
    std::vector<std::string> Children(_xmlNode* parent)
    {
        std::vector<std::string> names;
        for (_xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child))
            names.push_back(std::string(reinterpret_cast<const char*>(child->name)) + "#" +
                            lumide::contents::xml::Attr(child, "id"));
        return names;
    }

    TestHost contents;
};

TEST_F(ChartFormatsModelTest, ANewFormatGetsItsControlsWithClassDefaults)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats/>", ""));
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"default"}));
    _xmlNode* format = xmlFirstElementChild(model.FormatsNode());
    EXPECT_EQ(Children(format),
              (std::vector<std::string>{"ChartBoard#board", "ChartLegend#legend", "ChartTitle#title", "ChartAxis#xaxis",
                                        "ChartAxis#y2axis", "ChartAxis#yaxis", "ChartSeriesSet#seriesset"}));
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(model.Control(i), nullptr) << i;
        // The element holds what a fresh object of the class writes.
        _xmlNode* fresh = xmlNewDocNode(format->doc, nullptr, model.ControlElement(i)->name, nullptr);
        lumide::contents::xml::SetAttr(fresh, "id", ChartFormatsModel::kControlNames[i]);
        lumide::contents::WriteObjectNode(fresh, model.Control(i));
        EXPECT_EQ(formdesigner_test::NodeText(model.ControlElement(i)), formdesigner_test::NodeText(fresh));
        xmlFreeNode(fresh);
    }
}

TEST_F(ChartFormatsModelTest, FormatAndSeriesIds)
{
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "nothing"));
    EXPECT_EQ(model.CurrentFormat(), "default") << "a formatid naming no format picks the first";
    EXPECT_EQ(model.AddFormat(false), "format00");
    EXPECT_EQ(model.AddSeries(), "chartseries00");
    EXPECT_EQ(model.AddSeries(), "chartseries01");
    EXPECT_EQ(model.AddFormat(true), "format01");
    EXPECT_EQ(model.SeriesCount(), 2) << "a copy holds every child";
    EXPECT_EQ(model.FormatIds(), (std::vector<std::string>{"default", "format00", "format01"}));

    struct Row {
        std::string name, message;
    };
    for (const Row& row : std::vector<Row>{{"format01", "ID 'format01' is already exist."},
                                           {"default", "ID 'default' is already exist."},
                                           {"", "ID is empty. Enter ID"}}) {
        EXPECT_EQ(model.RenameFormat(row.name), row.message);
        EXPECT_EQ(model.CurrentFormat(), "format01");
    }
    EXPECT_NE(model.RenameFormat("1x"), "");
    EXPECT_EQ(model.RenameFormat("look"), "");
    EXPECT_EQ(model.FormatIds().back(), "look");

    contents.answers = {false};
    EXPECT_FALSE(model.DeleteFormat("look"));
    EXPECT_EQ(contents.questions.back(), "Confirm: This format is being used. Do you want to delete?");
    EXPECT_TRUE(model.DeleteFormat("default"));
    EXPECT_EQ(model.CurrentFormat(), "default");
    EXPECT_TRUE(model.SelectFormat("format00"));
    EXPECT_TRUE(model.DeleteFormat(""));
    EXPECT_FALSE(model.DeleteFormat("")) << "the last format stays";
}

TEST_F(ChartFormatsModelTest, StyleTextOverStatesAndPlainProperties)
{
    EXPECT_EQ(lumide::contents::SplitPropertyPath("a\\.b.c"), (std::vector<std::string>{"a.b", "c"}));
    ChartFormatsModel model = Model();
    ASSERT_TRUE(model.Open("<Formats><Format id=\"default\"/></Formats>", "default"));
    ASSERT_EQ(model.AddSeries(), "chartseries00");
    Cy_Object* series = model.Series(0);
    _xmlNode* element = model.SeriesElement(0);
    ASSERT_TRUE(model.ApplyStyleChange(series, element, "style.selectcolor", "#ff0000", ""));
    ASSERT_TRUE(model.ApplyStyleChange(series, element, "style.selectcolor", "#0000ff", "mouseover"));

    EXPECT_EQ(lumide::contents::xml::Attr(element, "style"),
              "selectcolor:#ff0000ff; :mouseover {selectcolor:#0000ff;}");
    // The normal state's own reading, as the object keeps it.
    EXPECT_EQ(lumide::contents::MakeStyleText(series, "selectcolor", "mouseover", "#00ff00"),
              "selectcolor:#ff0000ff; :mouseover {selectcolor:#00ff00;}");
    const std::string text = model.FormatsText();
    EXPECT_EQ(text.rfind("<Formats>\n  <Format id=\"default\">", 0), 0u) << text;
}

}  // namespace contents_test
