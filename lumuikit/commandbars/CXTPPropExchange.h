// CXTPPropExchange: the bag of named values a control or bar saves into,
// or loads from, when the command bars' layout is stored (DoPropExchange).
// One object serves one direction: storing fills the bag, loading reads
// it, a missing name loading its default. Values are 32-bit integers or
// texts; the bars' state writer (CommandBarsState.h) puts bags into the
// stored bytes and reads them back.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <string>
#include <vector>

class CXTPPropExchange {
public:
    struct Property {
        std::u16string name;
        bool isText = false;
        int32_t number = 0;
        std::u16string text;
    };

    explicit CXTPPropExchange(BOOL bLoading) : m_bLoading(bLoading) {}
    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }

    void ExchangeInt(const char16_t* name, int32_t& value, int32_t defaultValue);
    void ExchangeText(const char16_t* name, CString& value, const char16_t* defaultValue);

    const std::vector<Property>& GetProperties() const { return m_properties; }
    void SetProperties(std::vector<Property> properties) { m_properties = std::move(properties); }

private:
    const Property* Find(const char16_t* name, bool isText) const;

    BOOL m_bLoading;
    std::vector<Property> m_properties;
};

BOOL PX_Int(CXTPPropExchange* pPX, const char16_t* pszPropName, int& nValue, int nDefault = 0);
BOOL PX_Bool(CXTPPropExchange* pPX, const char16_t* pszPropName, BOOL& bValue, BOOL bDefault = FALSE);
BOOL PX_DWord(CXTPPropExchange* pPX, const char16_t* pszPropName, DWORD& dwValue, DWORD dwDefault = 0);
BOOL PX_String(CXTPPropExchange* pPX, const char16_t* pszPropName, CString& strValue,
               const char16_t* pszDefault = u"");
