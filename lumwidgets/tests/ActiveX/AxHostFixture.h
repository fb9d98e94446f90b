// What the canvas and site tests share: the registry in a temporary
// folder with "AxTestLib" and the hosted test controls registered, a
// container window, and a component that hosts a canvas the way the
// component family does (its arguments, design and alpha answers are the
// test's to set).
#pragma once

#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace ax_test {

class StubHost : public Cy_Component {
public:
    int IsWindowed() override { return windowed; }
    int32_t GetArgumentList(Cy_NamedStrArray& out) override
    {
        out = Cy_NamedStrArray();
        return out.Create()->ParseStr(arguments.c_str(), int(arguments.size())) >= 0 ? 0 : -1;
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (std::string(name.GetString()) == "adjustalpha") {
            out = Cy_Variant(adjustAlpha);
            return 0;
        }
        return Cy_Component::GetProperty(name, out);
    }
    int32_t GetOleControl(void** out) override
    {
        return hosted ? hosted->QueryObject(IID_IUnknown, out) : -1;
    }
    int windowed = 0;
    bool adjustAlpha = true;
    Cy_AxCanvas* hosted = nullptr;
    std::string arguments;
};

class AxHostFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/axhost.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ASSERT_EQ(RegisterInprocTypeLib(AxTestTypeLibTable()), S_OK);
        AxSiteControl::RegisterClasses();
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"AxTestContainer";
        (void)RegisterClassExW(&wc);
        window = CreateWindowExW(0, u"AxTestContainer", u"", WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(window, nullptr);
        container.windowHandle = window;
        host = new StubHost;
        canvas = new Cy_AxCanvas;
        ASSERT_EQ(canvas->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 60, 40), 0, 0), 0);
    }
    void TearDown() override
    {
        if (canvas) {
            canvas->Destroy();
            canvas.Release();
        }
        host.Release();
        if (window)
            DestroyWindow(window);
        AxSiteControl::RevokeClasses();
        RevokeInprocTypeLib(u"AxTestLib");
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // Creates and activates a control of the class at (10, 5, 50, 35).
    AxSiteControl* Host(const CLSID& clsid, int32_t expected = 0)
    {
        EXPECT_EQ(canvas->CreateAxObject(host.Get(), clsid, &container), S_OK);
        AxSiteControl* control = AxSiteControl::Last();
        EXPECT_NE(control, nullptr);
        EXPECT_EQ(canvas->ActivateAx(RECT {10, 5, 50, 35}, 0, nullptr), expected);
        return control;
    }

    HWND window = nullptr;
    Cy_AXContainerImpl container;
    Cy_ObjectPtrT<StubHost> host;
    Cy_ObjectPtrT<Cy_AxCanvas> canvas;

private:
    std::string m_root;
    std::optional<std::string> m_saved;
};

}  // namespace ax_test
