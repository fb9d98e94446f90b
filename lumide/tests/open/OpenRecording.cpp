// The recorded neighbours of the open operations (OpenRecording.h).
#include "tests/open/OpenRecording.h"

#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/PathCompare.h"

#include "lumide/project/model/ports/ProjectFrame.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace open_recording {

// The port owns the documents given to InsertFormItem and frees them here, so a test must neither
// free one itself nor insert the same one twice.
RecordingOpenPort::~RecordingOpenPort()
{
    for (_xmlDoc* document : m_documents)
        xmlFreeDoc(document);
}

HTREEITEM RecordingOpenPort::AddItem(int type, const std::string& path, HTREEITEM parent)
{
    // The table size before the insertion makes the handle: the first item gets 0x1000, the second
    // 0x1010. Rows are never erased, so handles stay distinct. They are not real addresses and
    // must not be dereferenced.
    HTREEITEM item = Fake<_TREEITEM>(0x1000 + m_items.size() * 16);
    m_items[item] = Item{type, path, parent};
    return item;
}

HTREEITEM RecordingOpenPort::FindProjectTreeItemByPath(const Cy_XString& path, int type)
{
    // A type of -1 matches items of any type; when several rows match, the one with the lowest
    // handle is returned.
    for (const auto& [item, row] : m_items)
        if ((type == -1 || row.type == type) &&
            AfxComparePath(CString::FromUtf8(row.path).str(), CString::FromUtf8(path.GetString()).str()))
            return item;
    return nullptr;
}

int RecordingOpenPort::GetItemType(HTREEITEM item)
{
    // Uses find rather than operator[], which would add a row for an unknown handle and so shift
    // the next handle AddItem makes.
    auto at = m_items.find(item);
    return at != m_items.end() ? at->second.type : -1;
}

CTiFileItem* RecordingOpenPort::GetItemFile(HTREEITEM item)
{
    // The file item stands for its tree item: the same handle.
    return m_items.count(item) ? reinterpret_cast<CTiFileItem*>(item) : nullptr;
}

Cy_XString RecordingOpenPort::GetItemPath(HTREEITEM item)
{
    auto at = m_items.find(item);
    return at != m_items.end() ? Cy_XString(at->second.path.c_str()) : Cy_XString();
}

HTREEITEM RecordingOpenPort::GetParentItem(HTREEITEM item)
{
    // Null means either a top-level item or an unknown handle.
    auto at = m_items.find(item);
    return at != m_items.end() ? at->second.parent : nullptr;
}

HTREEITEM RecordingOpenPort::GetObjectItem(CTiObject* object)
{
    return reinterpret_cast<HTREEITEM>(object);
}

HTREEITEM RecordingOpenPort::GetFileItemTreeItem(CTiFileItem* file)
{
    // The reverse of the cast in GetItemFile, without a table lookup, so a handle that was never
    // added also passes through.
    return reinterpret_cast<HTREEITEM>(file);
}

bool RecordingOpenPort::PrepareFormItem(HTREEITEM)
{
    calls.push_back("prepare form");
    return formReady;
}

bool RecordingOpenPort::CheckFormVersion(const Cy_XString&)
{
    calls.push_back("version check");
    return formVersionOk;
}

void RecordingOpenPort::RemoveChildItems(HTREEITEM)
{
    // Only the call is noted; the child rows stay in the table and can still be found.
    calls.push_back("remove children");
}

HTREEITEM RecordingOpenPort::InsertFormItem(const Cy_XString& group, const Cy_XString& name, const Cy_XString& path,
                                            _xmlDoc* document)
{
    // Group "Base" and name "main" give "insert Base main"; the path is kept in the new row
    // instead.
    calls.push_back(std::string("insert ") + group.GetString() + " " + name.GetString());
    m_documents.push_back(document);
    return AddItem(lumide::kItemForm, path.GetString());
}

bool RecordingOpenPort::RunImportDialog(const Cy_XString& path, const Cy_XString& name, int index,
                                        lumide::ImportChoice* choice)
{
    calls.push_back(std::string("import ") + path.GetString() + " " + name.GetString() + " " +
                    std::to_string(index));
    *choice = importChoice;
    return importOk;
}

void RecordingOpenPort::RunLayoutSet(HTREEITEM)
{
    calls.push_back("layout set");
}

std::vector<std::string> StatusNotingView::s_statusAtInit;
LUM_IMPLEMENT_DYNCREATE(StatusNotingView, CQDMDIView)

void StatusNotingView::InitialiseView(const QDViewOpenArgs& args)
{
    // Noted before the base class runs, so the entry is the text the view found on arrival.
    // Without a main frame no entry is added.
    if (CMainFrame* frame = GetMainFrame())
        s_statusAtInit.push_back(frame->m_wndStatusBar.GetPaneText(0).ToUtf8());
    CQDMDIView::InitialiseView(args);
}

std::string KindOf(CQDView* view)
{
    CString extension;
    if (view != nullptr && view->GetDocument() != nullptr && view->GetDocument()->GetDocTemplate() != nullptr)
        view->GetDocument()->GetDocTemplate()->GetDocString(extension, CDocTemplate::filterExt);
    return extension.ToUtf8();
}

EngineProject::~EngineProject()
{
    SetScreens(nullptr);
}

void EngineProject::SetScreens(const char* screenInfo)
{
    if (m_doc)
        xmlFreeDoc(m_doc);
    // Cleared before the early return, or the next call or the destructor would free the same
    // document again.
    m_doc = nullptr;
    if (!screenInfo)
        return;
    // The text is spliced in as markup, so it must be well formed. No whitespace precedes
    // Application, which lets GetActiveApplicationElement take the root's first child.
    const std::string text = std::string("<ADL><Application id=\"app\">") + screenInfo + "</Application></ADL>";
    m_doc = xmlReadMemory(text.c_str(), int(text.size()), "a.xadl", nullptr, 0);
}

void EngineProject::AddComponent(const std::string& id, const std::string& className, const char* type)
{
    const std::string text = "<Component id=\"" + id + "\" classname=\"" + className + "\" type=\"" + type + "\"/>";
    xmlDoc* component = xmlReadMemory(text.c_str(), int(text.size()), "c.xml", nullptr, 0);
    xmlDoc* information = xmlReadMemory("<i/>", 4, "i.xml", nullptr, 0);
    // Both nodes live only until their documents are freed just below.
    components.AddComponent(xmlDocGetRootElement(component), xmlDocGetRootElement(information), 0);
    xmlFreeDoc(component);
    xmlFreeDoc(information);
}

_xmlNode* EngineProject::GetActiveApplicationElement() const
{
    return m_doc ? xmlDocGetRootElement(m_doc)->children : nullptr;
}

void EngineProject::CloseProject()
{
    // The hooks bracket the base close: the first runs before it, the second after it.
    if (hooks)
        hooks->OnProjectClosing(false);
    RecordingProject::CloseProject();
    if (hooks)
        hooks->OnProjectClosed(false);
}

}  // namespace open_recording
