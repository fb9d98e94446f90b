// The LiveConnect operations on handle-table ids, run on the window thread.
#include "lumjavahost/LiveConnect/Cy_AppletLiveConnect.h"

#include "lumjavahost/Control/Cy_AppletHandleTable.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <memory>

namespace {

Cy_AppletHandleTable& Table()
{
    return Cy_AppletHandleTable::Global();
}

// The script object a value id holds, counted for the caller; null for
// anything else.
Cy_ObjectPtrT<Cy_Object> ObjectOf(uint32_t valueId)
{
    Cy_Variant value;
    if (!Table().Value(valueId, value))
        return Cy_ObjectPtrT<Cy_Object>();
    return Cy_ObjectPtrT<Cy_Object>(value.ToObject());
}

// Runs work on the window thread and answers what it left in its shared
// result; the default when the hand-over failed or timed out.
template <typename T, typename Work>
T OnWindowThread(T fallback, Work work)
{
    auto result = std::make_shared<T>(fallback);
    if (!Cy_AppletWindowThread::Run([result, work] { *result = work(); }))
        return fallback;
    return *result;
}

}  // namespace

uint32_t Cy_AppletLiveConnect::WindowOf(int32_t identity)
{
    if (identity == 0)
        return 0;
    return Cy_AppletRegistry::Global().NewWindowId(identity);
}

uint32_t Cy_AppletLiveConnect::Call(uint32_t windowId, const Cy_XString& name, const std::vector<Cy_Variant>& arguments)
{
    return OnWindowThread<uint32_t>(0, [windowId, name, arguments]() -> uint32_t {
        auto* component = static_cast<Cy_Component*>(Table().Target(windowId, Cy_AppletHandleKind::Window));
        Cy_Object* form = component ? component->GetParentForm() : nullptr;
        if (!form)
            return 0;
        Cy_ObjectPtrT<Cy_Object> holdForm(form);
        const int count = int(arguments.size()) < kMaxCallArguments ? int(arguments.size()) : 0;
        Cy_Variant result;
        if (form->CallMethod(name, count ? arguments.data() : nullptr, count, result) != 0)
            return 0;
        return Table().AddValue(result);
    });
}

uint32_t Cy_AppletLiveConnect::GetMember(uint32_t valueId, const Cy_XString& name)
{
    if (name.IsEmpty())
        return 0;
    return OnWindowThread<uint32_t>(0, [valueId, name]() -> uint32_t {
        const Cy_ObjectPtrT<Cy_Object> object = ObjectOf(valueId);
        if (!object)
            return 0;
        Cy_Variant member;
        if (object->GetProperty(name, member) != 0)
            return 0;
        return Table().AddValue(member);
    });
}

void Cy_AppletLiveConnect::SetMember(uint32_t valueId, const Cy_XString& name, const Cy_Variant& value)
{
    (void)OnWindowThread<int>(0, [valueId, name, value]() -> int {
        const Cy_ObjectPtrT<Cy_Object> object = ObjectOf(valueId);
        if (object)
            (void)object->SetProperty(name, value);
        return 0;
    });
}

void Cy_AppletLiveConnect::RemoveMember(uint32_t valueId, const Cy_XString& name)
{
    SetMember(valueId, name, Cy_Variant());
}

Cy_XString Cy_AppletLiveConnect::ToText(uint32_t valueId)
{
    // A counted text or an object's text may be made only where the
    // object lives.
    return OnWindowThread<Cy_XString>(Cy_XString(), [valueId]() -> Cy_XString {
        Cy_Variant value;
        (void)Table().Value(valueId, value);
        return value.ToString();
    });
}

void Cy_AppletLiveConnect::Finalize(uint32_t id)
{
    // A value's last count may hold a script object, whose release belongs
    // on the window thread; the finaliser thread only lets go of the id
    // when the hand-over is not possible.
    if (Table().KindOf(id) != int(Cy_AppletHandleKind::Value) ||
        !Cy_AppletWindowThread::Run([id] { (void)Table().Release(id); }))
        (void)Table().Release(id);
}

Cy_Component* Cy_AppletLiveConnect::FindApplet(const Cy_XString& name)
{
    return OnWindowThread<Cy_Component*>(nullptr, [name]() -> Cy_Component* {
        const Cy_AppletRegistry& registry = Cy_AppletRegistry::Global();
        for (const Cy_AppletRecord& record : registry.Snapshot()) {
            Cy_Object* form = record.component->GetParentForm();
            Cy_Object* child = form ? form->GetChildObject(name.GetString()) : nullptr;
            auto* component = child && child->IsInstanceOf(Cy_Component::_TypeCode())
                                  ? static_cast<Cy_Component*>(child)
                                  : nullptr;
            if (component && registry.AppletOf(component))
                return component;
        }
        return nullptr;
    });
}
