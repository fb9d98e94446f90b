// The address list of a push client: the servers of its "iplist" text, in
// the text's order, each with the mark that a connect or reconnect already
// tried it. A connect clears the marks and draws untried addresses in a
// random order; a reconnect goes on with the addresses not yet tried.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_IP : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString host;
    int32_t port = 0;   // 0 when the entry names none
    int32_t tried = 0;
};
using Cy_IPPtr = Cy_ObjectPtrT<Cy_IP>;

class Cy_IPArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_IP* GetAddressAt(int32_t index) const;

    // A new list from an "iplist" text: pieces at commas (quotes kept
    // together and dropped), each trimmed; "host:port" when a colon follows
    // the first character, else the whole piece with port 0. A port outside
    // 0-65535, or one that is not a number, counts as none.
    static Cy_ObjectPtrT<Cy_IPArrayObject> Parse(const Cy_XString& text);
    // An untried entry drawn at random (cy_random) and marked tried, or null
    // when every entry was tried.
    Cy_IP* PickNextAddress();
    void ClearTriedMarks();
};
using Cy_IPArrayObjectPtr = Cy_ObjectPtrT<Cy_IPArrayObject>;
