// The dispatch wrapper over the tests' controls: typed reads and writes by
// description (colours, fonts, enumerations), the "Item" default member
// and item objects for partial indexes, method calls with optional and
// by-reference arguments, failures handed to script, the untyped road
// through GetIDsOfNames, and exceptions raised inside Invoke.
#include "lumwidgets/ActiveX/Cy_AxDispatchItemObject.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/com/tests/controls/AxTestControl.h"

#include <gtest/gtest.h>

namespace {

using namespace ax_test;

class Cy_AxDispatchWrapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cy_AxEnumInfoArrayObject* list = m_enums.Create();
        ASSERT_TRUE(list->Append("shLight", 1) && list->Append("shMid", 2) && list->Append("shDark", 4));
    }
    void TearDown() override { EXPECT_EQ(AxTestControl::Alive(), 0); }

    // A wrapper on a new control; the wrapper holds the only reference.
    Cy_ObjectPtrT<Cy_AxDispatchWrap> Wrap(HREFTYPE interfaceIndex = kControlInterface, bool typeInfo = true)
    {
        m_control = new AxTestControl(interfaceIndex, typeInfo);
        Cy_ObjectPtrT<Cy_AxDispatchWrap> wrap(new Cy_AxDispatchWrap(nullptr, m_control, &m_enums));
        m_control->Release();
        return wrap;
    }

    Cy_AxEnumInfoArray m_enums;
    AxTestControl* m_control = nullptr;
};

TEST_F(Cy_AxDispatchWrapTest, TypedPropertiesByName)
{
    const auto wrap = Wrap();
    ASSERT_TRUE(wrap->HasTypeInfo());
    Cy_Variant out;
    EXPECT_EQ(wrap->GetProperty(Cy_XString("Text"), out), 0);
    EXPECT_EQ(out.ToString(), "start");
    EXPECT_EQ(wrap->SetProperty(Cy_XString("Text"), Cy_Variant(Cy_XString("hello"))), 0);
    EXPECT_EQ(m_control->text, u"hello");
    const InvokeRecord& put = m_control->log.back();
    EXPECT_EQ(put.flags, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(put.named, 1u);
    ASSERT_EQ(put.types.size(), 1u);
    EXPECT_EQ(put.types[0], VT_BSTR);

    struct Row {
        const char* name;
        Cy_Variant assigned;
        const char* read;
    };
    const Row rows[] = {
        {"BackColor", Cy_Variant(Cy_XString("#00ff00")), "#00ff00ff"},
        {"Shade", Cy_Variant(Cy_XString("shDark")), "shDark"},
        {"Shade", Cy_Variant(int32_t(9)), "9"},
        {"Font", Cy_Variant(Cy_XString("Arial,12,Bold")), "Arial,12"},  // the font comes back at normal weight
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wrap->SetProperty(Cy_XString(row.name), row.assigned), 0);
        out.Clear();
        EXPECT_EQ(wrap->GetProperty(Cy_XString(row.name), out), 0);
        EXPECT_EQ(out.ToString(), row.read);
    }
    EXPECT_EQ(m_control->backColor, 0x0000FF00u);
    EXPECT_EQ(m_control->log.back().flags, DISPATCH_PROPERTYGET);
    m_control->shade = -1;
    out = Cy_XString("untouched");
    EXPECT_EQ(wrap->GetProperty(Cy_XString("Shade"), out), 0);
    EXPECT_EQ(out.ToString(), "untouched");  // a negative constant reads as nothing
    EXPECT_EQ(wrap->GetProperty(Cy_XString("text"), out), -1);  // property names are case-sensitive
    EXPECT_EQ(wrap->SetProperty(Cy_XString("Nothing"), out), -1);
}

TEST_F(Cy_AxDispatchWrapTest, ReadingAPropertyWithoutIndexWithArgumentsCallsNothing)
{
    const auto wrap = Wrap();
    const Cy_AxPropInfo* text = wrap->GetTypeDescription().GetProperty("Text");
    const Cy_Variant args[] = {Cy_Variant(int32_t(1))};
    Cy_Variant out(Cy_XString("kept"));
    EXPECT_EQ(wrap->GetProperty(text, args, 1, out), 1);
    EXPECT_TRUE(m_control->log.empty());
    EXPECT_EQ(out.ToString(), "kept");
    EXPECT_EQ(wrap->GetProperty(nullptr, nullptr, 0, out), -1);
    const Cy_AxPropInfo* hidden = wrap->GetTypeDescription().GetProperty("Hidden");
    EXPECT_EQ(wrap->GetProperty(hidden, nullptr, 0, out), 0);
    EXPECT_EQ(out.ToInt32(), 0x7F);
}

TEST_F(Cy_AxDispatchWrapTest, ItemIsTheDefaultMember)
{
    const auto wrap = Wrap();
    m_control->items[3] = u"three";
    Cy_Object::_InvokeFuncInfo info {};
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("3"), nullptr, info, 0), 17);
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("abc"), nullptr, info, 0), -1);
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("Text"), nullptr, info, 0), 17);
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("append"), nullptr, info, 0), 18);
    Cy_Variant out;
    EXPECT_EQ(wrap->GetProperty(Cy_XString("3"), out), 0);
    EXPECT_EQ(out.ToString(), "three");
    ASSERT_EQ(m_control->log.back().types.size(), 1u);
    EXPECT_EQ(m_control->log.back().types[0], VT_I4);
    EXPECT_EQ(wrap->SetProperty(Cy_XString("5"), Cy_Variant(Cy_XString("five"))), 0);
    EXPECT_EQ(m_control->items[5], u"five");
    EXPECT_EQ(wrap->GetProperty(Cy_XString("abc"), out), -1);

    // The accessors as methods.
    const Cy_Variant index[] = {Cy_Variant(int32_t(5))};
    out.Clear();
    EXPECT_EQ(wrap->CallMethod(Cy_XString("get_Item"), index, 1, out), 0);
    EXPECT_EQ(out.ToString(), "five");
    const Cy_Variant indexAndValue[] = {Cy_Variant(int32_t(6)), Cy_Variant(Cy_XString("six"))};
    EXPECT_EQ(wrap->CallMethod(Cy_XString("SET_Item"), indexAndValue, 2, out), 0);
    EXPECT_EQ(m_control->items[6], u"six");
    EXPECT_EQ(wrap->CallMethod(Cy_XString("Item"), index, 1, out), 0);  // a property called with arguments
    EXPECT_EQ(out.ToString(), "five");
}

TEST_F(Cy_AxDispatchWrapTest, PartialIndexesGiveAnItemObject)
{
    const auto wrap = Wrap(kGridInterface);
    m_control->cells[{1, 2}] = u"one-two";
    const Cy_AxPropInfo* item = wrap->GetTypeDescription().GetProperty("Item");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->GetIndexCount(), 2);
    Cy_VariantArray one;
    ASSERT_GE(one.Add(Cy_Variant(int32_t(1))), 0);
    Cy_Variant out;
    EXPECT_EQ(wrap->GetProperty2(item, &one, 1, out), 0);
    EXPECT_TRUE(m_control->log.empty());
    ASSERT_EQ(out.GetTag(), CY_VT_OBJECT);
    Cy_Object* partial = out.GetObjectRaw();
    EXPECT_STREQ(partial->GetTypeName(), "AxDispatchItemObject");
    Cy_Object::_InvokeFuncInfo info {};
    EXPECT_EQ(partial->GetObjectByName(Cy_XString("2"), nullptr, info, 0), 17);
    EXPECT_EQ(partial->GetObjectByName(Cy_XString("x"), nullptr, info, 0), -1);

    Cy_Variant cell;
    EXPECT_EQ(partial->GetProperty(Cy_XString("2"), cell), 0);
    EXPECT_EQ(cell.ToString(), "one-two");
    const InvokeRecord& read = m_control->log.back();
    ASSERT_EQ(read.values.size(), 2u);
    EXPECT_EQ(read.values[1].lVal, 1);  // declaration order: the first index last in DISPPARAMS
    EXPECT_EQ(read.values[0].lVal, 2);
    EXPECT_EQ(partial->SetProperty(Cy_XString("7"), Cy_Variant(Cy_XString("one-seven"))), 0);
    EXPECT_EQ((m_control->cells[{1, 7}]), u"one-seven");
    EXPECT_EQ(partial->GetProperty(Cy_XString("x"), cell), -1);
    out.Clear();  // the item object lets the wrapper go
}

TEST_F(Cy_AxDispatchWrapTest, MethodCalls)
{
    const auto wrap = Wrap();
    // Two trailing optional parameters left out: only the required one.
    const Cy_Variant tail[] = {Cy_Variant(Cy_XString("+tail"))};
    Cy_Variant result;
    EXPECT_EQ(wrap->CallMethod(Cy_XString("append"), tail, 1, result), 0);
    EXPECT_EQ(m_control->log.back().types.size(), 1u);
    EXPECT_EQ(m_control->text, u"start+tail");
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 0);

    // A failing void method hands its code to script.
    EXPECT_EQ(wrap->CallMethod(Cy_XString("Fail"), nullptr, 0, result), MakeHResult(0x80040201u));
    EXPECT_EQ(result.ToInt32(), int32_t(0x80040201u));

    // By-reference arguments the control writes come back into references.
    Cy_Variant number(int32_t(5)), text(Cy_XString("a"));
    Cy_Variant refs[2];
    refs[0].SetReference(&number);
    refs[1].SetReference(&text);
    EXPECT_EQ(wrap->CallMethod(Cy_XString("Swap"), refs, 2, result), 0);
    EXPECT_EQ(number.ToInt32(), 10);
    EXPECT_EQ(text.ToString(), "a!");
    // Plain values are passed by reference too but stay as they were.
    const Cy_Variant plain[] = {Cy_Variant(int32_t(5)), Cy_Variant(Cy_XString("a"))};
    EXPECT_EQ(wrap->CallMethod(Cy_XString("Swap"), plain, 2, result), 0);
    EXPECT_EQ(plain[0].ToInt32(), 5);

    // Constant names of the class to a VT_I4 parameter; true to a VT_BOOL one.
    const Cy_Variant flags[] = {Cy_Variant(Cy_XString("shLight,shDark")), Cy_Variant(true)};
    EXPECT_EQ(wrap->CallMethod(Cy_XString("TakeFlags"), flags, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 5);
    const InvokeRecord& call = m_control->log.back();
    ASSERT_EQ(call.values.size(), 2u);
    EXPECT_EQ(call.values[0].vt, VT_I2);
    EXPECT_EQ(call.values[0].iVal, -1);

    const Cy_Variant sum[] = {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)), Cy_Variant(Cy_XString("shMid"))};
    EXPECT_EQ(wrap->CallMethod(Cy_XString("Sum"), sum, 3, result), 0);
    EXPECT_EQ(result.ToInt32(), 5);
    EXPECT_EQ(m_control->log.back().types[0], VT_BYREF | VT_I4);
    EXPECT_EQ(wrap->CallMethod(Cy_XString("NoSuchMethod"), nullptr, 0, result), -1);
}

TEST_F(Cy_AxDispatchWrapTest, WithoutTypeInformation)
{
    const auto wrap = Wrap(kControlInterface, false);
    EXPECT_FALSE(wrap->HasTypeInfo());
    Cy_Object::_InvokeFuncInfo info {};
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("Text"), nullptr, info, 0), 260);
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("Nope"), nullptr, info, 0), -1);
    Cy_Variant out;
    EXPECT_EQ(wrap->GetProperty(Cy_XString("text"), out), 0);
    EXPECT_EQ(out.ToString(), "start");
    EXPECT_EQ(wrap->GetProperty(Cy_XString("Nope"), out), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(wrap->SetProperty(Cy_XString("Text"), Cy_Variant(Cy_XString("x"))), 0);
    EXPECT_EQ(m_control->log.back().flags, DISPATCH_PROPERTYPUT);

    // An object value is assigned by reference.
    AxTestControl* first = m_control;
    Cy_ObjectPtrT<Cy_AxDispatchWrap> other = Wrap();
    Cy_Variant object;
    object.SetObject(other.Get(), 0);
    EXPECT_EQ(wrap->SetProperty(Cy_XString("Text"), object), 0);
    EXPECT_EQ(first->log.back().flags, DISPATCH_PROPERTYPUTREF);
    EXPECT_EQ(first->log.back().types[0], VT_DISPATCH);

    // An exception inside Invoke gives -1.
    Cy_ObjectPtrT<Cy_AxDispatchWrap> thrower = Wrap(kControlInterface, false);
    EXPECT_EQ(thrower->CallMethod(Cy_XString("Throw"), nullptr, 0, out), -1);
    EXPECT_EQ(thrower->GetProperty(Cy_XString("Throw"), out), -1);
    const Cy_Variant arg[] = {Cy_Variant(Cy_XString("!"))};
    EXPECT_EQ(thrower->CallMethod(Cy_XString("Append"), arg, 1, out), 0);
    EXPECT_EQ(m_control->text, u"start!");
}

TEST_F(Cy_AxDispatchWrapTest, AnEmptyWrapperCallsNothing)
{
    Cy_ObjectPtrT<Cy_AxDispatchWrap> wrap(new Cy_AxDispatchWrap);
    Cy_Variant out;
    Cy_Object::_InvokeFuncInfo info {};
    EXPECT_EQ(wrap->GetObjectByName(Cy_XString("x"), nullptr, info, 0), -1);
    EXPECT_EQ(wrap->GetProperty(Cy_XString("x"), out), -1);
    EXPECT_EQ(wrap->SetProperty(Cy_XString("x"), out), -1);
    EXPECT_EQ(wrap->CallMethod(Cy_XString("x"), nullptr, 0, out), -1);
    EXPECT_EQ(wrap->GetProperty(DISPID(1), nullptr, 0, out), -1);
    EXPECT_EQ(wrap->ReservedMethod(0, nullptr, 0, nullptr), -2);
    EXPECT_STREQ(wrap->GetTypeName(), "AxDispatchWrap");
    EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
