// The tests' chart control itself, through plain IDispatch: the class is
// found by its ProgID, every collection is a dispatch object whose "Item"
// takes its indexes, and the failure knobs answer as they say.
#include "tests/controls/ChartFxTestControl.h"

#include "lumbase/text/Cy_XString.h"
#include "support/TempRegistryStore.h"

#include "platform/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using chartfx_test::ChartFxTestControl;

// Creates the control the way a client would, from its ProgID through COM, and holds one reference
// to it for the length of a test.
class ChartFxTestControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is in place before the control registers and is dropped only after it is
        // revoked, so both steps run with the temporary registry present.
        m_store = std::make_unique<plat_test::TempRegistryStore>();
        ASSERT_TRUE(m_store->Ready());
        ChartFxTestControl::Register();
        CLSID clsid {};
        ASSERT_EQ(CLSIDFromProgID(u"ChartFX.ClientServer", &clsid), S_OK);
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&chart)),
                  S_OK);
    }
    void TearDown() override
    {
        // gtest runs TearDown even when an assertion in SetUp failed, so the pointer may still be
        // null. The control is released before its class is revoked.
        if (chart)
            chart->Release();
        ChartFxTestControl::Revoke();
        RevokeInprocTypeLib(u"ChartFxTestLib");
        m_store.reset();
    }

    // Reads a member without arguments.
    VARIANT Read(const char16_t* name)
    {
        // The caller owns the returned VARIANT and must clear it when it holds an object. EXPECT
        // is used below because ASSERT can't return from a function with a result.
        VARIANT out;
        VariantInit(&out);
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        EXPECT_EQ(chart->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << Cy_XString(name).GetString();
        DISPPARAMS none {};
        EXPECT_EQ(chart->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &out, nullptr, nullptr), S_OK);
        return out;
    }
    // "Item" of a collection with the indexes (script order) and, for a
    // put, the value.
    static HRESULT Item(IDispatch* collection, std::vector<int32_t> indexes, const char16_t* put, VARIANT* out)
    {
        // DISPPARAMS takes its arguments last first. The put value is the last argument, so it
        // goes in front, followed by the indexes in reverse: indexes {1, 2} with "v" become v, 2,
        // 1.
        std::vector<VARIANT> args;
        if (put) {
            VARIANT value;
            value.vt = VT_BSTR;
            value.bstrVal = SysAllocString(put);
            args.push_back(value);
        }
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
            VARIANT index;
            index.vt = VT_I4;
            index.lVal = *it;
            args.push_back(index);
        }
        // A property put must pass its value as the one named argument, DISPID_PROPERTYPUT, which
        // refers to the first array element. A get has no named arguments.
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS params {args.data(), put ? &named : nullptr, UINT(args.size()), put ? 1u : 0u};
        const HRESULT hr = collection->Invoke(chartfx_test::kItemId, IID_NULL, 0,
                                              put ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET, &params, out,
                                              nullptr, nullptr);
        // Frees the string allocated for a put; for the integer indexes this has nothing to free.
        for (VARIANT& arg : args)
            VariantClear(&arg);
        return hr;
    }

    IDispatch* chart = nullptr;

private:
    std::unique_ptr<plat_test::TempRegistryStore> m_store;
};

TEST_F(ChartFxTestControlTest, EveryCollectionIsADispatchObjectWithAnItemIndexer)
{
    // Writes "v" and reads it back with the same indexes: two for a pair collection, one for the
    // others.
    for (const char16_t* name : chartfx_test::kCollectionNames) {
        VARIANT collection = Read(name);
        ASSERT_EQ(collection.vt, VT_DISPATCH) << Cy_XString(name).GetString();
        const bool pair = chartfx_test::IsPairCollection(name);
        const std::vector<int32_t> indexes = pair ? std::vector<int32_t> {1, 2} : std::vector<int32_t> {3};
        EXPECT_EQ(Item(collection.pdispVal, indexes, u"v", nullptr), S_OK);
        VARIANT got;
        VariantInit(&got);
        EXPECT_EQ(Item(collection.pdispVal, indexes, nullptr, &got), S_OK);
        EXPECT_EQ(std::u16string(got.bstrVal), u"v");
        VariantClear(&got);
        const std::string expected = pair ? "1,2" : "3";
        // The log must hold exactly the put and then the get, with indexes in script order:
        // "put(1,2)=v", "get(1,2)" for a pair collection. The control therefore has to undo the
        // reversal made in Item.
        EXPECT_EQ(ChartFxTestControl::Last()->Collection(name).calls,
                  (std::vector<std::string> {"put(" + expected + ")=v", "get(" + expected + ")"}));
        VariantClear(&collection);
    }
}

TEST_F(ChartFxTestControlTest, KnobsTurnACollectionIntoANumberOrAFailure)
{
    ChartFxTestControl* control = ChartFxTestControl::Last();
    // The knob is set before the read because it changes what reading the member answers: the
    // number 7 instead of an object.
    control->plainCollections.insert(u"Axis");
    VARIANT axis = Read(u"Axis");
    EXPECT_EQ(axis.vt, VT_I4);
    EXPECT_EQ(axis.lVal, 7);

    // This knob fails only the indexer. Reading Titles still yields an object, and its Item call
    // then returns this same HRESULT.
    control->Collection(u"Titles").itemFailure = HRESULT(0x80040205u);
    VARIANT titles = Read(u"Titles");
    ASSERT_EQ(titles.vt, VT_DISPATCH);
    VARIANT got;
    VariantInit(&got);
    EXPECT_EQ(Item(titles.pdispVal, {0}, nullptr, &got), HRESULT(0x80040205u));
    VariantClear(&titles);
}

}  // namespace
