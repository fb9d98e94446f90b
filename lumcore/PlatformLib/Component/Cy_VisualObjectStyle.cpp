// The visual object's style side: CSS type facts, class names, the four
// rule lists and the turning of a rule's text declarations into typed
// style values.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNameText.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstring>
#include <string>

CY_IMPLEMENT_TYPE(Cy_Component, Cy_VisualObject, "Component")

Cy_ObjectPtr Cy_VisualObject::OwnStyleValue(const char* name) const
{
    if (!name || !FindObjPropInfo(name))
        return Cy_ObjectPtr();
    Cy_Variant value;
    if (GetProperty(CyStyleNameText(name), value) != 0)
        return Cy_ObjectPtr();
    return Cy_ObjectPtr(value.ToObject());
}

bool Cy_VisualObject::SetOwnStyleText(const char* name, const char* text)
{
    if (!name || !FindObjPropInfo(name))
        return false;
    return SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text ? text : ""))) == 0;
}

Cy_ObjectPtr Cy_VisualObject::NewStyleValue(const char* name)
{
    const _MAP_OBJPROP_INFO* row = name ? FindObjPropInfo(name) : nullptr;
    if (!row || !row->info.typeName || !*row->info.typeName)
        return Cy_ObjectPtr();
    Cy_StyleProperty holder;
    return Cy_ObjectPtr(holder.InitNewObject(this, Cy_XString(row->info.typeName)));
}

int32_t Cy_VisualObject::OnChangeStyleValue(unsigned&, const Cy_XString&, const Cy_Variant&, int)
{
    if (HasStatus(Created))
        Redraw(1);
    return 0;
}

int32_t Cy_VisualObject::OnChangeStyleValue(const Cy_XString&, const Cy_Variant&, int)
{
    if (HasStatus(Created))
        Redraw(1);
    return 0;
}

uintptr_t Cy_VisualObject::GetCSSObjTypeCode() const
{
    switch (m_styleUseType) {
    case 1: return reinterpret_cast<uintptr_t>(GetTypeName());
    case 2: return CY_CSSTYPE_UNKNOWN;
    default: return CY_CSSTYPE_NONE;
    }
}

Cy_XString Cy_VisualObject::GetCSSObjTypeName() const
{
    switch (m_styleUseType) {
    case 1: return Cy_XString(GetTypeName());
    case 2: return Cy_XString((std::string(GetTypeName()) + "Control").c_str());
    default: return Cy_XString();
    }
}

void Cy_VisualObject::SetCssClass(const char* text)
{
    SetCssClass(Cy_XString(text ? text : ""));
}

void Cy_VisualObject::SetCssClass(const Cy_XString& text)
{
    const char* source = text.GetString();
    // The text is kept up to its first zero byte, as a C string would be.
    if (std::strlen(source) == size_t(text.GetLength()))
        m_cssClassText = text;
    else
        m_cssClassText.Set(source);
    // Nearly every component names one class or none: with no separator,
    // escape or quote the text is that one name, and no list is made.
    if (!std::strpbrk(source, ",\\\"'")) {
        m_cssClassItems = nullptr;
        return;
    }
    Cy_XStrArray tokens;
    const int count = tokens.Parse(source, -1, ",", '\\', 1, 1, 1, 1, 0);
    Cy_ObjectPtrT<Cy_XStrHashArrayObject> items(new Cy_XStrHashArrayObject);
    for (int i = 0; items && i < count; ++i) {
        const char* token = tokens.GetAt(i).GetString();
        (void)items->Add(token ? token : "");
    }
    m_cssClassItems = items.Get();
}

bool Cy_VisualObject::HasCssClass(const char* name) const
{
    if (!name)
        return false;
    if (!m_cssClassItems)
        return !m_cssClassText.IsEmpty() && cy_strcmp(m_cssClassText.GetString(), name) == 0;
    const auto* items = static_cast<const Cy_XStrHashArrayObject*>(m_cssClassItems.Get());
    return items->IndexOf(name) >= 0;
}

// --- rule lists ---------------------------------------------------------------------

namespace {

bool HasPseudoState(const char* pseudoName, int pseudoCode)
{
    return pseudoName && *pseudoName && pseudoCode != 0;
}

}  // namespace

// A rule without pseudo state sets its declarations as properties at once,
// whatever the object's status; 1 when it was taken that way.
int Cy_VisualObject::InlineRule(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    if (HasPseudoState(pseudoName, pseudoCode))
        return 0;
    const Cy_NamedStrArrayObject* decls = rule ? rule->declarations.Get() : nullptr;
    for (int i = 0; decls && i < decls->GetCount(); ++i) {
        const Cy_NamedStr& pair = decls->GetAt(i);
        (void)SetProperty(pair.name, Cy_Variant(pair.value));
    }
    return 1;
}

int Cy_VisualObject::AddStyleTree(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_tree.AddStyleItem(rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::AddStyleInline(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    if (InlineRule(rule, pseudoName, pseudoCode))
        return 0;
    ConfirmStyleVariables(rule, pseudoName, 1);
    return m_inline.AddStyleItem(rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::AddStyleLinked(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_linked.AddStyleItem(rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::InsertStyleTree(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_tree.InsertStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::InsertStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    if (InlineRule(rule, pseudoName, pseudoCode))
        return 0;
    ConfirmStyleVariables(rule, pseudoName, 1);
    return m_inline.InsertStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::InsertStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_linked.InsertStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::InsPriStyleTree(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_tree.InsPriStyleItem(priority, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::InsPriStyleInline(int priority, Cy_StyleSheetItem* rule, const char* pseudoName,
                                       int pseudoCode)
{
    if (InlineRule(rule, pseudoName, pseudoCode))
        return 0;
    ConfirmStyleVariables(rule, pseudoName, 1);
    return m_inline.InsPriStyleItem(priority, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::InsPriStyleLinked(int priority, Cy_StyleSheetItem* rule, const char* pseudoName,
                                       int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_linked.InsPriStyleItem(priority, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::MergeStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    if (InlineRule(rule, pseudoName, pseudoCode))
        return 0;
    ConfirmStyleVariables(rule, pseudoName, 1);
    return m_inline.MergeStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::MergeStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule, pseudoName, 0);
    return m_linked.MergeStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::ClearStyleTree()
{
    m_tree.RemoveAll();
    return 0;
}

int Cy_VisualObject::ClearStyleInline()
{
    m_inline.RemoveAll();
    return 0;
}

int Cy_VisualObject::ClearStyleParent()
{
    m_parentList.RemoveAll();
    return 0;
}

int Cy_VisualObject::ClearStyleLink()
{
    m_linked.RemoveAll();
    return 0;
}

// --- typed values of a rule ---------------------------------------------------------------

namespace {

// A new instance of the style value class of that name, or null.
Cy_ObjectPtr NewStyleClassInstance(const char* className)
{
    const int32_t index = GetStyleInnerClassIdx(className);
    if (index < 0)
        return Cy_ObjectPtr();
    const Cy_ClassObjectBase* classObject = GetStyleInnerClass(index);
    return Cy_ObjectPtr(classObject ? classObject->CreateInstanceObject() : nullptr);
}

bool IsBindText(const Cy_XString& text)
{
    const char* bytes = text.GetString();
    return bytes && (std::strncmp(bytes, "BIND", 4) == 0 || std::strncmp(bytes, "EXPR", 4) == 0);
}

// The style keyword table of a property row, or null. The row builders
// give a row whose editor is "Enum" no other kind of table
// (Cy_RowValueTable.h), so its table is one.
const Cy_StyleEnumInfo* StyleKeywordsOf(const _MAP_OBJPROP_INFO& row)
{
    if (!CyIsStyleKeywordEditor(row.info.typeName))
        return nullptr;
    return static_cast<const Cy_StyleEnumInfo*>(row.info.valueTable);
}

// Loads text into a value of the style type. Keyword values read their
// text against the type's keyword table when it has one. An image (a
// picture, or a background's) is asked for on behalf of the component of
// the object that confirms the rule (an image without an owner is never
// asked for, and that component hears of its arrival); the value is the
// rule's, shared by every object it styles and outliving that component,
// so the image then belongs to the application.
void LoadTypedValue(Cy_Object& value, const Cy_VisualObject::StyleKeyType& type, const Cy_XString& text,
                    Cy_Component* target)
{
    Cy_Object* application = target ? Cy_PlatformGlobalCast::AsObject(target->GetPlatformGlobal()) : nullptr;
    if (CyIsStyleKeywordEditor(type.typeName) && type.valueTable) {
        if (auto* keyword = dynamic_cast<Cy_Enum*>(&value)) {
            keyword->Init(type.valueTable, text);
            return;
        }
    }
    // Tied first: the image is asked for as the text is read.
    if (auto* picture = dynamic_cast<Cy_Picture*>(&value)) {
        picture->Init(text, target);
        picture->SetTargetComp(application);
        return;
    }
    if (auto* background = dynamic_cast<Cy_BackGround*>(&value)) {
        background->Init(text, target);
        if (Cy_Picture* image = background->GetImage())
            image->SetTargetComp(application);
        return;
    }
    (void)value.Load(text);
}

}  // namespace

void Cy_VisualObject::ConfirmStyleVariables(Cy_StyleSheetItem* rule, const char*, int bindAllowed)
{
    if (!rule || rule->typedWhole || !GetBaseObject(this))
        return;
    // Each kind of object types what the kinds before it left untyped; a
    // name typed once keeps its value for every kind.
    const std::pair<const std::type_info*, const void*> kind{&typeid(*this), GetClassObjectBase()};
    if (std::find(rule->typedBy.begin(), rule->typedBy.end(), kind) != rule->typedBy.end())
        return;
    rule->typedBy.push_back(kind);
    bool added = false;
    const Cy_NamedStrArrayObject* decls = rule->declarations.Get();
    for (int i = 0; decls && i < decls->GetCount(); ++i) {
        const Cy_NamedStr& pair = decls->GetAt(i);
        if (rule->values && rule->values->Find(pair.name.GetString()))
            continue;
        // A property's row types its key; a key of the object's own comes
        // typed from the object.
        const _MAP_OBJPROP_INFO* row = FindObjPropInfo(pair.name.GetString());
        StyleKeyType type;
        if (row)
            type = {row->info.typeName, StyleKeywordsOf(*row)};
        else if (ReservedMethod(kReservedStyleKeyType, const_cast<char*>(pair.name.GetString()), 0, &type) != 1 ||
                 !type.typeName)
            continue;
        Cy_ObjectPtr value;
        if (bindAllowed && IsBindText(pair.value)) {
            value = NewStyleClassInstance("BindExprPropTemp");
            if (value)
                (void)value->Load(pair.value);
        } else if (type.typeName && *type.typeName) {
            value = NewStyleClassInstance(type.typeName);
            if (value)
                LoadTypedValue(*value, type, pair.value, GetComponent());
        }
        if (!value)
            continue;
        if (!rule->values)
            rule->values = std::make_unique<Cy_StyleValueTable>();
        rule->values->Set(pair.name.GetString(), value);
        added = true;
    }
    bool whole = true;
    for (int i = 0; decls && i < decls->GetCount() && whole; ++i)
        whole = rule->values && rule->values->Find(decls->GetAt(i).name.GetString());
    rule->typedWhole = whole ? 1 : 0;
    // A rule becomes usable to the lookups, and a value it gains changes
    // what they answer.
    if (added || !rule->confirmed)
        CyNoteStyleChange();
    rule->confirmed = 1;
}
