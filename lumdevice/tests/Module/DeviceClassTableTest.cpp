// The library's class table and exports as the loader meets them: the rows
// against the table kept in tests/data, the class objects behind them, the
// version, the keyword and unit tables exported by name, and what
// registration through the module agent makes of the rows.
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Camera/Cy_CameraUtil.h"
#include "lumdevice/Map/Cy_Map.h"
#include "lumdevice/Output/Cy_Vibration.h"

#include "lumbase/object/Cy_EnumTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Row {
    int index = 0;
    std::string name;
    int32_t group = 0;
    int32_t status = 0;
};

// The table as tests/data/class_table.txt writes it: "row name group status".
std::vector<Row> KeptTable()
{
    std::vector<Row> rows;
    std::ifstream file(std::string(LUMDEVICE_TEST_DATA) + "/class_table.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Row row;
        fields >> row.index >> row.name >> row.group >> row.status;
        rows.push_back(row);
    }
    return rows;
}

using CountFn = int32_t();
using NameFn = const char*(int32_t);
using WordFn = int32_t(int32_t);

TEST(DeviceClassTable, RowsMatchTheKeptTable)
{
    auto* count = device_test::DeviceExport<CountFn>("GetInnerClassMapCount");
    auto* name = device_test::DeviceExport<NameFn>("GetInnerClassName");
    auto* status = device_test::DeviceExport<WordFn>("GetInnerClassStatEx");
    auto* group = device_test::DeviceExport<WordFn>("GetInnerClassGroup");
    ASSERT_TRUE(count && name && status && group);
    const std::vector<Row> rows = KeptTable();
    ASSERT_EQ(rows.size(), 74u);
    ASSERT_EQ(count(), 74);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(name(row.index), nullptr);
        EXPECT_EQ(name(row.index), row.name);
        EXPECT_EQ(status(row.index), row.status);
        EXPECT_EQ(group(row.index), row.group);
        EXPECT_NE(device_test::DeviceClassObject(row.index), nullptr);
    }
    for (int32_t outside : {74, -1}) {
        EXPECT_EQ(name(outside), nullptr) << outside;
        EXPECT_EQ(device_test::DeviceClassObject(outside), nullptr) << outside;
    }
}

TEST(DeviceClassTable, ClassObjectsAreTheLibrarysOwnWithTheirFlags)
{
    const std::vector<Row> rows = KeptTable();
    ASSERT_EQ(rows.size(), 74u);
    // Rows 0 and 1 are one object: the camera's.
    EXPECT_EQ(device_test::DeviceClassObject(0), device_test::DeviceClassObject(1));
    EXPECT_EQ(device_test::DeviceClassObject(0), Cy_CameraUtil::GetClassObject());
    EXPECT_EQ(device_test::DeviceClassObject(5), Cy_Vibration::GetClassObject());
    EXPECT_EQ(device_test::DeviceClassObject(54), Cy_Map::GetClassObject());
    device_test::KeptClassNames kept;
    int groupZero = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_ClassObjectBase* object = device_test::DeviceClassObject(row.index);
        ASSERT_NE(object, nullptr);
        const bool zero = row.group == 0 || row.name == "Map";
        groupZero += row.group == 0 && row.index != 1;
        EXPECT_EQ(object->GetClassFlags(), zero ? 0u : 1u);
        // No object is handed out twice under different rows but the camera's.
        for (const Row& other : rows)
            if (other.index != row.index && !(row.index <= 1 && other.index <= 1))
                EXPECT_NE(device_test::DeviceClassObject(other.index), object) << other.name;
    }
    EXPECT_EQ(groupZero, 18);
}

TEST(DeviceClassTable, TheVersionIsTheFilesOwn)
{
    auto* version = device_test::DeviceExport<int32_t(Cy_XString&)>("GetModuleVersion");
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_EQ(device_test::Text(text), "2015,3,5,1");
}

TEST(DeviceClassTable, KeywordAndUnitTablesAreExportedByName)
{
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, int>>>> enums = {
        {"g_Enum_AudioConfig", {{"Mono", 1}, {"Stereo", 2}}},
        {"g_Enum_AudioFormat", {{"OGG", 1}, {"NB", 2}, {"WB", 3}, {"MP3", 4}, {"WAV", 5}}},
        {"g_Enum_EncodingType", {{"JPEG", 0}, {"PNG", 1}}},
        {"g_Enum_GetType", {{"url", 0}, {"imagedata", 1}}},
        {"g_Enum_GeoSourceType", {{"GPS", 1}, {"WPS", 2}}},
        {"g_Enum_Availabletype", {{"NONE", 0}, {"3G", 1}, {"WIFI", 2}}},
        {"g_Enum_SmsType", {{"unknown", 0}, {"send", 1}, {"receive", 2}}},
    };
    for (const auto& [symbol, entries] : enums) {
        SCOPED_TRACE(symbol);
        const auto* table = device_test::DeviceTableExport<Cy_EnumInfo>(symbol);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetCount(), int(entries.size()));
        for (const auto& [keyword, value] : entries) {
            EXPECT_EQ(table->ConvToValue(keyword, -99), value) << keyword;
            EXPECT_EQ(device_test::Text(table->ConvToName(value)), keyword);
        }
    }
    struct Unit {
        const char* symbol;
        float min;
        float max;
    };
    const Unit units[] = {
        {"g_Unit_samplerate", 8000, 96000},
        {"g_Unit_Quality", 0, 100},
        {"g_Unit_Viemode", 0, 0},
        {"g_Unit_Zoomlevel", 0, 0},
    };
    for (const Unit& unit : units) {
        SCOPED_TRACE(unit.symbol);
        const auto* table = device_test::DeviceTableExport<Cy_UnitInfo>(unit.symbol);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetCount(), 1);
        EXPECT_EQ(table->ConvToValue("undefined", Cy_UnitInfo::MinLimit, -1), unit.min);
        EXPECT_EQ(table->ConvToValue("undefined", Cy_UnitInfo::MaxLimit, -1), unit.max);
    }
    // The database's open flags stay the library's own.
    EXPECT_EQ(device_test::DeviceExport<Cy_EnumInfo>("g_DeviceLiteDBOpenFlags"), nullptr);
}

// Through the module agent: the rows registered under their names, the
// shared camera object named after the later row, the map taken in as a
// copy with its style name, and a form making every group-0 class.
TEST(DeviceClassTable, RegistrationThroughTheAgentNamesTheClasses)
{
    device_test::DeviceApplication app;
    if (!device_test::StartOrSkip(app))
        return;
    Cy_ClassObjectManager& registry = app.Registry();
    EXPECT_EQ(registry.Find("Vibrator"), Cy_Vibration::GetClassObject());
    EXPECT_EQ(registry.Find("CameraUtil"), Cy_CameraUtil::GetClassObject());
    EXPECT_EQ(registry.Find("Camera"), Cy_CameraUtil::GetClassObject());
    Cy_ClassObjectBase* map = registry.Find("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map, Cy_Map::GetClassObject());
    EXPECT_TRUE(map->IsInstanceOf(Cy_Map::Cy_MapClassObject::_TypeCode()));
    EXPECT_EQ(device_test::Text(map->GetClassText()), "MapControl");

    std::string objects;
    std::vector<std::pair<std::string, std::string>> made;  // id, expected type name
    for (const Row& row : KeptTable()) {
        if (row.group != 0)
            continue;
        const std::string id = "o" + std::to_string(row.index);
        objects += "<" + row.name + " id=\"" + id + "\"/>";
        made.emplace_back(id, row.name == "CameraUtil" ? "Camera" : row.name);
    }
    ASSERT_EQ(made.size(), 19u);
    Cy_FormBase* form = app.Build(objects);
    ASSERT_NE(form, nullptr);
    for (const auto& [id, typeName] : made) {
        Cy_Object* object = form->GetInvisibleObject(Cy_XString(id.c_str()), 0);
        ASSERT_NE(object, nullptr) << typeName;
        EXPECT_EQ(std::string(object->GetTypeName()), typeName) << id;
    }
}

}  // namespace
