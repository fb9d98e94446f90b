// The statements that create and fill the runtime's objects and
// components: creation, children, properties and styles, contents, method
// calls, event handlers, and the argument lists of a component's
// constructor. Each function joins its inputs into one fixed template and
// escapes nothing: values that may hold a quote, a backslash or a control
// byte are escaped by the caller (EscapeScriptString) first, and values
// written bare (numbers, null, object references) come without quotes.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumemit {

using EmitText = const Cy_XString&;

// Creation and registration.
Cy_XString ScriptNewObjectVar(EmitText variable, EmitText className, EmitText id, EmitText firstArguments,
                              EmitText furtherArguments);
Cy_XString ScriptNewObject(EmitText className, EmitText id, EmitText arguments);
Cy_XString ScriptNewComponent(EmitText className, EmitText id, EmitText positionArguments, EmitText parent);
Cy_XString ScriptNewDatasetVar(EmitText name, EmitText arguments);
// The same with a variable other than the dataset's name (which is
// written between quotes, so escaped by the caller).
Cy_XString ScriptNewDatasetVar(EmitText variable, EmitText name, EmitText arguments);
Cy_XString ScriptNewBindItem(EmitText id, EmitText compId, EmitText propId, EmitText datasetId, EmitText columnId);
Cy_XString ScriptAddDataset();
// With an empty id the child's own name is the key.
Cy_XString ScriptAddChild(EmitText parent, EmitText id, EmitText child);
Cy_XString ScriptAddObjChild(EmitText parent);
Cy_XString ScriptAddObjChildToThis();
Cy_XString ScriptAddSeries(EmitText chart);
Cy_XString ScriptShow(EmitText object);

// Properties, styles and contents. Only a style flag of 1 selects the
// style form; an empty object path drops the path and its dot.
Cy_XString ScriptSetter(EmitText objectPath, EmitText property, EmitText value, int styleFlag);
Cy_XString ScriptSetStyleValue(EmitText objectPath, EmitText property, EmitText status, EmitText value);
Cy_XString ScriptObjSetter(EmitText property, EmitText value, int styleFlag);
Cy_XString ScriptObjGetSetter(EmitText property, EmitText value);
Cy_XString ScriptSetPropertyCall(EmitText property, EmitText value, int styleFlag);
Cy_XString ScriptSetInnerDataset(EmitText value);
Cy_XString ScriptSetContents(EmitText object, EmitText contents);
Cy_XString ScriptSetObjContents(EmitText contents);
Cy_XString ScriptCallMethod(EmitText object, EmitText method, EmitText arguments);
Cy_XString ScriptCallObjMethod(EmitText method, EmitText arguments);

// Event handlers: the member form takes the handler bare, the others as
// a member of this.
Cy_XString ScriptMemberAddEventHandler(EmitText member, EmitText event, EmitText handler);
Cy_XString ScriptAddEventHandler(EmitText object, EmitText event, EmitText handler);
Cy_XString ScriptObjAddEventHandler(EmitText member, EmitText event, EmitText handler);
// The same on application.<member> with the application's handler, for a
// text that runs where this is another object.
Cy_XString ScriptApplicationAddEventHandler(EmitText member, EmitText event, EmitText handler);

// Constructor arguments (argument text, not statements).
Cy_XString PositionOrDefault(EmitText position);
Cy_XString QuotedOrNull(EmitText value);
Cy_XString PositionArguments(EmitText position, EmitText left, EmitText top, EmitText width, EmitText height,
                             EmitText right, EmitText bottom);

}  // namespace lumemit
