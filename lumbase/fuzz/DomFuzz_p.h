// Shared body of the DOM parse fuzz targets. Hunts for crashes, leaks and
// use of freed libxml2 storage behind node objects: any input parses or
// fails; a parsed tree is walked through node objects, edited (moves,
// removals, clones, content changes, attribute changes), searched, and
// released while objects are still held, which must then answer empty.
#pragma once

#include "lumbase/dom/Cy_DomContentNode.h"
#include "lumbase/dom/Cy_DomDocument.h"
#include "lumbase/dom/Cy_DomElement.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace domfuzz {

inline void Check(bool ok)
{
    // Unlike assert, this stays active when NDEBUG is defined, and abort makes the fuzzer record
    // the input as a crash.
    if (!ok)
        std::abort();
}

// Installed as libxml2's external entity loader by the target's initializer, so a parse that asks
// for an outside resource ends the run instead of fetching it.
inline xmlParserInputPtr NoOutsideResource(const char*, const char*, xmlParserCtxtPtr)
{
    std::abort();
}

// Node objects in document order, at most limit of them.
inline void Collect(Cy_DomNode* node, std::vector<Cy_ObjectPtrT<Cy_DomNode>>& out, size_t limit)
{
    // An explicit stack replaces recursion, so deeply nested input cannot exhaust the call stack.
    // A null start node is popped and skipped, leaving out empty.
    std::vector<Cy_DomNode*> stack{node};
    while (!stack.empty() && out.size() < limit) {
        Cy_DomNode* at = stack.back();
        stack.pop_back();
        if (!at)
            continue;
        out.emplace_back(at);
        Cy_ObjectPtrT<Cy_DomNodeArrayObject> children(at->GetChilds());
        // Pushing the last child first makes the first child pop next: for children A and B, A's
        // whole subtree is collected before B. A null list starts i at -1 and skips the loop.
        for (int i = children ? children->GetCount() - 1 : -1; i >= 0; --i)
            stack.push_back(static_cast<Cy_DomNode*>(children->GetObjectAt(i)));
    }
}

inline void Exercise(const uint8_t* data, size_t size, const char* mimeType)
{
    // The lower bound also keeps the read of data[0] below valid.
    if (size < 1 || size > 32768)
        return;
    const Cy_XString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // Declared outside the block so these references outlive the parser and both documents, which
    // the final loop depends on.
    std::vector<Cy_ObjectPtrT<Cy_DomNode>> held;
    {
        Cy_ObjectPtrT<Cy_DomParser> parser(new Cy_DomParser);
        Cy_ObjectPtrT<Cy_DomDocument> doc(parser->ParseFromString(text, Cy_XString(mimeType)));
        if (!doc)
            return;
        // A second document that nodes move into and out of.
        Cy_ObjectPtrT<Cy_DomDocument> second(parser->ParseFromString(Cy_XString("<t xmlns:x='urn:x'><x:u/></t>"),
                                                                    Cy_XString("text/xml")));
        Check(second && second->GetDocumentElement());
        // Gathered once before any edit and never resized, so indices stay valid while the tree
        // changes. Without a root element held stays empty, and the loop with its modulo by
        // held.size() never runs.
        Collect(doc->GetDocumentElement(), held, 400);
        const uint8_t seed = data[0];
        for (size_t i = 0; i < held.size(); ++i) {
            Cy_DomNode* node = held[i];
            node->GetNodeName();
            node->GetNodeValue();
            node->GetNamespaceURI();
            node->GetNodePath();
            if (i % 7 == 0)
                node->GetNodeSource();
            // With 10 nodes, seed 2 and i 5, other is held[157 % 10], the eighth node, and the
            // action is 7 % 9, setting text. other may be node itself, its ancestor or a stranger,
            // so edits can be impossible ones; their results are ignored.
            Cy_DomNode* other = held[(i * 31 + seed) % held.size()];
            switch ((i + seed) % 9) {
            case 0:
                node->AppendChild(other);
                break;
            case 1:
                node->InsertBefore(other, held[(i + 1) % held.size()]);
                break;
            case 2:
                node->RemoveChild(other);
                break;
            case 3:
                node->ReplaceChild(other, held[(i + 3) % held.size()]);
                break;
            case 4: {
                Cy_ObjectPtr copy(node->CloneNode(i % 2 == 0));
                break;
            }
            case 5:
                // held mixes node kinds, so the type test must precede the static_cast.
                if (node->IsInstanceOf(Cy_DomContentNode::_TypeCode())) {
                    auto* content = static_cast<Cy_DomContentNode*>(node);
                    Cy_ObjectPtr tail(content->SplitText(1));
                    content->InsertData(0, Cy_XString("x"));
                }
                break;
            case 6:
                if (node->IsInstanceOf(Cy_DomElement::_TypeCode())) {
                    auto* element = static_cast<Cy_DomElement*>(node);
                    // The attribute map stays held while attributes are added and removed beneath
                    // it.
                    Cy_ObjectPtr map(element->GetAttributes());
                    element->SetAttribute(Cy_XString("id"), Cy_XString("v"));
                    element->RemoveAttribute(Cy_XString("class"));
                }
                break;
            case 7:
                if (i % 5 == 0)
                    node->SetTextContent(Cy_XString("t&amp;"));
                break;
            default:
                // With seed 2, i 6 runs the path search, while i 15 moves the second document's
                // root into this tree.
                if (i % 2 == 0) {
                    Cy_ObjectPtr list(doc->GetElementsByTagPath(Cy_XString("*[1]")));
                } else if (i % 3 == 0) {
                    node->AppendChild(second->GetDocumentElement());
                } else {
                    // The branch above may already have taken the root away, so it can be null
                    // here.
                    if (Cy_DomElement* root = second->GetDocumentElement())
                        root->AppendChild(node);
                }
                break;
            }
        }
        Cy_ObjectPtr all(doc->GetElementsByTagName(Cy_XString("*")));
        doc->GetElementById(Cy_XString("*"));
    }
    // The document is gone: every held object answers empty.
    for (const Cy_ObjectPtrT<Cy_DomNode>& node : held) {
        // Nodes moved into the second document are covered too, since it ended with the same
        // block. DOM node types start at 1, so 0 means no node.
        Check(node->GetNodeType() == 0);
        Check(node->GetParent() == nullptr);
    }
}

}  // namespace domfuzz
