// Message layouts: per message type, the fields of its records (name,
// column type and size, key and check marks) and three marks of the type,
// read from the message layout document:
//
//   <Root>                                   (or message_layout; any case)
//     <message id="MKDT" key="" repeat="" noreg="">   (or Svc)
//       <f id="Code" type="STRING" size="10" key="true" check="">
//       ...
//
// A field's place among its message's element children is the place of its
// value in a received record. The document comes from outside: it loads
// without network, DTD or external entities, and the number of messages and
// fields has a ceiling.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstddef>
#include <cstdint>

class Cy_Field : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    void Set(const Cy_Field& other);

    Cy_XString id;
    Cy_XString type;
    int32_t size = 0;
    int32_t key = 0;
    int32_t check = 0;
};

class Cy_FieldArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_Field* GetFieldAt(int32_t index) const;
};

class Cy_LayOut : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString name;
    int32_t noKey = 0;
    int32_t repeat = 0;
    int32_t noRegister = 0;
    int32_t checkField = -1;
    Cy_ObjectPtrT<Cy_FieldArrayObject> fields;
    Cy_ObjectPtrT<Cy_VariableArrayObject> keyFields;  // id -> position
};

class Cy_LayOutArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_LayOut* GetLayoutAt(int32_t index) const;
};
using Cy_LayOutArrayObjectPtr = Cy_ObjectPtrT<Cy_LayOutArrayObject>;

// The ceilings of one document: message definitions in it, and fields
// (element children) of one definition. A document past either is refused
// whole.
inline constexpr int32_t kMaxLayoutMessages = 4096;
inline constexpr int32_t kMaxLayoutFields = 4096;

// Reads a layout document and appends its layouts to list (made when the
// first layout comes): 0, also for a document without layouts, or -1 for a
// document that is refused (nothing added).
int32_t LoadLayoutXml(const char* text, size_t length, Cy_LayOutArrayObjectPtr& list);
// The first layout whose name equals name without regard to case, or -1.
int32_t FindLayout(const Cy_LayOutArrayObject* list, const Cy_XString& name);
// The first field with the key mark, or -1.
int32_t FirstKeyField(const Cy_FieldArrayObject* fields);
