// Registration of inner-class tables into a registry, the reading of a
// loaded module's table, and the tables the platform library publishes: its
// own and the style value classes.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/error/Cy_DebugMsg.h"

#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

CY_DECLARE_PUBLISHED_TABLE(Platform);

namespace {

constexpr char kStyleSuffix[] = "Control";

template <class Function>
Function ExportOf(plat::ModuleHandle module, const char* name)
{
    return reinterpret_cast<Function>(plat::GetProcAddress(module, name));
}

// The texts registration gives every registry: a row's name and its style
// name ("<name>Control"), made once for the process and shared by each
// registry that takes the row. Every design engine registers some 400
// classes, and the IDE starts several engines for each project it opens;
// copying the two names for each made about a third of a start's
// allocations. Keyed by the text, not the row's pointer: a library
// unloaded and another loaded at its address would give a pointer other
// text.
class SharedRowTexts {
public:
    struct Texts {
        Cy_XString name;
        Cy_XString styleName;
    };

    // The one set of texts of a name; entries are never changed or removed
    // once made, so the reference stays valid and reads need no lock.
    static const Texts& Of(const char* name)
    {
        // Never destroyed: registries made by static objects may still
        // share these texts while the process ends.
        static SharedRowTexts* shared = new SharedRowTexts;
        return shared->Lookup(name);
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    const Texts& Lookup(const char* name)
    {
        const std::string_view key(name);
        const std::lock_guard<std::mutex> hold(m_lock);
        auto found = m_texts.find(key);
        if (found == m_texts.end()) {
            Texts texts{Cy_XString(name), Cy_XString(name)};
            texts.styleName += kStyleSuffix;
            found = m_texts.emplace(std::string(key), std::move(texts)).first;
        }
        return found->second;
    }

    std::mutex m_lock;
    std::unordered_map<std::string, Texts, Hash, std::equal_to<>> m_texts;
};

// What a class's group adds to its class object at registration.
void ApplyGroup(Cy_ClassObjectManager& manager, const SharedRowTexts::Texts& texts, Cy_ClassObjectBase* classObject,
                int32_t group)
{
    uint32_t flags = 0;
    bool styled = false;
    bool published = false;
    switch (group) {
    case CY_CLASSGROUP_COMPONENT:
        flags = CY_CLASSFLAG_COMPONENT;
        styled = published = true;
        break;
    case CY_CLASSGROUP_SUBCONTROL:
        flags = CY_CLASSFLAG_COMPONENT | CY_CLASSFLAG_SUBOBJECT;
        styled = true;
        break;
    case CY_CLASSGROUP_SUBOBJECT:
    case CY_CLASSGROUP_SUBOBJECT9:
        flags = CY_CLASSFLAG_SUBOBJECT;
        break;
    default:
        return;
    }
    classObject->SetClassFlags(classObject->GetClassFlags() | flags);
    if (styled)
        classObject->SetClassText(texts.styleName);
    if (published)
        if (Cy_ClassLookup* owner = Cy_ClassLookupOf(manager.GetOwner()))
            if (Cy_ClassNameSpace* nameSpace = owner->GetNameSpaceObject())
                nameSpace->AddSharedClassInfo(texts.name, classObject);
}

}  // namespace

// --- the platform library's tables -------------------------------------------------

// The platform library's classes publish themselves from their own files,
// at their places of the two tables (CY_PUBLISH_CLASS(Platform, ...) and
// CY_PUBLISH_CLASS(Style, ...); the style table is Cy_StyleClassTable's).
// A class that has not joined the library yet keeps its place here (name,
// status, group), so indexes and the kinds the tools read stay put, and
// registers nothing until it does.

uint32_t CyInnerClassAccess(int32_t status, uint32_t access)
{
    if ((status & 0x0F) == 1 || access > 1)
        return access;
    access += CY_CLASSACCESS_INNER;
    if ((status & 0xF0) == 0x10)
        access += CY_CLASSACCESS_INNER_SUB;
    return access;
}

int32_t CyGetInnerClassExports(plat::ModuleHandle module, Cy_InnerClassExports& exports)
{
    using Count = int32_t (*)();
    using Name = const char* (*)(int32_t);
    using Create = Cy_ClassObjectBase* (*)(int32_t);
    using Word = int32_t (*)(int32_t);
    exports.getCount = ExportOf<Count>(module, "GetInnerClassMapCount");
    exports.getName = ExportOf<Name>(module, "GetInnerClassName");
    exports.create = ExportOf<Create>(module, "CreateInnerClass");
    exports.getStatus = ExportOf<Word>(module, "GetInnerClassStatEx");
    exports.getGroup = ExportOf<Word>(module, "GetInnerClassGroup");
    return exports.getCount && exports.getName && exports.create && exports.getGroup ? 0 : -1;
}

namespace {

std::atomic<bool> g_registryNotes{false};

// A later library's class under a name another library holds is skipped
// (the first registration wins); each registry tells it once per name.
void ReportSkippedOnce(Cy_ClassObjectManager& manager, const char* name)
{
    if (manager.NoteSkippedClass(name) && g_registryNotes.load())
        CyDebugMsg("[registry] class %s is registered already; a later library's class of that name is skipped\n",
                   name);
}

}  // namespace

void CySetRegistryNotes(bool told)
{
    g_registryNotes.store(told);
}

bool CyRegistryNotesTold()
{
    return g_registryNotes.load();
}

int32_t CyRegisterInnerClasses(Cy_ClassObjectManager& manager, const Cy_InnerClassExports& exports)
{
    if (!exports.getCount || !exports.getName || !exports.create || !exports.getGroup)
        return -1;
    for (int32_t index = 0; index < exports.getCount(); ++index) {
        const char* name = exports.getName(index);
        if (!name)
            continue;
        if (const Cy_ClassObjectBase* held = manager.Find(name)) {
            // The same table offered again (a library without a table of
            // its own answers with a lower library's) is no conflict: its
            // row's name is the very text the held class object took from
            // it. The row's class object is not asked for.
            if (held->GetClassName() != name)
                ReportSkippedOnce(manager, name);
            continue;
        }
        Cy_ClassObjectBase* classObject = exports.create(index);
        if (!classObject)
            continue;
        // A class object that reads as the row already keeps its own text:
        // its instances' type code is that text's address.
        if (cy_strcmp(classObject->GetClassName(), name) != 0)
            classObject->SetClassName(name);
        if (exports.getStatus)
            classObject->SetStatus(CyInnerClassAccess(exports.getStatus(index), classObject->GetStatus()));
        // A platform class object is taken in as a copy of its own that
        // belongs to this registry and counts as a module class.
        Cy_ClassObjectBasePtr registered(classObject);
        if (classObject->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
            Cy_ClassObjectBase* clone = classObject->GetCloneObj();
            if (!clone)
                continue;
            registered = clone;
            static_cast<Cy_ClassObject*>(clone)->SetComponentType(CY_COMPTYPE_BIN);
            static_cast<Cy_ClassObject*>(clone)->SetOwningManager(&manager);
            classObject = clone;
        }
        // The registry's entry and its key share the process's one copy of
        // the row's name.
        const SharedRowTexts::Texts& texts = SharedRowTexts::Of(name);
        if (!manager.AddClassObject(texts.name, classObject))
            continue;
        ApplyGroup(manager, texts, classObject, exports.getGroup(index));
    }
    return 0;
}

const Cy_InnerClassExports& CyPlatformInnerClasses()
{
    static constexpr Cy_InnerClassExports exports = CY_PUBLISHED_CLASS_EXPORTS(Platform);
    return exports;
}

const char* CyPlatformClassTablesFault()
{
    if (const char* fault = CY_PUBLISHED_TABLE(Platform).Fault())
        return fault;
    return CyStyleClassTableFault();
}

CY_EXPORT_PUBLISHED_CLASSES(Platform)

extern "C" {

Cy_ClassObjectBase* GetStyleInnerClassbyID(Cy_PlatformGlobal* global, const char* name)
{
    Cy_ClassLookup* lookup = Cy_ClassLookupOf(global);
    return lookup ? lookup->GetClassObjectManager().Find(name) : nullptr;
}

}  // extern "C"
