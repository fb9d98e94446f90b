// The download road on a form: a control whose class is not here when the
// form is created is asked for through "codebase" from script; the test
// binding keeps the request pending while the component waits, a second
// component of the same control joins the wait, and when the binding ends
// the platform window's "reload" creates both controls, or, when the
// class is still missing, lets both go from the download list. Nothing is
// fetched: the class "arrives" by being registered in this process.
#include "tests/Support/OleHostScene.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/UrlMon.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ax_test::AxSiteControl;
using olehost_test::OleHostScene;

constexpr const char* kCodebase = "http://host/app/later.cab#version=1,0,0,1";

class DownloadScene : public OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped())
            return;
        MissTheWindowlessControl();
        if (HasFatalFailure())
            return;
        Build(R"(<ActiveX id="first" left="10" top="10" width="100" height="40"
                   progid="{A7000021-1111-2222-3333-444455556666}"/>
                 <ActiveX id="second" left="120" top="10" width="100" height="40"
                   progid="{a7000021-1111-2222-3333-444455556666}"/>)",
              std::string("function ask() { first.codebase = \"") + kCodebase + "\"; return 0; }");
        first = ActiveX("first");
        second = ActiveX("second");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(ControlOf(first), nullptr);
        ASSERT_EQ(ControlOf(second), nullptr);
    }
    // While the first component waits: the second asks for the same
    // control (its codebase in other case), then the binding ends, the
    // class registered first when it has arrived.
    void WhileWaiting(bool arrives)
    {
        plat::headless::ScriptWhenBlocked([this, arrives] {
            listedWhileWaiting = Cy_AxComponent::m_arDownload.GetSize();
            EXPECT_EQ(second->set_codebase(Cy_Variant(Cy_XString("HTTP://HOST/app/LATER.CAB#version=1,0,0,1"))), 0);
            listedAfterJoin = Cy_AxComponent::m_arDownload.GetSize();
            if (arrives)
                AxSiteControl::RegisterClasses();
            plat::CompleteTestBindings(arrives ? S_OK : INET_E_DOWNLOAD_FAILURE);
        });
    }

    Cy_AxComponent* first = nullptr;
    Cy_AxComponent* second = nullptr;
    int listedWhileWaiting = -1;
    int listedAfterJoin = -1;
};

TEST_F(DownloadScene, TheEndOfTheBindingCreatesEveryWaitingControl)
{
    // The user is shown the form again before waiting for its control.
    Cy_Window* window = form->GetComponentCanvas()->GetRootWindow();
    ASSERT_NE(window, nullptr);
    ShowWindow(window->GetWindowHandle(), SW_MINIMIZE);
    ASSERT_TRUE(window->IsIconic());
    WhileWaiting(true);
    EXPECT_EQ(Call("ask"), "0");
    EXPECT_FALSE(window->IsIconic());
    EXPECT_EQ(bound, std::vector<std::string>{"http://host/app/later.cab"});
    EXPECT_EQ(listedWhileWaiting, 1);
    EXPECT_EQ(listedAfterJoin, 2);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetSize(), 0);
    EXPECT_NE(ControlOf(first), nullptr);
    EXPECT_NE(ControlOf(second), nullptr);
    EXPECT_EQ(first->m_bCreated, 1);
    EXPECT_EQ(second->m_bCreated, 1);
    // The form remembers the pair: the same request starts nothing anew.
    EXPECT_EQ(form->IsDeniedAX(first->m_strProgId, Cy_XString("http://host/app/later.cab")), 1);
    Cy_Variant none;
    EXPECT_EQ(first->method_getclassobjfromurl(nullptr, 0, none), 0);
    EXPECT_EQ(bound.size(), 1u);
}

TEST_F(DownloadScene, AFailedReloadLetsEveryWaitingComponentGo)
{
    WhileWaiting(false);
    EXPECT_EQ(Call("ask"), "0");
    EXPECT_EQ(bound.size(), 1u);
    EXPECT_EQ(listedAfterJoin, 2);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetSize(), 0);
    EXPECT_EQ(ControlOf(first), nullptr);
    EXPECT_EQ(ControlOf(second), nullptr);
    EXPECT_EQ(form->IsDeniedAX(first->m_strProgId, Cy_XString("http://host/app/later.cab")), 1);
}

TEST_F(DownloadScene, InstallCreatesTheControlThatArrived)
{
    plat::headless::ScriptWhenBlocked([] {
        AxSiteControl::RegisterClasses();
        plat::CompleteTestBindings(S_OK);
    });
    // The class's registry keys are still there: without a version check
    // the control counts as installed.
    first->m_strCodebase = Cy_XString(kCodebase);
    Cy_Variant result;
    EXPECT_EQ(first->method_install(nullptr, 0, result), int(0x8700004Bu));
    EXPECT_TRUE(bound.empty());
    // Its server states no version, older than any the codebase names.
    const Cy_Variant check(true);
    EXPECT_EQ(first->method_install(&check, 1, result), 0);
    EXPECT_EQ(result.Deref().ToString(), Cy_XString("1"));
    EXPECT_NE(ControlOf(first), nullptr);
    EXPECT_EQ(first->m_bCreated, 1);
    EXPECT_EQ(bound.size(), 1u);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetSize(), 0);
}

}  // namespace
