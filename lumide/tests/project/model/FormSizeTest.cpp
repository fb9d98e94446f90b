// The components of a form file counted before the designer builds any,
// by a table of files, across the count's stop, and the refusal's text.
#include "lumide/project/model/load/FormSize.h"

#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace form_size_test {

using namespace lumide::project;

class FormSize : public model_test_support::ModelTest {};

std::string Form(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"2.0\">\n  <Form id=\"f\">\n" + body +
           "  </Form>\n</FDL>\n";
}

TEST_F(FormSize, CountsWhatLayoutsAndObjectsHold)
{
    struct Case {
        const char* name;
        std::string bytes;
        long count;
    };
    const Case kCases[] = {
        {"empty form", Form(""), 0},
        {"plain layout", Form("<Layout><Static id=\"a\"/><Button id=\"b\"></Button><Edit id=\"c\"/></Layout>"), 3},
        // A Div's own layout holds its children; the Div is one of its
        // layout's components.
        {"nested", Form("<Layout><Div id=\"d\"><Layout><Static id=\"a\"/><Static id=\"b\"/></Layout></Div></Layout>"),
         3},
        // A dataset is a component; its columns and rows are not.
        {"objects", Form("<Objects><Dataset id=\"ds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo>"
                         "<Rows><Row/></Rows></Dataset></Objects><Layout><Static id=\"a\"/></Layout>"),
         2},
        {"comments and text", Form("<Layout><!-- <Static id=\"x\"/> --> text <Static id=\"a\"/></Layout>"), 1},
        // Cut short: what came before the fault.
        {"truncated", "<FDL><Form><Layout><Static id=\"a\"/><Static id=\"b\"/><Sta", 2},
        {"not xml", "\x01\x02 nothing", 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(CountFormComponents(Write("form.jfdl", c.bytes), 100), c.count) << c.name;
    EXPECT_EQ(CountFormComponents(Path("missing.jfdl"), 100), 0);
    EXPECT_EQ(CountFormComponents(m_folder.string(), 100), 0) << "a folder";
}

TEST_F(FormSize, StopsOnePastTheLimit)
{
    std::string layout = "<Layout>";
    for (int i = 0; i < 50; ++i)
        layout += "<Static id=\"s" + std::to_string(i) + "\"/>";
    const std::string path = Write("form.jfdl", Form(layout + "</Layout>"));
    EXPECT_EQ(CountFormComponents(path, 50), 50);
    EXPECT_EQ(CountFormComponents(path, 49), 50);
    EXPECT_EQ(CountFormComponents(path, 10), 11);
}

// Across the limit, the short file of bare elements included.
TEST_F(FormSize, ExceedsTheLimitPastIt)
{
    const auto layout = [](int count) {
        std::string text = "<FDL><Form><Layout>";
        for (int i = 0; i < count; ++i)
            text += "<a/>";
        return text + "</Layout></Form></FDL>";
    };
    EXPECT_FALSE(FormExceedsLimit(Write("ten.jfdl", layout(10)), 10));
    EXPECT_TRUE(FormExceedsLimit(Write("eleven.jfdl", layout(11)), 10));
    EXPECT_FALSE(FormExceedsLimit(Path("missing.jfdl"), 10));
}

TEST(FormSizeText, TheRefusalNamesTheFileAndTheLimit)
{
    EXPECT_EQ(LargeFormRefusal("/p/forms/big.jfdl", 100000),
              "The form \"/p/forms/big.jfdl\" holds more than 100000 components, more than the designer opens; it "
              "opens as source.");
}

} // namespace form_size_test
