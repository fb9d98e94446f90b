// What the plug-in tests share: the registry's read-only machine keys in a
// fresh folder holding the plug-in registrations, the engine's module
// folder pointed at the test plug-ins, a parent window, a wrapper object
// and the test plug-in's probe, reset for each test.
#pragma once

#include "tests/embedding/AxRuntimeFixture.h"
#include "tests/embedding/plugins/NPTestProbe.h"

#include "lumengine/embedding/npapi/Cy_NPBrowserFuncs.h"
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "platform/module/Module.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

// Each test gets its own plug-in world and gives it back afterwards. SetUp makes a temporary
// config directory and points XDG_CONFIG_DIRS at it, writes registrations as user keys and copies
// their files into the machine tree. It then loads the test plug-in, resets its probe and ties the
// component to a wrapper with a parent window. TearDown undoes this roughly in reverse, starting
// with the component. A test that registers more plug-ins must call PublishMachineKeys again.
class NPHostTest : public AxRuntimeTest {
protected:
    void SetUp() override
    {
        AxRuntimeTest::SetUp();
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char templ[] = "/tmp/rtnpsys.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_system = templ;
        const char* dirs = std::getenv("XDG_CONFIG_DIRS");
        // An unset variable is kept as nullopt, distinct from one set to an empty string, so that
        // TearDown can unset it again.
        m_savedDirs = dirs ? std::optional<std::string>(dirs) : std::nullopt;
        setenv("XDG_CONFIG_DIRS", m_system.c_str(), 1);
        plat::SetModuleFolder(LUMENGINE_TEST_MODULES);
        // The registrations differ in how the path is written: a bare module name, an absolute
        // path, or one that climbs through "..". The first also lists two types, separated by a
        // bar.
        Register(u"TestPlug", u"lumnptest", u"application/x-lumtest|b/y");
        Register(u"NoInit", u"lumnptestnoinit", u"application/x-noinit");
        Register(u"Outside", u"/usr/lib/lumnptest.so", u"application/x-outside");
        Register(u"Relative", u"../rtmodules/lumnptest", u"application/x-relative");
        Register(u"Flash", u"/opt/flash/npswf.so", u"application/x-other");
        PublishMachineKeys();
        m_module = plat::LoadModule("lumnptest");
        ASSERT_NE(m_module, nullptr);
        // The probe lives inside the module, so the pointer holds only while m_module stays
        // loaded.
        probe = reinterpret_cast<NPTestProbeFunc>(plat::GetProcAddress(m_module, "NPTest_Probe"))();
        *probe = NPTestProbe {};
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"RtNPTestParent";
        (void)RegisterClassExW(&wc);
        parent = CreateWindowExW(0, u"RtNPTestParent", u"", WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(parent, nullptr);
        wrapper = new Cy_WrapperObject;
        wrapper->parentWindow = parent;
        component.wrapperObject = wrapper.Get();
    }
    void TearDown() override
    {
        // The component unloads first, while the wrapper, the parent window and the module it may
        // still use all exist.
        component.Unload(0);
        Cy_NPBrowserFuncs::SetSourceLoader(nullptr);
        wrapper = nullptr;
        // TearDown also runs when an assertion stopped SetUp halfway, so the window and the module
        // may still be null.
        if (parent)
            DestroyWindow(parent);
        if (m_module)
            plat::FreeModule(m_module);
        plat::SetModuleFolder(nullptr);
        if (m_savedDirs)
            setenv("XDG_CONFIG_DIRS", m_savedDirs->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_DIRS");
        // With an error code, remove_all reports a failure here instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_system, ec);
        AxRuntimeTest::TearDown();
    }

    // A plug-in registration, written as a user key first (the machine
    // keys are read-only) and published by PublishMachineKeys.
    static void Register(const std::u16string& name, const std::u16string& path, const std::u16string& types)
    {
        const std::u16string keyPath = u"Software\\MozillaPlugins\\" + name;
        plat::HKEY key = nullptr;
        ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, 0,
                                        plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  0u);
        // The size is in bytes and includes the terminating null: "lumnptest" has 9 characters and
        // is written as (9 + 1) * 2 = 20 bytes.
        plat::RegSetValueExW(key, u"Path", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(path.c_str()),
                             uint32_t((path.size() + 1) * 2));
        plat::RegSetValueExW(key, u"MIMEType", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(types.c_str()),
                             uint32_t((types.size() + 1) * 2));
        plat::RegCloseKey(key);
    }
    void PublishMachineKeys()
    {
        namespace fs = std::filesystem;
        // XDG_CONFIG_HOME must be set by now, since a path cannot be built from a null pointer.
        const fs::path user = fs::path(std::getenv("XDG_CONFIG_HOME")) / "lumetra/registry/CurrentUser";
        const fs::path machine = fs::path(m_system) / "lumetra/registry/LocalMachine";
        fs::create_directories(machine);
        for (const auto& entry : fs::directory_iterator(user))
            fs::copy(entry.path(), machine / entry.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void AddText(const char16_t* name, const char16_t* value)
    {
        VARIANT text;
        VariantInit(&text);
        text.vt = VT_BSTR;
        text.bstrVal = SysAllocString(value);
        wrapper->AddParameter(name, text);
        // Frees the string allocated above, so the text is only lent to AddParameter for the
        // length of the call.
        VariantClear(&text);
    }

    NPTestProbe* probe = nullptr;
    HWND parent = nullptr;
    Cy_ObjectPtrT<Cy_WrapperObject> wrapper;
    Cy_NPComponent component;

private:
    std::string m_system;
    std::optional<std::string> m_savedDirs;
    plat::ModuleHandle m_module = nullptr;
};

}  // namespace lumrt
