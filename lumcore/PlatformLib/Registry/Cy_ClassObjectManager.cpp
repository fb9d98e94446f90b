// The class registry: registration, the counted look-ups with reservation
// and revival, and the resolution of unknown names through the owner.
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"

#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// The length leaves out the terminating zero that sizeof counts: nine bytes, so eight characters
// to compare and skip.
constexpr char kScriptPrefix[] = "lumetra.";
constexpr size_t kScriptPrefixLength = sizeof(kScriptPrefix) - 1;
constexpr char kSourceUnit[] = "..\\PlatformLib\\Cy_ClassObjectManager";
constexpr int32_t kNoComponentInfo = int32_t(0x80010015u);

}  // namespace

Cy_ClassObjectManager::Cy_ClassObjectManager() = default;

// The entries go first, while the owner is still counted; the owner's reference is given up last.
// After DetachOwner the pointer is null and nothing is released here.
Cy_ClassObjectManager::~Cy_ClassObjectManager()
{
    ResetContent();
    if (Cy_Object* owner = Cy_PlatformGlobalCast::AsObject(m_owner))
        owner->Release();
}

// The section covers only the read of the pointer. No reference is added for the caller.
Cy_PlatformGlobal* Cy_ClassObjectManager::GetOwner() const
{
    plat::CriticalSectionLock lock(m_lock);
    return m_owner;
}

void Cy_ClassObjectManager::SetOwner(Cy_PlatformGlobal* owner)
{
    Cy_PlatformGlobal* old = nullptr;
    {
        plat::CriticalSectionLock lock(m_lock);
        // Setting the same owner again leaves its count as it is.
        if (owner == m_owner)
            return;
        // The new owner is counted before it is stored, so the registry never holds an uncounted
        // pointer from here.
        if (Cy_Object* counted = Cy_PlatformGlobalCast::AsObject(owner))
            counted->AddRef();
        old = m_owner;
        m_owner = owner;
    }
    // Outside the section: the last release of an owner destroys the
    // platform global, and with it this registry.
    if (Cy_Object* counted = Cy_PlatformGlobalCast::AsObject(old))
        counted->Release();
}

// Drops the pointer without a Release, so neither a later SetOwner nor the destructor releases
// that owner again. An owner other than the current one changes nothing.
void Cy_ClassObjectManager::DetachOwner(const Cy_PlatformGlobal* owner)
{
    plat::CriticalSectionLock lock(m_lock);
    if (m_owner == owner)
        m_owner = nullptr;
}

// Null stands for three cases: no item, an item without an object (a reservation), and an object
// that is no class object. Callers that must tell a reservation from a missing entry look at the
// item itself.
Cy_ClassObjectBase* Cy_ClassObjectManager::AsClassObject(const Cy_ResourceItem* item)
{
    Cy_Object* object = item ? item->GetObject() : nullptr;
    return object && object->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()) ? static_cast<Cy_ClassObjectBase*>(object)
                                                                           : nullptr;
}

// A plain look: unlike AcquireClassObject it adds no use, revives nothing and reserves nothing. A
// reserved name gives null.
Cy_ClassObjectBase* Cy_ClassObjectManager::Find(const char* name) const
{
    plat::CriticalSectionLock lock(m_lock);
    return AsClassObject(LiveItem(name));
}

Cy_ClassObjectBase* Cy_ClassObjectManager::Find(int index) const
{
    plat::CriticalSectionLock lock(m_lock);
    return AsClassObject(LiveItemAt(index));
}

// Returns 1 with the name written, or 0 with name untouched when the index is out of range. With
// three live entries the valid indexes are 0 to 2; an index is good only until the registry next
// changes.
int Cy_ClassObjectManager::FindClassID(int index, Cy_XString& name) const
{
    plat::CriticalSectionLock lock(m_lock);
    if (index < 0 || index >= LiveCount())
        return 0;
    name = LiveNameAt(index);
    return 1;
}

// Reservations are live entries too, so they are counted although Find gives null for them.
int32_t Cy_ClassObjectManager::GetClassObjectCount() const
{
    plat::CriticalSectionLock lock(m_lock);
    return LiveCount();
}

int Cy_ClassObjectManager::IsExist(const Cy_ClassObjectBase* classObject) const
{
    plat::CriticalSectionLock lock(m_lock);
    for (int i = LiveCount() - 1; i >= 0; --i)
        if (LiveItemAt(i)->GetObject() == classObject)
            return 1;
    return 0;
}

int32_t Cy_ClassObjectManager::DeleteClassObject(const Cy_ClassObjectBase* classObject)
{
    plat::CriticalSectionLock lock(m_lock);
    // One object may be registered under several names, so the walk goes on after a match. Running
    // from the last index down keeps the indexes still to be visited valid after a removal.
    for (int i = LiveCount() - 1; i >= 0; --i)
        if (LiveItemAt(i)->GetObject() == classObject)
            RemoveLiveAt(i);
    // A deleted class must not come back through a later look-up either.
    ForgetReleasedObject(classObject);
    // The answer is 0 whether or not an entry matched.
    return 0;
}

Cy_ResourceItem* Cy_ClassObjectManager::CreateItem()
{
    return new Cy_ResourceItem;
}

Cy_ClassObjectBase* Cy_ClassObjectManager::AcquireClassObject(const char* name, int onlyExisting)
{
    plat::CriticalSectionLock lock(m_lock);
    return AcquireLocked(name, onlyExisting);
}

// Needs the section held. A ready live entry gains a use; one in another state gives null and
// gains none. Next a released entry is revived. Failing both, and with onlyExisting 0, the name is
// reserved and null returned, so the caller must then fill the entry or remove it, as
// RequestFromModuleLocked and DeriveClassObject do.
Cy_ClassObjectBase* Cy_ClassObjectManager::AcquireLocked(const char* name, int onlyExisting)
{
    if (Cy_ResourceItem* item = LiveItem(name)) {
        if (item->GetState() != CY_RESOURCE_READY)
            return nullptr;
        item->AddUse();
        return AsClassObject(item);
    }
    if (Cy_ResourceItem* item = Revive(name))
        return AsClassObject(item);
    if (onlyExisting)
        return nullptr;

    Cy_ResourceItemPtr item(CreateItem());
    if (!item)
        return nullptr;
    // This use belongs to the request that made the reservation: when the object is filled in
    // later, no further use is added for it.
    item->AddUse();
    item->SetName(name);
    // Ready but without an object is what marks a reservation. In any other state AddLocked would
    // refuse to fill it.
    item->SetState(CY_RESOURCE_READY);
    (void)InsertLive(name, item.Get());  // no memory: nothing reserved, and the resolution finds no entry
    return nullptr;
}

int32_t Cy_ClassObjectManager::AddClassObject(const char* name, Cy_ClassObjectBase* classObject)
{
    if (!classObject)
        return 0;
    plat::CriticalSectionLock lock(m_lock);
    return AddLocked(name, nullptr, classObject);
}

int32_t Cy_ClassObjectManager::AddClassObject(const Cy_XString& name, Cy_ClassObjectBase* classObject)
{
    if (!classObject)
        return 0;
    plat::CriticalSectionLock lock(m_lock);
    // The string itself is handed on beside its text so that a new entry can take its name from
    // it; an empty name goes in as plain "" instead.
    return name.IsEmpty() ? AddLocked("", nullptr, classObject) : AddLocked(name.GetString(), &name, classObject);
}

// Returns 1 when the name has a class afterwards, 0 when it could not be entered. A class already
// there wins: the answer is still 1, but classObject is not stored.
int32_t Cy_ClassObjectManager::AddLocked(const char* name, const Cy_XString* shared, Cy_ClassObjectBase* classObject)
{
    if (AcquireLocked(name, 1))
        return 1;

    if (Cy_ResourceItem* present = LiveItem(name)) {
        // A reservation still resolving takes the object: a module that
        // registers its classes while one of them is being requested must
        // not have that class dropped. An entry in another state is left to
        // whoever fills it.
        if (present->GetState() != CY_RESOURCE_READY || present->GetObject())
            return 0;
        // The AcquireLocked call above has already counted a use on this ready entry, so none is
        // added here.
        present->SetObject(classObject);
        return 1;
    }

    Cy_ResourceItemPtr item(CreateItem());
    if (!item)
        return 0;
    item->AddUse();
    item->SetState(CY_RESOURCE_READY);
    item->SetObject(classObject);
    if (shared) {
        item->SetNameText(*shared);
        return InsertLive(*shared, item.Get()) >= 0 ? 1 : 0;
    }
    item->SetName(name);
    return InsertLive(name, item.Get()) >= 0 ? 1 : 0;
}

// Strips the script prefix, takes the canonical spelling and keeps the result only if a module is
// listed for it. "lumetra.Button" becomes "Button" when Button has a module; otherwise the full
// name comes back, prefix included. Null is treated as "".
Cy_XString Cy_ClassObjectManager::BuiltinClassKey(const char* name)
{
    const char* rest = name ? name : "";
    if (std::strncmp(rest, kScriptPrefix, kScriptPrefixLength) == 0)
        rest += kScriptPrefixLength;
    rest = CanonicalBuiltinComponentName(rest);
    return Cy_XString(FindBuiltinComponentModule(rest)[0] ? rest : (name ? name : ""));
}

Cy_XString Cy_ClassObjectManager::BuiltinClassKey(const Cy_XString& name)
{
    const char* const text = name.GetString();
    const char* rest = text;
    if (std::strncmp(rest, kScriptPrefix, kScriptPrefixLength) == 0)
        rest += kScriptPrefixLength;
    rest = CanonicalBuiltinComponentName(rest);
    // This compares pointers, not text: an unchanged pointer means that nothing was stripped or
    // respelled, so name itself is returned without a module look-up or a new string.
    return rest != text && FindBuiltinComponentModule(rest)[0] ? Cy_XString(rest) : name;
}

// Resolves in a fixed order: the component class the type definition gives for the name, else the
// builtin key, then a live or revived entry under that key, and last the module. Null without a
// name or an owner.
Cy_ClassObjectBase* Cy_ClassObjectManager::Request(const Cy_XString& name, const Cy_XString& typeDefinition,
                                                   int onlyExisting)
{
    if (name.IsEmpty())
        return nullptr;
    plat::CriticalSectionLock lock(m_lock);
    Cy_ClassLookup* owner = Cy_ClassLookupOf(m_owner);
    if (!owner)
        return nullptr;
    const Cy_XString definition = typeDefinition.IsEmpty() ? owner->GetTypeDefinitionName() : typeDefinition;
    Cy_XString key = owner->FindComponentClassName(definition, name);
    if (key.IsEmpty())
        key = BuiltinClassKey(name);
    if (Cy_ClassObjectBase* found = AcquireLocked(key, onlyExisting))
        return found;
    // With onlyExisting set no reservation was made, so this step gives null unless an entry under
    // the key was already live.
    return RequestFromModuleLocked(key, typeDefinition.GetString(), m_owner);
}

bool Cy_ClassObjectManager::WatchNoClass(const Cy_XString& name, const Cy_XString& typeDefinition)
{
    if (name.IsEmpty())
        return false;
    plat::CriticalSectionLock lock(m_lock);
    Cy_ClassLookup* owner = Cy_ClassLookupOf(m_owner);
    if (!owner)
        return false;
    const Cy_XString definition = typeDefinition.IsEmpty() ? owner->GetTypeDefinitionName() : typeDefinition;
    // Request's key, when no component class has the name: the builtin one,
    // which the name alone decides.
    if (!owner->FindComponentClassName(definition, name).IsEmpty())
        return false;
    // The key must be derived exactly as Request derives it, or the watch would concern another
    // name than the one looked up.
    return WatchesUnlisted(BuiltinClassKey(name).GetString());
}

Cy_ClassObjectBase* Cy_ClassObjectManager::Request(const char* name, const char* typeDefinition, int onlyExisting)
{
    plat::CriticalSectionLock lock(m_lock);
    Cy_ClassLookup* owner = Cy_ClassLookupOf(m_owner);
    if (!owner)
        return nullptr;

    const Cy_XString requested(name);
    const Cy_XString definition =
        typeDefinition && *typeDefinition ? Cy_XString(typeDefinition) : owner->GetTypeDefinitionName();
    Cy_XString key = owner->FindComponentClassName(definition, requested);
    if (key.IsEmpty())
        key = BuiltinClassKey(name);

    if (Cy_ClassObjectBase* found = AcquireLocked(key, onlyExisting))
        return found;
    return RequestFromModuleLocked(key, typeDefinition, m_owner);
}

Cy_ClassObjectBase* Cy_ClassObjectManager::RequestFromModule(const char* key, const char* typeDefinition,
                                                             Cy_PlatformGlobal* global)
{
    plat::CriticalSectionLock lock(m_lock);
    return RequestFromModuleLocked(key, typeDefinition, global);
}

// Needs the section held and a live entry under key, usually the reservation AcquireLocked just
// made. Success fills that entry; failure removes it.
Cy_ClassObjectBase* Cy_ClassObjectManager::RequestFromModuleLocked(const char* key, const char* typeDefinition,
                                                                   Cy_PlatformGlobal* global)
{
    Cy_ResourceItem* present = LiveItem(key);
    if (!present)
        return nullptr;
    // Held: the module may register classes, this one among them, while it
    // makes the class object.
    Cy_ResourceItemPtr entry(present);
    if (Cy_ClassObjectBase* registered = AsClassObject(present))
        return registered;
    // A class that asks for itself while it is being made (a base class
    // chain that leads back to it) gets nothing; the outer request still
    // owns the reservation and fills or removes it.
    const std::string resolving(key ? key : "");
    if (!m_resolving.insert(resolving).second)
        return nullptr;
    // Takes the name out of the set on every way out, exceptions included. A name left behind
    // would be refused in all later requests.
    struct Done {
        std::set<std::string>& names;
        const std::string& name;
        ~Done() { names.erase(name); }
    } done{m_resolving, resolving};

    if (Cy_ClassLookup* lookup = Cy_ClassLookupOf(global)) {
        const Cy_XString definition =
            typeDefinition && *typeDefinition ? Cy_XString(typeDefinition) : lookup->GetTypeDefinitionName();
        const Cy_XString className(key);
        if (Cy_ClassObjectBase* made = lookup->GetModuleClassObject(definition, className)) {
            entry->SetObject(made);
            // The class information goes to the name space of the registry's own owner, which need
            // not be the global passed in.
            if (Cy_ClassLookup* owner = Cy_ClassLookupOf(m_owner))
                if (Cy_ClassNameSpace* nameSpace = owner->GetNameSpaceObject())
                    nameSpace->AddClassInfo(className, made);
            return made;
        }
    }
    // Without this the empty reservation would stay live under the name and count as an entry.
    RemoveLive(key);
    return nullptr;
}

Cy_ClassObjectBase* Cy_ClassObjectManager::DeriveClassObject(const char* baseName, const char* newName,
                                                             const char* typeDefinition, Cy_PlatformGlobal* global)
{
    plat::CriticalSectionLock lock(m_lock);
    // An existing class of the new name is returned as it is, whatever baseName says. Otherwise
    // the second call reserves the name; its null is expected, and LiveItem below shows whether
    // the reservation was made.
    if (Cy_ClassObjectBase* found = AcquireLocked(newName, 1))
        return found;
    (void)AcquireLocked(newName, 0);
    Cy_ResourceItem* reserved = LiveItem(newName);
    if (!reserved)
        return nullptr;
    const Cy_ResourceItemPtr entry(reserved);
    int line = 292;
    // Find enters the section again while it is held here, so the lock must be re-entrant. The
    // base must already be live, as no module is asked for it. A baseName equal to newName finds
    // only the empty reservation and fails.
    if (Cy_ClassObjectBase* base = Find(baseName)) {
        // A clone starts with count 0; this pointer keeps it alive until the entry takes it, and
        // disposes of it if it is not a Cy_ClassObject.
        Cy_ObjectPtrT<Cy_ClassObjectBase> clone(base->GetCloneObj());
        if (clone && clone->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
            auto* derived = static_cast<Cy_ClassObject*>(clone.Get());
            const Cy_XString definition(typeDefinition ? typeDefinition : "");
            Cy_ClassLookup* lookup = Cy_ClassLookupOf(global);
            derived->SetModuleAgent(lookup ? lookup->GetModuleAgent(definition) : nullptr);
            derived->SetComponentType(CY_COMPTYPE_BIN);
            derived->SetOwningManager(this);
            entry->SetObject(derived);
            return derived;
        }
        // The reported line tells the two failures apart: 285 when the base was found but gave no
        // usable clone, 292 when the base was not found.
        line = 285;
    }
    RemoveLive(newName);
    if (Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(global)) {
        const Cy_FmtArg args[] = {Cy_FmtArg(newName ? newName : "")};
        reporter->OnSystemError(0, kNoComponentInfo, nullptr, kSourceUnit, line, args);
    }
    return nullptr;
}

// True only the first time a name is noted: "A" gives true, then false from then on. Null gives
// false and is not stored.
bool Cy_ClassObjectManager::NoteSkippedClass(const char* name)
{
    plat::CriticalSectionLock lock(m_lock);
    return name && m_skippedClasses.insert(name).second;
}
