// The runtime stage: JNI versions, a machine that is missing or partly
// registered, the options a start passes, a second control attaching to
// the machine, and the archives, code base and loader of the stub stage.
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Control/Cy_AppletArchives.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "support/TempRegistryStore.h"

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using applet_test::TestOwner;

const char16_t* kJavaKey = u"Software\\JavaSoft\\Java Runtime Environment";

std::vector<unsigned char> ReadFile(const Cy_XString& path)
{
    std::ifstream file(path.GetString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> Resource(int id)
{
    const auto bytes = CyAppletArchive(id);
    return {bytes.begin(), bytes.end()};
}

// The names in the library's folder that start with prefix.
std::vector<std::string> FilesStartingWith(const std::string& prefix)
{
    std::vector<std::string> names;
    const Cy_XString folder = Cy_AppletCtrl::LibraryFolder();
    if (DIR* dir = opendir(folder)) {
        while (dirent* entry = readdir(dir)) {
            if (std::string(entry->d_name).rfind(prefix, 0) == 0)
                names.push_back(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

TEST(AppletRuntime, JniVersionOfVersionTexts)
{
    struct Row {
        const char* version;
        jint jni;
    } rows[] = {{"1.6", 0x10006}, {"1.7", 0x10004}, {"1.5", 0x10004}, {"", 0x10004}, {"17.0.15", 0x10004}};
    for (const Row& row : rows)
        EXPECT_EQ(Cy_AppletCtrl::JniVersionOf(Cy_XString(row.version)), row.jni) << row.version;
}

TEST(AppletRuntime, NoRuntimeFailsInitEnvAndEmptiesItsTexts)
{
    plat_test::TempRegistryStore store;
    applet_test::ScopedEnv javaHome("JAVA_HOME", "/nonexistent/jdk");
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    owner.m_ctrl.m_strJavaHome = "stale";
    EXPECT_EQ(owner.m_ctrl.InitEnv(), 0);
    EXPECT_STREQ(owner.m_ctrl.m_strJavaHome, "");
    EXPECT_STREQ(owner.m_ctrl.m_strClassPath, "");
    EXPECT_EQ(owner.m_ctrl.PrepareVM(), 0);
    EXPECT_STREQ(CyAppletLoadTrace(), "APPLET...[ 0] _NG_ PROC=[AppletStub(...)]\n");
}

TEST(AppletRuntime, StartThatFailsInInitEnvLeavesTwoLines)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, kJavaKey, u"CurrentVersion", u"1.6"));
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    EXPECT_EQ(owner.m_ctrl.PrepareVM(), 0);
    EXPECT_STREQ(CyAppletLoadTrace(),
                 "APPLET...[ 0] _OK_ PROC=[AppletStub(...)]\n"
                 "APPLET...[ 1] _NG_ PROC=[InitEnv(...)]\n");
}

TEST(AppletRuntime, MissingJavaHomeStillLoadsTheRuntime)
{
    APPLET_TEST_NEEDS_VM(env);
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, kJavaKey, u"CurrentVersion", u"1.6"));
    const std::string library = std::string(LUMJAVAHOST_DEFAULT_JDK) + "/lib/server/libjvm.so";
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, u"Software\\JavaSoft\\Java Runtime Environment\\1.6",
                                    u"RuntimeLib", std::u16string(library.begin(), library.end())));
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    ASSERT_EQ(owner.m_ctrl.InitEnv(), 1);
    EXPECT_STREQ(owner.m_ctrl.m_strAwtPath, "/lib/libjawt.so");
    EXPECT_EQ(owner.m_ctrl.LoadDLL(), 1);
    EXPECT_EQ(owner.m_ctrl.m_bLoaded, 1);
    EXPECT_NE(owner.m_ctrl.m_pfnCreateVM, nullptr);
    EXPECT_EQ(owner.m_ctrl.m_pfnGetAwt, nullptr);
    EXPECT_EQ(owner.m_ctrl.UnloadDLL(), 1);
    EXPECT_EQ(owner.m_ctrl.m_bLoaded, 0);
    // The machine runs on in the library that stays mapped.
    jclass string = env->FindClass("java/lang/String");
    EXPECT_NE(string, nullptr);
    env->DeleteLocalRef(string);
}

TEST(AppletRuntime, SecondControlAttachesAndPassesTheOptions)
{
    APPLET_TEST_NEEDS_VM(env);
    JavaVM* vm = Cy_AppletJni::VM();
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    // Making a control does not cut the running machine off.
    EXPECT_EQ(Cy_AppletJni::Env(), env);
    owner.m_ctrl.m_strCodeBase = applet_test::TestClasses();
    ASSERT_EQ(owner.m_ctrl.PrepareVM(), 1);
    EXPECT_EQ(Cy_AppletJni::VM(), vm);
    EXPECT_EQ(Cy_AppletJni::Env(), env);
    EXPECT_EQ(owner.m_ctrl.m_bLoaded, 1);

    const std::string jar = Cy_AppletCtrl::StubJarPath(11011).GetString();
    const std::string netscape = Cy_AppletCtrl::StubJarPath(11014).GetString();
    const std::string classes = applet_test::TestClasses();
    const std::string library = Cy_AppletCtrl::LibraryFolder().GetString();
    const std::string expected = "APPLET...jvm_args.version=[0x10004]   \n"
                                 "APPLET...jvm_args.nOptions=[6]  \n"
                                 "APPLET...jvm_args.ignoreUn=[1]  \n"
                                 "APPLET...jvm_args.option[0].optionString=[-Djava.class.path=" +
                                 classes + ":" + jar + ":" + netscape +
                                 "]  \n"
                                 "APPLET...jvm_args.option[1].optionString=[-Djava.library.path=" +
                                 library +
                                 "]  \n"
                                 "APPLET...jvm_args.option[2].optionString=[-verbose:jni]  \n"
                                 "APPLET...jvm_args.option[3].optionString=[-verbose:class]  \n"
                                 "APPLET...jvm_args.option[4].optionString=[--limit-modules=java.se]  \n"
                                 "APPLET...jvm_args.option[5].optionString=[-Xrs]  \n";
    EXPECT_EQ(CyAppletVMArgsText().GetString(), expected);
    EXPECT_EQ(applet_test::CountLines(CyAppletVMArgsText()), 3 + 6);
}

TEST(AppletRuntime, OurJSObjectIsNotShadowedByTheJdks)
{
    APPLET_TEST_NEEDS_VM(env);
    jclass type = env->FindClass("netscape/javascript/JSObject");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(env->GetFieldID(type, "internal", "I"), nullptr);
    env->ExceptionClear();
    env->DeleteLocalRef(type);
}

TEST(AppletStub, ResourceOfVersions)
{
    struct Row {
        const char* version;
        int resource;
    } rows[] = {{"1.5", 11009}, {"1.6", 11011}, {"1.7", 11011}, {"11", 11011},
                {"17.0.15", 11011}, {"1.4", -1}, {"8", -1}, {"", -1}, {"java", -1}};
    for (const Row& row : rows)
        EXPECT_EQ(Cy_AppletCtrl::StubResourceOf(Cy_XString(row.version)), row.resource) << row.version;
    EXPECT_STREQ(Cy_AppletCtrl::StubJarPath(11012), "");
    EXPECT_FALSE(CyAppletArchive(11009).empty());
    EXPECT_TRUE(CyAppletArchive(11012).empty());
}

TEST(AppletStub, ArchivesAreWrittenKeptAndReplacedByTheirBytes)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, kJavaKey, u"CurrentVersion", u"1.6"));
    const Cy_XString stub = Cy_AppletCtrl::StubJarPath(11011);
    const Cy_XString netscape = Cy_AppletCtrl::StubJarPath(11014);
    ASSERT_STRNE(stub, "");
    std::remove(stub);
    std::remove(netscape);
    TestOwner owner {Cy_XString(applet_test::TestClasses())};

    // First start: both archives appear, no temporary file is left.
    ASSERT_EQ(owner.m_ctrl.AppletStub(), 0);
    EXPECT_EQ(ReadFile(stub), Resource(11011));
    EXPECT_EQ(ReadFile(netscape), Resource(11014));
    EXPECT_TRUE(FilesStartingWith("CyAppletStub_1.6.jar_imsi").empty());

    // An equal archive is kept as it is.
    struct stat before {};
    struct stat after {};
    ASSERT_EQ(stat(stub, &before), 0);
    ASSERT_EQ(owner.m_ctrl.AppletStub(), 0);
    ASSERT_EQ(stat(stub, &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);

    // One of the same size but other bytes is kept aside and replaced.
    std::vector<unsigned char> altered = Resource(11011);
    altered[altered.size() / 2] ^= 0x5A;
    for (const Cy_XString& path : {stub, netscape}) {
        std::ofstream file(path.GetString(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(altered.data()), std::streamsize(altered.size()));
    }
    for (const std::string& old : FilesStartingWith("CyAppletStub_1.6.jar_"))
        std::remove((std::string(Cy_AppletCtrl::LibraryFolder()) + "/" + old).c_str());
    ASSERT_EQ(owner.m_ctrl.AppletStub(), 0);
    EXPECT_EQ(ReadFile(stub), Resource(11011));
    EXPECT_EQ(ReadFile(netscape), Resource(11014));
    const std::vector<std::string> kept = FilesStartingWith("CyAppletStub_1.6.jar_");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::regex_match(kept[0], std::regex("CyAppletStub_1\\.6\\.jar_[0-9]{14}")));
    const Cy_XString keptPath = Cy_AppletCtrl::LibraryFolder() + Cy_XString("/") + Cy_XString(kept[0].c_str());
    EXPECT_EQ(ReadFile(keptPath), altered);
    std::remove(keptPath);
    EXPECT_TRUE(FilesStartingWith("netscape.jar_").empty());
}

TEST(AppletStub, UnsupportedVersionWritesNothing)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, kJavaKey, u"CurrentVersion", u"1.4"));
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    EXPECT_EQ(owner.m_ctrl.AppletStub(), -1);
    EXPECT_STREQ(CyAppletLoadTrace(), "APPLET...[ 0] _NG_ PROC=[strjavaver.CompareNoCase(...)]\n");
}

TEST(AppletStub, CodeBaseUrlsAndClassNames)
{
    struct Row {
        const char* codeBase;
        const char* formFolder;
        const char* url;
    } rows[] = {
        {"C:\\apps\\java", "", "file:///C:/apps/java"},
        {"http://host/applets", "", "http://host/applets"},
        {"https://host/applets", "", "file:///https://host/applets"},
        {"file:///C:\\apps", "", "file:///C:/apps"},
        {"/srv/app/applets", "", "file:///srv/app/applets"},
        {"", "file://C:/app/", "file:///C:/app/"},
        {"", "file:///srv/app/", "file:///srv/app/"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(Cy_AppletCtrl::MakeCodeBaseUrl(Cy_XString(row.codeBase), Cy_XString(row.formFolder)), row.url)
            << row.codeBase << " | " << row.formFolder;
    EXPECT_STREQ(Cy_AppletCtrl::MakeClassName(Cy_XString("applets.Clock.class")), "applets.Clock");
    EXPECT_STREQ(Cy_AppletCtrl::MakeClassName(Cy_XString("Clock.class")), "Clock");
    EXPECT_STREQ(Cy_AppletCtrl::MakeClassName(Cy_XString("applets.Clock")), "applets.Clock");
}

TEST(AppletStub, CodeBasesOnlyInsideTheApplicationsFolders)
{
    struct Row {
        const char* url;
        const char* componentFolder;
        const char* formFolder;
        int inside;
    } rows[] = {
        {"file:///C:/apps/java", "C:\\apps", "", 1},
        {"file:///srv/app/applets/", "/srv/app", "", 1},
        {"file:///srv/forms/applets/clock.jar", "/srv/app", "file:///srv/forms/", 1},
        {"file:///srv/other", "/srv/app", "", 0},
        {"file:///srv/app/../etc", "/srv/app", "", 0},
        {"file:///srv/app/%2e%2e/etc", "/srv/app", "", 0},
        {"http://evil.example/applets", "/srv/app", "", 0},
        {"file:///https://evil.example/applets", "/srv/app", "", 0},
        {"file:///srv/app", "", "", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_AppletCtrl::IsInsideFolders(Cy_XString(row.url), Cy_XString(row.componentFolder),
                                                 Cy_XString(row.formFolder)),
                  row.inside)
            << row.url;

    // A refused code base loads nothing and leaves one line.
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    owner.m_ctrl.m_strCodeBase = "https://evil.example/applets";
    owner.m_ctrl.InitEnv();
    EXPECT_STREQ(owner.m_ctrl.m_strCodeBaseUrl, "");
    const std::string trace = CyAppletLoadTrace().GetString();
    EXPECT_EQ(trace.rfind("APPLET...[ 0] _NG_ PROC=[code base refused, outside the application's folders: "
                          "file:///https://evil.example/applets]\n",
                          0),
              0u);
    EXPECT_EQ(trace.find("evil", trace.find('\n')), std::string::npos);
    // Nor does an archive that climbs out of an accepted code base.
    owner.m_ctrl.m_strCodeBase = applet_test::TestClasses();
    owner.m_ctrl.m_strArchive = "/../../../../etc/x.jar";
    owner.m_ctrl.InitEnv();
    EXPECT_STREQ(owner.m_ctrl.m_strCodeBaseUrl, "");
}

TEST(AppletStub, ClassPathHoldsNoCurrentFolder)
{
    APPLET_TEST_NEEDS_VM(env);
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    owner.m_ctrl.m_strCodeBase = applet_test::TestClasses();
    owner.m_ctrl.m_strArchive = "/probe.jar";
    owner.m_ctrl.m_strFormFolderUrl = "file:///srv/forms/";
    ASSERT_EQ(owner.m_ctrl.InitEnv(), 1);
    const std::string classes = applet_test::TestClasses();
    EXPECT_EQ(std::string(owner.m_ctrl.m_strClassPath),
              classes + ":" + classes + "/probe.jar:/srv/forms/:" + std::string(Cy_AppletCtrl::StubJarPath(11011)));
    EXPECT_STREQ(owner.m_ctrl.m_strLibraryPath, Cy_AppletCtrl::LibraryFolder());
}

TEST(AppletStub, LaterAppletsShareTheFirstLoader)
{
    APPLET_TEST_NEEDS_VM(env);
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
    jclass urlClass = env->FindClass("java/net/URL");
    jmethodID make = env->GetMethodID(urlClass, "<init>", "(Ljava/lang/String;)V");
    jstring firstText = env->NewStringUTF("file:///srv/first/");
    jstring secondText = env->NewStringUTF("file:///srv/second/");
    jobject first = env->NewObject(urlClass, make, firstText);
    jobject second = env->NewObject(urlClass, make, secondText);
    Cy_AppletCtrl::ReleaseClassLoader();
    jobject a = owner.m_ctrl.ObtainClassLoader(env, first);
    jobject b = owner.m_ctrl.ObtainClassLoader(env, second);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(env->IsSameObject(a, b));
    Cy_AppletCtrl::ReleaseClassLoader();
    jobject c = owner.m_ctrl.ObtainClassLoader(env, second);
    EXPECT_FALSE(env->IsSameObject(a, c));
    Cy_AppletCtrl::ReleaseClassLoader();
    for (jobject local : {jobject(urlClass), jobject(firstText), jobject(secondText), first, second, a, b, c})
        env->DeleteLocalRef(local);
}

}  // namespace
