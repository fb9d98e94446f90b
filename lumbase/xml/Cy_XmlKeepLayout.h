// Writing a document over the text it was read from: every element,
// attribute and stretch of white space the document still holds as that
// text had it is copied from the text, so a file written by hand keeps its
// indentation, its line breaks inside start tags and its one-line rows, and
// a save changes only the lines an edit changed.
//
// The rules of the merge:
//   1. Elements of the document are matched with those of the text child
//      list by child list: first the ones equal in every respect (kept as
//      they were written), then, between those, the ones of the same name
//      and id (rewritten in place, attributes in the document's order:
//      changed attributes get their new value where the old one stood,
//      removed ones go with the space before them, new ones are set apart
//      as the last one is, on a line of their own when it stands on one).
//   2. An element of the text that the document lacks goes with the space
//      before it, so a deleted line leaves no blank line.
//   3. A new element is written as the file writes its siblings: one
//      element to a line, indented as they are (a child one unit deeper,
//      the unit being the file's own, a tab or spaces), its children each on
//      a line of their own, attributes in the document's order; but on one
//      line when its siblings of that name are written on one line.
//   4. The declaration is the writer's own, as SaveXML gives it; what
//      follows the root element is kept, the last line ending with a
//      line break.
// The result is parsed again and compared with the document; the merge is
// refused (0) whenever the two differ, and for text it does not read
// (another encoding than UTF-8, a document type declaration, an entity
// other than the predefined ones), so the caller falls back to the plain
// serialisation.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstddef>

class Cy_XmlDoc;

// 1 and out the document's UTF-8 text laid out as previous (the bytes of
// the file, a byte-order mark allowed); 0 and out untouched when previous
// cannot serve. earlier, when given, is an older text of the same file
// (the one an editing session started from): an element previous lacks
// but earlier holds as the document has it (an edit undone after a save)
// is written as earlier wrote it; an earlier text that cannot be read is
// left out.
int CyXml_SaveKeepingLayout(const Cy_XmlDoc& document, const char* previous, size_t length, Cy_XString& out,
                            const char* earlier = nullptr, size_t earlierLength = 0);
