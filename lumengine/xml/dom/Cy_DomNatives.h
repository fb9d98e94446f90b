// The fifty XML DOM natives over the runtime's DOM classes, the one set
// the script module and the definition converters register under their
// own tables: each reads its arguments, calls the DOM and sets its result.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <v8.h>

namespace lumrt {

using Cy_DomNativeArgs = v8::FunctionCallbackInfo<v8::Value>;

// Takes the XML text; answers a document wrapper, or null when the parse fails.
LUMRT_API void CyNative_parseXMLDocument(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_documentToXml(const Cy_DomNativeArgs& args);
// Takes nothing; null when there is no error to report.
LUMRT_API void CyNative_getLastXmlError(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_encodeXml(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_decodeXml(const Cy_DomNativeArgs& args);
// Answers -1, not 0, for an argument that holds no DOM object.
LUMRT_API void CyNative_xmlGetNodeType(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetNodeName(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetNodeValue(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlSetNodeValue(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetChildNodes(const Cy_DomNativeArgs& args);
// This and the next four calls answer null when there is no such node, so script can loop over
// children or siblings until null.
LUMRT_API void CyNative_xmlGetFirstNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetLastChildNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetNextSiblingNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetPrevSiblingNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetParentNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetDocType(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetDocumentElement(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetDocumentURI(const Cy_DomNativeArgs& args);
// An optional third argument is matched against the elements' prefixes, "*" standing for any; the
// array is empty when nothing matches.
LUMRT_API void CyNative_xmlGetElementsByTagName(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlHasChildNodes(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetNamespaceURI(const Cy_DomNativeArgs& args);
// Binds the node to a namespace already declared in its scope; an undeclared URI changes nothing.
LUMRT_API void CyNative_xmlSetNamespaceURI(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetPrefix(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlSetPrefix(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlLookupNamespaceURI(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlLookupPrefix(const Cy_DomNativeArgs& args);
// The tree changes answer null when the DOM refuses them; this one otherwise answers the child it
// was given.
LUMRT_API void CyNative_xmlAppendChild(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlCloneNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlInsertBefore(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlRemoveChild(const Cy_DomNativeArgs& args);
// Takes the parent, the new child and the old child, and answers the old one.
LUMRT_API void CyNative_xmlReplaceChild(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlHasAttributes(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlGetAttributes(const Cy_DomNativeArgs& args);
// Gives undefined, not "", when the attribute is absent. In the four attribute calls that take a
// name, the optional URI comes last.
LUMRT_API void CyNative_xmlGetAttribute(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlHasAttribute(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlRemoveAttribute(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlRemoveAttributeNode(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlSetAttribute(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlSetAttributeNode(const Cy_DomNativeArgs& args);
// This and the next five calls act on text, CDATA, comment and processing instruction nodes; other
// nodes are left as they are.
LUMRT_API void CyNative_xmlGetContentsLength(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlAppendContentsData(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlDeleteContentsData(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlInsertContentsData(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlReplaceContentsData(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlSplitContentsText(const Cy_DomNativeArgs& args);
// The creation calls take the document first, then the name or text. The new node hangs nowhere
// until a tree change places it.
LUMRT_API void CyNative_xmlCreateAttribute(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlCreateCDATASection(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlCreateComment(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlCreateElement(const Cy_DomNativeArgs& args);
LUMRT_API void CyNative_xmlCreateTextNode(const Cy_DomNativeArgs& args);

}  // namespace lumrt
