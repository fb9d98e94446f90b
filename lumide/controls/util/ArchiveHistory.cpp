// The archive wizards' path histories (ArchiveHistory.h).
#include "lumide/controls/util/ArchiveHistory.h"

#include "lummfc/controls/CComboBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace lumide::controls {

namespace {

// Filling and saving share these element names. After a change to one, entries already stored
// under the old name are no longer found.
constexpr const char* kOutputChild = "archiveoutputpath";
constexpr const char* kTargetChild = "archivetargetpath";

// The urls of the history's children of that name, in order.
std::vector<CString> HistoryUrls(_xmlNode* history, const char* child)
{
    std::vector<CString> urls;
    if (history == nullptr)
        return urls;
    for (xmlNode* node = history->children; node != nullptr; node = node->next) {
        // Text nodes, such as the line breaks of an indented file, are siblings of the elements
        // and are skipped here.
        if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST child) != 0)
            continue;
        // xmlGetProp returns a copy that must be freed, or null without the attribute, which
        // becomes an empty entry.
        xmlChar* url = xmlGetProp(node, BAD_CAST "url");
        urls.emplace_back(url != nullptr ? reinterpret_cast<const char*>(url) : "");
        xmlFree(url);
    }
    return urls;
}

// Empties the history and writes one child a kept entry of the box.
template <class Keep>
void WriteHistory(const CComboBox* combo, _xmlNode* history, const char* child, Keep keep)
{
    if (combo == nullptr || history == nullptr)
        return;
    // Takes the first child until none is left, whatever its name or kind. Each is unlinked before
    // it is freed, as xmlFreeNode does not detach a node from its parent.
    while (history->children != nullptr) {
        xmlNode* node = history->children;
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString entry;
        combo->GetLBText(i, entry);
        if (entry.IsEmpty() || !keep(entry))
            continue;
        xmlNode* node = xmlNewChild(history, nullptr, BAD_CAST child, nullptr);
        // xmlSetProp takes the raw text and the escaping is done on writing, so a path with an
        // ampersand needs no preparation.
        xmlSetProp(node, BAD_CAST "url", BAD_CAST entry.ToUtf8().c_str());
    }
}

}  // namespace

CString GetDefaultArchiveTargetPath(const CString& outputFolder, const CString& projectFileName)
{
    if (outputFolder.IsEmpty())
        return CString();
    CString path = outputFolder;
    // The early return for an empty folder keeps this index from being -1. Either separator is
    // accepted: "out/" and "App" give "out/App", and "C:\out" gives "C:\out/App".
    const char16_t last = path[path.GetLength() - 1];
    if (last != u'/' && last != u'\\')
        path += u"/";
    path += projectFileName;
    return path;
}

void FillArchiveOutputPathCombo(CComboBox* combo, _xmlNode* history)
{
    if (combo == nullptr)
        return;
    if (combo->GetSafeHwnd() != nullptr)
        combo->SendMessage(WM_CLEAR);
    // Counts only the urls inserted, so they keep their order above the entries already there: A,
    // B, A puts A at 0 and B at 1.
    int at = 0;
    for (const CString& url : HistoryUrls(history, kOutputChild)) {
        // Tested before each insertion: a box with 5 entries still takes a sixth, and the fill
        // then stops.
        if (combo->GetCount() > kArchiveOutputFillLimit)
            break;
        if (combo->FindStringExact(-1, url) < 0)
            combo->InsertString(at++, url);
    }
}

void SaveArchiveOutputPathCombo(const CComboBox* combo, _xmlNode* history)
{
    WriteHistory(combo, history, kOutputChild, [](const CString&) { return true; });
}

void FillArchiveTargetPathCombo(CComboBox* combo, const CString& defaultTarget, const CString& deployPath,
                                _xmlNode* history)
{
    if (combo == nullptr)
        return;
    if (combo->GetSafeHwnd() != nullptr)
        combo->SendMessage(WM_CLEAR);
    // These two come first and count towards the limit, so they leave less room for the history.
    for (const CString* fixed : {&defaultTarget, &deployPath})
        if (!fixed->IsEmpty())
            combo->AddString(*fixed);
    for (const CString& url : HistoryUrls(history, kTargetChild)) {
        if (combo->GetCount() > kArchiveTargetFillLimit)
            break;
        // A prefix match, so the order matters: once "out/app2" is held, "out/app" is left out,
        // while in the reverse order both are added.
        if (combo->FindString(-1, url) < 0)
            combo->AddString(url);
    }
}

void SaveArchiveTargetPathCombo(const CComboBox* combo, const CString& defaultTarget, const CString& deployPath,
                                _xmlNode* history)
{
    // The fill adds these two paths afresh each time, so storing them would only use up history
    // entries. An empty deploy path drops nothing, as WriteHistory has already skipped empty
    // entries.
    WriteHistory(combo, history, kTargetChild, [&](const CString& entry) {
        return entry.CompareNoCase(defaultTarget) != 0 && entry.CompareNoCase(deployPath) != 0;
    });
}

}  // namespace lumide::controls
