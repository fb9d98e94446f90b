// The layout manager end to end over real form files, with the engine
// started as the generator starts it: every owner of layouts (the form,
// each container in a layout, each tab page) loaded and written as its
// serialiser would, followed by the value lines of its merged node, and
// compared with the committed expected files together with the log.
// LUMEMIT_REGENERATE=1 writes them instead (tools/regenerate.sh); review
// the diff.
#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeEngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace LayoutEndToEndTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

int SizeOf(const Cy_XmlNode& element, const char* name)
{
    return Cy_XString(element.GetAttrStr(name)).ToInt32(0, 1);
}

class EmitLayoutEndToEnd : public SerializeTestSupport::StartedEngine {
protected:
    // One owner's layout blocks and merged values, then those of the
    // containers and tab pages its layouts hold.
    void WriteOwner(const Cy_XmlNode& owner, const std::string& object, int width, int height, std::string& out)
    {
        CSerializeLayoutManager manager(EngineGlobal(context));
        manager.LoadLayouts(owner);
        Cy_XString blocks;
        if (manager.HasLayout())
            manager.WriteLayoutFunctions(X(object), owner, width, height, blocks);
        out += "//-- owner " + object + "\n" + S(blocks);
        Cy_XString merged;
        (void)manager.WriteNodeValues(merged, manager.MergedNode().components);
        out += "//-- merged " + object + "\n" + S(merged) + "\n";

        const Cy_XmlNode& layout = manager.DefaultLayoutElement();
        for (Cy_XmlNode child(layout.IsNull() ? nullptr : layout.GetFirstChild()); !child.IsNull();
             child.SetNode(child.GetNext())) {
            const std::string childObject = object + "." + child.GetAttrStr("id");
            const int childWidth = SizeOf(child, "width");
            const int childHeight = SizeOf(child, "height");
            if (IsElementNamed(child, "Tab")) {
                const Cy_XmlNode pages(child.GetFirstChild());
                for (Cy_XmlNode page(pages.IsNull() ? nullptr : pages.GetFirstChild()); !page.IsNull();
                     page.SetNode(page.GetNext()))
                    WriteOwner(page, childObject + "." + page.GetAttrStr("id"), childWidth, childHeight, out);
            } else if (IsElementNamed(child, "Div") || IsElementNamed(child, "PopupDiv")) {
                WriteOwner(child, childObject, childWidth, childHeight, out);
            }
        }
    }

    void CheckForm(const std::string& path, const std::string& name)
    {
        ComponentSource source;
        ASSERT_EQ(source.LoadXml(X(EmitTestSupport::ReadWholeFile(path))), 1) << path;
        const Cy_XmlNode form(source.Element().GetChild("Form", 0));
        ASSERT_FALSE(form.IsNull());
        const Cy_XmlNode layout(form.GetChild("Layout", 0));
        const int width = form.GetAttrStr("width") ? SizeOf(form, "width") : SizeOf(layout, "width");
        const int height = form.GetAttrStr("height") ? SizeOf(form, "height") : SizeOf(layout, "height");
        std::string text;
        WriteOwner(form, "this", width, height, text);
        Compare(name + ".layouts.js", text);
        Compare(name + ".log", Log());
    }

    void Compare(const std::string& name, const std::string& text) { CompareWithFile("serialize/layout/expected/" + name, text); }

};

}  // namespace LayoutEndToEndTest

using LayoutEndToEndTest::EmitLayoutEndToEnd;

TEST_F(EmitLayoutEndToEnd, TheSampleEntryForm)
{
    CheckForm(LUMEMIT_FIXTURES "/../../../samples/orders/app/forms/entry.jfdl", "entry");
}

TEST_F(EmitLayoutEndToEnd, TheFixtureFormOfEveryArrangement)
{
    CheckForm(LUMEMIT_FIXTURES "/serialize/layout/layouts.jfdl", "layouts");
}
