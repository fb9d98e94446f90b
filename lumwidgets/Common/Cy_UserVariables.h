// Cy_UserVariables: the named values a script adds to one of the library's
// non-visual objects at run time (a virtual file, an HTTP object, an object
// template, a socket), kept in one place so that every such object adds,
// deletes, finds and enumerates them alike.
//
// Each entry keeps the low byte of the flags it was added with (kHidden
// leaves it out of enumeration, kFixed refuses its deletion) and a mark
// whether any of the flags' bits 8-15 was set. Names are case-sensitive.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class Cy_Object;

class Cy_UserVariables {
public:
    enum : int { kHidden = 1, kFixed = 2 };

    // Adds the variable or replaces the value of the one of that name, and
    // takes the new flags: 0, or -1 for an empty name or when memory ran
    // out.
    int32_t Add(const Cy_XString& name, const Cy_Variant& value, int flags);
    // -5 when there is no such variable, -1 when it is fixed, else 0.
    int32_t Delete(const Cy_XString& name);
    // The variable of that name, or null.
    Cy_Variable* Find(const Cy_XString& name) const;
    // The owner's lookup after its own members: 1 with holder (when given)
    // referring to the variable, or CY_NOT_FOUND when there is none.
    int Refer(const Cy_XString& name, Cy_Variant* holder) const;
    // Copies the value (or, with byReference, a reference to it) into out:
    // 0, or -2 when there is no such variable.
    int32_t Get(const Cy_XString& name, Cy_Variant& out, int byReference) const;
    // Assigns an existing variable: 0, or -2 when there is none.
    int32_t Assign(const Cy_XString& name, const Cy_Variant& value);

    int GetCount() const;
    // The next variable after position `after` (-1 for the first) that is
    // not hidden: its position, with its name in name; -1 at the end.
    int NextVisible(int after, Cy_XString& name) const;
    // The enumeration of an object that keeps these variables: after the
    // position index (-1 before the first), its property rows (visibleOnly
    // skips rows flagged 0x30000 or 0x88), then the visible variables, then
    // its children's ids. The next position with its name, or -2 with the
    // name cleared at the end and for a position below -1.
    int NextEnumerable(const Cy_Object& owner, int index, Cy_XString& name, int visibleOnly) const;
    // The stored flag byte and the high-bits mark of a variable; 0 for none.
    int GetFlags(const Cy_XString& name) const;
    bool HasHighFlags(const Cy_XString& name) const;

private:
    struct Mark {
        uint8_t flags = 0;
        bool high = false;
    };
    const Mark* MarkOf(const char* name) const;

    Cy_VariableArray m_values;
    // Only entries added with flags are listed.
    std::unordered_map<std::string, Mark> m_marks;
};
