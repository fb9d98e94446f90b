// Cy_ObjectTemplate: reading a template (from its element, a text or an
// object), making objects from it, its user variables, and its member
// tables. The methods are numbered from 1001 as the non-visual objects
// number theirs (1003 is not used).
//
// createAndAddTo (owner, id, arguments...), after the checks of the owner
// and the id:
//   1. the template text is parsed into a fresh document (a text that does
//      not load adds nothing);
//   2. the root becomes the new object's definition: named after the
//      object type, its "id" the given id, its "objecttype" removed;
//   3. the class of that name is requested from the application (a name
//      that is not a plain class name is no class);
//   4. the object is made by a copy of the class object, placed by the
//      placement rules (no component into the application, no frame into
//      a form), given the definition, composed with its inner form when
//      its class is composite, created and constructed;
//   5. it is added to the owner; on any failure after it was made it is
//      released, its canvas removed, and the owner is left as it was.
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppScriptObjects.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <strings.h>

#include <vector>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ObjectTemplate, Cy_Object, 0, 0)

namespace {

constexpr int32_t kComponentToApplication = int32_t(0x87000044u);
constexpr int32_t kFrameToForm = int32_t(0x87000045u);
constexpr int32_t kWrongOwner = int32_t(0x87000046u);
constexpr int32_t kEmptyId = int32_t(0x87000047u);
constexpr int32_t kUnknownClass = int32_t(0x80010013u);
constexpr int kCompositeComponent = 3;
constexpr int kMaxClassNameLength = 256;

Cy_XString AttrText(const Cy_XmlNode& node, const char* name)
{
    const char* text = node.GetAttrStr(name);
    return Cy_XString(text ? text : "");
}

// A class name as definitions write them: letters, digits and underscores,
// in segments joined by single dots ("lumetra.Button"). Anything else
// (paths, spaces, markup) names no class.
bool IsClassName(const Cy_XString& name)
{
    const char* text = name.GetString();
    const int length = name.GetLength();
    if (!text || length == 0 || length > kMaxClassNameLength)
        return false;
    bool segmentStart = true;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (segmentStart)
                return false;
            segmentStart = true;
            continue;
        }
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain)
            return false;
        segmentStart = false;
    }
    return !segmentStart;
}

bool IsApplication(const Cy_Object* object)
{
    return object && object->IsInstanceOf("Application");
}

// An instance of a user-defined class whose root object is a component:
// its canvas is the root's, made through the instance.
Cy_UserInstanceCreator* VisualInstance(Cy_Object* object)
{
    auto* instance = CyObjectAs<Cy_UserInstanceCreator>(object);
    return instance && CyObjectAs<Cy_Component>(instance->GetRootObject()) ? instance : nullptr;
}

void MakeCanvas(Cy_Object* object)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(object))
        (void)component->CreateComponentCanvas(component, nullptr, nullptr);
    else if (Cy_UserInstanceCreator* instance = VisualInstance(object))
        (void)instance->CreateComponentCanvas(instance, nullptr, nullptr);
}

// Removes the canvas a failed creation made.
void DropCanvas(Cy_Object* object)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(object))
        (void)component->DestroyComponentCanvas(component);
    else if (Cy_UserInstanceCreator* instance = VisualInstance(object))
        (void)instance->DestroyComponentCanvas(instance);
}

}  // namespace

Cy_ObjectTemplate::Cy_ObjectTemplate() : m_name("undefined") {}

Cy_ObjectTemplate::~Cy_ObjectTemplate() = default;

Cy_PlatformGlobal* Cy_ObjectTemplate::FindPlatformGlobal()
{
    if (!m_platformGlobal)
        m_platformGlobal = cy_local_file::FindPlatformGlobal(m_parent, m_runBase);
    return m_platformGlobal;
}

// --- creation from a definition ------------------------------------------------------

int32_t Cy_ObjectTemplate::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    m_platformGlobal = cy_local_file::FindPlatformGlobal(m_parent, m_runBase);
    if (Cy_Object::OnCreate(parent, node, args, argc) != 0)
        return -1;
    if (!node)
        return 0;
    m_name = AttrText(*node, "id");
    m_objectType = AttrText(*node, "objecttype");
    Cy_XString text;
    if (!node->SaveXML_NODECL(text, 1))
        return -1;
    m_value = text;
    return 0;
}

void Cy_ObjectTemplate::OnDestroy()
{
    m_parent = nullptr;
    m_platformGlobal = nullptr;
}

int32_t Cy_ObjectTemplate::LoadChildItem(const char* id, Cy_XmlNode& node)
{
    if (!id)
        return -1;
    if (node.IsNull())
        return 0;
    return Cy_Object::LoadChildItem(id, node);
}

// --- parsing -----------------------------------------------------------------------------

int Cy_ObjectTemplate::ParseTemplate(const Cy_XString& text, Cy_XmlDoc& doc)
{
    Clear();
    if (text.IsEmpty())
        return 1;
    // Template texts come from scripts and servers: a bounded size, and the
    // parser that never reaches out for entities or DTDs.
    if (text.GetLength() > kMaxTemplateLength || !doc.LoadXML(text.GetString(), text.GetLength()))
        return 0;
    const Cy_XmlNode root(doc.GetRootNode());
    if (root.IsNull())
        return 0;
    const char* rootName = root.GetName();
    if (rootName && strcasecmp(rootName, "ObjectTemplate") == 0) {
        const Cy_XString id = AttrText(root, "id");
        const Cy_XString type = AttrText(root, "objecttype");
        if (!id.IsEmpty())
            m_name = id;
        if (!type.IsEmpty())
            m_objectType = type;
    }
    return 1;
}

int32_t Cy_ObjectTemplate::method_constructor(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return 0;
    (void)FindPlatformGlobal();
    m_value = args[0].Deref().ToString();
    if (m_value.IsEmpty())
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc || !ParseTemplate(m_value, *doc))
        return 0;
    const Cy_XmlNode root(doc->GetRootNode());
    if (!root.IsNull()) {
        m_name = AttrText(root, "id");
        m_objectType = AttrText(root, "objecttype");
    }
    return 0;
}

int32_t Cy_ObjectTemplate::method_parse(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    m_value = args[0].Deref().ToString();
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    result.SetBoolean(doc && ParseTemplate(m_value, *doc));
    return 0;
}

// --- making objects ------------------------------------------------------------------------

int32_t Cy_ObjectTemplate::method_createAndAddTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    result.Set(int32_t(-1));
    if (m_value.IsEmpty())
        return 0;
    Cy_Object* owner = args[0].Deref().ToObject();
    const Cy_XString id = args[1].Deref().ToString();
    if (id.IsEmpty())
        return CyReturnErrorInfoArgs(result, kEmptyId, nullptr, 0);
    const bool toForm = CyObjectAs<Cy_FormBase>(owner) != nullptr;
    if (!toForm && !IsApplication(owner))
        return CyReturnErrorInfoArgs(result, kWrongOwner, nullptr, 0);
    const Cy_ObjectPtr holdOwner(owner);
    return CreateAndAdd(owner, toForm, id, argc > 2 ? args + 2 : nullptr, argc - 2, result);
}

namespace {

// Gives the object its definition and, when its class is composite, its
// base class's form as its inner form, which the owner holds; then every
// user instance in the chain learns its outer object and where it runs.
void ComposeObject(Cy_Object& made, Cy_ClassObjectBase& classObject, Cy_XmlNode& root, Cy_Object* owner,
                   Cy_PlatformGlobal* global)
{
    auto* registryClass = CyObjectAs<Cy_ClassObject>(&classObject);
    if (registryClass)
        registryClass->SetDefinitionNode(root.GetNode());
    auto* baseClass = CyObjectAs<Cy_ClassObject>(classObject.GetBaseClassObject());
    if (!made.GetSuperObject() && registryClass && baseClass) {
        Cy_ObjectPtrT<Cy_FormBase> inner = baseClass->CreateFormInstance(nullptr, global, nullptr);
        if (inner && registryClass->GetComponentType() == kCompositeComponent) {
            inner->SetParentObject(owner);
            made.SetSuperObject(inner.Get());
            made.SetParentObject(owner);
        }
    }
    for (Cy_Object* step = &made; step; step = step->GetSuperObject()) {
        auto* instance = CyObjectAs<Cy_UserInstanceObject>(step);
        if (!instance)
            break;
        instance->SetOuterObject(&made);
        instance->SetRunBaseObject(owner);
    }
    made.SetRunBaseObject(owner);
}

// Creates the object from its definition and runs its constructor: a user
// class's own, else the "constructor" method, whose absence counts as
// success. A visual object gets its canvas once constructed. The code of
// the constructor.
int32_t ConstructObject(Cy_Object& made, Cy_ClassObjectBase& classObject, Cy_XmlNode& root, Cy_Object* owner,
                        const Cy_Variant* extra, int extraCount)
{
    int32_t code = 0;
    Cy_Variant scratch;
    if (auto* userClass = CyObjectAs<Cy_UserClassObject>(&classObject)) {
        (void)made.RunOnCreate(owner, &root, extra, extraCount);
        auto* constructor =
            dynamic_cast<Cy_JFunctionObject*>(userClass->GetUserObject(Cy_UserClassObject::kConstructorSlot));
        if (constructor)
            code = constructor->CallMethod(owner, &made, nullptr, extra, extraCount, scratch);
        if (code == 0 && VisualInstance(&made))
            MakeCanvas(&made);
        return code;
    }
    (void)made.RunOnCreate(owner, &root, extra, extraCount);
    code = made.CallMethod(Cy_XString("constructor"), extra, extraCount, scratch);
    if (code == -2 || code == -5)
        code = 0;
    if (code == 0)
        MakeCanvas(&made);
    return code;
}

// Adds the constructed object to the owner under id: a form's child,
// shown, or an application's variable. A form that refuses the child
// leaves the object without its canvas.
int32_t AddToOwner(Cy_Object* owner, bool toForm, const Cy_XString& id, Cy_Object& made, Cy_Variant& result)
{
    Cy_Variant addArgs[2];
    addArgs[0].Set(id);
    addArgs[1].SetObject(&made, 0);
    if (toForm) {
        const int32_t code = owner->CallMethod(Cy_XString("addChild"), addArgs, 2, result);
        if (code != 0 || result.Deref().ToInt32() < 0) {
            DropCanvas(&made);
            return code;
        }
        made.SetParentObject(owner);
        Cy_Variant shown;
        (void)made.CallMethod(Cy_XString("show"), nullptr, 0, shown);
        return code;
    }
    made.SetParentObject(nullptr);
    const int32_t code = owner->CallMethod(Cy_XString("addVariable"), addArgs, 2, result);
    if (code < 0)
        return code;
    made.SetParentObject(owner);
    return code;
}

}  // namespace

int32_t Cy_ObjectTemplate::CreateAndAdd(Cy_Object* owner, bool toForm, const Cy_XString& id, const Cy_Variant* extra,
                                        int extraCount, Cy_Variant& result)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc || !ParseTemplate(m_value, *doc))
        return 0;
    Cy_PlatformGlobal* global = FindPlatformGlobal();
    Cy_AppScriptObjects* services = Cy_AppScriptObjectsOf(global);
    if (!services || m_objectType.IsEmpty())
        return -1;
    Cy_XmlNode root(doc->GetRootNode());
    if (root.IsNull())
        return 0;
    root.SetName(m_objectType);
    root.SetAttrStr("id", id.GetString());
    (void)root.RemoveAttribute("objecttype");

    Cy_ClassObjectBase* found = IsClassName(m_objectType) ? services->RequestClassObject(m_objectType) : nullptr;
    if (!found)
        return CyReturnErrorInfo(result, kUnknownClass, m_objectType.GetString());
    Cy_ObjectPtrT<Cy_ClassObjectBase> classObject(found->GetCloneObj());
    if (!classObject)
        return -1;
    classObject->SetBaseObject(owner);
    Cy_ObjectPtr made(classObject->CreateInstanceObject());
    if (!made)
        return -1;
    Cy_Component* component = CyObjectAs<Cy_Component>(made.Get());
    if (!toForm && component)
        return CyReturnErrorInfoArgs(result, kComponentToApplication, nullptr, 0);
    if (toForm && CyObjectAs<Cy_FrameBase>(made.Get()))
        return CyReturnErrorInfoArgs(result, kFrameToForm, nullptr, 0);

    ComposeObject(*made, *classObject, root, owner, global);
    const int32_t code = ConstructObject(*made, *classObject, root, owner, extra, extraCount);
    made->SetParentObject(nullptr);
    if (code != 0) {
        DropCanvas(made.Get());
        return code;
    }
    return AddToOwner(owner, toForm, id, *made, result);
}

// --- from an object ------------------------------------------------------------------------

int32_t Cy_ObjectTemplate::method_fromObject(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    Cy_Object* object = args[0].Deref().ToObject();
    if (!object)
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc || !doc->CreateLibXml2())
        return 0;
    Cy_XmlNode root(doc->GetRootNode());
    const int32_t written = object->SerializeXML(&root);
    if (written != 0)
        return 0;
    const char* className = root.GetName();
    if (!className || !*className)
        return CyReturnErrorInfo(result, kUnknownClass, "");
    const Cy_XString type(className);
    root.SetAttrStr("objecttype", type.GetString());
    if (!m_name.IsEmpty())
        root.SetAttrStr("id", m_name.GetString());
    root.SetName(Cy_XString("ObjectTemplate"));
    Cy_XString text;
    if (!root.SaveXML_NODECL(text, 1))
        return 0;
    m_objectType = type;
    m_value = text;
    result.SetBoolean(1);
    return 0;
}

// --- properties --------------------------------------------------------------------------

int32_t Cy_ObjectTemplate::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_ObjectTemplate::set_name(const Cy_Variant& value)
{
    m_name = value.Deref().ToString();
    return 0;
}

int32_t Cy_ObjectTemplate::get_objecttype(Cy_Variant& out) const
{
    out.Set(m_objectType);
    return 0;
}

int32_t Cy_ObjectTemplate::set_objecttype(const Cy_Variant& value)
{
    m_objectType = value.Deref().ToString();
    return 0;
}

int32_t Cy_ObjectTemplate::get_value(Cy_Variant& out) const
{
    out.Set(m_value);
    return 0;
}

// --- user variables ---------------------------------------------------------------------
// Looked up after the object's own members and children, and enumerated
// after the properties and before the children.

int Cy_ObjectTemplate::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                       CY_OBJECT_RELATION relation) const
{
    return m_variables.FindByName(Cy_Object::GetObjectByName(name, holder, info, relation), name, holder);
}

int32_t Cy_ObjectTemplate::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (m_variables.Get(name, out, flags) == 0)
        return 0;
    return Cy_Object::GetVariable(name, out, flags);
}

int32_t Cy_ObjectTemplate::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (m_variables.Assign(name, value) == 0)
        return 0;
    return Cy_Object::SetVariable(name, value);
}

int32_t Cy_ObjectTemplate::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return m_variables.Add(name, value, flags);
}

int32_t Cy_ObjectTemplate::DelVariable(const Cy_XString& name)
{
    return m_variables.Delete(name);
}

int Cy_ObjectTemplate::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    return m_variables.NextEnumerable(*this, index, name, visibleOnly);
}

// --- member tables ------------------------------------------------------------------------

namespace {

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO TemplateRow(const char* name, int32_t id, uint32_t flags)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, id, flags, name, ""), {.level = 0, .typeCode = 1});
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ObjectTemplate> {
    static const _MAP_OBJPROP_INFO properties[3];
    static const _MAP_OBJMETHOD_INFO methods[4];
};

using Ot = Cy_ObjectTemplate;

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Ot>::properties[3] = {
    TemplateRow<&Ot::get_name, &Ot::set_name>("name", 100, 0x20),
    TemplateRow<&Ot::get_objecttype, &Ot::set_objecttype>("objecttype", 101, 0x200),
    CyReadOnly(TemplateRow<&Ot::get_value>("value", 102, 0x40)),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Ot>::methods[4] = {
    CyMethodRow<&Ot::method_constructor>("constructor", "constructor(strTemplate)", 1001, 1, 0, 0x0),
    CyMethodRow<&Ot::method_createAndAddTo>("createAndAddTo", "createAndAddTo(parent, id, [arg1 [, arg2 [, ...]]])",
                                            1002, 0, 0, 0x0),
    CyMethodRow<&Ot::method_parse>("parse", "parse(xml)", 1004, 1, 0, 0x0),
    CyMethodRow<&Ot::method_fromObject>("fromObject", "fromObject(obj)", 1005, 1, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ObjectTemplate, Cy_Object, Cy_ScriptTable<Cy_ObjectTemplate>::properties,
                         Cy_ScriptTable<Cy_ObjectTemplate>::methods)
