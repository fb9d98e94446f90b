// The load trace, the VM-arguments and JDK texts, the registry key class
// and the runtime locator.
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Diag/RegValue.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Diag/Cy_JavaLocator.h"

#include "lumbase/value/Cy_Variant.h"
#include "support/TempRegistryStore.h"

#include <jni.h>

#include <string>

#include <gtest/gtest.h>

namespace {

// Feeds known input to the diagnostic texts, the registry key wrapper and the runtime lookup, and
// compares the exact results. The diagnostic texts are read through free functions that take no
// object, so what one case records stays for later cases in the same process. The registry and
// locator cases put a TempRegistryStore in place and check that it is ready before they touch a
// key. The locator case also builds a FakeJdk folder and points JAVA_HOME at it, so both sources
// of a runtime are under its control.
TEST(AppletDiag, LoadTraceLinesAndItsEnd)
{
    TraceStep(1, "AppletStub(...)");
    TraceStep(0, "InitEnv(...)");
    // Only 1 is marked _OK_ here; 0 and 7 both give _NG_. A null name must be printed as Unknown
    // instead of being passed to the formatter.
    TraceStep(7, nullptr);
    EXPECT_STREQ(CyAppletLoadTrace(),
                 "APPLET...[ 0] _OK_ PROC=[AppletStub(...)]\n"
                 "APPLET...[ 1] _NG_ PROC=[InitEnv(...)]\n"
                 "APPLET...[ 2] _NG_ PROC=[Unknown]\n");
    // Three lines are already there, so 150 more would make 153. The trace ends with number 100,
    // which makes 101 lines counted from 0.
    for (int i = 0; i < 150; ++i)
        TraceStep(1, "step");
    const std::string trace = CyAppletLoadTrace().GetString();
    EXPECT_EQ(applet_test::CountLines(trace.c_str()), 101);
    EXPECT_NE(trace.find("APPLET...[100] _OK_ PROC=[step]\n"), std::string::npos);
    EXPECT_EQ(trace.find("[101]"), std::string::npos);
}

TEST(AppletDiag, VMArgumentsText)
{
    // This holds only while nothing in the process has called DumpVMArgs yet.
    EXPECT_STREQ(CyAppletVMArgsText(), "");
    // JavaVMOption::optionString is a plain char*, so the options are writable arrays and not
    // string literals.
    char first[] = "-Da=b";
    char second[] = "-Xrs";
    JavaVMOption options[] = {{first, nullptr}, {second, nullptr}};
    // JNI_VERSION_1_4 is 0x00010004, which the text shows as 0x10004, and JNI_TRUE shows as 1.
    JavaVMInitArgs arguments {JNI_VERSION_1_4, 2, options, JNI_TRUE};
    DumpVMArgs(arguments);
    EXPECT_STREQ(CyAppletVMArgsText(),
                 "APPLET...jvm_args.version=[0x10004]   \n"
                 "APPLET...jvm_args.nOptions=[2]  \n"
                 "APPLET...jvm_args.ignoreUn=[1]  \n"
                 "APPLET...jvm_args.option[0].optionString=[-Da=b]  \n"
                 "APPLET...jvm_args.option[1].optionString=[-Xrs]  \n");
}

TEST(AppletDiag, JdkTextNamesVersionAndProgram)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, u"Software\\JavaSoft\\Java Runtime Environment",
                                    u"CurrentVersion", u"1.6"));
    // The version is read from the store during this call, so the value has to be set before it.
    DumpJavaInfo();
    const std::string text = CyAppletJdkText().GetString();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins this way. The path after the slash depends on where the program lies and is
    // left open.
    EXPECT_EQ(text.rfind("APPLET...JDK_VER=[Software\\JavaSoft\\Java Runtime Environment\\CurrentVersion\\1.6] \n"
                         "APPLET...lumetra_PATH=[/",
                         0),
              0u);
    EXPECT_NE(text.find("lumjavahost_tests] \n"), std::string::npos);
    EXPECT_STREQ(CyAppletPropertyListText(), "");
    EXPECT_STREQ(CyAppletMethodListText(), "");
}

TEST(AppletRegKey, WritesReadsAndDeletes)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    CQDRegKey key;
    // The wrapper's create, write, read and delete calls answer 1 for success, while the plat
    // functions and Close answer 0. Expected values in this case therefore change sense from line
    // to line.
    ASSERT_EQ(key.Create(plat::HKEY_CURRENT_USER, "Software\\Probe"), 1);
    ASSERT_EQ(key.WriteString("text", "abc"), 1);
    uint32_t type = 0;
    uint32_t size = 0;
    // A null data pointer asks for the type and the size alone.
    ASSERT_EQ(plat::RegQueryValueExW(key.GetHandle(), u"text", nullptr, &type, nullptr, &size), 0u);
    EXPECT_EQ(type, plat::REG_SZ);
    // The size is in bytes and includes the terminator: (3 + 1) characters of 2 bytes each make 8.
    EXPECT_EQ(size, 8u);
    ASSERT_EQ(key.WriteDWord("number", 0x1234), 1);
    // A text stored without its terminator still reads as its characters.
    const char16_t bare[] = {u'x', u'y'};
    // sizeof bare is 4 bytes, two characters with no zero behind them, so a reader has to take the
    // length from the stored size.
    ASSERT_EQ(plat::RegSetValueExW(key.GetHandle(), u"bare", 0, plat::REG_SZ,
                                   reinterpret_cast<const uint8_t*>(bare), sizeof bare),
              0u);
    // The zero in the middle shows that a blob keeps its full length of 3 and is not cut at the
    // first zero byte.
    const uint8_t bytes[] = {1, 0, 2};
    ASSERT_EQ(plat::RegSetValueExW(key.GetHandle(), u"blob", 0, plat::REG_BINARY, bytes, sizeof bytes), 0u);

    Cy_Variant value;
    ASSERT_EQ(ReadRegValue(key, "text", value), 1);
    EXPECT_EQ(value.GetTag(), CY_VT_STRING);
    EXPECT_STREQ(value.ToString(), "abc");
    ASSERT_EQ(ReadRegValue(key, "bare", value), 1);
    EXPECT_STREQ(value.ToString(), "xy");
    ASSERT_EQ(ReadRegValue(key, "number", value), 1);
    EXPECT_EQ(value.GetTag(), CY_VT_INT32);
    EXPECT_EQ(value.GetInt32Raw(), 0x1234);
    ASSERT_EQ(ReadRegValue(key, "blob", value), 1);
    EXPECT_EQ(value.GetTag(), CY_VT_BLOB);
    EXPECT_EQ(value.GetBlobRaw().GetLength(), 3);
    EXPECT_EQ(ReadRegValue(key, "missing", value), 0);
    // The 77 is there to be overwritten: a failed read must set the number to 0, not leave the old
    // value.
    uint32_t number = 77;
    EXPECT_EQ(key.ReadDWord("missing", number), 0);
    EXPECT_EQ(number, 0u);

    EXPECT_EQ(key.DeleteValue("text"), 1);
    EXPECT_EQ(ReadRegValue(key, "text", value), 0);
    EXPECT_EQ(key.Close(), 0u);
    EXPECT_EQ(key.GetHandle(), nullptr);
    EXPECT_EQ(CQDRegKey::DeleteKey(plat::HKEY_CURRENT_USER, "Software\\Probe"), 1);
    // The key was deleted just above, so opening fails and the handle has to stay null.
    EXPECT_EQ(key.Open(plat::HKEY_CURRENT_USER, "Software\\Probe", plat::KEY_READ), 0);
    EXPECT_EQ(key.GetHandle(), nullptr);
    // The machine keys are read-only and hive files have no counterpart.
    EXPECT_EQ(key.Create(plat::HKEY_LOCAL_MACHINE, "Software\\Probe"), 0);
    EXPECT_EQ(key.SaveKey("/tmp/x"), 0);
}

// A JDK folder with a release file, for the locator.
struct FakeJdk {
    explicit FakeJdk(const std::string& version)
    {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/lumjdk.XXXXXX";
        if (mkdtemp(pattern))
            home = pattern;
        FILE* release = std::fopen((home + "/release").c_str(), "w");
        if (release) {
            // JAVA_VERSION is deliberately not on the first line and its value is quoted, so a
            // reader has to search for the name and strip the quotes.
            std::fprintf(release, "IMPLEMENTOR=\"x\"\nJAVA_VERSION=\"%s\"\n", version.c_str());
            std::fclose(release);
        }
    }
    ~FakeJdk() { std::system(("rm -rf " + home).c_str()); }
    std::string home;
};

TEST(AppletLocator, RegistryThenJavaHomeThenDefault)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    FakeJdk jdk("11.0.2");
    Cy_XString version;
    Cy_XString home;
    Cy_XString library;
    {
        applet_test::ScopedEnv javaHome("JAVA_HOME", jdk.home.c_str());
        // The store holds no Java key yet, so the version can come only from the release file
        // under JAVA_HOME.
        ASSERT_EQ(Cy_JavaLocator::GetCurrentVersion(version), 1);
        EXPECT_STREQ(version, "11.0.2");
        ASSERT_EQ(Cy_JavaLocator::Locate(version, home, library), 1);
        EXPECT_STREQ(home, jdk.home.c_str());
        // FakeJdk creates nothing but the release file, so this path is put together without the
        // library having to exist.
        EXPECT_STREQ(library, (jdk.home + "/lib/server/libjvm.so").c_str());
        EXPECT_STREQ(Cy_JavaLocator::BridgePath(home), (jdk.home + "/lib/libjawt.so").c_str());
        // A version other than the one in the release file is not found: 1.6 is asked for, 11.0.2
        // is there.
        EXPECT_EQ(Cy_JavaLocator::Locate(Cy_XString("1.6"), home, library), 0);
    }
    {
        // A JAVA_HOME that names no JDK is no runtime; the default is not tried.
        applet_test::ScopedEnv javaHome("JAVA_HOME", "/nonexistent/jdk");
        // The version still holds 11.0.2 from the block above, so the empty text below proves that
        // a failure clears it.
        EXPECT_EQ(Cy_JavaLocator::GetCurrentVersion(version), 0);
        EXPECT_STREQ(version, "");
    }
    // The registry key wins over JAVA_HOME; missing values are empty texts.
    const char16_t* key = u"Software\\JavaSoft\\Java Runtime Environment";
    // CurrentVersion names the subkey that holds the details, here 1.6, so the two values have to
    // agree.
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, key, u"CurrentVersion", u"1.6"));
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, u"Software\\JavaSoft\\Java Runtime Environment\\1.6",
                                    u"RuntimeLib", u"/opt/jre/lib/server/libjvm.so"));
    // JAVA_HOME names a usable JDK again, so an answer of 1.6 can come only from the registry.
    applet_test::ScopedEnv javaHome("JAVA_HOME", jdk.home.c_str());
    ASSERT_EQ(Cy_JavaLocator::GetCurrentVersion(version), 1);
    EXPECT_STREQ(version, "1.6");
    ASSERT_EQ(Cy_JavaLocator::Locate(version, home, library), 1);
    // No home was stored under 1.6. It must come back empty and neither keep the earlier folder
    // nor borrow the one in JAVA_HOME.
    EXPECT_STREQ(home, "");
    EXPECT_STREQ(library, "/opt/jre/lib/server/libjvm.so");
    EXPECT_EQ(Cy_JavaLocator::Locate(Cy_XString("1.5"), home, library), 0);
}

}  // namespace
