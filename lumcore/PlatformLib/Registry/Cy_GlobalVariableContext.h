// The engine's reading of an application's global-variables document and
// the live store of its global values afterwards: named text variables,
// datasets, non-visual objects and images that every form of the
// application sees.
//
// Besides the ordinary variables it keeps the cookie variables, whose values
// travel with every HTTP request as cookies and are refreshed from the
// cookies of every response (CopyFromSharedVariableList before a request,
// CopyToSharedVariableList after it, both on transaction threads).
//
// Threads: the lock (re-entrant) guards the two variable lists, which the
// transaction threads and the UI thread share. The dataset, object and image
// lists belong to the UI thread and are not locked. A Cy_Variable pointer or
// a reference to a stored value is used only while the lock is held
// (FindVariable's answer too), since a transaction thread may replace the
// value or the list under it; code without the lock takes a copy
// (CopyVariableValue, GetVariable). Script reaches a cookie variable by
// name, never through a reference. The "all" collection reaches variables
// through Cy_VariantObject wrappers, which look the name up on each access
// and so never hold such a pointer. Objects are created with the lock free.
//
// A document is loaded like this:
//   1. under the lock both variable lists are taken out of the context;
//   2. the root's children are handled in order (Variable, Dataset, Images,
//      anything else an object of the class the element names); the first
//      that fails stops the walk;
//   3. the variables that were set before the load (the command line) are
//      put back over the document's, in their list order, so their values
//      win over "initval" while the document decides their list.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumdata/Cy_DatasetArray.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstdint>

class Cy_Dataset;
class Cy_PlatformGlobal;
class Cy_Service;
class Cy_XmlNode;

// Engine errors of the global variables.
enum : uint32_t {
    CY_ERR_OBJECT_CREATE_FAILED = 0x8001000Du,
    CY_ERR_CLASS_NOT_FOUND = 0x80010013u,
};

class Cy_GlobalVariableContext : public Cy_ContextObject {
    CY_DECLARE_TYPE()
public:
    Cy_GlobalVariableContext();
    ~Cy_GlobalVariableContext() override;

    const char* GetTypeName() const override;

    // --- the object interface -----------------------------------------------------
    // Null holder -1; an ordinary variable: a reference to its stored value
    // and 1; a cookie variable: its name and 257 (read and written by
    // name); a dataset, an image or an invisible object (in that order):
    // the object and 3; else -1.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // A variable: its value (a reference to an ordinary one when
    // byReference is non-zero) and 0; else a dataset 0, an image 3, an invisible object 0, each as the
    // object; nothing -5.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    using Cy_Object::SetVariable;
    // Sets an existing ordinary or cookie variable (ordinary first); 0, or
    // -5 when there is none.
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    // An object goes to the datasets, the images or the invisible objects
    // by its class, anything else becomes an ordinary variable (overwriting
    // one of that name) with a wrapper. flags has no effect. 0.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    // Removes the first of: a dataset, an invisible object, an image, a
    // variable of that name. 1 when something was removed.
    int32_t DelVariable(const Cy_XString& name) override;

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    // OnCreated of every dataset, then of every invisible object; 0.
    int32_t OnCreated() override;

    // --- loading ----------------------------------------------------------------------
    // Fetches and loads the document (see above). 0; -1 when no document
    // arrives, the root is not GlobalVariables, or a child fails.
    [[nodiscard]] int32_t LoadContextUrl(const Cy_XString& url, Cy_PlatformGlobal* global,
                                         Cy_Service* service) override;
    // Handles first and its following sibling elements; 0, or -1 at the
    // first that fails (the rest are not handled).
    [[nodiscard]] int32_t LoadContextNode(const Cy_XmlNode& first, Cy_PlatformGlobal* global);

    // Each builds one entry from one element, for the loader and the IDE.
    int32_t BuildVariable(const Cy_XmlNode& node);
    int32_t BuildDataset(const Cy_XmlNode& node, Cy_PlatformGlobal* global);
    int32_t BuildObject(const Cy_XmlNode& node);
    int32_t BuildImage(const Cy_XmlNode& node, Cy_PlatformGlobal* global);

    // --- look-ups ---------------------------------------------------------------------
    // The variable in the ordinary list, else in the cookie list, else null;
    // the pointer is for use under the lock (GetLock).
    Cy_Variable* FindVariable(const Cy_XString& name);
    // A copy of the variable's value taken under the lock: 0, or -5 when
    // there is no such variable.
    int32_t CopyVariableValue(const Cy_XString& name, Cy_Variant& out) const;
    bool IsCookieVariable(const Cy_XString& name) const;
    // False while no name can have gone into the cookie list.
    bool CookiesMayExist() const { return m_cookiesMayExist.load(std::memory_order_acquire); }
    // Whether GetObjectByName answers the name at all (with a holder).
    bool HoldsName(const Cy_XString& name) const;
    // A number that moves on after every change of the names the context
    // holds (in any of its lists), read before a HoldsName whose answer is
    // to be kept: while NamesUnchangedSince(that number), the answer
    // stands. Once a list has been handed out (the IDE's accessors below),
    // changes are no longer seen and the answer never stands.
    uint64_t NamesVersion() const { return m_namesVersion.load(std::memory_order_acquire); }
    bool NamesUnchangedSince(uint64_t version) const
    {
        return !m_listsHandedOut.load(std::memory_order_relaxed) && NamesVersion() == version;
    }
    // A listed dataset, else an invisible object of that name that is a
    // dataset, else null.
    Cy_Dataset* FindDatasetObject(const Cy_XString& name) const;
    Cy_Object* FindInvisibleObject(const Cy_XString& name) const;
    Cy_Image* GetImageUrlItem(const Cy_XString& name) const;

    // --- variables ----------------------------------------------------------------------
    // Replaces any variable of the name (and its "all" entry) by a new one
    // holding the text, in the cookie list when cookie is non-zero. 0.
    int32_t AddVariable(const Cy_XString& name, const Cy_XString& text, int cookie);
    // Sets the text in place where the name lives, except that cookie set
    // with update clear moves an ordinary variable to the cookie list, and
    // cookie and update both clear move a cookie variable to the ordinary
    // list; a new name goes where cookie says. -1 for an empty name, else 0.
    [[nodiscard]] int32_t AddAndUpdateVariable(const Cy_XString& name, const Cy_XString& text, int cookie, int update);
    // -1 when either list holds the name; else 1 when added (with a
    // wrapper), 0 when the add failed.
    [[nodiscard]] int32_t AddAndNoUpdateVariable(const Cy_XString& name, const Cy_Variant& value, int cookie);
    // -1 when the value was set in place in the list shared chooses; 1 when
    // the variable was added to that list (moved out of the other one); 0
    // when that failed.
    int32_t SetVariable(const Cy_XString& name, const Cy_XString& text, int shared);
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value, int shared);
    // Removes the name from the ordinary list, else from the cookie list; 1
    // when something was removed.
    int32_t DeleteVariable(const Cy_XString& name);
    int32_t DeleteNormalDatasetObject(const Cy_XString& name);
    int32_t DeleteInvisibleObject(const Cy_XString& name);
    int32_t DeleteImageUrl(const Cy_XString& name);

    // --- the cookie exchange ------------------------------------------------------------
    // Before a request: every named cookie variable is set into list (added
    // when missing); list's size.
    int32_t CopyFromSharedVariableList(Cy_VariableArray& list);
    // After a response: every named entry of list becomes the value of the
    // cookie variable of its name; with onlyExisting clear a missing one is
    // added. No wrapper is made. The cookie list's size.
    int32_t CopyToSharedVariableList(const Cy_VariableArray& list, int onlyExisting);

    void SetPlatformGlobal(Cy_PlatformGlobal* global) { m_global = global; }
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }

    // The lists themselves, for the IDE. The variable lists are read under
    // the lock (GetLock).
    Cy_VariableArray& GetGlobalVariable() { return HandedOut(m_variables); }
    Cy_VariableArray& GetCookieVariable()
    {
        NoteCookies();
        return HandedOut(m_cookies);
    }
    Cy_DatasetArray& GetDatasetList() { return HandedOut(m_datasets); }
    Cy_ObjectHashArray& GetInVisibleObjectList() { return HandedOut(m_objects); }
    Cy_ImageUrl& GetImageUrlList() { return HandedOut(m_images); }
    plat::CriticalSection& GetLock() const { return m_lock; }

private:
    Cy_Variable* FindVariableLocked(const char* name) const;
    // The list a name would be added to.
    Cy_VariableArray& ListOf(int cookie)
    {
        if (cookie)
            NoteCookies();
        return cookie ? m_cookies : m_variables;
    }
    // Called before a name may go into the cookie list (see m_cookiesMayExist).
    void NoteCookies() { m_cookiesMayExist.store(true, std::memory_order_release); }
    template <class List>
    List& HandedOut(List& list)
    {
        m_listsHandedOut.store(true, std::memory_order_relaxed);
        return list;
    }
    // Made first thing in each call that may change the names held: moves
    // the names version on as the call ends, after the change.
    struct NamesChange {
        explicit NamesChange(std::atomic<uint64_t>& version) : version(version) {}
        ~NamesChange() { version.fetch_add(1, std::memory_order_release); }
        NamesChange(const NamesChange&) = delete;
        NamesChange& operator=(const NamesChange&) = delete;
        std::atomic<uint64_t>& version;
    };
    // Enters a wrapper of the named variable into the "all" collection; an
    // existing entry stays.
    void OfferWrapper(const Cy_XString& name, int shared);
    // Whether the "all" entry of the name is a wrapper made by this context.
    bool IsOwnWrapper(const Cy_XString& name) const;
    int32_t SetVariableShared(const Cy_XString& name, const Cy_Variant& value, int shared);
    int32_t HandleChildren(const Cy_XmlNode& first, Cy_PlatformGlobal* global);
    void Report(uint32_t code, int line, const char* argument) const;

    Cy_VariableArray m_variables;
    Cy_VariableArray m_cookies;
    Cy_ObjectHashArray m_objects;
    Cy_DatasetArray m_datasets;
    Cy_ImageUrl m_images;
    Cy_PlatformGlobal* m_global = nullptr;
    mutable plat::CriticalSection m_lock;
    // Set for good before the first name goes into the cookie list (or the
    // list is handed out): until then IsCookieVariable, which the platform
    // global asks at every read and write of a name by a form's script,
    // answers without the lock. A cookie that arrives on a transfer thread
    // reaches the script's thread with the message that tells of it, and
    // the flag with it.
    std::atomic<bool> m_cookiesMayExist{false};
    // See NamesVersion; starts above 0, which no kept answer records.
    std::atomic<uint64_t> m_namesVersion{1};
    std::atomic<bool> m_listsHandedOut{false};
};
