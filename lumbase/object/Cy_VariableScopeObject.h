// Cy_VariableScopeObject: the base of objects that keep their own named
// variables (the Buffer object, event infos, the expression scope). It
// answers the variable members of Cy_Object from a variable list made on
// first use; each class hands it, once, the rules in which its scope differs.
//
// Name lookup (GetObjectByName) asks Cy_Object first and only then the
// variables, which are handed out as references (1). Reads (GetVariable) ask
// the variables first and then Cy_Object. How an added variable's flags land
// in its attribute bytes is described in Cy_VariableScope_p.h.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

// Where one scope parts from the common behaviour.
struct Cy_VariableScopeRules {
    // SetVariable of a name the scope lacks goes on to Cy_Object (true) or
    // fails with -1, adding nothing (false).
    bool unknownSetFallsThrough;
    // AddVariable of a present name replaces its value (true) or fails
    // with -1 (false).
    bool addReplaces;
    // Scripts may delete the variables (-5 for no such variable, -1 for an
    // undeletable one) and enumerate them after the property rows; false
    // leaves both to Cy_Object.
    bool deleteAndEnumerate;
    // Enumerating visible names skips property rows with any of these flags.
    uint32_t hiddenPropertyFlags;
    // Enumeration always skips variables whose attribute byte has any of
    // these bits, and (when set) variables with an empty name.
    uint8_t hiddenVariableAttrib;
    bool skipUnnamedVariables;
};

class Cy_VariableScopeObject : public Cy_Object {
public:
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    // Property rows, then the variables; -2 (name emptied) when none is left.
    int GetNextEnumerable(int previous, Cy_XString& name, int skipHidden) const override;

protected:
    explicit Cy_VariableScopeObject(const Cy_VariableScopeRules& rules) : m_rules(&rules) {}

    Cy_VariableArray m_variables;

private:
    const Cy_VariableScopeRules* m_rules;  // static, one per class
};
