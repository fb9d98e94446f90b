// Address resolution on the platform global: the four address forms with
// the services of a type definition, the errors of malformed and unknown
// service addresses (only the unknown prefix reaches onerror), the
// type-definition look-up, image names and the theme package's address.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppImages.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string S(const Cy_XString& text) { return text.GetString(); }

struct Reported {
    uint32_t code;
    int fire;
    std::string argument;
};

// Records the errors with their fire flag and lends the engine folder.
class UrlGlobal : public Cy_TestSettingsGlobal {
public:
    void OnSystemError(int fire, int32_t code, const Cy_Object*, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        std::string argument;
        if (!args.empty() && args[0].kind == Cy_FmtArg::Str)
            argument = CyFormatTyped("%s", args.first(1));
        errors.push_back({uint32_t(code), fire, argument});
    }
    Cy_XString GetEngineFolder() const override { return Cy_XString(engineFolder.c_str()); }

    std::vector<Reported> errors;
    std::string engineFolder;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class GlobalAddresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lum-urls-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "engine");
        global->engineFolder = (root / "engine").string() + "/";
        ASSERT_EQ(global->Init(Cy_XString((root.string() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        themeFolder = root / "Theme";
        ASSERT_EQ(S(global->GetThemeFolder()), themeFolder.string() + "/");

        ASSERT_EQ(global->InitClassRegistry(), 0);
        context->SetName(kTypeDefinition);
        ASSERT_GE(CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()), 0);
        constexpr char kServices[] =
            "<Services>"
            "<Service prefixid=\"Base\" type=\"form\" url=\"http://SERVER/app/Base\"/>"
            "<Service prefixid=\"Data\" type=\"JSP\" url=\"http://SERVER/svc.jsp?file=\"/>"
            "<Service prefixid=\"Local\" type=\"form\" url=\"forms\"/>"
            "<Service prefixid=\"Back\" type=\"file\" url=\"C:\\forms\\\"/>"
            "<Service prefixid=\"Js\" type=\"js\" url=\"http://SERVER/run\"/>"
            "<Service prefixid=\"JsAsk\" type=\"js\" url=\"http://SERVER/js.jsp?name=\"/>"
            "</Services>";
        ASSERT_TRUE(doc->LoadXML(kServices, int(sizeof kServices - 1)));
        ASSERT_EQ(context->LoadServices(Cy_XmlNode(doc->GetRootNode()), global.Get()), 0);
        global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
    }
    void TearDown() override
    {
        CyGetApp()->GetContextList().Remove(kTypeDefinition);
        global->OnDestroy();
        plat::headless::Reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    Cy_XString ThemeUrl(const char* kind = "theme")
    {
        Cy_Service* service = reinterpret_cast<Cy_Service*>(this);
        const Cy_XString url = global->GetCHMURL(Cy_XString(kind), service);
        lastService = service ? service->GetName() : "";
        return url;
    }

    static constexpr const char* kTypeDefinition = "http://SERVER/app/td.xml";
    fs::path root;
    fs::path themeFolder;
    std::string lastService;
    Cy_ObjectPtrT<UrlGlobal> global = new UrlGlobal();
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
    Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
};

TEST_F(GlobalAddresses, EveryAddressFormWithItsServiceResultAndReport)
{
    global->hasApplication = true;
    global->GetApplication()->SetThemeId(Cy_XString(std::string("blue").c_str()));
    const std::string inTheme = "file://" + themeFolder.string() + "/blue/a::b.png";
    struct Row {
        const char* address;
        const char* base;
        std::string want;
        const char* service;
        int answer;
        uint32_t error;
        int fire;
        const char* argument;
    } rows[] = {
        {"Base::frmMain.jfdl", "", "http://SERVER/app/Base/frmMain.jfdl", "Base", 1, 0, 0, ""},
        {"Data::list.xml", "http://other/x.jfdl", "http://SERVER/svc.jsp?file=list.xml", "Data", 1, 0, 0, ""},
        {"Local::a.jfdl", "", "http://SERVER/app/forms/a.jfdl", "Local", 1, 0, 0, ""},
        {"images/a.png", "http://SERVER/app/Base/frmMain.jfdl", "http://SERVER/app/Base/images/a.png", "", 1, 0, 0, ""},
        {"images/a.png", "", "images/a.png", "", 0, 0, 0, ""},
        {"Base::", "", "Base::", "", 0, 0x80010016, 0, "Base::"},
        {"::x.jfdl", "http://SERVER/app/a.jfdl", "http://SERVER/app/::x.jfdl", "", 0, 0, 0, ""},
        {"Nope::x.jfdl", "", "Nope::x.jfdl", "", 0, 0x8001003A, 1, "Nope"},
        // A service URL ending in "\" takes no separator; a script-file
        // service takes the file as it is (its URL a folder with its slash,
        // a name's start or a query).
        {"Back::a.xml", "", "file://C:/forms/a.xml", "Back", 1, 0, 0, ""},
        {"Js::list", "", "http://SERVER/runlist", "Js", 1, 0, 0, ""},
        {"JsAsk::list.jjs", "", "http://SERVER/js.jsp?name=list.jjs", "JsAsk", 1, 0, 0, ""},
        {"C:\\app\\f.xml", "", "file://C:/app/f.xml", "", 1, 0, 0, ""},
        {"/img/a.png", "http://SERVER:8080/app/a.jfdl", "http://SERVER:8080/img/a.png", "", 1, 0, 0, ""},
        // A theme address with "::" goes into the application's theme.
        {"theme://a::b.png", "", inTheme, "", 1, 0, 0, ""},
        // No address leaves its server by climbing over the host.
        {"../../x.png", "http://SERVER/a.jfdl", "http://SERVER/../../x.png", "", 0, 0, 0, ""},
        {"/../b", "http://SERVER/app/x.xml", "/../b", "", 0, 0, 0, ""},
        {"Base::../../../x", "", "http://SERVER/app/Base/../../../x", "Base", 0, 0, 0, ""},
    };
    for (const Row& row : rows) {
        global->errors.clear();
        Cy_XString result("stale");
        Cy_Service* service = reinterpret_cast<Cy_Service*>(&result);
        EXPECT_EQ(global->TransUrlIntoFullUrl(Cy_XString(row.base), Cy_XString(row.address), result, service),
                  row.answer)
            << row.address;
        EXPECT_EQ(S(result), row.want) << row.address;
        EXPECT_EQ(service ? std::string(service->GetName()) : std::string(), row.service) << row.address;
        if (row.error) {
            ASSERT_EQ(global->errors.size(), 1u) << row.address;
            EXPECT_EQ(global->errors[0].code, row.error) << row.address;
            EXPECT_EQ(global->errors[0].fire, row.fire) << row.address;
            EXPECT_EQ(global->errors[0].argument, row.argument) << row.address;
        } else {
            EXPECT_TRUE(global->errors.empty()) << row.address;
        }
    }
}

TEST_F(GlobalAddresses, TypeDefinitionsServicesAndImageNames)
{
    Cy_XString url("untouched");
    EXPECT_EQ(global->GetServiceUrl(Cy_XString("Data"), url), 1);
    EXPECT_EQ(S(url), "http://SERVER/svc.jsp?file=");
    EXPECT_EQ(global->GetServiceUrl(Cy_XString("Nope"), url), 0);
    EXPECT_EQ(S(url), "http://SERVER/svc.jsp?file=");

    Cy_PlatformApp* app = CyGetApp();
    EXPECT_EQ(app->FindTypeDefinitionContext("HTTP://server/APP/td.xml"), context.Get());
    EXPECT_EQ(app->FindTypeDefinitionContext("http://SERVER/other.xml"), nullptr);
    EXPECT_EQ(app->FindTypeDefinitionContext(""), nullptr);
    EXPECT_EQ(global->GetTypeDefinitionContext(Cy_XString()), context.Get());
    // A context without a name answers every request, the empty one too.
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> unnamed = new Cy_TypeDefinitionContext();
    ASSERT_GE(app->GetContextList().Add("unnamed-for-test", unnamed.Get()), 0);
    EXPECT_EQ(app->FindTypeDefinitionContext("http://SERVER/other.xml"), unnamed.Get());
    EXPECT_EQ(app->FindTypeDefinitionContext(""), unnamed.Get());
    EXPECT_EQ(app->FindTypeDefinitionContext(kTypeDefinition), context.Get());
    app->GetContextList().Remove("unnamed-for-test");

    Cy_ObjectPtrT<Cy_GlobalVariableContext> variables = new Cy_GlobalVariableContext();
    variables->SetName("globals");
    Cy_ObjectPtrT<Cy_Image> logo = new Cy_Image();
    logo->SetUrl(Cy_XString("Base::logo.png"));
    ASSERT_GE(variables->GetImageUrlList().Add("img_logo", logo.Get()), 0);
    global->context = variables.Get();
    struct Row {
        const char* name;
        int answer;
        const char* url;
        const char* contextName;
    } rows[] = {
        {"img_logo", 1, "Base::logo.png", "globals"},
        {"http://SERVER/a.png", 1, "http://SERVER/a.png", ""},
        {"Base::b.png", 1, "Base::b.png", ""},
        {"img_missing", 0, "", ""},
        {"\"\"", 0, "", ""},
        {"", 0, "", ""},
    };
    // The component libraries ask through the application's images.
    Cy_AppImages* images = Cy_AppImagesOf(global.Get());
    ASSERT_NE(images, nullptr);
    for (const Row& row : rows) {
        Cy_XString imageUrl("stale"), contextName("stale");
        EXPECT_EQ(images->GetImageURL(Cy_XString(row.name), imageUrl, contextName), row.answer) << row.name;
        EXPECT_EQ(S(imageUrl), row.url) << row.name;
        EXPECT_EQ(S(contextName), row.contextName) << row.name;
    }
    global->context = nullptr;
    variables->OnDestroy();
}

TEST_F(GlobalAddresses, ThemePackageAddressesByTheFormOfTheThemeId)
{
    global->hasApplication = true;
    global->SetADLUrl(Cy_XString("http://SERVER/app/start.jadl"));
    EXPECT_EQ(S(ThemeUrl("chm")), "");
    struct Row {
        const char* themeId;
        const char* want;
        const char* service;
    } rows[] = {
        {"http://SERVER/themes/blue.jtheme", "http://SERVER/themes/blue.jtheme", ""},
        {"Base::blue.jtheme", "http://SERVER/app/Base/blue.jtheme", "Base"},
        {"Nope::blue.jtheme", "", ""},
        // Neither in the theme folder nor shipped with the engine: beside
        // the application definition.
        {"blue.jtheme", "http://SERVER/app/blue.jtheme", ""},
        // Local paths and names with a folder part name no package.
        {"C:\\themes\\blue.jtheme", "", ""},
        {"../evil.jtheme", "", ""},
        {"themes/blue.jtheme", "", ""},
    };
    std::ofstream(root / "evil.jtheme") << "outside";
    for (const Row& row : rows) {
        global->GetApplication()->SetThemeId(Cy_XString(std::string(row.themeId).c_str()));
        EXPECT_EQ(S(ThemeUrl()), row.want) << row.themeId;
        EXPECT_EQ(lastService, row.service) << row.themeId;
    }
    EXPECT_FALSE(fs::exists(themeFolder / ".." / "evil.jtheme.part"));
    EXPECT_EQ(ReadAll(root / "evil.jtheme"), "outside");

    // The default theme in use: a remote package is no answer.
    global->GetApplication()->SetThemeId(Cy_XString(std::string("blue.jtheme").c_str()));
    global->SetDefaultThemeFlag(1);
    EXPECT_EQ(S(ThemeUrl()), "");

    // A local definition: only a package that exists.
    global->SetDefaultThemeFlag(0);
    fs::create_directories(root / "app");
    global->SetADLUrl(Cy_XString(("file://" + (root / "app" / "start.jadl").string()).c_str()));
    EXPECT_EQ(S(ThemeUrl()), "");
    std::ofstream(root / "app" / "blue.jtheme") << "PK";
    EXPECT_EQ(S(ThemeUrl()), "file://" + (root / "app" / "blue.jtheme").string());
}

TEST_F(GlobalAddresses, TheDefaultPackageIsCopiedFromTheEngineFolderOnce)
{
    // No application object: no themeid, so the default package.
    const std::string package(3000, 'P');
    std::ofstream(root / "engine" / "default.jtheme", std::ios::binary) << package;
    const std::string copy = "file://" + (themeFolder / "default.jtheme").string();
    EXPECT_EQ(S(ThemeUrl()), copy);
    EXPECT_EQ(ReadAll(themeFolder / "default.jtheme"), package);
    EXPECT_FALSE(fs::exists(themeFolder / "default.jtheme.part"));

    fs::remove(root / "engine" / "default.jtheme");
    EXPECT_EQ(S(ThemeUrl()), copy);

    // The default-theme flag replaces the application's own package.
    global->hasApplication = true;
    global->GetApplication()->SetThemeId(Cy_XString(std::string("blue.jtheme").c_str()));
    global->SetDefaultThemeFlag(1);
    EXPECT_EQ(S(ThemeUrl()), copy);

    // An empty package in the engine folder is no package.
    global->SetDefaultThemeFlag(0);
    std::ofstream(root / "engine" / "blue.jtheme");
    EXPECT_EQ(S(ThemeUrl()), "");
    EXPECT_FALSE(fs::exists(themeFolder / "blue.jtheme"));
}

TEST(ModuleFolder, IsTheFolderOfTheEngineLibrary)
{
    const std::string folder = S(GetModuleFolder());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
