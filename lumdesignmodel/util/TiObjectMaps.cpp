// The object helpers of TiObjectMaps.h.
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

// Super chains are short; a ring made by a faulty class must still end.
constexpr int kMaxSuperChain = 1024;

constexpr uint32_t kVisibleClassKind = 1;

std::u16string Wide(const char* text)
{
    std::u16string out;
    for (const char* p = text; *p; ++p)
        out += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return out;
}

// Text between the first "(" and the first ")" after it, split at ",".
bool Parameters(const std::string& text, std::string& name, Cy_XStrArray& parameters)
{
    size_t open = text.find('(');
    Cy_XString head(text.substr(0, open == std::string::npos ? text.size() : open).c_str());
    head.Trim();
    name = head.GetString();
    if (open == std::string::npos)
        return parameters.Parse("", 0, ",", 0, 0, 0, 0, 1, 0) >= 0;
    size_t close = text.find(')', open + 1);
    Cy_XString list(text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1).c_str());
    list.Trim();
    return parameters.Parse(list, -1, ",", 0, 0, 0, 0, 1, 0) >= 0;
}

bool ParameterType(const Cy_XString& parameter, Cy_XString& type)
{
    Cy_XStrArray parts;
    if (parts.Parse(parameter, -1, ":", 0, 0, 0, 0, 1, 0) != 2)
        return false;
    type = parts.GetAt(1);
    type.Trim();
    return true;
}

} // namespace

int TiRowEditType(const _MAP_OBJPROP_INFO* row)
{
    // The engine's rows carry the design editor's number as their type
    // code, the one the property grid reads for a row's kind.
    return row ? row->info.typeCode : 0;
}

bool isVisibleProp(const _MAP_OBJPROP_INFO* const* row, bool styleView)
{
    if (!row || !*row)
        return false;
    uint32_t flags = (*row)->info.flags;
    if (flags & (TI_PROP_HIDDEN_10000 | TI_PROP_HIDDEN_20 | TI_PROP_HIDDEN_80 | TI_PROP_HIDDEN_10000000))
        return false;
    if (styleView)
        return (flags & TI_PROP_STYLEVIEW) != 0;
    return !(flags & TI_PROP_STYLEVIEW) && TiRowEditType(*row) != 37;
}

bool isVisibleStyleProp(const _MAP_OBJPROP_INFO* const* row, bool styleOnly)
{
    if (!styleOnly)
        return true;
    return row && *row && ((*row)->info.flags & TI_PROP_STYLE);
}

namespace {

bool DropsPropertyRow(const _MAP_OBJPROP_INFO* row, Cy_Object* object, uint32_t mask)
{
    uint32_t flags = row->info.flags;
    if (flags & (TI_PROP_HIDDEN_80 | TI_PROP_HIDDEN_10000000))
        return true;
    if ((flags & TI_PROP_HIDDEN_20) && (mask & 0x30) != 0x30)
        return true;
    if ((mask & 0x02) && !(flags & TI_PROP_STYLEVIEW))
        return true;
    if (!(mask & 0x02) && ((flags & TI_PROP_STYLEVIEW) || TiRowEditType(row) == 37))
        return true;
    if ((mask & 0x28) && (flags & TI_PROP_READONLY))
        return true;
    bool isStyleRow = row->item.name && std::strcmp(row->item.name, "style") == 0;
    if (isStyleRow && object->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return true;
    return !object->IsInstanceOf(Cy_StyleObject::_TypeCode()) && (flags & TI_PROP_STYLE) && !isStyleRow;
}

} // namespace

Cy_ObjectMapPtr GetObjPropertyMap(Cy_Object* object, uint32_t mask, bool methodKindOnly)
{
    if (!object)
        return Cy_ObjectMapPtr();
    Cy_ObjectMapPtr map(new Cy_ObjectMapObject());
    if (!map)
        return map;
    const Cy_ObjectMapPtr& properties = object->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(properties); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(properties, i);
        if (row && !DropsPropertyRow(row, object, mask) && map->AddRow(&row->item) == -2)
            return map;
    }
    if (!(mask & 0x30))
        return map;
    const Cy_ObjectMapPtr& methods = object->GetObjMethodMap();
    constexpr uint32_t hidden = 0x20 | 0x80 | 0x10000 | 0x10000000;
    for (int i = 0; i < CyObjMapCount(methods); ++i) {
        const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(methods, i);
        if (!row || (methodKindOnly && row->info.methodTag != 1) || (row->info.accessFlags & hidden))
            continue;
        if (map->AddRow(&row->item) == -2)
            return map;
    }
    return map;
}

int IsVisibleObject(Cy_ClassObjectBase* classObject)
{
    return classObject && (classObject->GetStatus() & 0xF) == kVisibleClassKind ? 1 : 0;
}

int IsVisibleObject(Cy_Object* object)
{
    return object ? IsVisibleObject(object->GetClassObjectBase()) : 0;
}

Cy_Object* GetSuperObject(Cy_Object* object)
{
    if (!object)
        return nullptr;
    for (int step = 0; step < kMaxSuperChain; ++step) {
        Cy_Object* next = object->GetSuperObject();
        if (!next)
            break;
        object = next;
    }
    return object;
}

Cy_Component* Ti_object_safe_cast(Cy_Object* object)
{
    if (!object)
        return nullptr;
    if (object->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(object);
    if (object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode())) {
        Cy_Object* top = GetSuperObject(object);
        if (top && top->IsInstanceOf(Cy_Component::_TypeCode()))
            return static_cast<Cy_Component*>(top);
    }
    return nullptr;
}

bool GetObjectValueStr(Cy_Object* value, Cy_XString& text, Cy_Object* owner, const char* property)
{
    text = "";
    if (!value)
        return false;
    if (value->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode())) {
        value->Save(text, Cy_XString(" "));
        return true;
    }
    if (value->IsInstanceOf(Cy_FunctionObject::_TypeCode()) || value->IsInstanceOf(Cy_StyleObject::_TypeCode())) {
        text = value->GetName();
        return true;
    }
    const char* name = value->GetName();
    if (name && *name)
        text.Format("@%s", name);
    return true;
}

Cy_XString GetElementName(Cy_Object* element)
{
    if (!element)
        return Cy_XString();
    if (auto* item = dynamic_cast<Cy_ContentsItem_Interface*>(element))
        return item->GetItemName();
    const char* name = element->GetName();
    return Cy_XString(name ? name : "");
}

void SetElementName(Cy_Object* element, const char* name)
{
    if (auto* item = dynamic_cast<Cy_ContentsItem_Interface*>(element))
        item->SetItemName(Cy_XString(name ? name : ""));
    else if (element)
        element->SetName(name);
}

bool isSamePrototype(const char* a, const char* b)
{
    std::string nameA, nameB;
    Cy_XStrArray listA, listB;
    if (!a || !b || !Parameters(a, nameA, listA) || !Parameters(b, nameB, listB) || nameA != nameB)
        return false;
    if (listA.GetCount() != listB.GetCount())
        return false;
    for (int i = 0; i < listA.GetCount(); ++i) {
        Cy_XString typeA, typeB;
        if (!ParameterType(listA.GetAt(i), typeA) || !ParameterType(listB.GetAt(i), typeB) ||
            std::string(typeA.GetString()) != typeB.GetString())
            return false;
    }
    return true;
}

int GetShowModeType(int code)
{
    if (code == 1 || code == 16)
        return 0;
    if (code == 2 || code == 32)
        return 1;
    return 2;
}

int GetShowModeType(int, int, int, int code)
{
    return GetShowModeType(code);
}

CString GetObjectTypeTooltip(int code, const CString& description, const CString& remark)
{
    const char* line = "HTML5 : X, Hybrid : X";
    switch (code) {
    case 1: line = "HTML5 : O, Hybrid : O"; break;
    case 2: line = "HTML5 : P, Hybrid : P"; break;
    case 16: line = "HTML5 : X, Hybrid : O"; break;
    case 32: line = "HTML5 : X, Hybrid : P"; break;
    }
    CString text;
    if (!description.IsEmpty())
        text = description + CString(u"\n - ");
    text += CString(Wide(line));
    if (!remark.IsEmpty())
        text += CString(u"\n - ") + remark;
    return text;
}

namespace {

// A temporary instance of the class, destroyed when the holder goes.
struct TemporaryInstance {
    Cy_ObjectPtr object;
    explicit TemporaryInstance(Cy_ClassObjectBase* classObject)
        : object(classObject ? classObject->CreateInstanceObject() : nullptr)
    {
    }
    ~TemporaryInstance()
    {
        if (object)
            object->SetParentObject(nullptr);
    }
};

Cy_ObjectMapPtr CopyMap(const Cy_ObjectMapPtr& source)
{
    Cy_ObjectMapPtr map(new Cy_ObjectMapObject());
    if (map && source)
        (void)map->MergeMap(*source);
    return map;
}

constexpr int kEditTypeDataset = 107;

} // namespace

Cy_ObjectMapPtr GetObjPropertyMap(Cy_ClassObjectBase* classObject)
{
    TemporaryInstance instance(classObject);
    return instance.object ? CopyMap(instance.object->GetObjPropertyMap()) : Cy_ObjectMapPtr();
}

Cy_ObjectMapPtr GetObjMethodMap(Cy_ClassObjectBase* classObject)
{
    TemporaryInstance instance(classObject);
    return instance.object ? CopyMap(instance.object->GetObjMethodMap()) : Cy_ObjectMapPtr();
}

Cy_ObjectMapPtr GetDerivedPropertyMap(Cy_Object* object)
{
    Cy_ObjectMapPtr map(new Cy_ObjectMapObject());
    for (int step = 0; map && object && step < kMaxSuperChain; ++step) {
        if (auto* classObject = CyObjectAs<Cy_ClassObjectBase>(object)) {
            const Cy_ObjectMapPtr& rows = classObject->GetInstanceObjPropertyMap();
            if (rows)
                (void)map->MergeMap(*rows);
            object = classObject->GetBaseClassObject();
        } else {
            const Cy_ObjectMapPtr& rows = object->GetObjPropertyMap();
            if (rows)
                (void)map->MergeMap(*rows);
            object = object->GetSuperObject();
        }
    }
    return map;
}

int IsExistProperty(Cy_Object* object, const char* name, int withVariables)
{
    if (!object || !name || !*name)
        return 0;
    Cy_ObjectMapPtr map = GetDerivedPropertyMap(object);
    if (map && map->FindRow(name))
        return 1;
    Cy_Variant value;
    return withVariables && object->GetVariable(Cy_XString(name), value, 0) == 0 ? 1 : 0;
}

int GetProperPropID(Cy_Object* object, Cy_XString& name)
{
    if (!object)
        return 0;
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row && row->item.name && name.CompareNoCase(row->item.name) == 0) {
            name = row->item.name;
            return 1;
        }
    }
    return 0;
}

void SetPropertiesByAttr(Cy_Object* object, Cy_XmlNode& element)
{
    if (!object || element.IsNull())
        return;
    for (int i = 0; i < element.GetAttrCount(); ++i) {
        Cy_XString name(element.GetAttrID(i));
        const char* value = element.GetAttrStr(i);
        GetProperPropID(object, name);
        if (name.CompareNoCase("id") == 0)
            object->SetName(value);
        else
            (void)object->SetProperty(name, Cy_Variant(Cy_XString(value)));
    }
}

Cy_ClassObjectBase* GetClassObjectBase(const char* className, const char* typeDefinition,
                                       Cy_PlatformGlobal* global, int request)
{
    if (!className || !*className || !global)
        return nullptr;
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    if (Cy_ClassObjectBase* found = classes.Find(className))
        return found;
    if (!request)
        return nullptr;
    const char* definition = typeDefinition && *typeDefinition ? typeDefinition
                                                                : global->GetTypeDefinitionName().GetString();
    return classes.Request(className, definition, 0);
}

Cy_XString GetObjectClassName(Cy_ClassObjectBase* classObject, int base)
{
    if (!classObject)
        return Cy_XString();
    if (base)
        if (Cy_ClassObjectBase* baseClass = classObject->GetBaseClassObject())
            return Cy_XString(baseClass->GetClassName());
    return Cy_XString(classObject->GetClassName());
}

namespace {

bool HasStyleTypeName(Cy_ClassObjectBase* classObject, const char* name)
{
    const char* names = classObject->GetStyleTypeName();
    if (!names)
        return false;
    Cy_XStrArray parts;
    int count = parts.Parse(names, -1, ",", 0, 0, 0, 0, 1, 0);
    for (int i = 0; i < count; ++i) {
        Cy_XString part = parts.GetAt(i);
        part.Trim();
        if (part == name)
            return true;
    }
    return false;
}

void AddCandidate(std::vector<Cy_ClassObjectBase*>& candidates, Cy_ClassObjectBase* classObject)
{
    if (classObject && IsVisibleObject(classObject) &&
        std::find(candidates.begin(), candidates.end(), classObject) == candidates.end())
        candidates.push_back(classObject);
}

} // namespace

Cy_XString GetObjectClassName(const char* styleTypeName, const char* typeDefinition,
                              Cy_PlatformGlobal* global, int base)
{
    if (!styleTypeName || !global)
        return Cy_XString();
    std::vector<Cy_ClassObjectBase*> candidates;
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    for (int i = 0; i < classes.GetClassObjectCount(); ++i)
        AddCandidate(candidates, classes.Find(i));
    Cy_XString definition(typeDefinition ? typeDefinition : "");
    if (Cy_TypeDefinitionContext* context = global->GetTypeDefinitionContext(definition))
        for (int i = 0; i < context->GetXmlComponentCount(); ++i)
            if (Cy_XmlComponent* component = context->GetXmlComponentAt(i))
                AddCandidate(candidates, GetClassObjectBase(component->GetName(), definition, global, 1));
    for (Cy_ClassObjectBase* candidate : candidates)
        if (HasStyleTypeName(candidate, styleTypeName))
            return GetObjectClassName(candidate, base);
    return Cy_XString();
}

int IsObjectType(Cy_ClassObjectBase* classObject)
{
    if (!classObject)
        return 1;
    if (auto* full = CyObjectAs<Cy_ClassObject>(classObject))
        if (full->GetComponentType() == 3 || full->GetComponentType() == 4)
            return 0;
    if (classObject->IsInstanceOf("UserClassCreator"))
        return 0;
    uint32_t kind = (classObject->GetStatus() >> 4) & 0xFF;
    if (kind == 0x10)
        return 0;
    return kind == 0x11 ? 16 : 1;
}

int IsObjectType(Cy_Object* object)
{
    return object ? IsObjectType(object->GetClassObjectBase()) : 1;
}

Cy_Object* GetInnerDataset(Cy_Object* object, const char* property)
{
    if (!object)
        return nullptr;
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || TiRowEditType(row) != kEditTypeDataset)
            continue;
        if (property && *property && strcasecmp(row->item.name, property) != 0)
            continue;
        // Only the first such row is tried.
        Cy_Variant value;
        if (object->GetProperty(Cy_XString(row->item.name), value) < 0)
            return nullptr;
        Cy_Object* dataset = value.Deref().ToObject();
        if (dataset && dataset->IsInstanceOf(Cy_NormalDataset::_TypeCode()) && dataset->GetName() &&
            std::strcmp(dataset->GetName(), "innerdataset") == 0)
            return dataset;
        return nullptr;
    }
    return nullptr;
}

int GetIntellisenseType(int flag1, int flag2, int flag3, int code, int nodeKind)
{
    bool anyFlag = flag1 || flag2 || flag3;
    int mode = GetShowModeType(code);
    if (anyFlag && mode == 2) {
        switch (nodeKind) {
        case 1: return 6;
        case 2: return 7;
        case 3: return 8;
        case 6: return 6;
        default: return nodeKind - 1;
        }
    }
    if (anyFlag && mode == 1) {
        switch (nodeKind) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 5;
        case 6: return 3;
        default: break;
        }
    }
    return nodeKind == 6 ? 0 : nodeKind - 1;
}

namespace {

// Dotted paths split at "." with "\\" escaping a dot.
bool SplitPath(const char* path, Cy_XStrArray& parts)
{
    return path && *path && parts.Parse(path, -1, ".", '\\', 1, 1, 1, 1, 0) > 0;
}

int PseudoCode(const char* pseudo)
{
    int code = Cy_CSSObject::GetPseudoCode(pseudo ? pseudo : "");
    return code < 0 ? 1 : code;
}

} // namespace

_MAP_OBJPROP_INFO* FindPropertyInfo(Cy_Object* object, const char* path)
{
    Cy_XStrArray parts;
    if (!object || !SplitPath(path, parts))
        return nullptr;
    Cy_Object* current = object;
    Cy_ObjectPtr hold;
    for (int i = 0; i + 1 < parts.GetCount(); ++i) {
        Cy_Variant value;
        if (GetObjProperty(current, parts.GetAt(i), value, nullptr) < 0)
            return nullptr;
        const Cy_Variant& held = value.Deref();
        if (held.GetTag() != CY_VT_OBJECT || !held.ToObject())
            return nullptr;
        hold = held.ToObject();
        current = hold.Get();
    }
    const Cy_XString& last = parts.GetAt(parts.GetCount() - 1);
    if (_MAP_OBJPROP_INFO* row = current->FindObjPropInfo(last))
        return row;
    if (current->IsInstanceOf(Cy_StyleObject::_TypeCode()))
        if (_MAP_OBJPROP_INFO* row = object->FindObjPropInfo(last))
            return row;
    return object->FindObjPropInfo(path);
}

int GetObjProperty(Cy_Object* object, const char* name, Cy_Variant& value, const char* pseudo)
{
    if (!object || !name || !*name)
        return -1;
    int code = PseudoCode(pseudo);
    Cy_XString key(name);
    if (auto* style = CyObjectAs<Cy_StyleObject>(object)) {
        Cy_ObjectPtr found;
        int result = style->GetStyleValue(name, found, code, 1);
        if (found)
            value.SetObject(found.Get(), 0);
        return result;
    }
    const _MAP_OBJPROP_INFO* row = object->FindObjPropInfo(name);
    if (!row || !(row->info.flags & TI_PROP_STYLE))
        return object->GetProperty(key, value);
    Cy_Object* visual = object->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? object : object->GetSuperObject();
    if (!visual || !visual->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return object->GetProperty(key, value);
    unsigned cache = 0;
    return static_cast<Cy_VisualObject*>(visual)->GetStyleSetValue(cache, key, code, value);
}

int GetObjStyleProperty(Cy_Object* object, const char* name, Cy_Variant& value, const char* pseudo)
{
    const _MAP_OBJPROP_INFO* row = object ? FindPropertyInfo(object, name) : nullptr;
    if (!row)
        return -1;
    int result = GetObjProperty(object, name, value, pseudo);
    if (value.GetTag() == CY_VT_BYREF) {
        Cy_Variant target = value.Deref();
        value = target;
    }
    if (value.GetTag() == CY_VT_OBJECT && value.ToObject() &&
        value.ToObject()->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) && TiRowEditType(row) != 117) {
        Cy_XString text;
        GetObjectValueStr(value.ToObject(), text, object, name);
        if (!text.IsEmpty())
            return result;
    }
    if (row->info.flags & TI_PROP_STYLE) {
        if (!object->IsInstanceOf(Cy_VisualObject::_TypeCode()))
            return -1;
        unsigned cache = 0;
        (void)static_cast<Cy_VisualObject*>(object)->GetStyleRealValue(cache, Cy_XString(name), PseudoCode(pseudo),
                                                                       value);
    }
    return result;
}

namespace {

// The inner dataset of an object that no parent files (a tray's popup
// menu sits under the tray and the application, which make no children):
// the object itself holds it, as the value of its inner-dataset property.
// The dataset is held while it is made, since nothing else counts it
// until the property takes it.
Cy_Object* CreateHeldInnerDataset(Cy_Object* object, Cy_XmlNode* element, const char* property)
{
    const char* kind = element->GetName();
    if (!kind || strcasecmp(kind, "Dataset") != 0)
        return nullptr;
    std::string name = property && *property ? property : "";
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0; name.empty() && i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && TiRowEditType(row) == kEditTypeDataset)
            name = row->item.name ? row->item.name : "";
    if (name.empty())
        return nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    if (dataset->RunOnCreate(object, element, nullptr, 0) < 0)
        return nullptr;
    // The columns and rows are the element's contents, which a form reads
    // into the datasets it files.
    if (dataset->GetRawColCount() == 0 && dataset->GetRowCount() == 0 && dataset->LoadDOM(element, 1) < 0)
        return nullptr;
    if (dataset->RunOnCreated() < 0) {
        dataset->Destroy();
        dataset->SetParentObject(nullptr);
        return nullptr;
    }
    if (!dataset->GetName() || !*dataset->GetName())
        dataset->SetName("innerdataset");
    Cy_Variant value;
    value.SetObject(dataset.Get(), 0);
    if (object->SetProperty(Cy_XString(name.c_str()), value) < 0 || GetInnerDataset(object, name.c_str()) != dataset.Get())
        return nullptr;
    return dataset.Get();
}

} // namespace

Cy_Object* CreateInnerDataset(Cy_Object* object, Cy_XmlNode* element, const char* property)
{
    if (!object)
        return nullptr;
    if (Cy_Object* inner = GetInnerDataset(object, nullptr))
        return inner;
    Cy_Object* dataset = element ? object->CreateChildObject(element->GetName()) : nullptr;
    if (!dataset)
        return element ? CreateHeldInnerDataset(object, element, property) : nullptr;
    if (dataset->RunOnCreate(object, element, nullptr, 0) < 0)
        return nullptr;
    if (dataset->RunOnCreated() < 0) {
        dataset->Destroy();
        dataset->SetParentObject(nullptr);
        return nullptr;
    }
    if (property && *property) {
        Cy_Variant value;
        value.SetObject(dataset, 0);
        if (object->SetProperty(Cy_XString(property), value) < 0)
            return nullptr;
    }
    return dataset;
}

int CopyToCurrentStyle(CTiObject* object, const char* path, int pseudo)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    if (!engine || !path || !*path)
        return -1;
    std::string name = path;
    size_t dot = name.find('.');
    if (strncasecmp(name.c_str(), "style", 5) == 0 && (name.size() == 5 || name[5] == '.')) {
        if (dot == std::string::npos)
            return -1;
        name = name.substr(dot + 1);
    }
    const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(engine, name.c_str());
    if (!row)
        return -1;
    const Cy_XString& pseudoText = Cy_CSSObject::GetPseudoString(pseudo);
    Cy_Variant value;
    GetObjProperty(engine, name.c_str(), value, pseudoText);
    const Cy_Variant read = value.Deref();
    if (read.GetTag() == CY_VT_OBJECT && read.ToObject() &&
        read.ToObject()->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) && TiRowEditType(row) != 117) {
        Cy_XString text;
        GetObjectValueStr(read.ToObject(), text, engine, name.c_str());
        if (!text.IsEmpty())
            return 0;
    }
    if (!(row->info.flags & TI_PROP_STYLE))
        return 0;
    if (!engine->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return -1;
    auto* visual = static_cast<Cy_VisualObject*>(engine);
    Cy_Variant real;
    visual->GetStyleRealValue(Cy_XString(row->item.name), pseudo, real);
    const Cy_Variant& r = real.Deref();
    Cy_XString text;
    if (r.GetTag() == CY_VT_OBJECT && r.ToObject())
        GetObjectValueStr(r.ToObject(), text, engine, row->item.name);
    else if (!r.IsEmpty())
        text = r.ToString();
    if (text.IsEmpty() || text.CompareNoCase("null") == 0)
        return 0;
    Cy_Variant style;
    object->GetStylePropValue(style, row->item.name, text, pseudoText, 1);
    engine->SetProperty(Cy_XString("style"), Cy_Variant(style.Deref().IsEmptyOrNull() ? Cy_XString() : style.Deref().ToString()));
    return 0;
}
