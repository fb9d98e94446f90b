// Two programs on the system Python check the library from outside: one
// reads the class table of the loaded library through ctypes against the
// table in the test data, the other computes, on its own, the order in
// which the message tables list their numbers.
#include "tests/Support/ChildProgram.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Core/Cy_IntHashTable.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kPython = "/usr/bin/python3";

std::string Oracle(const char* name)
{
    return std::string(LUMDEVICE_ORACLES) + "/" + name;
}

// The file the test program loaded the library from.
std::string LoadedLibraryPath()
{
    void* symbol = dlsym(device_test::DeviceLibrary(), "GetInnerClassMapCount");
    Dl_info info{};
    return symbol && dladdr(symbol, &info) && info.dli_fname ? info.dli_fname : "";
}

TEST(DeviceOracles, TheClassTableReadThroughCtypesAgreesWithTheKeptTable)
{
    if (access(kPython, X_OK) != 0)
        GTEST_SKIP() << kPython << " is not here";
    const std::string library = LoadedLibraryPath();
    ASSERT_FALSE(library.empty());
    const device_test::ChildResult run =
        device_test::RunChild({kPython, Oracle("class_table_oracle.py"), library,
                               std::string(LUMDEVICE_TEST_DATA) + "/class_table.txt"},
                              "", device_test::OracleEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "rows 74\n");
}

// Each class's message numbers, the numbers of a table that grows more
// than once, and keys repeated or at the ends of the range.
TEST(DeviceOracles, MessageTablesListTheirNumbersInTheHashOrder)
{
    if (access(kPython, X_OK) != 0)
        GTEST_SKIP() << kPython << " is not here";
    std::vector<std::vector<int32_t>> tables = {
        {3871, 3872},
        {3881, 3882},
        {3891, 3892},
        {3901, 3902},
        {3911, 3912, 3913},
        {3921, 3922, 3923, 3924, 3925, 3926},
        {3931, 3932, 3933, 3934, 3935, 3936},
        {3940, 3941},
        {3950, 3951, 3952},
        {3960, 3961},
        {3970, 3971},
        {3990, 3991},
        {3990, 3991, 3992},
        {4011, 4012},
        {3911, 3912, 3911, 3913, 3912},
        {0, -1, INT32_MIN, INT32_MAX, 5, 10},
    };
    std::vector<int32_t> many;
    for (int32_t number = 4000; number < 4040; ++number)
        many.push_back(number);
    tables.push_back(many);

    std::string input;
    std::vector<std::string> listed;
    for (const std::vector<int32_t>& keys : tables) {
        Cy_IntHashTable table;
        for (int32_t key : keys)
            ASSERT_TRUE(table.Insert(key, &table));
        std::string line;
        table.ForEach([&](int32_t key, void*) { line += (line.empty() ? "" : " ") + std::to_string(key); });
        listed.push_back(line);
        for (size_t i = 0; i < keys.size(); ++i)
            input += (i ? " " : "") + std::to_string(keys[i]);
        input += "\n";
    }
    const device_test::ChildResult run =
        device_test::RunChild({kPython, Oracle("wang_hash.py")}, input, device_test::OracleEnvironment());
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string expected;
        ASSERT_TRUE(std::getline(lines, expected)) << "table " << i;
        EXPECT_EQ(listed[i], expected) << "table " << i;
    }
}

// Growth as the table's rules give it: five buckets from the first key,
// then entries + buckets each time the entries outnumber the buckets; a
// repeated key replaces the value in place.
TEST(DeviceOracles, TheTableGrowsAndReplacesAsItsRulesSay)
{
    Cy_IntHashTable table;
    EXPECT_EQ(table.GetBucketCount(), 0u);
    EXPECT_EQ(table.Find(1), nullptr);
    int values[3] = {};
    const std::vector<std::pair<int32_t, size_t>> steps = {
        {1, 5},   {2, 5},   {3, 5},   {4, 5},   {5, 5},   {6, 11},  {7, 11},
        {11, 11}, {12, 11}, {13, 11}, {14, 11}, {15, 23}, {16, 23}, {17, 23},
    };
    for (const auto& [key, buckets] : steps) {
        ASSERT_TRUE(table.Insert(key, &values[0]));
        EXPECT_EQ(table.GetBucketCount(), buckets) << key;
    }
    EXPECT_EQ(table.GetCount(), steps.size());
    ASSERT_TRUE(table.Insert(6, &values[1]));
    EXPECT_EQ(table.GetCount(), steps.size());
    EXPECT_EQ(table.Find(6), &values[1]);
    EXPECT_EQ(table.Find(7), &values[0]);
    EXPECT_EQ(table.Find(8), nullptr);
}

}  // namespace
