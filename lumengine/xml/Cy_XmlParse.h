// The runtime's one way into libxml2's parser. Every XML text the runtime
// reads (the document wrapper's loads, the script DOM's) comes from outside
// and goes through CyXmlReadMemory: no network, no entity substitution, no
// DTD loading, defaulting or validation, whatever libxml2's process-wide
// defaults say, and blank-only text dropped by the parse's own option
// rather than by a process-wide default. libxml2's own limits refuse entity
// expansion bombs; an element with more attributes than the ceiling is
// refused before libxml2 reads it, because libxml2's duplicate check grows
// with the square of the count.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <cstdint>

struct _xmlDoc;

namespace lumrt {

// The most attributes one element may have.
inline constexpr int32_t CY_XML_ATTRIBUTE_LIMIT = 1024;

// Parses length bytes named url in libxml2's errors (which become the
// thread's last error, as every parse error does). The document, or null
// when the text is empty, not well-formed or refused.
LUMRT_API _xmlDoc* CyXmlReadMemory(const char* text, int length, const char* url);

}  // namespace lumrt
