// The update description's choices for a machine, the engine update
// decision with its setup parameters, and the component update's modules,
// record file and installs, against a private user tree and a scripted
// fetch (the road to a real server is the loads' business).
#include "lumengine/update/Cy_UpdateComponents.h"
#include "lumengine/update/Cy_UpdateEngine.h"
#include "lumengine/update/Cy_UpdateItemContext.h"

#include "../platform/SysUtilFixture.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "platform/crypto/UpdateManifest.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <jansson.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace lumrt {
namespace {

using namespace lumrt::testing;
namespace fs = std::filesystem;

// A context loaded from the text of a "resource" object.
Cy_ObjectPtrT<Cy_UpdateItemContext> Load(const char* resource, const char* name = "http://h/app/start.json")
{
    json_error_t error;
    json_t* root = json_loads(resource, 0, &error);
    // An EXPECT, since ASSERT macros need a void function and this one returns the context. A
    // malformed description therefore reports jansson's message and the helper carries on with a
    // null root.
    EXPECT_NE(root, nullptr) << error.text;
    Cy_ObjectPtrT<Cy_UpdateItemContext> context(new Cy_UpdateItemContext);
    (void)context->LoadResourceNode(X(name), root, X("http://h/app/start.json"));
    // The tests query the context after this reference is dropped, so LoadResourceNode has to keep
    // what it needs by its own reference or copy.
    json_decref(root);
    return context;
}

// A file that does not exist reads as an empty string, not as an error. StartedWith() relies on
// this when it polls for output that has yet to appear.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a private folder tree and an update host made of lambdas. Fetches, cached
// versions and traces all land in the members below, so a test can check what was asked for and,
// as often, what was not.
class UpdateTest : public UserTree {
protected:
    void SetUp() override
    {
        UserTree::SetUp();
        // Uninstall() depends on both variables: the user keys it creates land below "home", and
        // it copies them below "sys", where the machine's keys are read.
        setenv("XDG_CONFIG_DIRS", (m_root + "/sys").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_root + "/home").c_str(), 1);
        m_command.m_key = X("demo");
        m_command.m_bootstrapUrl = X("http://h/app/start.json");
        m_host.command = &m_command;
        m_host.componentFolder = X(m_root + "/comp/");
        m_host.documentsFolder = X(m_root + "/Documents/");
        m_host.tempFolder = X(m_root + "/tmp/");
        fs::create_directories(m_root + "/comp");
        fs::create_directories(m_root + "/tmp");
        // The descriptions that match this value spell it with underscores and in differing letter
        // case, such as "LINUX_6_1" and "linux_6_1".
        m_host.osVersion = X("Linux 6 1");
        m_host.deviceName = X("tablet");
        // rfind with position 0 can match only at the very start, so this is a prefix test: an
        // address that merely contains the own domain further on gives 0.
        m_host.checkValidDomain = [](const Cy_XString& url) { return S(url).rfind("http://h/", 0) == 0 ? 1 : 0; };
        // The address is logged before the answer is made, so m_fetched shows the order of the
        // requests. The body repeats the address, so an installed file's content proves where it
        // came from.
        m_host.loadBuffer = [this](const Cy_XString& url, Cy_Buffer& out) {
            m_fetched.push_back(S(url));
            const std::string body = "body of " + S(url);
            return out.Set(body.data(), int32_t(body.size()));
        };
        // operator[] adds an empty entry for an address it has not seen, so an unknown version
        // reads as an empty string.
        m_host.getCachedVersion = [this](const Cy_XString& url) { return X(m_cache[S(url)]); };
        m_host.storeCachedVersion = [this](const Cy_XString& url, const Cy_XString& version, bool) {
            m_cache[S(url)] = S(version);
        };
        m_host.trace = [this](const Cy_XString& text, int level) { m_traces.emplace_back(S(text), level); };
    }
    void TearDown() override
    {
        // The environment belongs to the whole process. Left set, these variables would point
        // later tests at this test's folders.
        unsetenv("XDG_CONFIG_DIRS");
        unsetenv("XDG_CONFIG_HOME");
        UserTree::TearDown();
    }
    // An uninstall entry in the machine's read-only store (made as a user
    // key and copied where the machine's keys are read).
    void Uninstall(const char16_t* setupKey, const char16_t* displayVersion)
    {
        std::u16string path = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
        path += setupKey;
        plat::HKEY key = nullptr;
        // The ASSERT checks leave only this helper when they fail. The calling test goes on, with
        // the key missing from the machine's store.
        ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                        nullptr, &key, nullptr),
                  0u);
        // Without a version the key still gets a value of another name, so the test has an entry
        // that exists but lacks DisplayVersion, which is a different case from a key that is
        // absent.
        if (displayVersion) {
            const std::u16string v = displayVersion;
            // The size is in bytes and counts the terminating null: "14.0.1" has 6 characters, so
            // (6 + 1) * 2 = 14.
            ASSERT_EQ(plat::RegSetValueExW(key, u"DisplayVersion", 0, plat::REG_SZ,
                                           reinterpret_cast<const uint8_t*>(v.c_str()), uint32_t((v.size() + 1) * 2)),
                      0u);
        } else {
            const std::u16string v = u"x";
            ASSERT_EQ(plat::RegSetValueExW(key, u"Publisher", 0, plat::REG_SZ,
                                           reinterpret_cast<const uint8_t*>(v.c_str()), uint32_t((v.size() + 1) * 2)),
                      0u);
        }
        plat::RegCloseKey(key);
        fs::create_directories(m_root + "/sys/lumetra/registry/LocalMachine");
        // The whole software subtree is copied, so keys made by earlier calls go along again.
        // overwrite_existing lets a second call in one test replace the first copy instead of
        // failing. The folder is lower case on disk although the key path above says SOFTWARE.
        fs::copy(m_root + "/home/lumetra/registry/CurrentUser/software",
                 m_root + "/sys/lumetra/registry/LocalMachine/software",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // m_host.command points here, so a change a test makes to m_command reaches the next update
    // without setting up the host again.
    Cy_ParsedCmd m_command;
    Cy_UpdateHost m_host;
    // Addresses in the order they were asked for. EngineUpdateTest replaces the fetch but logs
    // here too, including requests that fail.
    std::vector<std::string> m_fetched;
    std::map<std::string, std::string> m_cache;
    std::vector<std::pair<std::string, int>> m_traces;
};

// The answer moves from the device's item in the OS item to that item's "default", then to the OS
// item itself, then to the device's item under the default OS item, and last to the windows item.
// Relative values are joined to the start document's folder, and a missing final slash is added,
// as "devdef" becomes "devdef/". A value that is not a string, such as the 7, is passed over.
TEST_F(UpdateTest, UpdatePathFollowsTheFallbackChain)
{
    // Each row removes the answer the row before it found.
    struct Row { const char* resource; const char* expected; } rows[] = {
        {R"({"windows":{"updateurl":"u/","LINUX_6_1":{"updateurl":"os/","tablet":{"updateurl":"dev/"},
            "default":{"updateurl":"osdef/"}},"default":{"updateurl":"def/"}}})", "http://h/app/dev/"},
        {R"({"windows":{"updateurl":"u/","linux_6_1":{"updateurl":"os/","default":{"updateurl":"devdef"}},
            "default":{"updateurl":"def/"}}})", "http://h/app/devdef/"},
        {R"({"windows":{"updateurl":"u/","Linux_6_1":{"updateurl":"os/","tablet":{}},"default":{"updateurl":"def/"}}})",
         "http://h/app/os/"},
        {R"({"windows":{"updateurl":"u/","Linux_6_1":{"tablet":{}},"default":{"tablet":{"updateurl":"deftab/"}}}})",
         "http://h/app/deftab/"},
        {R"({"windows":{"updateurl":"http://h/u","Linux_6_1":{},"default":{"updateurl":7}}})", "http://h/u/"},
        {R"({"Windows":{"Linux 6 1":{"updateurl":"blank/"}}})", ""},
        {R"({"mac":{"updateurl":"u/"}})", ""},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_UpdateItemContext> context = Load(row.resource);
        Cy_XString out;
        // Finding no path is not a failure: the last two rows return 0 with an empty result. Only
        // the context that was never loaded, further down, gives -1.
        EXPECT_EQ(context->GetUpdatePath(out, m_host.osVersion, m_host.deviceName), 0) << row.resource;
        EXPECT_EQ(S(out), row.expected) << row.resource;
    }
    Cy_UpdateItemContext empty;
    Cy_XString out;
    EXPECT_EQ(empty.GetUpdatePath(out, m_host.osVersion, m_host.deviceName), -1);
}

TEST_F(UpdateTest, EngineInfoCountsAnOSItemOnlyWithAllThreeValues)
{
    // In the first row the key stands one level deeper, in the tablet's item, and still completes
    // the OS item's set. In the second the OS item lacks a key, so its "2" and "s.exe" are both
    // dropped; the version 3 then comes from the default OS item, while the address and key come
    // from the windows item.
    struct Row { const char* resource; int result; const char* version; const char* url; const char* key; } rows[] = {
        {R"({"windows":{"Linux_6_1":{"engineversion":"2","engineurl":"s.exe","tablet":{"enginesetupkey":"K"}}}})", 0,
         "2", "http://h/app/s.exe", "K"},
        // Two of three at the OS item: the "default" OS item and the update
        // item answer instead.
        {R"({"windows":{"engineversion":"9","engineurl":"top.exe","enginesetupkey":"T",
            "Linux_6_1":{"engineversion":"2","engineurl":"s.exe"},"default":{"engineversion":"3"}}})", 0, "3",
         "http://h/app/top.exe", "T"},
        {R"({"windows":{"engineversion":"9"}})", -1, "9", "", ""},
        {R"({"other":{"engineversion":"9","engineurl":"a","enginesetupkey":"b"}})", -1, "", "", ""},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_UpdateItemContext> context = Load(row.resource);
        Cy_XString version, url, key;
        EXPECT_EQ(context->GetEngineInfo(version, url, key, m_host.osVersion, m_host.deviceName), row.result)
            << row.resource;
        // The outputs are compared on failure as well. With only a version described the result is
        // -1 and yet the version holds "9", so a caller has to go by the result and not by a
        // filled string.
        EXPECT_EQ(S(version), row.version);
        EXPECT_EQ(S(url), row.url);
        EXPECT_EQ(S(key), row.key);
    }
}

TEST_F(UpdateTest, SetupParametersForKeyAndUrlOnly)
{
    // Two levels of quoting are at work: the outer quotes wrap the whole /v value, and the escaped
    // ones inside it survive to wrap the script's command line. Each option and each value is then
    // in single quotes, which is why a value holding such a quote has to be refused.
    EXPECT_EQ(S(Cy_UpdateEngine::MakeSetupParameters(m_command)),
              "/v\"ISSCRIPTCMDLINE=\\\" '/S' '-k' 'demo' '-s' 'http://h/app/start.json' '-US' 'true' \\\"\"");
    Cy_ParsedCmd more;
    (void)more.ParseCommandLineWithOption(X("-K k -S http://h/s.json -D 9333 -TW 2 -Q 77 -MM true -thr 5 -CT 10"));
    // The builder sets the order and the spelling, not the input: -CT came last but is written
    // before -q, and upper-case option names come out in lower case. The 2 given for -TW is
    // written as 2000, and -thr is not passed on.
    EXPECT_EQ(S(Cy_UpdateEngine::MakeSetupParameters(more)),
              "/v\"ISSCRIPTCMDLINE=\\\" '/S' '-k' 'k' '-s' 'http://h/s.json' '-d' '9333' '-tw' '2000' '-ct' '10' "
              "'-q' '77' '-mm' 'true' '-US' 'true' \\\"\"");
}

// The test's update key: a fixed seed, so runs are repeatable.
constexpr unsigned char kTestSeed[32] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11, 12, 13, 14, 15,
                                         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Makes a new key object on each call, freed by its owner. As the seed is the same, the public
// half given to the verifier and the private half used by Sign() belong together.
KeyPtr TestKey()
{
    return KeyPtr(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, kTestSeed, sizeof kTestSeed),
                  &EVP_PKEY_free);
}

std::string Base64(const unsigned char* data, size_t length)
{
    // Four characters for each started group of three bytes, plus one for the null that
    // EVP_EncodeBlock appends. A 32-byte key needs 4 * 11 + 1 = 45; the call returns 44 without
    // the null, and the resize cuts the string to that.
    std::string out(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, int(length));
    out.resize(size_t(written));
    return out;
}

std::string TestPublicKey()
{
    const KeyPtr key = TestKey();
    unsigned char raw[32];
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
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
    // The digest argument stays null because Ed25519 hashes the message itself. For the same
    // reason the signature is made in the single EVP_DigestSign call below and not through update
    // and final steps. It is 64 bytes long, which the buffer matches.
    EXPECT_EQ(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()), 1);
    EXPECT_EQ(EVP_DigestSign(context.get(), signature, &length,
                             reinterpret_cast<const unsigned char*>(message.data()), message.size()),
              1);
    return Base64(signature, length);
}

// The engine update against a served setup folder: the setup, the list
// naming bytes and the list's signature; a stand-in setup that writes the
// arguments it got.
class EngineUpdateTest : public UpdateTest {
protected:
    void SetUp() override
    {
        // Must come first: the base set-up installs its own loadBuffer, which would otherwise
        // overwrite the one set below.
        UpdateTest::SetUp();
        // Set by a static call, so the key holds for the whole process and not just this fixture,
        // which is why TearDown sets it again.
        ASSERT_TRUE(plat::UpdateManifest::SetPublicKey(TestPublicKey()));
        // An update is refused when the group may enter the temporary folder, and the mode a new
        // folder gets depends on the umask, so the mode is set outright.
        fs::permissions(m_root + "/tmp", fs::perms::owner_all, fs::perm_options::replace);
        // Looks the address up at the time of the call, so a test can alter m_served between two
        // updates. An address that is not served fails with -1 but is still logged.
        m_host.loadBuffer = [this](const Cy_XString& url, Cy_Buffer& out) {
            m_fetched.push_back(S(url));
            const auto found = m_served.find(S(url));
            if (found == m_served.end())
                return -1;
            return out.Set(found->second.data(), int32_t(found->second.size()));
        };
        m_started = m_root + "/started.txt";
        // The script writes its argument count and then one argument per line, so the output shows
        // whether the parameters arrived as one argument or were split. The order of these lines
        // matters: the script contains the path in m_started, and Publish() serves and hashes the
        // script.
        m_setup = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + m_started + "'\n";
        Publish(m_setup);
        // One step below the default version of Update(), 14.0.2, so a plain Update() finds a
        // newer engine.
        Uninstall(u"LumetraEngine", u"14.0.1");
    }
    void TearDown() override
    {
        (void)plat::UpdateManifest::SetPublicKey("");
        UpdateTest::TearDown();
    }
    // Serves the setup with a list naming listed's bytes.
    void Publish(const std::string& listed)
    {
        // A list line is the SHA-256 in hex, two blanks, the file name and a newline.
        const std::string list = plat::UpdateManifest::Sha256Hex(
                                     reinterpret_cast<const unsigned char*>(listed.data()), listed.size()) +
                                 "  LumSetup.exe\n";
        // The address always serves m_setup; the argument only decides which bytes are hashed.
        // Passing other text therefore gives a correctly signed list that does not match the
        // setup, which keeps the hash check apart from the signature check.
        m_served["http://h/app/setup/LumSetup.exe"] = m_setup;
        m_served["http://h/app/setup/lumupdate.manifest"] = list;
        // The signature covers the list byte for byte, its final newline included. The newline
        // added here is outside the signed text and has to be tolerated by whoever reads the
        // signature.
        m_served["http://h/app/setup/lumupdate.manifest.sig"] = Sign(list) + "\n";
    }
    int Update(const char* version = "14.0.2", const char16_t* key = u"LumetraEngine")
    {
        // The log and the script's output are cleared, so checks after a call see only that call.
        // Removing an output file that does not exist is normal here, hence the ignored error
        // code.
        m_fetched.clear();
        std::error_code ignored;
        fs::remove(m_started, ignored);
        Cy_UpdateEngine engine;
        return engine.Update(X(version), X("setup/LumSetup.exe"), Cy_XString(key), m_host, &m_decision);
    }
    std::string Saved() const { return m_root + "/tmp/LumSetup.exe"; }
    // What the stand-in setup wrote, once it ran.
    std::string StartedWith() const
    {
        // The setup may still be running when Update() returns, so its output is polled: at most
        // 500 waits of 10 ms, about 5 seconds. If nothing appears the result is empty and the
        // caller's comparison fails.
        for (int i = 0; i < 500 && ReadAll(m_started).empty(); ++i)
            usleep(10000);
        return ReadAll(m_started);
    }

    // Served bytes by full address. Tests replace single entries to break one link of the chain
    // from signature to list to setup.
    std::map<std::string, std::string> m_served;
    std::string m_setup;
    std::string m_started;
    Cy_UpdateEngine::Decision m_decision;
};

TEST_F(EngineUpdateTest, NothingIsFetchedUnlessTheInstalledEngineIsOlder)
{
    Uninstall(u"Unversioned", nullptr);
    // Each row after the first differs in one respect that must stop the update at the decision.
    // "13" has fewer parts than the installed 14.0.1 and still has to compare as older.
    struct Row { const char* version; const char* url; const char16_t* key; bool available; } rows[] = {
        {"14.0.2", "setup/LumSetup.exe", u"LumetraEngine", true},
        {"14.0.1", "setup/LumSetup.exe", u"LumetraEngine", false},  // equal: nothing
        {"13", "setup/LumSetup.exe", u"LumetraEngine", false},
        {"99", "setup/LumSetup.exe", u"Unversioned", false},  // no DisplayVersion: never
        {"99", "setup/LumSetup.exe", u"Missing", false},
        {"99", "http://evil.example/LumSetup.exe", u"LumetraEngine", false},  // not the own domain
    };
    for (const Row& row : rows) {
        m_traces.clear();
        m_fetched.clear();
        Cy_UpdateEngine engine;
        Cy_UpdateEngine::Decision decision;
        // The list names other bytes: even the due update starts nothing.
        Publish("other bytes");
        EXPECT_EQ(engine.Update(X(row.version), X(row.url), Cy_XString(row.key), m_host, &decision), -1);
        // The result is -1 for each row, so it cannot tell "nothing due" from "due but refused".
        // The decision does: in the first row it reports an update although the list then fails to
        // match.
        EXPECT_EQ(decision.updateAvailable, row.available) << row.version << " " << row.url;
        // A due update leaves exactly one trace, at level 3, and a row without one leaves none.
        EXPECT_EQ(m_traces.size(), row.available ? 1u : 0u);
        if (row.available) {
            EXPECT_EQ(m_traces[0].second, 3);
            EXPECT_EQ(S(decision.setupFile), "LumSetup.exe");
            EXPECT_EQ(S(decision.installed), "14.0.1");
            EXPECT_EQ(decision.parameters, Cy_UpdateEngine::MakeSetupParameters(m_command));
        } else {
            // These rows must be turned down before any request, so not even the list is asked
            // for.
            EXPECT_TRUE(m_fetched.empty()) << row.version << " " << row.url;
        }
    }
    EXPECT_FALSE(fs::exists(Saved()));
}

// Each step breaks one condition and then puts it right again, so the successful update at the end
// shows that each refusal came from its own cause and not from something left over.
TEST_F(EngineUpdateTest, StartsOnlyASignedSetupSavedPrivately)
{
    // A list signed by another key: the setup itself is not even fetched.
    m_served["http://h/app/setup/lumupdate.manifest.sig"] = Sign("something else");
    EXPECT_EQ(Update(), -1);
    // Shows the order of the work: list, signature, and the setup only once the signature holds.
    EXPECT_EQ(m_fetched, (std::vector<std::string>{"http://h/app/setup/lumupdate.manifest",
                                                   "http://h/app/setup/lumupdate.manifest.sig"}));
    // A served setup whose bytes the list does not name.
    Publish("another setup");
    EXPECT_EQ(Update(), -1);
    // Here the signature is good, so the setup is fetched as the third request. Its hash can be
    // compared only after that.
    EXPECT_EQ(m_fetched.size(), 3u);
    // A temporary folder others may enter.
    Publish(m_setup);
    fs::permissions(m_root + "/tmp", fs::perms::owner_all | fs::perms::group_exec, fs::perm_options::replace);
    EXPECT_EQ(Update(), -1);
    fs::permissions(m_root + "/tmp", fs::perms::owner_all, fs::perm_options::replace);
    // A start-up option holding a quote would change the setup's options.
    m_command.m_splashImage = X("a' '-k' 'other");
    EXPECT_EQ(Update(), -1);
    // Refused before the first request, unlike the signature and hash cases above.
    EXPECT_TRUE(m_fetched.empty());
    m_command.m_splashImage = Cy_XString();
    // Checked once for all four refusals: no rejected setup was written to its final name, and the
    // script never ran.
    EXPECT_FALSE(fs::exists(Saved()));
    EXPECT_FALSE(fs::exists(m_started));

    // An ASSERT, because without a started setup the checks below would only wait for output that
    // cannot come.
    ASSERT_EQ(Update(), 0);
    // One argument: the installer's option form of the command line.
    EXPECT_EQ(StartedWith(),
              "1\n/vISSCRIPTCMDLINE=\" '/S' '-k' 'demo' '-s' 'http://h/app/start.json' '-US' 'true' \"\n");
    EXPECT_EQ(ReadAll(Saved()), m_setup);
    // Owner access includes execute, which the script needs to run. The mask limits the comparison
    // to the read, write and execute bits.
    EXPECT_EQ(fs::status(Saved()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// The bootstrap's step: a started setup ends the start-up (-3, the quit
// posted) and no component is fetched.
TEST_F(EngineUpdateTest, AStartedSetupEndsTheStartUp)
{
    // Serves the same files as the fixture, but through the bootstrap's load interface, because
    // RunStartupUpdate takes a loads object and not an update host.
    struct ServedLoads : Cy_BootstrapLoads {
        std::map<std::string, std::string>* served = nullptr;
        std::vector<std::string> asked;
        int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) override
        {
            asked.push_back(S(url));
            const auto found = served->find(S(url));
            return found == served->end() ? -1 : out.Set(found->second.data(), int32_t(found->second.size()));
        }
        int StartTextLoad(const Cy_XString&, const Cy_XString&) override { return -1; }
    } loads;
    loads.served = &m_served;
    Cy_PlatformGlobal global;
    global.m_key = X("demo");
    global.m_bootstrapUrl = X("http://h/app/start.json");
    global.m_appDefUrl = global.m_bootstrapUrl;
    global.m_componentPath = X(m_root + "/comp/");
    json_error_t error;
    // The description offers both a newer engine, 14.1 over the installed 14.0.1, and a component
    // file. The file is there as a probe: if the step went on after starting the setup, a.txt
    // would show up among the requests.
    json_t* resource = json_loads(R"({"windows":{"engineversion":"14.1","engineurl":"setup/LumSetup.exe",
        "enginesetupkey":"LumetraEngine","default":{"default":{"updateurl":"up/","resources":[
        {"type":"file","file":"a.txt","targetpath":"%COMPONENT%","version":"1"}]}}}})",
                                  0, &error);
    ASSERT_NE(resource, nullptr);
    // The user's own temporary folder of the cache, closed to others.
    Cy_UpdateHost system;
    system.FillFromSystem();
    // The step is given no host, so the test asks FillFromSystem for the folder and prepares it
    // beforehand. It must exist for its mode to be set, and the mode is the one an update demands.
    fs::create_directories(S(system.tempFolder));
    fs::permissions(S(system.tempFolder), fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(global.RunStartupUpdate(resource, global.m_bootstrapUrl, global.m_bootstrapUrl, Cy_XString(),
                                      Cy_XString(), Cy_XString(), &loads),
              -3);
    // The description stays owned by the caller across the update, so it is released only here.
    json_decref(resource);
    EXPECT_EQ(loads.asked, (std::vector<std::string>{"http://h/app/setup/lumupdate.manifest",
                                                     "http://h/app/setup/lumupdate.manifest.sig",
                                                     "http://h/app/setup/LumSetup.exe"}));
    // The global's own settings travel too (a global made without Init
    // holds the connection setting 10).
    EXPECT_EQ(StartedWith(), "1\n/vISSCRIPTCMDLINE=\" '/S' '-k' 'demo' '-s' 'http://h/app/start.json' '-c' '" + m_root +
                                 "/comp/' '-ct' '10' '-US' 'true' \"\n");
    MSG message{};
    // PM_REMOVE takes the quit message off the queue, so a later test on this thread does not find
    // it.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
}

TEST_F(UpdateTest, ModulesFromResources)
{
    const std::string comp = m_root + "/comp/";
    const std::string settings = Settings();
    // Objects gain ".dll" and themes ".jtheme", while files and engines keep their names. An empty
    // target and %LUMETRA% both lead to the settings folder. In the fifth row the target's last
    // part renames the installed file, while the address keeps "c.txt"; "x/" and "50%off" are
    // taken as folders, and the latter gains its slash.
    struct Row { const char* type; const char* file; const char* target; std::string name, url, folder; int kind; } rows[] = {
        {"object", "bin/grid", "", "grid.dll", "http://h/up/bin/grid.dll", settings, 0},
        {"theme", "skins/blue", "%COMPONENT%", "blue.jtheme", "http://h/up/skins/blue.jtheme", comp, 1},
        {"file", "a/readme.txt", "%LUMETRA%", "readme.txt", "http://h/up/a/readme.txt", settings, 2},
        {"file", "b.txt", "50%off", "b.txt", "http://h/up/b.txt", "50%off/", 2},  // one "%": literal
        {"file", "c.txt", "%COMPONENT%sub/renamed.txt", "renamed.txt", "http://h/up/c.txt", comp + "sub/", 2},
        {"Engine", "e.bin", "%COMPONENT%x/", "e.bin", "http://h/up/e.bin", comp + "x/", 3},
    };
    for (const Row& row : rows) {
        Cy_Resource resource;
        resource.m_type = X(row.type);
        resource.m_file = X(row.file);
        resource.m_targetPath = X(row.target);
        Cy_ObjectPtrT<Cy_UpdateModule> module =
            Cy_UpdateComponents::MakeModule(resource, X("http://h/up/"), m_host.componentFolder);
        ASSERT_TRUE(module);
        EXPECT_EQ(S(module->m_name), row.name) << row.file;
        EXPECT_EQ(S(module->m_url), row.url) << row.file;
        EXPECT_EQ(S(module->m_target), row.folder) << row.file;
        EXPECT_EQ(module->m_kind, row.kind) << row.file;
    }
}

// Shared by the next two tests: one shows that each of these modules is collected, the other which
// of them are installed. No item names the test's own OS, so the machine falls to the default OS
// item, and the "all" items add to it. The last two files aim outside the component folder on
// purpose.
const char* const kDevices = R"({"windows":{"default":{"updateurl":"up/",
    "tablet":{"updateurl":"up/","resources":[{"type":"file","file":"t.txt","targetpath":"%COMPONENT%","version":"1"}]},
    "default":{"updateurl":"up/","resources":[{"type":"file","file":"d.txt","targetpath":"%COMPONENT%","version":"1"}]},
    "all":{"updateurl":"up/","resources":[{"type":"theme","file":"skin","targetpath":"%COMPONENT%th/","version":"2"},
                                          {"type":"object","file":"bin/grid","targetpath":"","version":"3"}]}},
  "all":{"all":{"updateurl":"up/","resources":[{"type":"file","file":"away.txt","targetpath":"%DOCUMENT%","version":"1"},
                                          {"type":"file","file":"up.txt","targetpath":"%COMPONENT%../","version":"1"}]}}}})";

TEST_F(UpdateTest, CollectsNamedDefaultAndAllDevices)
{
    Cy_ObjectPtrT<Cy_UpdateItemContext> context = Load(kDevices);
    for (const char* device : {"tablet", "default"}) {
        m_host.deviceName = X(device);
        Cy_UpdateModuleArray modules;
        // Collecting does not filter: the native module and the two files with outside targets are
        // in the list as well. They are turned down later, when RunComponentUpdate installs.
        Cy_UpdateComponents::Collect(*context, m_host, modules);
        std::vector<std::string> names;
        for (int32_t i = 0; i < modules.Count(); ++i)
            names.push_back(S(modules.At(i)->m_name));
        // The order is the named device, the default device, all devices, and then the "all" OS
        // item. For the device called "default" the first two are the same item, and d.txt must
        // still appear only once.
        std::vector<std::string> expected = {"d.txt", "skin.jtheme", "grid.dll", "away.txt", "up.txt"};
        if (std::string(device) == "tablet")
            expected.insert(expected.begin(), "t.txt");
        EXPECT_EQ(names, expected) << device;
    }
}

TEST_F(UpdateTest, InstallsThemesAndFilesOnlyInsideTheComponentFolder)
{
    Cy_ObjectPtrT<Cy_UpdateItemContext> context = Load(kDevices);
    // The result is 0 although three of the six modules are refused, so refusals do not make the
    // run fail.
    ASSERT_EQ(context->RunComponentUpdate(m_host), 0);
    EXPECT_EQ(context->IsDone(), 1);
    const std::string comp = m_root + "/comp/";
    // Native modules are never fetched, nor files whose target lies
    // outside the component folder (the documents, a climb out of it).
    EXPECT_EQ(m_fetched, (std::vector<std::string>{"http://h/app/up/t.txt", "http://h/app/up/d.txt",
                                                   "http://h/app/up/skin.jtheme"}));
    EXPECT_EQ(ReadAll(comp + "t.txt"), "body of http://h/app/up/t.txt");
    // The set-up creates only the component folder, so the install itself has to make "th".
    EXPECT_EQ(ReadAll(comp + "th/skin.jtheme"), "body of http://h/app/up/skin.jtheme");
    EXPECT_FALSE(fs::exists(comp + "grid.dll"));
    // An object with an empty target resolves to the settings folder, so its absence is checked
    // there as well as in the component folder.
    EXPECT_FALSE(fs::exists(Settings() + "grid.dll"));
    EXPECT_FALSE(fs::exists(m_root + "/Documents/away.txt"));
    EXPECT_FALSE(fs::exists(m_root + "/up.txt"));
    // Nothing is left in the temporary folder but the record.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_root + "/tmp"))
        left.push_back(entry.path().filename().string());
    // The record's name is the start document's address with the punctuation dropped.
    EXPECT_EQ(left, std::vector<std::string>{"httphappstartjson"});
    EXPECT_EQ(m_cache["http://h/app/up/skin.jtheme"], "2");

    // The record names every module with its state; read back by a second
    // run, nothing recorded as current is fetched again.
    const std::string text = ReadAll(m_root + "/tmp/httphappstartjson");
    EXPECT_NE(text.find("<Component module=\"skin.jtheme\" fullpath=\"http://h/app/up/skin.jtheme\" target=\"" + comp +
                        "th/\" version=\"2\" state=\"2\" type=\"theme\"/>"),
              std::string::npos)
        << text;
    // The refused native module is not recorded as installed.
    EXPECT_EQ(text.find("grid.dll"), std::string::npos);
    m_fetched.clear();
    // A fresh context carries no memory of the first run. Only the record, the installed files and
    // the cached versions can tell it that nothing is due.
    Cy_ObjectPtrT<Cy_UpdateItemContext> again = Load(kDevices);
    EXPECT_EQ(again->RunComponentUpdate(m_host), 0);
    EXPECT_TRUE(m_fetched.empty());
}

TEST_F(UpdateTest, NoWindowsItemLeavesTheRecordUntouched)
{
    const std::string record = m_root + "/tmp/httphappstartjson";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the update runs.
    std::ofstream(record) << "kept";
    Cy_ObjectPtrT<Cy_UpdateItemContext> context = Load(R"({"mac":{"updateurl":"up/"}})");
    // A description without a windows item means there is nothing to do, which counts as success
    // and not as an error.
    EXPECT_EQ(context->RunComponentUpdate(m_host), 0);
    EXPECT_EQ(ReadAll(record), "kept");
    EXPECT_TRUE(m_fetched.empty());
}

TEST_F(UpdateTest, AModuleAtItsDescribedVersionIsNotFetched)
{
    const char* resource = R"({"windows":{"default":{"default":{"updateurl":"up/","resources":[
        {"type":"file","file":"r.txt","targetpath":"%COMPONENT%","version":"5"}]}}}})";
    const std::string comp = m_root + "/comp/";
    const std::string record = m_root + "/tmp/httphappstartjson";
    // A plain file without a version note counts as the described version
    // once it is there.
    std::ofstream(comp + "r.txt") << "old";
    // The file's content is "old" and nothing states its version, yet it is left alone: its
    // presence is enough, and the content is not compared.
    Cy_ObjectPtrT<Cy_UpdateItemContext> present = Load(resource);
    EXPECT_EQ(present->RunComponentUpdate(m_host), 0);
    EXPECT_TRUE(m_fetched.empty());
    EXPECT_EQ(ReadAll(comp + "r.txt"), "old");
    EXPECT_FALSE(fs::exists(record));  // nothing needed: no record written
    // Absent, its recorded version counts: recorded at 5, not fetched.
    fs::remove(comp + "r.txt");
    // The entry gives version 5, the same as the description, so the missing file is not fetched
    // back. A record that is current outweighs the file's absence.
    std::ofstream(record)
        << "<TypeDefinition><Resources><Component module=\"r.txt\" fullpath=\"http://h/app/up/r.txt\" target=\""
        << comp << "\" version=\"5\" state=\"2\" type=\"file\"/></Resources></TypeDefinition>";
    Cy_ObjectPtrT<Cy_UpdateItemContext> context = Load(resource);
    EXPECT_EQ(context->RunComponentUpdate(m_host), 0);
    EXPECT_TRUE(m_fetched.empty()) << ReadAll(record);
    // Recorded at 4: fetched and installed once; the record now says 5.
    std::ofstream(record)
        << "<TypeDefinition><Resources><Component module=\"r.txt\" target=\"" << comp
        << "\" version=\"4\"/></Resources></TypeDefinition>";
    Cy_ObjectPtrT<Cy_UpdateItemContext> newer = Load(resource);
    // Versions cached by the earlier runs are dropped, so the recorded 4 against the described 5
    // is what decides.
    m_cache.clear();
    EXPECT_EQ(newer->RunComponentUpdate(m_host), 0);
    EXPECT_EQ(m_fetched, std::vector<std::string>{"http://h/app/up/r.txt"});
    EXPECT_EQ(ReadAll(comp + "r.txt"), "body of http://h/app/up/r.txt");
    // The old entry had no state at all, so finding both values side by side shows that the record
    // was written anew after the install.
    EXPECT_NE(ReadAll(record).find("version=\"5\" state=\"2\""), std::string::npos);
}

TEST_F(UpdateTest, ThePlatformGlobalDecidesTheDomainAndFolders)
{
    Cy_PlatformGlobal global;
    global.m_appDefUrl = X("http://h/app/start.json");
    global.m_componentPath = X(m_root + "/comp");
    Cy_UpdateHost host;
    host.FillFromPlatform(global, &m_command);
    // The path was given without a final slash and comes back with one, so that file names can be
    // appended directly.
    EXPECT_EQ(S(host.componentFolder), m_root + "/comp/");
    EXPECT_EQ(S(host.tempFolder), Settings() + "Cache/Temp/");
    // The host's domain check is filled in from the platform global, whose application address is
    // the one set above; an address on another domain gives 0.
    EXPECT_EQ(host.checkValidDomain(X("http://h/app/up/")), 1);
    EXPECT_EQ(host.checkValidDomain(X("http://evil.example/up/")), 0);
    EXPECT_TRUE(host.getCachedVersion(X("http://h/app/up/a.txt")).IsEmpty());  // no cache database
    // An update base outside the own domain is never fetched.
    host.loadBuffer = m_host.loadBuffer;
    Cy_ObjectPtrT<Cy_UpdateItemContext> context =
        Load(R"({"windows":{"updateurl":"http://evil.example/up/","default":{"default":{"resources":[
            {"type":"file","file":"a.txt","targetpath":"%COMPONENT%","version":"1"}]}}}})");
    // The run still returns 0, as it does for refused modules. The empty log counts as proof
    // because the host borrowed the fixture's loadBuffer, which records in m_fetched.
    EXPECT_EQ(context->RunComponentUpdate(host), 0);
    EXPECT_TRUE(m_fetched.empty());
}

// At namespace scope because the trace observer is a lambda without captures and so cannot reach a
// test's members. Each test that uses it has to clear it first.
std::vector<std::pair<std::string, int>> s_globalTraces;

// Answers every address with the single byte "x". That cannot pass as a signed list, so an engine
// update is refused, but it is good enough as the content of a plain file.
struct StubLoads : Cy_BootstrapLoads {
    std::vector<std::string> asked;
    int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) override
    {
        asked.push_back(S(url));
        return out.Set("x", 1);
    }
    int StartTextLoad(const Cy_XString&, const Cy_XString&) override { return -1; }
};

TEST_F(UpdateTest, TheBootstrapsStepDecidesTheEngineThenUpdatesFiles)
{
    Uninstall(u"LumetraEngine", u"14.0.1");
    Cy_PlatformGlobal global;
    global.m_key = X("demo");
    global.m_bootstrapUrl = X("http://h/app/start.json");
    global.m_appDefUrl = global.m_bootstrapUrl;
    global.m_componentPath = X(m_root + "/comp/");
    s_globalTraces.clear();
    Cy_PlatformGlobal::SetTraceObserver([](const Cy_XString& text, int level) {
        s_globalTraces.emplace_back(S(text), level);
    });
    json_error_t error;
    // The description names no engine, so version, address and key come from the arguments of
    // RunStartupUpdate. The object entry must not show up among the requests, as native modules
    // are not fetched.
    json_t* resource = json_loads(R"({"windows":{"default":{"default":{"updateurl":"up/","resources":[
        {"type":"file","file":"a.txt","targetpath":"%COMPONENT%","version":"1"},
        {"type":"object","file":"bin/grid","version":"1"}]}}}})",
                                  0, &error);
    ASSERT_NE(resource, nullptr);
    StubLoads loads;
    // No engine values in the description: the application entry's count.
    EXPECT_EQ(global.RunStartupUpdate(resource, global.m_bootstrapUrl, global.m_bootstrapUrl, X("14.2"),
                                      X("http://h/setup/LumSetup.exe"), X("LumetraEngine"), &loads),
              0);
    json_decref(resource);
    // The observer is set by a static call and would otherwise go on collecting from later tests.
    Cy_PlatformGlobal::SetTraceObserver(nullptr);
    // The setup's list did not verify: the setup was neither fetched nor
    // started; the plain file was.
    EXPECT_EQ(loads.asked, (std::vector<std::string>{"http://h/setup/lumupdate.manifest",
                                                     "http://h/setup/lumupdate.manifest.sig",
                                                     "http://h/app/up/a.txt"}));
    // The refused engine did not end the step: it returned 0 and went on to the components,
    // whereas a started setup returns -3 and fetches none.
    EXPECT_EQ(ReadAll(m_root + "/comp/a.txt"), "x");
    int level3 = 0;
    for (const auto& [text, level] : s_globalTraces)
        level3 += level == 3 && text.find("14.2") != std::string::npos;
    // Counts only traces that are both at level 3 and name the offered version, so other messages
    // of the step do not disturb the check. Exactly one shows that the update was found due,
    // although it was then refused.
    EXPECT_EQ(level3, 1);
}

// The bootstrap document as the server sends it, and the files of its
// update description.
struct BootstrapLoads : StubLoads {
    int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) override
    {
        asked.push_back(S(url));
        // Only the start document's own address gets the JSON, with the update description nested
        // under runtime and resource. Any other address gets the theme's bytes.
        const std::string body = S(url) == "http://h/app/start.json"
                                     ? R"({"runtime":{"jadl":{"launch":"main.jadl"},"resource":{"windows":{
                                         "default":{"default":{"updateurl":"up/","resources":[
                                         {"type":"theme","file":"blue","targetpath":"%COMPONENT%","version":"1"}]}}}}}})"
                                     : "theme bytes";
        return out.Set(body.data(), int32_t(body.size()));
    }
};

TEST_F(UpdateTest, TheBootstrapRunsTheUpdateOnce)
{
    Cy_PlatformGlobal global;
    global.m_bootstrapUrl = X("http://h/app/start.json");
    global.m_appDefUrl = global.m_bootstrapUrl;
    global.m_componentPath = X(m_root + "/comp/");
    BootstrapLoads loads;
    Cy_Bootstrap bootstrap(&global);
    // The loads have to be in place before Download, since both the start document and the theme
    // are fetched through them.
    bootstrap.SetLoads(&loads);
    EXPECT_EQ(bootstrap.Download(global.m_bootstrapUrl), 1);
    // The list is compared as a whole, so a second pass of the update that fetched the theme again
    // would show as an extra entry.
    EXPECT_EQ(loads.asked, (std::vector<std::string>{"http://h/app/start.json", "http://h/app/up/blue.jtheme"}));
    EXPECT_EQ(ReadAll(m_root + "/comp/blue.jtheme"), "theme bytes");
}

}  // namespace
}  // namespace lumrt
