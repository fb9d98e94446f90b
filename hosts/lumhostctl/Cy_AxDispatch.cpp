// The members of ILumetraAXCtrl as a table of dispatch ids and shapes,
// and the one Invoke that walks it.
#include "Cy_AxDispatch.h"

#include "Cy_AxIdentity.h"

#include <string>

namespace lumrt {

namespace {

enum class Shape { Text, Int32, Bool, Method, CallScript, GetVariable, SetVariable };

struct MemberRow {
    DISPID id;
    Shape shape;
    HRESULT (ILumetraAXCtrl::*getText)(BSTR*);
    HRESULT (ILumetraAXCtrl::*putText)(BSTR);
    HRESULT (ILumetraAXCtrl::*getInt)(LONG*);
    HRESULT (ILumetraAXCtrl::*putInt)(LONG);
    HRESULT (ILumetraAXCtrl::*getBool)(VARIANT_BOOL*);
    HRESULT (ILumetraAXCtrl::*putBool)(VARIANT_BOOL);
    HRESULT (ILumetraAXCtrl::*method)();
};

using C = ILumetraAXCtrl;

constexpr MemberRow TextRow(DISPID id, HRESULT (C::*get)(BSTR*), HRESULT (C::*put)(BSTR))
{
    return {id, Shape::Text, get, put, nullptr, nullptr, nullptr, nullptr, nullptr};
}
constexpr MemberRow IntRow(DISPID id, HRESULT (C::*get)(LONG*), HRESULT (C::*put)(LONG))
{
    return {id, Shape::Int32, nullptr, nullptr, get, put, nullptr, nullptr, nullptr};
}
constexpr MemberRow BoolRow(DISPID id, HRESULT (C::*get)(VARIANT_BOOL*), HRESULT (C::*put)(VARIANT_BOOL))
{
    return {id, Shape::Bool, nullptr, nullptr, nullptr, nullptr, get, put, nullptr};
}
constexpr MemberRow MethodRow(DISPID id, Shape shape, HRESULT (C::*method)() = nullptr)
{
    return {id, shape, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, method};
}

constexpr MemberRow kMembers[] = {
    TextRow(kAxKey, &C::get_key, &C::put_key),
    TextRow(kAxCacheDir, &C::get_cachedir, &C::put_cachedir),
    IntRow(kAxCommThreadCount, &C::get_commthreadcount, &C::put_commthreadcount),
    TextRow(kAxErrorFile, &C::get_errorfile, &C::put_errorfile),
    TextRow(kAxComponentPath, &C::get_componentpath, &C::put_componentpath),
    BoolRow(kAxAutoSize, &C::get_autosize, &C::put_autosize),
    IntRow(kAxCommThreadWaitTime, &C::get_commthreadwaittime, &C::put_commthreadwaittime),
    BoolRow(kAxAutoStart, &C::get_autostart, &C::put_autostart),
    TextRow(kAxSplashMessage, &C::get_splashmessage, &C::put_splashmessage),
    TextRow(kAxComponentJSPath, &C::get_componentjspath, &C::put_componentjspath),
    TextRow(kAxFrameworkJSPath, &C::get_frameworkjspath, &C::put_frameworkjspath),
    MethodRow(kAxRun, Shape::Method, &C::run),
    MethodRow(kAxQuit, Shape::Method, &C::quit),
    MethodRow(kAxCallScript, Shape::CallScript),
    MethodRow(kAxGetVariableValue, Shape::GetVariable),
    MethodRow(kAxSetVariableValue, Shape::SetVariable),
    MethodRow(kAxStop, Shape::Method, &C::stop),
    MethodRow(kAxAddWebInfo, Shape::Method, &C::addwebinfo),
    BoolRow(kAxHandledFlag, &C::get_handledflag, &C::put_handledflag),
    TextRow(kAxBJson, &C::get_bjson, &C::put_bjson),
};

const MemberRow* FindMember(DISPID id)
{
    for (const MemberRow& row : kMembers)
        if (row.id == id)
            return &row;
    return nullptr;
}

// The argument as a plain value: one level of VT_BYREF read through.
HRESULT Direct(const VARIANT& argument, VARIANT* out)
{
    VariantInit(out);
    return VariantCopyInd(out, &argument);
}

// Reads the arguments of a call in script order and frees what it made.
class Arguments {
public:
    explicit Arguments(DISPPARAMS* params) : m_params(params) {}
    UINT Count() const { return m_params ? m_params->cArgs : 0; }
    const VARIANT& At(UINT index) const { return m_params->rgvarg[m_params->cArgs - 1 - index]; }
    // The index Invoke reports a bad argument by (its place in rgvarg).
    UINT Slot(UINT index) const { return m_params->cArgs - 1 - index; }

private:
    DISPPARAMS* m_params;
};

class OwnedText {
public:
    ~OwnedText() { SysFreeString(text); }
    BSTR text = nullptr;
};

HRESULT Mismatch(UINT* argError, UINT slot)
{
    if (argError)
        *argError = slot;
    return DISP_E_TYPEMISMATCH;
}

void SetResultBool(VARIANT* result, VARIANT_BOOL flag)
{
    if (!result)
        return;
    VariantClear(result);
    result->vt = VT_BOOL;
    result->boolVal = flag;
}

HRESULT InvokeProperty(ILumetraAXCtrl* control, const MemberRow& row, bool put, const Arguments& args,
                       VARIANT* result, UINT* argError)
{
    if (!put) {
        VARIANT value;
        VariantInit(&value);
        HRESULT hr = S_OK;
        switch (row.shape) {
        case Shape::Text:
            value.vt = VT_BSTR;
            hr = (control->*row.getText)(&value.bstrVal);
            break;
        case Shape::Int32:
            value.vt = VT_I4;
            hr = (control->*row.getInt)(&value.lVal);
            break;
        default:
            value.vt = VT_BOOL;
            hr = (control->*row.getBool)(&value.boolVal);
            break;
        }
        if (result) {
            VariantClear(result);
            *result = value;
        } else {
            VariantClear(&value);
        }
        return hr;
    }
    const VARIANT& argument = args.At(0);
    switch (row.shape) {
    case Shape::Text: {
        OwnedText text;
        if (FAILED(CyAxArgText(argument, &text.text)))
            return Mismatch(argError, args.Slot(0));
        return (control->*row.putText)(text.text);
    }
    case Shape::Int32: {
        LONG number = 0;
        if (FAILED(CyAxArgInt32(argument, &number)))
            return Mismatch(argError, args.Slot(0));
        return (control->*row.putInt)(number);
    }
    default: {
        VARIANT_BOOL flag = VARIANT_FALSE;
        if (FAILED(CyAxArgBool(argument, &flag)))
            return Mismatch(argError, args.Slot(0));
        return (control->*row.putBool)(flag);
    }
    }
}

HRESULT InvokeMethod(ILumetraAXCtrl* control, const MemberRow& row, const Arguments& args, VARIANT* result,
                     UINT* argError)
{
    const UINT wanted = row.shape == Shape::Method ? 0 : row.shape == Shape::SetVariable ? 2 : 1;
    if (args.Count() != wanted)
        return DISP_E_BADPARAMCOUNT;
    if (row.shape == Shape::Method)
        return (control->*row.method)();
    OwnedText first, second;
    if (FAILED(CyAxArgText(args.At(0), &first.text)))
        return Mismatch(argError, args.Slot(0));
    if (wanted == 2 && FAILED(CyAxArgText(args.At(1), &second.text)))
        return Mismatch(argError, args.Slot(1));
    if (row.shape == Shape::GetVariable) {
        // The member leaves its out value alone when it fails, and so
        // does the caller's result: the value is preset to the "missing"
        // marker no answer has.
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_ERROR;
        value.scode = DISP_E_PARAMNOTFOUND;
        const HRESULT hr = control->getvariablevalue(first.text, &value);
        const bool untouched = value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
        if (result && !untouched) {
            VariantClear(result);
            *result = value;
        } else if (!untouched) {
            VariantClear(&value);
        }
        return hr;
    }
    VARIANT_BOOL flag = VARIANT_FALSE;
    bool touched = false;
    HRESULT hr = S_OK;
    if (row.shape == Shape::CallScript) {
        // Preset to a value no answer has, so that an untouched flag is seen.
        flag = VARIANT_BOOL(0x7FFF);
        hr = control->callscript(first.text, &flag);
        touched = flag != VARIANT_BOOL(0x7FFF);
    } else {
        hr = control->setvariablevalue(first.text, second.text, &flag);
        touched = true;
    }
    if (touched)
        SetResultBool(result, flag);
    return hr;
}

}  // namespace

HRESULT CyAxArgText(const VARIANT& argument, BSTR* text)
{
    *text = nullptr;
    VARIANT value;
    HRESULT hr = Direct(argument, &value);
    if (SUCCEEDED(hr) && value.vt != VT_BSTR)
        hr = VariantChangeType(&value, &value, 0, VT_BSTR);
    if (FAILED(hr)) {
        VariantClear(&value);
        return DISP_E_TYPEMISMATCH;
    }
    *text = value.bstrVal;  // taken over
    return S_OK;
}

HRESULT CyAxArgInt32(const VARIANT& argument, LONG* number)
{
    VARIANT value;
    HRESULT hr = Direct(argument, &value);
    if (SUCCEEDED(hr) && value.vt != VT_I4)
        hr = VariantChangeType(&value, &value, 0, VT_I4);
    if (SUCCEEDED(hr))
        *number = value.lVal;
    VariantClear(&value);
    return SUCCEEDED(hr) ? S_OK : DISP_E_TYPEMISMATCH;
}

namespace {

// "true" and "false" in any letter case, with blanks around, as the
// system's text-to-boolean conversion reads them (a page's param values
// are texts).
bool BooleanWord(BSTR text, VARIANT_BOOL* flag)
{
    std::u16string word;
    for (UINT i = 0; text && i < SysStringLen(text); ++i) {
        char16_t c = text[i];
        if (c == u' ' || c == u'\t')
            continue;
        word += c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
    if (word != u"true" && word != u"false")
        return false;
    *flag = word == u"true" ? VARIANT_TRUE : VARIANT_FALSE;
    return true;
}

}  // namespace

HRESULT CyAxArgBool(const VARIANT& argument, VARIANT_BOOL* flag)
{
    VARIANT value;
    HRESULT hr = Direct(argument, &value);
    if (SUCCEEDED(hr) && value.vt == VT_BSTR && BooleanWord(value.bstrVal, flag)) {
        VariantClear(&value);
        return S_OK;
    }
    if (SUCCEEDED(hr) && value.vt != VT_BOOL)
        hr = VariantChangeType(&value, &value, 0, VT_BOOL);
    if (SUCCEEDED(hr))
        *flag = value.boolVal;
    VariantClear(&value);
    return SUCCEEDED(hr) ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT CyAxInvoke(ILumetraAXCtrl* control, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   UINT* argError)
{
    const MemberRow* row = FindMember(id);
    if (!row)
        return DISP_E_MEMBERNOTFOUND;
    const Arguments args(params);
    if (args.Count() && !params->rgvarg)
        return E_INVALIDARG;
    const bool property = row->shape == Shape::Text || row->shape == Shape::Int32 || row->shape == Shape::Bool;
    if (property) {
        const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        if (put) {
            if (args.Count() != 1)
                return DISP_E_BADPARAMCOUNT;
            if (params->cNamedArgs > 1 ||
                (params->cNamedArgs == 1 && (!params->rgdispidNamedArgs || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)))
                return DISP_E_PARAMNOTFOUND;
            return InvokeProperty(control, *row, true, args, result, argError);
        }
        if (!(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (args.Count() != 0)
            return DISP_E_BADPARAMCOUNT;
        return InvokeProperty(control, *row, false, args, result, argError);
    }
    if (!(flags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    if (params && params->cNamedArgs)
        return DISP_E_NONAMEDARGS;
    return InvokeMethod(control, *row, args, result, argError);
}

}  // namespace lumrt
