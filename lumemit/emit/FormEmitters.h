// The statements a form script writes on the form itself and in its
// layouts: the form's own setters, handlers and position, the guard that
// runs a body only for a plain form, the layout declarations with their
// functions, and the setters and moves inside a layout function. No input
// is escaped here (see ObjectEmitters.h).
#pragma once

#include "lumemit/emit/ObjectEmitters.h"

namespace lumemit {

// Where a layout statement points: when first is set "\t<reference>.",
// else when second is set "\t\tp.<reference>.", else "\t\tp.".
struct LayoutTarget {
    int first = 0;
    int second = 0;
    Cy_XString reference;
};

Cy_XString ScriptThisSetter(EmitText property, EmitText value);
Cy_XString ScriptThisGetSetter(EmitText property, EmitText value);
Cy_XString ScriptThisAddEventHandler(EmitText event, EmitText handler);
Cy_XString ScriptSetFormPosition(EmitText first, EmitText second, EmitText third, EmitText fourth);
// The body indented by four blanks inside "if (Form == this.constructor)".
Cy_XString ScriptFormConstructorGuard(EmitText body, EmitText tail);

// The default layout adds a line feed after non-empty second statements;
// a named layout writes them as they are.
Cy_XString ScriptDefaultLayout(EmitText parent, EmitText width, EmitText height, EmitText screenId,
                               EmitText firstStatements, EmitText secondStatements, EmitText trailingStatements);
Cy_XString ScriptNamedLayout(EmitText parent, EmitText name, EmitText width, EmitText height, EmitText screenId,
                             EmitText firstStatements, EmitText secondStatements, EmitText trailingStatements);

Cy_XString LayoutPrefix(const LayoutTarget& target);
Cy_XString LayoutSetter(EmitText component, EmitText property, EmitText value, const LayoutTarget& target);
Cy_XString LayoutGetSetter(EmitText component, EmitText property, EmitText value, const LayoutTarget& target);
// An empty component is left out with its dot, as in LayoutSetter.
Cy_XString LayoutSetterWithArgument(EmitText component, EmitText property, EmitText value, EmitText argument,
                                    const LayoutTarget& target);
// Always under "\t\tp.", whatever the target.
Cy_XString LayoutMove(EmitText component, EmitText left, EmitText top, EmitText width, EmitText height,
                      EmitText right, EmitText bottom);

}  // namespace lumemit
