// The catalogue's English texts of the engine's run-time codes; compile
// codes fall through to the compiler's own table.
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"

namespace {

struct RunErrorText {
    int32_t code;
    const char* text;
};

constexpr RunErrorText kRunErrorTexts[] = {
    {CY_E_SCRIPT_TYPE_MISMATCH, "Type mismatch. (line: %d)"},
    {CY_E_SCRIPT_NOT_COLLECTION, "Object is not a collection. (line: %d)"},
    {CY_E_SCRIPT_RETURN_OUTSIDE, "return' statement outside of function. (line: %d)"},
    {CY_E_SCRIPT_CLASS_CONTEXT, "Class definition not allowed in this context. (line: %d)"},
    {CY_E_SCRIPT_THIS_INVALID, "it is invalid to use 'this' in current context. (line: %d)"},
    {CY_E_SCRIPT_NOT_ACCESSIBLE, "'%s' is Not accessible from this scope. (line: %d)"},
    {CyEngineCode(0x85000027u),
     "Only a constructor function can have the same name as the class it appears in. (line: %d)"},
    {CY_E_SCRIPT_CANNOT_EXTEND, "'%s' is cannot be extend. (line: %d)"},
    {CyEngineCode(0x8500002Cu),
     "This is a new reserved word and should not be used as an identifier. (line: %d)"},
    {CY_E_SCRIPT_CANNOT_REDECLARE, "'%s' is cannot be redeclaration. (line: %d)"},
    {CY_E_SCRIPT_ACCESSOR_MISMATCH, "The get and set methods of this property do not match each other. (line: %d)"},
    {CY_E_SCRIPT_RETURN_VALUE, "Cannot return a value from a constructor or void function. (line: %d)"},
    {CY_E_SCRIPT_INVALID_PROPERTY, "Invalid property declaration. (line: %d)"},
    {CY_E_SCRIPT_CONVERSION, "The specified conversion or coercion is not possible. (line: %d)"},
    {CY_E_SCRIPT_FUNCTION_EXPECTED, "Function expected. (line: %d)"},
    {CY_E_SCRIPT_ASSIGN_CALL, "Cannot assign to a function result. (line: %d)"},
    {CY_E_SCRIPT_OBJECT_EXPECTED, "'%s' is null or object expected. (line: %d)"},
    {CY_E_SCRIPT_UNDEFINED, "'%s' is undefined identifier. (line: %d)"},
    {CY_E_NEGATIVE_ARRAY_LENGTH, "Array length must be zero or a positive integer. (line: %d)"},
    {CY_E_SCRIPT_NO_CONSTRUCTOR, "No such constructor. (line: %d)"},
    {CY_E_SCRIPT_BAD_PARAMETER_NAME, "The specified name is not the name of a parameter. (line: %d)"},
    {CY_E_READONLY_PROPERTY, "Assignment to read-only field or property. (line: %d)"},
    {CY_E_WRITEONLY_PROPERTY, "The property can only be assigned to.(line: %d)"},
    {CY_E_SCRIPT_THROWN, "Exception thrown and not caught. (line: %d)"},
    {CY_E_SCRIPT_REGEXP_RPAREN, "Expected ')' in regular expression. (line: %d)"},
    {CY_E_SCRIPT_REGEXP_RBRACKET, "Expected ']' in regular expression. (line: %d)"},
    {CY_E_SCRIPT_REGEXP_RANGE, "Invalid range in character set. (line: %d)"},
    {CY_E_SCRIPT_REGEXP_QUANTIFIER, "Unexpected quantifier. (line: %d)"},
    {CY_E_SCRIPT_STACK_OVERFLOW, "stack overflow. (line: %d)"},
    {CY_E_SCRIPT_URI_DECODE, "URI decode error."},
    {CY_E_MORE_ARGUMENTS, "The '%s' Function requires more argument. (line: %d)"},
};

}  // namespace

const char* CyScriptErrorText(int32_t code)
{
    for (const RunErrorText& row : kRunErrorTexts)
        if (row.code == code)
            return row.text;
    return CyScriptCompileErrorText(code);
}
