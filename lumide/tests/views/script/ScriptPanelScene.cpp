// ScriptPanelScene (ScriptPanelScene.h).
#include "lumide/tests/views/script/ScriptPanelScene.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lummfc/resource/ResourceModule.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

namespace lumide::views::tests {

// Stands up a real parent window, code editor and script panel around one file item, so that tests
// can drive the panel and read back what it did. The constructor builds the data, Open the
// windows, and the readers turn combo and tree into strings that compare easily. The parent's
// window procedure logs the chosen messages on their way through. Entries needs a successful Open
// first, since the panel exists only from then on.
LRESULT PanelParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY || message == WM_COMMAND || message == codeedit::kOwnerBookmarksChanged ||
        message == codeedit::kOwnerBreakpointLine || message == codeedit::kOwnerToggleBreakpoint) {
        heard.push_back({message, wParam, lParam});
        if (message == WM_NOTIFY)
            return notifyAnswer;
        // WM_COMMAND is logged and still goes on to CWnd; the editor's owner messages end here
        // with 0.
        if (message != WM_COMMAND)
            return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

ScriptPanelScene::ScriptPanelScene(bool withTree, const char* formXml)
{
    document = xmlReadMemory(formXml, static_cast<int>(std::strlen(formXml)), "a.jfdl", nullptr, 0);
    // The first child node is taken as it stands, so formXml needs its form right behind the root
    // tag: a blank between them would be a text node and be taken instead.
    _xmlNode* form = xmlDocGetRootElement(document)->children;
    // The file item's tree item first, as the project tree makes them.
    if (withTree)
        ownerItem = tree.InsertItem("a.jfdl", 38, static_cast<CTiObject*>(nullptr), nullptr);
    owner = new CTiFileItem(form, withTree ? &tree : nullptr, ownerItem, "a", 38, nullptr, nullptr, 0);
    // The scene's own reference, given back in the destructor, keeps owner valid after the tree's
    // items are deleted.
    owner->AddRef();
}

ScriptPanelScene::~ScriptPanelScene()
{
    // Open may have failed or never run, so each window is checked before it is destroyed.
    if (panel && panel->GetSafeHwnd() != nullptr)
        panel->DestroyWindow();
    if (editor.GetSafeHwnd() != nullptr)
        editor.DestroyWindow();
    if (parent.GetSafeHwnd() != nullptr)
        parent.DestroyWindow();
    tree.DeleteAllItems();
    owner->Release();
    // Freed last, because owner was built on a node inside this document.
    xmlFreeDoc(document);
}

bool ScriptPanelScene::Open(int width, int height)
{
    if (!parent.CreateEx(0, nullptr, u"view", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, width, height,
                         nullptr, nullptr))
        return false;
    panel = std::make_unique<CScriptEditor>(&parent, host);
    if (!panel->Create(owner, &parent, &editor, u"ScriptEditor", 0x52000000, 1133))
        return false;
    panel->SetScriptName(Cy_XString("/p/a.jfdl"));
    panel->MoveWindow(0, 0, width, height);
    panel->ShowWindow(SW_SHOW);
    return true;
}

void ScriptPanelScene::SetText(const std::string& utf8) { editor.SetTextUtf8(utf8); }

std::vector<std::string> ScriptPanelScene::Entries()
{
    std::vector<std::string> out;
    CQDFindFunctionCombo& combo = panel->GetCombo();
    for (int i = 0; i < combo.GetCount(); ++i) {
        COMBOBOXEXITEMW item;
        // Only the image is asked for here; the text comes from GetLBText.
        item.mask = CBEIF_IMAGE;
        item.iItem = i;
        combo.GetItem(&item);
        out.push_back(combo.GetLBText(i).ToUtf8() + "|" + std::to_string(item.iImage) + "|" +
                      std::to_string(combo.GetEntryData(i)));
    }
    return out;
}

std::vector<std::string> ScriptPanelScene::TreeBelow(HTREEITEM item, int depth)
{
    std::vector<std::string> out;
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
        // The item passed in is not listed itself. Its children stand at depth 0 without indent,
        // their children at depth 1 behind two blanks.
        out.push_back(std::string(size_t(depth) * 2, ' ') + std::to_string(tree.GetItemType(child)) + ":" +
                      tree.GetItemText(child).GetString());
        for (const std::string& below : TreeBelow(child, depth + 1))
            out.push_back(below);
    }
    return out;
}

} // namespace lumide::views::tests
