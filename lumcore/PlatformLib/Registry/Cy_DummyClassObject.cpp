// Placeholder class objects: building one from an Object record (its names,
// base class and member rows), the module agent's road to one, its
// publication, and its clone.
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyInstance.h"
#include "lumcore/PlatformLib/Registry/Cy_ObjectInfoManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

// Builds class objects from the Object records of an XML document, so that script finds the
// properties, methods, events and pseudo states of a class that has no compiled member tables.
// BuildFromObjectInfo reads a record into declared maps whose rows live in a Cy_DummyClassRows,
// which clones share and which also holds the document and value tables the rows point into. On
// first use the instance maps merge these declared rows with those of the base class. A base row
// that the instance cannot serve itself is copied and routed to the super object, which
// CreateInstanceObject attaches from the base class.
CY_IMPLEMENT_TYPE(Cy_DummyClassRows, Cy_Object, "DummyClassRows")
CY_IMPLEMENT_TYPE(Cy_DummyClassObject, Cy_ClassObject, "DummyClassObject")

namespace {

constexpr int32_t kEventTypeCode = 37;
constexpr int32_t kEventGroup = 6;
constexpr int32_t kStyleGroup = 5;
constexpr int32_t kOtherGroup = 26;
constexpr int32_t kCreateInstanceFailed = int32_t(0x8001001e);
constexpr const char* kUnit = "Cy_DummyClassObject";

// Element names match in any letter case, while the attribute values tested in IsTrue and
// RequirementMask are case-sensitive.
bool IsNamed(const Cy_XmlNode& node, const char* name)
{
    return cy_stricmp(node.GetName(), name) == 0;
}

// A missing attribute reads as empty text, so callers can look at the first character without a
// null test.
const char* AttrOf(const Cy_XmlNode& node, const char* name)
{
    const char* value = node.GetAttrStr(name);
    return value ? value : "";
}

// The exact text "true" is required: "True", "1" and a missing attribute all count as false.
bool IsTrue(const Cy_XmlNode& node, const char* name)
{
    return std::strcmp(AttrOf(node, name), "true") == 0;
}

// Gives a null node when no child matches. ForEachNamedChild accepts one as its parent, so a
// record without, say, a MethodInfo section simply adds no methods.
Cy_XmlNode FirstChild(const Cy_XmlNode& parent, const char* name)
{
    for (Cy_XmlNode child(parent.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (IsNamed(child, name))
            return child;
    return Cy_XmlNode();
}

template <class Fn>
void ForEachNamedChild(const Cy_XmlNode& parent, const char* name, Fn&& fn)
{
    if (parent.IsNull())
        return;
    // The step to the next sibling happens after fn returns, so fn must leave the child linked in
    // the document.
    for (Cy_XmlNode child(parent.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (IsNamed(child, name))
            fn(child);
}

// 1 when the class serves the target the text names: no text means every
// target; otherwise only a text naming "HTML5" does.
int32_t RequirementMask(const Cy_XmlNode& node)
{
    // The name may stand anywhere in the text: "Runtime,HTML5" gives 1, "Runtime" gives 0, and so
    // does "html5" because case counts.
    const char* text = AttrOf(node, "requirement");
    return !*text || std::strstr(text, "HTML5") ? 1 : 0;
}

uint32_t LifecycleFlags(const Cy_XmlNode& node)
{
    uint32_t flags = 0;
    if (IsTrue(node, "deprecated"))
        flags |= CY_PROPFLAG_DEPRECATED;
    if (IsTrue(node, "unused"))
        flags |= CY_PROPFLAG_UNUSED;
    return flags;
}

// The pseudo-state names of style sheets, by code.
constexpr const char* kPseudoNames[] = {
    "",           "enabled",     "disabled",  "checked",   "blinked",  "root",    "nth-child",
    "nth-last-child", "first-child", "last-child", "only-child", "empty", "focused", "unfocused",
    "selected",   "pushed",      "hover",     "mouseover", "nested",   "deactivate", "readonly",
};

// The states every component has (the unnamed default state first), which a
// class without a base class starts from.
constexpr const char* kComponentPseudoStates[] = {"", "disabled", "focused", "mouseover", "selected"};

// The records being built on this thread: a class whose base class leads
// back to itself is refused instead of recursing without end.
thread_local std::vector<const Cy_ObjectInfoRecord*> t_building;

// Lists a record for the length of one build. Guards nest by scope, so popping the last entry
// removes the right one; a guard that found its record already listed pushed nothing and pops
// nothing. If building A asks for base B and that leads to A again, the inner guard on A reports
// not entered while the outer entry stays in place.
class BuildingGuard {
public:
    explicit BuildingGuard(const Cy_ObjectInfoRecord* record)
    {
        m_entered = std::find(t_building.begin(), t_building.end(), record) == t_building.end();
        if (m_entered)
            t_building.push_back(record);
    }
    ~BuildingGuard()
    {
        if (m_entered)
            t_building.pop_back();
    }
    bool Entered() const { return m_entered; }

private:
    bool m_entered = false;
};

}  // namespace

// The code is the index in kPseudoNames, so reordering that table changes the codes: "disabled"
// gives 2 and "hover" 16. The search starts at 1 because the unnamed state at index 0 cannot be
// asked for; null, empty and unknown names all give -1.
int32_t CyPseudoCodeOf(const char* name)
{
    if (!name || !*name)
        return -1;
    for (int32_t code = 1; code < int32_t(std::size(kPseudoNames)); ++code)
        if (std::strcmp(kPseudoNames[code], name) == 0)
            return code;
    return -1;
}

// --- rows ---------------------------------------------------------------------------------

Cy_DummyClassRows::Cy_DummyClassRows() = default;
Cy_DummyClassRows::~Cy_DummyClassRows() = default;

const char* Cy_DummyClassRows::GetTypeName() const
{
    return _TypeName();
}

// Maps keep the address of the row handed out here, so the container must leave existing rows in
// place while it grows. The caller fills the row and adds it to a map.
_MAP_OBJPROP_INFO* Cy_DummyClassRows::NewProperty()
{
    return &m_properties.emplace_back();
}

_MAP_OBJMETHOD_INFO* Cy_DummyClassRows::NewMethod()
{
    return &m_methods.emplace_back();
}

_MAP_OBJPSEUDO_INFO* Cy_DummyClassRows::NewPseudo()
{
    return &m_pseudos.emplace_back();
}

// Takes one counted reference per object: a value table named by several properties is held once,
// and null is ignored. Rows carry bare pointers to texts, so what they point into has to live as
// long as the rows do.
void Cy_DummyClassRows::Keep(Cy_Object* object)
{
    if (object && std::find(m_kept.begin(), m_kept.end(), Cy_ObjectPtr(object)) == m_kept.end())
        m_kept.emplace_back(object);
}

// --- the class object --------------------------------------------------------------------

Cy_DummyClassObject::Cy_DummyClassObject() = default;

Cy_DummyClassObject::~Cy_DummyClassObject() = default;

// An unset name reads as empty text rather than null.
const char* Cy_DummyClassObject::GetStyleTypeName() const
{
    return m_cssTypeName.GetString() ? m_cssTypeName.GetString() : "";
}

// The clone shares rows and maps with this object instead of reading the record again. An instance
// map not built yet is taken over as null, and the clone then merges its own. The flat pseudo
// table is left out, so the clone flattens the shared pseudo map at its first request.
Cy_ClassObjectBase* Cy_DummyClassObject::GetCloneObj()
{
    Cy_DummyClassObject* clone = new Cy_DummyClassObject;
    if (!clone)
        return nullptr;
    clone->FromObject(this);
    clone->m_cssTypeName = m_cssTypeName;
    clone->m_rows = m_rows;
    clone->m_properties = m_properties;
    clone->m_methods = m_methods;
    clone->m_pseudos = m_pseudos;
    clone->m_instanceProperties = m_instanceProperties;
    clone->m_instanceMethods = m_instanceMethods;
    return clone;
}

// Makes the placeholder instance and then an instance of the base class as its super object. The
// call recurses through placeholder bases: with C over B over A, one C instance carries a B
// instance, which carries an A instance. The inherited accessors depend on this link, since they
// hand their calls on to the super object.
Cy_Object* Cy_DummyClassObject::CreateInstanceObject() const
{
    if (!GetModuleAgent())
        return nullptr;
    // Handed on unheld (count 0), as every class object's instances are.
    Cy_Object* instance = nullptr;
    // The choice has to agree with the kind tests in SetReservedAccessors and
    // SetInheritedAccessors, whose member pointers are later called on the object made here.
    if (GetInstanceKind() == 1)
        instance = new Cy_DummyComponent();
    else
        instance = new Cy_DummyObject();
    // The report needs the owning registry, its platform global, an error reporter and the
    // settings. If one of them is absent, the caller just gets null.
    if (!instance) {
        Cy_ClassObjectManager* manager = GetOwningManager();
        Cy_PlatformGlobal* global = manager ? manager->GetOwner() : nullptr;
        Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global);
        Cy_AppSettings* settings = Cy_AppSettingsOf(global);
        if (errors && settings) {
            const Cy_FmtArg args[] = {GetClassName()};
            errors->OnSystemError(0, kCreateInstanceFailed, settings->GetApplicationObject(), kUnit, __LINE__, args);
        }
        return nullptr;
    }
    instance->SetClassObjectBase(this);
    if (Cy_ClassObjectBase* base = GetBaseClassObject()) {
        Cy_Object* super = base->CreateInstanceObject();
        // Without its base part the instance would have inherited rows and no super object to pass
        // them to, so creation fails as a whole. Nobody else holds the new instance yet, hence the
        // plain delete.
        if (!super) {
            delete instance;
            return nullptr;
        }
        instance->SetSuperObject(super);
    }
    return instance;
}

// --- what instances read ----------------------------------------------------------------

namespace {

// The named accessors of the instance class of a kind.
void SetReservedAccessors(_OBJECTPROPINFO& info, int kind)
{
    // After the cast the pointer no longer tells which class its member belongs to, so the kind
    // must be that of the instance the row will serve. The call kind is left to the caller, which
    // has to make it CY_CALLKIND_NAMED.
    if (kind == 1) {
        info.getter.byName = static_cast<CY_PROP_NAMED_GETTER>(&Cy_DummyComponent::get_reserved);
        info.setter.byName = static_cast<CY_PROP_NAMED_SETTER>(&Cy_DummyComponent::set_reserved);
    } else {
        info.getter.byName = static_cast<CY_PROP_NAMED_GETTER>(&Cy_DummyObject::get_reserved);
        info.setter.byName = static_cast<CY_PROP_NAMED_SETTER>(&Cy_DummyObject::set_reserved);
    }
}

bool HasReservedAccessors(const _OBJECTPROPINFO& info, int kind)
{
    // Comparing the getter is enough because SetReservedAccessors sets getter and setter as a
    // pair. The call kind is tested first, as byName has a meaning just for named calls.
    _OBJECTPROPINFO probe{};
    SetReservedAccessors(probe, kind);
    return info.callKind == CY_CALLKIND_NAMED && info.getter.byName == probe.getter.byName;
}

// The named accessors that hand a base's row on to the super object.
void SetInheritedAccessors(_OBJECTPROPINFO& info, int kind)
{
    // The call kind is set here too, because the copied row may come from a compiled class that is
    // called in another way.
    info.callKind = CY_CALLKIND_NAMED;
    if (kind == 1) {
        info.getter.byName = static_cast<CY_PROP_NAMED_GETTER>(&Cy_DummyComponent::get_inherited);
        info.setter.byName = static_cast<CY_PROP_NAMED_SETTER>(&Cy_DummyComponent::set_inherited);
    } else {
        info.getter.byName = static_cast<CY_PROP_NAMED_GETTER>(&Cy_DummyObject::get_inherited);
        info.setter.byName = static_cast<CY_PROP_NAMED_SETTER>(&Cy_DummyObject::set_inherited);
    }
}

void SetInheritedHandler(_OBJECTMETHODINFO& info, int kind)
{
    info.callKind = CY_CALLKIND_NAMED;
    info.handler.byName = kind == 1 ? static_cast<CY_METHOD_NAMED_HANDLER>(&Cy_DummyComponent::call_inherited)
                                    : static_cast<CY_METHOD_NAMED_HANDLER>(&Cy_DummyObject::call_inherited);
}

bool IsRowOf(const Cy_ObjectMapPtr& map, const _MAP_OBJITEM_INFO& item)
{
    // Compares row addresses, not just names. A class that declares a member of the same name
    // again has a row of its own, and that one does not pass.
    return map && map->FindRow(item.name) == &item;
}

// Whether an instance of the kind may be handed to the row's accessors:
// they are its own placeholder accessors, or members of the class it
// derives from (the component or the root object). A base's row of any
// other class, a compiled component's or another placeholder kind's,
// would call a member of a class the instance is not.
bool InstanceServesRow(const _MAP_OBJPROP_INFO& row, int kind)
{
    // A row with neither accessor, such as those of BuildEvent, holds nothing that could be called
    // on the wrong object.
    if (!CyHasGetter(&row.info) && !CyHasSetter(&row.info))
        return true;
    // Rows already routed to the super object can be shared down the chain. Take placeholders C
    // over B, both components, over a compiled class: B makes a routed copy of a compiled row, and
    // C finds that copy served and takes it as it is.
    _OBJECTPROPINFO inherited{};
    SetInheritedAccessors(inherited, kind);
    if (HasReservedAccessors(row.info, kind) ||
        (row.info.callKind == CY_CALLKIND_NAMED && row.info.getter.byName == inherited.getter.byName))
        return true;
    return IsRowOf(kind == 1 ? Cy_Component::GetPropertyMapList() : Cy_Object::GetPropertyMapList(), row.item);
}

bool InstanceServesRow(const _MAP_OBJMETHOD_INFO& row, int kind)
{
    // BuildMethod sets no handler, so the declared methods of a base placeholder pass here and are
    // shared unchanged.
    if (!CyHasHandler(&row.info))
        return true;
    _OBJECTMETHODINFO inherited{};
    SetInheritedHandler(inherited, kind);
    if (row.info.callKind == CY_CALLKIND_NAMED && row.info.handler.byName == inherited.handler.byName)
        return true;
    return IsRowOf(kind == 1 ? Cy_Component::GetMethodMapList() : Cy_Object::GetMethodMapList(), row.item);
}

}  // namespace

// Picks the map to inherit from. A placeholder base gives its merged map, in which its own bases
// are already included; another base class gives its instance maps; without a base class the lists
// of Cy_Component or Cy_Object serve, by instance kind.
const Cy_ObjectMapPtr& Cy_DummyClassObject::BaseInstanceMap(bool methods) const
{
    const Cy_ClassObjectBase* base = GetBaseClassObject();
    if (base && base->IsInstanceOf(Cy_DummyClassObject::_TypeCode())) {
        const auto* placeholder = static_cast<const Cy_DummyClassObject*>(base);
        return methods ? placeholder->GetInstanceMethodMap() : placeholder->GetInstancePropertyMap();
    }
    if (base)
        return methods ? base->GetInstanceObjMethodMap() : base->GetInstanceObjPropertyMap();
    if (GetInstanceKind() == 1)
        return methods ? Cy_Component::GetMethodMapList() : Cy_Component::GetPropertyMapList();
    return methods ? Cy_Object::GetMethodMapList() : Cy_Object::GetPropertyMapList();
}

// Merges the declared rows with the base's. Declared rows go in first and a base row whose name is
// already present is skipped, so the class's own declaration wins: with "value" declared here and
// "value" and "width" in the base, the map holds the declared "value" and the base's "width". A
// finished map is kept and returned from then on.
const Cy_ObjectMapPtr& Cy_DummyClassObject::GetInstancePropertyMap() const
{
    if (m_instanceProperties && m_instanceProperties->IsFinal())
        return m_instanceProperties;
    // Recursive: a base placeholder's map is built on the way, under the
    // same lock, when no instance of the base has asked for it yet.
    static std::recursive_mutex lock;
    const std::lock_guard<std::recursive_mutex> guard(lock);
    if (m_instanceProperties && m_instanceProperties->IsFinal())
        return m_instanceProperties;
    Cy_ObjectMapPtr map(new Cy_ObjectMapObject());
    if (!map)
        return m_instanceProperties;
    const int kind = GetInstanceKind();
    // A result of -2 from AddRow clears this. The map is then still returned with the rows it got,
    // but without the final mark, so the next call builds a new one.
    bool complete = true;
    for (int i = 0; i < CyObjMapCount(m_properties); ++i)
        complete &= map->AddRow(&CyObjMapPropAt(m_properties, i)->item) != -2;

    const Cy_ObjectMapPtr* baseMap = &BaseInstanceMap(false);
    for (int i = 0; i < CyObjMapCount(*baseMap); ++i) {
        _MAP_OBJPROP_INFO* row = CyObjMapPropAt(*baseMap, i);
        if (!row || map->FindRow(row->item.name))
            continue;
        // A row whose accessors belong to a class this instance is not is
        // taken as a copy: a declared row of a base placeholder of the
        // other kind with this kind's reserved accessors, any other with
        // accessors that hand it on to the base instance.
        if (!InstanceServesRow(*row, kind)) {
            // Without a rows object a changed copy has nowhere to live, so the property is left
            // out rather than offered with accessors of another class.
            if (!m_rows)
                continue;
            // The base's row is in use by the base itself, so the accessors are changed on a copy.
            // Name, type, flags and default text stay as the base declared them.
            _MAP_OBJPROP_INFO* copy = m_rows->NewProperty();
            *copy = *row;
            // With kind 1 this asks for the reserved accessors of Cy_DummyObject, with kind 0 for
            // those of Cy_DummyComponent. Such a row keeps its value in this instance's own
            // reserved table; other rows go to the super object.
            if (HasReservedAccessors(row->info, 1 - kind))
                SetReservedAccessors(copy->info, kind);
            else
                SetInheritedAccessors(copy->info, kind);
            row = copy;
        }
        complete &= map->AddRow(&row->item) != -2;
    }
    if (complete)
        map->MarkFinal();
    m_instanceProperties = map;
    return m_instanceProperties;
}

const Cy_ObjectMapPtr& Cy_DummyClassObject::GetInstanceMethodMap() const
{
    // The merge follows GetInstancePropertyMap, with the declared method winning over a base
    // method of the same name. There is one kind of rerouting here, to the super object, as
    // placeholder rows have no reserved handler that would need swapping.
    if (m_instanceMethods && m_instanceMethods->IsFinal())
        return m_instanceMethods;
    // Recursive for the same reason as the property map's.
    static std::recursive_mutex lock;
    const std::lock_guard<std::recursive_mutex> guard(lock);
    if (m_instanceMethods && m_instanceMethods->IsFinal())
        return m_instanceMethods;
    Cy_ObjectMapPtr map(new Cy_ObjectMapObject());
    if (!map)
        return m_instanceMethods;
    const int kind = GetInstanceKind();
    bool complete = true;
    for (int i = 0; i < CyObjMapCount(m_methods); ++i)
        complete &= map->AddRow(&CyObjMapMethodAt(m_methods, i)->item) != -2;
    const Cy_ObjectMapPtr* baseMap = &BaseInstanceMap(true);
    for (int i = 0; i < CyObjMapCount(*baseMap); ++i) {
        _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(*baseMap, i);
        if (!row || map->FindRow(row->item.name))
            continue;
        // As for properties: a handler of a class this instance is not is
        // handed on to the base instance.
        if (!InstanceServesRow(*row, kind)) {
            if (!m_rows)
                continue;
            _MAP_OBJMETHOD_INFO* copy = m_rows->NewMethod();
            *copy = *row;
            SetInheritedHandler(copy->info, kind);
            row = copy;
        }
        complete &= map->AddRow(&row->item) != -2;
    }
    if (complete)
        map->MarkFinal();
    m_instanceMethods = map;
    return m_instanceMethods;
}

// Flattens the pseudo map into one contiguous array, once per class object. The release store
// after filling pairs with the acquire load before the lock, so a thread that sees the flag set
// also sees the finished array; the second test under the lock keeps a waiting thread from
// building it again. The pseudo map must be complete before the first call, because later changes
// would not reach the array.
_MAP_OBJPSEUDO_INFO* Cy_DummyClassObject::GetInstancePseudoMap() const
{
    if (GetInstancePseudoCount() == 0)
        return nullptr;
    if (!m_flatPseudosBuilt.load(std::memory_order_acquire)) {
        static std::mutex lock;
        const std::lock_guard<std::mutex> guard(lock);
        if (!m_flatPseudosBuilt.load(std::memory_order_relaxed)) {
            m_flatPseudos.clear();
            for (int i = 0; i < CyObjMapCount(m_pseudos); ++i) {
                // The map stores the address of the row's item. Casting that back to the whole row
                // relies on item being the first member of _MAP_OBJPSEUDO_INFO.
                const auto* row = reinterpret_cast<const _MAP_OBJPSEUDO_INFO*>(m_pseudos->GetRow(i));
                if (!row)
                    continue;
                // The rename below is made on a copy, since the map itself must go on finding the
                // default state under "enabled".
                _MAP_OBJPSEUDO_INFO flat = *row;
                // The default state goes by no name, as in the compiled tables.
                if (flat.item.name && std::strcmp(flat.item.name, "enabled") == 0)
                    flat.item.name = "";
                m_flatPseudos.push_back(flat);
            }
            if (m_flatPseudos.size() > 1)
                SortObjPseudoMap(m_flatPseudos.data(), int(m_flatPseudos.size()));
            m_flatPseudosBuilt.store(true, std::memory_order_release);
        }
    }
    return m_flatPseudos.empty() ? nullptr : m_flatPseudos.data();
}

int Cy_DummyClassObject::GetInstancePseudoCount() const
{
    return CyObjMapCount(m_pseudos);
}

// Gives 0 when the record or class lookup is missing, the record is already being built on this
// thread, or no rows object can be made. Otherwise it gives 1, even for a class left without
// members. Names and base class are settled before the rows, because BuildPseudoStates asks the
// base class for its states.
int Cy_DummyClassObject::BuildFromObjectInfo(const Cy_ObjectInfoRecord* record, Cy_PlatformGlobal* global,
                                             Cy_ModuleAgent* agent)
{
    Cy_ClassLookup* classes = Cy_ClassLookupOf(global);
    if (!record || !classes)
        return 0;
    // Held until the method returns, because the request for the base class further down can lead
    // back to this same record.
    const BuildingGuard guard(record);
    if (!guard.Entered())
        return 0;
    m_rows = new Cy_DummyClassRows();
    if (!m_rows)
        return 0;
    // Every text below points into the document.
    m_rows->Keep(record->GetDocument());

    const Cy_XmlNode element(record->GetElement());
    // The id is a first name. A typename in ObjectInfo replaces it, and the default style name is
    // then formed from whichever stands.
    SetClassName(AttrOf(element, "id"));
    SetModuleAgent(agent);
    SetComponentType(CY_COMPTYPE_BIN);
    // CreateInstanceObject later finds the platform global for its error report through this
    // registry.
    SetOwningManager(&classes->GetClassObjectManager());

    const Cy_XmlNode info = FirstChild(element, "ObjectInfo");
    if (!info.IsNull()) {
        SetAccessWord(std::strcmp(AttrOf(info, "group"), "UIComponent") == 0 ? 1 : 0);
        if (*AttrOf(info, "typename"))
            SetClassName(AttrOf(info, "typename"));
        m_cssTypeName = AttrOf(info, "csstypename");
        Cy_XString styleName(AttrOf(info, "csscontrolname"));
        // A class named "Dial" without a csscontrolname gets the style name "DialControl".
        if (styleName.IsEmpty()) {
            styleName = GetClassName();
            styleName += "Control";
        }
        SetStyleName(styleName);
        // The 0 lets the registry resolve a base class nobody has registered yet, so other classes
        // may be built before this call returns. A name that does not resolve does not fail the
        // build.
        const char* inheritance = AttrOf(info, "inheritance");
        if (*inheritance)
            SetBaseClassObject(classes->GetClassObjectManager().Request(
                inheritance, classes->GetTypeDefinitionName().GetString(), 0));
    }

    // Without a module agent the class keeps its names and base class but gets no member maps, and
    // CreateInstanceObject makes no instances of it.
    if (!agent || element.IsNull())
        return 1;
    m_properties = new Cy_ObjectMapObject();
    m_methods = new Cy_ObjectMapObject();
    // The row builders use both maps without a null test, so neither may be missing when they run.
    if (!m_properties || !m_methods)
        return 1;
    // Properties come before events because both go into m_properties and the first row of a name
    // stays: an event named like a declared property is dropped.
    ForEachNamedChild(FirstChild(element, "PropertyInfo"), "Property",
                      [&](const Cy_XmlNode& child) { BuildProperty(child, *classes); });
    ForEachNamedChild(FirstChild(element, "MethodInfo"), "Method",
                      [&](const Cy_XmlNode& child) { BuildMethod(child); });
    ForEachNamedChild(FirstChild(element, "EventHandlerInfo"), "EventHandler",
                      [&](const Cy_XmlNode& child) { BuildEvent(child); });

    // Without a PseudoInfo element m_pseudos stays null, even when the base class has states of
    // its own.
    const Cy_XmlNode pseudoInfo = FirstChild(element, "PseudoInfo");
    if (!pseudoInfo.IsNull())
        BuildPseudoStates(pseudoInfo);
    return 1;
}

// Every row reads and writes the instance's reserved table through the
// named accessors of the class's instance kind.
void Cy_DummyClassObject::BuildProperty(const Cy_XmlNode& element, const Cy_ClassLookup& classes)
{
    // Nameless and repeated properties are turned away before a row is made, so the first
    // declaration of a name wins and no unused row is left behind.
    const char* name = AttrOf(element, "name");
    if (!*name || m_properties->FindRow(name))
        return;
    _MAP_OBJPROP_INFO* row = m_rows->NewProperty();
    row->item = {CY_MAP_PROPERTY, name};
    _OBJECTPROPINFO& info = row->info;
    info.callKind = CY_CALLKIND_NAMED;
    SetReservedAccessors(info, GetInstanceKind());
    info.propertyId = -1;
    info.designFlag = RequirementMask(element);

    uint32_t flags = LifecycleFlags(element);
    if (IsTrue(element, "readonly"))
        flags |= CY_PROPFLAG_READONLY;
    if (IsTrue(element, "initonly"))
        flags |= CY_PROPFLAG_INITONLY;
    if (IsTrue(element, "hidden"))
        flags |= CY_PROPFLAG_HIDDEN;
    if (IsTrue(element, "control"))
        flags |= CY_PROPFLAG_CONTROL;
    if (IsTrue(element, "expr"))
        flags |= CY_PROPFLAG_EXPR;
    if (IsTrue(element, "bind"))
        flags |= CY_PROPFLAG_BIND;
    // Remembered because it counts twice: as a flag here, and below as the category, whatever the
    // group attribute says.
    const bool style = IsTrue(element, "style");
    if (style)
        flags |= CY_PROPFLAG_STYLE;

    info.typeCode = CyObjectInfoTypeCode(element.GetAttrStr("type"));
    if (info.typeCode == 107)
        flags |= CY_PROPFLAG_REFERENCE;
    info.flags = flags;

    // The type name has to be settled before the value table is chosen, since
    // CyIsStyleKeywordEditor reads it. A name without a native style type is used as written in
    // the document.
    const char* objectInfo = AttrOf(element, "objectinfo");
    if (*objectInfo) {
        const char* native = CyObjectInfoStyleTypeName(objectInfo);
        info.typeName = native ? native : objectInfo;
    }

    // The unit table wins when both name a registered table.
    Cy_ValueTableHolder* table = classes.FindUnitInfo(AttrOf(element, "unitinfo"));
    if (!table)
        table = classes.FindEnumInfo(AttrOf(element, "enuminfo"));
    // The holder is kept with the rows so that the table lives as long as they do. Properties
    // whose type name is a style keyword editor get its keywords, the others the plain table.
    if (table) {
        m_rows->Keep(table);
        info.valueTable = CyIsStyleKeywordEditor(info.typeName) ? table->GetStyleKeywords() : table->GetTable();
    }

    info.defaultText = AttrOf(element, "defaultvalue");
    info.helpText = AttrOf(element, "description");
    const char* group = AttrOf(element, "group");
    // A property with style="true" and group="Action" lands in the style category. When the group
    // code comes out as kOtherGroup, the group's own text is stored beside it.
    info.category = style ? kStyleGroup : CyObjectInfoGroupCode(group);
    if (info.category == kOtherGroup)
        info.categoryText = group;
    (void)m_properties->AddRow(&row->item);
}

// An event is a property row with the event flag, so it shares one set of names with the
// properties. It gets no accessors, which lets instances of either kind take the row as it is.
void Cy_DummyClassObject::BuildEvent(const Cy_XmlNode& element)
{
    const char* name = AttrOf(element, "name");
    if (!*name || m_properties->FindRow(name))
        return;
    _MAP_OBJPROP_INFO* row = m_rows->NewProperty();
    row->item = {CY_MAP_PROPERTY, name};
    _OBJECTPROPINFO& info = row->info;
    info.propertyId = -1;
    info.designFlag = RequirementMask(element);
    info.flags = CY_PROPFLAG_EVENT | LifecycleFlags(element);
    info.typeCode = kEventTypeCode;
    info.helpText = AttrOf(FirstChild(element, "Syntax"), "text");
    info.category = kEventGroup;
    (void)m_properties->AddRow(&row->item);
}

// The row describes the method without a handler to call. As with properties, the first
// declaration of a name stays.
void Cy_DummyClassObject::BuildMethod(const Cy_XmlNode& element)
{
    const char* name = AttrOf(element, "name");
    if (!*name || m_methods->FindRow(name))
        return;
    _MAP_OBJMETHOD_INFO* row = m_rows->NewMethod();
    row->item = {CY_MAP_METHOD, name};
    row->info.methodTag = -1;
    row->info.methodFlag = RequirementMask(element);
    row->info.accessFlags = LifecycleFlags(element);
    (void)m_methods->AddRow(&row->item);
}

// The name is the lookup key and gives the code; the text is stored beside it. The default state
// comes in as "enabled" with empty text and so gets code 1. Both pointers are stored as given, so
// they must outlive the rows. Gives 0 for a state already present or a row the map refuses.
int Cy_DummyClassObject::AddPseudo(const char* name, const char* text)
{
    if (m_pseudos->FindRow(name))
        return 0;
    _MAP_OBJPSEUDO_INFO* row = m_rows->NewPseudo();
    row->item = {CY_MAP_PSEUDO, name};
    row->pseudoValue = CyPseudoCodeOf(name);
    row->pseudoText = text;
    return m_pseudos->AddRow(&row->item) >= 0 ? 1 : 0;
}

// Starts from the base states and then applies the Pseudo elements in document order. Without a
// base class, an element for "hover" and one for "focused" marked unused leave enabled, disabled,
// mouseover, selected and hover.
void Cy_DummyClassObject::BuildPseudoStates(const Cy_XmlNode& pseudoInfo)
{
    m_pseudos = new Cy_ObjectMapObject();
    if (!m_pseudos)
        return;
    // The base states: those of an instance of the base class when it is a
    // component, else those of a plain component.
    if (Cy_ClassObjectBase* base = GetBaseClassObject()) {
        // The states of a temporary instance of the base class, when it is
        // a component; an instance of any other kind gives none.
        const Cy_ObjectPtr instance(base->CreateInstanceObject());
        if (instance && instance->IsInstanceOf(Cy_Component::_TypeCode())) {
            const auto* component = static_cast<const Cy_Component*>(instance.Get());
            const _MAP_OBJPSEUDO_INFO* rows = component->GetObjPseudoMap();
            for (int i = 0; rows && i < component->GetObjPseudoMapCount(); ++i) {
                // The unnamed default state is keyed as "enabled" so that a Pseudo element of that
                // name can find or remove it. GetInstancePseudoMap turns the key back into the
                // empty name.
                const char* state = rows[i].item.name ? rows[i].item.name : "";
                (void)AddPseudo(*state ? state : "enabled", state);
            }
        }
        // Destroyed explicitly while the counted pointer still holds it; the pointer lets go at
        // the end of the block.
        if (instance)
            instance->Destroy();
    } else {
        for (const char* state : kComponentPseudoStates)
            (void)AddPseudo(*state ? state : "enabled", state);
    }

    ForEachNamedChild(pseudoInfo, "Pseudo", [&](const Cy_XmlNode& child) {
        const char* name = AttrOf(child, "name");
        // Names outside kPseudoNames are passed over. An empty name has code -1 as well, so an
        // element can address the default state just as "enabled".
        if (CyPseudoCodeOf(name) < 0)
            return;
        if (IsTrue(child, "unused"))
            (void)m_pseudos->Remove(name);
        else
            (void)AddPseudo(name, name);
    });
}

// Finds the Object record by the component's class name and builds a placeholder from it with the
// given agent. The result is null when the component, the class lookup or the record is missing,
// or when the build is refused.
Cy_DummyClassObject* Cy_DummyClassObject::GetClassObjectFromObjectInfo(const Cy_XmlComponent* component,
                                                                       Cy_PlatformGlobal* global,
                                                                       Cy_ModuleAgent* agent)
{
    Cy_ClassLookup* classes = Cy_ClassLookupOf(global);
    if (!component || !classes)
        return nullptr;
    const Cy_ObjectInfoRecord* record =
        classes->GetObjectInfoManager().FindObject(component->GetClassName().GetString());
    if (!record)
        return nullptr;
    // Handed on unheld (count 0): the caller takes the first reference.
    Cy_DummyClassObject* placeholder = new Cy_DummyClassObject();
    // A build that gives 0 stops before the object has been handed to anything else, so it can be
    // deleted directly.
    if (placeholder && !placeholder->BuildFromObjectInfo(record, global, agent)) {
        delete placeholder;
        return nullptr;
    }
    return placeholder;
}

// Enters this object in the name space under its full dotted name. Splitting at the dots serves as
// a check that at least one part exists; the parts themselves are not used. Gives 0 when the name,
// the class lookup or the name space is missing.
int Cy_DummyClassObject::PublishClassName(Cy_PlatformGlobal* global)
{
    const char* name = GetClassName();
    const Cy_ClassLookup* classes = Cy_ClassLookupOf(global);
    if (!classes || !name)
        return 0;
    Cy_XStrArrayBase parts;
    if (parts.Parse(name, -1, ".", 0, 0, 0, 0, 1, 0) <= 0)
        return 0;
    Cy_ClassNameSpace* nameSpace = classes->GetNameSpaceObject();
    if (!nameSpace)
        return 0;
    nameSpace->AddClassInfo(name, this);
    return 1;
}
