// The shared class descriptions: reading one from a type library, and the
// table that hands one out per class and registration state.
#include "lumwidgets/ActiveX/Cy_AxClassDescription.h"

#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/ClassRegistry.h"

#include <map>
#include <mutex>
#include <tuple>

CY_IMPLEMENT_TYPE(Cy_AxClassDescription, Cy_Object, "AxClassDescription")

namespace {

struct DescriptionKey {
    GUID clsid;
    uint64_t generation;
    std::u16string server;
    bool operator<(const DescriptionKey& other) const
    {
        return std::tie(clsid, generation, server) < std::tie(other.clsid, other.generation, other.server);
    }
};

// The shared descriptions. Only those of the current registration state
// are kept: an older one is dropped at the next look-up, so a class
// registered again with other type information is read afresh and the
// table never outgrows the registered classes.
struct DescriptionTable {
    std::mutex mutex;
    std::map<DescriptionKey, Cy_ObjectPtrT<Cy_AxClassDescription>> entries;

    void DropOlderThan(uint64_t generation)
    {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->first.generation != generation ? entries.erase(it) : std::next(it);
    }
};

DescriptionTable& Table()
{
    // Destroyed at process end, which lets go of every description.
    static DescriptionTable table;
    return table;
}

}  // namespace

Cy_AxClassDescription::~Cy_AxClassDescription()
{
    if (m_coclass)
        m_coclass->Release();
    if (m_typeLib)
        m_typeLib->Release();
}

const char* Cy_AxClassDescription::GetTypeName() const
{
    return _TypeName();
}

Cy_ObjectPtrT<Cy_AxClassDescription> Cy_AxClassDescription::Describe(const CLSID& clsid,
                                                                      const std::u16string& server, int32_t& result)
{
    DescriptionTable& table = Table();
    // Held while reading, so a class is read once even when two threads
    // ask for it together; reading never comes back here.
    std::lock_guard<std::mutex> lock(table.mutex);
    const uint64_t generation = CoInprocRegistrationGeneration();
    table.DropOlderThan(generation);
    const DescriptionKey key {clsid, generation, server};
    if (auto found = table.entries.find(key); found != table.entries.end()) {
        result = 0;
        return found->second;
    }
    Cy_ObjectPtrT<Cy_AxClassDescription> description(new Cy_AxClassDescription);
    if (!description) {
        result = E_OUTOFMEMORY;
        return description;
    }
    result = description->Read(server, clsid);
    // A registration that changed while reading may have been read half
    // old, half new: that one serves its caller only.
    if (result == 0 && generation == CoInprocRegistrationGeneration())
        table.entries.emplace(key, description);
    return description;
}

Cy_ObjectPtrT<Cy_AxClassDescription> Cy_AxClassDescription::FindShared(const CLSID& clsid,
                                                                        const std::u16string& server)
{
    DescriptionTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const uint64_t generation = CoInprocRegistrationGeneration();
    table.DropOlderThan(generation);
    const auto found = table.entries.find(DescriptionKey {clsid, generation, server});
    return found != table.entries.end() ? found->second : Cy_ObjectPtrT<Cy_AxClassDescription>();
}

void Cy_AxClassDescription::ForgetAll()
{
    DescriptionTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.entries.clear();
}

int Cy_AxClassDescription::SharedCount()
{
    DescriptionTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    return static_cast<int>(table.entries.size());
}

int32_t Cy_AxClassDescription::Read(const std::u16string& server, const CLSID& clsid)
{
    // Only names registered in this process load; a file path, with or
    // without "%SystemRoot%", is refused and nothing is retried.
    ITypeLib* library = nullptr;
    const HRESULT loaded = LoadTypeLib(server.c_str(), &library);
    if (FAILED(loaded) || !library)
        return FAILED(loaded) ? loaded : E_FAIL;
    const int32_t result = ReadLibrary(library, clsid);
    library->Release();
    return result;
}

int32_t Cy_AxClassDescription::ReadLibrary(ITypeLib* library, const CLSID& clsid)
{
    const UINT count = library->GetTypeInfoCount();
    for (UINT i = 0; i < count; ++i) {
        ITypeInfo* info = nullptr;
        const HRESULT hr = library->GetTypeInfo(i, &info);
        if (FAILED(hr) || !info)
            return FAILED(hr) ? hr : E_FAIL;
        TYPEATTR* attributes = nullptr;
        int32_t result = 0;
        if (SUCCEEDED(info->GetTypeAttr(&attributes)) && attributes) {
            if (attributes->typekind == TKIND_COCLASS && attributes->guid == clsid)
                ReadCoclass(library, info, *attributes);
            else if (attributes->typekind == TKIND_ENUM)
                result = ReadEnumeration(info, *attributes);
            info->ReleaseTypeAttr(attributes);
        }
        info->Release();
        // A constant that cannot be read ends the description, as done.
        if (result != 0)
            return 0;
    }
    return 0;
}

void Cy_AxClassDescription::ReadCoclass(ITypeLib* library, ITypeInfo* coclass, const TYPEATTR& attributes)
{
    BSTR name = nullptr;
    if (SUCCEEDED(coclass->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)))
        m_className = CyAxTextOfBstr(name);
    SysFreeString(name);
    if (m_typeLib != library) {
        library->AddRef();
        if (m_typeLib)
            m_typeLib->Release();
        m_typeLib = library;
    }
    if (m_coclass != coclass) {
        coclass->AddRef();
        if (m_coclass)
            m_coclass->Release();
        m_coclass = coclass;
    }
    for (UINT i = 0; i < attributes.cImplTypes; ++i) {
        INT flags = 0;
        HREFTYPE ref = 0;
        ITypeInfo* implemented = nullptr;
        if (FAILED(coclass->GetImplTypeFlags(i, &flags)) || FAILED(coclass->GetRefTypeOfImplType(i, &ref)) ||
            FAILED(coclass->GetRefTypeInfo(ref, &implemented)) || !implemented)
            continue;
        Cy_AxTypeInfo& description = (flags & IMPLTYPEFLAG_FSOURCE) ? m_events : m_members;
        if (flags & IMPLTYPEFLAG_FDEFAULT)
            description.SetTypeInfo(implemented);
        else
            description.AddInterface(implemented);
        implemented->Release();
    }
}

int32_t Cy_AxClassDescription::ReadEnumeration(ITypeInfo* info, const TYPEATTR& attributes)
{
    for (UINT i = 0; i < attributes.cVars; ++i) {
        VARDESC* variable = nullptr;
        if (FAILED(info->GetVarDesc(i, &variable)) || !variable)
            return -1;
        BSTR name = nullptr;
        UINT names = 0;
        if (variable->varkind == VAR_CONST && variable->lpvarValue &&
            SUCCEEDED(info->GetNames(variable->memid, &name, 1, &names)) && names == 1) {
            const VARIANT& value = *variable->lpvarValue;
            Cy_AxEnumInfoArrayObject* list = m_enums.Create();
            if (list && value.vt == VT_I4)
                list->Append(CyAxTextOfBstr(name), value.lVal);
            else if (list && value.vt == VT_I2)
                list->Append(CyAxTextOfBstr(name), value.iVal);
        }
        SysFreeString(name);
        info->ReleaseVarDesc(variable);
    }
    return 0;
}
