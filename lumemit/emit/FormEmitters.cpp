// Form and layout statements.
#include "lumemit/emit/FormEmitters.h"

#include "lumemit/emit/EmitConcat.h"
#include "lumemit/templates/Templates.h"

namespace lumemit {

namespace {

using P = std::string_view;
using emitdetail::Of;

Cy_XString LayoutDeclaration(P heading, P name, EmitText parent, EmitText width, EmitText height, EmitText screenId,
                             EmitText firstStatements, EmitText secondStatements, bool secondLineFeed,
                             EmitText trailingStatements)
{
    const bool first = !EmitEmpty(firstStatements);
    const bool second = !EmitEmpty(secondStatements);
    return EmitConcat({heading, "obj = new Layout(\"", name, "\", \"", Of(screenId), "\", ", Of(width), ", ",
                       Of(height), ", ", Of(parent), ",\n", "\t//-- Layout function\n", "\tfunction(p) {\n",
                       Of(firstStatements), first ? "\n" : "", Of(secondStatements),
                       second && secondLineFeed ? "\n" : "", "\t}\n", ");\n", Of(trailingStatements), Of(parent),
                       ".addLayout(obj.name, obj);\n\n"});
}

}  // namespace

Cy_XString ScriptThisSetter(EmitText property, EmitText value)
{
    return EmitConcat({"this.set_", Of(property), "(\"", Of(value), "\");\n"});
}

Cy_XString ScriptThisGetSetter(EmitText property, EmitText value)
{
    return EmitConcat({"this.getSetter(\"", Of(property), "\").set(\"", Of(value), "\");\n"});
}

Cy_XString ScriptThisAddEventHandler(EmitText event, EmitText handler)
{
    return ScriptAddEventHandler(Cy_XString("this"), event, handler);
}

Cy_XString ScriptSetFormPosition(EmitText first, EmitText second, EmitText third, EmitText fourth)
{
    return EmitConcat(
        {"this._setFormPosition(", Of(first), ",", Of(second), ",", Of(third), ",", Of(fourth), ");\n"});
}

Cy_XString ScriptFormConstructorGuard(EmitText body, EmitText tail)
{
    const Cy_XString indented = EmitEmpty(body) ? Cy_XString("") : IndentText(4, body);
    return EmitConcat({"if (Form == this.constructor) {\n", Of(indented), "}\n", Of(tail)});
}

Cy_XString ScriptDefaultLayout(EmitText parent, EmitText width, EmitText height, EmitText screenId,
                               EmitText firstStatements, EmitText secondStatements, EmitText trailingStatements)
{
    return LayoutDeclaration("//-- Default Layout\n", "default", parent, width, height, screenId, firstStatements,
                             secondStatements, true, trailingStatements);
}

Cy_XString ScriptNamedLayout(EmitText parent, EmitText name, EmitText width, EmitText height, EmitText screenId,
                             EmitText firstStatements, EmitText secondStatements, EmitText trailingStatements)
{
    return LayoutDeclaration("//-- Normal Layout\n", Of(name), parent, width, height, screenId, firstStatements,
                             secondStatements, false, trailingStatements);
}

Cy_XString LayoutPrefix(const LayoutTarget& target)
{
    if (target.first)
        return EmitConcat({"\t", Of(target.reference), "."});
    if (target.second)
        return EmitConcat({"\t\tp.", Of(target.reference), "."});
    return Cy_XString("\t\tp.");
}

Cy_XString LayoutSetter(EmitText component, EmitText property, EmitText value, const LayoutTarget& target)
{
    return EmitConcat({Of(LayoutPrefix(target)), Of(component), DotAfter(component), "set_", Of(property), "(\"",
                       Of(value), "\");\n"});
}

Cy_XString LayoutGetSetter(EmitText component, EmitText property, EmitText value, const LayoutTarget& target)
{
    return EmitConcat({Of(LayoutPrefix(target)), Of(component), DotAfter(component), "getSetter(\"", Of(property),
                       "\").set(\"", Of(value), "\");\n"});
}

Cy_XString LayoutSetterWithArgument(EmitText component, EmitText property, EmitText value, EmitText argument,
                                    const LayoutTarget& target)
{
    // An empty component drops its dot too, as in LayoutSetter: "p..set_"
    // would not compile.
    return EmitConcat({Of(LayoutPrefix(target)), Of(component), DotAfter(component), "set_", Of(property), "(\"",
                       Of(value), "\", ", Of(argument), ");\n"});
}

Cy_XString LayoutMove(EmitText component, EmitText left, EmitText top, EmitText width, EmitText height,
                      EmitText right, EmitText bottom)
{
    return EmitConcat({"\t\tp.", Of(component), DotAfter(component), "move(", Of(left), ", ", Of(top), ", ", Of(width),
                       ", ", Of(height), ", ", Of(right), ", ", Of(bottom), ");\n"});
}

}  // namespace lumemit
