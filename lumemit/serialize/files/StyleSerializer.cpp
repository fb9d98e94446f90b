// The style serialiser. The value goes into the style object as the
// sheet's unit has prepared it (escaped for a script string there); the
// selector is escaped by the rule registration, the property and pseudo
// class names here.
#include "lumemit/serialize/files/StyleSerializer.h"

#include "lumemit/emit/StyleEmitters.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/style/StyleMap.h"
#include "lumemit/text/TextEncoders.h"

#include <string>

namespace lumemit {

namespace {

Cy_XString PseudoList(const std::vector<Cy_XString>& pseudoClasses)
{
    Cy_XString list;
    for (const Cy_XString& name : pseudoClasses) {
        if (!list.IsEmpty())
            list += ", ";
        list += "\"";
        list += EscapeScriptString(name);
        list += "\"";
    }
    return list;
}

// Rules naming an attribute test on "name|=" are not registered.
bool IsNamePrefixTest(const Cy_XString& selector)
{
    std::string text = StdText(selector);
    for (char& c : text)
        if (c == '"')
            c = '\'';
    return text.find("[name|='") != std::string::npos;
}

// The sheet's unit keeps in the key the style name it found for the
// selector's class; a type name given there is turned into its style name.
Cy_XString StyleNameOfKey(const Cy_XString& key)
{
    const Cy_XString fromType = GetStyleNameOfType(key);
    if (!fromType.IsEmpty())
        return fromType;
    return IsStyleName(key) ? key : Cy_XString();
}

}  // namespace

Cy_XString RegisteredSelector(const Cy_XString& selector)
{
    std::string text = TrimmedText(StdText(selector));
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != '\n')
            result += c;
    return XText(result);
}

int CSerializeStyle::Serialize()
{
    if (m_unit)
        for (const StyleEntry& entry : m_unit->entries)
            WriteEntry(entry);
    return 1;
}

void CSerializeStyle::WriteEntry(const StyleEntry& entry)
{
    if (entry.propertyName.IsEmpty() || entry.selectors.empty())
        return;
    Cy_XString type = GetStyleNameOfProperty(entry.propertyName);
    if (type.IsEmpty())
        type = StyleNameOfKey(entry.typeKey);
    if (type.IsEmpty()) {
        m_output += ScriptNewPlainStyleValue(EscapeScriptString(entry.value));
    } else {
        const Cy_XString converted = m_converter ? m_converter(type, entry.value) : Cy_XString();
        m_output += ScriptNewStyleValue(type, converted.IsEmpty() ? EscapeScriptString(entry.value) : converted);
    }
    const Cy_XString name = EscapeScriptString(entry.propertyName);
    for (const StyleSelectorEntry& selector : entry.selectors) {
        const Cy_XString registered = RegisteredSelector(selector.selector);
        if (IsNamePrefixTest(registered))
            continue;
        m_output += ScriptAddCss(registered, name, PseudoList(selector.pseudoClasses));
    }
}

}  // namespace lumemit
