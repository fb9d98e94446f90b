// The road by extension (without case); the message texts come from the
// string table, the built-in text standing in where the table is not
// loaded.
#include "lumide/bookmarks/BookmarkGoTo.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/project/model/paths/FileUrls.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace lumide::project;

namespace {

// Whether the XML file's root element is "GlobalVariables".
bool IsGlobalVariablesFile(const CString& path)
{
    // A file that cannot be read or is not well-formed comes back as null, so it counts as not
    // global and OpenByKind opens it as plain text. The flags keep the parser off the network and
    // stop it printing its errors.
    xmlDocPtr document = xmlReadFile(path.ToUtf8().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                         XML_PARSE_NOWARNING);
    if (document == nullptr)
        return false;
    xmlNodePtr root = xmlDocGetRootElement(document);
    // The root is null for a document without elements. Its name belongs to the document, so the
    // comparison has to finish before xmlFreeDoc.
    const bool global = root != nullptr && xmlStrcmp(root->name, BAD_CAST "GlobalVariables") == 0;
    xmlFreeDoc(document);
    return global;
}

}  // namespace

void BookmarkGoTo::Refuse(UINT id, const char16_t* fallback, const CString& file)
{
    CString format;
    if (!format.LoadString(id) || format.IsEmpty())
        format = fallback;
    CString text;
    // The format takes one argument, the file, so a text from the string table must hold a single
    // %s just as the built-in ones do.
    text.Format(format.GetString(), file.GetString());
    m_site.MessageBox(text, u"Error");
}

lumide::OpenedView BookmarkGoTo::OpenByKind(const CString& file, const CString& type)
{
    using lumide::bookmarks::kAdlSourceOpenText;
    using lumide::bookmarks::kFileNotExistText;
    using lumide::bookmarks::kIdsAdlSourceOpen;
    using lumide::bookmarks::kIdsFileNotExist;
    const CString extension = lumide::LowerExtensionOf(file);
    if (extension == u"jfdl" || extension == u"js" || extension == u"jjs") {
        const bool form = extension == u"jfdl";
        // Forms and scripts open through their project tree item, which is therefore looked up
        // first; the kind passed along has to match the extension.
        HTREEITEM item = m_site.FindTreeItem(file, form ? kFileKindForm : kFileKindScript);
        if (item == nullptr) {
            Refuse(kIdsFileNotExist, kFileNotExistText, file);
            return {};
        }
        return form ? m_site.OpenFormView(file, item) : m_site.OpenTextView(file, extension.ToUtf8().c_str(), item);
    }
    if (extension == u"css")
        return m_site.OpenCssView(file);
    if (extension == u"jadl") {
        HTREEITEM item = m_site.FindTreeItem(file, kFileKindApplication);
        if (item == nullptr || !m_site.HasProjectItem(item)) {
            Refuse(kIdsFileNotExist, kFileNotExistText, file);
            return {};
        }
        // An application file has two views. Any type other than "script" leads to the source
        // view, and a script bookmark goes on to the check below.
        if (type != lumide::bookmarks::kScriptType)
            return m_site.OpenAdlSourceView(item);
        // The script view is not opened while the source view of the same item is open; the user
        // gets a message and the empty view makes GoToBookmark return false.
        if (m_site.IsAdlSourceViewOpen(item)) {
            Refuse(kIdsAdlSourceOpen, kAdlSourceOpenText, file);
            return {};
        }
        return m_site.OpenAdlScriptView(item);
    }
    // An xml file has no tree lookup: its root element decides between the global variables view
    // and a text view without an item. Any other extension falls through to an empty view, without
    // a message.
    if (GetProjectFileKind(file.ToUtf8().c_str()) == kFileKindText && extension == u"xml")
        return IsGlobalVariablesFile(file) ? m_site.OpenGlobalVariablesView() : m_site.OpenTextView(file, "txt", nullptr);
    return {};
}

bool BookmarkGoTo::GoToBookmark(_xmlNode* bookmark)
{
    if (bookmark == nullptr)
        return false;
    const CString file = CQDBookmarkStore::FileOf(bookmark);
    const CString type = CQDBookmarkStore::TypeOf(bookmark);
    const int line = CQDBookmarkStore::LineOf(bookmark);
    const lumide::OpenedView view = OpenByKind(file, type);
    if (!view)
        return false;
    // Only a form view has pages to choose from: type "script" picks the script page and any other
    // type the source page. Other views use page 0.
    const int page = !view.formView ? 0 : type == lumide::bookmarks::kScriptType ? lumide::kScriptPage : lumide::kSourcePage;
    CLumcodeedit* editor = m_site.ShowEditor(view, page);
    if (editor == nullptr)
        return false;
    m_sync.ApplyToEditor(file, *editor, type);
    editor->GotoLine(line - 1);
    editor->SetFocus();
    return true;
}
