// The download road as a "Plugin" walks it: a "codebase" write never
// binds anything (only "install" does), "install" answers 1 however its
// wait ends (the binding done at once, its end, a quit message) and never
// creates the control itself, and the plug-in's download list is its own:
// an "ActiveX" of the same control and codebase is never in it. Nothing
// is fetched; the test binding keeps a request pending until the test
// ends it.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "tests/Support/OleHostScene.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/UrlMon.h"
#include "platform/window/Headless.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ax_test::AxSiteControl;
using olehost_test::OleHostScene;

constexpr const char* kCodebase = "http://host/app/later.cab#version=1,0,0,1";

class PluginDownload : public OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped())
            return;
        MissTheWindowlessControl();
        if (HasFatalFailure())
            return;
        Build(R"(<Plugin id="pl" left="10" top="10" width="100" height="40"
                   classid="{A7000021-1111-2222-3333-444455556666}"/>
                 <ActiveX id="ax" left="120" top="10" width="100" height="40"
                   progid="{A7000021-1111-2222-3333-444455556666}"/>)");
        plugin = dynamic_cast<Cy_PluginComponent*>(ComponentOf("pl"));
        ax = ActiveX("ax");
        ASSERT_NE(plugin, nullptr);
        ASSERT_NE(ax, nullptr);
        ASSERT_EQ(ControlOf(plugin), nullptr);
        plugin->m_strCodebase = Cy_XString(kCodebase);
    }
    void TearDown() override
    {
        if (!IsSkipped() && plat::PendingTestBindings() > 0)
            plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
        Pump();
        // An end-of-binding post that arrives after the wait is over finds
        // no "reload" on a plug-in; the component lets its reference go all
        // the same.
        if (plugin)
            EXPECT_EQ(plugin->m_nStopBindingHolds, 0);
        plat::SetTestBindingHook({});
        OleHostScene::TearDown();
    }

    // "install(true)": the server states no version, so any codebase
    // version is newer and the control counts as missing.
    Cy_Variant Install()
    {
        const Cy_Variant check(true);
        Cy_Variant result;
        EXPECT_EQ(plugin->CallMethod(Cy_XString("install"), &check, 1, result), 0);
        return result;
    }

    Cy_PluginComponent* plugin = nullptr;
    Cy_AxComponent* ax = nullptr;
    int listedWhileWaiting = -1;
    int axListedWhileWaiting = -1;
};

TEST_F(PluginDownload, ACodebaseWriteNeverDownloads)
{
    // A newer version than any installed one: on an ActiveX component
    // this write would ask for the control.
    ASSERT_EQ(plugin->SetProperty(Cy_XString("codebase"), Cy_Variant(Cy_XString(kCodebase))), 0);
    Pump();
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(plat::PendingTestBindings(), 0u);
    EXPECT_EQ(Cy_PluginComponent::m_arDownload.GetSize(), 0);
    EXPECT_EQ(ControlOf(plugin), nullptr);
    Cy_Variant text;
    ASSERT_EQ(plugin->GetProperty(Cy_XString("codebase"), text), 0);
    EXPECT_STREQ(text.ToString().GetString(), kCodebase);
}

// A class that answers at once: 1, and still no control.
TEST_F(PluginDownload, InstallDoneAtOnceYieldsOne)
{
    AxSiteControl::RegisterClasses();
    EXPECT_EQ(Install().Deref().ToString(), Cy_XString("1"));
    EXPECT_EQ(ControlOf(plugin), nullptr);
    EXPECT_EQ(plugin->m_bCreated, 0);
    EXPECT_EQ(Cy_PluginComponent::m_arDownload.GetSize(), 0);
}

// The binding's end closes the wait: 1, no control, and the plug-in waited
// in its own list (which it leaves only when it goes), never the ActiveX
// component's.
TEST_F(PluginDownload, InstallEndedByTheBindingYieldsOne)
{
    plat::headless::ScriptWhenBlocked([this] {
        listedWhileWaiting = Cy_PluginComponent::m_arDownload.GetSize();
        axListedWhileWaiting = Cy_AxComponent::m_arDownload.GetSize();
        AxSiteControl::RegisterClasses();
        plat::CompleteTestBindings(S_OK);
    });
    EXPECT_EQ(Install().Deref().ToString(), Cy_XString("1"));
    EXPECT_EQ(bound, std::vector<std::string>{"http://host/app/later.cab"});
    EXPECT_EQ(listedWhileWaiting, 1);
    EXPECT_EQ(axListedWhileWaiting, 0);
    EXPECT_EQ(Cy_PluginComponent::m_arDownload.GetSize(), 1);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetSize(), 0);
    Pump();
    EXPECT_EQ(ControlOf(plugin), nullptr);
    EXPECT_EQ(plugin->m_bCreated, 0);
    // The ActiveX component of the same control finds no duplicate there.
    ax->m_strCodebase = Cy_XString(kCodebase);
    EXPECT_LT(ax->CheckDupInDownloadList(), 0);
    EXPECT_GE(plugin->CheckDupInDownloadList(), 0);
}

// A quit message ends the wait as well: 1, and the quit goes on to the
// application's own loop.
TEST_F(PluginDownload, InstallEndedByAQuitYieldsOne)
{
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(3); });
    EXPECT_EQ(Install().Deref().ToString(), Cy_XString("1"));
    MSG msg {};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, WPARAM(3));
    EXPECT_EQ(ControlOf(plugin), nullptr);
    EXPECT_EQ(plat::PendingTestBindings(), 1u);
}

}  // namespace
