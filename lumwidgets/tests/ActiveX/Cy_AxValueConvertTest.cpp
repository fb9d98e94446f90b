// The value conversion both ways: untyped by the value's own type, typed
// by declared types (enumeration names, colours, fonts, by-reference
// storage), and script values written back into by-reference VARIANTs.
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/tests/controls/AxTestControl.h"

#include <gtest/gtest.h>

namespace {

using namespace ax_test;

// The tests' class-wide constants: the control's "Shade" enumeration.
class Cy_AxValueConvertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cy_AxEnumInfoArrayObject* list = m_enums.Create();
        ASSERT_TRUE(list->Append("shLight", 1) && list->Append("shMid", 2) && list->Append("shDark", 4));
        m_shade.valueType = cy_ax::kEnum;
        m_shade.enumList = m_enums;
    }
    void TearDown() override
    {
        VariantClear(&m_arg);
        VariantClear(&m_storage);
    }

    const VARIANT& Typed(VARTYPE type, const Cy_Variant* value)
    {
        Cy_AxParamInfo param;
        param.valueType = type;
        VariantClear(&m_arg);
        VariantClear(&m_storage);
        EXPECT_EQ(Cy_AxValueConvert::ToTypedVariant(nullptr, type == cy_ax::kEnum ? &m_shade : &param, &m_enums,
                                                    value, m_arg, m_storage),
                  0);
        return m_arg;
    }

    Cy_AxEnumInfoArray m_enums;
    Cy_AxParamInfo m_shade;
    VARIANT m_arg {};
    VARIANT m_storage {};
};

TEST_F(Cy_AxValueConvertTest, UntypedToVariant)
{
    Cy_Variant target(int32_t(9));
    Cy_Variant reference;
    reference.SetReference(&target);
    const unsigned char bytes[] = {1, 2, 3};
    Cy_Variant blob;
    blob.SetBinary(bytes, 3);
    Cy_Variant emptyBlob;
    emptyBlob.SetBinary(bytes, 0);
    Cy_VariantArray list;
    ASSERT_GE(list.Add(Cy_Variant(int32_t(1))), 0);
    ASSERT_GE(list.Add(Cy_Variant(Cy_XString("a"))), 0);
    Cy_Variant array;
    array.Set(list);
    Cy_Variant date;
    date.SetDateTime(2024, 1, 29, 12, 0, 0, 0);  // months count from 0
    struct Row {
        const char* what;
        Cy_Variant value;
        VARTYPE vt;
    };
    const Row rows[] = {
        {"true", Cy_Variant(true), VT_BOOL},
        {"integer", Cy_Variant(int32_t(5)), VT_I4},
        {"double", Cy_Variant(2.5), VT_R8},
        {"string", Cy_Variant(Cy_XString("h\xc3\xa9")), VT_BSTR},
        {"reference", reference, VT_I4},
        {"blob", blob, VT_ARRAY | VT_UI1},
        {"empty blob", emptyBlob, VT_EMPTY},
        {"array", array, VT_ARRAY | VT_VARIANT},
        {"date", date, VT_DATE},
        {"empty", Cy_Variant(), VT_EMPTY},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VARIANT out;
        VariantInit(&out);
        ASSERT_EQ(Cy_AxValueConvert::ToVariant(&m_enums, row.value, out), 0);
        EXPECT_EQ(out.vt, row.vt);
        VariantClear(&out);
    }
    VARIANT out;
    VariantInit(&out);
    Cy_AxValueConvert::ToVariant(&m_enums, Cy_Variant(true), out);
    EXPECT_EQ(out.boolVal, -1);
    Cy_AxValueConvert::ToVariant(&m_enums, Cy_Variant(Cy_XString("h\xc3\xa9")), out);
    EXPECT_EQ(std::u16string(out.bstrVal), u"h\u00e9");
    VariantClear(&out);
    Cy_AxValueConvert::ToVariant(&m_enums, blob, out);
    EXPECT_EQ(out.parray->rgsabound[0].cElements, 3u);
    EXPECT_EQ(static_cast<uint8_t*>(out.parray->pvData)[2], 3);
    VariantClear(&out);
    Cy_AxValueConvert::ToVariant(&m_enums, date, out);
    EXPECT_DOUBLE_EQ(out.date, 45351.5);
    Cy_AxValueConvert::ToVariant(&m_enums, array, out);
    VARIANT element;
    VariantInit(&element);
    LONG index = 1;
    ASSERT_EQ(SafeArrayGetElement(out.parray, &index, &element), S_OK);
    EXPECT_EQ(std::u16string(element.bstrVal), u"a");
    VariantClear(&element);
    VariantClear(&out);
}

TEST_F(Cy_AxValueConvertTest, TypedToVariant)
{
    const Cy_Variant yes(true), twelve(Cy_XString("12")), big(int32_t(70000)), names(Cy_XString("shLight, shDark"));
    const Cy_Variant mid(Cy_XString("shMid")), red(Cy_XString("#ff0000")), two(int32_t(2));
    const Cy_Variant dateText(Cy_XString("2024-02-29 12:00:00"));
    struct Row {
        const char* what;
        VARTYPE declared;
        const Cy_Variant* value;
        VARTYPE vt;
        int32_t number;
    };
    const Row rows[] = {
        {"true to VT_BOOL", VT_BOOL, &yes, VT_I2, -1},
        {"nothing to VT_BOOL", VT_BOOL, nullptr, VT_EMPTY, 0},
        {"text to VT_I4", VT_I4, &twelve, VT_I4, 12},
        {"names to VT_I4", VT_I4, &names, VT_I4, 5},
        {"nothing to VT_I4", VT_I4, nullptr, VT_I4, 0},
        {"70000 to VT_I2", VT_I2, &big, VT_I2, int16_t(70000)},
        {"name to an enumeration", cy_ax::kEnum, &mid, VT_I4, 2},
        {"number to an enumeration", cy_ax::kEnum, &two, VT_I4, 2},
        {"colour text", cy_ax::kColor, &red, VT_UI4, 0x0000FF},
        {"nothing to a colour", cy_ax::kColor, nullptr, VT_EMPTY, 0},
        {"true to VT_UI1", VT_UI1, &yes, VT_UI1, 1},
        {"no object to VT_DISPATCH", VT_DISPATCH, &two, VT_DISPATCH, 0},
        {"date text", VT_DATE, &dateText, VT_DATE, 0},
        {"text that is no date", VT_DATE, &twelve, VT_BSTR, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const VARIANT& arg = Typed(row.declared, row.value);
        EXPECT_EQ(arg.vt, row.vt);
        if (row.vt == VT_I2)
            EXPECT_EQ(arg.iVal, row.number);
        else if (row.vt == VT_UI1)
            EXPECT_EQ(arg.bVal, row.number);
        else if (row.vt == VT_I4 || row.vt == VT_UI4 || row.vt == VT_DISPATCH)
            EXPECT_EQ(arg.lVal, row.number);
    }
}

TEST_F(Cy_AxValueConvertTest, ByReferenceStorage)
{
    const Cy_Variant five(int32_t(5)), dark(Cy_XString("shDark")), text(Cy_XString("x")), yes(true);
    const VARIANT* arg = &Typed(VT_BYREF | VT_I4, &five);
    EXPECT_EQ(arg->vt, VT_BYREF | VT_I4);
    EXPECT_EQ(arg->plVal, &m_storage.lVal);
    EXPECT_EQ(m_storage.lVal, 5);
    arg = &Typed(cy_ax::kEnumByRef, &dark);
    EXPECT_EQ(arg->vt, VT_BYREF | VT_I4);
    EXPECT_EQ(*arg->plVal, 4);
    arg = &Typed(VT_BYREF | VT_BSTR, &text);
    EXPECT_EQ(arg->vt, VT_BYREF | VT_BSTR);
    EXPECT_EQ(std::u16string(*arg->pbstrVal), u"x");
    arg = &Typed(VT_BYREF | VT_BSTR, nullptr);
    EXPECT_EQ(arg->vt, VT_BSTR);  // no value: an empty text, not a reference
    EXPECT_EQ(SysStringLen(arg->bstrVal), 0u);
    arg = &Typed(VT_BYREF | VT_BOOL, &yes);
    EXPECT_EQ(arg->vt, VT_BYREF | VT_BOOL);
    EXPECT_EQ(*arg->pboolVal, VARIANT_TRUE);
    arg = &Typed(VT_BYREF | VT_UI1, &five);
    EXPECT_EQ(arg->vt, VT_BYREF | VT_UI1);
    EXPECT_EQ(*arg->pbVal, 5);
    arg = &Typed(VT_BYREF | VT_VARIANT, &text);
    EXPECT_EQ(arg->vt, VT_BYREF | VT_BSTR);
}

TEST_F(Cy_AxValueConvertTest, FontTextMakesANormalWeightFont)
{
    const Cy_Variant text(Cy_XString("Arial,12,Bold,Italic"));
    const VARIANT& arg = Typed(cy_ax::kFont, &text);
    ASSERT_EQ(arg.vt, VT_DISPATCH);
    ASSERT_NE(arg.pdispVal, nullptr);
    auto get = [&arg](DISPID id) {
        VARIANT result;
        VariantInit(&result);
        DISPPARAMS none {};
        arg.pdispVal->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
        return result;
    };
    EXPECT_EQ(get(DISPID_FONT_WEIGHT).iVal, 400);
    EXPECT_EQ(get(DISPID_FONT_ITALIC).boolVal, VARIANT_TRUE);
    EXPECT_EQ(get(DISPID_FONT_SIZE).cyVal.int64, 120000);
    VARIANT name = get(DISPID_FONT_NAME);
    EXPECT_EQ(std::u16string(name.bstrVal), u"Arial");
    VariantClear(&name);

    // Back: a font object whose string form is the font text.
    Cy_Variant out;
    Cy_AxParamInfo font;
    font.valueType = cy_ax::kFont;
    Cy_AxValueConvert::FromTypedVariant(nullptr, &font, &m_enums, arg, out);
    ASSERT_EQ(out.GetTag(), CY_VT_OBJECT);
    EXPECT_TRUE(out.GetObjectRaw()->IsInstanceOf("AxDispatchWrap"));
    EXPECT_EQ(out.ToString(), "Arial,12,Italic");
    const Cy_Variant nothing;
    EXPECT_EQ(Typed(cy_ax::kFont, &nothing).vt, VT_EMPTY);
}

TEST_F(Cy_AxValueConvertTest, UntypedFromVariant)
{
    VARIANT in;
    VariantInit(&in);
    VARIANT_BOOL flag = VARIANT_TRUE;
    struct Row {
        const char* what;
        VARTYPE vt;
        int64_t bits;
        Cy_Variant expected;
    };
    const Row rows[] = {
        {"VT_BOOL", VT_BOOL, VARIANT_TRUE, Cy_Variant(int32_t(1))},
        {"VT_UI4 above 2^31", VT_UI4, 0xFFFFFFFF, Cy_Variant(int32_t(-1))},
        {"VT_I1", VT_I1, 0xFB, Cy_Variant(int32_t(-5))},
        {"VT_UI1", VT_UI1, 0xFB, Cy_Variant(int32_t(251))},
        {"VT_I2", VT_I2, 0xFFFE, Cy_Variant(int32_t(-2))},
        {"VT_CY", VT_CY, 125000, Cy_Variant(12.5)},
        {"VT_I8", VT_I8, 7, Cy_Variant()},
        {"VT_NULL", VT_NULL, 0, Cy_Variant()},
        {"null dispatch", VT_DISPATCH, 0, Cy_Variant()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        in.vt = row.vt;
        in.llVal = row.bits;
        Cy_Variant out;
        Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
        EXPECT_EQ(out.GetTag(), row.expected.GetTag());
        EXPECT_EQ(out.ToString(), row.expected.ToString());
    }
    in.vt = VT_BYREF | VT_BOOL;
    in.pboolVal = &flag;
    Cy_Variant out;
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
    EXPECT_EQ(out.ToInt32(), -1);

    SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, 3);
    in.vt = VT_ARRAY | VT_UI1;
    in.parray = bytes;
    out.Clear();
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
    EXPECT_EQ(out.GetTag(), CY_VT_BLOB);
    EXPECT_EQ(out.GetBlobRaw().GetLength(), 3);
    SafeArrayDestroy(bytes);

    SAFEARRAY* flags = SafeArrayCreateVector(VT_BOOL, 0, 2);
    LONG at = 1;
    SafeArrayPutElement(flags, &at, &flag);
    in.vt = VT_ARRAY | VT_BOOL;
    in.parray = flags;
    out.Clear();
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
    ASSERT_EQ(out.GetTag(), CY_VT_ARRAY);
    EXPECT_EQ(out.GetArrayRaw()->GetAt(1).ToInt32(), -1);
    EXPECT_EQ(out.GetArrayRaw()->GetAt(0).ToInt32(), 0);
    SafeArrayDestroy(flags);

    SAFEARRAY* empty = SafeArrayCreateVector(VT_I4, 0, 0);
    in.vt = VT_ARRAY | VT_I4;
    in.parray = empty;
    out.Clear();
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
    EXPECT_EQ(out.GetTag(), CY_VT_ARRAY);
    SafeArrayDestroy(empty);

    in.vt = VT_DATE;
    in.date = 45351.75;
    out.Clear();
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
    ASSERT_EQ(out.GetTag(), CY_VT_DATE);
    EXPECT_EQ(out.GetDateTimeRaw()->GetMonth(), 1);
    EXPECT_EQ(out.GetDateTimeRaw()->GetHour(), 18);

    // A control's object becomes a wrapper; one without IDispatch nothing.
    auto* control = new AxTestControl;
    in.vt = VT_UNKNOWN;
    in.punkVal = control;
    out.Clear();
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, in, out);
    ASSERT_EQ(out.GetTag(), CY_VT_OBJECT);
    EXPECT_EQ(Cy_AxValueConvert::DispatchOf(out.GetObjectRaw()), static_cast<IDispatch*>(control));
    out.Clear();
    control->Release();
    EXPECT_EQ(AxTestControl::Alive(), 0);
}

TEST_F(Cy_AxValueConvertTest, VariantsReferringToEachOtherConvertToNothing)
{
    VARIANT first, second;
    VariantInit(&first);
    VariantInit(&second);
    first.vt = second.vt = VT_BYREF | VT_VARIANT;
    first.pvarVal = &second;
    second.pvarVal = &first;
    Cy_Variant out(Cy_XString("kept"));
    Cy_AxValueConvert::FromVariant(nullptr, &m_enums, first, out);
    EXPECT_EQ(out.ToString(), "kept");
}

TEST_F(Cy_AxValueConvertTest, TypedFromVariant)
{
    struct Row {
        const char* what;
        VARTYPE declared;
        int32_t value;
        const char* expected;  // null: nothing
    };
    const Row rows[] = {
        {"enumeration value", cy_ax::kEnum, 2, "shMid"},
        {"value without a constant", cy_ax::kEnum, 9, "9"},
        {"negative value", cy_ax::kEnum, -1, nullptr},
        {"colour", cy_ax::kColor, 0x0000FF, "#ff0000ff"},
        {"system colour past the table", cy_ax::kColor, int32_t(0x800000FF), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_AxParamInfo param;
        param.valueType = row.declared;
        param.enumList = m_enums;
        VARIANT in;
        VariantInit(&in);
        in.vt = VT_I4;
        in.lVal = row.value;
        Cy_Variant out;
        Cy_AxValueConvert::FromTypedVariant(nullptr, &param, &m_enums, in, out);
        if (row.expected)
            EXPECT_EQ(out.ToString(), row.expected);
        else
            EXPECT_TRUE(out.IsEmpty());
    }
}

TEST_F(Cy_AxValueConvertTest, WriteBackIntoReferences)
{
    LONG number = 0;
    BSTR text = SysAllocString(u"old");
    VARIANT_BOOL flag = VARIANT_FALSE;
    VARIANT slot;
    VariantInit(&slot);
    struct Row {
        VARTYPE vt;
        void* target;
        Cy_Variant value;
    };
    const Row rows[] = {
        {VT_BYREF | VT_I4, &number, Cy_Variant(Cy_XString("shDark"))},
        {VT_BYREF | VT_BSTR, &text, Cy_Variant(Cy_XString("new"))},
        {VT_BYREF | VT_BOOL, &flag, Cy_Variant(int32_t(3))},
        {VT_BYREF | VT_VARIANT, &slot, Cy_Variant(2.5)},
    };
    for (const Row& row : rows) {
        VARIANT byRef;
        VariantInit(&byRef);
        byRef.vt = row.vt;
        byRef.byref = row.target;
        EXPECT_EQ(Cy_AxValueConvert::WriteBackVariant(&m_enums, &row.value, byRef), 0);
    }
    EXPECT_EQ(number, 4);
    EXPECT_EQ(std::u16string(text), u"new");
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(slot.vt, VT_R8);
    SysFreeString(text);
    VARIANT plain;
    VariantInit(&plain);
    plain.vt = VT_I4;
    const Cy_Variant ignored(int32_t(1));
    EXPECT_EQ(Cy_AxValueConvert::WriteBackVariant(&m_enums, &ignored, plain), 0);
    EXPECT_EQ(plain.lVal, 0);
}

}  // namespace
