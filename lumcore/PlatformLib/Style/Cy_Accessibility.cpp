// The accessibility value.
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <span>
#include <strings.h>

const Cy_StyleEnumInfo g_Enum_AccessibilityDescLevel{{"none", 0, 0}, {"self", 1, 0}, {"child", 2, 0}, {"all", 3, 0}};

const Cy_StyleEnumInfo g_Enum_AccessibilityRole{
    {"alert", 0, 0},        {"application", 2, 0}, {"button", 3, 0},     {"calendar", 4, 0},   {"chart", 43, 0},
    {"checkbox", 6, 0},     {"columnheader", 21, 0}, {"combobox", 7, 0}, {"datepicker", 8, 0}, {"dialog", 13, 0},
    {"edit", 10, 0},        {"fileupload", 12, 0}, {"form", 14, 0},      {"frame", 37, 0},     {"grid", 16, 0},
    {"gridcell", 36, 0},    {"groupbox", 17, 0},   {"heading", 45, 0},   {"image", 19, 0},     {"link", 44, 0},
    {"listbox", 20, 0},     {"listitem", 26, 0},   {"menu", 24, 0},      {"menubar", 44, 0},   {"menuitem", 35, 0},
    {"progressbar", 27, 0}, {"radio", 28, 0},      {"radioitem", 18, 0}, {"rowheader", 22, 0}, {"scrollbar", 29, 0},
    {"slider", 9, 0},       {"spin", 30, 0},       {"splitter", 39, 0},  {"static", 31, 0},    {"statusbar", 33, 0},
    {"step", 46, 0},        {"tab", 32, 0},        {"tabitem", 15, 0},   {"tabpage", 40, 0},   {"textbox", 23, 0},
    {"titlebar", 34, 0},    {"toolbar", 5, 0},     {"tooltip", 41, 0},   {"treegrid", 42, 0},  {"treeitem", 25, 0},
    {"webbrowser", 47, 0},  {"none", 38, 0},
};

CY_IMPLEMENT_STYLE_VALUE(Cy_Accessibility, Cy_PropertyValue_Interface)

namespace {

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO AccessRow(const char* name, int32_t typeCode, const void* table, const char* defaultText,
                                      const char* helpText)
{
    _MAP_OBJPROP_INFO row = CyStylePropRow<Getter, Setter>(name, typeCode, table, defaultText, helpText);
    row.info.category = 8;
    return row;
}

constexpr _MAP_OBJMETHOD_INFO kAccessMethods[] = {
    CyMethodRow<&Cy_Accessibility::method_apply>("apply", "apply()"),
};

Cy_XString PropertyText(const Cy_Object& object, const char* name)
{
    Cy_Variant value;
    if (object.GetProperty(Cy_XString(name), value) != 0 || value.IsEmptyOrNull())
        return Cy_XString();
    return CyStyleVariantText(value);
}

// The accessibility value a component holds, or null.
const Cy_Accessibility* AccessibilityOf(Cy_Object& component)
{
    Cy_Variant value;
    Cy_ComponentLookup::Get().GetAccessibilityValue(&component, value);
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Cy_Accessibility::_TypeCode()) ? static_cast<Cy_Accessibility*>(object)
                                                                         : nullptr;
}

}  // namespace

namespace {

// A text part as the script reads it.
int32_t StoreText(Cy_Variant& out, const Cy_XString& text)
{
    out.Set(text);
    return 0;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Accessibility> {
    static const _MAP_OBJPROP_INFO properties[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Accessibility>::properties[6] = {
    AccessRow<CyRead<&StoreText, CyValue, &Cy_Accessibility::m_role>, &Cy_Accessibility::set_role>(
        "role", 21, &g_Enum_AccessibilityRole, "", "Role Property"),
    AccessRow<&Cy_Accessibility::get_enable, &Cy_Accessibility::set_enable>("enable", 2, nullptr, "true",
                                                                            "Enable Property"),
    AccessRow<CyRead<&StoreText, CyValue, &Cy_Accessibility::m_label>, &Cy_Accessibility::set_label>(
        "label", 1, nullptr, "", "Label Property"),
    AccessRow<CyRead<&StoreText, CyValue, &Cy_Accessibility::m_description>, &Cy_Accessibility::set_description>(
        "description", 1, nullptr, "", "Description Property"),
    AccessRow<CyRead<&StoreText, CyValue, &Cy_Accessibility::m_action>, &Cy_Accessibility::set_action>(
        "action", 1, nullptr, "", "Action Description Property"),
    AccessRow<&Cy_Accessibility::get_desclevel, &Cy_Accessibility::set_desclevel>(
        "desclevel", 21, &g_Enum_AccessibilityDescLevel, "all", "Description Level Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Accessibility, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Accessibility>::properties,
                         kAccessMethods)

Cy_Accessibility::Cy_Accessibility(Cy_VisualObject* owner) : m_owner(Cy_ComponentLookup::Get().VisualAsObject(owner)) {}

Cy_Accessibility::~Cy_Accessibility() = default;

void Cy_Accessibility::Init()
{
    SetDefault();
}

void Cy_Accessibility::Init(const Cy_XString& text)
{
    Load(text, Cy_XString(" "));
}

void Cy_Accessibility::Init(int allowExpressions)
{
    m_allowExpressions = allowExpressions;
    CyNoteStyleValueChange();
}

void Cy_Accessibility::SetDefault()
{
    ResetParts();
    CyNoteStyleValueChange();
}

void Cy_Accessibility::ResetParts()
{
    m_role = "";
    m_enable = -1;
    m_label = "";
    m_action = "";
    m_description = "";
    m_level = kLevelNotSet;
    m_referenceFlags = 0;
    m_fromExpression = 0;
}

int Cy_Accessibility::ChkDefault() const
{
    return m_role.IsEmpty() && m_label.IsEmpty() && m_action.IsEmpty() && m_description.IsEmpty() &&
                   m_enable == -1 && m_level == kLevelNotSet && m_referenceFlags == 0
               ? 1
               : 0;
}

Cy_Object* Cy_Accessibility::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_Accessibility::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

bool Cy_Accessibility::RunExpression(const Cy_XString& script, Cy_XString& result) const
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    Cy_Object* component = components.IsComponent(m_owner) ? m_owner : nullptr;
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    if (!module)
        return false;
    module->SetScriptInfo(Cy_XString(), script.GetString(), script.GetLength(), 0, 0);
    if (module->ParseScript(nullptr) != 0 || !component)
        return false;
    Cy_Object* base = components.BaseFormOf(component);
    if (!base)
        return false;
    Cy_Variant value;
    int32_t code;
    {
        const CyScriptStepScope budget(kStepBudget);
        code = module->ExecuteScript(base, component, nullptr, nullptr, 0, value, CYEXPR_EXEC_NORMAL);
    }
    if (code != 0)
        return false;
    result = CyStyleVariantText(value);
    return true;
}

int32_t Cy_Accessibility::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    ResetParts();
    if (text.IsEmpty())
        return 0;
    Cy_XString body(text);
    if (m_allowExpressions && text.GetLength() >= 5) {
        const bool colon = strncasecmp(text.GetString(), _expr_prefix, 5) == 0;
        const bool bracket = strncasecmp(text.GetString(), _expr_style, 5) == 0;
        if (colon || bracket) {
            const Cy_XString script = text.Mid(5, bracket ? std::max(text.GetLength() - 6, 0) : -1);
            // The designer keeps the expression as written and runs nothing.
            if (IsDesign()) {
                m_fromExpression = 1;
                m_expression = text;
                return 0;
            }
            Cy_XString result;
            if (!RunExpression(script, result)) {
                ResetParts();
                return -1;
            }
            m_fromExpression = 1;
            m_expression = text;
            body = result;
        }
    }

    const int quote = body.Find("'");
    if (quote < 0)
        return -1;
    Cy_XStrArray words;
    const int count = CyStyleSplit(body.Left(quote), separator, true, true, words);
    if (count < 2)
        return -1;
    int next = 0;
    const Cy_XString& first = words.GetAt(0);
    if (first != "enable" && first != "disable") {
        m_role = first;
        next = 1;
    }
    if (next < count) {
        const Cy_XString& word = words.GetAt(next);
        m_enable = word == "disable" ? 0 : word == "enable" ? 1 : -1;
        ++next;
    }
    m_level = next < count ? g_Enum_AccessibilityDescLevel.ConvToValue(words.GetAt(next).GetString(), 3) : 3;

    Cy_XString* texts[] = {&m_label, &m_description, &m_action};
    const int flags[] = {kLabelRef, kDescriptionRef, 0};
    int position = quote;
    for (int i = 0; i < 3; ++i) {
        const int open = body.Find("'", position);
        if (open < 0)
            return -1;
        const int close = body.Find("'", open + 1);
        if (close < 0)
            return -1;
        *texts[i] = body.Mid(open + 1, close - open - 1);
        if (flags[i] && texts[i]->GetLength() > 0 && texts[i]->GetAt(0) == '@')
            m_referenceFlags |= flags[i];
        position = close + 1;
    }
    return 0;
}

int32_t Cy_Accessibility::Save(Cy_XString& out, const Cy_XString&) const
{
    if (m_fromExpression) {
        out = m_expression;
        return 0;
    }
    out = "";
    if (ChkDefault())
        return 0;
    if (!m_role.IsEmpty()) {
        out += m_role;
        out += " ";
    }
    out += m_enable == 0 ? "disable " : "enable ";
    out += m_level < 0 ? "all" : g_Enum_AccessibilityDescLevel.ConvToName(m_level);
    out += " ";
    for (const Cy_XString* text : {&m_label, &m_description, &m_action}) {
        out += "'";
        out += *text;
        out += "' ";
    }
    return 0;
}

// --- references -----------------------------------------------------------------------

Cy_Object* Cy_Accessibility::Referenced(const Cy_XString& reference) const
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    if (!components.IsComponent(m_owner))
        return nullptr;
    Cy_Object* form = components.BaseFormOf(m_owner);
    if (!Cy_FormLookup::IsForm(form))
        return nullptr;
    Cy_Object* child = Cy_FormLookup::FindChild(form, reference.Mid(1));
    return components.IsComponent(child) ? child : nullptr;
}

namespace {

// Marks a value as on the current lookup chain while it is asked.
class ChainEntry {
public:
    ChainEntry(std::vector<const Cy_Accessibility*>& chain, const Cy_Accessibility* value) : m_chain(chain)
    {
        m_chain.push_back(value);
    }
    ~ChainEntry() { m_chain.pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;

private:
    std::vector<const Cy_Accessibility*>& m_chain;
};

bool OnChain(const std::vector<const Cy_Accessibility*>& chain, const Cy_Accessibility* value)
{
    return std::find(chain.begin(), chain.end(), value) != chain.end();
}

}  // namespace

Cy_XString Cy_Accessibility::GetLabel() const
{
    Chain chain;
    return LabelOn(chain);
}

Cy_XString Cy_Accessibility::GetDescription(int useLabel) const
{
    Chain chain;
    return DescriptionOn(useLabel, chain);
}

Cy_XString Cy_Accessibility::LabelOn(Chain& chain) const
{
    const ChainEntry entry(chain, this);
    if (m_referenceFlags & kLabelRef)
        if (Cy_Object* component = Referenced(m_label)) {
            Cy_XString text;
            const Cy_Accessibility* other = AccessibilityOf(*component);
            if (other && !OnChain(chain, other))
                text = other->LabelOn(chain);
            if (text.IsEmpty())
                text = PropertyText(*component, "tooltiptext");
            if (text.IsEmpty())
                text = PropertyText(*component, "text");
            if (!text.IsEmpty())
                return text;
        }
    if (!m_label.IsEmpty())
        return m_label;
    return DescriptionOn(1, chain);
}

Cy_XString Cy_Accessibility::DescriptionOn(int useLabel, Chain& chain) const
{
    const bool entered = !OnChain(chain, this);
    if (entered)
        chain.push_back(this);
    Cy_XString text;
    if (m_referenceFlags & kDescriptionRef)
        if (Cy_Object* component = Referenced(m_description)) {
            const Cy_Accessibility* other = AccessibilityOf(*component);
            if (other && !OnChain(chain, other)) {
                if (useLabel == 1)
                    text = other->LabelOn(chain);
                if (text.IsEmpty())
                    text = other->DescriptionOn(0, chain);
            }
            if (text.IsEmpty())
                text = PropertyText(*component, "tooltiptext");
        }
    if (entered)
        chain.pop_back();
    return text.IsEmpty() ? m_description : text;
}

// --- script parts -----------------------------------------------------------------------

int32_t Cy_Accessibility::set_role(const Cy_Variant& value)
{
    m_role = CyStyleVariantText(value);
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Accessibility::get_enable(Cy_Variant& out) const
{
    out.Set(int32_t(m_enable == 0 ? 0 : 1));
    return 0;
}

int32_t Cy_Accessibility::set_enable(const Cy_Variant& value)
{
    if (CyStyleVariantText(value).IsEmpty())
        m_enable = -1;
    else
        m_enable = value.ToBoolean() ? 1 : 0;
    // Whether a component is exposed is kept as a style answer: the change
    // must reach it, wherever this value is shared.
    CyNoteStyleChange();
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Accessibility::set_label(const Cy_Variant& value)
{
    m_label = CyStyleVariantText(value);
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Accessibility::set_description(const Cy_Variant& value)
{
    m_description = CyStyleVariantText(value);
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Accessibility::set_action(const Cy_Variant& value)
{
    m_action = CyStyleVariantText(value);
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Accessibility::get_desclevel(Cy_Variant& out) const
{
    return StoreText(out, Cy_XString(g_Enum_AccessibilityDescLevel.ConvToName(m_level)));
}

int32_t Cy_Accessibility::set_desclevel(const Cy_Variant& value)
{
    m_level = g_Enum_AccessibilityDescLevel.ConvToValue(CyStyleVariantText(value).GetString(), -1);
    CyNoteStyleValueChange();
    if (m_level == -1)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_Accessibility::method_apply(const Cy_Variant*, int, Cy_Variant&)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    components.NotifyAccessibleEvent(m_owner, kEventNameChange, 0, 1);
    components.NotifyAccessibleEvent(m_owner, kEventFocus, 0, 0);
    return 0;
}

CY_PUBLISH_CLASS(Style, 41, "Accessibility", Cy_Accessibility, 0, CY_CLASSGROUP_STYLEVALUE)
