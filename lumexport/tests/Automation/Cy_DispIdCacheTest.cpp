// The dispatch-id tables on a cache of their own (the shared one fills
// for the whole process): what is kept, what is compared, what happens
// when a table is full, and many threads filling it at once.
#include "lumexport/Automation/Cy_DispIdCache.h"

#include "platform/com/ComObject.h"
#include "platform/com/OleAuto.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Answers each name with an id made from its letters, and counts.
class CountingDispatch final : public plat::ComObjectT<CountingDispatch, IDispatch> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }
    // The id is a hash of the letters held to 23 bits, then raised by one, so it lies in 1 to
    // 0x800000 and is never 0, the value an entry shows while it keeps no id.
    static DISPID IdOf(const std::u16string& name)
    {
        DISPID id = 7;
        // Masking at each step keeps id * 31 + ch below 2^31, so a long name cannot overflow.
        for (char16_t ch : name)
            id = (id * 31 + ch) & 0x7FFFFF;
        return id + 1;
    }
    HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // A call is counted before the checks, so refused lookups count too. A name that fails ends
    // the call at once, and its id and those after it stay unwritten.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        lookups.fetch_add(1);
        if (locale != LOCALE_USER_DEFAULT)
            return E_INVALIDARG;
        for (UINT i = 0; i < count; ++i) {
            const std::u16string name(names[i]);
            if (name == u"Missing")
                return DISP_E_UNKNOWNNAME;
            ids[i] = IdOf(name);
        }
        return S_OK;
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return S_OK; }

    // Atomic because the thread test has eight threads asking this one object.
    std::atomic<int> lookups {0};
};

class DispIdCacheTest : public ::testing::Test {
protected:
    // Gives up the reference the fixture holds: a COM object goes by its count, not by delete.
    void TearDown() override { object->Release(); }
    // A null entry from FindEntry is passed on as it is, so a member with no place in the table is
    // still answered, by a fresh lookup each time.
    int32_t Id(const char* interfaceName, const char* member)
    {
        int32_t id = -1;
        EXPECT_EQ(cache->Resolve(object, cache->FindEntry(interfaceName, member), member, id), S_OK);
        return id;
    }

    std::unique_ptr<Cy_DispIdCache> cache = std::make_unique<Cy_DispIdCache>();
    CountingDispatch* object = new CountingDispatch;
};

TEST_F(DispIdCacheTest, OneLookupPerMemberAndNamesCompareAsWritten)
{
    EXPECT_EQ(Id("Range", "Value"), CountingDispatch::IdOf(u"Value"));
    EXPECT_EQ(Id("Range", "Value"), CountingDispatch::IdOf(u"Value"));
    EXPECT_EQ(object->lookups.load(), 1);
    // The rest of a name is compared without case, its first character
    // exactly.
    EXPECT_EQ(cache->FindEntry("RANGE", "VALUE"), cache->FindEntry("Range", "Value"));
    EXPECT_NE(cache->FindEntry("range", "Value"), cache->FindEntry("Range", "Value"));
    EXPECT_NE(cache->FindEntry("Range", "value"), cache->FindEntry("Range", "Value"));
    // The same member of another interface is another entry.
    EXPECT_NE(cache->FindEntry("Font", "Color"), cache->FindEntry("Interior", "Color"));
    EXPECT_EQ(cache->FindEntry("", ""), cache->FindEntry("", ""));
    // RANGE found the slot of Range, but range took one of its own, so the case of the first
    // letter alone adds to the count.
    EXPECT_EQ(cache->InterfaceCount(), 5);
}

TEST_F(DispIdCacheTest, AFailedLookupKeepsNothing)
{
    int32_t id = 0;
    Cy_DispIdEntry* entry = cache->FindEntry("Range", "Missing");
    EXPECT_EQ(cache->Resolve(object, entry, "Missing", id), DISP_E_UNKNOWNNAME);
    // The entry exists after FindEntry, but its id stays 0, so the next Resolve asks the object
    // again.
    EXPECT_EQ(entry->dispId.load(), 0);
    EXPECT_EQ(cache->Resolve(object, entry, "Missing", id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(object->lookups.load(), 2);
}

TEST_F(DispIdCacheTest, FullTablesFetchEveryTimeAndSlotsFail)
{
    char name[16];
    // Each new interface brings one member, M, so the member table already holds one entry per
    // interface when the second loop goes on from MemberCount.
    for (int i = 0; i < Cy_DispIdCache::kInterfaceSlots; ++i) {
        std::snprintf(name, sizeof name, "I%d", i);
        ASSERT_NE(cache->FindEntry(name, "M"), nullptr);
    }
    // A seventeenth interface has no slot: its members are never kept.
    EXPECT_EQ(cache->FindEntry("Seventeenth", "M"), nullptr);
    EXPECT_EQ(cache->InterfaceCount(), Cy_DispIdCache::kInterfaceSlots);
    // The rest all goes under I0: the entries are one pool for all interfaces, not a fixed share
    // for each.
    for (int i = cache->MemberCount(); i < Cy_DispIdCache::kMemberEntries; ++i) {
        std::snprintf(name, sizeof name, "M%d", i);
        ASSERT_NE(cache->FindEntry("I0", name), nullptr) << i;
    }
    EXPECT_EQ(cache->FindEntry("I0", "OneMore"), nullptr);
    EXPECT_EQ(cache->MemberCount(), Cy_DispIdCache::kMemberEntries);
    // Known members still answer from the table.
    EXPECT_NE(cache->FindEntry("I0", "M20"), nullptr);

    const int before = object->lookups.load();
    EXPECT_EQ(Id("I0", "OneMore"), CountingDispatch::IdOf(u"OneMore"));
    EXPECT_EQ(Id("I0", "OneMore"), CountingDispatch::IdOf(u"OneMore"));
    // Both calls passed a null entry, so each of them asked the object.
    EXPECT_EQ(object->lookups.load(), before + 2);

    Cy_DispIdSlot slot;
    int32_t id = 0;
    // Unlike Resolve, ResolveSlot fails when no entry can be had, and leaves the slot empty. For a
    // known member it stores the entry in the slot.
    EXPECT_EQ(cache->ResolveSlot(object, slot, "I0", "OneMore", id), E_FAIL);
    EXPECT_EQ(slot.entry.load(), nullptr);
    EXPECT_EQ(cache->ResolveSlot(object, slot, "I0", "M20", id), S_OK);
    EXPECT_EQ(slot.entry.load(), cache->FindEntry("I0", "M20"));
}

// The longest name kept has 63 characters, and the limit holds for interface and member names
// alike.
TEST_F(DispIdCacheTest, NamesTooLongToKeepAreNotKept)
{
    const std::string long63(63, 'N');
    const std::string long64(64, 'N');
    EXPECT_NE(cache->FindEntry("Range", long63.c_str()), nullptr);
    // Cut to 63 characters it would read as the one above.
    EXPECT_EQ(cache->FindEntry("Range", long64.c_str()), nullptr);
    EXPECT_EQ(cache->FindEntry(long64.c_str(), "Value"), nullptr);
}

TEST_F(DispIdCacheTest, ThreadsFillingAtOnceKeepOneEntryEach)
{
    constexpr int kThreads = 8;
    constexpr int kInterfaces = 10;
    constexpr int kMembers = 20;
    std::atomic<int> wrong {0};
    std::atomic<bool> go {false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int round = 0; round < 50; ++round) {
                for (int i = 0; i < kInterfaces * kMembers; ++i) {
                    // The threads walk the same 200 names from different starts: thread 1 begins
                    // at 37, which is If1 and Member17, and thread 7 at 259 % 200 = 59. Filling an
                    // entry and finding it can so overlap between threads.
                    const int k = (i + t * 37) % (kInterfaces * kMembers);
                    const std::string iface = "If" + std::to_string(k / kMembers);
                    const std::string member = "Member" + std::to_string(k % kMembers);
                    // A new slot each time sends the call through the shared tables instead of to
                    // an entry the slot already holds.
                    Cy_DispIdSlot slot;
                    int32_t id = 0;
                    const int32_t hr = cache->ResolveSlot(object, slot, iface.c_str(), member.c_str(), id);
                    const std::u16string wide(member.begin(), member.end());
                    // The order matters: the slot's entry is read only after S_OK, for a failed
                    // call can leave it null.
                    if (hr != S_OK || id != CountingDispatch::IdOf(wide) ||
                        std::string(slot.entry.load()->memberName) != member)
                        wrong.fetch_add(1);
                }
            }
        });
    }
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(cache->InterfaceCount(), kInterfaces);
    EXPECT_EQ(cache->MemberCount(), kInterfaces * kMembers);
    // Two threads may both fetch a new entry's id; never more than one
    // fetch a thread for each entry.
    EXPECT_GE(object->lookups.load(), kInterfaces * kMembers);
    // That is at most 200 * 8 = 1600 fetches, against 8 * 50 * 200 = 80000 calls.
    EXPECT_LE(object->lookups.load(), kInterfaces * kMembers * kThreads);
}

}  // namespace
