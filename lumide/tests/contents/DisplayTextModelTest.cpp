// The display text column picker over a column information element.
#include "lumide/contents/core/DisplayTextModel.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::DisplayTextModel;

// Checks that a DisplayTextModel turns a colon-separated list of names into ticks over an
// element's columns and back into text. Ticked flattens the items into strings such as "name+" and
// "id-", so that one comparison covers order, name and tick.
std::vector<std::string> Ticked(const DisplayTextModel& model)
{
    std::vector<std::string> ticked;
    for (const auto& item : model.Items())
        ticked.push_back(item.text + (item.ticked ? "+" : "-"));
    return ticked;
}

TEST(DisplayTextModel, TheTickedColumnsInListOrder)
{
    // A lower-case column tag counts as a column, while the ConstColumn is left out. The
    // attributes a and b are not listed because the element has children.
    const char text[] = "<ColumnInfo a=\"1\" b=\"2\"><Column id=\"id\"/><Column id=\"name\"/><ConstColumn id=\"k\"/>"
                        "<column id=\"model\"/></ColumnInfo>";
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(xmlReadMemory(text, int(std::strlen(text)), "c.xml", nullptr, 0),
                                                   xmlFreeDoc);
    _xmlNode* info = xmlDocGetRootElement(doc.get());

    DisplayTextModel model(info, "model:name:gone");
    EXPECT_EQ(Ticked(model), (std::vector<std::string>{"id-", "name+", "model+"}));
    EXPECT_EQ(model.Text(), "name:model") << "list order; a name not in the element is dropped";
    // The index counts the listed items: 0 is id, 1 is name, 2 is model.
    model.SetTicked(1, false);
    EXPECT_EQ(model.Text(), "model");
    model.SetTicked(2, false);
    EXPECT_EQ(model.Text(), "");
    EXPECT_FALSE(model.OkEnabled());

    // An empty text gives no items at all, although the element has three columns.
    EXPECT_TRUE(DisplayTextModel(info, "").Items().empty());
    // An element without children lists its attribute names.
    DisplayTextModel attributes(xmlFirstElementChild(info), "id");
    EXPECT_EQ(Ticked(attributes), (std::vector<std::string>{"id+"}));
}

}  // namespace contents_test
