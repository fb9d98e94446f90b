// How DOM node objects stay safe over a tree that libxml2 frees on its own.
//
// A node object never holds a bare node pointer: it holds a NodeRef, one
// counted record per libxml2 node shared by every object for that node.
// libxml2 tells the registry of every node it frees (its deregister hook,
// installed on each thread that makes node objects), and the record then
// forgets the node: a document reloaded or destroyed, a text node merged
// into its neighbour, an attribute replaced by one of the same name, an
// attribute's text replaced. An object whose record forgot its node acts
// as an object on no node. Declarations inside a document type are freed
// with it and forgotten at the same time.
//
// Nodes made by the create operations, and nodes unlinked from the tree,
// belong to no tree and libxml2 would never free them: they are watched,
// and the owning document object frees those still unattached just before
// it frees its tree. Namespaces stay declared where their users are
// (Rescope).
#pragma once

#include <cstdint>

struct _xmlNode;
struct _xmlDoc;

namespace lumrt::dom {

struct NodeRef {
    _xmlNode* node;
    int32_t holders;
};

// The record of node (made on first use), with one more holder; null for
// a null node.
NodeRef* Acquire(_xmlNode* node);
void Release(NodeRef* ref);
// A node that may end up belonging to no tree.
void Watch(_xmlNode* node);
// Frees the watched nodes of doc that hang nowhere, then the document.
void FreeDocument(_xmlDoc* doc);
// After node was placed or taken out: the namespaces its subtree uses are
// declared in its new scope (on the node when nowhere above; a lone
// attribute's kept by its document), so that no node keeps a namespace of
// a place it left, which may go to another document and be freed there.
void Rescope(_xmlNode* node);

}  // namespace lumrt::dom
