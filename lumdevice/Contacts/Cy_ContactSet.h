// Cy_ContactSet: the script class "ContactSet", the contact store.
//
// Its four methods (query, append, update, remove) check their arguments
// and answer; none posts a request or changes a contact, and the query
// text is not read. Contacts reach the script only through the store's
// success message (3960), which whoever holds contact data posts to the
// platform window: in mobile mode its values become Contact objects in the
// event info (Cy_ReceivedContacts.h tells their layout); on a desktop the
// event carries an empty array and reason 0. 3961 is the error form.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_ContactSet : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactSet)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnSuccess = 0, kOnError = 1 };
    // Message numbers.
    enum : int32_t { kMsgSuccess = 3960, kMsgError = 3961 };

    Cy_ContactSet() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t method_query(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_append(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_update(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_remove(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // The one argument of append, update and remove: 0 for one argument,
    // the too-few or too-many code otherwise. A call that gives a count but
    // no arguments counts as too many.
    static int32_t CheckOneArg(const Cy_Variant* args, int argc);
    // The answer of append and update: whether the argument is a contact.
    static int32_t AnswerIsContact(const Cy_Variant* args, int argc, Cy_Variant& result);
};
