// The graphic style conversion of a form below 1.2 over real design-mode
// objects: the form is built by the engine from its old attributes, its
// components stand in a project tree as the pane builds it (form item,
// container item, component items, a Div with its own container), and
// the conversion folds the shapes' and the grid's attributes into one
// "style" each, visiting the Div's Shape and leaving the Div alone.
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumide/project/model/tree/CQDTreeModel.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "tests/TiDesignForm.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <map>
#include <string>

namespace graphic_styles_test {

using namespace lumide::project;

constexpr const char* kOldForm =
    "<FDL version=\"1.1\"><Form id=\"f\" width=\"400\" height=\"300\"><Layout>"
    "<Shape id=\"sh\" left=\"0\" top=\"0\" width=\"50\" height=\"50\" fillbrush=\"solid #ff0000\" "
    "strokepen=\"solid 2 #0000ff\"/>"
    "<Div id=\"dv\" left=\"100\" top=\"0\" width=\"200\" height=\"200\" background=\"#eeeeee\"><Layout>"
    "<Shape id=\"inner\" left=\"0\" top=\"0\" width=\"20\" height=\"20\" strokepen=\"dash 1 #000000\"/>"
    "</Layout></Div>"
    "<Grid id=\"gr\" left=\"0\" top=\"210\" width=\"200\" height=\"80\" linetype=\"onlyhorz\"/>"
    "</Layout></Form></FDL>";

std::string Attr(_xmlNode* element, const char* name)
{
    xmlChar* value = xmlGetProp(element, BAD_CAST name);
    std::string text = value ? reinterpret_cast<const char*>(value) : "<none>";
    xmlFree(value);
    return text;
}

class ProjectGraphicStyles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.AddModule("lumsheet"));
        ASSERT_TRUE(form.Open(kOldForm));
        formItem = tree.InsertItem("f", 38, nullptr, 0, nullptr, TVI_LAST, nullptr);
        HTREEITEM container = tree.InsertItem("contents", 39, nullptr, 0, formItem);
        for (const char* id : {"sh", "dv", "gr"})
            items[id] = Component(id, container);
        HTREEITEM divContainer = tree.InsertItem("contents", 39, nullptr, 0, items["dv"]);
        items["dv.inner"] = Component("dv.inner", divContainer);
    }
    void TearDown() override { tree.DeleteAllItems(); }

    HTREEITEM Component(const std::string& dotted, HTREEITEM parent)
    {
        Cy_Object* engine = form.Find(dotted);
        EXPECT_NE(engine, nullptr) << dotted;
        HTREEITEM item = tree.InsertItem(dotted.c_str(), 40, nullptr, 0, parent);
        auto* object = new CTiObject(form.ElementOf(engine), &tree, item, dotted.c_str(), 40, nullptr, 127);
        object->SetObject(engine, 40);
        tree.SetItemData(item, object);
        return item;
    }
    _xmlNode* Element(const char* dotted) { return tree.GetItemData(items[dotted])->GetNode(); }

    TiDesignForm form;
    CQDTreeModel tree;
    HTREEITEM formItem = nullptr;
    std::map<std::string, HTREEITEM> items;
};

TEST_F(ProjectGraphicStyles, ShapesAndGridsGetOneStyleNestedOnesToo)
{
    std::string divBefore = Attr(Element("dv"), "background");
    ASSERT_EQ(ConvertFormGraphicStyles(tree.GetItemData(formItem), "1.2"), 1);
    for (const char* id : {"sh", "dv.inner", "gr"}) {
        _xmlNode* element = Element(id);
        EXPECT_NE(Attr(element, "style"), "<none>") << id;
        for (const char* old : {"fillbrush", "strokepen", "linetype"})
            EXPECT_EQ(Attr(element, old), "<none>") << id << " " << old;
    }
    // The object's style text, as the engine read the old attributes.
    std::string shape = Attr(Element("sh"), "style");
    EXPECT_NE(shape.find("fillbrush:solid #ff0000ff"), std::string::npos) << shape;
    EXPECT_NE(shape.find("strokepen:2 solid #0000ffff"), std::string::npos) << shape;
    // An old pen word keeps its style.
    std::string inner = Attr(Element("dv.inner"), "style");
    EXPECT_NE(inner.find("strokepen:1 dashed #000000ff"), std::string::npos) << inner;
    EXPECT_EQ(Attr(Element("gr"), "style"), "linetype:onlyhorz;");
    EXPECT_EQ(Attr(Element("dv"), "style"), "<none>");  // the Div is no shape
    EXPECT_EQ(Attr(Element("dv"), "background"), divBefore);
    EXPECT_EQ(ConvertFormGraphicStyles(nullptr, "1.2"), 0);
}

} // namespace graphic_styles_test
