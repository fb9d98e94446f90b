// The address list: "iplist" texts cut into entries, and the draw of the
// next address, each once until the marks are cleared.
#include "tests/Object/PushObjectFixture.h"

#include "Tyrse/Owner/Cy_IP.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tyrse_test {
namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

Entries EntriesOf(const Cy_IPArrayObject* list)
{
    Entries entries;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        entries.emplace_back(list->GetAddressAt(i)->host.GetString(), list->GetAddressAt(i)->port);
    return entries;
}

struct ListCase {
    const char* text;
    Entries expected;
};

const ListCase kLists[] = {
    {"h1:80, h2 : 81 ,h3", {{"h1", 80}, {"h2", 81}, {"h3", 0}}},
    {":90", {{":90", 0}}},
    {"h4:", {{"h4", 0}}},
    {"h4: ", {{"h4", 0}}},
    {"\"a,b\":5,'c,d'", {{"a,b", 5}, {"c,d", 0}}},
    // A port that is not a whole number is none.
    {"h:1:2", {{"h", 0}}},
    {"h:65535,h:0,h:65536,h:-1,h:99999999999,h:x", {{"h", 65535}, {"h", 0}, {"h", 0}, {"h", 0}, {"h", 0}, {"h", 0}}},
    {"a,,b", {{"a", 0}, {"", 0}, {"b", 0}}},
    {"a,", {{"a", 0}}},
    {"", {}},
};

TEST(PushAddressList, TextsCutIntoHostsAndPorts)
{
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.text);
        const Cy_ObjectPtrT<Cy_IPArrayObject> list = Cy_IPArrayObject::Parse(Cy_XString(c.text));
        EXPECT_EQ(EntriesOf(list.Get()), c.expected);
        for (int32_t i = 0; i < list->GetCount(); ++i)
            EXPECT_EQ(list->GetAddressAt(i)->tried, 0);
    }
}

TEST_F(PushObjectTest, SettingIplistRebuildsTheAddressList)
{
    EXPECT_EQ(object->GetAddressList(), nullptr);
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("h1:80, h2 : 81 ,h3"))), 0);
    EXPECT_STREQ(Read(*object, "iplist").ToString().GetString(), "h1:80, h2 : 81 ,h3");
    EXPECT_EQ(EntriesOf(object->GetAddressList()), (Entries{{"h1", 80}, {"h2", 81}, {"h3", 0}}));
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("x:1"))), 0);
    EXPECT_EQ(EntriesOf(object->GetAddressList()), (Entries{{"x", 1}}));
}

TEST_F(PushObjectTest, OneAddressIsGivenOnceUntilTheMarksAreCleared)
{
    EXPECT_EQ(object->PickNextAddress(), nullptr);
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("only:7"))), 0);
    Cy_IPPtr first = object->PickNextAddress();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->host.GetString(), "only");
    EXPECT_EQ(first->tried, 1);
    EXPECT_EQ(object->PickNextAddress(), nullptr);
    object->ClearTriedMarks();
    EXPECT_EQ(object->PickNextAddress(), first);
}

TEST_F(PushObjectTest, ThreeAddressesAreEachGivenOnceInADrawnOrder)
{
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("a:1,b:2,c:3"))), 0);
    std::set<std::string> orders;
    for (int round = 0; round < 30; ++round) {
        std::string order;
        std::set<Cy_IP*> seen;
        for (int k = 0; k < 3; ++k) {
            Cy_IPPtr entry = object->PickNextAddress();
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(seen.insert(entry).second);
            order += entry->host.GetString();
        }
        EXPECT_EQ(object->PickNextAddress(), nullptr);
        orders.insert(order);
        object->ClearTriedMarks();
    }
    // Thirty draws of six orders all alike would mean no draw at all.
    EXPECT_GT(orders.size(), 1u);
}

}  // namespace
}  // namespace tyrse_test
