// The platform global's small services for scripts: extension modules
// through the module agent, private and common profile values, the HTTP
// timeout and the duplicate-execution message.
//
// Extension modules are native code a script names, so only plain names
// load, from the engine's module folder (the module agent's rule); one
// that names a folder is refused before the agent sees it.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/platform/Cy_ExtensionModule.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/window/Cy_WindowInput.h"

namespace lumrt {
namespace {

bool IsPlainName(const Cy_XString& name)
{
    if (name.IsEmpty())
        return false;
    const char16_t* units = name.GetString();
    for (int32_t i = 0; i < name.GetLength(); ++i)
        if (units[i] == u'/' || units[i] == u'\\' || units[i] == u':' || units[i] == 0)
            return false;
    return !(name == u".") && !(name == u"..");
}

// "ExtensionEntryPoint", then the callback it set: 1 when the callback ran.
int EnterExtension(Cy_Module* module, v8::Local<v8::Object>& target)
{
    auto entryPoint = reinterpret_cast<Cy_ExtensionEntryPointFn>(module->GetProc("ExtensionEntryPoint"));
    if (!entryPoint)
        return 0;
    Cy_ExtensionEntry entry{0, nullptr};
    entryPoint(&entry);
    if (!entry.callback)
        return 0;
    entry.callback(&target);
    return 1;
}

void ShutDownExtension(Cy_Module* module)
{
    if (auto shutdown = reinterpret_cast<Cy_ExtensionShutdownFn>(module->GetProc("ExtensionShutdown")))
        shutdown();
}

}  // namespace

int Cy_PlatformGlobal::AddExtensionModule(v8::Local<v8::Object> target, const Cy_XString& path)
{
    Cy_ModuleAgent* agent = GetModuleAgent();
    if (!agent || !IsPlainName(path))
        return 0;
    if (Cy_Module* known = agent->GetModule(path))
        return known->type == CY_MODULE_EXTENSION ? EnterExtension(known, target) : 0;
    Cy_Module* module = agent->LoadModule(path, Cy_XString(), Cy_XString(), CY_MODULE_EXTENSION, Cy_XString());
    if (!module)
        return 0;
    auto initialize = reinterpret_cast<Cy_ExtensionInitializeFn>(module->GetProc("ExtensionInitialize"));
    // Only the low byte of the answer counts.
    if (!initialize || (static_cast<uint8_t>(initialize()) & 0xFF) == 0)
        return 0;
    return EnterExtension(module, target);
}

void Cy_PlatformGlobal::RemoveExtensionModule(const Cy_XString& name)
{
    Cy_ModuleAgent* agent = GetModuleAgent();
    Cy_Module* module = agent ? agent->GetModule(name) : nullptr;
    if (!module || module->type != CY_MODULE_EXTENSION)
        return;
    ShutDownExtension(module);
    agent->RemoveModule(name);
}

void Cy_PlatformGlobal::ClearExtensionModules()
{
    Cy_ModuleAgent* agent = GetModuleAgent();
    if (!agent)
        return;
    Cy_ModuleArray& modules = agent->GetModules();
    for (int32_t i = modules.Count() - 1; i >= 0; --i) {
        Cy_Module* module = modules.ValueAt(i).Get();
        if (module && module->type == CY_MODULE_EXTENSION) {
            const Cy_XString key = modules.KeyAt(i);
            RemoveExtensionModule(key);
        }
    }
}

int Cy_PlatformGlobal::GetPrivateProfile(const Cy_XString& path, Cy_XString& value, int common)
{
    if (!m_profile.GetDocument() && m_profile.Load(m_key, m_appDefUrl, Cy_XString(u"lumetra.xml")) != 0)
        return -1;
    return common ? m_profile.GetPublicProfileValue(path, value) : m_profile.GetPrivateProfileValue(path, value);
}

int Cy_PlatformGlobal::SetPrivateProfile(const Cy_XString& path, Cy_XString& value, int common)
{
    if (!m_profile.GetDocument() && m_profile.Load(m_key, m_appDefUrl, Cy_XString(u"lumetra.xml")) != 0)
        return -1;
    const int result =
        common ? m_profile.SetPublicProfileValue(path, value) : m_profile.SetPrivateProfileValue(path, value);
    m_profile.Save();
    return result;
}

void Cy_PlatformGlobal::SetDuplicateExcutionMsg(unsigned int message)
{
    Cy_WindowInputSettings& settings = CyWindowInputSettings();
    settings.duplicateExecutionMessage = message;
    settings.globalValueOwner = this;
    settings.reloadGlobalValue = [](void* owner, Cy_XString& text) {
        text = static_cast<Cy_PlatformGlobal*>(owner)->ReloadGlobalValue();
    };
}

Cy_XString Cy_PlatformGlobal::ReloadGlobalValue()
{
    m_globalValue.Empty();
    Cy_ProfileXml profile;
    Cy_ParsedCmd cmd;
    // The key element a later start wrote is the one of the key and the
    // bootstrap address it was given: the application address has been
    // replaced by the bootstrap's by now.
    if (profile.Load(m_key, m_bootstrapUrl, Cy_XString(u"lumetra.xml")) == 0) {
        cmd.UpdateSettingFromProfileXml(&profile);
        profile.Close();
    }
    m_globalValueFile = cmd.m_globalValueFile;
    LoadGlobalValueFile();
    return m_globalValue;
}

void Cy_PlatformGlobal::ApplyWindowSettings()
{
    Cy_WindowInputSettings& settings = CyWindowInputSettings();
    settings.tooltipDelay = m_mouseHoverTime;
    settings.ideWindow = m_ideWindow ? 1 : 0;
}

void Cy_PlatformGlobal::ReleaseWindowHooks()
{
    Cy_WindowInputSettings& settings = CyWindowInputSettings();
    if (settings.globalValueOwner == this) {
        settings.globalValueOwner = nullptr;
        settings.reloadGlobalValue = nullptr;
    }
}

void Cy_PlatformGlobal::SetHttpTimeout(int seconds)
{
    if (seconds != 0)
        m_httpTimeout = seconds;
}

}  // namespace lumrt
