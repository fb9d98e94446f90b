// The node-record registry and libxml2's deregister hook (see
// Cy_DomLifetime_p.h). The registry is process-wide under one lock; the
// hook returns at once while no record and no watched node exists, so
// other users of libxml2 pay one load per freed node.
#include "xml/dom/Cy_DomLifetime_p.h"

#include <libxml/globals.h>
#include <libxml/tree.h>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lumrt::dom {

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<_xmlNode*, NodeRef*> records;
    std::unordered_set<_xmlNode*> watched;
    std::atomic<size_t> tracked{0};
    xmlDeregisterNodeFunc previous = nullptr;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;  // outlives every static node object
    return *registry;
}

void ForgetLocked(Registry& r, _xmlNode* node)
{
    auto found = r.records.find(node);
    if (found != r.records.end()) {
        found->second->node = nullptr;
        r.records.erase(found);
    }
    r.watched.erase(node);
}

void OnNodeFreed(xmlNodePtr node)
{
    Registry& r = TheRegistry();
    if (node && r.tracked.load(std::memory_order_acquire) != 0) {
        std::lock_guard<std::mutex> hold(r.lock);
        ForgetLocked(r, node);
        // The declarations of a document type go with it, through their
        // hash tables rather than this hook.
        if (node->type == XML_DTD_NODE)
            for (xmlNodePtr child = node->children; child; child = child->next)
                ForgetLocked(r, child);
        r.tracked.store(r.records.size() + r.watched.size(), std::memory_order_release);
    }
    if (r.previous)
        r.previous(node);
}

// libxml2 keeps the hook per thread: each thread that makes node objects
// sets it for itself, and threads started later inherit it.
void InstallHook()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlDeregisterNodeFunc before = xmlThrDefDeregisterNodeDefault(&OnNodeFreed);
        if (before != &OnNodeFreed)
            TheRegistry().previous = before;
    });
    thread_local bool installed = false;
    if (!installed) {
        installed = true;
        xmlDeregisterNodeFunc before = xmlDeregisterNodeDefault(&OnNodeFreed);
        if (before && before != &OnNodeFreed && before != TheRegistry().previous)
            TheRegistry().previous = before;
    }
}

// A lone attribute's namespace, kept by its document: a namespace the
// document owns lives as long as the document.
xmlNsPtr DocumentNamespace(xmlDocPtr doc, const xmlNs* ns)
{
    // The document's list starts with the XML namespace, which libxml2's
    // look-ups take from its head.
    (void)xmlSearchNs(doc, reinterpret_cast<xmlNodePtr>(doc), reinterpret_cast<const xmlChar*>("xml"));
    xmlNsPtr copy = xmlNewNs(nullptr, ns->href, ns->prefix);
    if (!copy)
        return nullptr;
    xmlNsPtr* tail = &doc->oldNs;
    while (*tail)
        tail = &(*tail)->next;
    *tail = copy;
    return copy;
}

}  // namespace

// After a node was placed or taken out: every namespace its subtree uses
// is declared in its new scope (on the node when nowhere above). A node
// never keeps a namespace of a place it left, which may go to another
// document and be freed with it.
void Rescope(_xmlNode* node)
{
    if (!node || !node->doc)
        return;
    if (node->type == XML_ELEMENT_NODE) {
        (void)xmlReconciliateNs(node->doc, node);
        return;
    }
    if (node->type == XML_ATTRIBUTE_NODE) {
        xmlAttrPtr attr = reinterpret_cast<xmlAttrPtr>(node);
        if (!attr->ns)
            return;
        xmlNsPtr found = attr->parent ? xmlSearchNsByHref(attr->doc, attr->parent, attr->ns->href) : nullptr;
        // Declared on its element when the prefix is free there.
        if (!found && attr->parent && attr->parent->type == XML_ELEMENT_NODE && attr->ns->prefix)
            found = xmlNewNs(attr->parent, attr->ns->href, attr->ns->prefix);
        attr->ns = found ? found : DocumentNamespace(attr->doc, attr->ns);
        return;
    }
    if (node->type == XML_DOCUMENT_FRAG_NODE)
        for (xmlNodePtr child = node->children; child; child = child->next)
            Rescope(child);
}

NodeRef* Acquire(_xmlNode* node)
{
    if (!node)
        return nullptr;
    InstallHook();
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> hold(r.lock);
    NodeRef*& slot = r.records[node];
    if (!slot)
        slot = new NodeRef{node, 0};
    ++slot->holders;
    r.tracked.store(r.records.size() + r.watched.size(), std::memory_order_release);
    return slot;
}

void Release(NodeRef* ref)
{
    if (!ref)
        return;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> hold(r.lock);
    if (--ref->holders > 0)
        return;
    if (ref->node)
        r.records.erase(ref->node);
    delete ref;
    r.tracked.store(r.records.size() + r.watched.size(), std::memory_order_release);
}

void Watch(_xmlNode* node)
{
    if (!node || node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE)
        return;
    InstallHook();
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> hold(r.lock);
    r.watched.insert(node);
    r.tracked.store(r.records.size() + r.watched.size(), std::memory_order_release);
}

void FreeDocument(_xmlDoc* doc)
{
    if (!doc)
        return;
    Registry& r = TheRegistry();
    std::vector<_xmlNode*> candidates;
    {
        std::lock_guard<std::mutex> hold(r.lock);
        for (_xmlNode* node : r.watched)
            if (node->doc == doc)
                candidates.push_back(node);
    }
    for (_xmlNode* node : candidates) {
        // Freeing one frees what hangs below it, which the hook takes out
        // of the watch: each is looked at again first.
        {
            std::lock_guard<std::mutex> hold(r.lock);
            if (!r.watched.count(node) || node->parent)
                continue;
            r.watched.erase(node);
        }
        if (node->type == XML_ATTRIBUTE_NODE)
            xmlFreeProp(reinterpret_cast<xmlAttrPtr>(node));
        else
            xmlFreeNode(node);
    }
    xmlFreeDoc(doc);
}

}  // namespace lumrt::dom
