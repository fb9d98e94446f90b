// Counted objects and their pointer, the growable array, dates and the
// exchanged byte form of doubles.
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/core/Cy_DoubleBytes.h"
#include "lumv8base/core/Cy_Object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Exercises the counted object and its pointer, the growable array, the date type and the byte
// form of doubles, mostly through tables of inputs and exact results. The class here makes object
// lifetime visible: its destroy hook and destructor write to a log that the test owns, so the
// order and number of entries show when the last count went. The date tests run under a fixture
// that sets the time zone for the whole process and puts it back afterwards.
class Tracked : public Cy_Object {
public:
    explicit Tracked(std::vector<std::string>* log) : m_log(log) {}
    ~Tracked() override { m_log->push_back("destructor"); }
    // Logging the value shows that the derived part is still intact when the hook runs, which
    // comes before the destructor.
    void OnDestroy() override { m_log->push_back("OnDestroy " + std::to_string(m_value)); }
    int32_t ToLong() const override { return m_value; }
    int m_value = 7;

private:
    // Not owned. The destructor writes to it, so the vector must outlive the object.
    std::vector<std::string>* m_log;
};

TEST(CyObject, LastReleaseRunsOnDestroyThenTheDestructor)
{
    std::vector<std::string> log;
    auto* object = new Tracked(&log);
    // A new object starts at 0, and the first pointer to take it brings the count to 1. Only
    // ToLong is overridden, so the 7.0 below comes from the base class going through it.
    EXPECT_EQ(0, object->GetRefCount());
    EXPECT_EQ(7.0, object->ToDouble());
    EXPECT_TRUE(object->ToString().IsEmpty());
    {
        Cy_ObjectPtrT<Tracked> a(object);
        Cy_ObjectPtrT<Cy_Object> b(a);
        Cy_ObjectPtrT<Tracked> c;
        // a, b and c now hold one count each. Assigning c to itself must leave the total at 3 and
        // must not let the object go in between.
        c = a;
        Cy_ObjectPtrT<Tracked>& same = c;
        c = same;
        EXPECT_EQ(3, object->GetRefCount());
        Cy_ObjectPtrT<Tracked> moved(std::move(c));
        EXPECT_FALSE(c);
        EXPECT_EQ(3, object->GetRefCount());
        // Detach hands over the raw pointer together with its count, and Attach takes that count
        // without adding one. The total stays 3, held by a, b and again, and reaches 0 when the
        // scope ends.
        Tracked* raw = moved.Detach();
        EXPECT_EQ(3, raw->GetRefCount());
        Cy_ObjectPtrT<Tracked> again;
        again.Attach(raw);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ((std::vector<std::string>{"OnDestroy 7", "destructor"}), log);

    // An object nobody took goes on its first release.
    log.clear();
    EXPECT_EQ(0, (new Tracked(&log))->Release());
    EXPECT_EQ(2u, log.size());
}

TEST(CyObject, CountsHoldAcrossThreads)
{
    std::vector<std::string> log;
    Cy_ObjectPtrT<Tracked> held(new Tracked(&log));
    std::vector<std::thread> threads;
    // The threads make and drop 40000 copies between them. The log has no lock, which is fine
    // while held keeps the object alive, since only its destruction writes there.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                Cy_ObjectPtrT<Tracked> copy(held);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(1, held->GetRefCount());
    EXPECT_TRUE(log.empty());
}

TEST(CyArrayT, CapacityDoublesAndRoundsUpToFour)
{
    Cy_ArrayT<std::string> array;
    struct Step {
        int32_t count;
        int32_t capacity;
    } steps[] = {{1, 4}, {4, 4}, {5, 8}, {9, 16}, {17, 32}};
    for (const Step& step : steps) {
        while (array.GetSize() < step.count)
            ASSERT_GE(array.Add(std::to_string(array.GetSize())), 0);
        EXPECT_EQ(step.capacity, array.GetCapacity()) << step.count;
    }
    Cy_ArrayT<int> big;
    ASSERT_TRUE(big.Reserve(4));
    // Doubling 4 gives 8, too few for 13, so the request itself is rounded up to 16. Likewise 50
    // is more than twice 16 and becomes 52.
    ASSERT_TRUE(big.Reserve(13));
    EXPECT_EQ(16, big.GetCapacity());
    ASSERT_TRUE(big.Reserve(50));
    EXPECT_EQ(52, big.GetCapacity());
    EXPECT_FALSE(big.Reserve(-1));
    // Rounding 2147483647 up to a multiple of four would leave the int32_t range. A refused
    // request keeps the old capacity.
    EXPECT_FALSE(big.Reserve(INT32_MAX));
    EXPECT_EQ(52, big.GetCapacity());
}

TEST(CyArrayT, InsertsAndRemovesKeepOrder)
{
    Cy_ArrayT<std::string> array;
    array.Add("b");
    // Positions outside the array are moved to its nearest end, and the result is the index really
    // used: -5 gives 0, and 99 gives 2 in an array of two.
    EXPECT_EQ(0, array.InsertAt(-5, "a"));
    EXPECT_EQ(2, array.InsertAt(99, "d"));
    EXPECT_EQ(2, array.InsertAt(2, "c"));
    // An element of the array itself, inserted while the array grows.
    EXPECT_EQ(4, array.Add(array[0]));
    auto joined = [&] {
        std::string all;
        for (int32_t i = 0; i < array.GetSize(); ++i)
            all += array[i];
        return all;
    };
    EXPECT_EQ("abcda", joined());
    array.RemoveAt(1, 2);
    EXPECT_EQ("ada", joined());
    // A count that runs past the end is cut to what is there, so only the last "a" goes. Positions
    // outside the array remove nothing.
    array.RemoveAt(2, 100);
    array.RemoveAt(-1);
    array.RemoveAt(5);
    EXPECT_EQ("ad", joined());
    EXPECT_EQ(nullptr, array.GetAt(2));
    array.RemoveAll();
    EXPECT_EQ(0, array.GetSize());
}

// Local time is pinned for the date tests, so their texts are exact.
class CyDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. The
        // flag keeps an unset variable apart from an empty one, so that TearDown can restore
        // either.
        const char* zone = getenv("TZ");
        m_zone = zone ? zone : "";
        m_hadZone = zone != nullptr;
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadZone)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string m_zone;
    bool m_hadZone = false;
};

TEST_F(CyDateTimeTest, ReadsAndWritesLocalTimeTexts)
{
    // Tokyo is nine hours ahead of UTC, so 09:00 on the first day is time 0. The date objects
    // start at 5, and a refused text must leave that value alone; 29 February 2023 is refused, not
    // rolled over to March.
    struct Row {
        const char16_t* text;
        int result;
        int64_t time;
    } rows[] = {
        {u"1970-01-01 09:00:00", 0, 0},
        {u"2024-02-29 12:34:56.789", 0, 1709177696789},
        {u"2024-02-29T12:34:56", 0, 1709177696000},
        {u"20240229123456", 0, 1709177696000},
        {u"20240229", 0, 1709132400000},
        {u"2024-02-29", 0, 1709132400000},
        {u"2023-02-29", -1, 5},
        {u"2024-13-01", -1, 5},
        {u"2024-01-01 24:00:00", -1, 5},
        {u"2024/01/01", -1, 5},
        {u"", -1, 5},
        {u"2024-01-01 00:00:00.7", -1, 5},
    };
    for (const Row& row : rows) {
        Cy_DateTime time(5);
        EXPECT_EQ(row.result, time.SetFromText(Cy_XString(row.text))) << Cy_XString(row.text).ToUtf8String();
        EXPECT_EQ(row.time, time.GetTime()) << Cy_XString(row.text).ToUtf8String();
    }
    Cy_DateTime time(1709177696789);
    EXPECT_EQ(u"2024-02-29 12:34:56", std::u16string(time.Format(u"%Y-%m-%d %H:%M:%S").GetString()));
    // 29 February is the 60th day of 2024, so going back 60 days lands on 31 December 2023, with
    // the time of day and the 789 milliseconds unchanged.
    time.SubtractDays(60);
    EXPECT_EQ(u"2023-12-31 12:34:56", std::u16string(time.Format(u"%Y-%m-%d %H:%M:%S").GetString()));
    EXPECT_EQ(789, time.GetTime() % 1000);
    time.SubtractDays(-1);
    EXPECT_EQ(u"20240101", std::u16string(time.Format(u"%Y%m%d").GetString()));
    EXPECT_TRUE(time.Format(u"").IsEmpty());
    // Before 1970 the milliseconds still count forward within the second.
    Cy_DateTime early(-1);
    // -1 is 08:59:59.999 in Tokyo. Dividing by 1000 with truncation towards zero would give second
    // 0 and print 09:00:00.
    EXPECT_EQ(u"1970-01-01 08:59:59", std::u16string(early.Format(u"%Y-%m-%d %H:%M:%S").GetString()));

    int64_t before = Cy_DateTime::GetCurrentTime().GetTime();
    EXPECT_GT(before, 1700000000000);
    Cy_ElapsedTime elapsed;
    EXPECT_GE(elapsed.GetElapsed(), 0.0);
    EXPECT_LT(elapsed.GetElapsed(), 60.0);
}

TEST(CyDoubleBytes, LowHalfFirstEachHalfBigEndian)
{
    // 0.1 has the bits 3FB99999 9999999A. The low half 9999999A is written first, then 3FB99999,
    // each with its highest byte in front.
    struct Row {
        double value;
        uint8_t bytes[8];
    } rows[] = {
        {1.0, {0, 0, 0, 0, 0x3F, 0xF0, 0, 0}},
        {-2.5, {0, 0, 0, 0, 0xC0, 0x04, 0, 0}},
        {0.1, {0x99, 0x99, 0x99, 0x9A, 0x3F, 0xB9, 0x99, 0x99}},
    };
    for (const Row& row : rows) {
        uint8_t out[8];
        cy_dtobyte(row.value, out);
        EXPECT_EQ(0, memcmp(row.bytes, out, 8)) << row.value;
        EXPECT_EQ(row.value, cy_bytetod(row.bytes));
    }
    uint8_t nan[8];
    cy_dtobyte(NAN, nan);
    // NaN never equals itself, so the round trip is checked with isnan and not in the table.
    EXPECT_TRUE(std::isnan(cy_bytetod(nan)));
}

}  // namespace
}  // namespace lumrt
