// The fifty document natives of the script object, over the runtime's DOM
// classes: the same names, order and answers as the script module's, for
// the definition converters of the script program. Nodes cross into
// script only as wrappers: every call that yields a node makes a new DOM
// object and a wrapper owning it. An argument that holds no DOM object, or
// one of another kind than the call needs, gives the call's neutral
// answer (null, "", false, 0) and changes nothing.
#include "Cy_MinifyScript.h"

#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomDocumentType.h"
#include "lumengine/xml/dom/Cy_DomElement.h"
#include "lumengine/xml/dom/Cy_DomError.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <memory>

namespace lumrt {

namespace {

using Args = v8::FunctionCallbackInfo<v8::Value>;

Cy_XString Text(const Args& args, int index)
{
    v8::String::Value units(args.GetIsolate(), args[index]);
    if (!*units)
        return Cy_XString();
    return Cy_XString(reinterpret_cast<const char16_t*>(*units), units.length());
}

int32_t Int(const Args& args, int index)
{
    return args[index]->Int32Value(args.GetIsolate()->GetCurrentContext()).FromMaybe(0);
}

void ReturnText(const Args& args, const Cy_XString& text)
{
    args.GetReturnValue().Set(Cy_ScriptUtil::XStringToV8Value(text));
}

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
    if (!node)
        return args.GetReturnValue().SetNull();
    v8::Local<v8::Object> wrapped = Cy_ScriptUtil::MakeWrapObject(node);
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
    if (done)
        args.GetReturnValue().Set(args[index]);
    else
        args.GetReturnValue().SetNull();
}

v8::Local<v8::Array> ReturnArray(const Args& args)
{
    v8::Local<v8::Array> array = v8::Array::New(args.GetIsolate());
    args.GetReturnValue().Set(array);
    return array;
}

void ParseXMLDocument(const Args& args)
{
    Cy_DomDocument* doc = new Cy_DomDocument;
    if (doc->LoadXml(Cy_XString(u"noname.xml"), Text(args, 0)) != 0) {
        doc->Release();
        return args.GetReturnValue().SetNull();
    }
    ReturnNode(args, doc);
}

void DocumentToXml(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_XString out;
    if (node && node->SaveXml(out, Cy_XString(u"utf-8")))
        return ReturnText(args, out);
    args.GetReturnValue().SetEmptyString();
}

void GetLastXmlError(const Args& args)
{
    std::unique_ptr<Cy_DomError> error(Cy_DomDocument::GetLastXmlError());
    if (!error)
        return args.GetReturnValue().SetNull();
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Object> out = v8::Object::New(isolate);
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

void EncodeXml(const Args& args) { ReturnText(args, Text(args, 0).XmlEncode()); }
void DecodeXml(const Args& args) { ReturnText(args, Text(args, 0).XmlDecode()); }

void GetNodeType(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    args.GetReturnValue().Set(node ? node->GetNodeType() : -1);
}

void GetNodeName(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNodeName() : Cy_XString());
}

void GetNodeValue(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNodeValue() : Cy_XString());
}

void SetNodeValue(const Args& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNodeValue(Text(args, 1));
}

void GetChildNodes(const Args& args)
{
    v8::Local<v8::Array> array = ReturnArray(args);
    if (Cy_DomNode* node = NodeArg(args, 0))
        (void)node->GetChildNodes(array);
}

// The navigation calls share one shape: a node in, a related node out.
template <Cy_DomNode* (Cy_DomNode::*Step)() const>
void Navigate(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnNode(args, node ? (node->*Step)() : nullptr);
}

void GetDocType(const Args& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnNode(args, doc ? doc->GetDocType() : nullptr);
}

void GetDocumentElement(const Args& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnNode(args, doc ? doc->GetDocumentElement() : nullptr);
}

void GetDocumentURI(const Args& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnText(args, doc ? doc->GetDocumentURI() : Cy_XString());
}

void GetElementsByTagName(const Args& args)
{
    v8::Local<v8::Array> array = ReturnArray(args);
    Cy_DomNode* node = NodeArg(args, 0);
    if (!node)
        return;
    if (args.Length() >= 3)
        (void)node->GetElementsByTagNameNS(Text(args, 2), Text(args, 1), array);
    else
        (void)node->GetElementsByTagName(Text(args, 1), array);
}

void HasChildNodes(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    args.GetReturnValue().Set(node && node->HasChildNodes());
}

void GetNamespaceURI(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNamespaceURI() : Cy_XString());
}

void SetNamespaceURI(const Args& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNamespaceURI(Text(args, 1));
}

void GetPrefix(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->GetNamespacePrefix() : Cy_XString());
}

void SetPrefix(const Args& args)
{
    if (Cy_DomNode* node = NodeArg(args, 0))
        node->SetNamespacePrefix(Text(args, 1));
}

void LookupNamespaceURI(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->LookupNamespaceURI(Text(args, 1)) : Cy_XString());
}

void LookupPrefix(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnText(args, node ? node->LookupPrefix(Text(args, 1)) : Cy_XString());
}

void AppendChild(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    ReturnArgument(args, node && child ? node->AppendChild(child) : nullptr, 1);
}

void CloneNode(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    ReturnNode(args, node ? node->CloneNode(args[1]->BooleanValue(args.GetIsolate()) ? 1 : 0) : nullptr);
}

void InsertBefore(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    Cy_DomNode* before = NodeArg(args, 2);
    Cy_ObjectPtrT<Cy_DomNode> placed(node && child && before ? node->InsertBefore(child, before) : nullptr);
    ReturnArgument(args, placed.Get(), 1);
}

void RemoveChild(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    ReturnArgument(args, node && child ? node->RemoveChild(child) : nullptr, 1);
}

void ReplaceChild(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    Cy_DomNode* child = NodeArg(args, 1);
    Cy_DomNode* old = NodeArg(args, 2);
    ReturnArgument(args, node && child && old ? node->ReplaceChild(child, old) : nullptr, 2);
}

void HasAttributes(const Args& args)
{
    Cy_DomNode* node = NodeArg(args, 0);
    args.GetReturnValue().Set(node && node->HasAttributes());
}

void GetAttributes(const Args& args)
{
    v8::Local<v8::Array> array = ReturnArray(args);
    if (Cy_DomElement* element = ElementArg(args, 0))
        (void)element->GetAttributes(array);
}

// The namespace forms are chosen by the argument count alone.
void GetAttribute(const Args& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    const Cy_XString name = Text(args, 1);
    if (args.Length() >= 3) {
        const Cy_XString uri = Text(args, 2);
        if (element->HasAttributeNS(uri, name))
            ReturnText(args, element->GetAttributeNS(uri, name));
    } else if (element->HasAttribute(name)) {
        ReturnText(args, element->GetAttribute(name));
    }
}

void HasAttribute(const Args& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return args.GetReturnValue().Set(false);
    const Cy_XString name = Text(args, 1);
    args.GetReturnValue().Set(args.Length() >= 3 ? element->HasAttributeNS(Text(args, 2), name) != 0
                                                 : element->HasAttribute(name) != 0);
}

void RemoveAttribute(const Args& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    if (args.Length() >= 3)
        element->RemoveAttributeNS(Text(args, 2), Text(args, 1));
    else
        element->RemoveAttribute(Text(args, 1));
}

void RemoveAttributeNode(const Args& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    Cy_DomNode* attribute = NodeArg(args, 1);
    ReturnArgument(args, element && attribute ? element->RemoveAttributeNode(attribute) : nullptr, 1);
}

void SetAttribute(const Args& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    if (!element)
        return;
    if (args.Length() >= 4)
        element->SetAttributeNS(Text(args, 3), Text(args, 1), Text(args, 2));
    else
        element->SetAttribute(Text(args, 1), Text(args, 2));
}

void SetAttributeNode(const Args& args)
{
    Cy_DomElement* element = ElementArg(args, 0);
    Cy_DomNode* attribute = NodeArg(args, 1);
    ReturnArgument(args, element && attribute ? element->SetAttributeNode(attribute) : nullptr, 1);
}

void GetContentsLength(const Args& args)
{
    Cy_DomContentNode* node = ContentArg(args, 0);
    args.GetReturnValue().Set(node ? int32_t(node->GetContentLength()) : 0);
}

void AppendContentsData(const Args& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->AppendData(Text(args, 1));
}

void DeleteContentsData(const Args& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->DeleteData(Int(args, 1), Int(args, 2));
}

void InsertContentsData(const Args& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->InsertData(Int(args, 1), Text(args, 2));
}

void ReplaceContentsData(const Args& args)
{
    if (Cy_DomContentNode* node = ContentArg(args, 0))
        (void)node->ReplaceData(Int(args, 1), Int(args, 2), Text(args, 3));
}

void SplitContentsText(const Args& args)
{
    Cy_DomContentNode* node = ContentArg(args, 0);
    ReturnNode(args, node ? node->SplitText(Int(args, 1)) : nullptr);
}

// The creation calls: a document and a name or text in, the new node out.
template <typename Node, Node* (Cy_DomDocument::*Make)(const Cy_XString&) const>
void Create(const Args& args)
{
    Cy_DomDocument* doc = DocumentArg(args, 0);
    ReturnNode(args, doc ? (doc->*Make)(Text(args, 1)) : nullptr);
}

struct Binding {
    const char* name;
    v8::FunctionCallback callback;
};

// In the order the script module registers them.
const Binding kXmlNatives[] = {
    {"__parseXMLDocument", ParseXMLDocument},
    {"__documentToXml", DocumentToXml},
    {"__getLastXmlError", GetLastXmlError},
    {"__encodeXml", EncodeXml},
    {"__decodeXml", DecodeXml},
    {"__xmlGetNodeType", GetNodeType},
    {"__xmlGetNodeName", GetNodeName},
    {"__xmlGetNodeValue", GetNodeValue},
    {"__xmlSetNodeValue", SetNodeValue},
    {"__xmlGetChildNodes", GetChildNodes},
    {"__xmlGetFirstNode", Navigate<&Cy_DomNode::GetFirstChild>},
    {"__xmlGetLastChildNode", Navigate<&Cy_DomNode::GetLastChild>},
    {"__xmlGetNextSiblingNode", Navigate<&Cy_DomNode::GetNextSibling>},
    {"__xmlGetPrevSiblingNode", Navigate<&Cy_DomNode::GetPrevSibling>},
    {"__xmlGetParentNode", Navigate<&Cy_DomNode::GetParent>},
    {"__xmlGetDocType", GetDocType},
    {"__xmlGetDocumentElement", GetDocumentElement},
    {"__xmlGetDocumentURI", GetDocumentURI},
    {"__xmlGetElementsByTagName", GetElementsByTagName},
    {"__xmlHasChildNodes", HasChildNodes},
    {"__xmlGetNamespaceURI", GetNamespaceURI},
    {"__xmlSetNamespaceURI", SetNamespaceURI},
    {"__xmlGetPrefix", GetPrefix},
    {"__xmlSetPrefix", SetPrefix},
    {"__xmlLookupNamespaceURI", LookupNamespaceURI},
    {"__xmlLookupPrefix", LookupPrefix},
    {"__xmlAppendChild", AppendChild},
    {"__xmlCloneNode", CloneNode},
    {"__xmlInsertBefore", InsertBefore},
    {"__xmlRemoveChild", RemoveChild},
    {"__xmlReplaceChild", ReplaceChild},
    {"__xmlHasAttributes", HasAttributes},
    {"__xmlGetAttributes", GetAttributes},
    {"__xmlGetAttribute", GetAttribute},
    {"__xmlHasAttribute", HasAttribute},
    {"__xmlRemoveAttribute", RemoveAttribute},
    {"__xmlRemoveAttributeNode", RemoveAttributeNode},
    {"__xmlSetAttribute", SetAttribute},
    {"__xmlSetAttributeNode", SetAttributeNode},
    {"__xmlGetContentsLength", GetContentsLength},
    {"__xmlAppendContentsData", AppendContentsData},
    {"__xmlDeleteContentsData", DeleteContentsData},
    {"__xmlInsertContentsData", InsertContentsData},
    {"__xmlReplaceContentsData", ReplaceContentsData},
    {"__xmlSplitContentsText", SplitContentsText},
    {"__xmlCreateAttribute", Create<Cy_DomNode, &Cy_DomDocument::CreateAttribute>},
    {"__xmlCreateCDATASection", Create<Cy_DomContentNode, &Cy_DomDocument::CreateCDATASection>},
    {"__xmlCreateComment", Create<Cy_DomContentNode, &Cy_DomDocument::CreateComment>},
    {"__xmlCreateElement", Create<Cy_DomNode, &Cy_DomDocument::CreateElement>},
    {"__xmlCreateTextNode", Create<Cy_DomContentNode, &Cy_DomDocument::CreateTextNode>},
};
static_assert(std::size(kXmlNatives) == 50);

}  // namespace

void MinifyRegisterXmlNatives(v8::Isolate* isolate, v8::Local<v8::ObjectTemplate> target)
{
    for (const Binding& binding : kXmlNatives)
        target->Set(v8::String::NewFromUtf8(isolate, binding.name).ToLocalChecked(),
                    v8::FunctionTemplate::New(isolate, binding.callback));
}

}  // namespace lumrt
