// Cy_Sms: the script class "Sms", which sends, receives, lists and deletes
// text messages.
//
// The object holds one current message for its whole life: phonenumber,
// message and sendMessage write it, recvStart reads it. Requests post
// their completion to the platform window; on a desktop they come back as
// events built from what was posted (there is no modem here), in mobile
// mode the host posts the message data. A send asks cansendmessage first
// when it has handlers: one that answers false ends the send there.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/Messaging/Cy_SmsMessage.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <memory>

class Cy_Sms;
class Cy_SmsEventInfo;

// What sends the messages: owned by the Sms object; sends are posted only
// while it exists.
struct Cy_SmsDevice {
    Cy_Sms* owner = nullptr;
    int32_t state = 0;
};

class Cy_Sms : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Sms)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int {
        kOnSendMessage = 0,
        kOnRecvMessage = 1,
        kCanSendMessage = 2,
        kOnDeleteMessage = 3,
        kOnError = 4,
        kOnReadMessageList = 5,
    };
    // Message numbers of the completions.
    enum : int32_t {
        kMsgSend = 3921,
        kMsgRecv = 3922,
        kMsgCanSend = 3923,
        kMsgDelete = 3924,
        kMsgError = 3925,
        kMsgList = 3926,
    };

    Cy_Sms();
    ~Cy_Sms() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Lets go the current message too.
    void OnDestroy() override;

    // The current message, null only once let go.
    Cy_SmsMessage* GetCurrentMessage() const { return m_current.Get(); }

    // Whether a phone number's text, trimmed, holds only digits, '+' and
    // '-' (an empty text is a valid number).
    static bool IsPhoneNumber(const Cy_XString& text);

    // Script natives.
    int32_t get_phonenumber(Cy_Variant& out) const;
    int32_t set_phonenumber(const Cy_Variant& value);
    int32_t get_message(Cy_Variant& out) const;
    int32_t set_message(const Cy_Variant& value);

    int32_t method_sendMessage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_recvStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_recvStop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_readMessageList(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteMessage(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_send(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_recv(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_canSend(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_delete(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_list(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // The current message, made again when it was let go (null only when
    // memory ran out).
    Cy_SmsMessage* Current();
    // Posts number with the current phone number and text.
    void PostCurrent(int32_t number);
    // Fires the event of slot with a message info filled from the posted
    // values (sender's number and text on a desktop, the host's id, number
    // and text in mobile mode); stopOnFalse as the event object takes it.
    // What the firing answered, or 1 when nothing fired.
    int32_t FireMessageInfo(int slot, const Cy_Variant* values, int count, int stopOnFalse = 0);

    Cy_ObjectPtrT<Cy_SmsMessage> m_current;
    std::unique_ptr<Cy_SmsDevice> m_device;
};
