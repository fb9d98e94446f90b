// What the engine asks about the machine and its user: memory figures by
// name, the locale worked out without switching one, the device and
// system texts, the machine's proxy texts from the registry, the cursor,
// the input panel's status, the engine's compiled-in resources and the
// lists of method texts.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumcore/PlatformLib/Util/Cy_Registry.h"
#include "platform/window/WinUser.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A null string becomes "", since std::string must not be built from a null pointer. A null text
// and an empty one therefore compare equal in these tests.
std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// Sets environment variables for one test and puts them back after it.
class SavedEnvironment {
public:
    // Only records the present values; the test sets its own afterwards, so this object must be
    // built before the first setenv or unsetenv.
    explicit SavedEnvironment(std::vector<const char*> names)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied at once, because a later setenv may invalidate what getenv
            // returned. An unset name is kept as nullopt, apart from one set to "".
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SavedEnvironment()
    {
        // Being a destructor, this also runs when a failed ASSERT returns from the test early.
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(Cy_SystemUtilDevice, MemoryFiguresByExactName)
{
    const int freeVirtual = Cy_SystemUtil::GetSystemMemory(Cy_XString("FreeVirtual"));
    EXPECT_GT(freeVirtual, 0);
    // This spelling is accepted as a name too, and answers with the same figure as "FreeVirtual".
    EXPECT_EQ(Cy_SystemUtil::GetSystemMemory(Cy_XString("FreeVitual")), freeVirtual);
    EXPECT_LE(freeVirtual, Cy_SystemUtil::GetSystemMemory(Cy_XString("TotalVirtual")));
    EXPECT_GT(Cy_SystemUtil::GetSystemMemory(Cy_XString("TotalPhysical")), 0);
    EXPECT_GT(Cy_SystemUtil::GetSystemMemory(Cy_XString("FreePhysical")), 0);
    // Names match whole and by case: a trailing blank or a bare "Total" is already unknown, and an
    // unknown name answers 0.
    for (const char* other : {"freevirtual", "FREEVIRTUAL", "FreeVirtual ", "Total", ""})
        EXPECT_EQ(Cy_SystemUtil::GetSystemMemory(Cy_XString(other)), 0) << other;
}

// The locale comes from the environment as the C run time reads it, and
// neither the process's locale nor the calling thread's changes.
TEST(Cy_SystemUtilDevice, LocaleIsWorkedOutWithoutSwitchingOne)
{
    SavedEnvironment saved({"LC_ALL", "LC_CTYPE", "LANG"});
    // A null argument only asks for the locale. The answer is copied because later setlocale calls
    // may overwrite the returned string.
    const std::string processBefore = setlocale(LC_CTYPE, nullptr);
    // Passing a zero locale_t returns the calling thread's locale without changing it.
    const locale_t threadBefore = uselocale(locale_t(0));
    struct Row {
        const char* all;
        const char* ctype;
        const char* expected;
    } rows[] = {
        {"C.UTF-8", "POSIX", "C.UTF-8"},
        {nullptr, "C.UTF-8", "C.UTF-8"},
        {"", "C.UTF-8", "C.UTF-8"},
        {"xx_NOPE.nowhere", nullptr, "C"},
        {nullptr, nullptr, "C"},
    };
    // LC_ALL wins over LC_CTYPE, so row one gives "C.UTF-8" and not "POSIX". An empty LC_ALL
    // counts as unset, so row three falls through to LC_CTYPE. A locale that does not exist gives
    // "C".
    for (const Row& row : rows) {
        for (auto [name, value] : {std::pair{"LC_ALL", row.all}, {"LC_CTYPE", row.ctype}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        // With LANG gone too, the last row has nothing left to read and must give "C", whatever
        // the machine running the test has set.
        unsetenv("LANG");
        EXPECT_EQ(Text(Cy_SystemUtil::GetLocale()), row.expected) << (row.all ? row.all : "-");
    }
    // A locale set on another thread of the process stays as it is too.
    setenv("LC_ALL", "C.UTF-8", 1);
    std::string fromThread;
    // join returns before the next line reads fromThread, so the string needs no lock.
    std::thread([&fromThread] { fromThread = Text(Cy_SystemUtil::GetLocale()); }).join();
    EXPECT_EQ(fromThread, "C.UTF-8");
    EXPECT_EQ(setlocale(LC_CTYPE, nullptr), processBefore);
    EXPECT_EQ(uselocale(locale_t(0)), threadBefore);
}

TEST(Cy_SystemUtilDevice, SystemAndDeviceTexts)
{
    struct utsname name {};
    ASSERT_EQ(uname(&name), 0);
    // A sysname of "Linux" and a release of "6.1" make "Linux 6.1".
    const std::string version = std::string(name.sysname) + " " + name.release;
    EXPECT_EQ(Text(Cy_SystemUtil::GetOsVersion()), version);
    // Starting from "old" shows whether a call wrote the text, cleared it or left it alone.
    Cy_XString out("old");
    EXPECT_EQ(Cy_SystemUtil::GetOSInfo(out), 0);
    EXPECT_EQ(Text(out), version);
    EXPECT_EQ(Cy_SystemUtil::GetDeviceInfo(out), 0);
    EXPECT_EQ(Text(out), "Win64");
    // These three answer -2 and clear the text, while GetStorageSizeInfo below answers -2 and
    // leaves it as it was.
    for (auto get : {&Cy_SystemUtil::GetUIInfo, &Cy_SystemUtil::GetCPUInfo, &Cy_SystemUtil::GetMemorySizeInfo}) {
        out = "old";
        EXPECT_EQ(get(out), -2);
        EXPECT_TRUE(out.IsEmpty());
    }
    out = "old";
    EXPECT_EQ(Cy_SystemUtil::GetStorageSizeInfo(out), -2);
    EXPECT_EQ(Text(out), "old");
    EXPECT_TRUE(Cy_SystemUtil::GetDeviceModel().IsEmpty());
    EXPECT_EQ(Cy_SystemUtil::IsAfterVista(), 1);

    // The processor texts are checked only on x86_64; on other machines the test makes no claim
    // about them.
    if (std::string(name.machine) == "x86_64") {
        EXPECT_EQ(Text(Cy_SystemUtil::GetCpuVender()), "AMD64");
        EXPECT_EQ(Text(Cy_SystemUtil::GetCpuType()), "AMD X8664");
    }
    EXPECT_EQ(Cy_SystemUtil::GetCpuCount(), int(sysconf(_SC_NPROCESSORS_ONLN)));

    Cy_XString host("old");
    Cy_SystemUtil::GetHostName(host);
    // The array is zeroed and gethostname is told 255, so the last byte stays a terminator even if
    // the name is cut.
    char expected[256] = {};
    ASSERT_EQ(gethostname(expected, 255), 0);
    EXPECT_EQ(Text(host), expected);
    // The computer name is the host name up to its first dot: "build.lan" gives "build". Without a
    // dot, find returns npos and substr keeps the whole name.
    EXPECT_EQ(Text(Cy_SystemUtil::GetComName()), std::string(expected).substr(0, std::string(expected).find('.')));
    const struct passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(Text(Cy_SystemUtil::GetLoginUser()), user->pw_name);
}

// The machine's keys are read from the system folders of the registry
// store, laid out here as a user's key moved into place.
TEST(Cy_SystemUtilDevice, InternetSettingTextFromTheMachinesKey)
{
    SavedEnvironment saved({"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"});
    // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/lum-netset-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    setenv("XDG_CONFIG_HOME", (root + "/home").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/system").c_str(), 1);

    Cy_XString out("old");
    // No key has been made under the new root yet: the call answers 3 and clears the old text.
    EXPECT_EQ(Cy_SystemUtil::GetInternetSettingInfo(out), 3);
    EXPECT_TRUE(out.IsEmpty());

    {
        Cy_Registry key;
        ASSERT_EQ(key.CreateKey(Cy_Registry::CurrentUser,
                                u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\User "
                                u"Agent\\Post Platform",
                                plat::KEY_ALL_ACCESS),
                  1);
        EXPECT_EQ(key.SetValueString(u"A", u"x", Cy_Registry::kWholeText), 1);
        EXPECT_EQ(key.SetValueString(u"B", u"", Cy_Registry::kWholeText), 1);
        EXPECT_EQ(key.SetValueDWORD(u"C", 7), 1);
    }
    // rename does not create missing parent folders, so the target's parent is made first.
    fs::create_directories(root + "/system/lumetra/registry");
    fs::rename(root + "/home/lumetra/registry/CurrentUser", root + "/system/lumetra/registry/LocalMachine");
    EXPECT_EQ(Cy_SystemUtil::GetInternetSettingInfo(out), 0);
    // Values are joined as name=value with "; " between them, and the empty B still appears as
    // "B=". Only the start is compared, which leaves open how the number C is written.
    EXPECT_EQ(Text(out).rfind("A=x; B=", 0), 0u) << Text(out);
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

TEST(Cy_SystemUtilDevice, CursorPositionOnTheScreen)
{
    // The negative y must come back with its sign.
    ASSERT_TRUE(SetCursorPos(12, -34));
    EXPECT_EQ(Cy_SystemUtil::GetCursorX(), 12);
    EXPECT_EQ(Cy_SystemUtil::GetCursorY(), -34);
}

// -1 is the status of a panel never set, which reads as 0.
TEST(Cy_SystemUtilDevice, InputPanelStatusIsKept)
{
    // The status outlives a single call, so the test sets its own starting point here and puts -1
    // back further down.
    Cy_SystemUtil::SetSipStatus(-1);
    EXPECT_EQ(Cy_SystemUtil::IsShowSip(), 0);
    // Values other than -1 come back unchanged, the negative -5 included.
    for (int status : {1, -5, 0, 2}) {
        Cy_SystemUtil::SetSipStatus(status);
        EXPECT_EQ(Cy_SystemUtil::IsShowSip(), status);
    }
    Cy_SystemUtil::SetSipStatus(-1);
    EXPECT_EQ(Cy_SystemUtil::ShowSip(1, 3), 0);
    // The cast turns the unsigned 0x80004005 into the negative int32_t -2147467259, the form in
    // which the call returns it.
    EXPECT_EQ(Cy_SystemUtil::GetMobilePhoneNumber(nullptr, 32, 0), int32_t(0x80004005u));
    // The second argument is checked even with a null window: 0 is accepted, 4 and -1 are refused
    // with -1.
    EXPECT_EQ(Cy_SystemUtil::FlashWindow(nullptr, 0, 3, 100), 0);
    EXPECT_EQ(Cy_SystemUtil::FlashWindow(nullptr, 4, 3, 100), -1);
    EXPECT_EQ(Cy_SystemUtil::FlashWindow(nullptr, -1, 3, 100), -1);
}

TEST(Cy_SystemUtilDevice, EngineResourcesAndFiles)
{
    Cy_Buffer buffer;
    // Here 1 is success and 0 failure, unlike the many calls of this class that answer 0 when they
    // succeed.
    ASSERT_EQ(Cy_SystemUtil::LoadResourceBuffer(nullptr, 21000, "DEFAULT_ERR", buffer), 1);
    ASSERT_GT(buffer.GetLength(), 0);
    const Cy_Buffer kept = buffer;
    int module = 0;
    EXPECT_EQ(Cy_SystemUtil::LoadResourceBuffer(nullptr, 21000, "NO_SUCH_TYPE", buffer), 0);
    EXPECT_EQ(Cy_SystemUtil::LoadResourceBuffer(nullptr, 1, "DEFAULT_ERR", buffer), 0);
    // A non-null module makes the load fail although the number and type are the ones that worked
    // above.
    EXPECT_EQ(Cy_SystemUtil::LoadResourceBuffer(&module, 21000, "DEFAULT_ERR", buffer), 0);
    EXPECT_EQ(Cy_SystemUtil::LoadResourceBuffer(nullptr, 21000, nullptr, buffer), 0);
    // Comparing addresses, not bytes: this holds only while the copy shares its block with the
    // buffer and none of the failed loads replaced that block.
    EXPECT_EQ(buffer.GetData(), kept.GetData());

    char pattern[] = "/tmp/lum-delete-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/f.txt";
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before it is deleted.
    std::ofstream(file) << "x";
    // Non-zero means deleted; a file already gone and an empty path both answer 0.
    EXPECT_NE(Cy_SystemUtil::DeleteFileW(Cy_XString(file.c_str())), 0);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Cy_SystemUtil::DeleteFileW(Cy_XString(file.c_str())), 0);
    EXPECT_EQ(Cy_SystemUtil::DeleteFileW(Cy_XString()), 0);
    fs::remove_all(pattern);
}

TEST(Cy_SystemUtilDevice, MethodStreamSplitsAtCommas)
{
    struct Row {
        const char* text;
        std::vector<std::string> items;
    } rows[] = {
        {" \t a,b \r\n", {"a", "b"}},
        {"a,,,b", {"a", "b"}},
        {"a, b", {"a", " b"}},
        {"\"x,y\",z", {"\"x,y\"", "z"}},
        {"'q\\'r,s',t", {"'q\\'r,s'", "t"}},
    };
    // Blanks are trimmed only at the ends of the whole text, so "a, b" keeps " b". Empty items are
    // dropped: "a,,,b" gives two. A comma inside quotes does not split, a backslash keeps the next
    // quote from closing, and the quotes stay in the item.
    for (const Row& row : rows) {
        Cy_XString text(row.text);
        Cy_XStrArray out;
        EXPECT_EQ(Cy_SystemUtil::SetMethodStream(text, out, 0), 0);
        std::vector<std::string> items;
        // Get() is tested before GetCount(), so a list that holds no array counts as empty.
        for (int i = 0; out.Get() && i < out.Get()->GetCount(); ++i)
            items.push_back(Text(out.GetAt(i)));
        EXPECT_EQ(items, row.items) << row.text;
    }
    // A text that is empty once trimmed leaves the list alone.
    Cy_XStrArray out;
    ASSERT_GE(out.Add("kept"), 0);
    Cy_XString blank(" \r\n");
    EXPECT_EQ(Cy_SystemUtil::SetMethodStream(blank, out, 0), 0);
    EXPECT_EQ(Text(out.GetAt(0)), "kept");
}

}  // namespace
