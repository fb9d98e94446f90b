// Cy_Object: the root of every script-visible object, its counted holder
// and the type-identity machinery every class uses.
//
// An object is created in storage from the memory pool (class-specific
// operator new) and freed by its own virtual destructor when the last
// reference goes, so any library may drop the last reference:
//
//   1. A constructor leaves the count at 0; the first holder takes it to 1.
//   2. AddRef is a locked increment; Release a locked decrement, and the
//      thread whose decrement reaches 0 or below deletes the object. Both
//      are inline: every holder in every library changes counts. An
//      increment orders nothing; the decrement is acquire-release, so
//      whatever any holder wrote happens before the deletion.
//   3. An owner that tears an object down calls OnDestroy() and then
//      SetParentObject(nullptr) before it drops its reference.
//
// Type identity: every class has a static _TypeName() (static text) and
// _TypeCode() (the address of that text). IsInstanceOf walks the native class
// chain by code or by name; IsDerivedFrom also asks the script-level super
// object. Classes declare it with CY_DECLARE_TYPE and define it with
// CY_IMPLEMENT_TYPE.
//
// The virtual operations are declared in one fixed order shared by every
// deriving library; most defaults are inert hooks for the window, drawing,
// loading and scripting layers.
#pragma once

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>

class Cy_Buffer;
class Cy_Variant;
class Cy_VariantArray;
class Cy_XmlNode;
class Cy_Canvas;
class Cy_Painter;
class Cy_PVOIDArray;
class Cy_BindEvent;
class Cy_ClassObjectBase;
class Cy_ObjectMapObject;
struct _MAP_OBJPROP_INFO;
struct _MAP_OBJMETHOD_INFO;
struct _MAP_OBJMESSAGE_INFO;
struct _OBJECTPROPINFO;
struct _OBJECTMETHODINFO;
struct _CY_FUNC_ARG_INFO;
template <class T>
class Cy_ObjectPtrT;
using Cy_ObjectMapPtr = Cy_ObjectPtrT<Cy_ObjectMapObject>;

// How a caller stands to the object whose member it asks for; the class
// object's access test decides what each relation may reach.
using CY_OBJECT_RELATION = int;

// The empty root: routes the storage of every object to the memory pool.
class Cy_BufferItem {
public:
    // Null when the pool is exhausted; the new-expression then yields null.
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    // Placement forms stay available for objects built in given storage.
    static void* operator new(size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

// Storage for the objects scripts make and drop by the thousand (plain
// objects and their member lists): small blocks freed on a thread are kept
// for that thread's next objects of their size (Cy_BlockCache_p.h), before
// the pool is asked. A class takes it with CY_CACHED_STORAGE(); its blocks
// must come from its own new-expressions, never from other storage.
struct Cy_CachedStorage {
    static void* Allocate(size_t size) noexcept;
    static void Free(void* block, size_t size) noexcept;
};

#define CY_CACHED_STORAGE()                                                                          \
    static void* operator new(size_t size) noexcept { return Cy_CachedStorage::Allocate(size); }   \
    static void operator delete(void* block, size_t size) noexcept { Cy_CachedStorage::Free(block, size); } \
    static void* operator new(size_t, void* where) noexcept { return where; }                       \
    static void operator delete(void*, void*) noexcept {}

// Declares the type identity of a class whose direct named base is Base.
#define CY_DECLARE_TYPE()                                 \
public:                                                   \
    static const char* _TypeName();                       \
    static uintptr_t _TypeCode();                         \
    int IsInstanceOf(uintptr_t code) const override;      \
    int IsInstanceOf(const char* name) const override;

// Defines it: the own name is tested first, then the base's chain.
// Defines it from a name with static storage: the own name is tested first,
// then the base's chain. Classes given the same name object share one code.
#define CY_IMPLEMENT_TYPE_WITH(Class, Base, nameObject)                                \
    const char* Class::_TypeName() { return nameObject; }                              \
    uintptr_t Class::_TypeCode() { return reinterpret_cast<uintptr_t>(_TypeName()); } \
    int Class::IsInstanceOf(uintptr_t code) const                                      \
    {                                                                                  \
        return code == _TypeCode() ? 1 : Base::IsInstanceOf(code);                     \
    }                                                                                  \
    int Class::IsInstanceOf(const char* typeName) const                                \
    {                                                                                  \
        return cy_strcmp(typeName, _TypeName()) == 0 ? 1 : Base::IsInstanceOf(typeName); \
    }

// Defines it from a literal kept in an array of the class's own, so that two
// classes whose names read alike still have distinct codes (the compiler
// would fold equal literals into one).
#define CY_IMPLEMENT_TYPE(Class, Base, literal)                      \
    CY_IMPLEMENT_TYPE_WITH(Class, Base, ([]() -> const char* {       \
                               static const char typeName[] = literal; \
                               return typeName;                       \
                           }()))

class Cy_Object : public Cy_BufferItem {
public:
    Cy_Object() = default;
    // Copying an object copies no count: the copy starts unheld.
    Cy_Object(const Cy_Object&) : m_refCount(0) {}
    Cy_Object& operator=(const Cy_Object&) { return *this; }

    static const char* _TypeName();
    static uintptr_t _TypeCode();
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    // Locked count changes; Release deletes at 0 or below and returns the
    // count after the decrement.
    int32_t AddRef() { return __atomic_add_fetch(&m_refCount, 1, __ATOMIC_RELAXED); }
    int32_t Release()
    {
        // The last holder needs no locked step: with the count at 1 no other
        // thread holds the object, so none can change the count meanwhile.
        if (__atomic_load_n(&m_refCount, __ATOMIC_ACQUIRE) == 1) {
            m_refCount = 0;
            DeleteOrWait();
            return 0;
        }
        const int32_t count = __atomic_sub_fetch(&m_refCount, 1, __ATOMIC_ACQ_REL);
        if (count <= 0)
            DeleteOrWait();
        return count;
    }
    // Deletions nested deeper than this on a thread (an object let go while
    // the one holding it is deleted, and so on down a chain) wait until the
    // outermost deletion is over, so that a chain of any length is let go
    // one link after another instead of running the native stack out.
    static constexpr int kMaxNestedDeletions = 256;
    int32_t GetRefCount() const { return __atomic_load_n(&m_refCount, __ATOMIC_ACQUIRE); }

private:
    // delete this, or a place in the thread's waiting deletions.
    void DeleteOrWait();

public:
    // The first count of an object made this instant on this thread and
    // given to nothing yet: no other thread can see it, so the count is a
    // plain store. Whatever hands the object on later orders that store.
    void TakeFirstCount() { __atomic_store_n(&m_refCount, 1, __ATOMIC_RELAXED); }

    int CompareName(const char* name) const;

    // Builds this object from a form-definition element: parent set, child
    // elements with attributes created and stored first, then the element's
    // own attributes applied. The result of the last call made (0 for none).
    int32_t LoadObject(Cy_Object* parent, Cy_XmlNode& node);
    // The most derived object reached through GetDerivedObject().
    Cy_Object* GetDelegateObject() const;

    // --- the virtual operations, in their fixed order ---------------------
    virtual ~Cy_Object() = default;
    virtual const char* GetTypeName() const;
    virtual int IsInstanceOf(uintptr_t code) const;
    virtual int IsInstanceOf(const char* name) const;
    virtual int IsDerivedFrom(uintptr_t code) const;
    virtual int IsDerivedFrom(const char* name) const;
    virtual int IsContext() const;
    virtual void FromObject(const Cy_Object* other);
    virtual int ConvToValue(Cy_Variant& out) const;
    virtual int ConvToNumber(Cy_Variant& out) const;
    virtual int ConvToString(Cy_XString& out) const;
    virtual int ConvToLocaleString(Cy_XString& out, const char* locale) const;
    virtual int ConvToStream(Cy_Buffer& out) const;

    // The description a name resolved to: a property or a method row.
    union _InvokeFuncInfo {
        _OBJECTPROPINFO* prop;
        _OBJECTMETHODINFO* method;
        void* any;
    };

    virtual int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                CY_OBJECT_RELATION relation) const;
    virtual int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const;
    virtual int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value);
    virtual int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result);
    // Handlers of member-bound property rows (CyMemberPropRow in
    // Cy_TypedInvoke.h): read and write the data member Member of the class
    // that owns the row.
    template <auto Member>
    int32_t GetBoundMember(Cy_Variant& out) const;
    template <auto Member>
    int32_t SetBoundMember(const Cy_Variant& value);
    // Handlers of rows that name their work instead of an accessor: Read is
    // an int32_t (*)(const Cy_Object&, Cy_Variant&), Write an
    // int32_t (*)(Cy_Object&, const Cy_Variant&); they answer what it answers.
    template <auto Read>
    int32_t GetThrough(Cy_Variant& out) const
    {
        return Read(*this, out);
    }
    template <auto Write>
    int32_t SetThrough(const Cy_Variant& value)
    {
        return Write(*this, value);
    }
    virtual int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const;
    virtual int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value);
    virtual int32_t AddVariable(const Cy_XString& name);
    virtual int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value);
    virtual int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags);
    virtual int32_t DelVariable(const Cy_XString& name);
    virtual int32_t LoadPropertyItem(const char* name, const char* value);
    virtual int32_t LoadChildItem(const char* id, Cy_XmlNode& node);
    virtual int32_t LoadContents(Cy_XmlNode& node);
    virtual Cy_Object* CreateChildObject(const char* type);
    virtual Cy_Object* GetParentObject() const;
    virtual void SetParentObject(const Cy_Object* parent);
    virtual Cy_Object* GetChildObject(const char* id) const;
    virtual const char* GetChildObjectID(int index) const;
    virtual int AddChild(const char* id, Cy_Object* child);
    virtual Cy_Object* GetChild(int index) const;
    virtual int GetChildPos(const Cy_Object* child) const;
    virtual int GetChildCount() const;
    virtual int32_t DeleteChild(const Cy_Object* child);
    virtual int32_t DeleteChild(int index);
    virtual int GetTabOrder() const;
    virtual int GetZOrder() const;
    virtual int32_t SetTabOrder(int order);
    virtual int32_t SetZOrder(int order);
    virtual int IsUrlLoaded() const;
    virtual int IsValidBase() const;
    virtual Cy_Object* GetCanvas();
    virtual int IsShouldTerminate() const;
    virtual void TerminateScript();
    virtual int NotifyBindColumn(Cy_XString columnId, Cy_Object* source, int a, int b, int c);
    virtual Cy_Variant GetBindableProperties();
    virtual Cy_Object* GetSuperObject() const;
    virtual void SetSuperObject(const Cy_Object* super);
    virtual Cy_ClassObjectBase* GetClassObjectBase() const;
    virtual void SetClassObjectBase(const Cy_ClassObjectBase* classObject);
    virtual Cy_Object* GetRunBaseObject() const;
    virtual void SetRunBaseObject(Cy_Object* base);
    virtual Cy_BindEvent* GetBindEvent() const;
    virtual void SetBindEvent(const Cy_BindEvent* bind);
    virtual int32_t ImplementCanvas(const Cy_PVOIDArray& canvases);
    virtual Cy_ClassObjectBase* CreateUserClassObject(const char* name);
    virtual Cy_Object* GetRootObject() const;
    virtual Cy_Object* GetModuleContext() const;
    virtual void SetModuleContext(Cy_Object* context);
    virtual void* GetInnerObject() const;
    virtual Cy_Object* GetDerivedObject() const;
    virtual void SetDerivedObject(const Cy_Object* derived);
    virtual Cy_Object* GetReferenceForm() const;
    virtual const char* GetName() const;
    virtual void SetName(const char* name);
    virtual int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int IsAvailable() const;
    virtual int HasCanvas();

protected:
    virtual int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc);
    virtual void OnDestroy();
    virtual int32_t OnCreated();

public:
    virtual Cy_Object* GetGlobalObject() const;
    virtual int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const;
    virtual void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& text, const Cy_Variant& arg,
                                int flags);
    virtual void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& text,
                                 const Cy_Variant& first, const Cy_Variant& second, int flags);
    virtual void OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& text,
                                 const Cy_VariantArray& args, int flags);
    virtual int GetObjPropMapCount() const;
    virtual const Cy_ObjectMapPtr& GetObjPropertyMap() const;
    virtual _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const;
    virtual _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const;
    virtual int GetObjMethodMapCount() const;
    virtual const Cy_ObjectMapPtr& GetObjMethodMap() const;
    virtual _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const;
    virtual _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const;
    virtual _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t id) const;

protected:
    virtual int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result);

public:
    virtual int32_t InvokeGetProperty(_OBJECTPROPINFO* info, Cy_Variant& out) const;
    virtual int32_t InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value);
    virtual int32_t InvokeMethod(_OBJECTMETHODINFO* info, const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    virtual void* _GetMessageMap() const;
    virtual void* _GetMessageMap2() const;

public:
    virtual int32_t ProcessMessageMap(void* message, int& handled);
    virtual int ProcessPreTranslateMsg(void* message);
    virtual int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent);
    virtual int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent);
    virtual int32_t OnDestroyCanvas(Cy_Object* canvas);
    virtual int32_t OnDestroySubCanvas(Cy_Object* canvas);
    virtual int GetSize(int& width, int& height) const;
    virtual int GetNCSize(int& left, int& top, int& right, int& bottom) const;
    virtual int32_t _OnSetNCRegion(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int32_t _OnSetRegion(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int32_t _OnDrawNC(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int32_t _OnSetSkipRegion(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int32_t SetOverrideMethods(Cy_Object* source);
    virtual void Init();
    virtual void SetDefault();
    virtual int ChkDefault() const;
    virtual int32_t Load(const Cy_XString& text, const Cy_XString& base);
    virtual int32_t Load(const Cy_XString& text);
    virtual int32_t Save(Cy_XString& out, const Cy_XString& base) const;
    virtual int32_t Save(Cy_XString& out) const;
    virtual int32_t SerializeXML(Cy_XmlNode* node);
    virtual int32_t SerializeXML_Properties(Cy_XmlNode* node);
    virtual int32_t SerializeXML_ChildObject(Cy_XmlNode* node, const Cy_XString& id, Cy_Object* child, int withId);
    virtual int32_t SerializeXML_StyleProperties(Cy_XmlNode* node);
    virtual int32_t SerializeXML_Contents(Cy_XmlNode* node);
    virtual int IsSameObject(const Cy_Object* other) const;
    virtual int32_t method_getSetter(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t method_getNumSetter(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Owners tear objects down through these (see the protocol above).
    void Destroy() { OnDestroy(); }
    // Owners that make an object themselves (`new` of a script class, a
    // script instance making its super object) set it up through this.
    int32_t RunOnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
    {
        return OnCreate(parent, node, args, argc);
    }
    // Tells an object that it and its canvas exist (a window attaching its
    // root canvas asks this of the canvas's object).
    int32_t RunOnCreated() { return OnCreated(); }

    // Dispatches a numeric message to its message row's method, or else to
    // MessageProc; the handler's answer lands in result. Always 0.
    int32_t TranslateObjectMessage(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The call words the declared arguments of a typed member take (a double
    // two); more than 16 for a description that declares more than 16
    // arguments or a negative count.
    int GetCallStackSize(const _CY_FUNC_ARG_INFO& argInfo) const;

private:
    volatile int32_t m_refCount = 0;
};

// The object as a T when it is an instance of T's native class (or one
// derived from it); null for null or any other object.
template <class T>
T* CyObjectAs(Cy_Object* object)
{
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

// The counted holder of an object (null allowed).
template <class T>
class Cy_ObjectPtrT {
public:
    Cy_ObjectPtrT() = default;
    Cy_ObjectPtrT(T* object) : m_object(object) { AddRefObject(); }
    Cy_ObjectPtrT(const Cy_ObjectPtrT& other) : m_object(other.m_object) { AddRefObject(); }
    Cy_ObjectPtrT(Cy_ObjectPtrT&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    ~Cy_ObjectPtrT() { Release(); }

    // The holder of an object made this instant and given to nothing yet,
    // whose first count is a plain store (Cy_Object::TakeFirstCount).
    static Cy_ObjectPtrT Fresh(T* object)
    {
        Cy_ObjectPtrT held;
        if (object) {
            static_cast<Cy_Object*>(object)->TakeFirstCount();
            held.m_object = object;
        }
        return held;
    }

    Cy_ObjectPtrT& operator=(const Cy_ObjectPtrT& other)
    {
        Reset(other.m_object);
        return *this;
    }
    Cy_ObjectPtrT& operator=(Cy_ObjectPtrT&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }
    Cy_ObjectPtrT& operator=(T* object)
    {
        Reset(object);
        return *this;
    }

    // Nothing happens for the held pointer; otherwise the new one is taken
    // first and the old one released after, so an object that holds its own
    // replacement survives.
    void Reset(T* object)
    {
        if (object == m_object)
            return;
        T* old = m_object;
        m_object = object;
        AddRefObject();
        if (old)
            static_cast<Cy_Object*>(old)->Release();
    }

    void Release()
    {
        T* old = m_object;
        m_object = nullptr;
        if (old)
            static_cast<Cy_Object*>(old)->Release();
    }

    // Hands the held count over to the caller, which lets it go later; the
    // holder is left empty.
    T* Detach()
    {
        T* const object = m_object;
        m_object = nullptr;
        return object;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    bool IsNull() const { return m_object == nullptr; }

private:
    void AddRefObject()
    {
        if (m_object)
            static_cast<Cy_Object*>(m_object)->AddRef();
    }

    T* m_object = nullptr;
};

using Cy_ObjectPtr = Cy_ObjectPtrT<Cy_Object>;
