// Dotted property paths evaluated in a script scope, as form definitions
// name datasets and other objects ("form.ds_main").
#pragma once

#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// Resolves identifier(.identifier)* from scope through member access into
// result: 0; -1 for a null scope; the script syntax error for any other
// text (recorded as the last managed error). Nothing is ever run as code.
int32_t GetDecendantProperty(Cy_ExprObject* scope, const Cy_XString& expression, Cy_Variant& result);

// While one lives on a thread, the attribute names and texts that
// Cy_Object::LoadObject turns into strings are shared between equal short
// texts: a form's components repeat the same few ("true", "120", "auto"),
// and each would otherwise make a string of its own for every attribute.
// Strings copy on write, so a holder that changes its copy never reaches
// the others. Scopes nest: an inner one while another lives on the thread
// adds nothing and the outer one keeps serving. The shared strings are
// let go when the outermost scope ends.
class Cy_LoadTextScope {
public:
    Cy_LoadTextScope();
    ~Cy_LoadTextScope();
    Cy_LoadTextScope(const Cy_LoadTextScope&) = delete;
    Cy_LoadTextScope& operator=(const Cy_LoadTextScope&) = delete;

    // The text as a string: one shared with an equal earlier text while a
    // scope lives on this thread, else a new one. Null reads as empty.
    static Cy_XString Text(const char* text);

private:
    // Recently seen texts, one per slot by hash; a newer text takes over
    // its slot.
    static constexpr int kSlots = 256;
    // Longer texts are rarely repeated and not kept.
    static constexpr int kMaxLength = 24;
    Cy_XString m_slots[kSlots];
    bool m_active = false;
};
