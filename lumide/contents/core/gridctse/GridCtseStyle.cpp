// The inline style text of cells and bands: the style values an object
// holds, state by state, written back as one "style" text with one value
// replaced; and a part of a compound style value (one side of a border)
// edited through the value object that holds it.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumdesignkit/dialogs/collection/TiStyleText.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

namespace lumide::contents {

using namespace gridctse;

namespace {

constexpr int kEnabledState = 1;

// The values of an object's inline style text, state by state: the bare
// declarations are the base state's, each ":state {...}" group that
// state's. Cells and bands keep their state values only there.
class InlineStyle {
public:
    explicit InlineStyle(Cy_Object* object)
    {
        Cy_Variant text;
        if (object && object->GetProperty(Cy_XString("style"), text) == 0 && !text.Deref().IsEmptyOrNull())
            m_parsed = m_css.ParseInlineStyleSheet(text.Deref().ToString().GetString()) == 0;
    }
    // The value text of the name in the state (code 0 read as 1); empty
    // when the text sets none.
    std::string Value(int code, const char* name) const
    {
        std::string value;
        for (int i = 0; m_parsed && i < m_css.GetRuleCount(); ++i) {
            const Cy_StyleSheetItem* rule = m_css.GetRule(i);
            int state = 0;
            if (!rule->selectors.empty() && !rule->selectors[0].parts.empty())
                state = rule->selectors[0].parts.back().pseudoCode;
            if ((state == 0 ? kEnabledState : state) != (code == 0 ? kEnabledState : code))
                continue;
            const Cy_XString& found = rule->declarations.GetValue(name);
            if (!found.IsEmpty())
                value = Utf8(found);
        }
        return value;
    }

private:
    Cy_CSSObject m_css;
    bool m_parsed = false;
};

std::string TextOf(const Cy_Variant& value)
{
    return value.Deref().IsEmptyOrNull() ? std::string() : Utf8(value.Deref().ToString());
}

Cy_VisualObject* AsVisual(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? static_cast<Cy_VisualObject*>(object)
                                                                         : nullptr;
}

// The name of a state code, code 0 read as the base state.
std::string StateName(int code)
{
    return Utf8(Cy_CSSObject::GetPseudoString(code == 0 ? kEnabledState : code));
}

}  // namespace

std::vector<std::string> CGridCtseCore::SplitPropertyPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '.') {
            part += '.';
            ++i;
        } else if (path[i] == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    if (!path.empty())
        parts.push_back(part);
    return parts;
}

bool CGridCtseCore::BuildStyleText(Cy_Object* object, Cy_Variant& output, const std::string& name,
                                   const std::string& value, const std::string& state) const
{
    Cy_VisualObject* visual = AsVisual(object);
    const _MAP_OBJPSEUDO_INFO* states = visual ? visual->GetObjPseudoMap() : nullptr;
    if (!states)
        return false;
    const Cy_ObjectMapPtr& properties = visual->GetObjPropertyMap();
    if (CyObjMapCount(properties) == 0)
        return true;
    const InlineStyle inlineStyle(object);
    std::vector<TiStyleGroup> groups;
    TiStyleChange change;
    bool replacing = false;
    for (int s = 0, count = visual->GetObjPseudoMapCount(); s < count; ++s) {
        const int code = states[s].pseudoValue == 0 ? kEnabledState : states[s].pseudoValue;
        const std::string stateName = StateName(code);
        TiStyleGroup group{code == kEnabledState ? std::string() : stateName, {}};
        const bool edited = !name.empty() && CompareStrNoCase(stateName.c_str(), state.c_str()) == 0;
        for (int i = 0, n = CyObjMapCount(properties); i < n; ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(properties, i);
            if (!row || !row->item.name || !isVisibleStyleProp(&row, true))
                continue;
            std::string text = inlineStyle.Value(code, row->item.name);
            if (edited && CompareStrNoCase(row->item.name, name.c_str()) == 0) {
                // A font of one word is not a font: the one held stays.
                const bool keeps = CompareStrNoCase(name.c_str(), "font") == 0 && SplitWords(value) < 2;
                if (!keeps) {
                    change = TiStyleChange{row->item.name, group.pseudo, value};
                    replacing = true;
                }
            }
            group.values.push_back({row->item.name, std::move(text)});
        }
        groups.push_back(std::move(group));
    }
    const std::string text = ::BuildStyleText(groups, replacing ? change : TiStyleChange{});
    if (text.empty())
        output = Cy_Variant();
    else
        output = Cy_Variant(Cy_XString(text.c_str()));
    return true;
}

int CGridCtseCore::SplitWords(const std::string& text)
{
    int words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool space = c == ' ';
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

Cy_Object* CGridCtseCore::GetPathOwner(Cy_Object* object, const std::string& path, const std::string& state) const
{
    if (!AsVisual(object))
        return nullptr;
    const std::vector<std::string> parts = SplitPropertyPath(path);
    if (parts.empty())
        return nullptr;
    // Value objects are the base state's: another state holds its values
    // as text only.
    if (parts.size() > 1 && CompareStrNoCase(state.c_str(), StateName(kEnabledState).c_str()) != 0)
        return nullptr;
    Cy_Object* current = object;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        Cy_Variant value;
        if (current->GetProperty(Cy_XString(parts[i].c_str()), value) < 0)
            return nullptr;
        const Cy_Variant& v = value.Deref();
        if (v.GetTag() != CY_VT_OBJECT || !v.ToObject())
            return nullptr;
        current = v.ToObject();
    }
    return current;
}

int CGridCtseCore::WriteStyleProperty(int a, int b, const std::string& path, const std::string& value,
                                      Cy_Object* object, int pseudo, CTiUndoItem* group)
{
    if (!AsVisual(object))
        return 0;
    const std::string state = StateName(pseudo);
    Cy_Variant before;
    (void)BuildStyleText(object, before, std::string(), std::string(), std::string());
    const std::vector<std::string> parts = SplitPropertyPath(path);
    if (parts.empty())
        return 0;
    std::string newValue = value;
    if (parts.size() >= 2) {
        // A state without a value object of its own edits a copy of the
        // base state's: the base state's object gets its text back.
        std::string owned = state;
        Cy_Object* owner = GetPathOwner(object, path, owned);
        if (!owner) {
            owned = StateName(kEnabledState);
            owner = GetPathOwner(object, path, owned);
        }
        const bool borrowed = owned != state;
        Cy_Object* holder = owner ? GetPathOwner(object, parts[0] + "." + parts[1], owned) : nullptr;
        if (!holder || !holder->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()))
            return 0;
        Cy_XString saved;
        if (borrowed)
            (void)holder->Save(saved);
        // The edit starts from the value the style text gives the state,
        // else the base state's.
        const InlineStyle inlineStyle(object);
        std::string start = inlineStyle.Value(pseudo, parts[0].c_str());
        if (start.empty())
            start = inlineStyle.Value(kEnabledState, parts[0].c_str());
        if (!start.empty())
            (void)holder->Load(Cy_XString(start.c_str()));
        if (owner->SetProperty(Cy_XString(parts.back().c_str()), Cy_Variant(Cy_XString(value.c_str()))) < 0) {
            if (borrowed)
                (void)holder->Load(saved);
            return 0;
        }
        Cy_XString printed;
        (void)holder->Save(printed);
        newValue = Utf8(printed);
        if (borrowed)
            (void)holder->Load(saved);
    }
    Cy_Variant text;
    (void)BuildStyleText(object, text, parts[0], newValue, state);
    const int32_t result = object->SetProperty(Cy_XString("style"), text);
    if (m_pDesignObject)
        (void)m_pDesignObject->SetProperty(Cy_XString("style"), text);
    if (group) {
        const std::string id = m_formatTabs.GetTabText(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
        (void)group->Add(kAreaGridCtse, static_cast<__qd_action_gridctse>(kActProperty), Cy_XString(id.c_str()), a,
                         b, Cy_XString("style"), Cy_XString(TextOf(before).c_str()),
                         Cy_XString(TextOf(text).c_str()), -1);
    }
    m_host.RefreshPropertyRow(parts[0], parts.size() > 1);
    if (result == 0 && DesignGrid())
        DesignGrid()->Redraw(4);
    return 1;
}

}  // namespace lumide::contents
