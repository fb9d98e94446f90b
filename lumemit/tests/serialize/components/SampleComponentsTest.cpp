// The component kinds end to end over the sample application's forms,
// with the engine started as the generator starts it: every dataset of a
// form's objects and every grid, chart and item container of its layouts
// (inside divs and tab pages too) written by its serialiser with the
// parent expression the form would give it, and compared with the
// committed expected files. LUMEMIT_REGENERATE=1 writes them instead
// (tools/regenerate.sh); review the diff.
#include "lumemit/serialize/components/ChartSerializers.h"
#include "lumemit/serialize/components/DatasetSerializer.h"
#include "lumemit/serialize/components/GridSerializer.h"
#include "lumemit/serialize/components/ItemContainerSerializer.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeEngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace SampleComponentsTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

const char kForms[] = LUMEMIT_FIXTURES "/../../../samples/orders/app/forms/";

// The names are compared exactly, case included. WriteLayout passes over an element it does not
// recognise without a message, so a kind missing from this list would simply be absent from the
// expected files.
bool IsItemContainer(const Cy_XmlNode& element)
{
    for (const char* name : {"Calendar", "Combo", "ListBox", "Menu", "PopupMenu", "Radio"})
        if (std::strcmp(element.GetName(), name) == 0)
            return true;
    return false;
}

// Write adds each component to text, which CheckForm compares as a whole at the end, and also
// keeps its main lines by id in texts for the single checks in the tests.
class EmitSampleComponents : public SerializeTestSupport::StartedEngine {
protected:
    // One component's texts under a heading line.
    void Write(CSerializeBaseComponent& serializer, const Cy_XmlNode& element, const std::string& parent)
    {
        Cy_XString main, events;
        serializer.SetParentExpr(X(parent));
        serializer.SetOutput(main);
        serializer.SetEventOutput(events);
        // A failed assertion leaves only this function. The caller goes on with the next
        // component, and the test is still marked as failed.
        ASSERT_EQ(serializer.Serialize(element), 1);
        // The heading names the parent expression and the id, so a difference in the expected file
        // can be traced to its component.
        text += "//-- " + parent + " " + element.GetAttrStr("id") + "\n" + S(main);
        // The events and preload headings appear only when there is something under them.
        if (!events.IsEmpty())
            text += "//-- events\n" + S(events);
        // Only the dataset serialiser has a preload text. For the other kinds the cast gives null
        // and the block is skipped.
        if (auto* dataset = dynamic_cast<CSerializeDataset*>(&serializer); dataset && !dataset->PreloadText().IsEmpty())
            text += "//-- preload\n" + S(dataset->PreloadText());
        // A later component with the same id replaces the earlier one here, while text keeps both.
        texts[element.GetAttrStr("id")] = S(main);
    }

    // The kinds this family writes, through divs and tab pages.
    void WriteLayout(const Cy_XmlNode& layout, const std::string& parent)
    {
        // A null layout ends the loop before it starts, so callers can hand over a Layout child
        // without first checking that it exists.
        for (Cy_XmlNode child(layout.IsNull() ? nullptr : layout.GetFirstChild()); !child.IsNull();
             child.SetNode(child.GetNext())) {
            // This is the path of the child itself, needed only when descending into it. A
            // component is written with the parent's path instead.
            const std::string object = parent + "." + child.GetAttrStr("id");
            std::unique_ptr<CSerializeBaseComponent> serializer;
            if (std::strcmp(child.GetName(), "Grid") == 0)
                serializer = std::make_unique<CSerializeGrid>(EngineGlobal(context));
            else if (std::strcmp(child.GetName(), "Chart") == 0)
                serializer = std::make_unique<CSerializeChart>(EngineGlobal(context));
            else if (IsItemContainer(child))
                serializer = std::make_unique<CSerializeItemContainer>(EngineGlobal(context));
            // A Div passes its own path down, so a combo inside divOrder gets this.divOrder as its
            // parent. The pages of a Tab are one level deeper, under the tab's first child, and
            // each adds its id to the path after the tab's.
            if (serializer)
                Write(*serializer, child, parent);
            else if (IsElementNamed(child, "Div"))
                WriteLayout(Cy_XmlNode(child.GetChild("Layout", 0)), object);
            else if (IsElementNamed(child, "Tab"))
                for (Cy_XmlNode page(child.GetFirstChild() ? Cy_XmlNode(child.GetFirstChild()).GetFirstChild()
                                                           : nullptr);
                     !page.IsNull(); page.SetNode(page.GetNext()))
                    WriteLayout(Cy_XmlNode(page.GetChild("Layout", 0)), object + "." + page.GetAttrStr("id"));
        }
    }

    // Writes the datasets first and the layout after them, then compares. text is not emptied
    // here, so a second call in one test would compare both forms' output with the second form's
    // file.
    void CheckForm(const std::string& name)
    {
        ComponentSource source;
        ASSERT_EQ(source.LoadXml(X(EmitTestSupport::ReadWholeFile(kForms + name + ".jfdl"))), 1) << name;
        const Cy_XmlNode form(source.Element().GetChild("Form", 0));
        ASSERT_FALSE(form.IsNull());
        const Cy_XmlNode objects(form.GetChild("Objects", 0));
        for (Cy_XmlNode object(objects.IsNull() ? nullptr : objects.GetFirstChild()); !object.IsNull();
             object.SetNode(object.GetNext())) {
            // Each object gets a new serialiser, so the preload text of one dataset cannot show up
            // under the next.
            CSerializeDataset dataset(EngineGlobal(context));
            if (std::strcmp(object.GetName(), "Dataset") == 0)
                Write(dataset, object, "this");
        }
        WriteLayout(Cy_XmlNode(form.GetChild("Layout", 0)), "this");
        CompareWithFile("serialize/components/expected/" + name + ".components.js", text);
        // The log has an expected file of its own, so a new or lost warning fails the test even
        // when the script text is the same.
        CompareWithFile("serialize/components/expected/" + name + ".log", Log());
    }

    std::string text;
    // The main lines of each component by id, without the heading, events or preload parts.
    std::map<std::string, std::string> texts;
};

}  // namespace SampleComponentsTest

using namespace SampleComponentsTest;

TEST_F(EmitSampleComponents, ListForm)
{
    CheckForm("list");
    // The series set inside a chart's format is contents, not a component.
    const std::string& chart = texts["chtTotals"];
    // The whole format, series set included, stands in a single _setContents string with its
    // quotes escaped, and addChild follows at once.
    EXPECT_NE(chart.find("obj._setContents(\"<Formats><Format id=\\\"default\\\"><ChartTitle id=\\\"title\\\" "
                         "text=\\\"Amount by category\\\"/><ChartLegend id=\\\"legend\\\" location=\\\"right,top\\\"/>"
                         "<ChartBoard id=\\\"board\\\" yaxismajorunit=\\\"500000\\\"/><ChartAxis id=\\\"xaxis\\\" "
                         "label=\\\"bind:name\\\"/><ChartAxis id=\\\"yaxis\\\" labelmask=\\\"#,##0\\\" "
                         "rulermin=\\\"0\\\" rulermajorunit=\\\"500000\\\"/><ChartSeriesSet id=\\\"seriesset\\\">"
                         "<ChartSeries id=\\\"amount\\\" label=\\\"Amount\\\" type=\\\"bar\\\" "
                         "data=\\\"bind:amount\\\"/></ChartSeriesSet></Format></Formats>\");\n"
                         "this.addChild(obj.name, obj);\n"),
              std::string::npos)
        << chart;
    // Every column child is written Column.
    EXPECT_EQ(texts["grdOrders"].find("<Col "), std::string::npos);
}

TEST_F(EmitSampleComponents, EntryForm)
{
    CheckForm("entry");
    // This combo has no child, so its innerdataset is an ordinary attribute: the setter gets the
    // name as a quoted string and no variable is made. The parent this.divOrder shows that the
    // walk went through the div.
    EXPECT_EQ(texts["cboCategory"],
              "obj = new Combo(\"cboCategory\", \"absolute\", \"100\", \"110\", \"150\", \"24\", null, null, "
              "this.divOrder);\nthis.divOrder.addChild(obj.name, obj);\nobj.set_taborder(\"3\");\n"
              "obj.set_innerdataset(\"dsCategory\");\nobj.set_codecolumn(\"code\");\nobj.set_datacolumn(\"name\");\n");
    // The radio takes the same road, naming its dataset by a quoted string.
    EXPECT_NE(texts["rdoPriority"].find("obj.set_innerdataset(\"dsPriority\");\n"), std::string::npos);
}
