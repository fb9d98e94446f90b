// Hunts for crashes, leaks and broken documents when the line-marker
// file's bookmarks come from outside: the "GlobalBookmarks" element of any
// document goes through the store's list, filters, navigation, toggles,
// renames and removals, and the document still serialises.
#include "lumide/bookmarks/CQDBookmarkStore.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>

namespace {

_xmlNode* FindBookmarks(xmlNodePtr root)
{
    for (xmlNodePtr child = root ? root->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcasecmp(child->name, BAD_CAST "GlobalBookmarks") == 0)
            return child;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xmlDocPtr document = xmlReadMemory(reinterpret_cast<const char*>(data), int(size), "markers.xml", nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr)
        return 0;
    if (_xmlNode* element = FindBookmarks(xmlDocGetRootElement(document))) {
        CQDBookmarkStore store(element, [] { return CString(u"/p/app.jprj"); });
        for (int filter = 0; filter < int(store.FilterEntries().size()) + 1; ++filter) {
            store.SetFilter(filter);
            (void)store.NextBookmark(true);
            (void)store.NextBookmark(false);
        }
        store.SetFilter(0);
        _xmlNode* added = store.AddBookmark(u"/p/a.jjs", 3, u"", u"/p/app.jprj");
        (void)store.MakeNewId();
        if (!store.Rows().empty())
            CQDBookmarkStore::Rename(store.Rows().front().element, u"Renamed");
        store.EnableAll();
        (void)store.RemoveBookmark(u"/P/A.JJS", 3, u"");
        (void)added;
        for (_xmlNode* bookmark : store.Bookmarks())
            (void)CQDBookmarkStore::LineOf(bookmark);
        store.RemoveAll();
    }
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(document, &text, &length);
    xmlFree(text);
    xmlFreeDoc(document);
    return 0;
}
