// The fifty document natives of the script object, for the definition
// converters of the script program: the runtime's own set
// (lumengine/xml/dom/Cy_DomNatives.h), under the same names and in the
// same order as the script module registers them.
#include "Cy_MinifyScript.h"

#include "lumengine/xml/dom/Cy_DomNatives.h"

#include <iterator>

namespace lumrt {

namespace {

// Adds a fixed table of name and callback pairs to a V8 object template, so that objects made from
// the template carry the document functions. The table is constant data checked for its size at
// compile time, and MinifyRegisterXmlNatives walks it once from front to back, turning each pair
// into a string key and a function template. No state is kept here: the isolate and the target
// template belong to the caller, and the callbacks themselves are defined with the runtime's DOM
// classes.
struct Binding {
    // The property name as script sees it, a literal that lives for the whole run. V8 makes its
    // own string from it at registration.
    const char* name;
    // A plain function pointer with no data attached, so a callback gets what it needs from its
    // call arguments and the isolate.
    v8::FunctionCallback callback;
};

// In the order the script module registers them.
const Binding kXmlNatives[] = {
    {"__parseXMLDocument", CyNative_parseXMLDocument},
    {"__documentToXml", CyNative_documentToXml},
    {"__getLastXmlError", CyNative_getLastXmlError},
    {"__encodeXml", CyNative_encodeXml},
    {"__decodeXml", CyNative_decodeXml},
    {"__xmlGetNodeType", CyNative_xmlGetNodeType},
    {"__xmlGetNodeName", CyNative_xmlGetNodeName},
    {"__xmlGetNodeValue", CyNative_xmlGetNodeValue},
    {"__xmlSetNodeValue", CyNative_xmlSetNodeValue},
    {"__xmlGetChildNodes", CyNative_xmlGetChildNodes},
    {"__xmlGetFirstNode", CyNative_xmlGetFirstNode},
    {"__xmlGetLastChildNode", CyNative_xmlGetLastChildNode},
    {"__xmlGetNextSiblingNode", CyNative_xmlGetNextSiblingNode},
    {"__xmlGetPrevSiblingNode", CyNative_xmlGetPrevSiblingNode},
    {"__xmlGetParentNode", CyNative_xmlGetParentNode},
    {"__xmlGetDocType", CyNative_xmlGetDocType},
    {"__xmlGetDocumentElement", CyNative_xmlGetDocumentElement},
    {"__xmlGetDocumentURI", CyNative_xmlGetDocumentURI},
    {"__xmlGetElementsByTagName", CyNative_xmlGetElementsByTagName},
    {"__xmlHasChildNodes", CyNative_xmlHasChildNodes},
    {"__xmlGetNamespaceURI", CyNative_xmlGetNamespaceURI},
    {"__xmlSetNamespaceURI", CyNative_xmlSetNamespaceURI},
    {"__xmlGetPrefix", CyNative_xmlGetPrefix},
    {"__xmlSetPrefix", CyNative_xmlSetPrefix},
    {"__xmlLookupNamespaceURI", CyNative_xmlLookupNamespaceURI},
    {"__xmlLookupPrefix", CyNative_xmlLookupPrefix},
    {"__xmlAppendChild", CyNative_xmlAppendChild},
    {"__xmlCloneNode", CyNative_xmlCloneNode},
    {"__xmlInsertBefore", CyNative_xmlInsertBefore},
    {"__xmlRemoveChild", CyNative_xmlRemoveChild},
    {"__xmlReplaceChild", CyNative_xmlReplaceChild},
    {"__xmlHasAttributes", CyNative_xmlHasAttributes},
    {"__xmlGetAttributes", CyNative_xmlGetAttributes},
    {"__xmlGetAttribute", CyNative_xmlGetAttribute},
    {"__xmlHasAttribute", CyNative_xmlHasAttribute},
    {"__xmlRemoveAttribute", CyNative_xmlRemoveAttribute},
    {"__xmlRemoveAttributeNode", CyNative_xmlRemoveAttributeNode},
    {"__xmlSetAttribute", CyNative_xmlSetAttribute},
    {"__xmlSetAttributeNode", CyNative_xmlSetAttributeNode},
    {"__xmlGetContentsLength", CyNative_xmlGetContentsLength},
    {"__xmlAppendContentsData", CyNative_xmlAppendContentsData},
    {"__xmlDeleteContentsData", CyNative_xmlDeleteContentsData},
    {"__xmlInsertContentsData", CyNative_xmlInsertContentsData},
    {"__xmlReplaceContentsData", CyNative_xmlReplaceContentsData},
    {"__xmlSplitContentsText", CyNative_xmlSplitContentsText},
    {"__xmlCreateAttribute", CyNative_xmlCreateAttribute},
    {"__xmlCreateCDATASection", CyNative_xmlCreateCDATASection},
    {"__xmlCreateComment", CyNative_xmlCreateComment},
    {"__xmlCreateElement", CyNative_xmlCreateElement},
    {"__xmlCreateTextNode", CyNative_xmlCreateTextNode},
};
// Stops the build when an entry is added or dropped without changing the count. It checks the
// number alone, not that a name stands beside its own callback.
static_assert(std::size(kXmlNatives) == 50);

}  // namespace

// The caller needs an open HandleScope, since each entry creates local handles. Call it before an
// object or context is made from the template: V8 does not carry later additions over to existing
// instances.
void MinifyRegisterXmlNatives(v8::Isolate* isolate, v8::Local<v8::ObjectTemplate> target)
{
    // ToLocalChecked ends the process if V8 cannot make the string, which short literals like
    // these do not run into.
    for (const Binding& binding : kXmlNatives)
        target->Set(v8::String::NewFromUtf8(isolate, binding.name).ToLocalChecked(),
                    v8::FunctionTemplate::New(isolate, binding.callback));
}

}  // namespace lumrt
