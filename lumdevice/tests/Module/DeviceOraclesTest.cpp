// Two programs on the system Python check the library from outside: one
// reads the class table of the loaded library through ctypes against the
// table in the test data, the other computes, on its own, the order in
// which the message tables list their numbers.
#include "tests/Support/ChildProgram.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Camera/Cy_CameraUtil.h"
#include "lumdevice/Camera/Cy_ImagePicker.h"
#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/Core/Cy_IntHashTable.h"
#include "lumdevice/Geolocation/Cy_ExternalAPI.h"
#include "lumdevice/Geolocation/Cy_Geolocation.h"
#include "lumdevice/Messaging/Cy_Sms.h"
#include "lumdevice/Output/Cy_Vibration.h"
#include "lumdevice/Sensor/Cy_Acceleration.h"
#include "lumdevice/Sensor/Cy_Network.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kPython = "/usr/bin/python3";

std::string Oracle(const char* name)
{
    return std::string(LUMDEVICE_ORACLES) + "/" + name;
}

std::string Joined(const std::vector<int32_t>& keys)
{
    std::string line;
    for (int32_t key : keys)
        line += (line.empty() ? "" : " ") + std::to_string(key);
    return line;
}

// The listing order of each input line, from the hash oracle.
std::vector<std::string> OracleListings(const std::vector<std::vector<int32_t>>& tables)
{
    std::string input;
    for (const std::vector<int32_t>& keys : tables)
        input += Joined(keys) + "\n";
    const device_test::ChildResult run =
        device_test::RunChild({kPython, Oracle("wang_hash.py")}, input, device_test::OracleEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<std::string> lines;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);)
        lines.push_back(line);
    return lines;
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

    std::vector<std::string> listed;
    for (const std::vector<int32_t>& keys : tables) {
        Cy_IntHashTable table;
        for (int32_t key : keys)
            ASSERT_TRUE(table.Insert(key, &table));
        std::vector<int32_t> order;
        table.ForEach([&](int32_t key, void*) { order.push_back(key); });
        listed.push_back(Joined(order));
    }
    const std::vector<std::string> expected = OracleListings(tables);
    ASSERT_EQ(expected.size(), tables.size());
    for (size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(listed[i], expected[i]) << "table " << i;
}

// The device classes' own message maps: their rows carry the numbers and
// events of the class, and the built map lists them in the hash order.
TEST(DeviceOracles, DeviceClassesMapTheirNumbersInTheHashOrder)
{
    if (access(kPython, X_OK) != 0)
        GTEST_SKIP() << kPython << " is not here";
    struct ClassMap {
        const char* name;
        std::span<const _MAP_OBJMESSAGE_INFO> rows;
        const Cy_IntHashTable* table;
        std::vector<std::pair<int32_t, std::string>> numbers;  // number, event
    };
    const auto map = [](const char* name, std::span<const _MAP_OBJMESSAGE_INFO> rows, Cy_DeviceMessageMap& built,
                        std::vector<std::pair<int32_t, std::string>> numbers) {
        return ClassMap{name, rows, &built.Table(rows), std::move(numbers)};
    };
    const std::vector<ClassMap> classes = {
        map("Geolocation", Cy_Geolocation::GetMessageRows(), Cy_Geolocation::GetMessageMap(),
            {{3871, "onrecvsuccess"}, {3872, "onrecverror"}}),
        map("ImagePicker", Cy_ImagePicker::GetMessageRows(), Cy_ImagePicker::GetMessageMap(),
            {{3881, "onsuccess"}, {3882, "onerror"}}),
        map("Camera", Cy_CameraUtil::GetMessageRows(), Cy_CameraUtil::GetMessageMap(),
            {{3891, "oncapture"}, {3892, "onerror"}}),
        map("Network", Cy_Network::GetMessageRows(), Cy_Network::GetMessageMap(),
            {{3901, "onrecvsuccess"}, {3902, "onrecverror"}}),
        map("Vibrator", Cy_Vibration::GetMessageRows(), Cy_Vibration::GetMessageMap(),
            {{3911, "onplay"}, {3912, "onstop"}, {3913, "onerror"}}),
        map("Sms", Cy_Sms::GetMessageRows(), Cy_Sms::GetMessageMap(),
            {{3921, "onsendmessage"},
             {3922, "onrecvmessage"},
             {3923, "cansendmessage"},
             {3924, "ondeletemessage"},
             {3925, "onerror"},
             {3926, "onreadmessagelist"}}),
        map("Acceleration", Cy_Acceleration::GetMessageRows(), Cy_Acceleration::GetMessageMap(),
            {{3940, "onrecvsuccess"}, {3941, "onrecverror"}}),
        map("ExternalAPI", Cy_ExternalAPI::GetMessageRows(), Cy_ExternalAPI::GetMessageMap(),
            {{3990, "onsuccess"}, {3991, "onerror"}, {3992, "onerror"}}),
    };
    std::vector<std::vector<int32_t>> keys;
    for (const ClassMap& c : classes) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int32_t, std::string>> rows;
        std::vector<int32_t> inserted;
        for (const _MAP_OBJMESSAGE_INFO& row : c.rows) {
            rows.emplace_back(row.messageId, row.item.name ? row.item.name : "");
            inserted.push_back(row.messageId);
        }
        EXPECT_EQ(rows, c.numbers);
        keys.push_back(inserted);
    }
    const std::vector<std::string> expected = OracleListings(keys);
    ASSERT_EQ(expected.size(), classes.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        std::vector<int32_t> order;
        classes[i].table->ForEach([&](int32_t key, void* row) {
            order.push_back(key);
            EXPECT_EQ(static_cast<const _MAP_OBJMESSAGE_INFO*>(row)->messageId, key) << classes[i].name;
        });
        EXPECT_EQ(Joined(order), expected[i]) << classes[i].name;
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
