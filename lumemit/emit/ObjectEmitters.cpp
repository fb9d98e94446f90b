// Object and component statements, each a fixed concatenation of its
// template's pieces in order.
#include "lumemit/emit/ObjectEmitters.h"

#include "lumemit/emit/EmitConcat.h"

namespace lumemit {

namespace {

using P = std::string_view;
using emitdetail::Of;

}  // namespace

Cy_XString ScriptNewObjectVar(EmitText variable, EmitText className, EmitText id, EmitText firstArguments,
                              EmitText furtherArguments)
{
    return EmitConcat({"var ", Of(variable), " = new ", Of(className), "(\"", Of(id), "\", ", Of(firstArguments), ", ",
                       Of(furtherArguments), ");\n"});
}

Cy_XString ScriptNewObject(EmitText className, EmitText id, EmitText arguments)
{
    return EmitConcat({"obj = new ", Of(className), "(\"", Of(id), "\", ", Of(arguments), ");\n"});
}

Cy_XString ScriptNewComponent(EmitText className, EmitText id, EmitText positionArguments, EmitText parent)
{
    return EmitConcat(
        {"obj = new ", Of(className), "(\"", Of(id), "\", ", Of(positionArguments), ", ", Of(parent), ");\n"});
}

Cy_XString ScriptNewDatasetVar(EmitText name, EmitText arguments) { return ScriptNewDatasetVar(name, name, arguments); }

Cy_XString ScriptNewDatasetVar(EmitText variable, EmitText name, EmitText arguments)
{
    return EmitConcat({"var ", Of(variable), " = new Dataset(\"", Of(name), "\", ", Of(arguments), ");\n"});
}

Cy_XString ScriptNewBindItem(EmitText id, EmitText compId, EmitText propId, EmitText datasetId, EmitText columnId)
{
    return EmitConcat({"obj = new BindItem(\"", Of(id), "\",\"", Of(compId), "\",\"", Of(propId), "\",\"",
                       Of(datasetId), "\",\"", Of(columnId), "\");\n", "this.addChild(obj.name, obj);\n",
                       "obj.bind();\n"});
}

Cy_XString ScriptAddDataset() { return Cy_XString("this._addDataset(obj.name, obj);\nobj = null;\n"); }

Cy_XString ScriptAddChild(EmitText parent, EmitText id, EmitText child)
{
    if (EmitEmpty(id))
        return EmitConcat({Of(parent), ".addChild(", Of(child), ".name, ", Of(child), ");\n"});
    return EmitConcat({Of(parent), ".addChild(\"", Of(id), "\", ", Of(child), ");\n"});
}

Cy_XString ScriptAddObjChild(EmitText parent) { return EmitConcat({Of(parent), ".addChild(obj.name, obj);\n"}); }

Cy_XString ScriptAddObjChildToThis() { return ScriptAddObjChild(Cy_XString("this")); }

Cy_XString ScriptAddSeries(EmitText chart) { return EmitConcat({Of(chart), ".$addSeries(obj.name, obj);\n"}); }

Cy_XString ScriptShow(EmitText object) { return EmitConcat({Of(object), ".show();\n\n"}); }

Cy_XString ScriptSetter(EmitText objectPath, EmitText property, EmitText value, int styleFlag)
{
    return EmitConcat({Of(objectPath), DotAfter(objectPath), styleFlag == 1 ? "style.set_" : "set_", Of(property),
                       "(\"", Of(value), "\");\n"});
}

Cy_XString ScriptSetStyleValue(EmitText objectPath, EmitText property, EmitText status, EmitText value)
{
    return EmitConcat({Of(objectPath), DotAfter(objectPath), "style.setStyleValue(\"", Of(property), "\", \"",
                       Of(status), "\", \"", Of(value), "\");\n"});
}

Cy_XString ScriptObjSetter(EmitText property, EmitText value, int styleFlag)
{
    return ScriptSetter(Cy_XString("obj"), property, value, styleFlag);
}

Cy_XString ScriptObjGetSetter(EmitText property, EmitText value)
{
    return EmitConcat({"obj.getSetter(\"", Of(property), "\").set(\"", Of(value), "\");\n"});
}

Cy_XString ScriptSetPropertyCall(EmitText property, EmitText value, int styleFlag)
{
    return EmitConcat({styleFlag == 1 ? "obj.style.setProperty(\"" : "obj.setProperty(\"", Of(property), "\", \"",
                       Of(value), "\");\n"});
}

Cy_XString ScriptSetInnerDataset(EmitText value) { return EmitConcat({"obj.set_innerdataset(", Of(value), ");\n"}); }

Cy_XString ScriptSetContents(EmitText object, EmitText contents)
{
    return EmitConcat({Of(object), "._setContents(\"", Of(contents), "\");\n"});
}

Cy_XString ScriptSetObjContents(EmitText contents) { return ScriptSetContents(Cy_XString("obj"), contents); }

Cy_XString ScriptCallMethod(EmitText object, EmitText method, EmitText arguments)
{
    return EmitConcat({Of(object), ".", Of(method), "(", Of(arguments), ");\n"});
}

Cy_XString ScriptCallObjMethod(EmitText method, EmitText arguments)
{
    return ScriptCallMethod(Cy_XString("obj"), method, arguments);
}

Cy_XString ScriptMemberAddEventHandler(EmitText member, EmitText event, EmitText handler)
{
    return EmitConcat(
        {"this.", Of(member), ".addEventHandler(\"", Of(event), "\", ", Of(handler), ", this);\n"});
}

Cy_XString ScriptAddEventHandler(EmitText object, EmitText event, EmitText handler)
{
    return EmitConcat(
        {Of(object), ".addEventHandler(\"", Of(event), "\", this.", Of(handler), ", this);\n"});
}

Cy_XString ScriptObjAddEventHandler(EmitText member, EmitText event, EmitText handler)
{
    if (EmitEmpty(member))
        return ScriptAddEventHandler(Cy_XString("obj"), event, handler);
    return EmitConcat(
        {"this.", Of(member), ".addEventHandler(\"", Of(event), "\", this.", Of(handler), ", this);\n"});
}

Cy_XString ScriptApplicationAddEventHandler(EmitText member, EmitText event, EmitText handler)
{
    // Without a path the frame is the body text's obj, as elsewhere.
    if (EmitEmpty(member))
        return EmitConcat({"obj.addEventHandler(\"", Of(event), "\", application.", Of(handler), ", application);\n"});
    return EmitConcat({"application.", Of(member), ".addEventHandler(\"", Of(event), "\", application.", Of(handler),
                       ", application);\n"});
}

Cy_XString PositionOrDefault(EmitText position) { return EmitEmpty(position) ? Cy_XString("absolute") : position; }

Cy_XString QuotedOrNull(EmitText value)
{
    return EmitEmpty(value) ? Cy_XString("null") : QuotedText(value);
}

Cy_XString PositionArguments(EmitText position, EmitText left, EmitText top, EmitText width, EmitText height,
                             EmitText right, EmitText bottom)
{
    return EmitConcat({"\"", Of(position), "\", ", Of(left), ", ", Of(top), ", ", Of(width), ", ", Of(height), ", ",
                       Of(right), ", ", Of(bottom)});
}

}  // namespace lumemit
