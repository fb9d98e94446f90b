// The XML DOM natives: a parse into a document object, serialisation, the
// last error, XML escaping, and one thin bridge per DOM operation. Nodes
// cross into script only as wrapper objects: every call that yields a node
// makes a new DOM object and a new wrapper owning it, and a node argument
// is the DOM object its wrapper holds. An argument that holds no DOM
// object, or one of another kind than the operation needs, gives the
// native's neutral result and changes nothing.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomDocumentType.h"
#include "lumengine/xml/dom/Cy_DomElement.h"
#include "lumengine/xml/dom/Cy_DomError.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <memory>

namespace lumrt {

namespace {

// Accepts a DOM node of any kind; the three helpers below narrow the kind. They give null when the
// argument doesn't fit, so callers test the pointer before using it, and since it still belongs to
// the script's wrapper no native here releases it.
Cy_DomNode* NodeArg(const Cy_NativeArgs& args, int index)
{
    return Cy_DomNode::FromObject(CyArgWrapper(args, index));
}

Cy_DomElement* ElementArg(const Cy_NativeArgs& args, int index)
{
    return Cy_DomElement::FromObject(CyArgWrapper(args, index));
}

Cy_DomContentNode* ContentArg(const Cy_NativeArgs& args, int index)
{
    return Cy_DomContentNode::FromObject(CyArgWrapper(args, index));
}

Cy_DomDocument* DocumentArg(const Cy_NativeArgs& args, int index)
{
    return Cy_DomDocument::FromObject(CyArgWrapper(args, index));
}

// A new wrapper owning node; null for none (a node nobody could take is
// released).
void ResultNode(const Cy_NativeArgs& args, Cy_DomNode* node)
{
    if (!node)
        return CyResultNull(args);
    // From here the wrapper answers for the node. An empty handle means no wrapper took it, so the
    // branch below has to release it or it would leak.
    v8::Local<v8::Object> wrapped = Cy_ScriptUtil::MakeWrapObject(node);
    if (wrapped.IsEmpty()) {
        node->Release();
        return CyResultNull(args);
    }
    args.GetReturnValue().Set(wrapped);
}

// For the changes that answer with one of their own arguments.
void ResultArgument(const Cy_NativeArgs& args, const Cy_DomNode* done, int index)
{
    // done is only tested, never wrapped: script gets back the very object it passed, so identity
    // holds. With index 1, a successful append of c to p answers c itself.
    if (done)
        args.GetReturnValue().Set(args[index]);
    else
        CyResultNull(args);
}

v8::Local<v8::Array> NewArray(const Cy_NativeArgs& args)
{
    v8::Local<v8::Array> array = v8::Array::New(args.GetIsolate());
    // Set as the result before it is filled. Both handles name the same array, so what callers add
    // later still shows, and a caller that returns early leaves script an empty array instead of
    // undefined.
    args.GetReturnValue().Set(array);
    return array;
}

}  // namespace

void CyNative_parseXMLDocument(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = new Cy_DomDocument;
    if (!doc)
        return CyResultNull(args);
    // LoadXml reports success as 0. On any other value the half-made document is released here,
    // since ResultNode, which would pass it to a wrapper, is never reached.
    if (doc->LoadXml(Cy_XString(u"noname.xml"), CyArgText(args, 0)) != 0) {
        doc->Release();
        return CyResultNull(args);
    }
    ResultNode(args, doc);
}

void CyNative_documentToXml(const Cy_NativeArgs& args)
{
    // Read with NodeArg and not DocumentArg, so a node other than a document gets as far as
    // SaveXml too.
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_XString out;
    // A non-zero result is success here, the reverse of LoadXml above. A failed save and a missing
    // node both end as empty text, so script can't tell them apart.
    if (node && node->SaveXml(out, Cy_XString(u"utf-8")))
        return CyResultText(args, out);
    CyResultEmptyText(args);
}

void CyNative_getLastXmlError(const Cy_NativeArgs& args)
{
    // The caller owns the error object it is given; the unique_ptr deletes it on both ways out,
    // after its strings have been turned into script values.
    std::unique_ptr<Cy_DomError> error(Cy_DomDocument::GetLastXmlError());
    if (!error)
        return CyResultNull(args);
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Object> out = v8::Object::New(isolate);
    // FromMaybe consumes the outcome of Set without acting on it: a property that can't be stored
    // is left out and the rest still go in.
    const auto put = [&](const char* name, v8::Local<v8::Value> value) {
        out->Set(context, v8::String::NewFromUtf8(isolate, name).ToLocalChecked(), value).FromMaybe(false);
    };
    if (!error->m_file.IsEmpty())
        put("file", Cy_ScriptUtil::XStringToV8Value(error->m_file));
    put("line", v8::Integer::New(isolate, error->m_line));
    put("column", v8::Integer::New(isolate, error->m_column));
    if (!error->m_message.IsEmpty())
        put("message", Cy_ScriptUtil::XStringToV8Value(error->m_message));
    args.GetReturnValue().Set(out);
}

void CyNative_encodeXml(const Cy_NativeArgs& args)
{
    CyResultText(args, CyArgText(args, 0).XmlEncode());
}

void CyNative_decodeXml(const Cy_NativeArgs& args)
{
    CyResultText(args, CyArgText(args, 0).XmlDecode());
}

void CyNative_xmlGetNodeType(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // -1 stands for an argument that holds no node, so a script should test for it before
    // comparing node types.
    CyResultInt(args, node ? node->GetNodeType() : -1);
}

void CyNative_xmlGetNodeName(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultText(args, node ? node->GetNodeName() : Cy_XString());
}

void CyNative_xmlGetNodeValue(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultText(args, node ? node->GetNodeValue() : Cy_XString());
}

// Sets no return value, so script sees undefined whether or not there was a node to change.
void CyNative_xmlSetNodeValue(const Cy_NativeArgs& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNodeValue(CyArgText(args, 1));
}

void CyNative_xmlGetChildNodes(const Cy_NativeArgs& args)
{
    // Made before the node is looked up, so that an argument without a node still answers with an
    // array a script can loop over.
    v8::Local<v8::Array> array = NewArray(args);
    if (Cy_DomNode* node = NodeArg(args, 0))
        (void)node->GetChildNodes(array);
}

void CyNative_xmlGetFirstNode(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // Asking twice for the same child gives two wrappers, so script can't use === to find out
    // whether two results are the same node.
    ResultNode(args, node ? node->GetFirstChild() : nullptr);
}

void CyNative_xmlGetLastChildNode(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ResultNode(args, node ? node->GetLastChild() : nullptr);
}

void CyNative_xmlGetNextSiblingNode(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ResultNode(args, node ? node->GetNextSibling() : nullptr);
}

void CyNative_xmlGetPrevSiblingNode(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ResultNode(args, node ? node->GetPrevSibling() : nullptr);
}

void CyNative_xmlGetParentNode(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // A null from the DOM call and a missing node argument both come out as null.
    ResultNode(args, node ? node->GetParent() : nullptr);
}

void CyNative_xmlGetDocType(const Cy_NativeArgs& args)
{
    // Only a document will do: an element passed here gives null, and its owner document is not
    // looked up.
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ResultNode(args, doc ? doc->GetDocType() : nullptr);
}

void CyNative_xmlGetDocumentElement(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ResultNode(args, doc ? doc->GetDocumentElement() : nullptr);
}

void CyNative_xmlGetDocumentURI(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    CyResultText(args, doc ? doc->GetDocumentURI() : Cy_XString());
}

void CyNative_xmlGetElementsByTagName(const Cy_NativeArgs& args)
{
    v8::Local<v8::Array> array = NewArray(args);
    Cy_DomNode* node = NodeArg(args, 0);
    if (!node)
        return;
    // Script passes node, name, uri, while the DOM call wants the uri first, hence the swapped
    // indexes. An explicit undefined as third argument still makes the length 3 and picks the
    // namespace form.
    if (args.Length() >= 3)
        (void)node->GetElementsByTagNameNS(CyArgText(args, 2), CyArgText(args, 1), array);
    else
        (void)node->GetElementsByTagName(CyArgText(args, 1), array);
}

void CyNative_xmlHasChildNodes(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultFlag(args, node && node->HasChildNodes());
}

void CyNative_xmlGetNamespaceURI(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultText(args, node ? node->GetNamespaceURI() : Cy_XString());
}

void CyNative_xmlSetNamespaceURI(const Cy_NativeArgs& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNamespaceURI(CyArgText(args, 1));
}

void CyNative_xmlGetPrefix(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultText(args, node ? node->GetNamespacePrefix() : Cy_XString());
}

void CyNative_xmlSetPrefix(const Cy_NativeArgs& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNamespacePrefix(CyArgText(args, 1));
}

void CyNative_xmlLookupNamespaceURI(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultText(args, node ? node->LookupNamespaceURI(CyArgText(args, 1)) : Cy_XString());
}

void CyNative_xmlLookupPrefix(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultText(args, node ? node->LookupPrefix(CyArgText(args, 1)) : Cy_XString());
}

void CyNative_xmlAppendChild(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    ResultArgument(args, node && child ? node->AppendChild(child) : nullptr, 1);
}

void CyNative_xmlCloneNode(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    // The clone is a different object from the argument, so it goes through ResultNode for a
    // wrapper of its own and not through ResultArgument.
    ResultNode(args, node ? node->CloneNode(CyArgFlag(args, 1) ? 1 : 0) : nullptr);
}

void CyNative_xmlInsertBefore(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    Cy_DomNode* before = NodeArg(args, 2);
    // All three nodes are required. Unlike the web DOM's insertBefore, a null reference node does
    // not append at the end: nothing moves and script gets null. The smart pointer holds the
    // result until the native returns.
    Cy_ObjectPtrT<Cy_DomNode> placed(node && child && before ? node->InsertBefore(child, before) : nullptr);
    ResultArgument(args, placed.Get(), 1);
}

void CyNative_xmlRemoveChild(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    ResultArgument(args, node && child ? node->RemoveChild(child) : nullptr, 1);
}

void CyNative_xmlReplaceChild(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    Cy_DomNode* old = NodeArg(args, 2);
    // Index 2 makes the answer the node that was replaced, not its replacement: for parent p, new
    // n and old o, script gets o back.
    ResultArgument(args, node && child && old ? node->ReplaceChild(child, old) : nullptr, 2);
}

void CyNative_xmlHasAttributes(const Cy_NativeArgs& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    CyResultFlag(args, node && node->HasAttributes());
}

void CyNative_xmlGetAttributes(const Cy_NativeArgs& args)
{
    v8::Local<v8::Array> array = NewArray(args);
    if (Cy_DomElement* element = ElementArg(args, 0))
        (void)element->GetAttributes(array);
}

// The namespace forms are chosen by the argument count alone.
void CyNative_xmlGetAttribute(const Cy_NativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    const Cy_XString name = CyArgText(args, 1);
    if (args.Length() >= 3) {
        const Cy_XString uri = CyArgText(args, 2);
        // Asking first keeps a missing attribute apart from an empty one: for an element with x=""
        // the name x gives empty text, while an absent y sets no result and reads as undefined.
        if (element->HasAttributeNS(uri, name))
            CyResultText(args, element->GetAttributeNS(uri, name));
    } else if (element->HasAttribute(name)) {
        CyResultText(args, element->GetAttribute(name));
    }
}

void CyNative_xmlHasAttribute(const Cy_NativeArgs& args)
{
    // Unlike xmlGetAttribute, a non-element gets an explicit false, so the result is a boolean in
    // each case.
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return CyResultFlag(args, false);
    const Cy_XString name = CyArgText(args, 1);
    CyResultFlag(args, args.Length() >= 3 ? element->HasAttributeNS(CyArgText(args, 2), name) != 0
                                          : element->HasAttribute(name) != 0);
}

void CyNative_xmlRemoveAttribute(const Cy_NativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    if (args.Length() >= 3)
        element->RemoveAttributeNS(CyArgText(args, 2), CyArgText(args, 1));
    else
        element->RemoveAttribute(CyArgText(args, 1));
}

void CyNative_xmlRemoveAttributeNode(const Cy_NativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    Cy_DomNode* attribute = NodeArg(args, 1);
    // NodeArg lets a node of any kind through, so it is RemoveAttributeNode's result that decides
    // between handing the argument back and null.
    ResultArgument(args, element && attribute ? element->RemoveAttributeNode(attribute) : nullptr, 1);
}

void CyNative_xmlSetAttribute(const Cy_NativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    // The uri comes last, after the value, so the namespace form starts at four arguments here,
    // not three. A call with element, name, value, uri becomes SetAttributeNS(uri, name, value).
    if (args.Length() >= 4)
        element->SetAttributeNS(CyArgText(args, 3), CyArgText(args, 1), CyArgText(args, 2));
    else
        element->SetAttribute(CyArgText(args, 1), CyArgText(args, 2));
}

void CyNative_xmlSetAttributeNode(const Cy_NativeArgs& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    Cy_DomNode* attribute = NodeArg(args, 1);
    // Script gets back the attribute it passed in, where the web DOM's setAttributeNode would
    // return the one it replaced.
    ResultArgument(args, element && attribute ? element->SetAttributeNode(attribute) : nullptr, 1);
}

void CyNative_xmlGetContentsLength(const Cy_NativeArgs& args)
{
    Cy_DomContentNode* node = ContentArg(args, 0);
    // 0 is also the length of an empty content node, so it doesn't prove that the argument was of
    // the wrong kind.
    CyResultInt(args, node ? int32_t(node->GetContentLength()) : 0);
}

void CyNative_xmlAppendContentsData(const Cy_NativeArgs& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->AppendData(CyArgText(args, 1));
}

void CyNative_xmlDeleteContentsData(const Cy_NativeArgs& args)
{
    // Both numbers go on as read from script, and the call's result is dropped, so script isn't
    // told how the deletion went. The other content changes work the same way.
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->DeleteData(CyArgInt(args, 1), CyArgInt(args, 2));
}

void CyNative_xmlInsertContentsData(const Cy_NativeArgs& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->InsertData(CyArgInt(args, 1), CyArgText(args, 2));
}

void CyNative_xmlReplaceContentsData(const Cy_NativeArgs& args)
{
    // The text is the fourth argument here but the third in xmlInsertContentsData, because a
    // second number comes before it: arguments t, 1, 2, "x" become ReplaceData(1, 2, "x").
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->ReplaceData(CyArgInt(args, 1), CyArgInt(args, 2), CyArgText(args, 3));
}

void CyNative_xmlSplitContentsText(const Cy_NativeArgs& args)
{
    Cy_DomContentNode* node = ContentArg(args, 0);
    // The node that comes back gets a new wrapper, while the one passed in stays with the wrapper
    // script already holds.
    ResultNode(args, node ? node->SplitText(CyArgInt(args, 1)) : nullptr);
}

void CyNative_xmlCreateAttribute(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    // Only the name is taken, and nothing here attaches the result: a later xmlSetAttributeNode
    // puts it on an element. The create natives below likewise leave placing the node to a call
    // such as xmlAppendChild.
    ResultNode(args, doc ? doc->CreateAttribute(CyArgText(args, 1)) : nullptr);
}

void CyNative_xmlCreateCDATASection(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ResultNode(args, doc ? doc->CreateCDATASection(CyArgText(args, 1)) : nullptr);
}

void CyNative_xmlCreateComment(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ResultNode(args, doc ? doc->CreateComment(CyArgText(args, 1)) : nullptr);
}

void CyNative_xmlCreateElement(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    // Arguments past the name are not read, so unlike the attribute natives there is no namespace
    // form to select with an extra one.
    ResultNode(args, doc ? doc->CreateElement(CyArgText(args, 1)) : nullptr);
}

void CyNative_xmlCreateTextNode(const Cy_NativeArgs& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    // The text is handed over as script gave it, with no XmlEncode on the way.
    ResultNode(args, doc ? doc->CreateTextNode(CyArgText(args, 1)) : nullptr);
}

}  // namespace lumrt
