// Wrappers of user-defined classes: loading, the own children before the
// root's, routing to the root object, script message handlers and the
// script-visible initialisation of composite components.
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <array>

CY_IMPLEMENT_TYPE(Cy_UserInstanceCreator, Cy_UserInstanceObject, "UserInstanceCreator")
CY_IMPLEMENT_TYPE(Cy_CompositeInstanceCreator, Cy_UserInstanceCreator, "CompositeInstanceCreator")
CY_IMPLEMENT_TYPE(Cy_UserFormInstanceCreator, Cy_UserInstanceCreator, "UserFormInstanceCreator")

namespace {

// Chains come from definitions and script: a loop must not hang a lookup.
constexpr int kMaxChain = 256;

constexpr auto kInstanceMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_UserInstanceCreator::method_constructor>(
        "constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x10000),
});

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO PositionRow(const char* name, uint32_t flags)
{
    return CyPropRow<Getter, Setter>(name, -1, flags, name, "", 3);
}

// The two handler tables: messages a wrapper's script sees first, and the
// pointer and key messages whose handlers decide whether they bubble on.
struct HandlerRow {
    uint32_t code;
    const char* name;
    const char* signature;
};

constexpr HandlerRow kFirstMap[] = {
    {1536, "OnSetFocus", "OnSetFocus(Canvas,EventInfo)"},
    {1537, "OnKillFocus", "OnKillFocus(Canvas,EventInfo)"},
    {1600, "OnCaptureChanged", "OnCaptureChanged(Canvas,EventInfo)"},
    {1668, "OnSize", "OnSize(Canvas,EventInfo)"},
    {1669, "OnDraw", "OnDraw(Canvas,EventInfo)"},
    {1670, "OnNcDraw", "OnNcDraw(Canvas,EventInfo)"},
    {1672, "OnNcMeasure", "OnNcMeasure(Canvas,EventInfo)"},
    {1673, "OnRegion", "OnRegion(Canvas,EventInfo)"},
    {1680, "OnNcRegion", "OnNcRegion(Canvas,EventInfo)"},
    {1682, "OnVisible", "OnVisible(Canvas,EventInfo)"},
    {1683, "OnEnable", "OnEnable(Canvas,EventInfo)"},
    {1792, "OnCreate", "OnCreate(Canvas,EventInfo)"},
    {1793, "OnDestroy", "OnDestroy(Canvas,EventInfo)"},
    {2051, "OnChar", "OnChar(Canvas,EventInfo)"},
    {2052, "OnCharChange", "OnCharChange(Canvas,EventInfo)"},
    {2053, "OnCharChangeEnd", "OnCharChanged(Canvas,EventInfo)"},
    {2056, "OnCaretPos", "OnCaretPos(Canvas,EventInfo)"},
    {2057, "OnCaretChar", "OnCaretChar(Canvas,EventInfo)"},
};

constexpr HandlerRow kSecondMap[] = {
    {1024, "OnMouseMove", "OnMouseMove(Canvas,EventInfo)"},
    {1025, "OnMouseEnter", "OnMouseEnter(Canvas,EventInfo)"},
    {1026, "OnMouseLeave", "OnMouseLeave(Canvas,EventInfo)"},
    {1041, "OnLButtonDown", "OnLButtonDown(Canvas,EventInfo)"},
    {1042, "OnLButtonUp", "OnLButtonUp(Canvas,EventInfo)"},
    {1047, "OnLButtonDblClk", "OnLButtonDblClk(Canvas,EventInfo)"},
    {1057, "OnRButtonDown", "OnRButtonDown(Canvas,EventInfo)"},
    {1058, "OnRButtonUp", "OnRButtonUp(Canvas,EventInfo)"},
    {1063, "OnRButtonDblClk", "OnRButtonDblClk(Canvas,EventInfo)"},
    {1280, "OnKeyDown", "OnKeyDown(Canvas,EventInfo)"},
    {1281, "OnKeyUp", "OnKeyUp(Canvas,EventInfo)"},
};

constexpr uint32_t kFirstCode = 1024;
constexpr uint32_t kMapSize = 4095;

using HandlerTable = std::array<const HandlerRow*, kMapSize>;

template <size_t N>
HandlerTable BuildTable(const HandlerRow (&rows)[N])
{
    HandlerTable table{};
    for (const HandlerRow& row : rows)
        table[row.code - kFirstCode] = &row;
    return table;
}

const HandlerRow* FindHandlerRow(int which, uint32_t code)
{
    static const HandlerTable first = BuildTable(kFirstMap);
    static const HandlerTable second = BuildTable(kSecondMap);
    if (code < kFirstCode || code - kFirstCode >= kMapSize)
        return nullptr;
    return (which == 0 ? first : second)[code - kFirstCode];
}

Cy_JFunctionObject* AsFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                            : nullptr;
}

Cy_UserInstanceCreator* AsWrapper(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode())
               ? static_cast<Cy_UserInstanceCreator*>(object)
               : nullptr;
}

// An operation of the root: a component's own, or a nested wrapper's
// wrapper operation; 0 without either.
template <typename Operation>
int32_t OnRoot(Cy_Object* root, Operation operation)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(root))
        return operation(*component);
    if (Cy_UserInstanceCreator* wrapper = AsWrapper(root))
        return operation(*wrapper);
    return 0;
}

// The nearest container canvas above canvas.
Cy_ContainerCanvas* EnclosingContainer(Cy_Canvas* canvas)
{
    Cy_Canvas* parent = canvas ? canvas->GetParent() : nullptr;
    for (int steps = 0; parent && steps < kMaxChain; ++steps, parent = parent->GetParent())
        if (Cy_ContainerCanvas* container = parent->ContainerCanvas())
            return container;
    return nullptr;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_UserInstanceCreator, Cy_UserInstanceObject, std::span<const _MAP_OBJPROP_INFO>(),
                         kInstanceMethods)
template <>
struct Cy_ScriptTable<Cy_CompositeInstanceCreator> {
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_CompositeInstanceCreator>::properties[4] = {
    PositionRow<CyRead<&Cy_CompositeInstanceCreator::GetRootProperty, CyName("anchor")>,
                CyWrite<&Cy_CompositeInstanceCreator::SetRootProperty, CyName("anchor")>>("anchor", 0x2480),
    PositionRow<CyRead<&Cy_CompositeInstanceCreator::GetRootProperty, CyName("position2")>,
                CyWrite<&Cy_CompositeInstanceCreator::SetRootProperty, CyName("position2")>>("position2", 0x480),
    PositionRow<CyRead<&Cy_CompositeInstanceCreator::GetRootProperty, CyName("positiontype")>,
                CyWrite<&Cy_CompositeInstanceCreator::SetRootProperty, CyName("positiontype")>>("positiontype", 0x481),
    PositionRow<CyRead<&Cy_CompositeInstanceCreator::GetRootProperty, CyName("positionstep")>,
                CyWrite<&Cy_CompositeInstanceCreator::SetRootProperty, CyName("positionstep")>>("positionstep", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_CompositeInstanceCreator, Cy_UserInstanceCreator,
                         Cy_ScriptTable<Cy_CompositeInstanceCreator>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_UserInstanceCreator::Cy_UserInstanceCreator() = default;
Cy_UserInstanceCreator::~Cy_UserInstanceCreator() = default;

const char* Cy_UserInstanceCreator::GetTypeName() const { return _TypeName(); }
const char* Cy_CompositeInstanceCreator::GetTypeName() const { return _TypeName(); }
const char* Cy_UserFormInstanceCreator::GetTypeName() const { return _TypeName(); }

const char* Cy_UserInstanceCreator::GetMessageHandlerName(int which, uint32_t code)
{
    const HandlerRow* row = FindHandlerRow(which, code);
    return row ? row->name : nullptr;
}

// --- the root and the super object ------------------------------------------------------

Cy_Object* Cy_UserInstanceCreator::GetRootObject() const
{
    Cy_Object* object = GetSuperObject();
    for (int steps = 0; object && steps < kMaxChain; ++steps) {
        Cy_Object* next = object->GetSuperObject();
        if (!next || next == object)
            return object;
        object = next;
    }
    return object;
}

Cy_Component* Cy_UserInstanceCreator::RootComponent() const { return CyObjectAs<Cy_Component>(GetRootObject()); }
Cy_Component* Cy_UserInstanceCreator::SuperComponent() const { return CyObjectAs<Cy_Component>(GetSuperObject()); }

// --- loading ----------------------------------------------------------------------------

int32_t Cy_UserInstanceCreator::LoadPropertyItem(const char* name, const char* value)
{
    Cy_Object* runBase = GetRunBaseObject();
    if (!runBase)
        return -1;
    if (cy_strcmp(name, "id") == 0) {
        // Named by the attribute's value: the loader only hands "id" on
        // when the object has no name yet.
        SetName(value);
        return 0;
    }
    const Cy_XString propertyName(name ? name : "");
    Cy_Variant current;
    (void)GetProperty(propertyName, current);
    Cy_Object* held = current.Deref().ToObject();
    if (held && held->IsInstanceOf(Cy_EventObject::_TypeCode())) {
        auto* event = static_cast<Cy_EventObject*>(held);
        const Cy_XString handlerName(value ? value : "");
        Cy_Object* object = runBase;
        for (int steps = 0; object && steps < kMaxChain; ++steps) {
            Cy_Variant found;
            if (object->GetVariable(handlerName, found, 0) == 0)
                if (Cy_JFunctionObject* function = AsFunction(found))
                    (void)event->SetHandler(function->GetParentObject(), function);
            Cy_Object* parent = object->GetParentObject();
            if (parent == object)
                break;
            object = parent;
        }
        return 0;
    }
    (void)SetProperty(propertyName, Cy_Variant(Cy_XString(value ? value : "")));
    return 0;
}

int32_t Cy_UserInstanceCreator::LoadContents(Cy_XmlNode& node)
{
    Cy_Object* super = GetSuperObject();
    return super ? super->LoadContents(node) : 0;
}

void Cy_UserInstanceCreator::SetParentObject(const Cy_Object* parent)
{
    Cy_UserInstanceObject::SetParentObject(parent);
    Cy_UserInstanceObject::SetRunBaseObject(const_cast<Cy_Object*>(parent));
}

int32_t Cy_UserInstanceCreator::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    return Cy_UserInstanceObject::OnCreate(parent, node, args, argc);
}

int32_t Cy_UserInstanceCreator::OnCreated()
{
    Cy_Object* super = GetSuperObject();
    return super ? super->RunOnCreated() : 0;
}

void Cy_UserInstanceCreator::OnDestroy()
{
    if (Cy_ObjectHashArrayObject* children = m_children.Get()) {
        // Held while they go: a child's teardown may run script that
        // touches this table.
        Cy_ObjectPtrT<Cy_ObjectHashArrayObject> hold(children);
        for (int i = 0; i < children->GetCount(); ++i)
            if (Cy_ObjectPtr child = children->GetObjectAt(i)) {
                child->Destroy();
                child->SetParentObject(nullptr);
            }
    }
    m_children = Cy_ObjectHashArray();
    Cy_UserInstanceObject::OnDestroy();
    m_destroyed = 1;
}

// --- children ---------------------------------------------------------------------------

int Cy_UserInstanceCreator::GetChildCount() const
{
    const Cy_Object* super = GetSuperObject();
    return (m_children.Get() ? m_children.Get()->GetCount() : 0) + (super ? super->GetChildCount() : 0);
}

Cy_Object* Cy_UserInstanceCreator::GetChild(int index) const
{
    const int own = m_children.Get() ? m_children.Get()->GetCount() : 0;
    if (index < 0)
        return nullptr;
    if (index < own)
        return m_children.GetAt(index);
    const Cy_Object* super = GetSuperObject();
    return super ? super->GetChild(index - own) : nullptr;
}

const char* Cy_UserInstanceCreator::GetChildObjectID(int index) const
{
    const int own = m_children.Get() ? m_children.Get()->GetCount() : 0;
    if (index < 0)
        return nullptr;
    if (index < own)
        return m_children.Get()->GetKeyAt(index);
    const Cy_Object* super = GetSuperObject();
    return super ? super->GetChildObjectID(index - own) : nullptr;
}

Cy_Object* Cy_UserInstanceCreator::GetChildObject(const char* id) const
{
    if (Cy_Object* own = m_children.Lookup(id))
        return own;
    const Cy_Object* super = GetSuperObject();
    return super ? super->GetChildObject(id) : nullptr;
}

int Cy_UserInstanceCreator::GetChildPos(const Cy_Object* child) const
{
    const int own = m_children.Get() ? m_children.Get()->GetCount() : 0;
    if (child && own > 0) {
        const int position = m_children.IndexOf(child->GetName());
        if (position >= 0)
            return position;
    }
    const Cy_Object* super = GetSuperObject();
    return own + (super ? super->GetChildPos(child) : 0);
}

int Cy_UserInstanceCreator::AddChild(const char* id, Cy_Object* child)
{
    return m_children.SetAt(id ? id : "", child);
}

int32_t Cy_UserInstanceCreator::DeleteChild(int index)
{
    if (index < 0)
        return -1;
    const int own = m_children.Get() ? m_children.Get()->GetCount() : 0;
    if (index < own)
        return m_children.Get()->RemoveAt(index) > 0 ? 0 : -1;
    Cy_Object* super = GetSuperObject();
    return super ? super->DeleteChild(index - own) : -1;
}

int32_t Cy_UserInstanceCreator::DeleteChild(const Cy_Object* child)
{
    int32_t result = -1;
    if (Cy_ObjectHashArrayObject* children = m_children.Get())
        for (int i = children->GetCount() - 1; i >= 0; --i)
            if (children->GetObjectAt(i) == child)
                result = children->RemoveAt(i) > 0 ? 0 : -1;
    Cy_Object* super = GetSuperObject();
    return super ? super->DeleteChild(child) : result;
}

// --- routed to the root -------------------------------------------------------------------

int Cy_UserInstanceCreator::GetTabOrder() const
{
    const Cy_Object* root = GetRootObject();
    return root ? root->GetTabOrder() : 0;
}

int Cy_UserInstanceCreator::GetZOrder() const
{
    const Cy_Object* root = GetRootObject();
    return root ? root->GetZOrder() : 0;
}

int32_t Cy_UserInstanceCreator::SetTabOrder(int order)
{
    Cy_Object* root = GetRootObject();
    return root ? root->SetTabOrder(order) : -1;
}

int32_t Cy_UserInstanceCreator::SetZOrder(int order)
{
    Cy_Object* root = GetRootObject();
    return root ? root->SetZOrder(order) : -1;
}

int Cy_UserInstanceCreator::GetTabStop() const
{
    const Cy_Component* root = RootComponent();
    return root ? root->GetTabStop() : 0;
}

int Cy_UserInstanceCreator::SetTabStop(int stop)
{
    Cy_Component* root = RootComponent();
    return root ? root->SetTabStop(stop) : 0;
}

Cy_Canvas* Cy_UserInstanceCreator::GetComponentCanvas() const
{
    const Cy_Component* root = RootComponent();
    return root ? root->GetComponentCanvas() : nullptr;
}

Cy_Object* Cy_UserInstanceCreator::GetCanvas() { return GetComponentCanvas(); }

Cy_Canvas* Cy_UserInstanceCreator::DestroyComponentCanvas(Cy_Object* object)
{
    Cy_Component* root = RootComponent();
    return root ? root->DestroyComponentCanvas(object) : nullptr;
}

Cy_Canvas* Cy_UserInstanceCreator::CreateComponentCanvas(Cy_Object* parentObject, Cy_Canvas* canvas,
                                                         Cy_Object* component)
{
    Cy_PVOIDArray params;
    Cy_Component::PackWndParam(params, parentObject, canvas, component);
    (void)ImplementCanvas(params);
    return GetComponentCanvas();
}

int32_t Cy_UserInstanceCreator::ImplementCanvas(const Cy_PVOIDArray& canvases)
{
    Cy_Object* super = GetSuperObject();
    return super ? super->ImplementCanvas(canvases) : 0;
}

int32_t Cy_UserInstanceCreator::ApplyCSSObject(Cy_XString* styleText)
{
    return OnRoot(GetRootObject(), [styleText](auto& root) { return root.ApplyCSSObject(styleText); });
}

int32_t Cy_UserInstanceCreator::ApplyChildAnchor(int flag)
{
    return OnRoot(GetRootObject(), [flag](auto& root) { return root.ApplyChildAnchor(flag); });
}

#define CY_ROUTE_CANVAS_STYLE(Operation)                                                   \
    int32_t Cy_UserInstanceCreator::Operation()                                            \
    {                                                                                      \
        return OnRoot(GetRootObject(), [](auto& root) { return root.Operation(); });       \
    }
CY_ROUTE_CANVAS_STYLE(ApplyCanvasStyleBlur)
CY_ROUTE_CANVAS_STYLE(ApplyCanvasStyleShadow)
CY_ROUTE_CANVAS_STYLE(ApplyCanvasStyleGlow)
CY_ROUTE_CANVAS_STYLE(ApplyCanvasStyleOpacity)
CY_ROUTE_CANVAS_STYLE(ApplyCanvasStyleTransform)
CY_ROUTE_CANVAS_STYLE(ApplyCanvasStyleAll)
#undef CY_ROUTE_CANVAS_STYLE

// Without a component below, there is nothing to animate, move or paint.
void Cy_UserInstanceCreator::SetInAnimation(int inAnimation)
{
    if (Cy_Component* super = SuperComponent())
        super->SetInAnimation(inAnimation);
}

int32_t Cy_UserInstanceCreator::OnMovePosition(const Cy_Rect& rect)
{
    Cy_Component* super = SuperComponent();
    return super ? super->OnMovePosition(rect) : -1;
}

void Cy_UserInstanceCreator::Redraw(int kind)
{
    if (Cy_Component* super = SuperComponent())
        super->Redraw(kind);
}

Cy_Object* Cy_UserInstanceCreator::GetControl(int index) const
{
    const Cy_Component* super = SuperComponent();
    return super ? super->GetControl(index) : nullptr;
}

int Cy_UserInstanceCreator::GetControlCount() const
{
    const Cy_Component* super = SuperComponent();
    return super ? super->GetControlCount() : -1;
}

Cy_Object* Cy_UserInstanceCreator::FindControl(const Cy_XString& name) const
{
    const Cy_Component* super = SuperComponent();
    return super ? super->FindControl(name) : nullptr;
}

int Cy_UserInstanceCreator::AddControl(Cy_Object* control)
{
    Cy_Component* super = SuperComponent();
    return super ? super->AddControl(control) : -1;
}

int Cy_UserInstanceCreator::DelControl(Cy_Object* control)
{
    Cy_Component* super = SuperComponent();
    return super ? super->DelControl(control) : 0;
}

// --- initialisation -----------------------------------------------------------------------

int32_t Cy_UserInstanceCreator::SetInit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (Cy_Object* super = GetSuperObject()) {
        Cy_ObjectPtr hold(super);
        if (args && argc >= 1) {
            const Cy_XString name = args[0].ToString();
            if (!name.IsEmpty())
                GetDelegateObject()->SetName(name.GetString());
        }
        const int32_t code = super->CallMethod(Cy_XString("init"), args, argc, result);
        if (code != -2 && code != -5)
            return 0;
    }
    (void)OnCreate(GetRunBaseObject(), nullptr, nullptr, 0);
    return 0;
}

int32_t Cy_UserInstanceCreator::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Object* super = GetSuperObject();
    if (!AsWrapper(super))
        return SetInit(args, argc, result);
    Cy_ObjectPtr hold(super);
    Cy_ClassObjectBase* superClass = super->GetClassObjectBase();
    auto* userClass = dynamic_cast<Cy_UserClassObject*>(superClass);
    Cy_Object* ctor = userClass ? userClass->GetUserObject(Cy_UserClassObject::kConstructorSlot) : nullptr;
    if (ctor && ctor->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
        Cy_ObjectPtr function(ctor);
        (void)static_cast<Cy_JFunctionObject*>(ctor)->CallMethod(GetRunBaseObject(), this, nullptr, args, argc,
                                                                 result);
    } else {
        (void)super->CallMethod(Cy_XString("constructor"), args, argc, result);
    }
    return 0;
}

// --- messages and drawing -----------------------------------------------------------------

int32_t Cy_UserInstanceCreator::ProcessMessageMap(void* message, int& handled)
{
    if (m_destroyed)
        return -1;
    handled = 0;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    Cy_ObjectPtr hold(this);
    for (int which = 0; record && which < 2; ++which) {
        const char* name = GetMessageHandlerName(which, record->code);
        if (!name)
            continue;
        Cy_Variant member;
        if (GetVariable(Cy_XString(name), member, 0) != 0)
            continue;
        Cy_JFunctionObject* function = AsFunction(member);
        if (!function)
            continue;
        Cy_ObjectPtr holdFunction(function);
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(record));
        // Out of memory: the handler cannot be called without its info, so
        // the message stays unhandled and takes its default road.
        if (info.IsNull())
            return -1;
        info->SetEventID(Cy_XString(name));
        info->SetFromObject(this);
        info->SetFromReferenceObject(this);
        Cy_Variant args[2];
        args[0].SetObjectValue(record->target, 0);
        args[1].SetObjectValue(info.Get(), 0);
        Cy_Variant answer;
        if (which == 0) {
            handled = 1;
            return function->CallMethod(GetRunBaseObject(), this, nullptr, args, 2, answer);
        }
        if (function->CallMethod(GetRunBaseObject(), this, nullptr, args, 2, answer) == 0)
            handled = answer.Deref().ToBoolean() ? 1 : 0;
        if (handled)
            return 1;
        if (!record->target)
            return 0;
        // Not taken: the message goes on to the object that owns the
        // enclosing container canvas.
        Cy_Canvas* current = record->bubbleCanvas ? record->bubbleCanvas : record->target;
        Cy_ContainerCanvas* container = EnclosingContainer(current);
        Cy_Object* owner = container ? container->GetAttachedObject() : nullptr;
        if (owner && container != current) {
            record->bubbleCanvas = container;
            Cy_ObjectPtr holdOwner(owner);
            return owner->ProcessMessageMap(message, handled);
        }
        handled = 1;
        return 0;
    }
    Cy_Object* super = GetSuperObject();
    return super ? super->ProcessMessageMap(message, handled) : 0;
}

int Cy_UserInstanceCreator::ProcessPreTranslateMsg(void* message)
{
    Cy_Object* super = GetSuperObject();
    return super ? super->ProcessPreTranslateMsg(message) : 0;
}

#define CY_ROUTE_DRAW_HOOK(Hook)                                                      \
    int32_t Cy_UserInstanceCreator::Hook(Cy_Canvas* canvas, Cy_Painter* painter)      \
    {                                                                                 \
        Cy_Object* super = GetSuperObject();                                          \
        return super ? super->Hook(canvas, painter) : 0;                              \
    }
CY_ROUTE_DRAW_HOOK(_OnSetNCRegion)
CY_ROUTE_DRAW_HOOK(_OnSetRegion)
CY_ROUTE_DRAW_HOOK(_OnDrawNC)
CY_ROUTE_DRAW_HOOK(_OnDraw)
CY_ROUTE_DRAW_HOOK(_OnSetSkipRegion)
#undef CY_ROUTE_DRAW_HOOK

int32_t Cy_UserInstanceCreator::SerializeXML(Cy_XmlNode* node)
{
    if (!node)
        return -1;
    Cy_ClassObjectBase* classObject = GetClassObjectBase();
    const char* className = classObject ? classObject->GetClassName() : nullptr;
    node->SetName(Cy_XString(className ? className : ""));
    Cy_Object* root = GetRootObject();
    Cy_Object* writer = root ? root : this;
    (void)writer->SerializeXML_Properties(node);
    // Accessor properties written in script are saved with their values.
    if (auto* userClass = dynamic_cast<Cy_UserClassObject*>(classObject))
        if (auto* members = dynamic_cast<Cy_VariableArrayObject*>(
                userClass->GetUserObject(Cy_UserClassObject::kTemplateSlot)))
            for (int i = 0; i < members->GetCount(); ++i) {
                const Cy_Variable* entry = members->GetPtrAt(i);
                Cy_JFunctionObject* function = entry ? AsFunction(entry->value) : nullptr;
                const int kind = function ? function->GetFunctionKind() : -1;
                if (kind < CY_JFUNC_GETTER || kind > CY_JFUNC_ACCESSOR)
                    continue;
                Cy_Variant value;
                (void)GetProperty(entry->name, value);
                const Cy_XString text = value.Deref().ToString();
                (void)node->SetAttrStr(entry->name.GetString(), text.GetString() ? text.GetString() : "");
            }
    (void)writer->SerializeXML_StyleProperties(node);
    (void)writer->SerializeXML_Contents(node);
    return 0;
}

// --- composite components -------------------------------------------------------------------

int32_t Cy_CompositeInstanceCreator::SetInit(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (args && argc >= 1) {
        const Cy_XString name = args[0].ToString();
        if (!name.IsEmpty())
            SetName(name.GetString());
    }
    if (GetSuperObject())
        return 0;
    int32_t code = 0;
    Cy_ClassObjectBase* classObject = GetClassObjectBase();
    if (classObject && classObject->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        code = classObject->CreateComponentInstance(this, nullptr, this, nullptr);
    if (code != 0 || argc != 5 || !args)
        return code;
    Cy_Object* super = GetSuperObject();
    if (Cy_FormLookup::IsForm(super))
        if (Cy_Position* position = static_cast<Cy_Component*>(super)->GetPositionValue()) {
            const int32_t left = args[1].ToInt32(), top = args[2].ToInt32();
            const int32_t right = args[3].ToInt32(), bottom = args[4].ToInt32();
            Cy_Rect rect;
            rect.left = std::min(left, right);
            rect.right = std::max(left, right);
            rect.top = std::min(top, bottom);
            rect.bottom = std::max(top, bottom);
            position->SetValueRect(rect);
        }
    return code;
}

int32_t Cy_CompositeInstanceCreator::GetRootProperty(const char* name, Cy_Variant& out) const
{
    const Cy_Component* root = RootComponent();
    return root ? root->GetProperty(Cy_XString(name), out) : 0;
}

int32_t Cy_CompositeInstanceCreator::SetRootProperty(const char* name, const Cy_Variant& value)
{
    Cy_Component* root = RootComponent();
    return root ? root->SetProperty(Cy_XString(name), value) : 0;
}
