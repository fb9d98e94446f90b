// The inner bind model over a designed form's combo and dataset: the
// column properties offered, the dataset's columns, the pairs OK returns.
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumide/contents/core/InnerBindModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component with column properties reading NULL, EMPTY and "", and a
// plain one.
class ColumnReadings : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    // The three getters all report success with 0, so the model can tell them apart only by the
    // value they hand out.
    int32_t get_null(Cy_Variant& out) const
    {
        out.SetNULL();
        return 0;
    }
    int32_t get_unset(Cy_Variant& out) const
    {
        out = Cy_Variant();
        return 0;
    }
    int32_t get_text(Cy_Variant& out) const
    {
        out = Cy_Variant(Cy_XString(""));
        return 0;
    }
};

}  // namespace

namespace contents_test {

// Takes the row by value and returns the copy with its type code replaced, so the other fields
// stay as CyPropRow filled them.
constexpr _MAP_OBJPROP_INFO ColumnRow(_MAP_OBJPROP_INFO row)
{
    row.info.typeCode = 38;
    return row;
}

// The last two rows share one getter and differ in name and type code: "plain" keeps the code
// CyPropRow gave it and must not be offered, although it reads the same empty string as
// "textcolumn".
const _MAP_OBJPROP_INFO kReadingRows[] = {
    ColumnRow(CyPropRow<&ColumnReadings::get_null>("nullcolumn", 0)),
    ColumnRow(CyPropRow<&ColumnReadings::get_unset>("unsetcolumn", 0)),
    ColumnRow(CyPropRow<&ColumnReadings::get_text>("textcolumn", 0)),
    CyPropRow<&ColumnReadings::get_text>("plain", 0),
};

}  // namespace contents_test

// contents_test is closed around this line because ColumnReadings lives in an unnamed namespace
// outside it, and C++ does not let a class's members be defined from an unrelated namespace. The
// empty span means the class has no methods to list.
CY_IMPLEMENT_MEMBER_MAPS(ColumnReadings, Cy_Object, contents_test::kReadingRows, std::span<const _MAP_OBJMETHOD_INFO>())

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
    // A null component is refused, and the same model can still be opened afterwards.
    EXPECT_FALSE(model.Open(nullptr, dataset));
    ASSERT_TRUE(model.Open(form->GetObjectByIDList(Cy_XString("cb")), dataset));
    EXPECT_EQ(model.Title(), "Dataset Inner Bind Property: \"ds1\"");
    ASSERT_EQ(model.Rows().size(), 2u) << "empty texts are values";
    EXPECT_EQ(model.Rows()[0].name, "codecolumn");
    EXPECT_EQ(model.Rows()[1].name, "datacolumn");
    EXPECT_EQ(model.ColumnList(), (std::vector<std::string>{"code", "label"}));
    // SetValue goes by row index, so 0 is codecolumn and 1 is datacolumn, and Accept returns the
    // pairs in that order.
    model.SetValue(0, "code");
    model.SetValue(1, "label");
    EXPECT_EQ(model.Accept(), (std::vector<std::pair<std::string, std::string>>{{"codecolumn", "code"}, {"datacolumn", "label"}}));
    // The component itself is left to the form designer.
    Cy_Variant value;
    // Read after Accept: the property still holds its empty text, so the chosen names exist only
    // in the returned pairs.
    ASSERT_GE(form->GetObjectByIDList(Cy_XString("cb"))->GetProperty(Cy_XString("codecolumn"), value), 0);
    EXPECT_EQ(std::string(value.ToString().GetString()), "");

    // Opening again on the button succeeds with nothing to bind, and the pairs set for the combo
    // must be gone.
    ASSERT_TRUE(model.Open(form->GetObjectByIDList(Cy_XString("b")), dataset));
    EXPECT_TRUE(model.Accept().empty());
}

TEST_F(InnerBindModelTest, NullAndEmptyReadingsAreNotOffered)
{
    InnerBindModel model;
    // The pointer object keeps the component alive for the whole test, as Open is given only a raw
    // pointer.
    Cy_ObjectPtrT<ColumnReadings> component(new ColumnReadings);
    ASSERT_TRUE(model.Open(component.Get(), form->GetInvObjByIDList(Cy_XString("ds1"))));
    // One of the four properties is left: two drop out by their reading and "plain" although its
    // reading is accepted.
    ASSERT_EQ(model.Rows().size(), 1u);
    EXPECT_EQ(model.Rows()[0].name, "textcolumn");
}

}  // namespace contents_test
