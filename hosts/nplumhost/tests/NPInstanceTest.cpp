// One plug-in instance in this process, with lumpage's browser functions
// and a page standing in for the browser: parameters, properties, the
// element's resizing and the page events, read off the page's log.
#include "Cy_KestrelixPlugin.h"
#include "NpBrowser.h"
#include "Page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" NPError NP_GetEntryPoints(NPPluginFuncs* funcs);
extern "C" NPError NP_Initialize(NPNetscapeFuncs* browser);

namespace {

using namespace lumrt::lumpage;
using lumrt::Cy_KestrelixPlugin;
using lumrt::Cy_XString;

class NPInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        funcs_.size = sizeof funcs_;
        ASSERT_EQ(NP_GetEntryPoints(&funcs_), NPERR_NO_ERROR);
        ASSERT_EQ(NP_Initialize(&np::BrowserFuncs()), NPERR_NO_ERROR);
        desc_.url = "http://h/app/index.html";
        desc_.cookie = "a=1";
        ElementDesc element;
        element.id = "p1";
        element.kind = "npapi";
        desc_.elements.push_back(element);
        for (const char* name : {"onLoad", "onError", "onExit", "onBeforeExit", "onComm", "onNotify", "onLog"})
            desc_.functions[name] = {};
        desc_.functions["onBeforeExit"].returns = PageValue::Bool(false);
    }
    void TearDown() override
    {
        Destroy();
        EXPECT_EQ(np::LiveObjects(), 0);
        EXPECT_EQ(np::LiveBlocks(), 0);
    }

    // Makes the instance with these parameters; the log of what it did.
    std::string Create(std::vector<std::pair<std::string, std::string>> params)
    {
        page_ = std::make_unique<Page>(desc_);
        data_.page = page_.get();
        instance_.ndata = &data_;
        params_ = std::move(params);
        std::vector<char*> names, values;
        for (auto& [name, value] : params_) {
            names.push_back(name.data());
            values.push_back(value.data());
        }
        char mime[] = "application/lumetra14-plugin";
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(funcs_.newp(mime, &instance_, NP_EMBED, static_cast<int16_t>(names.size()), names.data(),
                              values.data(), nullptr),
                  NPERR_NO_ERROR);
        return ::testing::internal::GetCapturedStdout();
    }
    void Destroy()
    {
        if (object_)
            np::BrowserFuncs().releaseobject(object_);
        object_ = nullptr;
        if (instance_.pdata)
            EXPECT_EQ(funcs_.destroy(&instance_, nullptr), NPERR_NO_ERROR);
    }
    Cy_KestrelixPlugin& Plugin() { return *static_cast<Cy_KestrelixPlugin*>(instance_.pdata); }
    NPObject* Object()
    {
        if (!object_)
            EXPECT_EQ(funcs_.getvalue(&instance_, NPPVpluginScriptableNPObject, &object_), NPERR_NO_ERROR);
        return object_;
    }
    PageValue Get(const char* name)
    {
        NPVariant v;
        VOID_TO_NPVARIANT(v);
        EXPECT_TRUE(Object()->_class->getProperty(Object(), np::StringIdentifier(name), &v)) << name;
        PageValue value = np::FromVariant(v);
        np::ReleaseVariant(&v);
        return value;
    }
    void Set(const char* name, const PageValue& value)
    {
        std::vector<std::string> keep;
        const NPVariant v = np::ToVariant(value, keep);
        EXPECT_TRUE(Object()->_class->setProperty(Object(), np::StringIdentifier(name), &v)) << name;
    }

    NPPluginFuncs funcs_{};
    PageDesc desc_;
    std::unique_ptr<Page> page_;
    np::InstanceData data_;
    NPP_t instance_{};
    NPObject* object_ = nullptr;
    std::vector<std::pair<std::string, std::string>> params_;
};

TEST_F(NPInstance, ParametersSetPropertiesByExactName)
{
    Create({{"key", "  k1  "}, {"AutoStart", "true"}, {"Key", "other"}, {"autosize", "0"},
            {"commthreadcount", " 0x10"}, {"commthreadwaittime", "-7"}, {"load", "onLoad"},
            {"splashmessage", "hi"}, {"unknown", "x"}});
    EXPECT_EQ(Get("key").LogText(), "\"k1\"");
    EXPECT_EQ(Get("autostart").LogText(), "false");
    EXPECT_EQ(Get("autosize").LogText(), "false");
    EXPECT_EQ(Get("commthreadcount").LogText(), "16");
    EXPECT_EQ(Get("commthreadwaittime").LogText(), "-7");
    EXPECT_EQ(Get("load").LogText(), "\"onLoad\"");
    EXPECT_EQ(Get("splashmessage").LogText(), "\"hi\"");
    EXPECT_EQ(Get("jadl").LogText(), "\"\"");
    // The page address came from the document at creation.
    EXPECT_EQ(Plugin().m_pageUrl.ToUtf8String(), "http://h/app/index.html");
    EXPECT_EQ(Plugin().m_hostKind, 4);
    NPVariant v;
    EXPECT_FALSE(Object()->_class->getProperty(Object(), np::StringIdentifier("Key"), &v));
    EXPECT_FALSE(Object()->_class->hasProperty(Object(), np::StringIdentifier("unknown")));
    EXPECT_TRUE(Object()->_class->hasMethod(Object(), np::StringIdentifier("addWebInfo")));
    EXPECT_FALSE(Object()->_class->hasMethod(Object(), np::StringIdentifier("addwebinfo")));
}

TEST_F(NPInstance, PropertyConversions)
{
    Create({});
    // Defaults.
    EXPECT_EQ(Get("key").LogText(), "\"demo\"");
    EXPECT_EQ(Get("autosize").LogText(), "true");
    EXPECT_EQ(Get("commthreadcount").LogText(), "5");
    EXPECT_EQ(Get("commthreadwaittime").LogText(), "-1");
    const std::string folder = Get("componentpath").text;
    EXPECT_EQ(folder.substr(folder.size() - std::string("lumetra/14/Component/").size()), "lumetra/14/Component/");
    const struct {
        const char* name;
        PageValue value;
        const char* read;
    } rows[] = {
        {"autosize", PageValue::Bool(false), "false"},
        {"autosize", PageValue::String("5"), "true"},
        {"autosize", PageValue::String("true"), "true"},
        {"autosize", PageValue::String("no"), "false"},
        {"autosize", PageValue::Int(1), "false"},  // neither boolean nor text: unchanged
        {"autostart", PageValue::String(" -1"), "true"},
        {"commthreadcount", PageValue::Double(7.9), "7"},
        {"commthreadcount", PageValue::String("abc"), "0"},
        {"commthreadcount", PageValue::Bool(true), "1"},
        {"commthreadwaittime", PageValue::Double(1e12), "2147483647"},
        {"componentpath", PageValue::String("/c/"), "\"/c/\""},
        {"key", PageValue::Int(3), "\"demo\""},  // a key that is no text is ignored
    };
    for (const auto& row : rows) {
        Set(row.name, row.value);
        EXPECT_EQ(Get(row.name).LogText(), row.read) << row.name << " " << row.value.LogText();
    }
    // bjson keeps the text given and resolves it against the page.
    Set("bjson", PageValue::String(" boot/start.json "));
    EXPECT_EQ(Get("bjson").LogText(), "\"boot/start.json\"");
    EXPECT_EQ(Plugin().m_bootstrapUrl.ToUtf8String(), "http://h/app/boot/start.json");
}

TEST_F(NPInstance, ElementIdCutAndResize)
{
    const std::string longId(200, 'e');
    Create({{"id", longId}});
    EXPECT_EQ(Plugin().GetElementId(), std::string(127, 'e'));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Plugin().ResizeElement(320, 200), -1);  // no element of that id
    const std::string missing = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(missing.find("page: document.getElementById(\"" + std::string(127, 'e') + "\") -> null"),
              std::string::npos)
        << missing;
    Destroy();

    Create({{"id", "p1"}});
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Plugin().ResizeElement(320, 200), 0);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("style: p1 width=320\nstyle: p1 height=200\n"), std::string::npos) << log;
}

TEST_F(NPInstance, PageEventsByHandlerName)
{
    Create({{"error", "onError"}, {"beforeexit", "onBeforeExit"}, {"communication", "onComm"},
            {"usernotify", "onNotify"}, {"addlog", "onLog"}, {"exit", "missing"}});
    ::testing::internal::CaptureStdout();
    Plugin().OnError(Cy_XString(u"9"), Cy_XString(u"ScriptEngine error"));
    int32_t close = 1;
    Plugin().OnBeforeExit(close);
    Plugin().OnCommunication(1);
    Plugin().OnUserNotify(42, Cy_XString(u"h\u00e9"));
    Plugin().OnAddLog(Cy_XString(u"line"));
    Plugin().OnLoad(Cy_XString(u"u"));  // no handler name: nothing
    Plugin().OnExit();                  // a name the page lacks: the call fails, nothing else
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log,
              "page: onError(\"9\", \"ScriptEngine error\") -> void\n"
              "page: onBeforeExit() -> false\n"
              "page: onComm(true) -> void\n"
              "page: onNotify(42, \"h\xC3\xA9\") -> void\n"
              "page: onLog(\"line\") -> void\n"
              "page: missing() missing\n");
    EXPECT_EQ(close, 0);
    // A start without a key or bootstrap: errors 1 and 3 with their texts.
    Plugin().m_key.Empty();
    ::testing::internal::CaptureStdout();
    Plugin().Run();
    Plugin().m_key = Cy_XString(u"k");
    Plugin().Run();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "page: onError(\"1\", \"Not exist key.\\nPlease input key.\") -> void\n"
              "page: onError(\"3\", \"Not exist bootstrap.\\nPlease input bootstrap.\") -> void\n");
}

TEST_F(NPInstance, WindowAttachesOnceAndTearsDown)
{
    Create({});
    NPWindow none{};
    EXPECT_EQ(funcs_.setwindow(&instance_, &none), NPERR_NO_ERROR);  // no handle yet: ignored
    EXPECT_FALSE(Plugin().IsAttached());
    EXPECT_EQ(funcs_.setwindow(&instance_, nullptr), NPERR_GENERIC_ERROR);
    Destroy();
    EXPECT_EQ(instance_.pdata, nullptr);
    // The object a page kept outlives the instance and reaches nothing.
    Create({});
    NPObject* kept = Object();
    np::BrowserFuncs().retainobject(kept);
    Destroy();
    EXPECT_FALSE(kept->_class->hasProperty(kept, np::StringIdentifier("key")));
    NPVariant v;
    EXPECT_FALSE(kept->_class->getProperty(kept, np::StringIdentifier("key"), &v));
    EXPECT_FALSE(kept->_class->invoke(kept, np::StringIdentifier("run"), nullptr, 0, &v));
    np::BrowserFuncs().releaseobject(kept);
}

TEST_F(NPInstance, HooksSharedByTheInstances)
{
    using lumrt::Cy_HostHooks;
    const int32_t before = Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage);
    Create({});
    EXPECT_EQ(Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage), before + 1);
    EXPECT_EQ(Cy_HostHooks::Uses(Cy_HostHooks::kCallWndProc), before + 1);
    EXPECT_NE(Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage), nullptr);
    // A second instance shares the hooks.
    void* hook = Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage);
    NPP_t second{};
    second.ndata = &data_;
    char mime[] = "application/lumetra14-plugin";
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(funcs_.newp(mime, &second, NP_EMBED, 0, nullptr, nullptr, nullptr), NPERR_NO_ERROR);
    EXPECT_EQ(Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage), before + 2);
    EXPECT_EQ(Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage), hook);
    Destroy();
    EXPECT_EQ(Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage), before + 1);
    EXPECT_EQ(funcs_.destroy(&second, nullptr), NPERR_NO_ERROR);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage), before);
    EXPECT_EQ(Cy_HostHooks::Uses(Cy_HostHooks::kCallWndProc), before);
    if (before == 0)
        EXPECT_EQ(Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage), nullptr);
}

}  // namespace
