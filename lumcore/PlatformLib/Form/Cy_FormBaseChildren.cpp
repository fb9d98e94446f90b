// The child objects of a form: making components, invisible objects and
// bind items from a class name, filing them under their ids, finding them
// from native code by id, path or position or from script through the
// form's collections and name lookups, and deleting them.
//
// The four lists keep each name once, in the order names were first added.
// The creating functions refuse an id their list holds already; the
// definition loaders and AddAllList put instead, replacing the object of an
// existing entry in place.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/object/Cy_ObjectLoad.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"

#include <libxml/tree.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>

namespace {

constexpr int32_t kClassNotFound = 0x00010020;
constexpr int32_t kControlClassMismatch = int32_t(0x80010013u);
constexpr int32_t kNoInstance = int32_t(0x8001001Eu);
constexpr int32_t kIdInUse = int32_t(0x80010022u);
constexpr const char kControlSuffix[] = "Control";
// The warning of a script argument of a kind the method does not take.
constexpr int32_t kArgumentKind = 0x05000001;

// The form an object is or stands for: itself when it is a form, else the
// root object of an object derived from the form type when that is a form.
Cy_FormBase* FormOf(Cy_Object* object)
{
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(object))
        return form;
    if (object && object->IsDerivedFrom("FormBase"))
        return CyObjectAs<Cy_FormBase>(object->GetRootObject());
    return nullptr;
}

Cy_Dataset* AsDataset(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
}

Cy_Object* ObjectAt(const Cy_ObjectHashArray& list, int index)
{
    return index >= 0 && index < list.GetCount() ? list.GetAt(index) : nullptr;
}

int PositionOf(const Cy_ObjectHashArray& list, const Cy_Object* object)
{
    return list.IndexOfObject(object);
}

int RemoveAt(Cy_ObjectHashArray& list, int index)
{
    if (!list.Get() || index < 0 || index >= list.GetCount())
        return 0;
    list->RemoveAt(index);
    return 1;
}

int RemoveObject(Cy_ObjectHashArray& list, const Cy_Object* object)
{
    const int index = PositionOf(list, object);
    if (index < 0)
        return -1;
    list->RemoveAt(index);
    return 1;
}

}  // namespace

// Reports what the form's own code raises; only errors ask for onerror.
void Cy_FormBase::ReportChildError(int32_t code, int line, const Cy_XString& argument)
{
    OnSystemError(code < 0 ? 1 : 0, code, kSourceFile, line, {argument});
}

// --- creation ------------------------------------------------------------------------------

Cy_Object* Cy_FormBase::CreateComponentObject(const Cy_XString& className)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global || className.IsEmpty())
        return nullptr;

    // "ButtonControl" names the class "Button"; the suffix is compared
    // with case.
    std::string lookup = className.GetString();
    const size_t suffix = std::strlen(kControlSuffix);
    const bool control = lookup.size() > suffix && lookup.compare(lookup.size() - suffix, suffix, kControlSuffix) == 0;
    if (control)
        lookup.resize(lookup.size() - suffix);

    Cy_ClassObjectBase* classObject =
        global->GetClassObjectManager().Request(lookup.c_str(), m_typeDefinitionName.GetString(), 0);
    if (!classObject) {
        ReportChildError(kClassNotFound, 4252, className);
        return nullptr;
    }
    if (control) {
        const Cy_XString& styleName = classObject->GetClassText();
        const char* own = !styleName.IsEmpty() ? styleName.GetString() : classObject->GetClassName();
        if (!own || lookup != own) {
            ReportChildError(kControlClassMismatch, 4264, className);
            return nullptr;
        }
    }

    classObject->SetBaseObject(this);
    Cy_Object* instance = classObject->CreateInstanceObject();
    // The class completes its instance even when it made none.
    classObject->CreateComponentInstance(instance, this, instance, GetBaseForm());
    if (!instance) {
        ReportChildError(kNoInstance, 4285, Cy_XString(Cy_ClassObjectBase::NameOf(classObject, lookup.c_str())));
        return nullptr;
    }
    return instance;
}

Cy_Object* Cy_FormBase::CreateComponentObject(const Cy_XmlNode* node, const Cy_Object* parent)
{
    if (!node || node->IsNull() || !node->GetName())
        return nullptr;
    Cy_Object* parentObject = const_cast<Cy_Object*>(parent ? parent : this);
    Cy_FormBase* form = FormOf(parentObject);
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!form || !global)
        return nullptr;
    Cy_ObjectPtr instance(CreateComponentObject(Cy_XString(node->GetName())));
    if (!instance)
        return nullptr;

    // The instance's own class object reads a copy of the element, held by
    // the copy, so a caller's document may go first.
    auto* shared = CyObjectAs<Cy_ClassObject>(const_cast<Cy_ClassObjectBase*>(instance->GetClassObjectBase()));
    Cy_ObjectPtrT<Cy_ClassObjectBase> copy(shared ? shared->GetCloneObj() : nullptr);
    Cy_ClassObject* own = CyObjectAs<Cy_ClassObject>(copy.Get());
    if (own) {
        Cy_XString text;
        Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
        if (node->SaveXML_NODECL(text, 0) && document->LoadXML(text.GetString(), text.GetLength()) &&
            document->GetRootNode()) {
            own->SetDefinitionDocument(document.Get());
            own->SetDefinitionNode(document->GetRootNode());
            own->ReadMemberClasses(Cy_ClassObject::FindDefaultLayout(document->GetRootNode()), global);
        }
        own->SetBaseObject(this);
        (void)own->CreateComponentInstance(instance.Get(), parentObject, instance.Get(), GetBaseForm());
    } else if (auto* wrapper = CyObjectAs<Cy_UserInstanceCreator>(instance.Get())) {
        // A script class's instance has no definition of its own to be
        // built from: it reads the element as the class reads its own.
        Cy_XmlNode element(node->GetNode());
        (void)wrapper->LoadObject(parentObject, element);
        (void)wrapper->LoadContents(element);
        (void)wrapper->ApplyCSSObject(nullptr);
    }
    (void)form->AddChild(instance->GetName() ? instance->GetName() : "", instance.Get());
    return instance.Get();
}

int32_t Cy_FormBase::CreateChildCanvas(Cy_Canvas* canvas, Cy_Object* owner)
{
    if (Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject()))
        (void)super->CreateChildCanvas(canvas, owner);
    Cy_PVOIDArray params;
    for (int i = 0; i < m_componentList.GetCount(); ++i) {
        Cy_Object* component = m_componentList.GetAt(i);
        if (!component)
            continue;
        Cy_Component::PackWndParam(params, component, canvas, owner);
        (void)component->ImplementCanvas(params);
    }
    return 0;
}

Cy_Object* Cy_FormBase::CreateFiledObject(Cy_ObjectHashArray& list, const Cy_XString& id,
                                          const Cy_XString& className, int line)
{
    if (list.IndexOf(id.GetString()) >= 0) {
        ReportChildError(kIdInUse, line, id);
        return nullptr;
    }
    // Held while it is filed: a new instance starts unheld.
    Cy_ObjectPtr instance(CreateComponentObject(className));
    if (!instance)
        return nullptr;
    instance->SetName(id.GetString());
    if (list.SetAt(id.GetString(), instance.Get()) < 0)
        return nullptr;
    return instance.Get();
}

Cy_Object* Cy_FormBase::CreateComponentObject(const Cy_XString& id, const Cy_XString& className)
{
    return CreateFiledObject(m_componentList, id, className, 5613);
}

Cy_Object* Cy_FormBase::CreateInvisibleObject(const Cy_XString& id, const Cy_XString& className)
{
    return CreateFiledObject(m_objectList, id, className, 5479);
}

Cy_Object* Cy_FormBase::CreateBindItemObject(const Cy_XString& id, const Cy_XString& className)
{
    return CreateFiledObject(m_bindList, id, className, 5551);
}

Cy_Object* Cy_FormBase::CreateChildObject(const char* className)
{
    return CreateComponentObject(Cy_XString(className ? className : ""));
}

int32_t Cy_FormBase::CreateDatasetObject(Cy_XString)
{
    return 0;
}

int32_t Cy_FormBase::AddAllList(const Cy_XString& id, const Cy_Object* object)
{
    (void)m_childList.SetAt(id.GetString(), const_cast<Cy_Object*>(object));
    return 0;
}

// --- lookup --------------------------------------------------------------------------------

Cy_Object* Cy_FormBase::GetComponentObject(int index) const
{
    return ObjectAt(m_componentList, index);
}

Cy_Object* Cy_FormBase::GetComponentObject(const Cy_XString& id) const
{
    return m_componentList.Lookup(id.GetString());
}

Cy_Object* Cy_FormBase::GetInvisibleObject(int index) const
{
    return ObjectAt(m_objectList, index);
}

Cy_Object* Cy_FormBase::GetInvisibleObject(const Cy_XString& id, int searchUp)
{
    return searchUp == 1 ? FindInvisibleObject(id) : m_objectList.Lookup(id.GetString());
}

// --- what the areas below ask of a form (Cy_FormLookup) ------------------------------

namespace {

const Cy_FormLookup::Answers kFormAnswers{
    [](const Cy_Object* object) -> int { return object->IsInstanceOf(Cy_FormBase::_TypeCode()); },
    [](Cy_Object* form, const Cy_XString& path) { return static_cast<Cy_FormBase*>(form)->FindChildObject(path); },
    [](Cy_Object* form, const Cy_XString& id, int searchUp) {
        return static_cast<Cy_FormBase*>(form)->GetInvisibleObject(id, searchUp);
    },
    [](Cy_Object* form, const Cy_Object* source, int fire, int32_t code, const char* file, int line,
       std::span<const Cy_FmtArg> args) {
        static_cast<Cy_FormBase*>(form)->OnSystemErrorv(source, fire, code, file, line, args);
    },
    [](Cy_Component* component) { Cy_FormBase::ForgetTrackingComp(component); },
    [](Cy_Object* form, const Cy_XString& id) { return static_cast<Cy_FormBase*>(form)->GetDatasetObject(id); },
    [](Cy_Object* form, Cy_Object* component, const Cy_XString& property) {
        return static_cast<Cy_FormBase*>(form)->FindSBindItem(component, property);
    },
    [](Cy_Object* form, Cy_Object* component) { static_cast<Cy_FormBase*>(form)->FindAndDettachSBindItem(component); },
    [](Cy_LayoutManager* manager, Cy_Object* form) { return manager->GetStepCount(static_cast<Cy_FormBase*>(form)); },
    [](Cy_LayoutManager* manager, Cy_Object* form) {
        return manager->GetCurrentStepIndex(static_cast<Cy_FormBase*>(form));
    },
    [](Cy_LayoutManager* manager, Cy_Component* component, int show) { manager->CheckAndSetVisible(component, show); },
};

// Registers the answers when the library loads, before any form exists.
struct FormLookupRegistrar {
    FormLookupRegistrar() { Cy_FormLookup::Register(&kFormAnswers); }
} g_formLookupRegistrar;

}  // namespace

Cy_Object* Cy_FormBase::GetBindItemObject(int index) const
{
    return ObjectAt(m_bindList, index);
}

Cy_Object* Cy_FormBase::GetBindItemObject(const Cy_XString& id) const
{
    return m_bindList.Lookup(id.GetString());
}

int Cy_FormBase::GetComponentObjectCount() const
{
    return m_componentList.GetCount();
}

int Cy_FormBase::GetInvisibleObjectCount() const
{
    return m_objectList.GetCount();
}

int Cy_FormBase::GetBindItemObjectCount() const
{
    return m_bindList.GetCount();
}

int Cy_FormBase::GetComponentObjectPos(const Cy_Object* object) const
{
    return PositionOf(m_componentList, object);
}

int Cy_FormBase::GetInvisibleObjectPos(const Cy_Object* object) const
{
    return PositionOf(m_objectList, object);
}

int Cy_FormBase::GetBindItemObjectPos(const Cy_Object* object) const
{
    return PositionOf(m_bindList, object);
}

Cy_Object* Cy_FormBase::FindInvisibleObject(const Cy_XString& id)
{
    if (Cy_Object* own = m_objectList.Lookup(id.GetString()))
        return own;
    // Up through the base forms of the parent forms; the walk stops at a
    // form it has seen, so a loop in the links ends.
    Cy_FormBase* form = this;
    for (int guard = 0; guard < 1000; ++guard) {
        Cy_FormBase* parentForm = FormOf(form->Cy_Component::GetParentObject());
        Cy_FormBase* base = parentForm ? CyObjectAs<Cy_FormBase>(parentForm->GetBaseForm()) : nullptr;
        if (!base || base == form || base == this)
            break;
        if (Cy_Object* found = base->m_objectList.Lookup(id.GetString()))
            return found;
        form = base;
    }
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    return global ? global->FindAllList(id.GetString()) : nullptr;
}

Cy_Object* Cy_FormBase::FindChildObject(const Cy_XString& path)
{
    const char* text = path.GetString() ? path.GetString() : "";
    const char* dot = std::strchr(text, '.');
    if (!dot)
        return m_componentList.Lookup(text);
    const std::string head(text, size_t(dot - text));
    Cy_Object* found = m_componentList.Lookup(head.c_str());
    if (!dot[1])
        return found;
    Cy_FormBase* inner = FormOf(found);
    return inner ? inner->FindChildObject(Cy_XString(dot + 1)) : nullptr;
}

Cy_Object* Cy_FormBase::QueryObject(Cy_Object* object, int kind)
{
    if (!object)
        return nullptr;
    Cy_Object* parent = object->GetParentObject();
    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(parent);
    for (Cy_Object* walk = parent; !form && walk; walk = walk->GetSuperObject())
        form = CyObjectAs<Cy_FormBase>(walk->GetSuperObject());
    switch (kind) {
    case 1:
        return !parent ? object : form ? form->GetComponentObject(0) : nullptr;
    case 2:
        return !parent ? object : form ? form->GetComponentObject(form->GetComponentObjectCount() - 1) : nullptr;
    case 3:
    case 4: {
        if (!form)
            return nullptr;
        const int index = form->GetComponentObjectPos(object);
        return index < 0 ? nullptr : form->GetComponentObject(kind == 3 ? index + 1 : index - 1);
    }
    case 5:
        return parent;
    default:
        return nullptr;
    }
}

// --- deletion ------------------------------------------------------------------------------

int32_t Cy_FormBase::DeleteComponentObject(int index)
{
    return RemoveAt(m_componentList, index);
}

int32_t Cy_FormBase::DeleteComponentObject(const Cy_XString& id)
{
    return m_componentList.Remove(id.GetString()) ? 1 : 0;
}

int32_t Cy_FormBase::DeleteComponentObject(const Cy_Object* object)
{
    return RemoveObject(m_componentList, object);
}

int32_t Cy_FormBase::DeleteInvisibleObject(int index)
{
    return RemoveAt(m_objectList, index);
}

int32_t Cy_FormBase::DeleteInvisibleObject(const Cy_XString& id)
{
    return m_objectList.Remove(id.GetString()) ? 1 : 0;
}

int32_t Cy_FormBase::DeleteInvisibleObject(const Cy_Object* object)
{
    return RemoveObject(m_objectList, object);
}

int32_t Cy_FormBase::DeleteBindItemObject(int index)
{
    return RemoveAt(m_bindList, index);
}

int32_t Cy_FormBase::DeleteBindItemObject(const Cy_XString& id)
{
    return m_bindList.Remove(id.GetString()) ? 1 : 0;
}

int32_t Cy_FormBase::DeleteBindItemObject(const Cy_Object* object)
{
    return RemoveObject(m_bindList, object);
}

int32_t Cy_FormBase::DeleteDatasetObject(Cy_XString name)
{
    return m_objectList.Remove(name.GetString()) ? 1 : 0;
}

// --- names in the form's script -------------------------------------------------------------

int Cy_FormBase::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                 CY_OBJECT_RELATION relation) const
{
    const int first = Cy_Component::GetObjectByName(name, holder, info, relation);
    if (first >= 0)
        return first;
    if (Cy_Variable* variable = FormVariable(name)) {
        if (holder)
            holder->SetReference(&variable->value);
        return 1;
    }
    for (const Cy_ObjectHashArray* list : {&m_componentList, &m_objectList, &m_bindList})
        if (Cy_Object* object = list->Lookup(name.GetString())) {
            if (holder)
                holder->SetObjectValue(object, 0);
            return 3;
        }
    if (const Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject()); super && super != this) {
        const int answer = super->GetObjectByName(name, holder, info, relation);
        if (answer >= 0)
            return answer;
    }
    if (relation == 1)
        return first;
    if (Cy_ClassObjectBase* classObject = FindTypeDefinitionClass(name)) {
        if (holder)
            holder->SetObjectValue(classObject, 0);
        return 3;
    }
    return first;
}

namespace {

// Whether a name-keyed array may hold the name, told with the hash the
// caller worked out: every such array keys its names by CyHashName, as the
// variable arrays do. A row or child found here sends the form's caller
// the whole way, so "may" is enough.
template <class ARRAY>
[[gnu::always_inline]] inline bool MayHoldName(const ARRAY* array, const char* name, uint32_t hash)
{
    return array && !array->IsEmpty() && array->MayHold(hash) && array->LookupHashed(name, hash);
}

// A member map of the form's class, kept once it is final: a final map is
// never written again.
const Cy_ObjectMapObject* FormRows(const Cy_ObjectMapPtr& (*list)(), std::atomic<const Cy_ObjectMapObject*>& kept)
{
    if (const Cy_ObjectMapObject* rows = kept.load(std::memory_order_acquire))
        return rows;
    const Cy_ObjectMapObject* rows = list().Get();
    if (rows && rows->IsFinal())
        kept.store(rows, std::memory_order_release);
    return rows;
}

std::atomic<const Cy_ObjectMapObject*> g_formProperties{nullptr};
std::atomic<const Cy_ObjectMapObject*> g_formMethods{nullptr};

// Two bits per name hash of every row of the form's two final maps, each
// from its own multiplier: a name with either bit clear is surely none of
// the rows; one with both set is sent to the maps themselves.
class FormRowFilter {
public:
    bool MayHold(uint32_t hash) const
    {
        return !m_ready.load(std::memory_order_acquire) || (Has(BitOf(hash, kFirst)) && Has(BitOf(hash, kSecond)));
    }
    // Filled once both maps are final; until then every name may be a row.
    void FillFrom(const Cy_ObjectMapObject* properties, const Cy_ObjectMapObject* methods)
    {
        if (m_ready.load(std::memory_order_acquire) || !properties || !methods || !properties->IsFinal() ||
            !methods->IsFinal())
            return;
        const std::lock_guard<std::mutex> lock(m_filling);
        if (m_ready.load(std::memory_order_relaxed))
            return;
        for (const Cy_ObjectMapObject* map : {properties, methods})
            for (int k = 0; k < map->GetCount(); ++k)
                if (const _MAP_OBJITEM_INFO* row = map->GetRow(k)) {
                    const uint32_t hash = CyHashName(row->name);
                    for (const uint32_t bit : {BitOf(hash, kFirst), BitOf(hash, kSecond)})
                        m_bits[bit >> 6] |= uint64_t(1) << (bit & 63);
                }
        m_ready.store(true, std::memory_order_release);
    }

private:
    // A few hundred rows leave all but a few in a thousand of the other
    // names with a clear bit.
    static constexpr int kBits = 16384;
    static constexpr uint32_t kFirst = 0x9E3779B1u;
    static constexpr uint32_t kSecond = 0x85EBCA77u;
    static uint32_t BitOf(uint32_t hash, uint32_t multiplier) { return (hash * multiplier) >> 18; }
    bool Has(uint32_t bit) const { return (m_bits[bit >> 6] >> (bit & 63)) & 1u; }

    std::atomic<bool> m_ready{false};
    std::mutex m_filling;
    uint64_t m_bits[kBits / 64] = {};
};

FormRowFilter g_formRowFilter;

// The maps themselves, for a name the filter lets through; kept out of
// the callers, which mostly read variables the filter tells at once.
[[gnu::noinline]] bool FormMapsMayHold(const char* name, uint32_t hash)
{
    const Cy_ObjectMapObject* properties = FormRows(&Cy_FormBase::GetPropertyMapList, g_formProperties);
    const Cy_ObjectMapObject* methods = FormRows(&Cy_FormBase::GetMethodMapList, g_formMethods);
    g_formRowFilter.FillFrom(properties, methods);
    return MayHoldName(properties, name, hash) || MayHoldName(methods, name, hash);
}

// Whether a row of the form's class may have the name (hash: CyHashName).
[[gnu::always_inline]] inline bool FormRowsMayHold(const char* name, uint32_t hash)
{
    return g_formRowFilter.MayHold(hash) && FormMapsMayHold(name, hash);
}

}  // namespace

namespace {

// The remembered variable's row for a name's hash.
inline size_t VariableHitRowOf(uint32_t hash) { return (hash ^ (hash >> 7)) & 15; }

}  // namespace

Cy_Variable* Cy_FormBase::VariableAtOnce(const Cy_Object& object, const char* name, uint32_t hash)
{
    // GetObjectByName's first step for the form as caller, whose access the
    // class never refuses: native rows, then children, then the variables.
    // The answer for a name asked before is remembered while neither the
    // variables nor the children have changed their names (both watch them
    // from then on) or been replaced; the rows are fixed for the class. A
    // variable is remembered under its own text: alive while its list keeps
    // it, it keeps its text block, so no other name can come to lie where
    // its text lies. No variable is remembered under any text: a null
    // answer is always safe.
    const auto& form = static_cast<const Cy_FormBase&>(object);
    const VariableHit& hit = form.m_variableHits[VariableHitRowOf(hash)];
    if (hit.name == name && name && hit.variables == form.variables.Get() && hit.epoch == lum::WatchedNamesEpoch() &&
        hit.children == form.m_childList.Get())
        return hit.variable;
    return VariableLookedUp(form, name, hash);
}

Cy_Variable* Cy_FormBase::VariableLookedUp(const Cy_FormBase& form, const char* name, uint32_t hash)
{
    // The variable is looked for first: most names that are none of the
    // form's are told by that alone.
    const Cy_VariableArrayObject* const variables = name ? form.variables.Get() : nullptr;
    if (!variables)
        return nullptr;
    const Cy_ObjectHashArrayObject* const children = form.m_childList.Get();
    Cy_Variable* variable = variables->LookupHashed(name, hash);
    if (variable && (FormRowsMayHold(name, hash) || MayHoldName(children, name, hash)))
        variable = nullptr;
    // A variable is remembered only under its own text; no variable under
    // any text, since null only sends the caller the whole way.
    if (!variable || variable->name.GetString() == name) {
        variables->WatchNames();
        if (children)
            children->WatchNames();
        form.m_variableHits[VariableHitRowOf(hash)] =
            VariableHit{name, variable, lum::WatchedNamesEpoch(), variables, children};
    }
    return variable;
}

bool Cy_FormBase::GlobalRoadHolds(const Cy_Object& object, CyScriptOwnerRoad& road, bool arm)
{
    // The run's lookup of a name, asked by the form itself, step by step:
    //   1. the form's GetObjectByName: native rows, children, variables,
    //      components, invisible objects, bind items (all told here from
    //      their lists, as VariableAtOnce tells them), the inherited form
    //      (none here), a class of the type definition (none, which the
    //      class manager's watched names tell);
    //   2. the form's parent (none here), then its global object, the
    //      platform global: its native rows (fixed for its class, with no
    //      class object to refuse a name), its global variables (asked), and
    //      its script scope, whose member answers by name (kind 257) unless
    //      it holds a native method;
    //   3. for a native method, which the platform global declines without
    //      asking its application object (that one hears only of names the
    //      scope lacks), the platform global's parent (none here), then its
    //      global object, the script scope itself, whose member answers in
    //      place (kind 1).
    // The scope's member list watches its names from the first road on,
    // and the scope itself is remembered: the found value stays in place
    // while neither changes. The road's state holds the scope and the
    // globals' names version at which they last lacked the name.
    const auto& form = static_cast<const Cy_FormBase&>(object);
    const char* const name = road.name;
    const uint32_t hash = road.hash;
    Cy_PlatformGlobal* const global = form.m_platformGlobal.Get();
    if ((road.kind != 257 && road.kind != 1) || !name || !road.text || !global ||
        typeid(*global) != typeid(Cy_PlatformGlobal) || global->GetClassObjectBase())
        return false;
    // A road armed on another scope is told first.
    const Cy_Object* const scope = global->GetScriptScope();
    if (!scope || (!arm && road.state[0] != reinterpret_cast<uintptr_t>(scope)) ||
        typeid(*scope) != typeid(Cy_JGlobalObject) || road.holder != (road.kind == 257 ? global : scope))
        return false;
    if (road.kind == 1) {
        // Step 3's way to the scope, told first.
        if (const Cy_Object* parent = global->GetParentObject(); parent && parent != global)
            return false;
        if (global->GetGlobalObject() != scope)
            return false;
    }
    if ((form.variables && MayHoldName(form.variables.Get(), name, hash)) || FormRowsMayHold(name, hash) ||
        MayHoldName(form.m_childList.Get(), name, hash) || MayHoldName(form.m_componentList.Get(), name, hash) ||
        MayHoldName(form.m_objectList.Get(), name, hash) || MayHoldName(form.m_bindList.Get(), name, hash))
        return false;
    if (const Cy_Object* super = form.GetSuperObject(); super && super != &form)
        return false;
    if (const Cy_Object* parent = form.GetParentObject(); parent && parent != &form)
        return false;
    // No class of the type definition: asked whole when armed, then told
    // from the type definition while the class names stand. The platform
    // global's class registry answers through the global itself, or, once
    // the global let it go, with no class at all: no component class of
    // the name is then enough, and it needs none of the registry's lock.
    // The type definition's components are watched from the first road on
    // (state[2], the lists' token, with state[3], the type definition's
    // text block): while the watched names, the lists and that text stand,
    // no component class has come to have the name.
    const Cy_XString& text = *road.text;
    const Cy_XString& definition =
        form.m_typeDefinitionName.IsEmpty() ? global->GetTypeDefinitionName() : form.m_typeDefinitionName;
    const auto definitionText = reinterpret_cast<uintptr_t>(definition.GetString());
    if (arm) {
        if (!global->GetClassObjectManager().WatchNoClass(text, form.m_typeDefinitionName))
            return false;
        road.state[2] = global->WatchComponentClassNames(form.m_typeDefinitionName);
        road.state[3] = definitionText;
    } else if (!(road.state[2] && road.state[2] == global->ComponentClassNamesToken() &&
                 road.state[3] == definitionText) &&
               !global->FindComponentClassName(form.m_typeDefinitionName, text).IsEmpty()) {
        return false;
    }
    // Whether the platform global's read by name goes straight to the
    // scope's member (readInPlace): with no class names read as variables
    // and none of its global variables or cookies of the name, its
    // GetVariable has nothing of its own to answer (its class has no
    // children) and asks the scope, which copies the member's value.
    bool readInPlace = road.kind == 257 && !global->GetClassNameFlag();
    if (const Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext()) {
        if (typeid(*variables) == typeid(Cy_GlobalVariableContext)) {
            // Asked again only when the globals' names changed since they
            // last lacked this one (the version kept in the road's state).
            if (arm || !variables->NamesUnchangedSince(road.state[1])) {
                const uint64_t version = variables->NamesVersion();
                if (variables->HoldsName(text))
                    return false;
                road.state[1] = version;
            }
        } else {
            Cy_Variant probe;
            Cy_Object::_InvokeFuncInfo info;
            info.any = nullptr;
            if (variables->GetObjectByName(text, &probe, info, 0) != CY_NOT_FOUND)
                return false;
            readInPlace = false;
        }
    }
    const Cy_VariableArrayObject* members = static_cast<const Cy_JGlobalObject*>(scope)->GetMembers().Get();
    if (arm) {
        // The scope's member, which its lookup hands over by reference.
        const Cy_Variable* variable = members ? members->LookupHashed(name, hash) : nullptr;
        if (!variable || (road.kind == 1 && &variable->value != road.place))
            return false;
        road.place = &variable->value;
    }
    // The class's own type record tells a function without the cast's walk.
    const Cy_Object* held = road.place->Deref().GetObjectRaw();
    const Cy_JFunctionObject* function = held && held->IsInstanceOf(Cy_JFunctionObject::_TypeCode())
                                             ? static_cast<const Cy_JFunctionObject*>(held)
                                             : nullptr;
    const bool native = function && function->GetFunctionKind() == CY_JFUNC_NATIVE_METHOD;
    if (native != (road.kind == 1))
        return false;
    road.readInPlace = readInPlace;
    if (!arm)
        return true;
    members->WatchNames();
    road.state[0] = reinterpret_cast<uintptr_t>(scope);
    return true;
}

namespace {

// Only the form's own class: a derived form looks names up its own way.
[[maybe_unused]] const bool kFormVariablesAtOnce =
    CyScriptRegisterOwnerVariableFinder(typeid(Cy_FormBase), &Cy_FormBase::VariableAtOnce);
[[maybe_unused]] const bool kFormGlobalRoads =
    CyScriptRegisterOwnerRoadCheck(typeid(Cy_FormBase), &Cy_FormBase::GlobalRoadHolds);

}  // namespace

Cy_Variable* Cy_FormBase::FormVariable(const Cy_XString& name) const
{
    return variables && name.GetString() ? variables->Lookup(name.GetString()) : nullptr;
}

int32_t Cy_FormBase::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (Cy_Variable* variable = FormVariable(name)) {
        if (byReference)
            out.SetReference(&variable->value);
        else
            out = variable->value;
        return 0;
    }
    if (Cy_Object* object = m_objectList.Lookup(name.GetString())) {
        out.SetObjectValue(object, 0);
        return 0;
    }
    if (const Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject()); super && super != this)
        if (super->GetVariable(name, out, byReference) == 0)
            return 0;
    if (Cy_ClassObjectBase* classObject = FindTypeDefinitionClass(name)) {
        out.SetObjectValue(classObject, 0);
        return 0;
    }
    return Cy_Component::GetVariable(name, out, byReference);
}

Cy_ClassObjectBase* Cy_FormBase::FindTypeDefinitionClass(const Cy_XString& name) const
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global || name.IsEmpty())
        return nullptr;
    return global->GetClassObjectManager().Request(name, m_typeDefinitionName, 1);
}

Cy_Dataset* Cy_FormBase::GetDatasetObject(const Cy_XString& name)
{
    const char* text = name.GetString() ? name.GetString() : "";
    if (!*text)
        return nullptr;
    if (std::strchr(text + 1, '.')) {
        // A path such as "div.ds" runs through the form's names, never as
        // code: the path resolver accepts identifiers and dots only.
        const char* own = GetName() ? GetName() : "";
        Cy_ObjectPtrT<Cy_ExprObject> scope(new Cy_ExprObject());
        if (!scope || !*own || scope->AddProperty(Cy_XString(own), this) != 0)
            return nullptr;
        const std::string expression = std::string(own) + "." + text;
        Cy_Variant result;
        if (GetDecendantProperty(scope.Get(), Cy_XString(expression.c_str()), result) != 0)
            return nullptr;
        return AsDataset(result.Deref().ToObject());
    }
    if (Cy_Dataset* own = AsDataset(m_objectList.Lookup(text)))
        return own;
    for (Cy_Object* walk = GetSuperObject(); walk && walk != this; walk = walk->GetSuperObject()) {
        Cy_FormBase* super = CyObjectAs<Cy_FormBase>(walk);
        if (!super)
            break;
        if (Cy_Dataset* found = AsDataset(super->m_objectList.Lookup(text)))
            return found;
    }
    if (Cy_FormBase* parentForm = FormOf(Cy_Component::GetParentObject()))
        if (Cy_FormBase* base = CyObjectAs<Cy_FormBase>(parentForm->GetBaseForm()); base && base != this)
            return base->GetDatasetObject(name);
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    return global ? AsDataset(global->FindAllList(text)) : nullptr;
}

Cy_ClassObjectBase* Cy_FormBase::CreateUserClassObject(const char* name)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global || !name || !*name)
        return nullptr;
    if (Cy_ClassObjectBase* known = global->GetClassObjectManager().Find(name))
        return known;
    return Cy_Component::CreateUserClassObject(name);
}

int32_t Cy_FormBase::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = FormVariable(name)) {
        variable->value = value;
        return 0;
    }
    return Cy_Component::SetVariable(name, value);
}

// --- script members -------------------------------------------------------------------------

namespace {

// One of the form's lists as a script value; a list that is gone is made
// again, empty, so that a script always gets a collection.
int32_t ListValue(const Cy_ObjectHashArray& list, Cy_Variant& out)
{
    Cy_ObjectHashArrayObject* array = const_cast<Cy_ObjectHashArray&>(list).Create();
    if (!array)
        return CY_E_INTERNAL;
    out.SetObject(array, 0);
    return CY_OK;
}

// Puts every entry of from into into, in order, under its name.
bool PutEntries(Cy_ObjectHashArrayObject& into, const Cy_ObjectHashArray& from)
{
    for (int i = 0; i < from.GetCount(); ++i) {
        const Cy_NamedObject& entry = from->GetAt(i);
        if (into.SetAt(entry.name.GetString(), entry.object.Get()) < 0)
            return false;
    }
    return true;
}

}  // namespace

int32_t Cy_FormBase::get_all(Cy_Variant& out) const
{
    Cy_ObjectPtrT<Cy_ObjectHashArrayObject> all(new Cy_ObjectHashArrayObject());
    if (!all)
        return CY_E_INTERNAL;
    if (const Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject()); super && super != this)
        if (!PutEntries(*all, super->m_childList))
            return CY_E_INTERNAL;
    if (!PutEntries(*all, m_childList))
        return CY_E_INTERNAL;
    out.SetObject(all.Get(), 0);
    return CY_OK;
}

int32_t Cy_FormBase::get_objects(Cy_Variant& out) const
{
    return ListValue(m_objectList, out);
}

int32_t Cy_FormBase::get_components(Cy_Variant& out) const
{
    return ListValue(m_componentList, out);
}

int32_t Cy_FormBase::get_binds(Cy_Variant& out) const
{
    return ListValue(m_bindList, out);
}

namespace {

// Whether form has the object (or, without one, the name) among its
// children or in a variable that holds an object; then its inherited
// forms, as deep as a definition may nest them.
bool HasValidObject(const Cy_FormBase* form, const Cy_Object* object, const Cy_XString& name, int depth)
{
    if (!form || depth > Cy_FormBase::kMaxDefinitionDepth)
        return false;
    const Cy_ObjectHashArray& children = form->GetChildList();
    if (object ? PositionOf(children, object) >= 0 : children.IndexOf(name.GetString()) >= 0)
        return true;
    if (const Cy_VariableArrayObject* variables = form->variables.Get()) {
        if (!object) {
            const Cy_Variable* variable = variables->Lookup(name.GetString());
            if (variable && variable->value.Deref().ToObject())
                return true;
        } else {
            for (int i = 0; i < variables->GetCount(); ++i)
                if (variables->GetAt(i).value.Deref().ToObject() == object)
                    return true;
        }
    }
    const Cy_FormBase* super = CyObjectAs<Cy_FormBase>(form->GetSuperObject());
    return super && super != form && HasValidObject(super, object, name, depth + 1);
}

}  // namespace

int32_t Cy_FormBase::method_isValidObject(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    const Cy_Variant& target = args[0].Deref();
    switch (target.GetTag()) {
    case CY_VT_STRING: {
        const Cy_XString name = target.ToString();
        if (!name.IsEmpty())
            result.SetBoolean(HasValidObject(this, nullptr, name, 0) ? 1 : 0);
        return CY_OK;
    }
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
        if (const Cy_Object* object = target.ToObject())
            result.SetBoolean(HasValidObject(this, object, Cy_XString(), 0) ? 1 : 0);
        return CY_OK;
    case CY_VT_NULL:
        // A script's null is the null object.
        return CY_OK;
    default:
        return kArgumentKind;
    }
}

int32_t Cy_FormBase::method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_OK;
    // A name the form does not know leaves the result empty: the engine
    // would end the calling script without a word on a failure code, and a
    // script asks precisely to learn whether the name is there.
    if (GetVariable(args[0].ToString(), result, 0) != CY_OK)
        result = Cy_Variant();
    return CY_OK;
}

int32_t Cy_FormBase::method_lookupSetter(const Cy_Variant*, int, Cy_Variant&)
{
    return CY_OK;
}

int32_t Cy_FormBase::method_lookupFunc(const Cy_Variant*, int, Cy_Variant&)
{
    return CY_OK;
}

int32_t Cy_FormBase::method_getLayoutInfo(const Cy_Variant*, int, Cy_Variant&)
{
    return CY_OK;
}
