// The dispatch wrapper's life, its type information, and the typed
// property and method calls by description.
//
// Every Invoke goes through one guarded call: an exception the control
// raises inside it makes the operation answer -1 after the temporary
// VARIANTs are cleared. Arguments lie in DISPPARAMS in reverse order (the
// first script argument is the last VARIANT), each with a second VARIANT
// as storage for by-reference arguments; both are cleared after the call.
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchItemObject.h"
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"

#include <vector>

// Script values are converted by the member's description, sent through IDispatch::Invoke, and the
// answer is converted back. AttachDispatch gathers the type information that the lookups by id
// rely on; a wrapper without any falls back to ReadUntyped and WriteUntyped. Typed property reads
// and writes meet in InvokeWithTypes, while CallMethod builds its own argument block, and all of
// them end in GuardedInvoke. A result of exactly 0 is what lets a returned value reach script.
CY_IMPLEMENT_TYPE(Cy_AxDispatchWrap, Cy_Object, "AxDispatchWrap")

namespace {

// The VARIANTs of one call: arguments and their storage, cleared when the
// call is over.
class ArgumentBlock {
public:
    // Each VARIANT is initialised before use, so a slot that is never filled goes out as VT_EMPTY
    // and can still be cleared.
    explicit ArgumentBlock(int count) : m_args(size_t(count)), m_storage(size_t(count))
    {
        for (int i = 0; i < count; ++i) {
            VariantInit(&m_args[size_t(i)]);
            VariantInit(&m_storage[size_t(i)]);
        }
    }
    ~ArgumentBlock()
    {
        // Clearing a by-reference VARIANT does not free what it points to. That is why the storage
        // has a clearing pass of its own, made after the arguments that may point into it.
        for (VARIANT& arg : m_args)
            VariantClear(&arg);
        for (VARIANT& storage : m_storage)
            VariantClear(&storage);
    }
    ArgumentBlock(const ArgumentBlock&) = delete;
    ArgumentBlock& operator=(const ArgumentBlock&) = delete;

    int Count() const { return int(m_args.size()); }
    VARIANT& Arg(int i) { return m_args[size_t(i)]; }
    VARIANT& Storage(int i) { return m_storage[size_t(i)]; }
    VARIANT* Args() { return m_args.empty() ? nullptr : m_args.data(); }

private:
    // Both vectors get their size in the constructor and keep it, so references from Arg and
    // Storage, and pointers from one to the other, stay valid during the call.
    std::vector<VARIANT> m_args;
    std::vector<VARIANT> m_storage;
};

// What an exception inside Invoke turns into.
constexpr int32_t kNotPossible = -1;

// One Invoke as its callers describe it. Nothing in it is owned: the argument block and the result
// VARIANT belong to the caller and must outlive the call.
struct InvokeRequest {
    DISPID id;
    WORD flags;
    ArgumentBlock* args = nullptr;
    bool namedPut = false;
    VARIANT* result = nullptr;
    // The method-call road with arguments passes locale 0, an exception
    // record and an argument-error index, none of which is reported.
    bool methodRecords = false;
};

// Returns the control's own code, or -1 when the call throws. Filled arguments and the result are
// left for the caller to clear, on failure as well.
int32_t GuardedInvoke(IDispatch* dispatch, const InvokeRequest& request)
{
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params {};
    if (request.args) {
        params.rgvarg = request.args->Args();
        params.cArgs = UINT(request.args->Count());
    }
    // COM wants the new value of a property put to be named DISPID_PROPERTYPUT. Named arguments
    // come first in rgvarg, so callers that set namedPut must have the value in slot 0.
    if (request.namedPut) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    EXCEPINFO exception {};
    UINT argError = UINT(-1);
    HRESULT hr = S_OK;
    try {
        hr = dispatch->Invoke(request.id, IID_NULL, request.methodRecords ? 0 : LOCALE_SYSTEM_DEFAULT,
                              request.flags, &params, request.result, request.methodRecords ? &exception : nullptr,
                              request.methodRecords ? &argError : nullptr);
    } catch (...) {
        hr = kNotPossible;
    }
    // The caller of Invoke owns the strings of the exception record. They start out null and
    // SysFreeString accepts null, so this also holds when no record was passed or none was filled.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return hr;
}

}  // namespace

// The enumeration list is kept as a pointer, not copied, so it has to outlive the wrapper. The
// dispatch gets its own reference in AttachDispatch, and the caller keeps the one it came with.
Cy_AxDispatchWrap::Cy_AxDispatchWrap(Cy_Object* owner, IDispatch* dispatch, const Cy_AxEnumInfoArray* enums)
    : m_owner(owner), m_enums(enums)
{
    if (dispatch)
        AttachDispatch(dispatch);
}

Cy_AxDispatchWrap::~Cy_AxDispatchWrap()
{
    ReleaseDispatch();
    m_typeDesc.Clear();
}

const char* Cy_AxDispatchWrap::GetTypeName() const
{
    return _TypeName();
}

void* Cy_AxDispatchWrap::GetInnerObject() const
{
    return m_dispatch;
}

int32_t Cy_AxDispatchWrap::ReservedMethod(int, void*, int, void**)
{
    return -2;
}

void Cy_AxDispatchWrap::ReleaseDispatch()
{
    if (m_dispatch)
        m_dispatch->Release();
    m_dispatch = nullptr;
}

int Cy_AxDispatchWrap::AttachDispatch(IDispatch* dispatch)
{
    // The new interface is counted before the old one is released. If both are the same object,
    // the other order could drop its last reference.
    if (dispatch)
        dispatch->AddRef();
    ReleaseDispatch();
    m_dispatch = dispatch;
    // The interface's own type information replaces a shared description.
    m_sharedDesc = nullptr;
    UINT count = 0;
    // An interface without type information is a normal case: the dispatch is held and the answer
    // is 0.
    if (!dispatch || FAILED(dispatch->GetTypeInfoCount(&count)) || count == 0)
        return 0;
    for (UINT i = 0; i < count; ++i) {
        ITypeInfo* info = nullptr;
        // A failure from here on returns -1 but keeps the dispatch attached, along with the type
        // information gathered so far.
        if (FAILED(dispatch->GetTypeInfo(i, LOCALE_SYSTEM_DEFAULT, &info)) || !info)
            return -1;
        TYPEATTR* attributes = nullptr;
        if (FAILED(info->GetTypeAttr(&attributes)) || !attributes) {
            info->Release();
            continue;
        }
        // The attributes belong to the type information and are given back at once, so the two
        // fields needed later are copied out first.
        const TYPEKIND kind = attributes->typekind;
        const WORD implemented = attributes->cImplTypes;
        info->ReleaseTypeAttr(attributes);
        if (kind == TKIND_ENUM) {
            info->Release();
            return -1;
        }
        // The first interface becomes the main one and later ones are added beside it. A base
        // marked as default, met in the loop below, takes over as the main one.
        if (!m_typeDesc.GetITypeInfo())
            m_typeDesc.SetTypeInfo(info);
        else
            m_typeDesc.AddInterface(info);
        for (UINT k = 0; k < implemented; ++k) {
            HREFTYPE ref = 0;
            INT flags = 0;
            ITypeInfo* base = nullptr;
            // Source interfaces are the ones the control calls, not ones script can call on it, so
            // they are skipped. So is any base that cannot be resolved, without failing the whole
            // attachment.
            if (FAILED(info->GetRefTypeOfImplType(k, &ref)) || FAILED(info->GetImplTypeFlags(k, &flags)) ||
                (flags & IMPLTYPEFLAG_FSOURCE) || FAILED(info->GetRefTypeInfo(ref, &base)) || !base)
                continue;
            if (flags & IMPLTYPEFLAG_FDEFAULT)
                m_typeDesc.SetTypeInfo(base);
            else
                m_typeDesc.AddInterface(base);
            base->Release();
        }
        info->Release();
    }
    return 0;
}

// Converts the value (when given) into the first VARIANT and the indexes
// into the rest, last index first, then calls. An index the call does not
// give (null) converts from no value, as its type says.
int32_t Cy_AxDispatchWrap::InvokeWithTypes(const Cy_AxPropInfo* prop, WORD flags, const Cy_Variant* value,
                                           int valueCount, const Cy_Variant* const* indexes, int indexCount,
                                           Cy_Variant* result)
{
    // Writing with two indexes makes three slots: the value in slot 0, the second index in slot 1
    // and the first in slot 2. A read has no value, so its indexes fill the block alone.
    ArgumentBlock block(valueCount + indexCount);
    // A failed conversion returns before anything is sent to the control, and the block clears
    // whatever was converted until then.
    if (valueCount &&
        Cy_AxValueConvert::ToTypedVariant(m_owner, &prop->valueType, m_enums, value, block.Arg(0), block.Storage(0)) < 0)
        return kNotPossible;
    for (int i = 0; i < indexCount; ++i) {
        const int slot = block.Count() - 1 - i;
        if (Cy_AxValueConvert::ToTypedVariant(m_owner, prop->GetIndexParam(i), m_enums, indexes[i], block.Arg(slot),
                                              block.Storage(slot)) < 0)
            return kNotPossible;
    }
    VARIANT returned;
    VariantInit(&returned);
    InvokeRequest request {prop->dispId, flags};
    request.args = block.Count() ? &block : nullptr;
    request.namedPut = valueCount != 0;
    request.result = result ? &returned : nullptr;
    const int32_t hr = GuardedInvoke(m_dispatch, request);
    // Only 0 counts, so a success code such as S_FALSE leaves the caller's result as it was and is
    // passed back unchanged.
    if (hr == 0 && result)
        Cy_AxValueConvert::FromTypedVariant(m_owner, &prop->valueType, m_enums, returned, *result);
    VariantClear(&returned);
    return hr;
}

int32_t Cy_AxDispatchWrap::GetProperty(const Cy_AxPropInfo* prop, const Cy_Variant* args, int argc,
                                       Cy_Variant& result)
{
    if (!prop || !m_dispatch || prop->getKind != DISPATCH_PROPERTYGET)
        return kNotPossible;
    const int needed = prop->GetIndexCount();
    const int given = args ? argc : 0;
    // The answer 1 tells a caller that the property exists but takes no indexes, as opposed to -1
    // for a read that is not possible.
    if (needed == 0 && given > 0)
        return 1;
    // Indexes not given stay null and are converted from no value, while those beyond the declared
    // number are ignored.
    std::vector<const Cy_Variant*> indexes(size_t(needed), nullptr);
    for (int i = 0; i < needed && i < given; ++i)
        indexes[size_t(i)] = &args[i];
    return InvokeWithTypes(prop, DISPATCH_PROPERTYGET, nullptr, 0, indexes.data(), needed, &result);
}

int32_t Cy_AxDispatchWrap::GetProperty2(const Cy_AxPropInfo* prop, const Cy_VariantArray* indexes, int count,
                                        Cy_Variant& result)
{
    if (!prop || !m_dispatch || prop->getKind != DISPATCH_PROPERTYGET)
        return kNotPossible;
    const int needed = prop->GetIndexCount();
    if (needed == 0 && count > 0)
        return 1;
    // Only a partly indexed read gives an item object. With two indexes declared, a count of 1
    // makes an item holding that one, a count of 2 reads the property, and a count of 0 also reads
    // it, with both indexes converted from no value.
    if (needed > 0 && count > 0 && count < needed) {
        Cy_AxDispatchItemObject* item = new Cy_AxDispatchItemObject(this, prop, needed);
        if (!item)
            return kNotPossible;
        for (int i = 0; i < count; ++i)
            item->AddIndex(indexes ? indexes->GetAt(i) : Cy_Variant());
        result.SetObject(item, 0);
        return 0;
    }
    // Positions the array does not have convert from no value.
    std::vector<const Cy_Variant*> values(size_t(needed), nullptr);
    const int present = indexes && indexes->Get() ? indexes->Get()->GetCount() : 0;
    for (int i = 0; i < needed && i < present; ++i)
        values[size_t(i)] = &indexes->GetAt(i);
    return InvokeWithTypes(prop, DISPATCH_PROPERTYGET, nullptr, 0, values.data(), needed, &result);
}

int32_t Cy_AxDispatchWrap::SetProperty(const Cy_AxPropInfo* prop, const Cy_Variant* args, int argc,
                                       const Cy_Variant& value)
{
    return SetItemOf(prop, args, args ? argc : 0, nullptr, 0, value);
}

int32_t Cy_AxDispatchWrap::SetProperty2(const Cy_AxPropInfo* prop, const Cy_VariantArray* indexes, int count,
                                        const Cy_Variant& value)
{
    return SetItemOf(prop, nullptr, 0, indexes, count, value);
}

// The typed write with indexes as an argument list or as an array.
int32_t Cy_AxDispatchWrap::SetItemOf(const Cy_AxPropInfo* prop, const Cy_Variant* args, int argc,
                                     const Cy_VariantArray* indexes, int count, const Cy_Variant& value)
{
    if (!prop || !m_dispatch)
        return kNotPossible;
    const int needed = prop->GetIndexCount();
    // The kind from the description is passed on as the Invoke flag, so a property declared for
    // assignment by reference is written that way.
    if (prop->putKind == DISPATCH_PROPERTYPUT || prop->putKind == DISPATCH_PROPERTYPUTREF) {
        std::vector<const Cy_Variant*> values(size_t(needed), nullptr);
        const int present = args ? argc : (indexes && indexes->Get() ? indexes->Get()->GetCount() : 0);
        // An argument list is bounded by argc alone. An array is bounded both by its own length
        // and by the count the caller names, whichever is smaller.
        for (int i = 0; i < needed && i < present && (args || i < count); ++i)
            values[size_t(i)] = args ? &args[i] : &indexes->GetAt(i);
        return InvokeWithTypes(prop, WORD(prop->putKind), &value, 1, values.data(), needed, nullptr);
    }
    // A read-only sub-object property given indexes: set its "Item".
    const int given = args ? argc : count;
    // This road needs a property that holds an object, declares no index of its own and was given
    // at least one. For a read-only Cells, writing Cells(2) reads the object behind Cells and then
    // sets its "Item" with index 2.
    if (prop->valueType.valueType != VT_DISPATCH || needed != 0 || given < 1)
        return kNotPossible;
    Cy_Variant sub;
    const int32_t read = GetProperty(prop, nullptr, 0, sub);
    if (read != 0)
        return read;
    // The tag and the type name are both checked before the cast below, because the value read
    // need not be an object, nor the object a dispatch wrapper. The variant sub keeps the object
    // alive until the write is done.
    Cy_Object* object = sub.GetTag() == CY_VT_OBJECT ? sub.GetObjectRaw() : nullptr;
    if (!object || !object->IsInstanceOf("AxDispatchWrap"))
        return kNotPossible;
    auto* wrap = static_cast<Cy_AxDispatchWrap*>(object);
    // When the object has no "Item", the lookup gives null and the write answers -1 through the
    // check at the top of SetItemOf.
    if (args)
        return wrap->SetProperty(wrap->Desc().GetProperty("Item"), args, argc, value);
    return wrap->SetPropertyByName("Item", indexes, count, value);
}

int32_t Cy_AxDispatchWrap::GetProperty(DISPID id, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!m_dispatch)
        return kNotPossible;
    // Without type information an id cannot be checked beforehand, so it goes straight to the
    // control. With it, an id the description lacks fails here and the control is not called.
    if (!HasTypeInfo())
        return ReadUntyped(id, result);
    const Cy_AxPropInfo* prop = Desc().GetProperty(id);
    return prop ? GetProperty(prop, args, argc, result) : kNotPossible;
}

int32_t Cy_AxDispatchWrap::SetProperty(DISPID id, const Cy_Variant* args, int argc, const Cy_Variant& value)
{
    if (!m_dispatch)
        return kNotPossible;
    if (!HasTypeInfo())
        return WriteUntyped(id, value);
    const Cy_AxPropInfo* prop = Desc().GetProperty(id);
    return prop ? SetProperty(prop, args, argc, value) : kNotPossible;
}

int32_t Cy_AxDispatchWrap::ReadUntyped(DISPID id, Cy_Variant& out)
{
    VARIANT returned;
    VariantInit(&returned);
    InvokeRequest request {id, DISPATCH_PROPERTYGET};
    request.result = &returned;
    const int32_t hr = GuardedInvoke(m_dispatch, request);
    if (hr == 0)
        Cy_AxValueConvert::FromVariant(m_owner, m_enums, returned, out);
    VariantClear(&returned);
    return hr;
}

int32_t Cy_AxDispatchWrap::WriteUntyped(DISPID id, const Cy_Variant& value)
{
    ArgumentBlock block(1);
    // No declared type is at hand, so the VARIANT's type follows from the script value alone, and
    // that type then chooses the kind of put.
    if (Cy_AxValueConvert::ToVariant(m_enums, value, block.Arg(0)) < 0)
        return kNotPossible;
    const VARTYPE type = block.Arg(0).vt;
    // Objects are assigned by reference.
    InvokeRequest request {id, WORD(type == VT_DISPATCH || type == VT_UNKNOWN ? DISPATCH_PROPERTYPUTREF
                                                                             : DISPATCH_PROPERTYPUT)};
    request.args = &block;
    request.namedPut = true;
    return GuardedInvoke(m_dispatch, request);
}

int32_t Cy_AxDispatchWrap::CallMethod(const Cy_AxMethodInfo* method, const Cy_Variant* args, int argc,
                                      Cy_Variant& result, const char*)
{
    if (!method || !m_dispatch)
        return kNotPossible;
    const int given = args ? argc : 0;
    // Trimming stops at the first parameter from the end that is required or has an argument. With
    // a, optional b and optional c, one argument leaves a count of 1. If c is required, the count
    // stays 3 and b and c go out as VT_EMPTY.
    int count = method->GetParamCount();
    // Trailing optional parameters no argument reaches are left out.
    while (count > given && count > 0 && (method->GetParam(count - 1)->flags & PARAMFLAG_FOPT))
        --count;
    ArgumentBlock block(count);
    // Arguments beyond the declared parameters are ignored. Of three parameters, the first goes to
    // slot 2 and the last to slot 0.
    for (int i = 0; i < count && i < given; ++i) {
        const int slot = count - 1 - i;
        if (Cy_AxValueConvert::ToTypedVariant(m_owner, method->GetParam(i), m_enums, &args[i], block.Arg(slot),
                                              block.Storage(slot)) < 0)
            return kNotPossible;
    }
    VARIANT returned;
    VariantInit(&returned);
    InvokeRequest request {method->dispId, DISPATCH_METHOD};
    request.args = count ? &block : nullptr;
    request.result = &returned;
    request.methodRecords = count > 0;
    const int32_t hr = GuardedInvoke(m_dispatch, request);
    const bool isVoid = method->returnType.valueType == VT_VOID;
    // A method without a return value always leaves a number in result: 0 on success, the failing
    // code otherwise. For other methods a failure leaves result untouched, so the returned code
    // has to be checked.
    if (hr == 0) {
        if (isVoid)
            result = int32_t(0);
        else
            Cy_AxValueConvert::FromVariant(m_owner, m_enums, returned, result);
        // By-reference arguments the control wrote go back to script
        // references, last parameter first.
        for (int p = (count < given ? count : given) - 1; p >= 0; --p) {
            // The slot is worked out as it was when filling, so parameter p meets its own VARIANT
            // again. This must happen while the block is alive, since a by-reference argument may
            // point into its storage.
            const VARIANT& arg = block.Arg(count - 1 - p);
            const Cy_Variant* target = args[p].GetReferenceRaw();
            // Three things must hold: the parameter is declared by reference, the VARIANT sent was
            // one, and script passed a reference. A plain value has no target, so what the control
            // wrote for it is dropped.
            if ((method->GetParam(p)->valueType & VT_BYREF) && (arg.vt & VT_BYREF) && target)
                Cy_AxValueConvert::FromVariant(m_owner, m_enums, arg, *const_cast<Cy_Variant*>(target));
        }
    } else if (isVoid) {
        result = int32_t(hr);
    }
    // The conversion into result is done by now, so the returned VARIANT can give up whatever the
    // control put in it.
    VariantClear(&returned);
    return hr;
}
