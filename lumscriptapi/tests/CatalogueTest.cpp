// The catalogue check: the global object the template builds carries
// exactly the natives of data/natives.tsv, each bound by its binder, as a
// plain writable, enumerable, configurable function; every native called
// without arguments, or with fewer than it needs, in a context without an
// application gives its neutral result and changes nothing; given fewer
// than it needs with live handles, no element or window native queues a
// command.
#include "LumetraFixture.h"
#include "NativeCatalogue.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Entry/Cy_NativeBinders.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"

#include <map>
#include <set>

namespace lumrt {
namespace {

using testapi::LoadCatalogue;
using testapi::NativeRow;
using testapi::Utf16;

class CatalogueTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        rows = LoadCatalogue();
        ASSERT_EQ(458u, rows.size());
        shape = Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get();
        ASSERT_NE(nullptr, shape);
        global = Cy_ObjectPtrT<Cy_JSObject>(new Cy_JSObject(Cy_XString(u"lumetra"), shape));
        ASSERT_EQ(0, global->Setup(Cy_XString(u"lumetra"), context.GetGlobal()));
    }
    void TearDown() override
    {
        global->TearDown();
        global.Reset();
        ScriptTest::TearDown();
    }

    // The names of an object made from a template the binder filled.
    std::set<std::string> Bound(void (*binder)(v8::Local<v8::ObjectTemplate>))
    {
        v8::Local<v8::ObjectTemplate> fresh = v8::ObjectTemplate::New(isolate);
        binder(fresh);
        v8::Local<v8::Context> ctx = isolate->GetCurrentContext();
        v8::Local<v8::Object> made = fresh->NewInstance(ctx).ToLocalChecked();
        v8::Local<v8::Array> names = made->GetOwnPropertyNames(ctx).ToLocalChecked();
        std::set<std::string> out;
        for (uint32_t i = 0; i < names->Length(); ++i)
            out.insert(*v8::String::Utf8Value(isolate, names->Get(ctx, i).ToLocalChecked()));
        return out;
    }

    // What the native returns, as the neutral column writes it.
    std::string Call(const std::string& name, const std::string& args)
    {
        const std::string script = "(function(){ var r = lumetra." + name + "(" + args +
                                   "); return r === undefined ? 'undefined' : r === null ? 'null' :"
                                   " typeof r === 'string' ? JSON.stringify(r) : Array.isArray(r) ? "
                                   "'[' + r.map(String).join(',') + ']' : String(r); })()";
        return Run(Utf16(script).c_str());
    }

    std::vector<NativeRow> rows;
    Cy_JSTemplateBase* shape = nullptr;
    Cy_ObjectPtrT<Cy_JSObject> global;
};

TEST_F(CatalogueTest, TheGlobalObjectHoldsExactlyTheCatalogue)
{
    std::set<std::string> listed;
    for (const NativeRow& row : rows)
        EXPECT_TRUE(listed.insert(row.name).second) << "listed twice: " << row.name;
    const std::string names = Run(
        u"Object.getOwnPropertyNames(lumetra).filter(function(n){ return n.indexOf('__') === 0; }).join(' ')");
    std::set<std::string> present;
    std::istringstream words(names);
    for (std::string word; words >> word;)
        present.insert(word);
    for (const std::string& name : listed)
        EXPECT_TRUE(present.count(name)) << "missing: " << name;
    for (const std::string& name : present)
        EXPECT_TRUE(listed.count(name)) << "extra: " << name;
    EXPECT_EQ(458u, present.size());
    // Each a plain function with no attribute restriction.
    EXPECT_EQ("", Run(u"Object.getOwnPropertyNames(lumetra).filter(function(n){"
                      " var d = Object.getOwnPropertyDescriptor(lumetra, n);"
                      " return !(typeof d.value === 'function' && d.writable && d.enumerable && d.configurable);"
                      "}).join(' ')"));
    EXPECT_EQ("true", Run(u"delete lumetra.__getOSType; !('__getOSType' in lumetra)"));
}

TEST_F(CatalogueTest, EachBinderBindsItsOwnNames)
{
    const std::pair<const char*, void (*)(v8::Local<v8::ObjectTemplate>)> binders[] = {
        {"element", BindElementHandleNatives}, {"window", BindWindowHandleNatives},
        {"observer", BindObserverNatives},     {"system", BindSystemNatives},
        {"xmldom", BindXmlDomNatives},         {"litedb", BindLiteDBNatives}};
    const std::map<std::string, size_t> counts{{"element", 264}, {"window", 34}, {"observer", 8},
                                               {"system", 80},   {"xmldom", 50}, {"litedb", 22}};
    for (const auto& [binder, bind] : binders) {
        std::set<std::string> expected;
        for (const NativeRow& row : rows)
            if (row.binder == binder)
                expected.insert(row.name);
        EXPECT_EQ(counts.at(binder), expected.size()) << binder;
        EXPECT_EQ(expected, Bound(bind)) << binder;
    }
}

TEST_F(CatalogueTest, BuildingTheTemplateAgainGivesAFreshOneWithTheSameNatives)
{
    v8::Local<v8::ObjectTemplate> first = shape->GetObjectTemplate();
    ASSERT_EQ(1, shape->InitTemplate());
    EXPECT_NE(first, shape->GetObjectTemplate());
    EXPECT_EQ(458u, Bound([](v8::Local<v8::ObjectTemplate> t) {
                  BindElementHandleNatives(t);
                  BindWindowHandleNatives(t);
                  BindObserverNatives(t);
                  BindSystemNatives(t);
                  BindXmlDomNatives(t);
                  BindLiteDBNatives(t);
              }).size());
    // The keyword tables keep the rows of their first filling.
    EXPECT_EQ(5, g_MessageIconTable.Count());
    EXPECT_EQ(6, g_CacheTypeTable.Count());
    EXPECT_EQ(3, g_ClipboardFormatTable.Count());
}

TEST_F(CatalogueTest, WithoutAnApplicationEveryNativeGivesItsNeutralResult)
{
    const int32_t elements = Cy_ElementHandleManager::s_ElementHandleMap.Count();
    const int32_t windows = Cy_WindowHandleManager::s_WindowHandleMap.Count();
    // Windows are made without an application too (and a modal one would
    // wait for its own end): the window tests call these, the plug-in
    // tests the plug-in element's creation, the process tests the two that
    // start something and the system tests those that describe the
    // machine.
    const std::set<std::string> actWithoutApplication{"__createWindowHandle", "__createModalWindowHandle",
                                                      "__createModalAsyncWindowHandle", "__createPopupWindowHandle",
                                                      // It makes a node from no arguments at all.
                                                      "__createPluginElementHandle",
                                                      // They would open or start "undefined", or
                                                      // measure it in the machine's fonts.
                                                      "__execShell", "__execLumetra", "__getTextSize",
                                                      // They answer what the machine is.
                                                      "__getOSType", "__getOSVersion", "__getSystemLanguage",
                                                      "__getSystemType", "__getComputerName", "__getCPUArchitecture",
                                                      "__getCPUCount", "__getCPUType", "__getLoginUser",
                                                      "__getMonitorCount", "__getScreenWidth", "__getScreenHeight",
                                                      "__getScreenRect", "__getScreenAvailWidth",
                                                      "__getScreenAvailHeight"};
    for (const NativeRow& row : rows) {
        if (actWithoutApplication.count(row.name))
            continue;
        const Cy_NativeBinding* binding = CyFindNativeBinding(Utf16(row.name).c_str());
        ASSERT_NE(nullptr, binding) << row.name;
        // A name whose family has no body yet answers as the shared no-op.
        const std::string neutral = binding->body == CyNativeNoOp ? "undefined" : row.neutral;
        EXPECT_EQ(neutral, Call(row.name, "")) << row.name;
        if (row.minArgs > 0) {
            std::string some;
            for (int i = 1; i < row.minArgs; ++i)
                some += i > 1 ? ",1" : "1";
            EXPECT_EQ(neutral, Call(row.name, some)) << row.name << " with " << row.minArgs - 1;
        }
    }
    EXPECT_EQ(elements, Cy_ElementHandleManager::s_ElementHandleMap.Count());
    EXPECT_EQ(windows, Cy_WindowHandleManager::s_WindowHandleMap.Count());
}

TEST_F(CatalogueTest, TheNoOpNamesIgnoreAnyArguments)
{
    int noops = 0;
    for (const NativeRow& row : rows) {
        if (row.family != "noop")
            continue;
        ++noops;
        EXPECT_EQ(CyNativeNoOp, CyFindNativeBinding(Utf16(row.name).c_str())->body) << row.name;
        EXPECT_EQ("undefined", Call(row.name, "1, 'x', {}, null, [2], -1e300, undefined, function(){}")) << row.name;
    }
    EXPECT_EQ(34, noops);
}

// Live handles in every position, one argument short: nothing is queued for
// the window (the loop is stopped, so a queued command would still count
// it) and nothing is registered or dropped.
class ShortCallTest : public testapi::LumetraTest {};

TEST_F(ShortCallTest, FewerArgumentsThanNeededQueueNothing)
{
    const std::vector<NativeRow> rows = LoadCatalogue();
    ASSERT_EQ(458u, rows.size());
    const std::string window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
    const std::string node = Js("lumetra.__createControlElementHandle({}, " + window + ", 0, 0, 20, 20)");
    Js("lumetra.__appendElementHandle(0, " + node + ")");
    ASSERT_TRUE(Drain(std::stoi(window)));
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Stop());
    Cy_Window* target = Cy_WindowHandleManager::Find(std::stoi(window));
    ASSERT_NE(nullptr, target);
    const int32_t queued = CySGReceiverRefs(target);
    const int32_t elements = Cy_ElementHandleManager::s_ElementHandleMap.Count();
    const int32_t windows = Cy_WindowHandleManager::s_WindowHandleMap.Count();
    const std::set<std::string> families{"elementsetter", "elementtree", "input", "canvas",
                                         "table",         "hittest",     "window"};
    int called = 0;
    for (const NativeRow& row : rows) {
        if (row.minArgs < 2 || !families.count(row.family))
            continue;
        const std::string& live = row.family == "window" ? window : node;
        std::string args = live;
        for (int i = 2; i < row.minArgs; ++i)
            args += ", " + live;
        Js("lumetra." + row.name + "(" + args + ")");
        EXPECT_EQ(queued, CySGReceiverRefs(target)) << row.name;
        ++called;
    }
    EXPECT_GE(called, 20);
    EXPECT_EQ(elements, Cy_ElementHandleManager::s_ElementHandleMap.Count());
    EXPECT_EQ(windows, Cy_WindowHandleManager::s_WindowHandleMap.Count());
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    Js("lumetra.__destroyElementHandle(0, " + node + ")");
    ASSERT_TRUE(Drain(std::stoi(window)));
    Js("lumetra.__closeWindowHandle(" + window + ")");
    Pump();
}

}  // namespace
}  // namespace lumrt
