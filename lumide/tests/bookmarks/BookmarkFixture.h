// A bookmark store over a "GlobalBookmarks" element of a document of its
// own, with its editor sync and the form view's pane over them; the
// project the store sees open is the fixture's.
#pragma once

#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/bookmarks/CQDBookmarkStore.h"
#include "lumide/formdesigner/view/FormViewPanes.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace bookmark_test {

struct BookmarkDocument {
    BookmarkDocument()
    {
        document = xmlNewDoc(BAD_CAST "1.0");
        xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "root");
        xmlDocSetRootElement(document, root);
        element = xmlNewChild(root, nullptr, BAD_CAST "GlobalBookmarks", nullptr);
    }
    ~BookmarkDocument() { xmlFreeDoc(document); }
    BookmarkDocument(const BookmarkDocument&) = delete;
    BookmarkDocument& operator=(const BookmarkDocument&) = delete;

    std::string Xml() const
    {
        xmlBufferPtr buffer = xmlBufferCreate();
        xmlNodeDump(buffer, document, element, 0, 0);
        std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
        xmlBufferFree(buffer);
        return text;
    }

    xmlDocPtr document = nullptr;
    xmlNodePtr element = nullptr;
};

struct BookmarkFixture {
    BookmarkDocument xml;
    CString project = u"/p/app.jprj";
    std::vector<std::string> output;
    CQDBookmarkStore store{xml.element, [this] { return project; }};
    BookmarkEditorSync sync{store, [this](std::string_view line) { output.emplace_back(line); }};
    CBarBookmark pane{sync};
};

}  // namespace bookmark_test
