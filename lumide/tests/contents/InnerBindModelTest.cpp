// The inner bind model over a designed form's combo and dataset: the
// column properties offered, the dataset's columns, the pairs OK returns.
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumide/contents/core/InnerBindModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::InnerBindModel;

constexpr char kInnerBindLayout[] =
    "    <Objects>\n"
    "      <Dataset id=\"ds1\"><ColumnInfo><Column id=\"code\" size=\"8\"/><Column id=\"label\" size=\"8\"/></ColumnInfo></Dataset>\n"
    "    </Objects>\n"
    "    <Layout>\n"
    "      <Combo id=\"cb\" left=\"10\" top=\"20\" width=\"120\" height=\"24\"/>\n"
    "      <Button id=\"b\" left=\"10\" top=\"60\" width=\"80\" height=\"30\"/>\n"
    "    </Layout>\n";

class InnerBindModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kInnerBindLayout); }
};

TEST_F(InnerBindModelTest, ColumnPropertiesPickColumns)
{
    InnerBindModel model;
    Cy_Object* dataset = form->GetInvObjByIDList(Cy_XString("ds1"));
    EXPECT_FALSE(model.Open(nullptr, dataset));
    ASSERT_TRUE(model.Open(form->GetObjectByIDList(Cy_XString("cb")), dataset));
    EXPECT_EQ(model.Title(), "Dataset Inner Bind Property: \"ds1\"");
    ASSERT_EQ(model.Rows().size(), 2u) << "empty texts are values";
    EXPECT_EQ(model.Rows()[0].name, "codecolumn");
    EXPECT_EQ(model.Rows()[1].name, "datacolumn");
    EXPECT_EQ(model.ColumnList(), (std::vector<std::string>{"code", "label"}));
    model.SetValue(0, "code");
    model.SetValue(1, "label");
    EXPECT_EQ(model.Accept(), (std::vector<std::pair<std::string, std::string>>{{"codecolumn", "code"}, {"datacolumn", "label"}}));
    // The component itself is left to the form designer.
    Cy_Variant value;
    ASSERT_GE(form->GetObjectByIDList(Cy_XString("cb"))->GetProperty(Cy_XString("codecolumn"), value), 0);
    EXPECT_EQ(std::string(value.ToString().GetString()), "");

    ASSERT_TRUE(model.Open(form->GetObjectByIDList(Cy_XString("b")), dataset));
    EXPECT_TRUE(model.Accept().empty());
}

}  // namespace contents_test
