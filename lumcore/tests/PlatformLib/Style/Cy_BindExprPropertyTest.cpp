// The bindable style property: prefix recognition, the hand-over of bind
// and expression texts to the component, the readers' modes over a colour
// value, and turning a temp text into a typed value.
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A data component: records what the property asks, gives its items
// index 0 and answers reads with a value the test sets.
class Cy_BindingComponent : public Cy_Component {
public:
    // The index is written before the answer is given, even when accept is 0. The refused case
    // therefore shows that the property itself must go back to -9, not that the component left it
    // alone.
    int SetBindPropInfo(Cy_BindExprProperty* property, const Cy_XString& text) override
    {
        calls.push_back("bind " + std::string(text.GetString()));
        property->SetBindColIdx(0);
        return accept;
    }
    int SetExprPropInfo(Cy_BindExprProperty* property, const Cy_XString& text) override
    {
        calls.push_back("expr " + std::string(text.GetString()));
        property->SetExprColIdx(0);
        return accept;
    }
    // The result 7 differs from the 1 that SetBindValue returns for an unbound property, so a test
    // can tell a write that reached the component from one that did not.
    int SetBindPropValue(Cy_BindExprProperty*, const Cy_Variant& value, int row, int) override
    {
        calls.push_back("write " + std::string(CyStyleVariantText(value).GetString()) + " " + std::to_string(row));
        return 7;
    }
    // The answer is handed out even when found is 0. A reader has to judge by the return value and
    // not by whether out was filled.
    int GetBindPropValue(Cy_BindExprProperty*, Cy_Variant& out, int row, int) override
    {
        calls.push_back("read " + std::to_string(row));
        out = answer;
        return found;
    }
    int GetExprPropValue(Cy_BindExprProperty*, Cy_Variant& out, int row, int) override
    {
        calls.push_back("eval " + std::to_string(row));
        out = answer;
        return found;
    }

    // Requests in the order they came, each with its text or row. Tests compare the whole list, so
    // an extra or missing request fails too.
    std::vector<std::string> calls;
    Cy_Variant answer;
    int accept = 1;
    int found = 1;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Colours are compared by their converted text, because two separately created objects never share
// a pointer.
std::string Saved(const Cy_Object* value)
{
    Cy_XString out;
    value->ConvToString(out);
    return out.GetString();
}

// Expected results for one text: -1 means the prefix is absent, 1 the colon form and 2 the bracket
// form. The column is what GetBindColID cuts out, and it stays empty for expressions.
struct PrefixCase {
    const char* text;
    int bind;
    int expr;
    int either;
    const char* column;
};

TEST(BindExprProperty, PrefixesAndBindSource)
{
    // Case does not matter, but the word alone is no prefix: "bind" and "binder" give -1 because
    // neither a colon nor a bracket follows. "BIND(" without its closing bracket still counts as
    // form 2, with an empty column name.
    const PrefixCase cases[] = {
        {"bind:Name", 1, -1, 1, "Name"},   {"BIND(Name)", 2, -1, 2, "Name"}, {"Bind:Name", 1, -1, 1, "Name"},
        {"bind(Name)", 2, -1, 2, "Name"},  {"expr:a+b", -1, 1, 1, ""},       {"Expr(a+b)", -1, 2, 2, ""},
        {"bind", -1, -1, -1, ""},          {"binder", -1, -1, -1, ""},      {"red", -1, -1, -1, ""},
        {"", -1, -1, -1, ""},              {"BIND(", 2, -1, 2, ""},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.text);
        Cy_BindExprProperty property;
        property.SetValue(Text(c.text));
        EXPECT_EQ(property.isBindPrefix(), c.bind);
        EXPECT_EQ(property.isExprPrefix(), c.expr);
        EXPECT_EQ(property.isBindExprPrefix(), c.either);
        EXPECT_EQ(std::string(property.GetBindColID().GetString()), c.column);
    }
}

// Tells apart the two negative indexes: -9 means nothing is bound or computed, while -1 marks an
// expression that was initialised without a component. isSetExpr counts -1 as set, so a plain test
// for a negative index would lose such expressions.
TEST(BindExprProperty, IndexesWithoutAndWithComponent)
{
    Cy_BindExprProperty computed;
    computed.SetValue(Text("expr:a+b"));
    EXPECT_EQ(computed.GetBindColIdx(), -9);
    computed.InitBindExpr(nullptr);
    EXPECT_EQ(computed.GetExprColIdx(), -1);
    EXPECT_EQ(computed.GetBindColIdx(), -9);
    EXPECT_TRUE(computed.isSetExpr());
    EXPECT_FALSE(computed.isSetBind());

    Cy_ObjectPtrT<Cy_BindingComponent> component(new Cy_BindingComponent);
    Cy_BindExprProperty bound;
    bound.SetValue(Text("BIND(Name)"));
    bound.InitBindExpr(component.Get());
    EXPECT_EQ(bound.GetBindColIdx(), 0);
    EXPECT_EQ(bound.GetExprColIdx(), -9);
    // The component gets the whole text, prefix included, and is asked for the bind side alone;
    // InitBindExpr must not also try the text as an expression.
    EXPECT_EQ(component->calls, std::vector<std::string>{"bind BIND(Name)"});

    // A plain text asks nothing of the component.
    Cy_BindExprProperty plain;
    plain.SetValue(Text("red"));
    // Drops the request left by the bound property above, so that an empty list proves the plain
    // text asked for nothing.
    component->calls.clear();
    EXPECT_EQ(plain.InitBindValue(component.Get()), 0);
    EXPECT_EQ(plain.GetBindColIdx(), -9);
    EXPECT_TRUE(component->calls.empty());

    // A component that refuses the text leaves the property unbound.
    component->accept = 0;
    Cy_BindExprProperty refused;
    refused.SetValue(Text("bind:Name"));
    EXPECT_EQ(refused.InitBindValue(component.Get()), 0);
    EXPECT_EQ(refused.GetBindColIdx(), -9);
}

TEST(BindExprProperty, SetValueDecodesAndLoadsTheHeldValue)
{
    Cy_BindExprProperty property;
    property.InitNewObject(nullptr, new Cy_Color);
    // Entities are decoded before the text is kept: &quot;red&quot; is stored as the word with
    // real quotes around it.
    property.SetValue(Text("&quot;red&quot;"));
    EXPECT_STREQ(property.GetSetValue().GetString(), "\"red\"");

    property.SetValue(Text("blue"));
    EXPECT_FALSE(static_cast<Cy_Color*>(property.GetObject())->ChkDefault());
    // A prefixed text does not read as a colour: the value stays default.
    property.SetValue(Text("bind:Color"));
    EXPECT_TRUE(static_cast<Cy_Color*>(property.GetObject())->ChkDefault());
    // isSetted speaks of the text, not of the held value: it is true here although the colour is
    // in its default state.
    EXPECT_TRUE(property.isSetted());

    // Destroy drops the held object and the text together, so both IsNull and isSetted change.
    property.Destroy();
    EXPECT_TRUE(property.IsNull());
    EXPECT_FALSE(property.isSetted());
}

TEST(BindExprProperty, ReadersByMode)
{
    Cy_ObjectPtrT<Cy_BindingComponent> component(new Cy_BindingComponent);
    Cy_ObjectPtrT<Cy_Color> blue(new Cy_Color);
    blue->Load(Cy_XString("blue"));
    // The expected text comes from a colour loaded the same way, so the test does not depend on
    // how a colour prints itself.
    const std::string blueText = Saved(blue.Get());

    Cy_BindExprProperty property;
    // The property keeps this object for the whole test. The raw pointer is used to see whether a
    // reader changed the held value or merely passed an answer through.
    Cy_Color* held = new Cy_Color;
    property.InitNewObject(nullptr, held);

    // Neither bound nor computed: every reader hands out the held value.
    Cy_Variant out;
    EXPECT_EQ(property.GetDispValue(component.Get(), out, 3, 0), 1);
    EXPECT_EQ(out.ToObject(), held);
    EXPECT_TRUE(component->calls.empty());

    property.SetValue(Text("expr:color"));
    property.InitBindExpr(component.Get());
    component->answer = Text("blue");

    // Cleared first, since out still refers to the held colour from the read above and could hide
    // a reader that writes nothing.
    out = Cy_Variant();
    property.GetDispValue(component.Get(), out, 3, 0);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "blue");
    // GetDispValue passes the component's answer on as it came and does not load it: the text is
    // "blue" but the held colour is still default.
    EXPECT_TRUE(held->ChkDefault());

    out = Cy_Variant();
    property.GetRealValue(component.Get(), out, 4, 0);
    // GetRealValue goes the other way: it loads the answer into the held colour and hands out that
    // object instead of the text.
    EXPECT_EQ(out.ToObject(), held);
    EXPECT_EQ(Saved(held), blueText);

    // Back to default, so that the blue found afterwards must come from GetRealVariant. That
    // reader does both: it loads the held colour and returns the raw answer, replacing the 5 put
    // into out.
    held->SetDefault();
    out.Set(int32_t(5));
    property.GetRealVariant(component.Get(), out, 5, 0);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "blue");
    EXPECT_EQ(Saved(held), blueText);
    // One "expr" from InitBindExpr, then one "eval" for each read with the row it was given.
    // Nothing is cached between reads, and the unbound read of row 3 at the start left no entry.
    EXPECT_EQ(component->calls, (std::vector<std::string>{"expr expr:color", "eval 3", "eval 4", "eval 5"}));

    // A read that finds nothing leaves the held value in its default state.
    component->found = 0;
    property.GetRealValue(component.Get(), out, 6, 0);
    EXPECT_TRUE(held->ChkDefault());
}

TEST(BindExprProperty, ExpressionColumnGivesItsCell)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 10, 0);
    const int row = dataset->AppendRow(1);
    dataset->SetColumn(row, 0, Text("green"));

    Cy_ObjectPtrT<Cy_BindingComponent> component(new Cy_BindingComponent);
    // The answer is a column object and not a text. GetRealValue has to fetch the cell at the row,
    // "green", and load that into the held colour.
    component->answer.SetObject(new Cy_ExprColumn(dataset.Get(), 0, row, row, -1, 1), 1);
    Cy_BindExprProperty property;
    Cy_Color* held = new Cy_Color;
    property.InitNewObject(nullptr, held);
    property.SetValue(Text("expr:dataset.c"));
    property.InitBindExpr(component.Get());
    Cy_Variant out;
    property.GetRealValue(component.Get(), out, row, 0);

    Cy_ObjectPtrT<Cy_Color> green(new Cy_Color);
    green->Load(Cy_XString("green"));
    EXPECT_EQ(Saved(held), Saved(green.Get()));
}

TEST(BindExprProperty, WritesGoToTheBoundColumnOnly)
{
    Cy_ObjectPtrT<Cy_BindingComponent> component(new Cy_BindingComponent);
    Cy_BindExprProperty property;
    // With no binding the write returns 1 and does not reach the component.
    EXPECT_EQ(property.SetBindValue(component.Get(), Text("x"), 2, 0), 1);
    property.SetValue(Text("bind:Name"));
    property.InitBindExpr(component.Get());
    EXPECT_EQ(property.SetBindValue(component.Get(), Text("x"), 2, 0), 7);
    EXPECT_EQ(property.SetExprValue(component.Get(), Text("x"), 2, 0), 1);
    // Still the last entry after SetExprValue, so writing through the expression side of a bound
    // property sent no further write.
    EXPECT_EQ(component->calls.back(), "write x 2");
}

TEST(BindExprProperty, TempBecomesATypedValue)
{
    Cy_ObjectPtrT<Cy_BindExprPropTemp> temp(new Cy_BindExprPropTemp);
    temp->Load(Cy_XString("bind:Color"));

    Cy_BindExprProperty property;
    // An unknown type name gives 0 and leaves the property empty. The lookup minds case: "color"
    // fails where "Color" succeeds.
    EXPECT_EQ(property.SetBindExprObj(temp.Get(), Cy_XString("Nope"), nullptr), 0);
    EXPECT_TRUE(property.IsNull());
    EXPECT_EQ(property.SetBindExprObj(temp.Get(), Cy_XString("color"), nullptr), 0);

    EXPECT_EQ(property.SetBindExprObj(temp.Get(), Cy_XString("Color"), nullptr), 1);
    ASSERT_NE(property.GetObject(), nullptr);
    EXPECT_STREQ(property.GetObject()->GetTypeName(), "Cy_Color");
    EXPECT_TRUE(static_cast<Cy_Color*>(property.GetObject())->ChkDefault());
    // The temp's text moves along with the new object, so the property can still be bound later.
    // The colour stays default because "bind:Color" does not read as a colour.
    EXPECT_STREQ(property.GetSetValue().GetString(), "bind:Color");

    // A keyword value takes the reference's table.
    Cy_ObjectPtrT<Cy_Enum> reference(new Cy_Enum(nullptr, &g_Enum_BorderType));
    EXPECT_EQ(property.SetBindExprObj(temp.Get(), Cy_XString("Enum"), reference.Get()), 1);
    EXPECT_EQ(static_cast<Cy_Enum*>(property.GetObject())->GetTable(), &g_Enum_BorderType);

    // Anything else is held as it is, and the text goes.
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color);
    // The result 0 does not mean refusal here: the colour is taken over, and 0 says that no typed
    // value was made from a temp.
    EXPECT_EQ(property.SetBindExprObj(color.Get(), Cy_XString("Color"), nullptr), 0);
    EXPECT_EQ(property.GetObject(), color.Get());
    EXPECT_FALSE(property.isSetted());
}

TEST(BindExprProperty, CopySharesTheValue)
{
    Cy_BindExprProperty source;
    source.InitNewObject(nullptr, new Cy_Color);
    source.SetValue(Text("expr:x"));
    source.InitBindExpr(nullptr);
    Cy_BindExprProperty copy;
    // Assignment copies the text and the indexes but shares the held object, so a change to the
    // colour through one property shows in the other.
    copy = source;
    EXPECT_EQ(copy.GetObject(), source.GetObject());
    EXPECT_EQ(copy.GetExprColIdx(), -1);
    EXPECT_STREQ(copy.GetSetValue().GetString(), "expr:x");
}

}  // namespace
