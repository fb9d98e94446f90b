// Hunts for crashes, leaks and reads of freed nodes in the script DOM: the
// first part of each input is parsed; a document that loads must save
// into text that loads again. The second part drives tree changes, edits
// and reloads over node objects taken from the tree and from a second
// document (so that nodes move between documents), kept throughout; the
// trees are saved again at the end.
#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomElement.h"

#include "fuzz/FuzzText_p.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Quiet(void*, const char*, ...) {}

using lumrt::Cy_DomNode;
using Node = lumrt::Cy_ObjectPtrT<Cy_DomNode>;

Cy_DomNode* Pick(const std::vector<Node>& nodes, uint8_t at)
{
    return nodes.empty() ? nullptr : nodes[at % nodes.size()].Get();
}

// Counted on the way in: an object the list has no room for goes at once.
void Keep(std::vector<Node>& nodes, Node node)
{
    if (node && nodes.size() < 256)
        nodes.push_back(std::move(node));
}

void Step(lumrt::Cy_DomDocument& doc, std::vector<Node>& nodes, const uint8_t* op, const lumrt::Cy_XString& text)
{
    using namespace lumrt;
    Cy_DomNode* a = Pick(nodes, op[1]);
    Cy_DomNode* b = Pick(nodes, op[2]);
    if (!a)
        return;
    switch (op[0] % 16) {
    case 0: (void)a->AppendChild(b); break;
    case 1: Keep(nodes, a->InsertBefore(b, Pick(nodes, op[3]))); break;
    case 2: (void)a->ReplaceChild(b, Pick(nodes, op[3])); break;
    case 3: (void)a->RemoveChild(b); break;
    case 4: Keep(nodes, a->CloneNode(op[3] & 1)); break;
    case 5: Keep(nodes, doc.CreateElement(text)); break;
    case 6: Keep(nodes, doc.CreateTextNode(text)); break;
    case 7: Keep(nodes, doc.CreateAttribute(text)); break;
    case 8: static_cast<Cy_DomElement*>(a)->SetAttribute(text, text); break;
    case 9: a->SetNodeValue(text); break;
    case 10: {
        auto* content = static_cast<Cy_DomContentNode*>(a);
        if (a->GetNodeType() == 3 || a->GetNodeType() == 4 || a->GetNodeType() == 8) {
            (void)content->ReplaceData(op[3] % 8, op[1] % 8, text);
            Keep(nodes, content->SplitText(op[2] % 8));
        }
        break;
    }
    case 11: {
        Cy_DomNodeList all;
        (void)a->GetElementsByTagName(lumrt::Cy_XString(u"*"), all);
        for (size_t k = 0; k < all.size() && k < 8; ++k)
            Keep(nodes, all[k].Get());
        break;
    }
    case 12: Keep(nodes, a->GetFirstChild()); Keep(nodes, a->GetParent()); Keep(nodes, a->GetNextSibling()); break;
    case 13:
        if (a->GetNodeType() == 1) {
            Keep(nodes, static_cast<Cy_DomElement*>(a)->GetAttributeNode(text));
            (void)static_cast<Cy_DomElement*>(a)->SetAttributeNode(b);
        }
        break;
    case 14: a->SetNamespacePrefix(text); (void)a->LookupNamespaceURI(text); break;
    default: {
        Cy_XString out;
        (void)a->SaveXml(out, Cy_XString(u"utf-8"));
        if (op[3] == 0xFF)
            (void)doc.LoadXml(Cy_XString(u"noname.xml"), Cy_XString(u"<r><a/>t</r>"));
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlSetGenericErrorFunc(nullptr, Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    const fuzz::TwoParts parts = fuzz::Split(data, size);
    Cy_ObjectPtrT<Cy_DomDocument> doc(new Cy_DomDocument);
    if (doc->LoadXml(Cy_XString(u"noname.xml"), fuzz::Utf8Text(parts.first)) != 0)
        return 0;
    Cy_XString saved;
    if (doc->SaveXml(saved, Cy_XString(u"utf-8"))) {
        Cy_DomDocument again;
        if (again.LoadXml(Cy_XString(u"noname.xml"), saved) != 0)
            std::abort();
    }
    std::vector<Node> nodes;
    // The document node as a view: the nodes kept must not keep it alive.
    nodes.emplace_back(Cy_DomNode::CreateDomNodeObject(doc->GetNode()));
    Cy_DomNodeList all;
    (void)doc->GetElementsByTagName(Cy_XString(u"*"), all);
    for (size_t k = 0; k < all.size() && k < 32; ++k)
        Keep(nodes, all[k].Get());
    Cy_ObjectPtrT<Cy_DomDocument> other(new Cy_DomDocument);
    if (other->LoadXml(Cy_XString(u"noname.xml"),
                       Cy_XString(u"<o xmlns:p='urn:p'><p:q xml:id='z' a='1'>x<r/></p:q><!--c--></o>")) != 0)
        std::abort();
    nodes.emplace_back(Cy_DomNode::CreateDomNodeObject(other->GetNode()));
    Cy_DomNodeList theirs;
    (void)other->GetElementsByTagName(Cy_XString(u"*"), theirs);
    for (const auto& node : theirs) {
        Keep(nodes, node.Get());
        Keep(nodes, node->GetFirstChild());
    }
    const std::string& ops = parts.second;
    for (size_t at = 0; at + 6 <= ops.size(); at += 6) {
        const auto* op = reinterpret_cast<const uint8_t*>(ops.data() + at);
        Step(*doc, nodes, op, fuzz::Utf8Text(std::string(ops.data() + at + 4, 2)));
    }
    (void)doc->SaveXml(saved, Cy_XString(u"utf-8"));
    (void)other->SaveXml(saved, Cy_XString(u"utf-8"));
    // Objects outliving the documents read as objects on no node: their
    // trees and every node made for them went with them.
    doc.Reset();
    other.Reset();
    for (const Node& node : nodes)
        if (node->GetNodeType() != 0 || node->GetNode())
            std::abort();
    return 0;
}
