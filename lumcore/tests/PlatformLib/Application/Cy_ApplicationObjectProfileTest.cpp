// Private profile values: their place and types in the profile file, the
// application's own section, damaged and concurrently written files, and
// the two script methods.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {

constexpr const char* kJadl = "http://h/a.jadl";

class ApplicationProfileTest : public AppDataFolderTest {
protected:
    Cy_ParsedCmd cmd;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();

    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        Attach(*global, cmd, "-K app -X http://h/a.jadl");
    }
    void TearDown() override
    {
        global->SetParsedCmd(nullptr);
        global->OnDestroy();
        AppDataFolderTest::TearDown();
    }
    static void Attach(Cy_PlatformGlobal& g, Cy_ParsedCmd& c, const char* line)
    {
        c.ParseCommandLineWithOption(Cy_XString(line));
        g.SetParsedCmd(&c);
        g.SetADLUrl(Cy_XString(kJadl));
    }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    int32_t Set(const char* path, const Cy_Variant& value, int common)
    {
        return App().SetProfileValue(Cy_XString(path), value, common);
    }
    Cy_Variant Get(const char* path, int common, int32_t expected = 0)
    {
        Cy_Variant value;
        EXPECT_EQ(App().GetProfileValue(Cy_XString(path), value, common), expected) << path;
        return value;
    }
    // The file without line breaks or indentation, to search for elements.
    std::string Compact() const
    {
        std::string out;
        bool lineStart = false;
        for (char c : ReadAll(ProfilePath())) {
            if (c == '\n' || c == '\r') {
                lineStart = true;
                continue;
            }
            if (lineStart && (c == ' ' || c == '\t'))
                continue;
            lineStart = false;
            out += c;
        }
        return out;
    }
};

TEST_F(ApplicationProfileTest, AnIntegerAtAPathNestsElementsUnderCommonAndReadsBack)
{
    ASSERT_EQ(Set("a/b", Cy_Variant(int32_t(5)), 1), 0);
    EXPECT_NE(Compact().find("<common><a><b type=\"INT\">5</b></a></common>"), std::string::npos) << Compact();
    for (const char* path : {"a/b", "a\\b", "A/B"}) {
        const Cy_Variant value = Get(path, 1);
        EXPECT_EQ(value.GetTag(), CY_VT_INT32) << path;
        EXPECT_EQ(value.ToInt32(), 5) << path;
    }
    struct stat info {};
    ASSERT_EQ(stat(ProfilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Text over a typed element drops the type.
    ASSERT_EQ(Set("a\\b", Cy_Variant(Cy_XString("x")), 1), 0);
    EXPECT_NE(Compact().find("<b>x</b>"), std::string::npos) << Compact();
    EXPECT_EQ(Get("a/b", 1).GetTag(), CY_VT_STRING);
}

TEST_F(ApplicationProfileTest, EachKindKeepsItsTypeThroughTheFile)
{
    Cy_Variant decimal, date, blob, flag;
    decimal.SetDecimal("12.345");
    date.SetDateTime(2024, 2, 29, 13, 14, 15, 0);
    blob.SetBinary(reinterpret_cast<const unsigned char*>("\x01\x00\xff"), 3);
    flag.SetBoolean(1);
    Cy_ObjectPtrT<Cy_BufferedObject> buffer = new Cy_BufferedObject(Cy_Buffer(reinterpret_cast<const unsigned char*>("ab"), 2));
    Cy_Variant object;
    object.SetObject(buffer.Get(), 0);

    struct Row {
        const char* path;
        Cy_Variant value;
        const char* type;
        uint8_t readTag;
    } rows[] = {
        {"v/double", Cy_Variant(2.5), "FLOAT", CY_VT_DOUBLE},
        {"v/decimal", decimal, "BIGDECIMAL", CY_VT_DECIMAL},
        {"v/date", date, "DATETIME", CY_VT_DATE},
        {"v/blob", blob, "BLOB", CY_VT_BLOB},
        {"v/buffer", object, "BLOB", CY_VT_BLOB},
        {"v/flag", flag, nullptr, CY_VT_STRING},
    };
    for (const Row& row : rows)
        ASSERT_EQ(Set(row.path, row.value, 0), 0) << row.path;
    const std::string file = Compact();
    for (const Row& row : rows) {
        const std::string name = std::string(row.path).substr(2);
        const std::string open = row.type ? "<" + name + " type=\"" + row.type + "\">" : "<" + name + ">";
        EXPECT_NE(file.find(open), std::string::npos) << file;
        const Cy_Variant back = Get(row.path, 0);
        EXPECT_EQ(back.GetTag(), row.readTag) << row.path;
    }
    EXPECT_EQ(Get("v/double", 0).ToDouble(), 2.5);
    EXPECT_EQ(Get("v/decimal", 0).ToString(), decimal.ToString());
    EXPECT_EQ(Get("v/date", 0).ToString(), date.ToString());
    const Cy_Buffer bytes = Get("v/blob", 0).GetBlobRaw();
    ASSERT_EQ(bytes.GetLength(), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), 3), std::string("\x01\x00\xff", 3));
    const Cy_Buffer fromObject = Get("v/buffer", 0).GetBlobRaw();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fromObject.GetData()), size_t(fromObject.GetLength())), "ab");
    EXPECT_EQ(Get("v/flag", 0).ToString(), Cy_XString("true"));
    // The values went into this application's key element, not "common".
    EXPECT_EQ(file.find("<common>"), std::string::npos);
    Get("v/double", 1, -1);
}

TEST_F(ApplicationProfileTest, RefusedWritesLeaveTheFileAsItWas)
{
    ASSERT_EQ(Set("keep", Cy_Variant(int32_t(1)), 1), 0);
    const std::string before = ReadAll(ProfilePath());

    // Components that are no element names, and empty ones.
    for (const char* path : {"", "a//b", "a/1b", "a/b c", "a/<x>", "/a", "a/"})
        EXPECT_EQ(Set(path, Cy_Variant(int32_t(2)), 1), -1) << path;

    // Another application (another key element) has no section of its own.
    Cy_ParsedCmd other;
    Cy_ObjectPtrT<Cy_PlatformGlobal> second = new Cy_PlatformGlobal();
    Attach(*second, other, "-K app -X http://h/a.jadl");
    second->SetADLUrl(Cy_XString("http://h/other.jadl"));
    EXPECT_EQ(second->GetApplication()->SetProfileValue(Cy_XString("x"), Cy_Variant(int32_t(3)), 0), -1);
    Cy_Variant untouched(int32_t(9));
    EXPECT_EQ(second->GetApplication()->GetProfileValue(Cy_XString("keep"), untouched, 0), -1);
    EXPECT_EQ(untouched.ToInt32(), 9);
    second->SetParsedCmd(nullptr);
    second->OnDestroy();

    EXPECT_EQ(ReadAll(ProfilePath()), before);
}

TEST_F(ApplicationProfileTest, WritersKeepEachOthersValues)
{
    Cy_ParsedCmd otherCmd;
    Cy_ObjectPtrT<Cy_PlatformGlobal> other = new Cy_PlatformGlobal();
    Attach(*other, otherCmd, "-K app -X http://h/a.jadl");
    ASSERT_EQ(App().LoadProfileDocument(), 0);
    ASSERT_EQ(other->GetApplication()->LoadProfileDocument(), 0);

    ASSERT_EQ(Set("first", Cy_Variant(int32_t(1)), 1), 0);
    ASSERT_EQ(other->GetApplication()->SetProfileValue(Cy_XString("second"), Cy_Variant(int32_t(2)), 1), 0);
    ASSERT_EQ(Set("third", Cy_Variant(int32_t(3)), 1), 0);
    const std::string file = Compact();
    for (const char* element : {"<first type=\"INT\">1</first>", "<second type=\"INT\">2</second>",
                                "<third type=\"INT\">3</third>"})
        EXPECT_NE(file.find(element), std::string::npos) << file;
    other->SetParsedCmd(nullptr);
    other->OnDestroy();
}

TEST_F(ApplicationProfileTest, ADamagedFileIsKeptAsideAndTheValuesGoOn)
{
    // A file of another root is no profile either: a value written under it
    // could never be read back.
    for (const char* damaged : {"<lumetra platform><common><a>", "<other><common/></other>"}) {
        SCOPED_TRACE(damaged);
        Cy_ParsedCmd runCmd;
        Cy_ObjectPtrT<Cy_PlatformGlobal> run = new Cy_PlatformGlobal();
        Attach(*run, runCmd, "-K app -X http://h/a.jadl");
        std::filesystem::create_directories(std::filesystem::path(ProfilePath()).parent_path());
        std::ofstream(ProfilePath()) << damaged;
        std::filesystem::remove(ProfilePath() + ".bad");

        Cy_ApplicationObject& app = *run->GetApplication();
        ASSERT_EQ(app.SetProfileValue(Cy_XString("a"), Cy_Variant(int32_t(4)), 1), 0);
        EXPECT_EQ(ReadAll(ProfilePath() + ".bad"), damaged);
        Cy_Variant back;
        EXPECT_EQ(app.GetProfileValue(Cy_XString("a"), back, 1), 0);
        EXPECT_EQ(back.ToInt32(), 4);
        EXPECT_NE(Compact().find("<a type=\"INT\">4</a>"), std::string::npos);
        run->SetParsedCmd(nullptr);
        run->OnDestroy();
    }
}

TEST_F(ApplicationProfileTest, ScriptMethods)
{
    Cy_Variant result;
    EXPECT_EQ(App().method_getPrivateProfile(nullptr, 0, result), int32_t(0x8500012bu));
    const Cy_Variant one[] = {Cy_Variant(Cy_XString("k"))};
    EXPECT_EQ(App().method_setPrivateProfile(one, 1, result), int32_t(0x8500012bu));

    EXPECT_EQ(App().method_getPrivateProfile(one, 1, result), 0);
    EXPECT_TRUE(result.IsNull());
    const Cy_Variant write[] = {Cy_Variant(Cy_XString("k")), Cy_Variant(int32_t(7)), Cy_Variant(true)};
    ASSERT_EQ(App().method_setPrivateProfile(write, 3, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    EXPECT_TRUE(result.ToBoolean());
    // Two arguments read the application's own section; three, common.
    const Cy_Variant common[] = {Cy_Variant(Cy_XString("k")), Cy_Variant(true)};
    ASSERT_EQ(App().method_getPrivateProfile(common, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 7);
    ASSERT_EQ(App().method_getPrivateProfile(one, 1, result), 0);
    EXPECT_TRUE(result.IsNull());

    Cy_ObjectPtrT<Cy_ApplicationObject> detached = new Cy_ApplicationObject();
    EXPECT_EQ(detached->method_getPrivateProfile(one, 1, result), int32_t(0x80010030u));
}

}  // namespace
