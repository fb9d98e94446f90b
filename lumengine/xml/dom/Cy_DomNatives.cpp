// The bodies of the fifty XML DOM natives both script hosts register: a
// parse into a document object, serialisation, the last error, XML
// escaping, and one thin bridge per DOM operation. Nodes cross into script
// only as wrappers: every call that yields a node makes a new DOM object
// and a wrapper owning it, and a node argument is the DOM object its
// wrapper holds. An argument that holds no DOM object, or one of another
// kind than the call needs, gives the call's neutral answer (null, "",
// false, 0) and changes nothing.
#include "lumengine/xml/dom/Cy_DomNatives.h"

#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomDocumentType.h"
#include "lumengine/xml/dom/Cy_DomElement.h"
#include "lumengine/xml/dom/Cy_DomError.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <memory>

namespace lumrt {

namespace {

using Args = Cy_DomNativeArgs;

// The argument goes through script's own string conversion, so a number or an object arrives as
// its text. An index past the last argument reads as undefined and gives the text "undefined", not
// an empty one, which is why calls with an optional argument look at args.Length() first.
Cy_XString Text(const Args& args, int index)
{
    v8::String::Value units(args.GetIsolate(), args[index]);
    // Null when the conversion itself failed, as it does for a Symbol or a toString that throws;
    // the call then goes on with an empty text.
    if (!*units)
        return Cy_XString();
    return Cy_XString(reinterpret_cast<const char16_t*>(*units), units.length());
}

// A missing or non-numeric argument reads 0 and a fraction is cut, 3.9 giving 3. Negative numbers
// pass through, so range checks are left to the DOM call that gets the number.
int32_t Int(const Args& args, int index)
{
    return args[index]->Int32Value(args.GetIsolate()->GetCurrentContext()).FromMaybe(0);
}

// The text with its own length (embedded zero units kept), made in the
// calling isolate.
void ReturnText(const Args& args, const Cy_XString& text)
{
    // Stays unset when V8 refuses a text of that length; that case and an empty text share the
    // answer "".
    v8::Local<v8::String> value;
    if (text.IsEmpty() ||
        !v8::String::NewFromTwoByte(args.GetIsolate(), reinterpret_cast<const uint16_t*>(text.GetString()),
                                    v8::NewStringType::kNormal, text.GetLength())
             .ToLocal(&value))
        return args.GetReturnValue().SetEmptyString();
    args.GetReturnValue().Set(value);
}

// The pointer is borrowed from the wrapper and must not be released here. Null covers both an
// argument without a wrapped object and a wrapped object that is no DOM node, since FromObject
// casts dynamically.
Cy_DomNode* NodeArg(const Args& args, int index)
{
    return Cy_DomNode::FromObject(Cy_ScriptUtil::GetWrapObject(args[index]));
}

Cy_DomElement* ElementArg(const Args& args, int index)
{
    return Cy_DomElement::FromObject(Cy_ScriptUtil::GetWrapObject(args[index]));
}

Cy_DomContentNode* ContentArg(const Args& args, int index)
{
    return Cy_DomContentNode::FromObject(Cy_ScriptUtil::GetWrapObject(args[index]));
}

Cy_DomDocument* DocumentArg(const Args& args, int index)
{
    return Cy_DomDocument::FromObject(Cy_ScriptUtil::GetWrapObject(args[index]));
}

// A new wrapper owning node; null for none (a node no wrapper could take
// is released).
void ReturnNode(const Args& args, Cy_DomNode* node)
{
    // The caller hands over its reference to node and must not use node after this call.
    if (!node)
        return args.GetReturnValue().SetNull();
    v8::Local<v8::Object> wrapped = Cy_ScriptUtil::MakeWrapObject(node);
    // No wrapper exists to let go of the node object later, so its reference is given back here;
    // otherwise the object would keep its hold on the node record for good.
    if (wrapped.IsEmpty()) {
        node->Release();
        return args.GetReturnValue().SetNull();
    }
    args.GetReturnValue().Set(wrapped);
}

// The changes answer with one of their own arguments, or null when the
// DOM refused.
void ReturnArgument(const Args& args, const Cy_DomNode* done, int index)
{
    // The pointer is tested and not returned. Script gets back the very wrapper it passed in, so
    // the answer is identical (===) to the argument and no second wrapper is made.
    if (done)
        args.GetReturnValue().Set(args[index]);
    else
        args.GetReturnValue().SetNull();
}

v8::Local<v8::Array> ReturnArray(const Args& args)
{
    // Set as the result before it is filled: both handles name one array, so entries added later
    // are seen by script, and a caller that returns early answers with an empty array instead of
    // undefined.
    v8::Local<v8::Array> array = v8::Array::New(args.GetIsolate());
    args.GetReturnValue().Set(array);
    return array;
}

// The navigation calls share one shape: a node in, a related node out.
template <Cy_DomNode* (Cy_DomNode::*Step)() const>
void Navigate(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // A step that finds nothing, such as the next sibling of a last child, gives null just as a
    // missing node does.
    ReturnNode(args, node ? (node->*Step)() : nullptr);
}

// The creation calls: a document and a name or text in, the new node out.
template <typename Node, Node* (Cy_DomDocument::*Make)(const Cy_XString&) const>
void Create(const Args& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    // The text is converted only when there is a document, so a wrong first argument runs no
    // script conversion.
    ReturnNode(args, doc ? (doc->*Make)(Text(args, 1)) : nullptr);
}

}  // namespace

void CyNative_parseXMLDocument(const Cy_DomNativeArgs& args)
{
    Cy_DomDocument* doc = new Cy_DomDocument;
    // The text comes from script and has no file, so a fixed name is passed along with it. A
    // result other than 0 counts as failure, and the document object, which no wrapper owns yet,
    // is released before null is answered.
    if (doc->LoadXml(Cy_XString(u"noname.xml"), Text(args, 0)) != 0) {
        doc->Release();
        return args.GetReturnValue().SetNull();
    }
    ReturnNode(args, doc);
}

void CyNative_documentToXml(const Cy_DomNativeArgs& args)
{
    // Any DOM node will do, not just a document: an element gives the markup of its own subtree.
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_XString out;
    if (node && node->SaveXml(out, Cy_XString(u"utf-8")))
        return ReturnText(args, out);
    args.GetReturnValue().SetEmptyString();
}

void CyNative_getLastXmlError(const Cy_DomNativeArgs& args)
{
    // The error arrives as an object the caller owns, and the unique_ptr frees it on each way out.
    std::unique_ptr<Cy_DomError> error(Cy_DomDocument::GetLastXmlError());
    if (!error)
        return args.GetReturnValue().SetNull();
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Object> out = v8::Object::New(isolate);
    const auto put = [&](const char* name, v8::Local<v8::Value> value) {
        out->Set(context, v8::String::NewFromUtf8(isolate, name).ToLocalChecked(), value).FromMaybe(false);
    };
    // The file and the message are left off when empty and then read as undefined in script; line
    // and column are there in every case, 0 included.
    if (!error->m_file.IsEmpty())
        put("file", Cy_ScriptUtil::XStringToV8Value(error->m_file));
    put("line", v8::Integer::New(isolate, error->m_line));
    put("column", v8::Integer::New(isolate, error->m_column));
    if (!error->m_message.IsEmpty())
        put("message", Cy_ScriptUtil::XStringToV8Value(error->m_message));
    args.GetReturnValue().Set(out);
}

void CyNative_encodeXml(const Cy_DomNativeArgs& args) { ReturnText(args, Text(args, 0).XmlEncode()); }
void CyNative_decodeXml(const Cy_DomNativeArgs& args) { ReturnText(args, Text(args, 0).XmlDecode()); }

void CyNative_xmlGetNodeType(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // Here -1 means that the argument held no DOM object. An object whose node libxml2 has freed
    // answers 0 from GetNodeType, so script can tell the two apart.
    args.GetReturnValue().Set(node ? node->GetNodeType() : -1);
}

void CyNative_xmlGetNodeName(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNodeName() : Cy_XString());
}

void CyNative_xmlGetNodeValue(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNodeValue() : Cy_XString());
}

void CyNative_xmlSetNodeValue(const Cy_DomNativeArgs& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNodeValue(Text(args, 1));
}

void CyNative_xmlGetChildNodes(const Cy_DomNativeArgs& args)
{
    v8::Local<v8::Array> array = ReturnArray(args);
    if (Cy_DomNode* node = NodeArg(args, 0))
        (void)node->GetChildNodes(array);
}

// The first child of whatever kind, text and comments included, not the first element.
void CyNative_xmlGetFirstNode(const Cy_DomNativeArgs& args)
{
    Navigate<&Cy_DomNode::GetFirstChild>(args);
}

void CyNative_xmlGetLastChildNode(const Cy_DomNativeArgs& args)
{
    Navigate<&Cy_DomNode::GetLastChild>(args);
}

void CyNative_xmlGetNextSiblingNode(const Cy_DomNativeArgs& args)
{
    Navigate<&Cy_DomNode::GetNextSibling>(args);
}

void CyNative_xmlGetPrevSiblingNode(const Cy_DomNativeArgs& args)
{
    Navigate<&Cy_DomNode::GetPrevSibling>(args);
}

void CyNative_xmlGetParentNode(const Cy_DomNativeArgs& args)
{
    Navigate<&Cy_DomNode::GetParent>(args);
}

void CyNative_xmlGetDocType(const Cy_DomNativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnNode(args, doc ? doc->GetDocType() : nullptr);
}

void CyNative_xmlGetDocumentElement(const Cy_DomNativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnNode(args, doc ? doc->GetDocumentElement() : nullptr);
}

void CyNative_xmlGetDocumentURI(const Cy_DomNativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnText(args, doc ? doc->GetDocumentURI() : Cy_XString());
}

void CyNative_xmlGetElementsByTagName(const Cy_DomNativeArgs& args)
{
    v8::Local<v8::Array> array = ReturnArray(args);
    Cy_DomNode* node = NodeArg(args, 0);
    if (!node)
        return;
    // Script passes the name before the namespace argument and the DOM call takes them the other
    // way round, so argument 2 goes first. The count decides, not the value: an explicit undefined
    // as third argument is searched for as the text "undefined".
    if (args.Length() >= 3)
        (void)node->GetElementsByTagNameNS(Text(args, 2), Text(args, 1), array);
    else
        (void)node->GetElementsByTagName(Text(args, 1), array);
}

void CyNative_xmlHasChildNodes(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // The && turns the DOM's int into a bool, so script gets true or false rather than 1 or 0.
    args.GetReturnValue().Set(node && node->HasChildNodes());
}

void CyNative_xmlGetNamespaceURI(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNamespaceURI() : Cy_XString());
}

void CyNative_xmlSetNamespaceURI(const Cy_DomNativeArgs& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNamespaceURI(Text(args, 1));
}

void CyNative_xmlGetPrefix(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNamespacePrefix() : Cy_XString());
}

void CyNative_xmlSetPrefix(const Cy_DomNativeArgs& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNamespacePrefix(Text(args, 1));
}

void CyNative_xmlLookupNamespaceURI(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->LookupNamespaceURI(Text(args, 1)) : Cy_XString());
}

void CyNative_xmlLookupPrefix(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->LookupPrefix(Text(args, 1)) : Cy_XString());
}

void CyNative_xmlAppendChild(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    // The child's wrapper is answered even when libxml2 merged a text into its neighbour; the
    // object behind that wrapper then stands on no node.
    ReturnArgument(args, node && child ? node->AppendChild(child) : nullptr, 1);
}

void CyNative_xmlCloneNode(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // Script truthiness decides: a missing argument makes a shallow copy, while a non-empty
    // string, "0" included, makes a deep one.
    ReturnNode(args, node ? node->CloneNode(args[1]->BooleanValue(args.GetIsolate()) ? 1 : 0) : nullptr);
}

void CyNative_xmlInsertBefore(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    Cy_DomNode* before = NodeArg(args, 2);
    // InsertBefore gives a new object where the other tree changes give back their argument, so it
    // is held here and let go after the test. All three nodes are needed: a null reference node
    // answers null and does not append.
    Cy_ObjectPtrT<Cy_DomNode> placed(node && child && before ? node->InsertBefore(child, before) : nullptr);
    ReturnArgument(args, placed.Get(), 1);
}

void CyNative_xmlRemoveChild(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    ReturnArgument(args, node && child ? node->RemoveChild(child) : nullptr, 1);
}

void CyNative_xmlReplaceChild(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    Cy_DomNode* old = NodeArg(args, 2);
    // Argument 2 is the node taken out, so script gets the old node back, not the one put in its
    // place.
    ReturnArgument(args, node && child && old ? node->ReplaceChild(child, old) : nullptr, 2);
}

void CyNative_xmlHasAttributes(const Cy_DomNativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    args.GetReturnValue().Set(node && node->HasAttributes());
}

void CyNative_xmlGetAttributes(const Cy_DomNativeArgs& args)
{
    v8::Local<v8::Array> array = ReturnArray(args);
    if (Cy_DomElement* element = ElementArg(args, 0))
        (void)element->GetAttributes(array);
}

// The namespace forms are chosen by the argument count alone.
void CyNative_xmlGetAttribute(const Cy_DomNativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    // No result is set here or for an absent attribute, so script reads undefined, which keeps a
    // missing attribute apart from one whose value is the empty string.
    if (!element)
        return;
    // Converted once and kept, as both the test and the read need it; a second conversion could
    // run a script toString again.
    const Cy_XString name = Text(args, 1);
    if (args.Length() >= 3) {
        const Cy_XString uri = Text(args, 2);
        if (element->HasAttributeNS(uri, name))
            ReturnText(args, element->GetAttributeNS(uri, name));
    } else if (element->HasAttribute(name)) {
        ReturnText(args, element->GetAttribute(name));
    }
}

void CyNative_xmlHasAttribute(const Cy_DomNativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return args.GetReturnValue().Set(false);
    const Cy_XString name = Text(args, 1);
    args.GetReturnValue().Set(args.Length() >= 3 ? element->HasAttributeNS(Text(args, 2), name) != 0
                                                 : element->HasAttribute(name) != 0);
}

void CyNative_xmlRemoveAttribute(const Cy_DomNativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    if (args.Length() >= 3)
        element->RemoveAttributeNS(Text(args, 2), Text(args, 1));
    else
        element->RemoveAttribute(Text(args, 1));
}

void CyNative_xmlRemoveAttributeNode(const Cy_DomNativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    Cy_DomNode* attribute = NodeArg(args, 1);
    ReturnArgument(args, element && attribute ? element->RemoveAttributeNode(attribute) : nullptr, 1);
}

void CyNative_xmlSetAttribute(const Cy_DomNativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    // Script passes the URI last and the DOM takes it first: (element, "a", "1", "urn:x") becomes
    // SetAttributeNS("urn:x", "a", "1").
    if (args.Length() >= 4)
        element->SetAttributeNS(Text(args, 3), Text(args, 1), Text(args, 2));
    else
        element->SetAttribute(Text(args, 1), Text(args, 2));
}

void CyNative_xmlSetAttributeNode(const Cy_DomNativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    Cy_DomNode* attribute = NodeArg(args, 1);
    // Script gets the attribute it passed, not one of the same name that this call may have
    // replaced.
    ReturnArgument(args, element && attribute ? element->SetAttributeNode(attribute) : nullptr, 1);
}

void CyNative_xmlGetContentsLength(const Cy_DomNativeArgs& args)
{
    Cy_DomContentNode* node = ContentArg(args, 0);
    args.GetReturnValue().Set(node ? int32_t(node->GetContentLength()) : 0);
}

void CyNative_xmlAppendContentsData(const Cy_DomNativeArgs& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->AppendData(Text(args, 1));
}

void CyNative_xmlDeleteContentsData(const Cy_DomNativeArgs& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->DeleteData(Int(args, 1), Int(args, 2));
}

void CyNative_xmlInsertContentsData(const Cy_DomNativeArgs& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->InsertData(Int(args, 1), Text(args, 2));
}

void CyNative_xmlReplaceContentsData(const Cy_DomNativeArgs& args)
{
    // The order is offset, count, text. A missing count reads 0, but a missing text reads
    // "undefined".
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->ReplaceData(Int(args, 1), Int(args, 2), Text(args, 3));
}

void CyNative_xmlSplitContentsText(const Cy_DomNativeArgs& args)
{
    Cy_DomContentNode* node = ContentArg(args, 0);
    ReturnNode(args, node ? node->SplitText(Int(args, 1)) : nullptr);
}

void CyNative_xmlCreateAttribute(const Cy_DomNativeArgs& args)
{
    // The first template argument must be the exact return type of the creating method, since a
    // pointer to member is not converted there: Cy_DomNode for attributes and elements,
    // Cy_DomContentNode for the text kinds.
    Create<Cy_DomNode, &Cy_DomDocument::CreateAttribute>(args);
}

void CyNative_xmlCreateCDATASection(const Cy_DomNativeArgs& args)
{
    Create<Cy_DomContentNode, &Cy_DomDocument::CreateCDATASection>(args);
}

void CyNative_xmlCreateComment(const Cy_DomNativeArgs& args)
{
    Create<Cy_DomContentNode, &Cy_DomDocument::CreateComment>(args);
}

void CyNative_xmlCreateElement(const Cy_DomNativeArgs& args)
{
    Create<Cy_DomNode, &Cy_DomDocument::CreateElement>(args);
}

void CyNative_xmlCreateTextNode(const Cy_DomNativeArgs& args)
{
    Create<Cy_DomContentNode, &Cy_DomDocument::CreateTextNode>(args);
}

}  // namespace lumrt
