// The gesture script classes: the data normaliser, the built-in gestures of
// the Gesture class object, and the sets that register their gestures with
// the recogniser once a component binds them.
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include "lumcore/PlatformLib/Touch/Cy_GestureRecognizer.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <array>
#include <utility>

namespace {

constexpr uint32_t kFlagName = 0x20;
constexpr uint32_t kFlagData = 0x100;
constexpr uint32_t kFlagPreview = 0xa0;
constexpr uint32_t kFlagContents = 0x2000;

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, const char* helpText, const char* typeName = "")
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 101, flags, helpText);
    row.info.typeName = typeName;
    return row;
}

constexpr auto kGestureProps = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&Cy_Gesture::get_name, &Cy_Gesture::set_name>("name", kFlagName, "Name Property"),
    Row<&Cy_Gesture::get_data, &Cy_Gesture::set_data>("data", kFlagData, "data Property"),
    Row<&Cy_Gesture::get_fixeddata, nullptr>("fixeddata", CY_PROPFLAG_READONLY, "fixeddata Property"),
    Row<&Cy_Gesture::get_previewdata, &Cy_Gesture::set_previewdata>("previewdata", kFlagPreview,
                                                                      "previewdata Property"),
});

constexpr auto kGestureMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_Gesture::method_constructor>("constructor", "constructor(strId)"),
    CyGraphicMethodRow<&Cy_Gesture::method_compare>("compare", "compare(objGesture)"),
});

using ClassObject = Cy_Gesture::Cy_GestureClassObject;

template <int Which>
constexpr _MAP_OBJPROP_INFO BuiltinRow(const char* name)
{
    return CyPropRow<&ClassObject::get_builtin<Which>, nullptr>(name, 101, CY_PROPFLAG_READONLY, name);
}

constexpr auto kBuiltinProps = std::to_array<_MAP_OBJPROP_INFO>({
    BuiltinRow<Cy_Gesture::Left>("left"),
    BuiltinRow<Cy_Gesture::Right>("right"),
    BuiltinRow<Cy_Gesture::Up>("up"),
    BuiltinRow<Cy_Gesture::Down>("down"),
    BuiltinRow<Cy_Gesture::LeftDown>("leftdown"),
    BuiltinRow<Cy_Gesture::LeftUp>("leftup"),
    BuiltinRow<Cy_Gesture::RightDown>("rightdown"),
    BuiltinRow<Cy_Gesture::RightUp>("rightup"),
    BuiltinRow<Cy_Gesture::ZoomIn>("zoomin"),
    BuiltinRow<Cy_Gesture::ZoomOut>("zoomout"),
    BuiltinRow<Cy_Gesture::Rotate>("rotate"),
});

// Data and preview arrow of each built-in, in Builtin order.
constexpr std::pair<const char*, const char*> kBuiltins[Cy_Gesture::BuiltinCount] = {
    {"L", "100 50 0 50"}, {"R", "0 50 100 50"}, {"U", "50 100 50 0"}, {"D", "50 0 50 100"},
    {"LD", "100 0 0 100"}, {"LU", "100 100 0 0"}, {"RD", "0 0 100 100"}, {"RU", "0 100 100 0"},
    {"W", ""},             {"N", ""},           {"A", ""},
};

constexpr auto kSetProps = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&Cy_GestureSet::get_name, &Cy_GestureSet::set_name>("name", kFlagName, "Name Property"),
    Row<&Cy_GestureSet::get_items, &Cy_GestureSet::set_items>("items", kFlagContents, "items Contents Property",
                                                               "GestureSetItems"),
});

constexpr auto kSetMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_GestureSet::method_constructor>("constructor", "constructor(strId)"),
    CyGraphicMethodRow<&Cy_GestureSet::method_addItem>("addItem", "addItem(objGesture)"),
    CyGraphicMethodRow<&Cy_GestureSet::method_insertItem>("insertItem", "insertItem(nIndex, objGesture"),
    CyGraphicMethodRow<&Cy_GestureSet::method_deleteItem>("deleteItem", "deleteItem(nIndex)"),
});

bool IsDirectionLetter(char c)
{
    return c == 'L' || c == 'R' || c == 'U' || c == 'D';
}

// The constructor's name argument: a non-empty text becomes the name.
int32_t TakeName(const Cy_Variant* args, int argc, Cy_XString& name)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_XString text = args[0].ToString();
    if (!text.IsEmpty())
        name = text;
    return 0;
}

}  // namespace

// --- Gesture ------------------------------------------------------------------------

Cy_Gesture::Cy_GestureClassObject::Cy_GestureClassObject() : Cy_ClassObjectBase("Cy_Gesture") {}

Cy_Gesture::Cy_GestureClassObject::~Cy_GestureClassObject() = default;

CY_IMPLEMENT_TYPE(Cy_Gesture::Cy_GestureClassObject, Cy_ClassObjectBase, "Cy_GestureClassObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_Gesture::Cy_GestureClassObject, Cy_ClassObjectBase, kBuiltinProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

const char* Cy_Gesture::Cy_GestureClassObject::GetTypeName() const { return _TypeName(); }

Cy_ClassObjectBase* Cy_Gesture::Cy_GestureClassObject::GetCloneObj()
{
    auto* clone = new Cy_GestureClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Cy_Gesture::Cy_GestureClassObject::CreateInstanceObject() const
{
    auto* instance = new Cy_Gesture;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& Cy_Gesture::Cy_GestureClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_Gesture::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_Gesture::Cy_GestureClassObject::GetInstanceObjMethodMap() const
{
    return Cy_Gesture::GetMethodMapList();
}

void Cy_Gesture::Cy_GestureClassObject::MakeBuiltins() const
{
    for (int i = 0; i < BuiltinCount; ++i) {
        if (m_builtins[i])
            continue;
        // Made without a class object: a built-in holding a reference to the
        // class object that holds it would keep both alive past unload.
        Cy_GesturePtr gesture(new Cy_Gesture);
        if (!gesture)
            continue;
        gesture->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString(kBuiltins[i].first)));
        gesture->SetProperty(Cy_XString("previewdata"), Cy_Variant(Cy_XString(kBuiltins[i].second)));
        m_builtins[i] = gesture;
    }
}

Cy_Gesture* Cy_Gesture::Cy_GestureClassObject::GetBuiltin(Builtin which) const
{
    if (which < 0 || which >= BuiltinCount)
        return nullptr;
    // Made on first use rather than while the library loads: a gesture
    // needs this class object finished.
    if (!m_builtins[which])
        MakeBuiltins();
    return m_builtins[which].Get();
}

int32_t Cy_Gesture::Cy_GestureClassObject::OnCreated()
{
    MakeBuiltins();
    return 0;
}

void Cy_Gesture::Cy_GestureClassObject::OnDestroy()
{
    for (auto& gesture : m_builtins)
        gesture = nullptr;
}

Cy_Gesture::Cy_GestureClassObject* Cy_Gesture::GetClassObject()
{
    static Cy_ClassObjectHolder holder(new Cy_GestureClassObject);
    return static_cast<Cy_GestureClassObject*>(holder.Get());
}

namespace {
[[maybe_unused]] const Cy_ClassObjectBase* const g_loadGestureClassObject = Cy_Gesture::GetClassObject();
}

CY_IMPLEMENT_TYPE_WITH(Cy_Gesture, Cy_Object, Cy_ClassObjectBase::NameOf(Cy_Gesture::GetClassObject(), "Cy_Gesture"))
CY_IMPLEMENT_MEMBER_MAPS(Cy_Gesture, Cy_Object, kGestureProps, kGestureMethods)

const char* Cy_Gesture::GetTypeName() const { return _TypeName(); }

int32_t Cy_Gesture::OnCreated()
{
    m_created = 1;
    return 0;
}

bool Cy_Gesture::NormalizeData(const Cy_XString& data, Cy_XString& fixed)
{
    fixed.Release();
    Cy_XStrArray items;
    if (items.Parse(data.GetString(), -1, ",", 0, 1, 1, 1, 1, 0) < 0)
        return false;
    Cy_XString joined;
    for (int i = 0; i < items.GetCount(); ++i) {
        Cy_XString item = items.GetAt(i);
        item.Trim();
        std::string upper(item.GetString());
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
            if (!IsDirectionLetter(c))
                return false;
        }
        if (upper.size() == 2 && (upper[0] == 'U' || upper[0] == 'D'))
            std::swap(upper[0], upper[1]);
        if (i > 0)
            joined += ",";
        joined += upper.c_str();
    }
    fixed = joined;
    return true;
}

int32_t Cy_Gesture::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_Gesture::set_name(const Cy_Variant& value)
{
    m_name = value.ToString();
    return 0;
}

int32_t Cy_Gesture::get_data(Cy_Variant& out) const
{
    out.Set(m_data);
    return 0;
}

int32_t Cy_Gesture::set_data(const Cy_Variant& value)
{
    m_data = value.ToString();

    // "Gesture.<name>" takes a built-in gesture's directions.
    bool builtin = false;
    const char* text = m_data.GetString();
    if (m_data.GetLength() >= 9 && std::string_view(text, 7) == "Gesture") {
        Cy_Variant read;
        if (GetClassObject() && GetClassObject()->GetProperty(Cy_XString(text + 8), read) == 0) {
            builtin = true;
            Cy_Object* object = read.ToObject();
            if (object && object->IsInstanceOf(_TypeCode()))
                m_fixedData = static_cast<Cy_Gesture*>(object)->m_fixedData;
            else
                m_fixedData.Release();
        }
    }
    if (!builtin && !NormalizeData(m_data, m_fixedData)) {
        m_fixedData.Release();
        return CY_W_INVALID_VALUE;
    }

    // A gesture of a bound set takes the id of its new directions at once.
    Cy_Object* items = m_parent;
    if (m_created && items && items->IsInstanceOf(Cy_GestureSetItems::_TypeCode())) {
        Cy_Object* set = items->GetParentObject();
        if (set && set->IsInstanceOf(Cy_GestureSet::_TypeCode()) &&
            static_cast<Cy_GestureSet*>(set)->GetBindCount() > 0)
            CyRegisterGesture(this);
    }
    return 0;
}

int32_t Cy_Gesture::get_fixeddata(Cy_Variant& out) const
{
    out.Set(m_fixedData);
    return 0;
}

int32_t Cy_Gesture::get_previewdata(Cy_Variant& out) const
{
    out.Set(m_previewData);
    return 0;
}

int32_t Cy_Gesture::set_previewdata(const Cy_Variant& value)
{
    m_previewData = value.ToString();
    return 0;
}

int32_t Cy_Gesture::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)result;
    return TakeName(args, argc, m_name);
}

int32_t Cy_Gesture::method_compare(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Gesture* other = CyGraphicArgument<Cy_Gesture>(args[0]);
    if (!other)
        return CY_W_ARGUMENT_CLASS;
    result.Set(int32_t(m_fixedData == other->m_fixedData ? 1 : 0));
    return 0;
}

int32_t CyRegisterGesture(Cy_Gesture* gesture)
{
    if (!gesture)
        return 0;
    const int32_t id = Cy_GestureRecognizer::Instance().RegisterText(gesture->GetFixedData());
    if (id >= 0)
        gesture->SetId(id);
    return 0;
}

// --- GestureSetItems ---------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_GestureSetItems, Cy_ObjectArrayObject, 0)

const char* Cy_GestureSetItems::GetTypeName() const { return _TypeName(); }

Cy_GestureSetItems::~Cy_GestureSetItems()
{
    for (int i = 0; i < GetCount(); ++i)
        if (Cy_Object* element = GetObjectAt(i); element && element->GetParentObject() == this)
            element->SetParentObject(nullptr);
}

Cy_Gesture* Cy_GestureSetItems::GetGesture(int index) const
{
    Cy_Object* object = GetObjectAt(index);
    return object && object->IsInstanceOf(Cy_Gesture::_TypeCode()) ? static_cast<Cy_Gesture*>(object) : nullptr;
}

int Cy_GestureSetItems::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                        CY_OBJECT_RELATION relation) const
{
    const int found = Cy_ObjectArrayObject::GetObjectByName(name, holder, info, relation);
    if (found != CY_NOT_FOUND)
        return found;
    for (int i = 0; i < GetCount(); ++i) {
        Cy_Gesture* gesture = GetGesture(i);
        if (gesture && name == gesture->GetName()) {
            if (holder)
                holder->SetObjectValue(gesture, 0);
            return 3;
        }
    }
    return CY_NOT_FOUND;
}

// --- GestureSet --------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_GestureSet, Cy_Object, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_GestureSet, Cy_Object, kSetProps, kSetMethods)

const char* Cy_GestureSet::GetTypeName() const { return _TypeName(); }

Cy_GestureSet::~Cy_GestureSet()
{
    if (Cy_GestureSetItems* items = m_items.Get()) {
        for (int i = 0; i < items->GetCount(); ++i)
            if (Cy_Gesture* gesture = items->GetGesture(i); gesture && gesture->GetOwningSet() == this)
                gesture->SetOwningSet(nullptr);
        if (items->GetParentObject() == this)
            items->SetParentObject(nullptr);
    }
}

int32_t Cy_GestureSet::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

Cy_GestureSetItems* Cy_GestureSet::GetItems() const
{
    if (!m_items) {
        Cy_GestureSetItems* items = nullptr;
        if (Cy_GestureSetItems::Cy_GestureSetItemsClassObject* classObject = Cy_GestureSetItems::GetClassObject())
            items = static_cast<Cy_GestureSetItems*>(classObject->CreateInstanceObject());
        else
            items = new Cy_GestureSetItems;
        m_items = items;
        if (items)
            items->SetParentObject(this);
    }
    return m_items.Get();
}

void Cy_GestureSet::RegisterAll()
{
    Cy_GestureSetItems* items = m_items.Get();
    for (int i = 0; items && i < items->GetCount(); ++i)
        CyRegisterGesture(items->GetGesture(i));
}

void Cy_GestureSet::Adopt(Cy_Gesture* gesture)
{
    if (m_bindCount > 0)
        CyRegisterGesture(gesture);
    gesture->SetOwningSet(this);
}

int32_t Cy_GestureSet::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_GestureSet::set_name(const Cy_Variant& value)
{
    m_name = value.ToString();
    return 0;
}

int32_t Cy_GestureSet::get_items(Cy_Variant& out) const
{
    out.SetObject(GetItems(), 0);
    return 0;
}

int32_t Cy_GestureSet::set_items(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    if (!object)
        return 0;
    if (object->IsInstanceOf(Cy_GestureSetItems::_TypeCode()) && object != m_items.Get()) {
        if (m_items && m_items->GetParentObject() == this)
            m_items->SetParentObject(nullptr);
        m_items = static_cast<Cy_GestureSetItems*>(object);
        m_items->SetParentObject(this);
    }
    if (m_bindCount > 0)
        RegisterAll();
    return 0;
}

int32_t Cy_GestureSet::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)result;
    return TakeName(args, argc, m_name);
}

int32_t Cy_GestureSet::method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_Gesture* gesture = CyGraphicArgument<Cy_Gesture>(args[0]);
    if (!gesture)
        return CY_W_ARGUMENT_CLASS;
    Cy_GestureSetItems* items = GetItems();
    if (!items)
        return CY_E_INTERNAL;
    Adopt(gesture);
    result.Set(int32_t(items->Add(Cy_ObjectPtr(gesture))));
    return 0;
}

int32_t Cy_GestureSet::method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_Gesture* gesture = CyGraphicArgument<Cy_Gesture>(args[1]);
    if (!gesture)
        return CY_W_ARGUMENT_CLASS;
    Cy_GestureSetItems* items = GetItems();
    if (!items)
        return CY_E_INTERNAL;
    // A negative index inserts at the front.
    int index = args[0].ToInt32();
    if (index < 0)
        index = 0;
    Adopt(gesture);
    if (index >= items->GetCount())
        index = items->Add(Cy_ObjectPtr(gesture));
    else if (items->InsertAt(index, Cy_ObjectPtr(gesture)) < 0)
        index = -1;
    result.Set(int32_t(index));
    return 0;
}

int32_t Cy_GestureSet::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const int index = args[0].ToInt32();
    Cy_GestureSetItems* items = m_items.Get();
    Cy_Gesture* gesture = items ? items->GetGesture(index) : nullptr;
    if (!gesture) {
        result.Set(int32_t(-1));
        return 0;
    }
    gesture->SetOwningSet(nullptr);
    items->RemoveAt(index, 1);
    result.Set(int32_t(1));
    return 0;
}
