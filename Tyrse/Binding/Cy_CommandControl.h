// The command controls: one per registration a script's "command" made (a
// message type and keys bound to a form, a dataset, an update type and a
// callback). The list lives in the transport, in the order controls were
// added; the script reads it as "commandlist". Two controls are the same
// registration when message type and callback (ignoring case), update
// type, row, form, dataset, check and active-form callback are equal; the
// keys take no part, they merge.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_LayOutArrayObject;
class Cy_ServerKey;

// The update types of a registration.
enum : int32_t {
    PUSH_UPDATE_APPEND = 0,
    PUSH_UPDATE_UPDATE = 1,
    PUSH_UPDATE_INSERT = 2,
    PUSH_UPDATE_REPLACE = 3,
    PUSH_UPDATE_LOAD = 4,
    PUSH_UPDATE_USED = 5,
    PUSH_UPDATE_ALLUPDATE = 6,
    PUSH_UPDATE_MAKEROW = 7,
};

// The code of an update type name ("Append", "Insert", ... without regard
// to case); any other text, and the empty one, is update.
int32_t PushUpdateTypeCode(const Cy_XString& text);

// The values of one registration, as "command" passes them.
struct Cy_CommandValues {
    Cy_XString messageType;
    Cy_Object* form = nullptr;
    Cy_XString keys;
    Cy_Object* dataset = nullptr;
    int32_t row = -1;
    int32_t updateType = PUSH_UPDATE_UPDATE;
    Cy_XString callback;
    int32_t check = 0;
    int32_t activeFormCallback = 0;
};

class Cy_CommandControl : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    // Whether this control is the registration of values.
    bool Matches(const Cy_CommandValues& values) const;
    // Rebuilds the key list from the message-key text.
    void SplitMessageKeys();
    // Fills the column map from the layout of the message type.
    void BuildColumnMap(const Cy_LayOutArrayObject* layouts);
    // The dataset column of a layout field, or -1 (also without a map).
    int32_t GetColumnOf(int32_t field) const;

    int32_t get_messagetype(Cy_Variant& out) const;
    int32_t get_messagekey(Cy_Variant& out) const;
    int32_t get_objform(Cy_Variant& out) const;
    int32_t get_objdataset(Cy_Variant& out) const;
    int32_t get_type(Cy_Variant& out) const;
    int32_t get_callback(Cy_Variant& out) const;
    int32_t get_row(Cy_Variant& out) const;
    int32_t get_check(Cy_Variant& out) const;
    int32_t get_activeformcallback(Cy_Variant& out) const;

    Cy_XString messageType;
    Cy_XString callback;
    int32_t updateType = PUSH_UPDATE_APPEND;
    Cy_ObjectPtr form;
    Cy_ObjectPtr dataset;
    Cy_ObjectPtrT<Cy_XStrArrayObject> keyList;
    Cy_XString messageKeys;
    int32_t row = -1;
    int32_t recoveryMark = 0;
    Cy_ObjectPtrT<Cy_IntArrayObject> columnMap;
    int32_t check = 0;
    int32_t activeFormCallback = 0;
};
using Cy_CommandControlPtr = Cy_ObjectPtrT<Cy_CommandControl>;

class Cy_CommandControlArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_CommandControl* GetControlAt(int32_t index) const;

    // Adds the registration, or merges its keys into the equal control.
    void AddCommandControl(const Cy_CommandValues& values, const Cy_LayOutArrayObject* layouts);
    // Takes the keys out of the first equal control (all of it for none).
    void RemoveCommandControl(const Cy_CommandValues& values);
    // The keys of keys that no control of the message type holds, joined
    // with ",". 0.
    int32_t KeysNotInUse(const Cy_XString& messageType, const Cy_XString& keys, Cy_XString& out) const;
    void ResetRecoveryMarks();
};
using Cy_CommandControlArrayObjectPtr = Cy_ObjectPtrT<Cy_CommandControlArrayObject>;

// The recovery notice after a reconnect registered key again: every
// control of its type holding one of its keys calls its form's callback
// once with (-1, "", "", "RECOVERY").
void NotifyRecovery(Cy_CommandControlArrayObject* controls, const Cy_ServerKey& key);
