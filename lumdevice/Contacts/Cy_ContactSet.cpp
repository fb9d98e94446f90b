// Cy_ContactSet: the argument checks of its methods and the handlers of
// its two messages.
#include "lumdevice/Contacts/Cy_ContactSet.h"

#include "lumdevice/Contacts/Cy_Contact.h"
#include "lumdevice/Contacts/Cy_ReceivedContacts.h"
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"

#include <cstdint>
#include <span>

namespace {

using C = Cy_ContactSet;
using Kind = Cy_PostedValues::Kind;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.ContactSetEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.ContactSetErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_query>("query", 1, "query(strQueryInfo[, nResultCnt])"),
    CyDeviceMethod<&C::method_append>("append", 1, "append(objContact)"),
    CyDeviceMethod<&C::method_update>("update", 1, "update(objContact)"),
    CyDeviceMethod<&C::method_remove>("remove", 1, "remove(strUniqueID)"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kMsgSuccess, "onsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactSet, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactSet, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_ContactSet, kMessages)

int32_t Cy_ContactSet::CheckOneArg(const Cy_Variant* args, int argc)
{
    if (const int32_t code = CheckArgCount(argc, 1, 1))
        return code;
    return args ? 0 : CY_DEVICE_TOO_MANY_ARGS;
}

int32_t Cy_ContactSet::AnswerIsContact(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckOneArg(args, argc))
        return code;
    const Cy_Object* object = args[0].Deref().ToObject();
    result.SetBoolean(object && object->IsInstanceOf(Cy_Contact::_TypeCode()));
    return 0;
}

int32_t Cy_ContactSet::method_query(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 2, 2))
        return code;
    if (!args)
        return 0;
    // -1 asks for every contact. A script's negative literal arrives as a
    // double: a whole number counts as an integer here.
    const Cy_PostedValues given(args, argc);
    result.SetBoolean(given.Is(0, Kind::Text) && given.Is(1, Kind::Int) && given.Int(1) >= -1);
    return 0;
}

int32_t Cy_ContactSet::method_append(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return AnswerIsContact(args, argc, result);
}

int32_t Cy_ContactSet::method_update(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return AnswerIsContact(args, argc, result);
}

int32_t Cy_ContactSet::method_remove(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return CheckOneArg(args, argc);
}

int32_t Cy_ContactSet::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_ContactSetEventInfo>(
        kOnSuccess, values, count, [this](Cy_ContactSetEventInfo& info, const Cy_PostedValues& posted) {
            const Cy_ReceivedContacts received(posted);
            if (!received.IsWellFormed() || !info.contacts)
                return;
            received.Build(*info.contacts, GetPlatformGlobal());
            info.reason = received.GetReason();
        });
}

int32_t Cy_ContactSet::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    // Each value a store leaves out keeps its default: a status alone is a
    // status without a message.
    return Deliver<Cy_ContactSetErrorEventInfo>(
        kOnError, values, count, [](Cy_ContactSetErrorEventInfo& info, const Cy_PostedValues& posted) {
            const bool fits = posted.Count() <= 2 && (posted.Count() < 1 || posted.Is(0, Kind::Int)) &&
                              (posted.Count() < 2 || posted.Is(1, Kind::Text));
            if (!fits)
                return;
            if (posted.Count() >= 1)
                info.statuscode = posted.Int(0);
            if (posted.Count() >= 2)
                info.errormsg = posted.Text(1);
        });
}
