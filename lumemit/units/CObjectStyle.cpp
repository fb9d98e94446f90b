// Reading a style sheet into the style table, and writing its script.
#include "lumemit/units/CObjectStyle.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignmodel/css/cssAttribute.h"
#include "lumdesignmodel/css/cssLoader.h"
#include "lumdesignmodel/css/cssObject.h"
#include "lumdesignmodel/css/cssSelector.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/engine/EngineStart.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/files/StyleSerializer.h"
#include "lumemit/style/ConvertStyleValue.h"
#include "lumemit/style/StyleMap.h"
#include "lumemit/templates/Templates.h"
#include "lumemit/text/TextEncoders.h"

#include <algorithm>

namespace lumemit {

namespace {

Cy_XString FromModel(const CString& text)
{
    const std::string utf8 = text.ToUtf8();
    return Cy_XString(utf8.c_str(), int(utf8.size()));
}

Cy_XString Trimmed(Cy_XString text)
{
    text.Trim();
    return text;
}

// A declaration's value as the style object takes it: its backslashes are
// path separators and become slashes. The style serialiser escapes it
// where it writes it, after the converters have read it as written.
Cy_XString ScriptValueOfDeclaration(Cy_XString value)
{
    value.Trim();
    value.Replace("\\", "/");
    return value;
}

// A token's text as the selector text takes it: a comment only for what
// stands in front of its "/*" (the model keeps a name written against a
// comment in the comment's token), trimmed on the right.
Cy_XString TokenText(const cssNode& token)
{
    Cy_XString text = FromModel(token.GetText());
    if (token.GetKind() == CSS_COMMENT) {
        const int comment = text.Find("/*", 0);
        text = comment > 0 ? text.Left(comment) : Cy_XString();
    }
    text.TrimRight();
    return text;
}

// The class a selector's tokens name: the last name (a name with a state
// ends the walk), or none behind a child combinator or a universal item.
Cy_XString ClassNameOf(const cssSelector& selector)
{
    Cy_XString className;
    for (const cssNode& token : selector.GetTokens()) {
        const int kind = token.GetKind();
        if (kind == CSS_SEL_CHILD || kind == CSS_SEL_UNIVERSAL)
            return Cy_XString();
        if (kind == CSS_SEL_WORD_PSEUDO)
            return TokenText(token);
        if (kind == CSS_SEL_WORD)
            className = TokenText(token);
    }
    return className;
}

bool RuleHasGroupBox(const cssObject& rule)
{
    for (int i = 0; i < rule.GetSelectorCount(); ++i) {
        const cssSelector* selector = rule.GetSelector(i);
        if (selector && Trimmed(FromModel(selector->ToString(0))).CompareNoCase("GroupBox") == 0)
            return true;
    }
    return false;
}

template <typename Entry>
Entry& FindOrAdd(std::vector<Entry>& list, const Cy_XString& text)
{
    for (Entry& entry : list)
        if (entry.selector.Compare(text) == 0)
            return entry;
    list.push_back(Entry{text, {}});
    return list.back();
}

void AddState(std::vector<Cy_XString>& states, const Cy_XString& state)
{
    if (std::none_of(states.begin(), states.end(), [&](const Cy_XString& s) { return s.Compare(state) == 0; }))
        states.push_back(state);
}

}  // namespace

void CObjectStyle::AddRuleSelector(std::vector<RuleSelector>& list, const cssSelector& selector) const
{
    Cy_XString text;
    for (const cssNode& token : selector.GetTokens()) {
        const int kind = token.GetKind();
        if (kind == CSS_BLANK)
            continue;
        if (kind == CSS_SEL_CHILD)
            text += ">";
        else if (kind == CSS_SEL_ADJACENT)
            text += "+";
        else if (kind == CSS_SEL_DESCENDANT)
            text += text.IsEmpty() ? "" : " ";
        else
            text += TokenText(token);
    }
    text.TrimRight();
    Cy_XString state;
    const int colon = text.ReverseFind(':');
    if (colon >= 1) {
        state = text.Mid(colon + 1);
        text = text.Left(colon);
    }
    RuleSelector* found = nullptr;
    for (RuleSelector& entry : list)
        if (entry.text.Compare(text) == 0)
            found = &entry;
    if (!found) {
        list.push_back(RuleSelector{text, {}});
        found = &list.back();
    }
    AddState(found->states, state.IsEmpty() ? Cy_XString("normal") : state);
}

Cy_XString CObjectStyle::StyleNameOf(const cssSelector& selector, const Cy_XString& property)
{
    const Cy_XString className = ClassNameOf(selector);
    Cy_PlatformGlobal* global = EngineGlobal(m_context);
    if (!className.IsEmpty() && global) {
        const std::string key = std::string(className.GetString()) + "\n" + property.GetString();
        auto found = m_typeNames.find(key);
        if (found == m_typeNames.end()) {
            Cy_XString typeName;
            const Cy_ObjectMapPtr map = GetClassPropertyMap(global, className);
            if (const _MAP_OBJPROP_INFO* info = map ? CyObjMapFindProp(map, property.GetString()) : nullptr)
                typeName = info->info.typeName ? info->info.typeName : "";
            found = m_typeNames.emplace(key, typeName).first;
        }
        const Cy_XString styleName = found->second.IsEmpty() ? Cy_XString() : GetStyleNameOfType(found->second);
        if (!styleName.IsEmpty())
            return styleName;
    }
    return GetStyleNameOfProperty(property);
}

void CObjectStyle::AddDeclaration(const std::vector<RuleSelector>& rule, const Cy_XString& name,
                                  const Cy_XString& value, const Cy_XString& styleName)
{
    StyleDeclaration* row = nullptr;
    for (StyleDeclaration& entry : m_table.entries)
        if (entry.propertyName.Compare(name) == 0 && entry.value.Compare(value) == 0 &&
            entry.typeKey.Compare(styleName) == 0)
            row = &entry;
    if (!row) {
        m_table.entries.push_back(StyleDeclaration{name, value, styleName, {}});
        row = &m_table.entries.back();
    }
    for (const RuleSelector& entry : rule) {
        StyleSelector& selector = FindOrAdd(row->selectors, entry.text);
        for (const Cy_XString& state : entry.states)
            AddState(selector.pseudoClasses, state);
    }
}

int CObjectStyle::Load(const Cy_XString& path)
{
    Cy_Buffer bytes;
    if (!ReadSource(path, bytes))
        return 0;
    m_path = path;
    m_table.path = path;
    m_text = bytes.ToString(uint32_t(-1));
    LogMessage(kLogPlain, "Parsing CSS... : %s\n", path.GetString());
    cssLoader sheet;
    if (sheet.LoadCSS(CString::FromUtf8(std::string_view(m_text.GetString(), size_t(m_text.GetLength())))) < 0) {
        LogMessage(kLogError, "Failed Parsing CSS : %s\n", path.GetString());
        CString error;
        sheet.GetLastError(error);
        SourceFault fault;
        fault.reason = error.IsEmpty() ? "not a style sheet" : error.ToUtf8().c_str();
        m_context.FileFailed(path, fault);
        return 0;
    }
    for (int r = 0; r < sheet.GetCount(); ++r) {
        const cssObject* rule = sheet.GetCssObject(r);
        if (!rule)
            continue;
        std::vector<RuleSelector> selectors;
        for (int s = 0; s < rule->GetSelectorCount(); ++s)
            if (const cssSelector* selector = rule->GetSelector(s))
                AddRuleSelector(selectors, *selector);
        const bool groupBox = RuleHasGroupBox(*rule);
        std::vector<Cy_XString> taken;
        for (int a = 0; a < rule->GetAttributeCount(); ++a) {
            const cssAttribute* declaration = rule->GetAttribute(a);
            if (!declaration)
                continue;
            const Cy_XString name = Trimmed(FromModel(declaration->GetName()));
            Cy_XString value;
            if (declaration->GetValuePos() >= 0) {
                value = FromModel(declaration->ToValueString());
                value.Trim();
                if (value.GetLength() && value.GetAt(value.GetLength() - 1) == ';')
                    value = value.Left(value.GetLength() - 1);
                value = ScriptValueOfDeclaration(value);
            }
            if (groupBox && name.CompareNoCase("titlealign") == 0)
                continue;
            if (std::any_of(taken.begin(), taken.end(), [&](const Cy_XString& t) { return t.Compare(name) == 0; }))
                continue;
            for (int s = 0; s < rule->GetSelectorCount(); ++s)
                if (const cssSelector* selector = rule->GetSelector(s))
                    AddDeclaration(selectors, name, value, StyleNameOf(*selector, name));
            taken.push_back(name);
        }
    }
    return 1;
}

Cy_XString CObjectStyle::GetStyleOutputPath() const
{
    if (!m_besideSource)
        return GetOutputPath();
    if (m_path.IsEmpty())
        return Cy_XString();
    Cy_XString path = m_path;
    path += ".js";
    return path;
}

int CObjectStyle::Generate()
{
    LogMessage(kLogPlain, "File information Collecting... : %s\n", m_path.GetString());
    CSerializeStyle serializer(&m_table, [](const Cy_XString& styleType, const Cy_XString& value) {
        return ConvertStyleValue(styleType, value);
    });
    (void)serializer.Serialize();
    const Cy_XString path = GetStyleOutputPath();
    PlaceholderTable table(kTemplateCss);
    AddPlaceholder(table, "#{CSS_FILENAME}", GetFileName());
    AddPlaceholder(table, "#{USER_CSS}", serializer.Output());
    (void)WriteResult(table, path);
    return 1;
}

}  // namespace lumemit
