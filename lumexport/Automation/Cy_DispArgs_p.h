// What the driver's operation files share: the labels of the objects it
// asks members of (they key the dispatch-id cache and name the object in
// the failure texts), a small owner of call arguments and results, and
// the pause it makes where the application needs a moment.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include "platform/com/OleAuto.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace cy_excel {

// One label a kind of object: the same member name has other ids on
// other objects, so a label never stands for two kinds.
inline constexpr char kApplication[] = "Application";
inline constexpr char kWorkBooks[] = "WorkBooks";
inline constexpr char kWorkBook[] = "WorkBook";
inline constexpr char kWorkSheets[] = "WorkSheets";
inline constexpr char kWorkSheet[] = "WorkSheet";
inline constexpr char kRange[] = "Range";
inline constexpr char kInterior[] = "Interior";
inline constexpr char kBorder[] = "Border";
inline constexpr char kFont[] = "Font";

// Engine text as a BSTR; null when it cannot be allocated.
BSTR MakeBstr(const Cy_XString& text);
// "Get Dispatch ID 'I<label>.<member>' failed with 0x<hr>".
Cy_XString LookupFailureText(const char* interfaceName, const char* memberName, int32_t hr);

// The application takes a moment to settle after an open or a save and
// the clipboard's owner to place its data before a paste: the driver
// waits this long there.
inline void SettlePause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// A value as a 32-bit integer; 0 when it reads as none.
inline int32_t IntOf(const VARIANT& value)
{
    VARIANT converted;
    VariantInit(&converted);
    int32_t out = 0;
    if (SUCCEEDED(VariantChangeType(&converted, &value, 0, VT_I4)))
        out = converted.lVal;
    VariantClear(&converted);
    return out;
}

// Up to N arguments that free what they own when they go. Filled in the
// order the call takes them: the first is the last positional parameter.
template <int N>
class Cy_DispArgs {
public:
    Cy_DispArgs()
    {
        for (VARIANT& value : m_values)
            VariantInit(&value);
    }
    ~Cy_DispArgs()
    {
        for (VARIANT& value : m_values)
            VariantClear(&value);
    }
    Cy_DispArgs(const Cy_DispArgs&) = delete;
    Cy_DispArgs& operator=(const Cy_DispArgs&) = delete;

    void Int(int index, int32_t value)
    {
        m_values[index].vt = VT_I4;
        m_values[index].lVal = value;
    }
    void Short(int index, int16_t value)
    {
        m_values[index].vt = VT_I2;
        m_values[index].iVal = value;
    }
    void Double(int index, double value)
    {
        m_values[index].vt = VT_R8;
        m_values[index].dblVal = value;
    }
    void Bool(int index, bool value)
    {
        m_values[index].vt = VT_BOOL;
        m_values[index].boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    // An argument left out: the callee takes its default.
    void Missing(int index)
    {
        m_values[index].vt = VT_ERROR;
        m_values[index].scode = DISP_E_PARAMNOTFOUND;
    }
    // Takes over the reference.
    void Object(int index, IDispatch* object)
    {
        m_values[index].vt = VT_DISPATCH;
        m_values[index].pdispVal = object;
    }
    // false when the text could not be allocated (the call then fails
    // with E_OUTOFMEMORY).
    bool Text(int index, const Cy_XString& text)
    {
        BSTR value = MakeBstr(text);
        if (!value)
            return false;
        m_values[index].vt = VT_BSTR;
        m_values[index].bstrVal = value;
        return true;
    }

    const VARIANT* Values() const { return m_values; }
    const VARIANT& operator[](int index) const { return m_values[index]; }

private:
    VARIANT m_values[N];
};

// A result that frees what it owns when it goes.
class Cy_DispResult {
public:
    Cy_DispResult() { VariantInit(&m_value); }
    ~Cy_DispResult() { VariantClear(&m_value); }
    Cy_DispResult(const Cy_DispResult&) = delete;
    Cy_DispResult& operator=(const Cy_DispResult&) = delete;

    VARIANT* Out() { return &m_value; }
    const VARIANT& Value() const { return m_value; }

private:
    VARIANT m_value;
};

}  // namespace cy_excel
