// The module as the engine's module agent meets it: loaded by name from
// the module folder, its start-up record, its one-row template map and
// its shutdown call, and the template the map hands out building the
// global object "lumetra" in a context.
#include "lumengine/platform/Cy_ScriptApiPlugin.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "platform/module/Module.h"

#include <cstring>

namespace lumrt {
namespace {

class HandshakeTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        module = plat::LoadModule("lumscriptapi.dll");
        ASSERT_NE(nullptr, module) << plat::ModuleFolder();
    }
    void TearDown() override
    {
        if (module)
            plat::FreeModule(module);
        ScriptTest::TearDown();
    }
    template <typename F>
    F Fn(const char* name)
    {
        return reinterpret_cast<F>(plat::GetProcAddress(module, name));
    }

    plat::ModuleHandle module = nullptr;
};

TEST_F(HandshakeTest, TheRecordGetsItsSizeAndFourFunctionsAndNothingElse)
{
    auto init = Fn<CyPluginInitializeFn>("Cy_PluginInitialize");
    ASSERT_NE(nullptr, init);
    // The record with reserved bytes after it, as a larger engine would
    // pass it.
    unsigned char block[sizeof(CY_PLUGIN_INIT_RECORD) + 12];
    std::memset(block, 0xAB, sizeof(block));
    auto* record = reinterpret_cast<CY_PLUGIN_INIT_RECORD*>(block);
    EXPECT_EQ(1, init(record));
    EXPECT_EQ(sizeof(CY_PLUGIN_INIT_RECORD), record->size);
    EXPECT_GE(record->size, kPluginRecordMinSize);
    EXPECT_GE(record->size, 32u);
    for (size_t i = sizeof(CY_PLUGIN_INIT_RECORD); i < sizeof(block); ++i)
        EXPECT_EQ(0xAB, block[i]) << i;
    ASSERT_NE(nullptr, record->getTemplateMapCount);
    ASSERT_NE(nullptr, record->getTemplateName);
    ASSERT_NE(nullptr, record->getTemplateParent);
    ASSERT_NE(nullptr, record->getTemplateObject);
    // The record's functions are the exported ones.
    EXPECT_EQ(reinterpret_cast<void*>(record->getTemplateMapCount), plat::GetProcAddress(module, "GetTemplateMapCount"));
    EXPECT_EQ(reinterpret_cast<void*>(record->getTemplateObject), plat::GetProcAddress(module, "GetTemplateObject"));
    EXPECT_EQ(0, init(nullptr));
}

TEST_F(HandshakeTest, TheTemplateMapHasOneRow)
{
    auto count = Fn<CyTemplateCountFn>("GetTemplateMapCount");
    auto name = Fn<CyTemplateTextFn>("GetTemplateName");
    auto parent = Fn<CyTemplateTextFn>("GetTemplateParent");
    auto object = Fn<CyTemplateObjectFn>("GetTemplateObject");
    ASSERT_TRUE(count && name && parent && object);
    EXPECT_EQ(1, count());
    EXPECT_EQ(Cy_XString(u"lumetra"), Cy_XString(name(0)));
    const int32_t others[] = {1, -1, 5, -7, 0x7FFFFFFF};
    for (int32_t index : others) {
        EXPECT_EQ(nullptr, name(index)) << index;
        EXPECT_EQ(nullptr, parent(index)) << index;
        EXPECT_EQ(nullptr, object(index)) << index;
    }
    EXPECT_EQ(nullptr, parent(0));
    // The object the data export holds, handed out without a reference.
    Cy_JSTemplateBase* shape = object(0);
    ASSERT_NE(nullptr, shape);
    auto* kept = static_cast<Cy_ObjectPtrT<Cy_JSTemplateBase>*>(
        plat::GetProcAddress(module, "_ZN5lumrt27Cy_ZorvGlobalObjectTemplate12_TemplatePtrE"));
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(shape, kept->Get());
    EXPECT_EQ(1, shape->GetRefCount());
    EXPECT_EQ(1, Fn<int (*)()>("Cy_PluginShutdown")());
}

TEST_F(HandshakeTest, TheTemplateBuildsTheGlobalObject)
{
    Cy_JSTemplateBase* shape = Fn<CyTemplateObjectFn>("GetTemplateObject")(0);
    ASSERT_NE(nullptr, shape);
    Cy_ObjectPtrT<Cy_JSObject> global(new Cy_JSObject(Cy_XString(u"lumetra"), shape));
    EXPECT_EQ(2, shape->GetRefCount());
    ASSERT_EQ(0, global->Setup(Cy_XString(u"lumetra"), context.GetGlobal()));
    EXPECT_EQ("458", Run(u"Object.keys(lumetra).filter(function(n){ return /^__/.test(n); }).length"));
    EXPECT_EQ("undefined", Run(u"String(lumetra.__setElementHandleMirror(1, 2, 3))"));
    global->TearDown();
    global.Reset();
    EXPECT_EQ(1, shape->GetRefCount());
}

}  // namespace
}  // namespace lumrt
