// Loading, finding and freeing the runtime's modules.
#include "lumengine/platform/Cy_ModuleAgent.h"

#include "lumengine/platform/Cy_ProtocolAdaptor.h"

namespace lumrt {

namespace {

using ShutdownFn = int (*)();

char16_t LowerUnit(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

}  // namespace

Cy_Module::~Cy_Module()
{
    if (!instance)
        return;
    if (type == CY_MODULE_SCRIPTAPI) {
        if (auto shutdown = reinterpret_cast<ShutdownFn>(plat::GetProcAddress(instance, "Cy_PluginShutdown")))
            shutdown();
    }
    plat::FreeModule(instance);
    instance = nullptr;
}

void* Cy_Module::GetProc(const char* symbol) const
{
    return instance ? plat::GetProcAddress(instance, symbol) : nullptr;
}

int32_t Cy_ModuleArray::FindProtocol(const char16_t* protocol) const
{
    auto& self = const_cast<Cy_ModuleArray&>(*this);
    for (int32_t i = 0; i < Count(); ++i) {
        if (self.ValueAt(i)->protocol == protocol)
            return i;
    }
    return -1;
}

int Cy_ModuleArray::IsExist(const char16_t* name, const char16_t*) const
{
    return IndexOf(Cy_XString(name)) >= 0 ? 1 : 0;
}

Cy_ModuleAgent::~Cy_ModuleAgent()
{
    Destroy();
}

Cy_XString Cy_ModuleAgent::ModuleFileName(const Cy_XString& name)
{
    Cy_XString file(name);
    char16_t* units = file.GetSafeDataBuffer();
    if (!units)
        return Cy_XString();
    for (int32_t i = 0; i < file.GetLength(); ++i)
        units[i] = LowerUnit(units[i]);
    if (file.Find(u".dll") < 0)
        file.ConcatInPlace(u".dll");
    return file;
}

Cy_Module* Cy_ModuleAgent::LoadModule(const Cy_XString& name, const Cy_XString&, const Cy_XString&,
                                      CY_MODULE_TYPE type, const Cy_XString& protocol)
{
    if (name.IsEmpty())
        return nullptr;
    if (Cy_ObjectPtrT<Cy_Module>* kept = m_modules.Lookup(name))
        return kept->Get();
    const Cy_XString file = ModuleFileName(name);
    plat::ModuleHandle handle = plat::LoadModule(file.ToUtf8String().c_str());
    if (!handle)
        return nullptr;
    Cy_ObjectPtrT<Cy_Module> module(new Cy_Module);
    if (!module) {
        plat::FreeModule(handle);
        return nullptr;
    }
    module->instance = handle;
    module->type = type;
    module->name = name;
    // The path actually loaded; a folder the caller named is not used.
    module->file.SetUtf8((plat::ModuleFolder() + "/" + plat::ModuleFileName(file.ToUtf8String().c_str())).c_str());
    module->protocol = protocol;
    Cy_Module* kept = module.Get();
    if (!m_modules.Add(name, std::move(module)))
        return nullptr;
    return kept;
}

Cy_Module* Cy_ModuleAgent::GetModule(const Cy_XString& name)
{
    Cy_ObjectPtrT<Cy_Module>* kept = m_modules.Lookup(name);
    return kept ? kept->Get() : nullptr;
}

Cy_Module* Cy_ModuleAgent::FindProtocolModule(const Cy_XString& protocol)
{
    if (protocol.IsEmpty())
        return nullptr;
    const int32_t index = m_modules.FindProtocol(protocol.GetString());
    return index < 0 ? nullptr : m_modules.ValueAt(index).Get();
}

Cy_ProtocolAdaptor* Cy_ModuleAgent::CreateProtocolModule(const Cy_XString& protocol)
{
    Cy_Module* module = FindProtocolModule(protocol);
    auto create = module ? reinterpret_cast<CyCreateProtocolAdaptorFn>(module->GetProc("CreateProtocolAdaptor")) : nullptr;
    return create ? create() : nullptr;
}

void Cy_ModuleAgent::FreeProtocolModule(const Cy_XString& protocol, Cy_ProtocolAdaptor* adaptor)
{
    Cy_Module* module = FindProtocolModule(protocol);
    auto release = module ? reinterpret_cast<CyFreeProtocolAdaptorFn>(module->GetProc("FreeProtocolAdaptor")) : nullptr;
    if (release && adaptor)
        release(adaptor);
}

int Cy_ModuleAgent::RemoveModule(const Cy_XString& name)
{
    return m_modules.Remove(name) ? 1 : 0;
}

void Cy_ModuleAgent::Destroy()
{
    m_modules.Clear();
}

}  // namespace lumrt
