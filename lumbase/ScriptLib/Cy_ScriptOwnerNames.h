// Owners that tell their variables at once.
//
// A run asks its owner for each global name that its own variables do not
// hold, through the owner's whole GetObjectByName. An owner that answers its
// members first says so (Cy_JObjectObject::AnswerMembersFirst) and is read
// from its member list instead. Any other owner class may register a finder:
// given a name (and its Cy_VariableArrayObject::HashOf hash), the variable
// that the owner's GetObjectByName, asked by the owner itself, would answer
// with kind 1 as a reference. The run then reads that variable at once.
//
// A finder answers null whenever the lookup would answer anything else (a
// native member, a child, nothing) or when it cannot tell at once; the run
// then asks GetObjectByName as before, so null is always safe. Finders are
// registered for one exact class: a derived class with a lookup of its own
// is not covered by its base's.
//
// A class whose objects serve as a run's global scope may register a scope
// test: whether GetVariable of a name (hashed with
// Cy_VariableArrayObject::HashOf) would find it, told without copying the
// value. `new` asks the scopes above it for the constructors it needs on
// every run; a scope that forwards its names to another would otherwise
// copy both each time.
//
// A class may also register a road check, which lets a run remember, at
// the site of a global name (one the run's own variables, `this` and the
// owner's variables do not hold), where the owner's lookup found it, and
// read it there the next times instead of looking it up again:
//   1. after a lookup that found the name as a variable of another object
//      than the owner (kind 1, or 257 by name), the run asks the check to
//      arm the road: to record in the road's state what it needs, to make
//      the array holding the found variable watch its names
//      (Cy_HashArrayT::WatchNames), to give the place of a variable read by
//      name (the lookup hands over only its name) and to answer whether it
//      can tell the road's answer later at all;
//   2. each later read at that site, with the same owner and the watched
//      names unchanged, asks the check again, not armed: it answers whether
//      the owner's lookup would still give that answer, told from what the
//      watched arrays do not tell (the owner's own names, the objects on
//      the way, the found value's kind). False sends the run down the
//      whole lookup, which remembers its answer again.
// A variable read by name is read through its holder's GetVariable when its
// value is needed; a check that can tell that read would answer the place's
// value says so (readInPlace), and the run reads the place itself instead
// when the next operation takes the value at once (a member of it).
// A check that answers true where the lookup would answer otherwise makes
// scripts read the wrong variable: it must cover every step of its class's
// lookup, or refuse.
#pragma once

#include <cstdint>
#include <typeinfo>

class Cy_Object;
class Cy_Variant;
class Cy_XString;
struct Cy_Variable;

using CyScriptOwnerVariableFinder = Cy_Variable* (*)(const Cy_Object& owner, const char* name, uint32_t hash);

// Registers (or replaces) the finder of the class; false when the table of
// finders is full. A thread reads a class's finder once and keeps it, so a
// class registers before its objects own runs (as its library starts).
bool CyScriptRegisterOwnerVariableFinder(const std::type_info& ownerClass, CyScriptOwnerVariableFinder finder);
// The finder registered for exactly this class, or null.
CyScriptOwnerVariableFinder CyScriptOwnerVariableFinderOf(const std::type_info& ownerClass);

// 1: GetVariable of the name would answer CY_OK; 0: it would not; -1: the
// test cannot tell, GetVariable is asked.
using CyScriptScopeVariableTest = int (*)(const Cy_Object& scope, const char* name, uint32_t hash);

// Registers (or replaces) the scope test of exactly this class; false when
// the table of finders is full.
bool CyScriptRegisterScopeVariableTest(const std::type_info& scopeClass, CyScriptScopeVariableTest test);
// The scope test registered for exactly this class, or null.
CyScriptScopeVariableTest CyScriptScopeVariableTestOf(const std::type_info& scopeClass);

// What a run remembers of a global name's road (see the header).
struct CyScriptOwnerRoad {
    // The name, as its bytes and as a text, for the time of the call only;
    // a check not armed has the text for a road of kind 257 only.
    const char* name = nullptr;
    const Cy_XString* text = nullptr;
    uint32_t hash = 0;           // its Cy_VariableArrayObject::HashOf hash
    int kind = 0;                // 1, or 257 for a variable read by name
    const Cy_Object* holder = nullptr;  // the object that answered
    // The found variable's value: the lookup's reference for kind 1, set
    // by the armed check for kind 257.
    const Cy_Variant* place = nullptr;
    uintptr_t state[4] = {0, 0, 0, 0};  // the check's own record
    // For kind 257, set by each check that answers true (armed or not):
    // the holder's GetVariable of the name, asked now, would copy the
    // place's value and do nothing else (its own steps only forward to the
    // object that holds the place). A run may then read the value there
    // when it needs the value at once. False is always safe.
    bool readInPlace = false;
};

// arm: true when called just after a lookup found the name (the road is
// armed), false at each later read of the site (the road is checked).
using CyScriptOwnerRoadCheck = bool (*)(const Cy_Object& owner, CyScriptOwnerRoad& road, bool arm);

// Registers (or replaces) the road check of the class; false when the table
// of finders is full. A thread reads a class's check once and keeps it, so a
// class registers before its objects own runs (as its library starts).
bool CyScriptRegisterOwnerRoadCheck(const std::type_info& ownerClass, CyScriptOwnerRoadCheck check);
// The road check registered for exactly this class, or null.
CyScriptOwnerRoadCheck CyScriptOwnerRoadCheckOf(const std::type_info& ownerClass);
