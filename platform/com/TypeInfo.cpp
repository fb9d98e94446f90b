// The type-library and type-info objects over registered tables, and
// LoadTypeLib.
#include "platform/com/TypeInfo.h"

#include "platform/com/OlePicture.h"

#include "com/ClassRegistry_p.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

// Turns registered tables into COM type-information objects. Registration stores a copy of a table
// in a process-wide map under a mutex; LoadTypeLib shares that copy and builds a library object
// with one type-info object per row. Those objects answer by reading the rows directly. The
// descriptions they hand out are built per call in a heap store, which is kept until its release
// call or the end of the library.
constexpr char16_t kInprocPrefix[] = u"inproc:";

// Guards Libraries() and must be held for any use of the map. As a function-local static it is
// built on first use, so registering works even while other static objects are being initialised.
std::mutex& LibraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Keyed by the bare library name, case included, without the "inproc:" prefix.
std::map<std::u16string, std::shared_ptr<const ComTypeLibTable>>& Libraries()
{
    static std::map<std::u16string, std::shared_ptr<const ComTypeLibTable>> libraries;
    return libraries;
}

// Folds ASCII A to Z only: 'Q' becomes 'q', while an accented capital stays as it is and matches
// only itself.
char16_t FoldCase(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
}

bool EqualNoCase(const std::u16string& a, const char16_t* b)
{
    size_t i = 0;
    for (; i < a.size(); ++i) {
        // A terminator in b ends the walk before anything past it is read: "Play" against "Pl"
        // stops at index 2.
        if (!b[i] || FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    }
    // Both must end together: "Play" against "Playing" fails here, as b[4] is 'i'.
    return b[i] == 0;
}

// The caller owns the result and frees it with SysFreeString; the callers here take null as out of
// memory.
BSTR CopyText(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

// What one handed-out description owns; freed by its Release call.
struct DescriptionStore {
    // A deque, as emplace_back leaves its earlier elements where they are; in a growing vector the
    // lptdesc pointers between links would dangle.
    std::deque<TYPEDESC> chain;
    std::vector<ELEMDESC> params;
    FUNCDESC func {};
    VARDESC var {};
    VARIANT value {};
    TYPEATTR attributes {};
};

// Writes shape into out as a chain with one VT_PTR link per pointer level and the real type at the
// end. With an empty chain, pointers 2 and VT_I4, out is VT_PTR to chain[0], which is VT_PTR to
// chain[1], which is VT_I4. The level is a separate argument so that each step can pass one less
// while shape stays const.
void BuildTypeDesc(const ComTypeShape& shape, DescriptionStore& store, TYPEDESC& out, int pointers)
{
    if (pointers > 0) {
        out.vt = VT_PTR;
        TYPEDESC& inner = store.chain.emplace_back();
        out.lptdesc = &inner;
        BuildTypeDesc(shape, store, inner, pointers - 1);
        return;
    }
    out.vt = shape.vt;
    // hreftype and lptdesc share a union, so only the one that vt calls for is set.
    if (shape.vt == VT_USERDEFINED)
        out.hreftype = shape.ref;
    else
        out.lptdesc = nullptr;
}

class TypeLibrary;

// Answers for one row of the table. It holds plain references to the library and the row; both
// stay valid because the library owns this object and keeps the table alive.
class TypeInfoObject final : public ITypeInfo {
public:
    TypeInfoObject(TypeLibrary& library, UINT index, const ComTypeRow& row)
        : m_library(library), m_index(index), m_row(row)
    {
    }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetTypeAttr(TYPEATTR** attributes) override;
    HRESULT GetFuncDesc(UINT index, FUNCDESC** description) override;
    HRESULT GetVarDesc(UINT index, VARDESC** description) override;
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) override;
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override;
    HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) override;
    HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override;
    HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) override;
    void ReleaseTypeAttr(TYPEATTR* attributes) override { Drop(attributes); }
    void ReleaseFuncDesc(FUNCDESC* description) override { Drop(description); }
    void ReleaseVarDesc(VARDESC* description) override { Drop(description); }

private:
    // Takes ownership of a store under the address handed to the caller, which the release calls
    // pass back as the key. Moving the unique_ptr doesn't move the store itself, so that address
    // stays good.
    DescriptionStore* Keep(std::unique_ptr<DescriptionStore> store, const void* key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        DescriptionStore* kept = store.get();
        m_held[key] = std::move(store);
        return kept;
    }
    // Serves all three release calls, as the address alone finds the store. Null, or an address
    // not held, erases nothing.
    void Drop(const void* key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.erase(key);
    }

    TypeLibrary& m_library;
    UINT m_index;
    const ComTypeRow& m_row;
    std::mutex m_mutex;
    // Descriptions the caller doesn't release stay here and are freed with the object.
    std::map<const void*, std::unique_ptr<DescriptionStore>> m_held;
};

class TypeLibrary final : public ITypeLib {
public:
    explicit TypeLibrary(std::shared_ptr<const ComTypeLibTable> table) : m_table(std::move(table))
    {
        // Each type info keeps a reference to its element of types, so that vector must not change
        // while the library lives; holding the table as const keeps it so.
        for (UINT i = 0; i < m_table->types.size(); ++i)
            m_infos.push_back(std::make_unique<TypeInfoObject>(*this, i, m_table->types[i]));
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown)
            return E_NOINTERFACE;
        *object = static_cast<ITypeLib*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++m_count); }
    ULONG Release() override
    {
        // The new count is kept in a local because m_count can't be read after delete this.
        const int32_t count = --m_count;
        if (count == 0)
            delete this;
        return ULONG(count < 0 ? 0 : count);
    }
    UINT GetTypeInfoCount() override { return UINT(m_infos.size()); }
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override
    {
        if (!info)
            return E_INVALIDARG;
        *info = nullptr;
        if (index >= m_infos.size())
            return TYPE_E_ELEMENTNOTFOUND;
        *info = m_infos[index].get();
        // Taken on the library, whose count the type info's own Release lowers.
        AddRef();
        return S_OK;
    }
    HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) override
    {
        if (!kind)
            return E_INVALIDARG;
        if (index >= m_infos.size())
            return TYPE_E_ELEMENTNOTFOUND;
        *kind = m_table->types[index].kind;
        return S_OK;
    }
    HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override
    {
        if (!info)
            return E_INVALIDARG;
        *info = nullptr;
        // The first row with the guid wins; rows that set none hold the zero GUID.
        for (UINT i = 0; i < m_infos.size(); ++i) {
            if (m_table->types[i].guid == guid)
                return GetTypeInfo(i, info);
        }
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetDocumentation(INT index, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) override
    {
        // -1 asks for the library itself, 0 and up for the type at that index.
        if (index != -1 && (index < 0 || size_t(index) >= m_infos.size()))
            return TYPE_E_ELEMENTNOTFOUND;
        if (doc)
            *doc = nullptr;
        if (helpContext)
            *helpContext = 0;
        if (helpFile)
            *helpFile = nullptr;
        if (name && !(*name = CopyText(index == -1 ? m_table->name : m_table->types[size_t(index)].name)))
            return E_OUTOFMEMORY;
        return S_OK;
    }

private:
    // Private, so outside code can't delete the object or put it on the stack; it ends through
    // Release.
    ~TypeLibrary() = default;

    // Declared before m_infos and so destroyed after it, as the type infos refer to rows in this
    // table.
    std::shared_ptr<const ComTypeLibTable> m_table;
    std::vector<std::unique_ptr<TypeInfoObject>> m_infos;
    // Starts at 1: that is the reference LoadTypeLib passes to its caller.
    std::atomic<int32_t> m_count {1};
};

HRESULT TypeInfoObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown)
        return E_NOINTERFACE;
    *object = static_cast<ITypeInfo*>(this);
    AddRef();
    return S_OK;
}

// A type info lives as long as its library: both share the library's count.
ULONG TypeInfoObject::AddRef()
{
    return m_library.AddRef();
}

ULONG TypeInfoObject::Release()
{
    return m_library.Release();
}

HRESULT TypeInfoObject::GetTypeAttr(TYPEATTR** attributes)
{
    if (!attributes)
        return E_INVALIDARG;
    auto store = std::make_unique<DescriptionStore>();
    // Fields not set below stay zero from the store's initialisers.
    TYPEATTR& attr = store->attributes;
    attr.guid = m_row.guid;
    attr.memidConstructor = MEMBERID_NIL;
    attr.memidDestructor = MEMBERID_NIL;
    attr.typekind = m_row.kind;
    attr.cFuncs = WORD(m_row.funcs.size());
    attr.cVars = WORD(m_row.vars.size());
    attr.cImplTypes = WORD(m_row.impls.size());
    attr.wTypeFlags = m_row.flags;
    attr.cbAlignment = 8;
    if (m_row.kind == TKIND_ALIAS)
        BuildTypeDesc(m_row.alias, *store, attr.tdescAlias, m_row.alias.pointers);
    *attributes = &Keep(std::move(store), &attr)->attributes;
    return S_OK;
}

HRESULT TypeInfoObject::GetFuncDesc(UINT index, FUNCDESC** description)
{
    if (!description)
        return E_INVALIDARG;
    *description = nullptr;
    if (index >= m_row.funcs.size())
        return TYPE_E_ELEMENTNOTFOUND;
    const ComFuncRow& row = m_row.funcs[index];
    auto store = std::make_unique<DescriptionStore>();
    // Sized once, before any pointer is taken: growing it later would move the elements that
    // lprgelemdescParam points at.
    store->params.resize(row.params.size());
    SHORT optional = 0;
    for (size_t i = 0; i < row.params.size(); ++i) {
        const ComParamRow& param = row.params[i];
        BuildTypeDesc(param.type, *store, store->params[i].tdesc, param.type.pointers);
        store->params[i].paramdesc.wParamFlags = param.flags;
        if (param.flags & PARAMFLAG_FOPT)
            ++optional;
    }
    FUNCDESC& func = store->func;
    func.memid = row.id;
    func.lprgelemdescParam = store->params.empty() ? nullptr : store->params.data();
    func.funckind = FUNC_DISPATCH;
    func.invkind = row.kind;
    func.callconv = CC_STDCALL;
    func.cParams = SHORT(row.params.size());
    func.cParamsOpt = optional;
    // The row's position times the pointer size: index 3 gives 24 where pointers take 8 bytes.
    func.oVft = SHORT(index * sizeof(void*));
    BuildTypeDesc(row.result, *store, func.elemdescFunc.tdesc, row.result.pointers);
    func.wFuncFlags = row.flags;
    *description = &Keep(std::move(store), &func)->func;
    return S_OK;
}

HRESULT TypeInfoObject::GetVarDesc(UINT index, VARDESC** description)
{
    if (!description)
        return E_INVALIDARG;
    *description = nullptr;
    if (index >= m_row.vars.size())
        return TYPE_E_ELEMENTNOTFOUND;
    const ComVarRow& row = m_row.vars[index];
    auto store = std::make_unique<DescriptionStore>();
    VARDESC& var = store->var;
    var.memid = row.id;
    var.varkind = row.kind;
    var.wVarFlags = row.flags;
    BuildTypeDesc(row.type, *store, var.elemdescVar.tdesc, row.type.pointers);
    // lpvarValue and oInst share a union, so each branch sets one. The constant sits in the same
    // store as the description, which keeps lpvarValue valid until ReleaseVarDesc.
    if (row.kind == VAR_CONST) {
        store->value.vt = row.constantType;
        if (row.constantType == VT_I2)
            store->value.iVal = int16_t(row.value);
        else
            store->value.lVal = row.value;
        var.lpvarValue = &store->value;
    } else {
        var.oInst = 0;
    }
    *description = &Keep(std::move(store), &var)->var;
    return S_OK;
}

HRESULT TypeInfoObject::GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count)
{
    if (!names || !count)
        return E_INVALIDARG;
    *count = 0;
    // Pointers into the table, so strings are allocated only for the names that fit in the
    // caller's array.
    std::vector<const std::u16string*> found;
    for (const ComFuncRow& func : m_row.funcs) {
        if (func.id != id)
            continue;
        found.push_back(&func.name);
        for (const ComParamRow& param : func.params)
            found.push_back(&param.name);
        // Rows can share an id, as a property's get and put do; the first in the table answers for
        // all of them.
        break;
    }
    // Variables are looked at only when no function has the id, and they give a single name.
    if (found.empty()) {
        for (const ComVarRow& var : m_row.vars) {
            if (var.id == id) {
                found.push_back(&var.name);
                break;
            }
        }
    }
    if (found.empty())
        return TYPE_E_ELEMENTNOTFOUND;
    UINT written = 0;
    // A small capacity cuts the list short without an error: a function with two parameters and
    // capacity 2 gives its own name and the first parameter's, with a count of 2.
    for (; written < found.size() && written < capacity; ++written) {
        names[written] = CopyText(*found[written]);
        if (!names[written]) {
            // On failure the strings already made are freed here and the count stays 0, so the
            // caller has nothing to free.
            for (UINT i = 0; i < written; ++i)
                SysFreeString(names[i]);
            return E_OUTOFMEMORY;
        }
    }
    *count = written;
    return S_OK;
}

HRESULT TypeInfoObject::GetRefTypeOfImplType(UINT index, HREFTYPE* ref)
{
    if (!ref)
        return E_INVALIDARG;
    if (index >= m_row.impls.size())
        return TYPE_E_ELEMENTNOTFOUND;
    *ref = m_row.impls[index].ref;
    return S_OK;
}

HRESULT TypeInfoObject::GetImplTypeFlags(UINT index, INT* flags)
{
    if (!flags)
        return E_INVALIDARG;
    if (index >= m_row.impls.size())
        return TYPE_E_ELEMENTNOTFOUND;
    *flags = m_row.impls[index].flags;
    return S_OK;
}

HRESULT TypeInfoObject::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids)
{
    if (!names || !ids || count == 0 || !names[0])
        return E_INVALIDARG;
    // Set up front, so names that aren't found keep DISPID_UNKNOWN, whichever way the method
    // returns.
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    const ComFuncRow* func = nullptr;
    for (const ComFuncRow& row : m_row.funcs) {
        if (EqualNoCase(row.name, names[0])) {
            func = &row;
            break;
        }
    }
    if (func) {
        ids[0] = func->id;
    } else {
        for (const ComVarRow& row : m_row.vars) {
            if (EqualNoCase(row.name, names[0]))
                ids[0] = row.id;
        }
        if (ids[0] == DISPID_UNKNOWN)
            return DISP_E_UNKNOWNNAME;
    }
    HRESULT result = S_OK;
    // The names after the first are parameters of that function, and their ids are positions: for
    // Move(x, y), asking for "Move" and "y" gives Move's id and 1. A variable has no parameters,
    // so any further name with it is unknown, as is a null one.
    for (UINT i = 1; i < count; ++i) {
        bool known = false;
        for (size_t p = 0; func && names[i] && p < func->params.size() && !known; ++p) {
            if (EqualNoCase(func->params[p].name, names[i])) {
                ids[i] = MEMBERID(p);
                known = true;
            }
        }
        // The loop goes on after a miss, so the parameters that are known still get their ids
        // along with the error.
        if (!known)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT TypeInfoObject::GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile)
{
    // MEMBERID_NIL asks for the type itself. Otherwise functions are searched before variables,
    // and the first hit stops both loops.
    const std::u16string* found = id == MEMBERID_NIL ? &m_row.name : nullptr;
    for (size_t i = 0; !found && i < m_row.funcs.size(); ++i) {
        if (m_row.funcs[i].id == id)
            found = &m_row.funcs[i].name;
    }
    for (size_t i = 0; !found && i < m_row.vars.size(); ++i) {
        if (m_row.vars[i].id == id)
            found = &m_row.vars[i].name;
    }
    if (!found)
        return TYPE_E_ELEMENTNOTFOUND;
    if (doc)
        *doc = nullptr;
    if (helpContext)
        *helpContext = 0;
    if (helpFile)
        *helpFile = nullptr;
    if (name && !(*name = CopyText(*found)))
        return E_OUTOFMEMORY;
    return S_OK;
}

HRESULT TypeInfoObject::GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info)
{
    // A reference is an index in the library's table, so one out of range comes back as
    // TYPE_E_ELEMENTNOTFOUND.
    return m_library.GetTypeInfo(ref, info);
}

HRESULT TypeInfoObject::GetContainingTypeLib(ITypeLib** library, UINT* index)
{
    if (!library)
        return E_INVALIDARG;
    // The caller gets a reference of its own to the library; the index is optional.
    m_library.AddRef();
    *library = &m_library;
    if (index)
        *index = m_index;
    return S_OK;
}

}  // namespace

std::vector<ComTypeRow> ComStandardTypeRows()
{
    // The order matters to tables that append these rows, since types are referred to by index:
    // after five types of its own, a table has OLE_COLOR at 5, IFontDisp at 6 and IPictureDisp at
    // 7.
    std::vector<ComTypeRow> rows(3);
    rows[0].kind = TKIND_ALIAS;
    rows[0].name = u"OLE_COLOR";
    rows[0].alias = {VT_UI4};
    rows[1].kind = TKIND_DISPATCH;
    rows[1].name = u"IFontDisp";
    rows[1].guid = IID_IFontDisp;
    rows[2].kind = TKIND_DISPATCH;
    rows[2].name = u"IPictureDisp";
    rows[2].guid = IID_IPictureDisp;
    return rows;
}

HRESULT RegisterInprocTypeLib(const ComTypeLibTable& table)
{
    if (table.name.empty())
        return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(LibraryMutex());
    // Indexing adds a null entry for a new name, which is why the pointer is tested before the
    // tables are compared.
    std::shared_ptr<const ComTypeLibTable>& registered = Libraries()[table.name];
    // Controls register their library as they are made: the same table
    // again must not look like new type information to those reading it.
    if (registered && *registered == table)
        return S_OK;
    // The pointer is replaced, not the table behind it, because loaded libraries read their table
    // without taking the mutex.
    registered = std::make_shared<const ComTypeLibTable>(table);
    // Runs with the mutex still held. It isn't recursive, so nothing called from here may
    // register, revoke or load a library.
    plat::com::BumpRegistrationGeneration();
    return S_OK;
}

HRESULT RevokeInprocTypeLib(const char16_t* name)
{
    if (!name)
        return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(LibraryMutex());
    // The name is given without "inproc:". When nothing was registered under it, the generation is
    // left alone.
    if (!Libraries().erase(name))
        return TYPE_E_CANTLOADLIBRARY;
    plat::com::BumpRegistrationGeneration();
    return S_OK;
}

HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** library)
{
    if (!library)
        return E_POINTER;
    *library = nullptr;
    if (!path)
        return E_INVALIDARG;
    const std::u16string text(path);
    const std::u16string prefix(kInprocPrefix);
    // The prefix is matched with its case, and text shorter than it fails too. "inproc:Foo" goes
    // on to look up "Foo".
    if (text.compare(0, prefix.size(), prefix) != 0)
        return TYPE_E_CANTLOADLIBRARY;
    std::shared_ptr<const ComTypeLibTable> table;
    {
        // The lock covers only the lookup and the copy of the shared pointer. That copy keeps the
        // table alive if it is revoked before the library object is built.
        std::lock_guard<std::mutex> lock(LibraryMutex());
        auto found = Libraries().find(text.substr(prefix.size()));
        if (found == Libraries().end())
            return TYPE_E_CANTLOADLIBRARY;
        table = found->second;
    }
    auto* made = new (std::nothrow) TypeLibrary(std::move(table));
    if (!made)
        return E_OUTOFMEMORY;
    *library = made;
    return S_OK;
}
