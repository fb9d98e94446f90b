// The class object of user-defined classes: copying, making wrappers and
// building them with their super objects, constructor and member instances.
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"

CY_IMPLEMENT_TYPE(Cy_UserClassCreator, Cy_UserClassObject, "UserClassCreator")

namespace {

constexpr const char* kUnit = "Cy_ClassObject";

enum : uint32_t {
    kNotAUserInstance = 0x80010009u,
    kSuperFailed = 0x80010003u,
    kMemberFailed = 0x80010004u,
    kNoMemberInstance = 0x8001001Eu,
};

}  // namespace

Cy_UserClassCreator::Cy_UserClassCreator(const char* name)
    : Cy_UserClassObject(nullptr), m_ownName(name ? name : "")
{
    m_name = m_ownName.GetString();
}

Cy_UserClassCreator::~Cy_UserClassCreator() = default;

const char* Cy_UserClassCreator::GetTypeName() const { return _TypeName(); }

void Cy_UserClassCreator::FromObject(const Cy_Object* other)
{
    if (!other || other == this || !other->IsInstanceOf(_TypeCode())) {
        Cy_UserClassObject::FromObject(other);
        return;
    }
    const auto* source = static_cast<const Cy_UserClassCreator*>(other);
    Cy_UserClassObject::FromObject(other);
    // The copied name pointer belongs to the source; keep a text of our own.
    m_ownName = source->m_ownName;
    m_name = m_ownName.GetString();
    m_memberBase = source->m_memberBase;
    m_manager = source->m_manager;
    m_definitionNode = source->m_definitionNode;
    m_memberClasses = source->m_memberClasses;
}

Cy_ClassObjectBase* Cy_UserClassCreator::GetCloneObj()
{
    auto* clone = new Cy_UserClassCreator(nullptr);
    clone->FromObject(this);
    return clone;
}

void Cy_UserClassCreator::SetBaseObject(const Cy_Object* base)
{
    m_memberBase = const_cast<Cy_Object*>(base);
}

void Cy_UserClassCreator::SetPlatformObject(const Cy_Object*) {}

void Cy_UserClassCreator::AddMemberClass(Cy_ClassObjectBase* member)
{
    if (member)
        m_memberClasses.emplace_back(member);
}

Cy_PlatformGlobal* Cy_UserClassCreator::GetPlatformGlobal() const
{
    return m_manager ? m_manager->GetOwner() : nullptr;
}

void Cy_UserClassCreator::Report(uint32_t code, int line, const char* argument) const
{
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(GetPlatformGlobal());
    if (!reporter)
        return;
    const Cy_FmtArg args[] = {Cy_FmtArg(argument ? argument : "")};
    reporter->OnSystemError(0, int32_t(code), this, kUnit, line, args);
}

Cy_Object* Cy_UserClassCreator::CreateInstanceObject() const
{
    auto* instance = new Cy_UserInstanceCreator;
    instance->SetClassObjectBase(this);
    if (Cy_ClassObjectBase* superClass = GetBaseClassObject()) {
        superClass->SetBaseObject(m_memberBase);
        Cy_ObjectPtr super(superClass->CreateInstanceObject());
        if (!super) {
            Cy_ObjectPtr dropped(instance);
            instance->Destroy();
            return nullptr;
        }
        instance->SetSuperObject(super.Get());
    }
    return instance;
}

int32_t Cy_UserClassCreator::CreateComponentInstance(Cy_Object* instance, Cy_Object* parent, Cy_Object* third,
                                                     Cy_Object* fourth)
{
    if (!instance || !instance->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode())) {
        Report(kNotAUserInstance, 105, nullptr);
        return -1;
    }
    auto* wrapper = static_cast<Cy_UserInstanceCreator*>(instance);
    // Held for the whole build: the constructor and the members run script
    // that may drop the caller's reference. An instance just made and held
    // by no one yet (a form completes one before it files it) is not taken:
    // letting that first count go would delete it under the caller.
    Cy_ObjectPtr hold(wrapper->GetRefCount() > 0 ? wrapper : nullptr);
    wrapper->SetClassObjectBase(this);
    wrapper->SetOuterObject(third);
    wrapper->SetRunBaseObject(fourth);
    m_memberBase = fourth;

    Cy_ClassObjectBase* superClass = GetBaseClassObject();
    if (superClass && superClass->IsInstanceOf(_TypeCode()))
        if (Cy_Object* super = wrapper->GetSuperObject())
            if (superClass->CreateComponentInstance(super, parent, third, fourth) < 0) {
                Report(kSuperFailed, 133, nullptr);
                wrapper->SetSuperObject(nullptr);
            }

    (void)wrapper->RunOnCreate(parent, nullptr, nullptr, 0);

    if (Cy_Object* ctor = GetUserObject(kConstructorSlot); ctor && ctor->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
        Cy_ObjectPtr function(ctor);
        Cy_Variant result;
        (void)static_cast<Cy_JFunctionObject*>(ctor)->CallMethod(fourth, wrapper, nullptr, nullptr, 0, result);
    }

    if (instance == third && m_definitionNode) {
        Cy_XmlNode node(m_definitionNode);
        (void)wrapper->LoadObject(parent, node);
        (void)wrapper->LoadContents(node);
        (void)wrapper->ApplyCSSObject(nullptr);
    }

    for (const Cy_ClassObjectBasePtr& member : m_memberClasses) {
        member->SetBaseObject(fourth);
        Cy_ObjectPtr child(member->CreateInstanceObject());
        if (!child) {
            Report(kNoMemberInstance, 205, member->GetClassName());
            continue;
        }
        if (member->CreateComponentInstance(child.Get(), wrapper, child.Get(), fourth) < 0) {
            Report(kMemberFailed, 212, nullptr);
            continue;
        }
        Cy_Object* owner = wrapper->GetRootObject();
        (void)(owner ? owner : wrapper)->AddChild(child->GetName(), child.Get());
    }
    return 0;
}
