// The plug-in family through script: plug-in elements made with few
// arguments, their settings reaching the wrapper, nothing installed or
// loaded, other nodes and stale object handles left alone, the image
// loaders' argument checks, and the tooltip natives' handles.
#include "LumetraFixture.h"

#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

namespace lumrt {
namespace {

class PluginNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
    }
    void TearDown() override
    {
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    std::string window;
};

TEST_F(PluginNativesTest, SettingsReachTheWrapperAndNothingIsInstalled)
{
    const std::string plugin = Js("lumetra.__createPluginElementHandle({}, " + window + ", 5, 5)");
    ASSERT_NE("undefined", plugin);
    auto* node = static_cast<Cy_SGWrapperNode*>(CyFindElementNode(std::stoi(plugin)));
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(NODE_WRAPPER, node->GetKind());
    Js("lumetra.__setPluginElementHandleClassId(" + plugin + ", 'clsid:1234')");
    Js("lumetra.__setPluginElementHandleMIMEType(" + plugin + ", 'application/x-test')");
    Js("lumetra.__setPluginElementHandleCodebase(" + plugin + ", 'http://example.invalid/x.cab')");
    Js("lumetra.__setPluginElementHandleWindowed(" + plugin + ", 1)");
    EXPECT_EQ(Cy_XString(u"clsid:1234"), node->Wrapper().classId);
    EXPECT_EQ(Cy_XString(u"application/x-test"), node->Wrapper().pluginMimeType);
    EXPECT_EQ(1, node->Wrapper().windowed);
    EXPECT_EQ("undefined", Js("lumetra.__callPluginElementHandleInstall(" + plugin + ")"));
    EXPECT_EQ("false", Js("lumetra.__isPluginElementHandleLoaded(" + plugin + ")"));
    Js("lumetra.__destroyElementHandle(0, " + plugin + ")");
    // Made with nothing at all: no window.
    const std::string loose = Js("lumetra.__createPluginElementHandle()");
    ASSERT_NE("undefined", loose);
    EXPECT_EQ(nullptr, CyFindElementNode(std::stoi(loose))->GetWindow());
    Js("lumetra.__destroyElementHandle(0, " + loose + ")");
}

TEST_F(PluginNativesTest, OtherNodesAndStaleObjectsAreLeftAlone)
{
    const std::string text = Js("lumetra.__createTextElementHandle({}, " + window + ", 0, 0, 10, 10)");
    for (const char* native : {"__getPluginElementHandleIsInstalled", "__isPluginElementHandleLoaded",
                               "__getPluginElementHandleObject", "__callPluginElementHandleMethod",
                               "__getPluginElementHandleAttribute", "__createdPluginElementHandle"})
        EXPECT_EQ("undefined", Js(std::string("String(lumetra.") + native + "(" + text + ", 'x'))")) << native;
    for (const char* native : {"__getPluginObjectHandleAttribute", "__callPluginObjectHandleMethod",
                               "__callPluginObjectHandleScriptMethod", "__destroyPluginObjectHandle"})
        EXPECT_EQ("undefined", Js(std::string("String(lumetra.") + native + "(424242, 'x'))")) << native;
    Js("lumetra.__destroyElementHandle(0, " + text + ")");
}

TEST_F(PluginNativesTest, ImageLoadersAndTooltips)
{
    EXPECT_EQ("Invalid argument", Js("try { lumetra.__loadImageURL(''); 'none' } catch (e) { e.message }"));
    EXPECT_EQ("Invalid argument", Js("try { lumetra.__loadImageBase64(''); 'none' } catch (e) { e.message }"));
    // Without an application nothing loads.
    EXPECT_EQ("undefined", Js("String(lumetra.__loadImageURL('http://example.invalid/a.png', {}, function() {}))"));
    EXPECT_EQ("undefined", Js("String(lumetra.__loadImageBase64('iVBORw0K', {}, function() {}))"));
    EXPECT_EQ("undefined", Js("String(lumetra.__showElementHandleTooltip(424242, 1, 1))"));
    EXPECT_EQ("undefined", Js("lumetra.__hideElementHandleTooltip(424242)"));
    EXPECT_EQ("undefined", Js("lumetra.__hideElementHandleTooltip(" + window + ")"));
}

}  // namespace
}  // namespace lumrt
