// The member pages over the IDE (UCompAssembly.h).
#include "lumide/assembly/UCompAssembly.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/base/IdeState.h"
#include "lumide/dialogs/ucomp/CDlgUCompFunction.h"
#include "lumide/dialogs/ucomp/CDlgUCompOverride.h"
#include "lumide/dialogs/ucomp/CDlgUCompProperty.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/views/text/CTextView.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

namespace lumide {

// Serves the member pages' requests out of the running IDE: the script's text and insertions
// through its text view, messages through the output pane and a message box, new tree items
// through the project model, and base class members through the design engine. EditorText has to
// run before Insert, because it takes the UTF-8 snapshot in m_text that Insert's byte positions
// refer to. Insert then changes editor and snapshot together, so further positions count the text
// already added.
CLumcodeedit* IdeUCompSite::Editor()
{
    CQDView* view = m_path.IsEmpty() ? nullptr : m_frame.OpenTextView(m_path, Cy_XString("jjs"), m_item);
    auto* text = dynamic_cast<CTextView*>(view);
    return text ? text->GetEditor(0) : nullptr;
}

bool IdeUCompSite::EditorText(Cy_XString& fileName, Cy_XString& text)
{
    CLumcodeedit* editor = Editor();
    if (!editor)
        return false;
    m_text = editor->GetTextUtf8();
    fileName = m_path;
    text = Cy_XString(m_text.c_str(), static_cast<int>(m_text.size()));
    return true;
}

bool IdeUCompSite::Insert(int position, const std::string& text)
{
    CLumcodeedit* editor = Editor();
    // A position equal to the snapshot's size is accepted and appends. Before EditorText has run
    // the snapshot is empty, so 0 is the one position that passes.
    if (!editor || position < 0 || static_cast<size_t>(position) > m_text.size())
        return false;
    // The editor counts characters; the places found count bytes.
    const int at = CString::FromUtf8(m_text.substr(0, static_cast<size_t>(position)).c_str()).GetLength();
    // With a snapshot of "é=1" and position 2, the prefix is the two bytes of "é", which convert
    // to one character, so the text goes in at 1.
    editor->InsertText(at, CString::FromUtf8(text.c_str()));
    m_text.insert(static_cast<size_t>(position), text);
    return true;
}

void IdeUCompSite::Output(int stringId, const std::string& text)
{
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(0, static_cast<uint32_t>(stringId), Cy_XString(text.c_str()));
}

int IdeUCompSite::Message(const std::string& text, const std::string& title, UINT style)
{
    const CString caption = CString::FromUtf8(title.c_str());
    // The cast pointer refers to caption's own buffer, so caption must stay a named local until
    // the box closes.
    return MsgBox(CString::FromUtf8(text.c_str()), reinterpret_cast<const char16_t*>(static_cast<LPCWSTR>(caption)),
                  style);
}

void IdeUCompSite::AddFunctionItem(const std::string& className, const std::string& functionName)
{
    project::CBarProjectModel* model = FrameProjectModel();
    if (!model || !m_item)
        return;
    auto& tree = model->GetTree();
    HTREEITEM owner = m_item;
    if (!className.empty()) {
        // An existing class item is reused, so several functions of one class gather under one
        // node. With an empty class name the function hangs directly under the script.
        owner = tree.GetChildItem(m_item, project::kItemScriptObject, className.c_str(), 1);
        if (!owner)
            owner = tree.InsertItem(className.c_str(), project::kItemScriptObject, nullptr, 0, m_item);
    }
    if (owner)
        (void)tree.InsertItem(functionName.c_str(), project::kItemFunction, nullptr, 0, owner);
    tree.Invalidate();
}

std::vector<std::string> IdeUCompSite::SuperMembers(const std::string& superName)
{
    std::vector<std::string> members;
    Cy_ObjectArray list;
    if (superName.empty() || m_frame.GetPlatformGlobalTools().GetComponentClassList(list, 2) < 0)
        return members;
    for (int i = 0; i < (list.Get() ? list->GetCount() : 0); ++i) {
        auto* base = static_cast<Cy_ClassObjectBase*>(list.GetAt(i));
        // Class names match without regard to case, and the search stops at the first match. An
        // unknown class or a failed class list gives an empty result.
        if (!base || Cy_XString(base->GetClassName()).CompareNoCase(superName.c_str()) != 0)
            continue;
        const Cy_ScriptVariableNodeArray rows = Cy_ScriptVariableNode::GetClassMemberList(base);
        for (int r = 0; rows.Get() && r < rows->GetCount(); ++r)
            if (const Cy_ScriptVariableNode* row = rows.GetAt(r))
                members.emplace_back(row->m_name.GetString());
        break;
    }
    return members;
}

std::unique_ptr<wizards::UserObjectAddPage> MakeUCompPage(int mode, dialogs::UCompSite& site)
{
    switch (mode) {
    case 3:
        return std::make_unique<CDlgUCompFunction>(site);
    case 4:
        return std::make_unique<CDlgUCompOverride>(site);
    case 5:
        return std::make_unique<CDlgUCompProperty>(site);
    default:
        return nullptr;
    }
}

}  // namespace lumide
