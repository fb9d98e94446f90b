// The base of the server's automation objects and the invocation record
// their members read their arguments from.
//
// Every object answers IDispatch only through a table of member names;
// GetIDsOfNames also maps parameter names (for named arguments such as
// "After") to ids 1, 2, ... that stand for the first, second, ...
// positional parameter. Invoke turns DISPPARAMS into one list in the
// member's parameter order:
//   1. positional arguments arrive last-first and are put first-last;
//   2. a named argument with a parameter id lands at its position;
//   3. the named id DISPID_PROPERTYPUT is the value of a put, and for a
//      method call the first parameter (the paste member takes its kind
//      that way).
// A member that refuses its input answers DISP_E_EXCEPTION with the reason
// in the exception record.
#pragma once

#include "lumsheetserver/SheetServer.h"

#include "platform/com/ComObject.h"
#include "platform/com/OleAuto.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat::sheet {

struct MemberName {
    const char16_t* name;
    DISPID id;
};

class Invocation {
public:
    Invocation(WORD flags, const DISPPARAMS* params, VARIANT* result);
    ~Invocation();
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    // DISP_E_BADVARTYPE or DISP_E_BADPARAMCOUNT when the parameters could
    // not be read; S_OK otherwise.
    HRESULT Status() const { return m_status; }
    bool IsGet() const { return m_flags & DISPATCH_PROPERTYGET; }
    bool IsPut() const { return m_flags & DISPATCH_PROPERTYPUT; }
    bool IsCall() const { return m_flags & DISPATCH_METHOD; }

    // Present: given and not a missing-argument marker.
    bool Has(size_t index) const;
    std::optional<int32_t> Int(size_t index) const;
    std::optional<double> Double(size_t index) const;
    std::optional<std::u16string> Text(size_t index) const;
    const VARIANT* Raw(size_t index) const { return Has(index) ? &m_args[index] : nullptr; }
    // The put value, converted.
    bool HasValue() const { return m_hasValue; }
    const VARIANT& Value() const { return m_value; }
    std::optional<int32_t> ValueInt() const { return Convert<int32_t>(m_value, VT_I4); }
    std::optional<double> ValueDouble() const { return Convert<double>(m_value, VT_R8); }
    std::optional<bool> ValueBool() const;
    std::optional<std::u16string> ValueText() const;

    // Results; each answers S_OK (or E_OUTOFMEMORY).
    HRESULT ReturnInt(int32_t value);
    HRESULT ReturnDouble(double value);
    HRESULT ReturnBool(bool value);
    HRESULT ReturnText(const std::u16string& text);
    // Takes over the reference of a new object; null is E_OUTOFMEMORY.
    HRESULT ReturnObject(IDispatch* object);
    HRESULT ReturnEmpty();

    // The reason of a refusal, for the exception record.
    HRESULT Refuse(std::u16string reason);
    const std::u16string& Reason() const { return m_reason; }

    template <class T>
    static std::optional<T> Convert(const VARIANT& value, VARTYPE type);

private:
    WORD m_flags;
    VARIANT* m_result;
    HRESULT m_status = S_OK;
    std::vector<VARIANT> m_args;
    VARIANT m_value {};
    bool m_hasValue = false;
    std::u16string m_reason;
};

class SheetObject : public plat::ComObjectT<SheetObject, IDispatch> {
    friend class plat::ComObjectT<SheetObject, IDispatch>;

public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == kSheetObjectIid; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

protected:
    SheetObject() = default;
    virtual ~SheetObject() = default;

    virtual std::span<const MemberName> Members() const = 0;
    // Parameter names of the members that take named arguments.
    virtual std::span<const MemberName> Parameters() const { return {}; }
    virtual HRESULT Dispatch(DISPID id, Invocation& call) = 0;
};

// The id of a name in a table (ASCII letters without case); DISPID_UNKNOWN
// when none.
DISPID FindMember(std::span<const MemberName> table, const char16_t* name);

}  // namespace plat::sheet
