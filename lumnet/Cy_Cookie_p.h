// The cookie store's tree (host, then directory, then cookie) and the text
// rules it applies: which names are attributes, which bytes a cookie may
// hold, how a directory matches a request's, and the date of an Expires
// attribute.
//
// The tree, as the manager keeps it under its lock:
//
//   Cy_CookieArrayObject          hosts, in the order first stored
//     Cy_Cookie                   one host, compared byte for byte
//       Cy_CookiePathArrayObject  directories, in the order first stored
//         Cy_CookiePath           one directory and its match mode
//           Cy_CookieItemArrayObject
//             Cy_CookieItem       name, value, flags and expiry
//
// A host holds at most one entry per (directory, match mode), and a cookie
// name at most once per directory across both modes, so that setting a
// cookie again replaces it wherever it sits and never changes how the other
// cookies of its directory match.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

// An item that never expires: it lives as long as the store.
constexpr int64_t CY_COOKIE_SESSION = INT64_MAX;

class Cy_CookieItem : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString name;
    Cy_XString value;
    int32_t secure = 0;    // sent only over https
    int32_t httpOnly = 0;  // never shown to scripts nor changed by them
    int64_t expires = CY_COOKIE_SESSION;  // seconds since 1970 UTC
};

class Cy_CookieItemArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_CookieItem* GetItemAt(int index) const { return static_cast<Cy_CookieItem*>(GetObjectAt(index)); }
};

class Cy_CookiePath : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtrT<Cy_CookieItemArrayObject> items;
    Cy_XString path;
    // 1: matches only its own directory; 0: also every directory below it.
    int32_t exact = 1;

    int GetItemCount() const { return items ? items->GetCount() : 0; }
    Cy_CookieItem* GetItemAt(int index) const { return items ? items->GetItemAt(index) : nullptr; }
};

class Cy_CookiePathArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_CookiePath* GetPathAt(int index) const { return static_cast<Cy_CookiePath*>(GetObjectAt(index)); }
};

class Cy_Cookie : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString domain;
    Cy_ObjectPtrT<Cy_CookiePathArrayObject> paths;

    int GetPathCount() const { return paths ? paths->GetCount() : 0; }
    Cy_CookiePath* GetPathAt(int index) const { return paths ? paths->GetPathAt(index) : nullptr; }
};

class Cy_CookieArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_Cookie* GetCookieAt(int index) const { return static_cast<Cy_Cookie*>(GetObjectAt(index)); }
};

namespace lumnet {

// Names that a Set-Cookie header uses for attributes; none is ever stored as
// a cookie name. Any case.
bool IsCookieAttributeName(const char* name, int length);

// Whether text may be a cookie's name (nameText set) or value: no control
// byte (NUL, CR, LF and the rest below 0x20, and 0x7F) and no ";", and in a
// name no "=" either. Any of them would break the Cookie header it is sent in.
bool IsValidCookieText(const char* text, int length, bool nameText);

// The directory a request URL's cookies are kept under: the page path with
// a "/" put in front when missing, cut before its last "/" unless it is "/".
Cy_XString CookieDirectory(const Cy_XString& url);

// Whether a stored directory matches a request's; letter case is ignored.
// Exact entries match only their own directory; the others also every
// directory below them, and "/" matches every directory.
bool CookieDirectoryMatches(const Cy_XString& stored, int32_t exact, const Cy_XString& request);

// Seconds since 1970 UTC of a cookie date (the lenient token grammar
// servers' Expires values are read with); false when it names no valid
// date.
bool ParseCookieDate(const char* text, int length, int64_t& seconds);

}  // namespace lumnet
