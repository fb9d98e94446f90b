// The initialisation property bag: which persistence a control is loaded
// through, reads by requested type, case-sensitive names, the three-slot
// read of the second bag interface, and a count that never destroys.
#include "lumwidgets/ActiveX/Cy_AxPropertyBag.h"

#include "platform/com/tests/controls/PersistProbe.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Holds one list of five name=value arguments. A test that needs it hands it to a bag of its own
// through Load; the last two tests leave Load out and so work on a bag that has no list.
class Cy_AxPropertyBagTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ParseStr answers how many pairs it stored, 5 here, the same figure CountProperties gives
        // further down.
        ASSERT_EQ(m_arguments.Create()->ParseStr("text=hello flag=true off=false count=12 ratio=2.5", -1), 5);
    }

    Cy_NamedStrArray m_arguments;
};

TEST_F(Cy_AxPropertyBagTest, LoadPrefersTheSecondPersistence)
{
    // bag1 and bag2 say which persistence interfaces the probe offers, and used says which of them
    // the bag should load through, 0 for neither.
    struct Row {
        bool bag1, bag2;
        HRESULT loadResult;
        HRESULT expected;
        int used;
    };
    const Row rows[] = {
        {true, true, S_OK, S_OK, 2},
        {true, false, S_OK, S_OK, 1},
        {false, true, S_FALSE, S_FALSE, 2},  // Load's own result comes back
        {false, false, S_OK, E_FAIL, 0},
    };
    for (const Row& row : rows) {
        ax_test::PersistProbe probe(row.bag1, row.bag2);
        // This is what the probe's own Load will answer. In the last row it is S_OK and E_FAIL is
        // still expected, because without a persistence interface that Load is not reached.
        probe.loadResult = row.loadResult;
        Cy_AxPropertyBag bag;
        EXPECT_EQ(bag.Load(probe.Unknown(), &m_arguments), row.expected);
        EXPECT_EQ(probe.used, row.used);
        EXPECT_EQ(probe.initNewCalls, row.used ? 1 : 0);
        EXPECT_EQ(probe.count, 1u) << "every interface taken is released";
        if (row.used) {
            // Nothing but bag.Load has run on the probe, so the text it holds was read during the
            // load. The bag must therefore have its list in place before it calls into the
            // control.
            EXPECT_EQ(probe.readResult, S_OK);
            EXPECT_EQ(probe.text, u"hello");
        }
    }
    Cy_AxPropertyBag bag;
    EXPECT_EQ(bag.Load(nullptr, &m_arguments), E_FAIL);
}

TEST_F(Cy_AxPropertyBagTest, ReadByRequestedType)
{
    // requested goes into the variant before the read; hr and vt are checked after it. number is a
    // double so that one column serves every numeric type, with VARIANT_TRUE written as -1. In the
    // failing rows vt equals requested: "text" asked for as VT_I4 gives DISP_E_TYPEMISMATCH and
    // the variant still says VT_I4, holding 0.
    struct Row {
        const char16_t* name;
        VARTYPE requested;
        HRESULT hr;
        VARTYPE vt;
        double number;
        const char16_t* text;
    };
    const Row rows[] = {
        {u"text", VT_EMPTY, S_OK, VT_BSTR, 0, u"hello"},
        {u"text", VT_BSTR, S_OK, VT_BSTR, 0, u"hello"},
        {u"Text", VT_BSTR, E_INVALIDARG, VT_BSTR, 0, nullptr},  // names are case-sensitive
        {u"missing", VT_EMPTY, E_INVALIDARG, VT_EMPTY, 0, nullptr},
        {u"flag", VT_BOOL, S_OK, VT_BOOL, -1, nullptr},
        {u"off", VT_BOOL, S_OK, VT_BOOL, 0, nullptr},
        {u"count", VT_I4, S_OK, VT_I4, 12, nullptr},
        {u"count", VT_UI2, S_OK, VT_UI2, 12, nullptr},
        {u"ratio", VT_R8, S_OK, VT_R8, 2.5, nullptr},
        {u"ratio", VT_R4, S_OK, VT_R4, 2.5, nullptr},
        {u"text", VT_I4, DISP_E_TYPEMISMATCH, VT_I4, 0, nullptr},
        {u"text", VT_DISPATCH, E_INVALIDARG, VT_DISPATCH, 0, nullptr},
    };
    Cy_AxPropertyBag bag;
    // Load is how the bag gets its list, so the probe is here only to carry it in. The reads below
    // show that the bag keeps the list after Load has returned.
    ax_test::PersistProbe probe(true, false);
    ASSERT_EQ(bag.Load(probe.Unknown(), &m_arguments), S_OK);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)));
        VARIANT value;
        VariantInit(&value);
        // The variant's type on entry is the request. VT_EMPTY asks for no type, and the value
        // then comes back as a string.
        value.vt = row.requested;
        EXPECT_EQ(bag.Read(row.name, &value, nullptr), row.hr);
        EXPECT_EQ(value.vt, row.vt);
        if (row.text)
            EXPECT_EQ(std::u16string(value.bstrVal), row.text);
        else if (row.vt == VT_BOOL)
            EXPECT_EQ(value.boolVal, row.number);
        else if (row.vt == VT_I4)
            EXPECT_EQ(value.lVal, row.number);
        else if (row.vt == VT_UI2)
            EXPECT_EQ(value.uiVal, row.number);
        else if (row.vt == VT_R8)
            EXPECT_EQ(value.dblVal, row.number);
        else if (row.vt == VT_R4)
            EXPECT_EQ(value.fltVal, row.number);
        // A failed row can still carry VT_BSTR or VT_DISPATCH, and VariantClear would free or
        // release whatever pointer lies in it.
        if (SUCCEEDED(row.hr))
            VariantClear(&value);
    }
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(bag.Read(nullptr, &value, nullptr), E_POINTER);
    EXPECT_EQ(bag.Read(u"text", nullptr, nullptr), E_POINTER);
}

TEST_F(Cy_AxPropertyBagTest, SecondInterfaceReadsEverySlot)
{
    Cy_AxPropertyBag bag;
    ax_test::PersistProbe probe(false, true);
    ASSERT_EQ(bag.Load(probe.Unknown(), &m_arguments), S_OK);
    IPropertyBag2* bag2 = &bag;
    // Arrays rather than literals, because PROPBAG2 takes its name through a pointer to non-const
    // characters.
    char16_t text[] = u"text", flag[] = u"flag", missing[] = u"missing";
    PROPBAG2 properties[3] = {};
    properties[0].vt = VT_BSTR;
    properties[0].pstrName = text;
    properties[1].vt = VT_BOOL;
    properties[1].pstrName = missing;
    properties[2].vt = VT_BOOL;
    properties[2].pstrName = flag;
    // Left uninitialised on purpose of the call: this interface takes the requested type from
    // properties[i].vt, where the first one takes it from the variant.
    VARIANT values[3];
    HRESULT results[3] = {E_FAIL, E_FAIL, E_FAIL};
    // The call as a whole answers S_OK although slot 1 fails, and slot 2 is still read after it.
    // Each slot's own outcome is in results, preset to E_FAIL so that an S_OK there must have been
    // written.
    ASSERT_EQ(bag2->Read(3, properties, nullptr, values, results), S_OK);
    EXPECT_EQ(results[0], S_OK);
    EXPECT_EQ(std::u16string(values[0].bstrVal), u"hello");
    EXPECT_EQ(results[1], DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(values[1].vt, VT_BOOL);  // typed, holding nothing to free
    EXPECT_EQ(results[2], S_OK);
    EXPECT_EQ(values[2].boolVal, VARIANT_TRUE);
    // Clearing all three relies on the read having given the missing slot a type as well;
    // otherwise VariantClear would act on an uninitialised one.
    for (VARIANT& value : values)
        VariantClear(&value);
    EXPECT_EQ(bag2->Read(1, nullptr, nullptr, values, results), E_INVALIDARG);
    EXPECT_EQ(bag2->Read(1, properties, nullptr, nullptr, results), E_INVALIDARG);

    ULONG count = 0;
    EXPECT_EQ(bag2->CountProperties(&count), S_OK);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(bag2->Write(1, properties, values), E_NOTIMPL);
    EXPECT_EQ(bag2->LoadObject(text, 0, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(bag2->GetPropertyInfo(0, 1, properties, &count), S_OK);
    VARIANT value;
    VariantInit(&value);
    // The first interface accepts a write where the second answers E_NOTIMPL, and it reports a
    // null name as E_POINTER.
    EXPECT_EQ(bag.Write(text, &value), S_OK);
    EXPECT_EQ(bag.Write(nullptr, &value), E_POINTER);
}

TEST_F(Cy_AxPropertyBagTest, WithoutAListReadsChangeNothing)
{
    Cy_AxPropertyBag bag;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    // 9 here and 77 below are marks: the calls answer S_OK, so only an unchanged mark shows that
    // nothing was written.
    value.lVal = 9;
    EXPECT_EQ(bag.Read(u"text", &value, nullptr), S_OK);
    EXPECT_EQ(value.lVal, 9);
    ULONG count = 77;
    EXPECT_EQ(bag.CountProperties(&count), S_OK);
    EXPECT_EQ(count, 77u);
    PROPBAG2 property {};
    EXPECT_EQ(static_cast<IPropertyBag2&>(bag).Read(1, &property, nullptr, &value, nullptr), S_OK);
    EXPECT_EQ(value.lVal, 9);
}

TEST_F(Cy_AxPropertyBagTest, InterfacesAndACountThatNeverDestroys)
{
    auto* bag = new Cy_AxPropertyBag;
    void* object = nullptr;
    EXPECT_EQ(bag->QueryInterface(IID_IUnknown, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(bag->QueryInterface(IID_IPropertyBag, &object), S_OK);
    EXPECT_EQ(object, static_cast<IPropertyBag*>(bag));
    ASSERT_EQ(bag->QueryInterface(IID_IPropertyBag2, &object), S_OK);
    EXPECT_EQ(object, static_cast<IPropertyBag2*>(bag));
    // The count starts at 1 and the two successful queries add one each; the refused IUnknown
    // query adds nothing.
    EXPECT_EQ(bag->GetRefCount(), 3);
    // A control releasing more than it took leaves the bag alive: its owner
    // ends it.
    for (int i = 0; i < 4; ++i)
        static_cast<IPropertyBag2*>(object)->Release();
    // Four releases from 3 give -1, so the count is signed and passing 0 triggers nothing. The
    // read after this needs the object to be still there.
    EXPECT_EQ(bag->GetRefCount(), -1);
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(bag->Read(u"text", &value, nullptr), S_OK);
    delete bag;
}

}  // namespace
