// Values read from project files made safe for where the generator writes
// them: inside a double-quoted script string, inside XML text or an
// attribute, in a path; expression values rewritten for the runtime; and
// component contents written back out as one XML text. Texts are UTF-8
// byte strings: no byte of 0x80 or above is ever changed. The emitters
// escape nothing themselves: their callers use these first.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace lumemit {

// Backslash, double quote, backspace, form feed, line feed, carriage
// return and tab as script escapes; everything else as it is.
Cy_XString EscapeScriptString(const Cy_XString& text);
// Tab, line feed and carriage return as "&#9;", "&#10;", "&#13;"; the
// double quote, "&", "<", ">" as entities; other bytes below 0x20 as
// "&#N;"; everything else as it is.
Cy_XString EscapeXmlText(const Cy_XString& text);
// Each pair of backslashes becomes one slash; a single backslash goes.
Cy_XString BackslashPairsToSlash(const Cy_XString& text);
// 1 when every byte is a decimal digit (the empty text too), else 0.
int IsAllDigits(const Cy_XString& text);
// 1 when the engine takes the text as a component id: not empty, not
// starting with a digit, its ASCII bytes letters, digits or "_" (bytes of
// 0x80 and above, the letters of other scripts, as they are), else 0.
// Such an id may stand in script code, where the generator writes it as
// a member name.
int IsComponentId(const Cy_XString& id);
// The value after the three expression rewrites when the name is "expr"
// or the value starts "expr:" (any case), else the value unchanged.
Cy_XString RewriteExpressionValue(const Cy_XString& name, const Cy_XString& value);

// The element's attributes as ` name="value"`, each value rewritten and
// escaped, in document order.
Cy_XString XmlAttributesText(const Cy_XmlNode& element);
// The element as XML text without its text content, with its child
// elements when withChildren is set; no declaration, no line breaks.
Cy_XString XmlElementText(const Cy_XmlNode& element, int withChildren);
// The same with the children always, and an element's own text content
// (escaped) where it has no child elements.
Cy_XString XmlElementTextWithContent(const Cy_XmlNode& element);

}  // namespace lumemit
