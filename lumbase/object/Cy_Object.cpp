// The object root: pool storage, reference counts, type identity and the
// default behaviour of its virtual operations (script member access is in
// Cy_MemberAccess.cpp, the default script-class object in
// Cy_ClassObjectBase.cpp).
#include "lumbase/object/Cy_Object.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_PropBinder.h"
#include "lumbase/value/Cy_Variant.h"
#include "lummempool/CyMemPool.h"
#include "object/Cy_BlockCache_p.h"

#include <cstdlib>

// Gives script-visible objects their storage and their fallback behaviour. Cached storage goes
// through a per-thread block cache that is drained to the pool when the thread or the library
// ends, while other objects use the pool directly. When the last reference goes, DeleteOrWait
// deletes the object or, if deletions on the thread are nested too deep, queues it for the
// outermost one to finish. The virtual defaults describe an object without name, parent, children
// or super object; those that do real work reach their answer through other virtuals, so a class
// changes them by overriding the small accessors.
constinit thread_local lum::BlockCache lum::t_blocks;

namespace {

// Returns the thread's kept blocks to the pool when the thread ends; blocks
// freed after that go straight back.
struct BlockCacheEnd {
    // The thread-local is looked up when this runs, so it drains the cache of whichever thread is
    // executing the destructor, for the per-thread instance and the global one alike.
    ~BlockCacheEnd()
    {
        lum::t_blocks.Drain([](void* block) { CyMemFree(block); }, true);
    }
};

// The thread that ends the process may first free blocks while static
// objects go, after its thread-local ends have run (one armed then would
// never run): this library's own end closes that thread's cache instead.
BlockCacheEnd g_processEnd;

}  // namespace

void lum::ArmBlockCacheEnd(lum::BlockCache& cache)
{
    // Passing this declaration for the first time on a thread registers the destructor for that
    // thread's end. It drains t_blocks, not the argument, so cache has to be the calling thread's
    // own.
    static thread_local BlockCacheEnd end;
    (void)end;
    cache.m_armed = true;
}

void* Cy_BufferItem::operator new(size_t size) noexcept
{
    return CyMemAlloc(size);
}

void Cy_BufferItem::operator delete(void* block) noexcept
{
    CyMemFree(block);
}

void* Cy_CachedStorage::Allocate(size_t size) noexcept
{
    return lum::AllocateCached(size);
}

// The virtual destructor makes delete pick the operator of the object's real class, so the size
// that arrives here is that class's size even when the delete goes through a Cy_Object pointer.
void Cy_CachedStorage::Free(void* block, size_t size) noexcept
{
    lum::FreeCached(block, size);
}

const char* Cy_Object::_TypeName()
{
    static const char typeName[] = "Object";
    return typeName;
}

// The code is an address, so it identifies a class only within the running process and must not be
// stored or sent elsewhere.
uintptr_t Cy_Object::_TypeCode()
{
    return reinterpret_cast<uintptr_t>(_TypeName());
}

int Cy_Object::CompareName(const char* name) const
{
    return cy_strcmp(GetName(), name);
}

// Follows the derived links until one is null or points to itself, and answers this object when
// there is none. A longer loop is ended by the step bound: if A and B name each other, 1024 steps
// from A end on A again.
Cy_Object* Cy_Object::GetDelegateObject() const
{
    const Cy_Object* object = this;
    // A chain that loops back would never end: stop at a repeat.
    for (int steps = 0; steps < 1024; ++steps) {
        Cy_Object* derived = object->GetDerivedObject();
        if (!derived || derived == object)
            break;
        object = derived;
    }
    return const_cast<Cy_Object*>(object);
}

const char* Cy_Object::GetTypeName() const
{
    return "Object";
}

int Cy_Object::IsInstanceOf(uintptr_t code) const
{
    return code == _TypeCode() ? 1 : 0;
}

// Names are compared as text, so two classes with the same name both match here although their
// codes differ. A null or empty name matches nothing at this end of the chain.
int Cy_Object::IsInstanceOf(const char* name) const
{
    return name && *name && cy_strcmp(name, _TypeName()) == 0 ? 1 : 0;
}

int Cy_Object::IsDerivedFrom(uintptr_t code) const
{
    if (IsInstanceOf(code))
        return 1;
    // The native chain has already failed, so the question moves to the script-level super object,
    // which tests its own native chain and then its own super. The test against this keeps an
    // object that is its own super from recursing without end.
    const Cy_Object* super = GetSuperObject();
    return super && super != this ? super->IsDerivedFrom(code) : 0;
}

int Cy_Object::IsDerivedFrom(const char* name) const
{
    if (IsInstanceOf(name))
        return 1;
    const Cy_Object* super = GetSuperObject();
    return super && super != this ? super->IsDerivedFrom(name) : 0;
}

int Cy_Object::IsContext() const { return 0; }
void Cy_Object::FromObject(const Cy_Object*) {}

// Goes through the virtual ConvToString, so a class that overrides only that also changes its
// value and number forms. out is written only when the result is 1.
int Cy_Object::ConvToValue(Cy_Variant& out) const
{
    Cy_XString text;
    const int result = ConvToString(text);
    if (result == 1)
        out.Set(text);
    return result;
}

int Cy_Object::ConvToNumber(Cy_Variant& out) const
{
    return ConvToValue(out);
}

int Cy_Object::ConvToString(Cy_XString& out) const
{
    Cy_XString text("[object ");
    text += GetTypeName();
    text += "]";
    out = text;
    return 1;
}

int Cy_Object::ConvToLocaleString(Cy_XString& out, const char*) const
{
    return ConvToString(out);
}

int Cy_Object::ConvToStream(Cy_Buffer&) const { return 0; }

// By default the only variables are child objects, found by id. When there is no such child, out
// keeps what it held.
int32_t Cy_Object::GetVariable(const Cy_XString& name, Cy_Variant& out, int) const
{
    Cy_Object* child = GetChildObject(name.GetString());
    if (!child)
        return CY_NO_VARIABLE;
    out.SetObjectValue(child, 0);
    return CY_OK;
}

int32_t Cy_Object::SetVariable(const Cy_XString&, const Cy_Variant&) { return CY_NO_VARIABLE; }

// Both shorter forms end in the three-argument virtual, so a class that stores variables needs to
// override just that one.
int32_t Cy_Object::AddVariable(const Cy_XString& name)
{
    return AddVariable(name, Cy_Variant::_CyNullVariant, 0);
}

int32_t Cy_Object::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return AddVariable(name, value, 0);
}

int32_t Cy_Object::AddVariable(const Cy_XString&, const Cy_Variant&, int) { return CY_NO_VARIABLE; }
int32_t Cy_Object::DelVariable(const Cy_XString&) { return CY_NO_VARIABLE; }
int32_t Cy_Object::LoadContents(Cy_XmlNode&) { return CY_OK; }

Cy_Object* Cy_Object::CreateChildObject(const char* type)
{
    // Up the parent chain; a chain that loops back ends the search.
    Cy_Object* parent = GetParentObject();
    for (int steps = 0; parent && parent != this && steps < 1024; ++steps) {
        // The first ancestor that returns an object wins; null at the end means that none could
        // make this type.
        if (Cy_Object* created = parent->CreateChildObject(type))
            return created;
        parent = parent->GetParentObject();
    }
    return nullptr;
}

Cy_Object* Cy_Object::GetParentObject() const { return nullptr; }
void Cy_Object::SetParentObject(const Cy_Object*) {}
// The child defaults agree with each other: count 0, null lookups, CY_NOT_FOUND for changes. A
// container has to override GetChildCount and GetChildObjectID together, because GetNextEnumerable
// takes its bound from one and its names from the other.
Cy_Object* Cy_Object::GetChildObject(const char*) const { return nullptr; }
const char* Cy_Object::GetChildObjectID(int) const { return nullptr; }
int Cy_Object::AddChild(const char*, Cy_Object*) { return CY_NOT_FOUND; }
Cy_Object* Cy_Object::GetChild(int) const { return nullptr; }
int Cy_Object::GetChildPos(const Cy_Object*) const { return CY_NOT_FOUND; }
int Cy_Object::GetChildCount() const { return 0; }
int32_t Cy_Object::DeleteChild(const Cy_Object*) { return CY_NOT_FOUND; }
int32_t Cy_Object::DeleteChild(int) { return CY_NOT_FOUND; }
int Cy_Object::GetTabOrder() const { return -1; }
int Cy_Object::GetZOrder() const { return -1; }
int32_t Cy_Object::SetTabOrder(int) { return CY_NOT_FOUND; }
int32_t Cy_Object::SetZOrder(int) { return CY_NOT_FOUND; }
int Cy_Object::IsUrlLoaded() const { return 0; }
int Cy_Object::IsValidBase() const { return 0; }
Cy_Object* Cy_Object::GetCanvas() { return nullptr; }
int Cy_Object::IsShouldTerminate() const { return 0; }
void Cy_Object::TerminateScript() {}
int Cy_Object::NotifyBindColumn(Cy_XString, Cy_Object*, int, int, int) { return 0; }
Cy_Variant Cy_Object::GetBindableProperties() { return Cy_Variant::_CyNullVariant; }
// Null here ends the super walks of IsDerivedFrom, ImplementCanvas and ProcessMessageMap.
Cy_Object* Cy_Object::GetSuperObject() const { return nullptr; }
void Cy_Object::SetSuperObject(const Cy_Object*) {}
Cy_ClassObjectBase* Cy_Object::GetClassObjectBase() const { return nullptr; }
void Cy_Object::SetClassObjectBase(const Cy_ClassObjectBase*) {}
Cy_Object* Cy_Object::GetRunBaseObject() const { return nullptr; }
void Cy_Object::SetRunBaseObject(Cy_Object*) {}
Cy_BindEvent* Cy_Object::GetBindEvent() const { return nullptr; }
void Cy_Object::SetBindEvent(const Cy_BindEvent*) {}

int32_t Cy_Object::ImplementCanvas(const Cy_PVOIDArray& canvases)
{
    // The super object's result is dropped, so the answer is CY_OK whatever it reports.
    if (Cy_Object* super = GetSuperObject(); super && super != this)
        super->ImplementCanvas(canvases);
    return CY_OK;
}

Cy_Object* Cy_Object::GetRootObject() const { return const_cast<Cy_Object*>(this); }
Cy_Object* Cy_Object::GetModuleContext() const { return nullptr; }
void Cy_Object::SetModuleContext(Cy_Object*) {}
void* Cy_Object::GetInnerObject() const { return nullptr; }
Cy_Object* Cy_Object::GetDerivedObject() const { return nullptr; }
void Cy_Object::SetDerivedObject(const Cy_Object*) {}
Cy_Object* Cy_Object::GetReferenceForm() const { return nullptr; }
const char* Cy_Object::GetName() const { return nullptr; }
void Cy_Object::SetName(const char*) {}
int32_t Cy_Object::SetInit(const Cy_Variant*, int, Cy_Variant&) { return CY_OK; }
int Cy_Object::IsAvailable() const { return 0; }
int Cy_Object::HasCanvas() { return 0; }

namespace {

// How deep this thread is in nested deletions, and the objects that wait
// for the outermost one to end (deleted last in, first out). Plain words
// only, so that nothing of it is torn down when the thread ends; the list's
// block goes as soon as the wait is over.
struct WaitingDeletions {
    // Allocated with realloc and null whenever nothing has had to wait. The objects listed have no
    // holders left but are still fully constructed.
    Cy_Object** items;
    int count;
    int capacity;
    int depth;
};
// Every deletion asks it; DeleteOrWait reaches it once and works on the
// reference.
thread_local WaitingDeletions t_deletions = {nullptr, 0, 0, 0};

// Queues the object, growing the list from 256 entries to 512 and so on. False means that nothing
// was queued and the caller still has to delete the object.
bool WaitForDeletion(Cy_Object* object)
{
    WaitingDeletions& w = t_deletions;
    if (w.count == w.capacity) {
        const int capacity = w.capacity ? w.capacity * 2 : 256;
        // The result goes to a local first: on failure realloc leaves the old block valid, and the
        // objects already waiting in it must not be lost.
        void* grown = std::realloc(w.items, size_t(capacity) * sizeof(Cy_Object*));
        if (!grown)
            return false;
        w.items = static_cast<Cy_Object**>(grown);
        w.capacity = capacity;
    }
    w.items[w.count++] = object;
    return true;
}

}  // namespace

// In a chain of 1000 objects, each holding the next, the 257th release finds depth 256 and waits.
// Once the first 256 have unwound, the outermost call deletes it at depth 1, and the 513th is the
// next to wait.
void Cy_Object::DeleteOrWait()
{
    WaitingDeletions& w = t_deletions;
    // Without room to wait in, the object is deleted here after all.
    if (w.depth >= kMaxNestedDeletions && WaitForDeletion(this))
        return;
    ++w.depth;
    delete this;
    if (w.depth == 1 && w.count > 0) {
        // count and items are read afresh on each pass, because a deletion here can queue more
        // objects and move the block. The index is lowered before the delete, so a newly queued
        // object takes the freed slot.
        while (w.count > 0)
            delete w.items[--w.count];
        std::free(w.items);
        // Pointer and capacity are reset together; a capacity left over would make WaitForDeletion
        // write through the null pointer.
        w.items = nullptr;
        w.capacity = 0;
    }
    // Lowered only after the list is empty. At depth 0 during the loop, an object released by a
    // waiting one would count as outermost and start draining the list itself, nesting again.
    --w.depth;
}

void Cy_Object::OnDestroy() {}
int32_t Cy_Object::OnCreated() { return CY_OK; }
Cy_Object* Cy_Object::GetGlobalObject() const { return nullptr; }

// Numbers properties first and children after them. Start with -1 and pass each answer back in; -2
// marks the end, and passing -2 in gives -2 again with an empty name.
int Cy_Object::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    if (index < -1) {
        name.Release();
        return -2;
    }
    const int properties = GetObjPropMapCount(), children = GetChildCount();
    int i = CyNextEnumerableProperty(*this, index + 1, visibleOnly ? uint32_t(0x10000u | 0x20000u | 0x80u) : 0u, name);
    if (i < properties)
        return i;
    // With 3 properties and i at 4, j starts at child 1; if that has an id, j is already 2 and the
    // answer is 3 + 2 - 1 = 4. Children without an id are skipped, so the indexes returned may
    // have gaps.
    for (int j = i - properties; j < children;) {
        const char* id = GetChildObjectID(j++);
        if (id) {
            name = id;
            return properties + j - 1;
        }
    }
    name.Release();
    return -2;
}

void Cy_Object::OnScriptErrorV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, int)
{
    // Only the code is recorded; the text and arguments are dropped, as in the two variants below.
    CySetLastManagedError(code, Cy_Variant::_CyNullVariant);
}

void Cy_Object::OnScriptErrorVV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, const Cy_Variant&,
                                int)
{
    CySetLastManagedError(code, Cy_Variant::_CyNullVariant);
}

void Cy_Object::OnScriptErrorVA(int code, const char*, int, const Cy_XString&, const Cy_VariantArray&, int)
{
    CySetLastManagedError(code, Cy_Variant::_CyNullVariant);
}

_MAP_OBJMESSAGE_INFO* Cy_Object::FindObjMessageInfo(int32_t) const { return nullptr; }
int32_t Cy_Object::MessageProc(int32_t, const Cy_Variant*, int, Cy_Variant&) { return CY_OK; }
void* Cy_Object::_GetMessageMap() const { return nullptr; }
void* Cy_Object::_GetMessageMap2() const { return nullptr; }

// Passes the message up the super chain. When no super object is left, the answer is CY_OK and
// handled stays as the caller set it, so the caller must initialise it.
int32_t Cy_Object::ProcessMessageMap(void* message, int& handled)
{
    Cy_Object* super = GetSuperObject();
    return super && super != this ? super->ProcessMessageMap(message, handled) : CY_OK;
}

int Cy_Object::ProcessPreTranslateMsg(void*) { return 0; }
int32_t Cy_Object::OnCreateCanvas(Cy_Object*, Cy_Object*) { return CY_OK; }
int32_t Cy_Object::OnCreateSubCanvas(Cy_Object*, Cy_Object*) { return CY_OK; }
int32_t Cy_Object::OnDestroyCanvas(Cy_Object*) { return CY_OK; }
int32_t Cy_Object::OnDestroySubCanvas(Cy_Object*) { return CY_OK; }
// Answers 1 without writing the references, so the caller's width and height keep their earlier
// values; GetNCSize does the same.
int Cy_Object::GetSize(int&, int&) const { return 1; }
int Cy_Object::GetNCSize(int&, int&, int&, int&) const { return 1; }
int32_t Cy_Object::_OnSetNCRegion(Cy_Canvas*, Cy_Painter*) { return CY_OK; }
int32_t Cy_Object::_OnSetRegion(Cy_Canvas*, Cy_Painter*) { return CY_OK; }
int32_t Cy_Object::_OnDrawNC(Cy_Canvas*, Cy_Painter*) { return CY_OK; }
int32_t Cy_Object::_OnDraw(Cy_Canvas*, Cy_Painter*) { return CY_OK; }
int32_t Cy_Object::_OnSetSkipRegion(Cy_Canvas*, Cy_Painter*) { return CY_OK; }
int32_t Cy_Object::SetOverrideMethods(Cy_Object*) { return CY_OK; }
void Cy_Object::Init() {}
void Cy_Object::SetDefault() {}
int Cy_Object::ChkDefault() const { return 1; }
int32_t Cy_Object::Load(const Cy_XString&, const Cy_XString&) { return CY_OK; }
int32_t Cy_Object::Save(Cy_XString&, const Cy_XString&) const { return CY_OK; }
int32_t Cy_Object::SerializeXML_StyleProperties(Cy_XmlNode* node) { return node ? CY_OK : CY_NOT_FOUND; }
int32_t Cy_Object::SerializeXML_Contents(Cy_XmlNode* node) { return node ? CY_OK : CY_NOT_FOUND; }
int Cy_Object::IsSameObject(const Cy_Object* other) const { return other == this ? 1 : 0; }
int32_t Cy_Object::method_getSetter(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyGetSetter(this, args, argc, result);
}
int32_t Cy_Object::method_getNumSetter(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyGetNumSetter(this, args, argc, result);
}
