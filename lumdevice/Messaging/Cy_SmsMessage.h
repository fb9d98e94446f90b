// Cy_SmsMessage: the script class "SmsMessage", one text message: the Sms
// object's current message, and each entry of a message list.
//
// Scripts only read it; the Sms object and the list handler fill it.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_SmsMessage : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_SmsMessage)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The message's direction, a value of the "unknown"/"send"/"receive"
    // keywords.
    enum : int32_t { kTypeUnknown = 0, kTypeSend = 1, kTypeReceive = 2 };

    Cy_SmsMessage() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    // A new message made through the class object, as scripts' objects are
    // (count 0); null when memory ran out.
    static Cy_SmsMessage* Create();

    int32_t GetId() const { return m_id; }
    Cy_XString GetPhoneNumber() const { return m_phoneNumber; }
    Cy_XString GetMessageW() const { return m_message; }
    int32_t GetType() const { return m_type; }
    const Cy_DateTime& GetDate() const { return m_date; }

    void SetId(int32_t id) { m_id = id; }
    void SetPhoneNumber(const Cy_XString& number) { m_phoneNumber = number; }
    void SetMessageW(const Cy_XString& message) { m_message = message; }
    void SetType(int32_t type) { m_type = type; }
    void SetDate(const Cy_DateTime& date) { m_date = date; }
    // Copies every field of other (nothing for none).
    void SetValue(const Cy_SmsMessage* other);

    // Script natives.
    int32_t get_smsid(Cy_Variant& out) const;
    int32_t get_phonenumber(Cy_Variant& out) const;
    int32_t get_message(Cy_Variant& out) const;
    int32_t get_type(Cy_Variant& out) const;
    int32_t get_date(Cy_Variant& out) const;

private:
    int32_t m_id = 0;
    Cy_XString m_phoneNumber;
    Cy_XString m_message;
    int32_t m_type = kTypeUnknown;
    Cy_DateTime m_date;
};
