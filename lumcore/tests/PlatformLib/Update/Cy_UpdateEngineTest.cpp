// The component update end to end over local folders (an update location,
// a module folder, a documents folder and a cache folder of the test's
// own), its steps where a rule is easier seen alone, the signed list that
// gates every install, and the engine update, which starts a signed setup.
#include "lumcore/PlatformLib/Update/Cy_UpdateEngine.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"
#include "lumcore/PlatformLib/Util/Cy_Registry.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/module/Module.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The test's signing key: a fixed seed, so runs are repeatable.
constexpr unsigned char kTestSeed[32] = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

KeyPtr TestKey()
{
    return KeyPtr(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, kTestSeed, sizeof kTestSeed),
                  &EVP_PKEY_free);
}

std::string Base64(const unsigned char* data, size_t length)
{
    return Cy_Buffer(data, int(length)).EncodeBase64().GetString();
}

std::string TestPublicKey()
{
    const KeyPtr key = TestKey();
    unsigned char raw[32];
    size_t length = sizeof raw;
    EXPECT_EQ(EVP_PKEY_get_raw_public_key(key.get(), raw, &length), 1);
    return Base64(raw, length);
}

std::string Sign(const std::string& message)
{
    const KeyPtr key = TestKey();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char signature[64];
    size_t length = sizeof signature;
    EXPECT_EQ(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()), 1);
    EXPECT_EQ(EVP_DigestSign(context.get(), signature, &length,
                             reinterpret_cast<const unsigned char*>(message.data()), message.size()),
              1);
    return Base64(signature, length);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Text(const Cy_XString& text)
{
    return text.GetString();
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class Cy_UpdateEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::ResetServices();
        ASSERT_EQ(Cy_UpdateManifest::SetPublicKey(Cy_XString(TestPublicKey().c_str())), 0);
        // The error catalogue, the theme folder and a cache database below
        // the test folder.
        ASSERT_EQ(global->Init(Cy_XString(Path("base/").c_str()), Cy_XString(), Cy_XString()), 0);
        global->SetADLUrl(Url("app/main.jadl"));
        global->SetModulePath(Cy_XString(Path("modules").c_str()));
        std::filesystem::create_directories(Path("docs"));
        context->SetName(Text(Url("app/typedef.xml")).c_str());
    }
    void TearDown() override
    {
        (void)Cy_UpdateManifest::SetPublicKey(Cy_XString());
        plat::SetModuleFolder(m_oldModuleFolder.c_str());
        context = nullptr;
        global->OnDestroy();
        plat::headless::ResetServices();
    }

    std::string Path(const std::string& relative) const { return m_root.Path() + "/" + relative; }
    Cy_XString Url(const std::string& relative) const { return Cy_XString(("file://" + Path(relative)).c_str()); }

    // Loads a type definition with these components (a script one, which
    // the update never looks at, when none is given) and update section.
    void LoadTypeDefinition(std::string components, const std::string& update)
    {
        if (components.empty())
            components = R"(<Component id="s" classname="S" type="SCRIPT" module="s.js" version="1"/>)";
        Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml("<TypeDefinition><Components>" + components +
                                                     "</Components><Update>" + update + "</Update></TypeDefinition>");
        ASSERT_EQ(context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get()), 0);
    }

    // Serves files in the update location with a list signed by the test
    // key naming each with the SHA-256 of its bytes.
    void Publish(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::string list = "# test update\n";
        for (const auto& [name, content] : files) {
            m_root.Write("app/upd/" + name, content);
            list += Cy_UpdateManifest::Sha256Hex(reinterpret_cast<const unsigned char*>(content.data()),
                                                 content.size()) +
                    "  " + name + "\n";
        }
        m_root.Write("app/upd/lumupdate.manifest", list);
        m_root.Write("app/upd/lumupdate.manifest.sig", Sign(list) + "\n");
    }

    std::string m_oldModuleFolder = plat::ModuleFolder();
    TempFolder m_root{"lum-update"};
    ScopedEnv m_cache{"XDG_CACHE_HOME", m_root.Path() + "/cache"};
    ScopedEnv m_documents{"XDG_DOCUMENTS_DIR", m_root.Path() + "/docs"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
};

TEST_F(Cy_UpdateEngineTest, BaseUrlEndsWithOneSeparator)
{
    struct Row {
        const char* path;
        const char* expected;  // relative to the test folder; null: refused
    };
    const Row rows[] = {
        {"upd/", "app/upd/"},
        {"upd", "app/upd/"},
        {"upd\\", "app/upd/"},
        // Outside the application's own folder, or another host: refused.
        {"../shared/upd/", nullptr},
        {"http://elsewhere.example/upd/", nullptr},
    };
    for (const Row& row : rows) {
        Cy_XString base("unchanged");
        const int32_t result = Cy_UpdateComponents::MakeBaseUrl(global.Get(), Url("app/typedef.xml"),
                                                                Cy_XString(row.path), base);
        EXPECT_EQ(result, row.expected ? 0 : -1) << row.path;
        EXPECT_EQ(Text(base), row.expected ? Text(Url(row.expected)) : "unchanged") << row.path;
    }
}

TEST_F(Cy_UpdateEngineTest, StateFileLivesInPrivateCacheFolder)
{
    const Cy_XString url = Cy_UpdateComponents::MakeStateFileUrl(Cy_XString("http://h:80/a b/td.xml'\"\\x"));
    EXPECT_EQ(Text(url), "file://" + Path("cache/lumetra/update/") + "httph80abtdxmlx");
    struct stat info {};
    ASSERT_EQ(::stat(Path("cache/lumetra/update").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(Cy_UpdateEngineTest, StateFileWritesLayoutAndReadsBackEveryStateAsThree)
{
    Cy_UpdateComponents updater(context.Get());
    updater.SetStateFileUrl(Cy_UpdateComponents::MakeStateFileUrl(context->GetName()));
    struct Row {
        const char* name;
        int32_t state;
        int32_t type;
    };
    for (const Row& row : {Row{"Grid", 0, 0}, Row{"Chart", 2, 0}, Row{"Quiet", 3, 0}}) {
        Cy_UpdateModule* module = updater.GetComponents().FindOrAdd(row.name);
        module->m_state = row.state;
        module->m_version = "1.0";
        module->m_fullPath = (std::string("http://h/") + row.name + ".dll").c_str();
    }
    for (const Row& row : {Row{"blue.jtheme", 1, 1}, Row{"a.txt", 2, 2}, Row{"x.dll", 0, 0}}) {
        Cy_UpdateModule* module = updater.GetResources().FindOrAdd(row.name);
        module->m_state = row.state;
        module->m_type = row.type;
        module->m_version = "2";
        module->m_target = "C:\\t\\";
        module->m_ref = "r";
    }
    EXPECT_EQ(updater.StateText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TypeDefinition>\n"
              "  <Components>\n"
              "    <Component module=\"Grid\" fullpath=\"http://h/Grid.dll\" version=\"1.0\" state=\"0\"/>\n"
              "    <Component module=\"Chart\" fullpath=\"http://h/Chart.dll\" version=\"1.0\" state=\"2\"/>\n"
              "  </Components>\n"
              "  <Resources>\n"
              "    <Component module=\"blue.jtheme\" fullpath=\"\" target=\"C:\\t\\\" ref=\"r\" version=\"2\" "
              "state=\"1\" type=\"theme\"/>\n"
              "    <Component module=\"a.txt\" fullpath=\"\" target=\"C:\\t\\\" ref=\"r\" version=\"2\" state=\"2\" "
              "type=\"file\"/>\n"
              "    <Component module=\"x.dll\" fullpath=\"\" target=\"C:\\t\\\" ref=\"r\" version=\"2\" state=\"0\" "
              "type=\"object\"/>\n"
              "  </Resources>\n"
              "</TypeDefinition>\n");
    ASSERT_EQ(updater.WriteStateFile(), 0);
    const std::string path = Text(updater.GetStateFileUrl()).substr(7);
    EXPECT_EQ(ReadFile(path).substr(0, 3), "\xEF\xBB\xBF");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Cy_UpdateComponents reader(context.Get());
    reader.SetStateFileUrl(updater.GetStateFileUrl());
    reader.ReadStateFile(global.Get());
    EXPECT_TRUE(global->errors.empty());
    ASSERT_EQ(reader.GetComponents().GetCount(), 2);
    ASSERT_EQ(reader.GetResources().GetCount(), 3);
    for (Cy_UpdateModuleArrayObject* modules : {&reader.GetComponents(), &reader.GetResources()})
        for (int i = 0; i < modules->GetCount(); ++i)
            EXPECT_EQ(modules->GetModuleAt(i)->m_state, CY_UPDATE_NOACTION) << modules->GetModuleAt(i)->GetName();
    EXPECT_EQ(Text(reader.GetComponents().Find("Grid")->m_fullPath), "http://h/Grid.dll");
    const Cy_UpdateModule* theme = reader.GetResources().Find("blue.jtheme");
    EXPECT_EQ(theme->m_type, CY_UPDATE_TYPE_THEME);
    EXPECT_EQ(Text(theme->m_target), "C:\\t\\");
    EXPECT_EQ(reader.GetResources().IsExist("a.txt", "ignored"), 1);
    EXPECT_EQ(reader.GetResources().IsExist("b.txt"), 0);
}

TEST_F(Cy_UpdateEngineTest, StateFileWithoutComponentsIsReportedAndResourcesStillRead)
{
    Cy_UpdateComponents reader(context.Get());
    Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(
        R"(<TypeDefinition><Resources><Component module="a.txt" type="odd" state="0"/></Resources></TypeDefinition>)");
    reader.ReadState(Cy_XmlNode(document->GetRootNode()), global.Get());
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010012u);
    EXPECT_EQ(global->errors[0].text, "Components");
    ASSERT_NE(reader.GetResources().Find("a.txt"), nullptr);
    EXPECT_EQ(reader.GetResources().Find("a.txt")->m_type, CY_UPDATE_TYPE_FILE);
    EXPECT_EQ(reader.GetResources().Find("a.txt")->m_state, CY_UPDATE_NOACTION);
}

TEST_F(Cy_UpdateEngineTest, ComponentCheckSkipsEngineModulesAndNonBinaryTypes)
{
    m_root.Write("modules/libGrid.so", "old lumetra-file-version:1.0 old");
    m_root.Write("modules/libSame.so", "lumetra-file-version:1.0.0");
    LoadTypeDefinition(R"(
        <Component id="a" classname="A" type="BIN" module="lumv8base" version="99"/>
        <Component id="b" classname="B" type="BIN" module="LUMWIRE" version="99"/>
        <Component id="c" classname="C" type="BIN" module="lumrecords" version="99"/>
        <Component id="d" classname="D" type="BIN" module="LumEngine" version="99"/>
        <Component id="g" classname="G" type="BIN" module="Grid" version="2.0"/>
        <Component id="s" classname="S" type="BIN" module="Same" version="1.0.0"/>
        <Component id="sc" classname="SC" type="SCRIPT" module="Scripted" version="9"/>
        <Component id="co" classname="CO" type="COMPOSITE" module="Comp" version="9"/>
        <Component id="uf" classname="UF" type="USERFORM" module="Form" version="9"/>)",
                       "");
    Cy_UpdateComponents updater(context.Get());
    // Entries a state file gave: state 3, a path the check drops.
    for (const char* name : {"Same", "Scripted"}) {
        Cy_UpdateModule* module = updater.GetComponents().FindOrAdd(name);
        module->m_state = CY_UPDATE_NOACTION;
        module->m_fullPath = "http://h/old.dll";
    }
    EXPECT_EQ(updater.CheckComponents(global.Get()), 1);

    Cy_UpdateModuleArrayObject& components = updater.GetComponents();
    EXPECT_EQ(components.GetCount(), 3);
    for (const char* name : {"lumv8base", "LUMWIRE", "lumrecords", "LumEngine", "Comp", "Form"})
        EXPECT_EQ(components.IsExist(name), 0) << name;
    EXPECT_EQ(components.Find("Grid")->m_state, CY_UPDATE_NEEDED);
    EXPECT_EQ(Text(components.Find("Grid")->m_version), "2.0");
    EXPECT_EQ(components.Find("Same")->m_state, CY_UPDATE_CURRENT);
    EXPECT_EQ(Text(components.Find("Same")->m_fullPath), "");
    EXPECT_EQ(components.Find("Scripted")->m_state, CY_UPDATE_NOACTION);

    // Only non-binary components and the engine's own: nothing to do.
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> other = new Cy_TypeDefinitionContext();
    Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(R"(<TypeDefinition><Components>
        <Component id="a" classname="A" type="BIN" module="LUMV8BASE" version="99"/>
        <Component id="sc" classname="SC" type="SCRIPT" module="Scripted" version="9"/>
        <Component id="uf" classname="UF" type="USERFORM" module="Form" version="9"/>
        </Components></TypeDefinition>)");
    ASSERT_EQ(other->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get()), 0);
    Cy_UpdateComponents quiet(other.Get());
    EXPECT_EQ(quiet.CheckComponents(global.Get()), 0);
    EXPECT_EQ(quiet.GetComponents().GetCount(), 0);
}

TEST_F(Cy_UpdateEngineTest, ResourceCheckKeepsEqualVersionsCurrent)
{
    m_root.Write("docs/same.txt", "lumetra-file-version:2");
    m_root.Write("docs/new.txt", "lumetra-file-version:1");
    LoadTypeDefinition("", R"(
        <Item systemtype="WIN32">
          <OS type="Windows 10"><Device><Resource file="never.txt" version="9"/></Device></OS>
          <OS type="default"><Device>
            <Resource type="file" file="files/same.txt" targetpath="%MYDOCUMENT%" version="2" ref="s"/>
            <Resource type="file" file="files/new.txt" targetpath="%MYDOCUMENT%" version="2"/>
          </Device><Device type="tablet"><Resource file="tablet.txt" version="9"/></Device></OS>
          <OS type="all"><Device type="all"><Resource type="theme" file="blue" version="1"/></Device></OS>
        </Item>)");
    Cy_UpdateComponents updater(context.Get());
    EXPECT_EQ(updater.CheckResources(global.Get()), 1);

    Cy_UpdateModuleArrayObject& resources = updater.GetResources();
    EXPECT_EQ(resources.GetCount(), 3);
    EXPECT_EQ(resources.IsExist("never.txt"), 0);
    EXPECT_EQ(resources.IsExist("tablet.txt"), 0);
    const Cy_UpdateModule* same = resources.Find("same.txt");
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->m_state, CY_UPDATE_CURRENT);
    EXPECT_EQ(Text(same->m_ref), "s");
    EXPECT_EQ(Text(same->m_fullPath), Text(Url("app/files/same.txt")));
    EXPECT_EQ(resources.Find("new.txt")->m_state, CY_UPDATE_NEEDED);
    // A theme package carries no note: any required version is newer.
    const Cy_UpdateModule* theme = resources.Find("blue.jtheme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->m_state, CY_UPDATE_NEEDED);
    EXPECT_EQ(theme->m_type, CY_UPDATE_TYPE_THEME);
}

TEST_F(Cy_UpdateEngineTest, ResourceEntriesBecomeModules)
{
    const std::string lumetra = Text(Cy_SystemUtil::ConvertRealPath(Cy_XString("%lumetra%"),
                                                                     Cy_XString(Path("modules").c_str())));
    const std::string documents = Text(Cy_SystemUtil::GetMyDocumentPath());
    auto backslashed = [](std::string text) {
        for (char& c : text)
            if (c == '/')
                c = '\\';
        return text;
    };
    struct Row {
        const char* type;
        const char* file;
        const char* target;
        const char* name;
        std::string expectedTarget;
        const char* fullPath;  // relative to the test folder
        int32_t moduleType;
    };
    const Row rows[] = {
        {"OBJECT", "bin/Grid", "", "Grid.dll", lumetra, "app/bin/Grid.dll", CY_UPDATE_TYPE_OBJECT},
        {"file", "a\\b\\notes", "%MYDOCUMENT%sub", "notes", backslashed(documents + "sub") + "\\", "app/a/b/notes",
         CY_UPDATE_TYPE_FILE},
        {"theme", "t/blue", "%MYDOCUMENT%themes\\blue.jtheme", "blue.jtheme", documents + "themes\\",
         "app/t/blue.jtheme", CY_UPDATE_TYPE_THEME},
        {"engine", "x.txt", "C:\\Program Files\\App", "x.txt", "C:\\Program Files\\App\\", "app/x.txt",
         CY_UPDATE_TYPE_ENGINE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        Cy_ObjectPtrT<Cy_Resource> resource = new Cy_Resource();
        (void)resource->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString(row.type)));
        (void)resource->SetProperty(Cy_XString("file"), Cy_Variant(Cy_XString(row.file)));
        (void)resource->SetProperty(Cy_XString("targetpath"), Cy_Variant(Cy_XString(row.target)));
        (void)resource->SetProperty(Cy_XString("version"), Cy_Variant(Cy_XString("3")));
        const Cy_ObjectPtrT<Cy_UpdateModule> module =
            Cy_UpdateComponents::ResourceToModule(*resource, global.Get(), Url("app/typedef.xml"));
        ASSERT_TRUE(module);
        EXPECT_EQ(Text(module->m_name), row.name);
        EXPECT_EQ(Text(module->m_target), row.expectedTarget);
        EXPECT_EQ(Text(module->m_fullPath), Text(Url(row.fullPath)));
        EXPECT_EQ(module->m_type, row.moduleType);
        EXPECT_EQ(Text(module->m_version), "3");
    }
}

TEST_F(Cy_UpdateEngineTest, UpdateInstallsSignedFilesAndRemembersThem)
{
    m_root.Write("modules/libGrid.so", "old module lumetra-file-version:1.0");
    m_root.Write("docs/notes.txt", "old notes lumetra-file-version:1");
    const std::string grid = "new module lumetra-file-version:2.0\n";
    const std::string notes = "new notes lumetra-file-version:2\n";
    Publish({{"Grid.dll", grid}, {"notes.txt", notes}});
    LoadTypeDefinition(R"(<Component id="g" classname="G" type="BIN" module="Grid" version="2.0"/>)", R"(
        <Item systemtype="win32" url="upd/"><OS><Device>
          <Resource type="file" file="upd/notes.txt" targetpath="%MYDOCUMENT%" version="2"/>
        </Device></OS></Item>)");
    Cy_XString path;
    ASSERT_EQ(context->GetUpdatePath(path), 0);
    EXPECT_EQ(Text(path), "upd/");

    Cy_UpdateComponents updater(context.Get());
    EXPECT_EQ(updater.Update(path, global.Get()), 0);
    EXPECT_EQ(ReadFile(Path("modules/libGrid.so")), grid);
    EXPECT_EQ(ReadFile(Path("docs/notes.txt")), notes);
    // The downloads are gone, the state file stays.
    EXPECT_FALSE(std::filesystem::exists(Path("cache/lumetra/update/Grid.dll")));
    EXPECT_FALSE(std::filesystem::exists(Path("cache/lumetra/update/notes.txt")));
    EXPECT_NE(ReadFile(Text(updater.GetStateFileUrl()).substr(7)).find("module=\"Grid\""), std::string::npos);
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());

    Cy_UpdateComponents again(context.Get());
    EXPECT_EQ(again.Update(path, global.Get()), -1);
}

TEST_F(Cy_UpdateEngineTest, NothingIsInstalledWithoutAValidSignedList)
{
    const std::string old = "old module lumetra-file-version:1.0";
    m_root.Write("modules/libGrid.so", old);
    LoadTypeDefinition(R"(<Component id="g" classname="G" type="BIN" module="Grid" version="2.0"/>)",
                       R"(<Item systemtype="win32" url="upd/"/>)");
    const std::string grid = "new module lumetra-file-version:2.0\n";

    // A list signed by another key: nothing is fetched at all.
    Publish({{"Grid.dll", grid}});
    m_root.Write("app/upd/lumupdate.manifest.sig", Sign("something else"));
    Cy_UpdateComponents unsigned_(context.Get());
    EXPECT_EQ(unsigned_.Update(Cy_XString("upd/"), global.Get()), -1);
    EXPECT_EQ(ReadFile(Path("modules/libGrid.so")), old);
    EXPECT_FALSE(std::filesystem::exists(Path("cache/lumetra/update/Grid.dll")));

    // A served file whose bytes the list does not name fails its download.
    Publish({{"Grid.dll", grid}});
    m_root.Write("app/upd/Grid.dll", "tampered lumetra-file-version:2.0\n");
    plat::headless::AnswerMessageBox(IDOK);
    Cy_UpdateComponents tampered(context.Get());
    EXPECT_EQ(tampered.Update(Cy_XString("upd/"), global.Get()), -1);
    EXPECT_EQ(ReadFile(Path("modules/libGrid.so")), old);
    EXPECT_FALSE(std::filesystem::exists(Path("cache/lumetra/update/Grid.dll")));
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(u"( Grid )"), std::u16string::npos);
    // The failed run still leaves its state file.
    EXPECT_TRUE(std::filesystem::exists(Text(tampered.GetStateFileUrl()).substr(7)));
}

TEST_F(Cy_UpdateEngineTest, CopyPutOffUntilNextStartIsMadeThen)
{
    // A folder where the file should go makes every copy fail.
    m_root.Write("docs/notes.txt/blocker", "x");
    const std::string notes = "new notes lumetra-file-version:2\n";
    Publish({{"notes.txt", notes}});
    LoadTypeDefinition("", R"(<Item systemtype="win32" url="upd/"><OS><Device>
          <Resource type="file" file="upd/notes.txt" targetpath="%MYDOCUMENT%" version="2"/>
        </Device></OS></Item>)");
    plat::headless::AnswerMessageBox(IDCANCEL);
    Cy_UpdateComponents updater(context.Get());
    EXPECT_EQ(updater.Update(Cy_XString("upd/"), global.Get()), 0);

    // No process holds the file: the question names none.
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"Update");
    EXPECT_EQ(boxes[0].type, UINT(MB_YESNOCANCEL));
    EXPECT_NE(boxes[0].text.find(u"Process() "), std::u16string::npos);
    EXPECT_EQ(updater.GetResources().Find("notes.txt")->m_state, CY_UPDATE_DOWNLOADED);
    EXPECT_TRUE(std::filesystem::exists(Path("cache/lumetra/update/notes.txt")));

    std::filesystem::remove_all(Path("docs/notes.txt"));
    EXPECT_EQ(Cy_UpdateComponents::ApplyPendingMoves(global.Get()), 1);
    EXPECT_EQ(ReadFile(Path("docs/notes.txt")), notes);
    EXPECT_EQ(Cy_UpdateComponents::ApplyPendingMoves(global.Get()), 0);
}

TEST_F(Cy_UpdateEngineTest, PendingMovesStayInsideAllowedFolders)
{
    const std::string folder = Text(Cy_UpdateComponents::GetUpdateFolder());
    m_root.Write("cache/lumetra/update/evil.txt", "x");
    m_root.Write("cache/lumetra/update/pending-moves",
                 folder + "evil.txt\t" + Path("outside/evil.txt") + "\tevil.txt\n" + "/etc/passwd\t" +
                     Path("docs/passwd") + "\tpasswd\n");
    std::filesystem::create_directories(Path("outside"));
    EXPECT_EQ(Cy_UpdateComponents::ApplyPendingMoves(global.Get()), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("outside/evil.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("docs/passwd")));
}

TEST_F(Cy_UpdateEngineTest, SignedListAcceptsOnlyItsKeyAndNamedBytes)
{
    const std::string list = "# files\n" + Cy_UpdateManifest::Sha256Hex(
                                               reinterpret_cast<const unsigned char*>("abc"), 3) +
                             "  Grid.DLL\n\n";
    struct Row {
        std::string list;
        std::string signature;
        int32_t result;
    };
    const Row rows[] = {
        {list, Sign(list), 0},
        {list, Sign(list + " "), -1},
        {list, "not base64!", -1},
        {"zz  a.txt\n", Sign("zz  a.txt\n"), -1},
        {list + "tail", Sign(list), -1},
    };
    for (const Row& row : rows) {
        Cy_UpdateManifest manifest;
        EXPECT_EQ(manifest.Load(row.list, row.signature), row.result) << row.list;
        EXPECT_EQ(manifest.IsListed(Cy_XString("grid.dll"), reinterpret_cast<const unsigned char*>("abc"), 3),
                  row.result == 0 ? 1 : 0);
    }
    Cy_UpdateManifest manifest;
    ASSERT_EQ(manifest.Load(list, Sign(list)), 0);
    EXPECT_EQ(manifest.IsListed(Cy_XString("Grid.dll"), reinterpret_cast<const unsigned char*>("abd"), 3), 0);
    EXPECT_EQ(manifest.IsListed(Cy_XString("Other.dll"), reinterpret_cast<const unsigned char*>("abc"), 3), 0);

    // The built-in key is back once the setting is cleared: the test's
    // signature no longer counts.
    ASSERT_EQ(Cy_UpdateManifest::SetPublicKey(Cy_XString()), 0);
    EXPECT_EQ(Cy_UpdateManifest(manifest).Load(list, Sign(list)), -1);
    EXPECT_EQ(Cy_UpdateManifest::SetPublicKey(Cy_XString("c2hvcnQ=")), -1);
}

TEST_F(Cy_UpdateEngineTest, VersionNoteIsReadFromTheFileBytes)
{
    std::string straddling(65536 - 10, 'x');
    straddling += "lumetra-file-version:4.5.6";
    struct Row {
        const char* name;
        std::string content;
        const char* version;
    };
    const Row rows[] = {
        {"plain.txt", "head lumetra-file-version:1,2,3\0tail", "1,2,3"},
        {"first.txt", "lumetra-file-version:1.0 lumetra-file-version:2.0", "1.0"},
        {"straddling.bin", straddling, "4.5.6"},
        {"none.txt", "no note here", ""},
    };
    for (const Row& row : rows) {
        m_root.Write("v/" + std::string(row.name), row.content);
        EXPECT_EQ(Text(Cy_SystemUtil::LoadResourceVersion(Cy_XString(row.name), Cy_XString(Path("v").c_str()))),
                  row.version)
            << row.name;
    }
    EXPECT_EQ(Text(Cy_SystemUtil::LoadResourceVersion(Cy_XString("missing.txt"), Cy_XString(Path("v").c_str()))),
              "");
}

TEST_F(Cy_UpdateEngineTest, InstallerParametersCarryTheStartOptions)
{
    Cy_ObjectPtrT<Cy_ApplicationObject> application = new Cy_ApplicationObject();
    Cy_UpdateEngine engine(application.Get());
    std::vector<std::string> arguments{"stale"};
    EXPECT_EQ(engine.GetInstallerArguments(arguments), -1);
    Cy_XString parameters;
    EXPECT_EQ(engine.GetInstallerParameters(parameters), -1);

    application->SetPlatformGlobal(global.Get());
    ASSERT_EQ(engine.GetInstallerArguments(arguments), 0);
    EXPECT_EQ(arguments, (std::vector<std::string>{"-thr", "0", "-TW", "0", "-US", "true"}));
    ASSERT_EQ(engine.GetInstallerParameters(parameters), 0);
    EXPECT_EQ(Text(parameters), "/vISSCRIPTCMDLINE=\"'-thr' '0' '-TW' '0' '-US' 'true' \"");
    application->SetPlatformGlobal(nullptr);

    Cy_UpdateEngine none;
    EXPECT_EQ(none.GetInstallerArguments(arguments), 0);
    EXPECT_TRUE(arguments.empty());
    ASSERT_EQ(none.GetInstallerParameters(parameters), 0);
    EXPECT_TRUE(parameters.IsEmpty());
}

// The setup is fetched with the signed list beside it and started with the
// start options when the installed engine is older; the stand-in setup
// writes the arguments it got.
TEST_F(Cy_UpdateEngineTest, EngineUpdateStartsOnlyASignedSetupForAnOlderEngine)
{
    ScopedEnv config("XDG_CONFIG_HOME", m_root.Path() + "/config");
    const std::string started = Path("started.txt");
    const std::string setup = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + started + "'\n";
    auto publishSetup = [&](const std::string& listed) {
        std::filesystem::create_directories(Path("app/setup"));
        m_root.Write("app/setup/lumsetup", setup);
        const std::string list = Cy_UpdateManifest::Sha256Hex(reinterpret_cast<const unsigned char*>(listed.data()),
                                                               listed.size()) +
                                 "  lumsetup\n";
        m_root.Write("app/setup/lumupdate.manifest", list);
        m_root.Write("app/setup/lumupdate.manifest.sig", Sign(list) + "\n");
    };
    const char16_t* entry = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{lum-test}";
    auto setInstalled = [&](const char16_t* version) {
        Cy_Registry key;
        ASSERT_TRUE(key.CreateKey(Cy_Registry::CurrentUser, entry, plat::KEY_ALL_ACCESS));
        ASSERT_TRUE(key.SetValueString(u"DisplayVersion", version, Cy_Registry::kWholeText));
    };
    Cy_ObjectPtrT<Cy_ApplicationObject> application = new Cy_ApplicationObject();
    application->SetPlatformGlobal(global.Get());
    Cy_UpdateEngine engine(application.Get());
    auto update = [&](const char* version) {
        std::filesystem::remove(started);
        return engine.Update(Cy_XString(version), Cy_XString("setup/lumsetup"), Cy_XString("{lum-test}"));
    };

    publishSetup(setup);
    // No uninstall entry: the engine was not installed by a setup.
    EXPECT_EQ(update("15.0"), -1);
    setInstalled(u"14.0.0.143");
    EXPECT_EQ(update("14.0.0.143"), -1);
    EXPECT_EQ(update("13.9"), -1);
    EXPECT_FALSE(std::filesystem::exists(Path("cache/lumetra/update/lumsetup")));
    EXPECT_EQ(Text(Cy_UpdateEngine::GetInstalledVersion(Cy_XString("{lum-test}"))), "14.0.0.143");

    // A list that names other bytes, or one whose signature fails, starts
    // nothing and leaves no program behind.
    publishSetup("another setup");
    EXPECT_EQ(update("15.0"), -1);
    publishSetup(setup);
    m_root.Write("app/setup/lumupdate.manifest.sig", Sign("something else") + "\n");
    EXPECT_EQ(update("15.0"), -1);
    EXPECT_FALSE(std::filesystem::exists(Path("cache/lumetra/update/lumsetup")));
    EXPECT_FALSE(std::filesystem::exists(started));

    publishSetup(setup);
    ASSERT_EQ(update("15.0"), 0);
    for (int i = 0; i < 500 && ReadFile(started).empty(); ++i)
        usleep(10000);
    EXPECT_EQ(ReadFile(started), "1\n/vISSCRIPTCMDLINE=\"'-thr' '0' '-TW' '0' '-US' 'true' \"\n");
    struct stat info {};
    ASSERT_EQ(::stat(Path("cache/lumetra/update/lumsetup").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A setup address outside the application's domain is not even fetched.
    EXPECT_EQ(engine.Update(Cy_XString("15.0"), Cy_XString("http://elsewhere.example/e.exe"), Cy_XString("{lum-test}")),
              -1);
    application->SetPlatformGlobal(nullptr);
}

}  // namespace

// The processes that hold a file are found by executable and by module
// name, in any case and from any folder: this test program runs its own
// executable and loads the library the update code is in.
TEST(Cy_UpdateFileHolders, NamesTheProcessesThatRunOrLoadTheFile)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&Cy_UpdateComponents::FindFileHolders), &info), 0);
    const std::string library = std::filesystem::path(info.dli_fname).filename().string();
    std::string shouted = library;
    for (char& c : shouted)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const struct Row {
        std::string path;
        bool held;
    } rows[] = {
        {"/somewhere/else/" + self, true},
        {"C:\\Program Files\\" + shouted, true},
        {library, true},
        {"no-such-module-" + std::to_string(::getpid()) + ".so", false},
        {"/a/folder/", false},
    };
    for (const Row& row : rows) {
        const std::vector<std::string> holders = Cy_UpdateComponents::FindFileHolders(row.path);
        if (row.held)
            EXPECT_NE(std::find(holders.begin(), holders.end(), self), holders.end()) << row.path;
        else
            EXPECT_TRUE(holders.empty()) << row.path;
    }
}
