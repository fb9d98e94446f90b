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
#pragma once

#include <cstdint>
#include <typeinfo>

class Cy_Object;
struct Cy_Variable;

using CyScriptOwnerVariableFinder = Cy_Variable* (*)(const Cy_Object& owner, const char* name, uint32_t hash);

// Registers (or replaces) the finder of the class; false when the table of
// finders is full.
bool CyScriptRegisterOwnerVariableFinder(const std::type_info& ownerClass, CyScriptOwnerVariableFinder finder);
// The finder registered for exactly this class, or null.
CyScriptOwnerVariableFinder CyScriptOwnerVariableFinderOf(const std::type_info& ownerClass);
