// The property bag of DoPropExchange.
#include "lumuikit/commandbars/CXTPPropExchange.h"

// Searches from the front for a property of the same name and the same kind, so a number and a
// text can share a name without being confused. The first match wins. The pointer leads into
// m_properties and is good only until that vector changes.
const CXTPPropExchange::Property* CXTPPropExchange::Find(const char16_t* name, bool isText) const
{
    for (const Property& property : m_properties)
        if (property.isText == isText && property.name == name)
            return &property;
    return nullptr;
}

void CXTPPropExchange::ExchangeInt(const char16_t* name, int32_t& value, int32_t defaultValue)
{
    if (m_bLoading) {
        const Property* found = Find(name, false);
        value = found ? found->number : defaultValue;
        return;
    }
    // Storing appends without looking for an earlier entry: a name stored twice takes two rows,
    // and Find later gives the first.
    Property property;
    property.name = name;
    property.number = value;
    m_properties.push_back(std::move(property));
}

void CXTPPropExchange::ExchangeText(const char16_t* name, CString& value, const char16_t* defaultValue)
{
    if (m_bLoading) {
        const Property* found = Find(name, true);
        value = found ? CString(found->text.c_str(), static_cast<int>(found->text.size())) : CString(defaultValue);
        return;
    }
    Property property;
    property.name = name;
    property.isText = true;
    // The length is passed along, so a text with a null character inside is kept whole.
    property.text.assign(value.GetString(), static_cast<size_t>(value.GetLength()));
    m_properties.push_back(std::move(property));
}

BOOL PX_Int(CXTPPropExchange* pPX, const char16_t* pszPropName, int& nValue, int nDefault)
{
    if (!pPX || !pszPropName)
        return FALSE;
    int32_t value = nValue;
    pPX->ExchangeInt(pszPropName, value, nDefault);
    nValue = value;
    return TRUE;
}

BOOL PX_Bool(CXTPPropExchange* pPX, const char16_t* pszPropName, BOOL& bValue, BOOL bDefault)
{
    // Any nonzero BOOL becomes 1, in the bag and in the caller's variable: 5 is stored as 1 and
    // bValue ends as 1.
    int value = bValue ? 1 : 0;
    if (!PX_Int(pPX, pszPropName, value, bDefault ? 1 : 0))
        return FALSE;
    bValue = value != 0;
    return TRUE;
}

BOOL PX_DWord(CXTPPropExchange* pPX, const char16_t* pszPropName, DWORD& dwValue, DWORD dwDefault)
{
    // The bag holds signed numbers; the bits survive both casts, so 0xFFFFFFFF is stored as -1 and
    // loads as 0xFFFFFFFF.
    int value = static_cast<int>(dwValue);
    if (!PX_Int(pPX, pszPropName, value, static_cast<int>(dwDefault)))
        return FALSE;
    dwValue = static_cast<DWORD>(value);
    return TRUE;
}

BOOL PX_String(CXTPPropExchange* pPX, const char16_t* pszPropName, CString& strValue, const char16_t* pszDefault)
{
    if (!pPX || !pszPropName)
        return FALSE;
    pPX->ExchangeText(pszPropName, strValue, pszDefault ? pszDefault : u"");
    return TRUE;
}
