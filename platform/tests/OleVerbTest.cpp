// The verb enumerator: verbs in their order with names in task memory,
// the S_FALSE ends of Next and Skip, and clones that keep their place.
#include "platform/com/OleVerb.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Taken {
    LONG verb;
    std::u16string name;
    DWORD flags;
    DWORD attributes;
    bool operator==(const Taken&) const = default;
};

// Up to `count` verbs from the enumerator, their names freed.
std::vector<Taken> Take(IEnumOLEVERB* verbs, ULONG count, HRESULT expected)
{
    std::vector<OLEVERB> raw(count + 1, OLEVERB {99, nullptr, 0, 0});
    ULONG fetched = 77;
    EXPECT_EQ(verbs->Next(count, raw.data(), &fetched), expected);
    EXPECT_LE(fetched, count);
    std::vector<Taken> out;
    for (ULONG i = 0; i < fetched; ++i) {
        out.push_back(Taken {raw[i].lVerb, raw[i].lpszVerbName, raw[i].fuFlags, raw[i].grfAttribs});
        CoTaskMemFree(raw[i].lpszVerbName);
    }
    EXPECT_EQ(raw[fetched].lVerb, 99) << "written past what was fetched";
    return out;
}

class VerbEnumeratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(plat::CreateVerbEnumerator({{0, u"Properties", 0, OLEVERBATTRIB_ONCONTAINERMENU},
                                              {1, u"Edit", 0, 0},
                                              {-7, u"", 1, OLEVERBATTRIB_NEVERDIRTY}},
                                             &verbs_),
                  S_OK);
    }
    void TearDown() override { EXPECT_EQ(verbs_->Release(), 0u); }

    IEnumOLEVERB* verbs_ = nullptr;
};

TEST_F(VerbEnumeratorTest, NextGivesTheVerbsInOrderThenStops)
{
    EXPECT_EQ(Take(verbs_, 2, S_OK),
              (std::vector<Taken> {{0, u"Properties", 0, OLEVERBATTRIB_ONCONTAINERMENU}, {1, u"Edit", 0, 0}}));
    EXPECT_EQ(Take(verbs_, 2, S_FALSE), (std::vector<Taken> {{-7, u"", 1, OLEVERBATTRIB_NEVERDIRTY}}));
    EXPECT_TRUE(Take(verbs_, 1, S_FALSE).empty());

    // One at a time with no count, as hosts loop.
    ASSERT_EQ(verbs_->Reset(), S_OK);
    OLEVERB one {};
    ASSERT_EQ(verbs_->Next(1, &one, nullptr), S_OK);
    EXPECT_EQ(one.lVerb, 0);
    EXPECT_EQ(std::u16string(one.lpszVerbName), u"Properties");
    CoTaskMemFree(one.lpszVerbName);
    EXPECT_EQ(verbs_->Next(2, &one, nullptr), E_INVALIDARG);
    EXPECT_EQ(verbs_->Next(1, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(Take(verbs_, 0, S_OK), std::vector<Taken> {});
}

TEST_F(VerbEnumeratorTest, SkipAndCloneKeepTheirPlace)
{
    EXPECT_EQ(verbs_->Skip(1), S_OK);
    IEnumOLEVERB* copy = nullptr;
    ASSERT_EQ(verbs_->Clone(&copy), S_OK);
    EXPECT_EQ(Take(copy, 1, S_OK), (std::vector<Taken> {{1, u"Edit", 0, 0}}));
    // The clone moved on alone.
    EXPECT_EQ(Take(verbs_, 1, S_OK), (std::vector<Taken> {{1, u"Edit", 0, 0}}));
    EXPECT_EQ(copy->Skip(5), S_FALSE);
    EXPECT_TRUE(Take(copy, 1, S_FALSE).empty());
    EXPECT_EQ(copy->Release(), 0u);
    EXPECT_EQ(verbs_->Skip(1), S_OK);
    EXPECT_EQ(verbs_->Skip(0), S_OK);
    EXPECT_EQ(verbs_->Skip(1), S_FALSE);

    void* object = nullptr;
    ASSERT_EQ(verbs_->QueryInterface(IID_IEnumOLEVERB, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
    EXPECT_EQ(verbs_->QueryInterface(IID_IDispatch, &object), E_NOINTERFACE);
}

TEST(VerbEnumerator, AnEmptyListEndsAtOnce)
{
    IEnumOLEVERB* verbs = nullptr;
    ASSERT_EQ(plat::CreateVerbEnumerator({}, &verbs), S_OK);
    EXPECT_TRUE(Take(verbs, 3, S_FALSE).empty());
    EXPECT_EQ(verbs->Release(), 0u);
    EXPECT_EQ(plat::CreateVerbEnumerator({}, nullptr), E_POINTER);
}

}  // namespace
