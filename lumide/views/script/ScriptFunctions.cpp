// CScriptEditor (CScriptEditor.h): the function list with the project
// tree's items, the jump into a function's body, and the script check.
#include "lumide/views/script/CScriptEditor.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/views/script/ScriptEditorHost.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {


bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    return a.GetLength() == b.GetLength() &&
           (a.GetLength() == 0 || std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0);
}

CString Wide(const Cy_XString& text)
{
    return CString::FromUtf8(std::string_view(text.GetString() != nullptr ? text.GetString() : "",
                                              size_t(text.GetLength())));
}

bool IsBlank(const CString& word)
{
    for (int i = 0; i < word.GetLength(); ++i)
        if (word[i] != u' ' && word[i] != u'\t' && word[i] != u'\r' && word[i] != u'\n')
            return false;
    return true;
}

int ByteLength(const CString& word) { return static_cast<int>(word.ToUtf8().size()); }

// The compiler counts lines from 1, the editor from 0.
void MarkErrorLine(CLumcodeedit& editor, int line)
{
    editor.AddErrorLine(std::max(line - 1, 0));
    editor.Invalidate();
}

// "(a, b:int)": the parameters of a function node with their types.
Cy_XString ParameterList(const Cy_ScriptVariableNode* node)
{
    std::string list = "(";
    bool first = true;
    for (int i = 0; i < node->GetChildNodeCount(); ++i) {
        const Cy_ScriptVariableNode* child = node->GetChildNode(i);
        if (child == nullptr || child->m_kind != CY_SCRIPTVAR_PARAMETER)
            continue;
        if (!first)
            list += ", ";
        first = false;
        list.append(child->m_name.GetString() ? child->m_name.GetString() : "", size_t(child->m_name.GetLength()));
        if (!child->m_type.IsEmpty()) {
            list += ":";
            list.append(child->m_type.GetString(), size_t(child->m_type.GetLength()));
        }
    }
    list += ")";
    return Cy_XString(list.c_str(), static_cast<int>(list.size()));
}

} // namespace

Cy_XString CScriptEditor::EditorText() const
{
    const std::string text = m_editor->GetTextUtf8();
    return Cy_XString(text.c_str(), static_cast<int>(text.size()));
}

void CScriptEditor::PrintError(const Cy_XString& message)
{
    Cy_XString line("Script Error : ");
    line += message;
    m_host.AddOutputLine(0, 0, line);
}

// ---- the project tree's "Script" item ---------------------------------------

HTREEITEM CScriptEditor::ScriptTreeItem()
{
    if (m_scriptTreeItem != nullptr || m_owner == nullptr || m_owner->GetTreeItem() == nullptr)
        return m_scriptTreeItem;
    _xmlNode* element = nullptr;
    if (_xmlNode* node = m_owner->GetNode()) {
        // An application's script is the root's, beside Application; a
        // form's is inside Form.
        const bool application = lumide::project::IsElementNamedNoCase(node, "Application") &&
                                 node->parent != nullptr && node->parent->type == XML_ELEMENT_NODE;
        element = application ? lumide::project::ApplicationScriptOf(node)
                              : lumide::project::FirstChildNamed(node, "Script");
        if (element == nullptr) {
            element = xmlNewChild(application ? node->parent : node, nullptr,
                                  reinterpret_cast<const xmlChar*>("Script"), nullptr);
            if (element != nullptr)
                lumide::project::SetAttributeText(element, "type", "vexlang5.0");
        }
    }
    m_scriptTreeItem = m_host.FindOrAddChildFolder(m_owner, m_owner->GetTreeItem(),
                                                                    lumide::project::kItemFormScriptFolder, "Script",
                                                                    element);
    return m_scriptTreeItem;
}

// ---- the function list ------------------------------------------------------

void CScriptEditor::AddFunction(const Cy_ScriptVariableNode* node, HTREEITEM parent, const Cy_XString& prefix)
{
    if (parent != nullptr)
        m_host.AddTreeItem(m_owner, node->m_name, lumide::project::kItemFunction, parent);
    Cy_XString text;
    if (!prefix.IsEmpty()) {
        text = prefix;
        text += ".";
    }
    text += node->m_name;
    text += ParameterList(node);
    m_combo.AddEntry(Wide(text), node->m_position, CQDFindFunctionCombo::kFunctionImage);
}

void CScriptEditor::AddObject(const Cy_ScriptVariableNode* node, HTREEITEM parent)
{
    HTREEITEM objectItem = nullptr;
    if (parent != nullptr)
        objectItem =
            m_host.AddTreeItem(m_owner, node->m_name, lumide::project::kItemScriptObject, parent);
    m_combo.AddEntry(Wide(node->m_name), node->m_position, CQDFindFunctionCombo::kObjectImage);
    for (int i = 0; i < node->GetChildNodeCount(); ++i)
        if (const Cy_ScriptVariableNode* child = node->GetChildNode(i);
            child != nullptr && child->m_kind == CY_SCRIPTVAR_FUNCTION)
            AddFunction(child, objectItem, node->m_name);
}

// A node and then its subtree in order, without recursion: a deeply nested
// text must not run the stack out.
void CScriptEditor::Visit(const Cy_ScriptVariableNode* start, HTREEITEM scriptItem)
{
    std::vector<const Cy_ScriptVariableNode*> pending{start};
    while (!pending.empty()) {
        const Cy_ScriptVariableNode* node = pending.back();
        pending.pop_back();
        if (node == nullptr)
            continue;
        if (node->m_kind == CY_SCRIPTVAR_FUNCTION)
            AddFunction(node, scriptItem, Cy_XString());
        else if (node->m_kind == CY_SCRIPTVAR_CLASS)
            AddObject(node, scriptItem);
        for (int i = node->GetChildNodeCount() - 1; i >= 0; --i)
            pending.push_back(node->GetChildNode(i));
    }
}

void CScriptEditor::RebuildFunctionList()
{
    if (m_editor == nullptr || m_editor->GetSafeHwnd() == nullptr)
        return;
    const Cy_XString text = EditorText();
    if (SameText(text, m_listedText))
        return;
    m_listedText = text;
    m_combo.ResetContent();

    Cy_ObjectPtrT<Cy_ScriptVariableNode> root(new Cy_ScriptVariableNode);
    root->Clear();
    if (m_host.ParseScriptVariables(m_scriptName, text, root.Get()) < 0) {
        m_host.AddOutputLine(0, lumide::views::kIdsFailToParseScript,
                                              Cy_XString("Fail to parse script."));
        return;
    }
    CheckScript(FALSE);
    HTREEITEM scriptItem = ScriptTreeItem();
    if (scriptItem != nullptr)
        m_host.DeleteChildItems(m_owner, scriptItem);

    const Cy_ScriptVariableNodeArray list = root->GetAccessibleList(nullptr, Cy_XString(), m_scriptName, 0);
    for (int i = list.GetCount() - 1; i >= 0; --i)
        Visit(list.GetAt(i), scriptItem);
    if (m_combo.GetCount() == 0)
        m_combo.ResetToNone();
}

// ---- the jump ---------------------------------------------------------------

void CScriptEditor::JumpToEntry(int index)
{
    if (m_editor == nullptr || m_editor->GetSafeHwnd() == nullptr || index < 0 || index >= m_combo.GetCount())
        return;
    const int data = m_combo.GetEntryData(index);
    if (data < 0)
        return;
    // The offsets are bytes of the UTF-8 text, which is also the system's
    // code page: the prefix's length counted with its terminating zero.
    const int length = m_editor->GetLength();
    const int position = std::min(data, length) + 1;
    m_editor->SetCurrentPos(std::min(position, length));
    const int flags = m_editor->GetSearchFlags();

    const int open = m_editor->FindNext(u"{", position, 0);
    int close = m_editor->FindNext(u"}", position, 0);
    if (close < 0)
        close = length + 1;
    int target = -1;
    int blankEnd = -1;
    if (open >= 0) {
        int at = open + 1;
        while (at <= length) {
            CString word;
            const int start = m_editor->GetWord(word, at);
            if (start < 0 || start > close - 1 || word.IsEmpty())
                break;
            if (IsBlank(word)) {
                const int end = start + ByteLength(word);
                if (end < close - 1)
                    blankEnd = end;
                if (end <= at)
                    break;
                at = end;
                continue;
            }
            // An empty body puts the caret inside the braces.
            target = word == u"}" ? std::max(open + 1, start - 1) : start;
            break;
        }
        if (target <= 0)
            target = blankEnd >= 0 ? blankEnd : open + 1;
    }
    if (target < 0)
        target = std::min(position, length);
    m_editor->SetCurrentPos(std::clamp(target, 0, length));
    m_editor->SetFocus();
    m_editor->SetSearchFlags(flags);
}

BOOL CScriptEditor::JumpToFunction(const CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    RebuildFunctionList();
    for (int i = 0; i < m_combo.GetCount(); ++i) {
        // An entry reads "name(params)" or "Object.name(params)".
        CString entry = m_combo.GetLBText(i);
        const int open = entry.Find(u'(');
        if (open < 0)
            continue;
        entry = entry.Left(open);
        const int dot = entry.ReverseFind(u'.');
        if (dot >= 0)
            entry = entry.Mid(dot + 1);
        if (entry == name) {
            JumpToEntry(i);
            return TRUE;
        }
    }
    return FALSE;
}

// ---- the check --------------------------------------------------------------

void CScriptEditor::CheckScript(BOOL report)
{
    if (m_editor == nullptr || m_editor->GetSafeHwnd() == nullptr)
        return;
    m_editor->ClearErrorLine();
    const Cy_XString text = EditorText();
    if (!SameText(text, m_errorText)) {
        m_errorText = text;
        int result = 0;
        if (m_owner != nullptr)
            result = m_host.PrecompileScript(m_scriptName, text, m_owner);
        if (result == 0) {
            m_errorText = Cy_XString();
            m_errorMessage = Cy_XString();
            m_errorLine = -1;
            return;
        }
        Cy_XString message;
        int line = -1;
        if (m_owner->GetScriptErrorInfo(message, line) == 0)
            return;
        if (message.CompareNoCase(m_errorMessage.GetString() ? m_errorMessage.GetString() : "") != 0 || report) {
            m_errorMessage = message;
            m_errorLine = line;
            PrintError(message);
        }
        MarkErrorLine(*m_editor, line);
        return;
    }
    if (report && !m_errorMessage.IsEmpty())
        PrintError(m_errorMessage);
    if (m_errorLine >= 0)
        MarkErrorLine(*m_editor, m_errorLine);
}
