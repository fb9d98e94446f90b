// The sample application through every serialiser by the project run
// tool (serialize_project), as the generation units will run them: the
// tool's slot files equal the committed ones under orders/expected/ one for
// one and byte for byte (tests/serialize/tools/regenerate.sh rewrites
// them for review), and the bytes the runtime depends on are asserted
// here: the frame tree and preload list, the forms' positions and bind
// items, the forms the run reaches, the style sheet's rows.
#include "lumemit/tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace OrdersProjectTest {

const std::string kApp = LUMEMIT_FIXTURES "/../../../samples/orders/app/";
const std::string kExpected = LUMEMIT_FIXTURES "/../e2e/orders/expected/";

std::set<std::string> FileNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class EmitOrdersProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string command = std::string(LUMEMIT_SERIALIZE_PROJECT) + " '" + kApp + "start.jadl' '" +
                                    (folder / "slots") + "' '" + (folder / "run.log") + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::string Slot(const std::string& name) const { return EmitTestSupport::ReadWholeFile(folder / ("slots/" + name)); }
    std::string Log() const
    {
        const std::string path = folder / "run.log";
        return std::filesystem::exists(path) ? EmitTestSupport::ReadWholeFile(path) : std::string();
    }

    EmitTestSupport::TempFolder folder;
};

}  // namespace OrdersProjectTest

// Named in full below: the unity build joins this file with the other
// sample tests.
using OrdersProjectTest::EmitOrdersProject;

TEST_F(EmitOrdersProject, EverySlotEqualsItsCommittedFile)
{
    const std::set<std::string> written = OrdersProjectTest::FileNames(folder.Path() / "slots");
    // The application, the type definition, the global variables and the
    // three forms: the two the frames open and the tab page's.
    std::set<std::string> sources;
    for (const std::string& name : written)
        sources.insert(name.substr(0, name.find('.')));
    EXPECT_EQ(sources, std::set<std::string>({"entry", "globals", "help", "list", "orders", "start", "td"}));
    if (std::getenv("LUMEMIT_REGENERATE")) {
        for (const std::string& name : written)
            EmitTestSupport::WriteWholeFile(OrdersProjectTest::kExpected + name, Slot(name));
        return;
    }
    EXPECT_EQ(written, OrdersProjectTest::FileNames(OrdersProjectTest::kExpected));
    for (const std::string& name : written)
        EXPECT_EQ(Slot(name), EmitTestSupport::ReadWholeFile(OrdersProjectTest::kExpected + name)) << name;
    // The style-sheet unit's one plain line, for the sheet the application
    // names (the forms name it again: generated once).
    EXPECT_EQ(Log(), "Parsing CSS... : " +
                         std::filesystem::absolute(OrdersProjectTest::kApp + "theme/orders.css").lexically_normal().string() +
                         "\n");
}

TEST_F(EmitOrdersProject, TheBytesTheRuntimeReadsStandAsGiven)
{
    EXPECT_EQ(Slot("start.preload.txt"), " \"forms/entry.jfdl.js\",\n \"forms/list.jfdl.js\"");
    const std::string tree = Slot("start.frametree.js");
    EXPECT_EQ(tree.rfind("var frame0 = new HFrameSet(\"desk\", \"absolute\", null, null, null, null, null, null, "
                         "this);\nthis.addChild(frame0.name, frame0);\nthis.frame = frame0;\n"
                         "frame0.set_separatesize(\"352,*\");\n\n\nvar frame1 = new ChildFrame(\"entry\", \"absolute\", "
                         "null, null, null, null, null, null, \"Form::entry.jfdl\", frame0);\n"
                         "frame0.addChild(frame1.name, frame1);\n",
                         0),
              0u)
        << tree;
    EXPECT_NE(tree.find("\nvar frame2 = new ChildFrame(\"list\", \"absolute\", null, null, null, null, null, null, "
                        "\"Form::list.jfdl\", frame0);\nframe0.addChild(frame2.name, frame2);\n"),
              std::string::npos)
        << tree;
    EXPECT_EQ(Slot("start.theme.js"), "this.loadTheme(\"default.jtheme\");");
    EXPECT_EQ(Slot("start.css.js"), "this.loadCss(\"theme/orders.css\");\n");

    EXPECT_EQ(Slot("entry.attributes.js"), "if (Form == this.constructor) {\n    this.set_name(\"entry\");\n"
                                           "    this.set_titletext(\"Order entry\");\n"
                                           "    this._setFormPosition(null,null,null,null);\n}\n");
    EXPECT_EQ(Slot("entry.preload.js"), "this._addPreloadList(\"fdl\", \"Form::help.jfdl\");\n");
    const std::string bind = Slot("entry.binditems.js");
    EXPECT_EQ(bind.rfind("obj = new BindItem(\"bOrderId\",\"divOrder.edtOrderId\",\"value\",\"dsOrders\","
                         "\"order_id\");\nthis.addChild(obj.name, obj);\nobj.bind();\n",
                         0),
              0u)
        << bind;
    EXPECT_EQ(OrdersProjectTest::Count(bind, "obj.bind();\n"), 10u);
    EXPECT_EQ(OrdersProjectTest::Count(Slot("entry.ui.js"), ", this.divOrder);\n"), 20u);

    const std::string classes = Slot("td.TYPEDEFINITION_COMPONENT.js");
    EXPECT_EQ(OrdersProjectTest::Count(classes, "\t\t{\"id\":"), 19u);
    EXPECT_EQ(classes.rfind("var registerclass = [\n\t\t{\"id\":\"MainFrame\", \"classname\":\"MainFrame\", "
                            "\"type\":\"BIN\"},\n",
                            0),
              0u);
    const std::string datasets = Slot("globals.GLOBALVARIABLES_DATASET.js");
    EXPECT_NE(datasets.find("obj = new Dataset(\"dsTotals\", this);\nobj.set_useclientlayout(\"true\");\n"),
              std::string::npos);
    EXPECT_EQ(OrdersProjectTest::Count(datasets, "this._addDataset(obj.name, obj);\nobj = null;\n\n"), 2u);
}

// The sample's style sheet: one style object per row of the sheet's
// table, registered for each selector with its states; values the
// converter knows in its argument form, the others as written; a style
// type found for the class where the property's own is ambiguous.
TEST_F(EmitOrdersProject, TheStyleSheetRegistersOneObjectPerRow)
{
    const std::string css = Slot("orders.USER_CSS.js");
    EXPECT_EQ(css.rfind("\nobj = new lumetra.Style_background(\"#e9edf2ff\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",\"true\");\n"
                        "this._addCss(\"MainFrame\", \"background\", obj, [\"normal\"]);\n"
                        "this._addCss(\"ChildFrame\", \"background\", obj, [\"normal\"]);\n"
                        "this._addCss(\"HFrameSet\", \"background\", obj, [\"normal\"]);\n\n"
                        "obj = new lumetra.Style_border(\"0\",\"none\",\"\",\"\");\n"
                        "this._addCss(\"MainFrame\", \"border\", obj, [\"normal\"]);\n",
                        0),
              0u)
        << css;
    for (const char* part :
         {"\nobj = new lumetra.Style_font(\"antialias bold 10 DejaVu Sans\");\n"
          "this._addCss(\"TitleBarControl\", \"font\", obj, [\"normal\"]);\n"
          "this._addCss(\"ChartTitle\", \"font\", obj, [\"normal\"]);\n\n",
          "\nobj = new lumetra.Style_value(\"URL('Theme::tb_min.png')\");\n"
          "this._addCss(\"TitleBarControl>#minbutton\", \"image\", obj, [\"normal\"]);\n\n",
          "\nobj = new lumetra.Style_font(\"antialias 9 DejaVu Sans\");\n"
          "this._addCss(\"Combo\", \"itemfont\", obj, [\"normal\"]);\n",
          "\nobj = new lumetra.Style_border(\"1\",\"solid\",\"#6b7785ff\",\"\");\n"
          "this._addCss(\"CheckBox\", \"buttonborder\", obj, [\"normal\"]);\n\n",
          "\nobj = new lumetra.Style_line(\"1\",\"solid\",\"#6b7785ff\",\"\");\n"
          "this._addCss(\"Radio\", \"buttonborder\", obj, [\"normal\"]);\n\n",
          "this._addCss(\"CheckBox\", \"buttonborder\", obj, [\"mouseover\", \"focused\"]);\n"})
        EXPECT_NE(css.find(part), std::string::npos) << part;
    EXPECT_EQ(OrdersProjectTest::Count(css, "\nobj = new lumetra.Style_"), 138u);
    EXPECT_EQ(OrdersProjectTest::Count(css, "this._addCss(\"Edit\", "), 14u);
}

// An application that cannot be read ends the tool with an error and
// writes no slot.
TEST(EmitOrdersProjectTool, AnUnreadableApplicationFails)
{
    EmitTestSupport::TempFolder folder;
    const std::string command = std::string(LUMEMIT_SERIALIZE_PROJECT) + " '" + (folder / "none.jadl") + "' '" +
                                (folder / "slots") + "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "slots"));
}
