// Cy_Sms: the current message's rules, the requests and their completions.
#include "lumdevice/Messaging/Cy_Sms.h"

#include "lumdevice/Core/Cy_DeviceArgs.h"
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>

namespace {

using C = Cy_Sms;
using Kind = Cy_PostedValues::Kind;

// The code of a refused phone number write.
constexpr int32_t kRefused = -1;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_phonenumber, &C::set_phonenumber>("phonenumber", CY_DEVICE_TYPE_TEXT,
                                                           "Sms Phonenumber Property"),
    CyDeviceProp<&C::get_message, &C::set_message>("message", CY_DEVICE_TYPE_TEXT, "Sms Message Property"),
    CyDeviceEvent<C::kOnSendMessage, "onsendmessage">("onsendmessage(obj:Object, e:lumetra.SmsEventInfo)"),
    CyDeviceEvent<C::kOnRecvMessage, "onrecvmessage">("onrecvmessage(obj:Object, e:lumetra.SmsEventInfo)"),
    CyDeviceEvent<C::kCanSendMessage, "cansendmessage">("cansendmessage(obj:Object, e:lumetra.SmsEventInfo)"),
    CyDeviceEvent<C::kOnDeleteMessage, "ondeletemessage">("ondeletemessage(obj:Object, e:lumetra.SmsEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.SmsErrorEventInfo)"),
    CyDeviceEvent<C::kOnReadMessageList, "onreadmessagelist">(
        "onreadmessagelist(obj:Object, e:lumetra.SmsMessageListEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_sendMessage>("sendMessage", 2, "sendMessage([strphonenumber[, strmessage]])"),
    CyDeviceMethod<&C::method_recvStart>("recvStart", 0, "recvStart()"),
    CyDeviceMethod<&C::method_recvStop>("recvStop", 0, "recvStop()"),
    CyDeviceMethod<&C::method_readMessageList>("readMessageList", 0, "readMessageList()"),
    CyDeviceMethod<&C::method_deleteMessage>("deleteMessage", 1, "deleteMessage(nSmsID)"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_send>(C::kMsgSend, "onsendmessage"),
    CyDeviceMessage<&C::msg_recv>(C::kMsgRecv, "onrecvmessage"),
    CyDeviceMessage<&C::msg_canSend>(C::kMsgCanSend, "cansendmessage"),
    CyDeviceMessage<&C::msg_delete>(C::kMsgDelete, "ondeletemessage"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
    CyDeviceMessage<&C::msg_list>(C::kMsgList, "onreadmessagelist"),
};

bool IsText(const Cy_Variant& value)
{
    return value.Deref().GetTag() == CY_VT_STRING;
}

// The typed array a posted value holds, or null for anything else (a
// variant array travels as an array value, the others as objects).
template <class Array>
const Array* ArrayAt(const Cy_PostedValues& posted, int index)
{
    return dynamic_cast<const Array*>(posted.At(index).ToObject());
}

// A posted message date: a date value or a number of milliseconds; the
// unset date for anything else.
Cy_DateTime DateOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    const uint8_t tag = v.GetTag();
    if (tag == CY_VT_DATE || tag == CY_VT_INT32 || tag == CY_VT_DOUBLE)
        if (const Cy_DateTimePtr date = v.ToDateTime())
            return *date;
    return Cy_DateTime();
}

// The message list a host posts: a count, then arrays of ids, numbers,
// texts, types and dates. Missing arrays or entries leave their fields
// empty, but the count may not pass the longest array given: the list a
// host describes is never longer than what it sent.
void FillMessageList(Cy_SmsMessageListEventInfo& info, const Cy_PostedValues& posted)
{
    if (!posted.Matches({Kind::Int, Kind::Any, Kind::Any, Kind::Any, Kind::Any, Kind::Any}))
        return;
    const auto* ids = ArrayAt<Cy_IntArrayObject>(posted, 1);
    const auto* numbers = ArrayAt<Cy_XStrArrayObject>(posted, 2);
    const auto* texts = ArrayAt<Cy_XStrArrayObject>(posted, 3);
    const auto* types = ArrayAt<Cy_IntArrayObject>(posted, 4);
    const auto* dates = ArrayAt<Cy_VariantArrayObject>(posted, 5);
    const int longest = std::max({ids ? ids->GetCount() : 0, numbers ? numbers->GetCount() : 0,
                                  texts ? texts->GetCount() : 0, types ? types->GetCount() : 0,
                                  dates ? dates->GetCount() : 0});
    const int count = posted.Int(0);
    if (count < 0 || count > longest || !info.smsmessages)
        return;
    for (int i = 0; i < count; ++i) {
        Cy_ObjectPtrT<Cy_SmsMessage> message = Cy_SmsMessage::Create();
        if (!message)
            return;
        message->SetId(ids ? ids->GetAt(i) : 0);
        message->SetPhoneNumber(numbers ? numbers->GetAt(i) : Cy_XString());
        message->SetMessageW(texts ? texts->GetAt(i) : Cy_XString());
        message->SetType(types ? types->GetAt(i) : 0);
        if (dates && i < dates->GetCount())
            message->SetDate(DateOf(dates->GetAt(i)));
        if (info.smsmessages->Add(Cy_ObjectPtr(message.Get())) < 0)
            return;
    }
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Sms, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Sms, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_Sms, kMessages)

Cy_Sms::Cy_Sms() : m_current(Cy_SmsMessage::Create()), m_device(new (std::nothrow) Cy_SmsDevice)
{
    if (m_device)
        m_device->owner = this;
}

Cy_Sms::~Cy_Sms() = default;

void Cy_Sms::OnDestroy()
{
    m_current = nullptr;
    Cy_DeviceObject::OnDestroy();
}

Cy_SmsMessage* Cy_Sms::Current()
{
    if (!m_current)
        m_current = Cy_SmsMessage::Create();
    return m_current.Get();
}

bool Cy_Sms::IsPhoneNumber(const Cy_XString& text)
{
    Cy_XString number = text;
    number.Trim();
    for (int at = 0; at < number.GetLength(); ++at) {
        const char c = number.GetAt(at);
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-'))
            return false;
    }
    return true;
}

int32_t Cy_Sms::get_phonenumber(Cy_Variant& out) const
{
    out.Set(m_current ? m_current->GetPhoneNumber() : Cy_XString());
    return 0;
}

int32_t Cy_Sms::set_phonenumber(const Cy_Variant& value)
{
    Cy_XString number = value.Deref().ToString();
    number.Trim();
    if (!IsPhoneNumber(number))
        return kRefused;
    if (Cy_SmsMessage* current = Current())
        current->SetPhoneNumber(number);
    return 0;
}

int32_t Cy_Sms::get_message(Cy_Variant& out) const
{
    out.Set(m_current ? m_current->GetMessageW() : Cy_XString());
    return 0;
}

int32_t Cy_Sms::set_message(const Cy_Variant& value)
{
    if (Cy_SmsMessage* current = Current())
        current->SetMessageW(value.Deref().ToString());
    return 0;
}

void Cy_Sms::PostCurrent(int32_t number)
{
    const Cy_XString phone = m_current ? m_current->GetPhoneNumber() : Cy_XString();
    const Cy_XString text = m_current ? m_current->GetMessageW() : Cy_XString();
    (void)Post(number, {Cy_Variant(phone), Cy_Variant(text)});
}

int32_t Cy_Sms::method_sendMessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    Cy_SmsMessage* current = Current();
    if (!current)
        return 0;
    if (argc >= 1) {
        if (!IsText(args[0]) || !IsPhoneNumber(args[0].Deref().GetStringRaw()))
            return 0;
        // Checked trimmed, kept as given.
        current->SetPhoneNumber(args[0].Deref().GetStringRaw());
        result.SetBoolean(1);
    }
    if (argc == 2) {
        if (!IsText(args[1])) {
            result.SetBoolean(0);
            return 0;
        }
        current->SetMessageW(args[1].Deref().GetStringRaw());
    } else if (argc > 2) {
        // The number taken above stays, and so does the answer.
        return CY_DEVICE_TOO_MANY_ARGS;
    }
    if (m_device) {
        if (CanPost(kCanSendMessage))
            PostCurrent(kMsgCanSend);
        else if (CanPost(kOnSendMessage))
            PostCurrent(kMsgSend);
    }
    result.SetBoolean(1);
    return 0;
}

int32_t Cy_Sms::method_recvStart(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (CanPost(kOnRecvMessage))
        PostCurrent(kMsgRecv);
    return 0;
}

int32_t Cy_Sms::method_recvStop(const Cy_Variant*, int argc, Cy_Variant&)
{
    return CheckArgCount(argc, 0, 0);
}

int32_t Cy_Sms::method_readMessageList(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (CanPost(kOnReadMessageList))
        (void)Post(kMsgList);
    return 0;
}

int32_t Cy_Sms::method_deleteMessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (const int32_t code = CheckArgCount(argc, 1, 1))
        return code;
    int32_t id = 0;
    if (!cy_device_args::IntIn(args, argc, 0, 1, INT32_MAX, id))
        return 0;
    result.SetBoolean(1);
    // The id stays here: a desktop has no messages to delete.
    if (CanPost(kOnDeleteMessage))
        (void)Post(kMsgDelete);
    return 0;
}

int32_t Cy_Sms::FireMessageInfo(int slot, const Cy_Variant* values, int count, int stopOnFalse)
{
    Cy_ObjectPtrT<Cy_SmsEventInfo> info = new Cy_SmsEventInfo;
    Cy_ObjectPtrT<Cy_EventObject> event = PeekEvent(slot);
    if (!info || !event)
        return 1;
    const Cy_PostedValues posted(values, count);
    if (IsMobile()) {
        if (posted.Matches({Kind::Int, Kind::Text, Kind::Text})) {
            info->smsid = posted.Int(0);
            info->phonenumber = posted.Text(1);
            info->message = posted.Text(2);
        }
    } else {
        // What the request posted: the number, then the text.
        info->phonenumber = posted.Text(0);
        info->message = posted.Text(1);
    }
    return event->FireEvent(this, info.Get(), stopOnFalse);
}

int32_t Cy_Sms::msg_send(const Cy_Variant* values, int count, Cy_Variant&)
{
    if (GetActive() && HasHandler(kOnSendMessage))
        (void)FireMessageInfo(kOnSendMessage, values, count);
    return 0;
}

int32_t Cy_Sms::msg_recv(const Cy_Variant* values, int count, Cy_Variant&)
{
    if (GetActive() && HasHandler(kOnRecvMessage))
        (void)FireMessageInfo(kOnRecvMessage, values, count);
    return 0;
}

int32_t Cy_Sms::msg_canSend(const Cy_Variant* values, int count, Cy_Variant&)
{
    // Handlers may let this object go: hold it across both firings.
    Cy_ObjectPtrT<Cy_Sms> self = this;
    if (!GetActive())
        return 0;
    if (HasHandler(kCanSendMessage) && FireMessageInfo(kCanSendMessage, values, count, 1) == 0)
        return 0;  // a handler refused the send
    if (GetActive() && HasHandler(kOnSendMessage))
        (void)FireMessageInfo(kOnSendMessage, values, count);
    return 0;
}

int32_t Cy_Sms::msg_delete(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_SmsEventInfo>(kOnDeleteMessage, values, count,
                                    [](Cy_SmsEventInfo& info, const Cy_PostedValues& posted) {
                                        if (!posted.Matches({Kind::Int, Kind::Text, Kind::Text}))
                                            return;
                                        info.smsid = posted.Int(0);
                                        info.phonenumber = posted.Text(1);
                                        info.message = posted.Text(2);
                                    });
}

int32_t Cy_Sms::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_SmsErrorEventInfo>(
        kOnError, values, count, [](Cy_SmsErrorEventInfo& info, const Cy_PostedValues& posted) {
            if (!posted.Matches({Kind::Int, Kind::Text, Kind::Text, Kind::Int, Kind::Text}))
                return;
            info.smsid = posted.Int(0);
            info.phonenumber = posted.Text(1);
            info.message = posted.Text(2);
            info.statuscode = posted.Int(3);
            info.errormsg = posted.Text(4);
        });
}

int32_t Cy_Sms::msg_list(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_SmsMessageListEventInfo>(kOnReadMessageList, values, count, &FillMessageList);
}
