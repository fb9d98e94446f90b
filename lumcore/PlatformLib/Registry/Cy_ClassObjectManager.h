// The class registry of one application: class objects by script class name.
//
// Entries are resource items (Cy_ResourceManager) whose object is a class
// object. An entry goes through these states:
//
//   1. absent
//   2. reserved: ready, no object yet; a request made it while it resolves
//      the name through the type definition and its module agent
//   3. registered: ready, holding its class object (counted)
//   4. released: its use count fell to 0 (ReleaseItem); a later lookup that
//      counts revives it
//
// A reservation that does not resolve is removed again, so a failed request
// leaves nothing behind. Lookups that count (AcquireClassObject, Request,
// AddClassObject of a name already present) add one use; Find, IsExist and
// the index look-ups count nothing. Names are exact and case-sensitive.
//
// Every look-up and change holds the manager's critical section, including
// the module look-up of a request, so classes of one application resolve one
// at a time. The section is re-entrant: a module that registers classes
// while one of its classes is requested calls back in on the same thread.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager.h"

#include <cstdint>
#include <set>
#include <string>

class Cy_PlatformGlobal;

class Cy_ClassObjectManager : public Cy_ResourceManager {
public:
    Cy_ClassObjectManager();
    ~Cy_ClassObjectManager() override;

    // The platform global whose registry this is, held counted; null lets
    // the present owner go.
    Cy_PlatformGlobal* GetOwner() const;
    void SetOwner(Cy_PlatformGlobal* owner);
    // Forgets the owner without releasing it: for an owner that is being
    // destroyed while it is still set.
    void DetachOwner(const Cy_PlatformGlobal* owner);

    // The registered class object of a name; null when the name has no live
    // entry or its entry holds no class object. Counts nothing. The object
    // stays valid while it is registered.
    Cy_ClassObjectBase* Find(const char* name) const;
    // The class object of the live entry at an insertion position, or null.
    Cy_ClassObjectBase* Find(int index) const;
    // Copies the name of the live entry at a position into name; 1, or 0
    // (name left alone) for a position outside the table.
    [[nodiscard]] int FindClassID(int index, Cy_XString& name) const;
    int32_t GetClassObjectCount() const;
    // 1 when a live entry holds exactly this object.
    int IsExist(const Cy_ClassObjectBase* classObject) const;
    // Removes every entry that holds this object, live or released, whatever
    // its use count; 0.
    int32_t DeleteClassObject(const Cy_ClassObjectBase* classObject);

    // Registers a class object under a name; 1 when the name holds a class
    // object afterwards, 0 for a null object or when memory runs out. A name
    // already registered keeps its object and gains one use.
    [[nodiscard]] int32_t AddClassObject(const char* name, Cy_ClassObjectBase* classObject);
    // The same, a new entry sharing the name's text rather than copying it:
    // registration makes one name per class for every registry it fills.
    [[nodiscard]] int32_t AddClassObject(const Cy_XString& name, Cy_ClassObjectBase* classObject);
    // Whether a later library's class skipped under name is news for this
    // registry: true the first time for each name, so the skip is told once.
    bool NoteSkippedClass(const char* name);

    // The class object for a name, counted. typeDefinition names the type
    // definition that may list the name as a component (empty: the owner's
    // own). With onlyExisting 0 a name nobody registered is resolved through
    // the owner's type definition and module agent; otherwise only
    // registered and released classes are found. Null without an owner.
    Cy_ClassObjectBase* Request(const char* name, const char* typeDefinition, int onlyExisting);
    // The same for a name that is not empty, sharing the texts given rather
    // than copying them: a form asks this for every name its script reads
    // that nothing nearer answers.
    Cy_ClassObjectBase* Request(const Cy_XString& name, const Cy_XString& typeDefinition, int onlyExisting);
    // For a caller that remembers that Request(name, typeDefinition, 1)
    // finds no class (a script's global name read at its site): whether it
    // finds none now through no component class of the type definition,
    // the live and released names watching their names from then on
    // (WatchesUnlisted). While those names stand, no component class of
    // the name in the type definition tells it again.
    bool WatchNoClass(const Cy_XString& name, const Cy_XString& typeDefinition);
    using Cy_ResourceManager::Request;

    // The look-up that counts: a ready live entry gains one use and gives
    // its object (null while reserved); a released entry is revived. Without
    // either, onlyExisting 0 reserves the name. Null when no object is there.
    Cy_ClassObjectBase* AcquireClassObject(const char* name, int onlyExisting);

    // Resolves a reserved name through the module agent of a platform
    // global: the agent's class object is stored in the reservation and
    // published to the owner's name space. Without a reservation, or when
    // nothing resolves it, the name's entry is removed and the result null.
    Cy_ClassObjectBase* RequestFromModule(const char* key, const char* typeDefinition, Cy_PlatformGlobal* global);

    // The class of a form definition loaded from a URL: the class
    // registered under newName (counted), else a clone of baseName's class
    // registered there, typed BIN, with the module agent of the type
    // definition and this registry as its manager. Null when baseName has
    // no platform class object (reported, 0x80010015, when a platform
    // global is given).
    Cy_ClassObjectBase* DeriveClassObject(const char* baseName, const char* newName, const char* typeDefinition,
                                          Cy_PlatformGlobal* global);

    // The key a requested name is registered under when the type definition
    // does not list it: a leading "lumetra." is dropped and "NormalDataset"
    // reads as "Dataset", but only when the built-in component table knows
    // the shortened name; otherwise the name itself.
    static Cy_XString BuiltinClassKey(const char* name);
    // The same for a name that is not empty: the name itself shared when it
    // is the key.
    static Cy_XString BuiltinClassKey(const Cy_XString& name);

protected:
    Cy_ResourceItem* CreateItem() override;

private:
    std::set<std::string> m_skippedClasses;
    static Cy_ClassObjectBase* AsClassObject(const Cy_ResourceItem* item);
    Cy_ClassObjectBase* AcquireLocked(const char* name, int onlyExisting) LUM_REQUIRES(m_lock);
    // AddClassObject's work; shared, when given, is the text of name.
    int32_t AddLocked(const char* name, const Cy_XString* shared, Cy_ClassObjectBase* classObject)
        LUM_REQUIRES(m_lock);
    Cy_ClassObjectBase* RequestFromModuleLocked(const char* key, const char* typeDefinition,
                                                Cy_PlatformGlobal* global) LUM_REQUIRES(m_lock);

    Cy_PlatformGlobal* m_owner LUM_GUARDED_BY(m_lock) = nullptr;  // counted
    // The names whose module resolution is under way on the holding thread.
    std::set<std::string> m_resolving LUM_GUARDED_BY(m_lock);
};
