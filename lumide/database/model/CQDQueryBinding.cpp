// CQDQueryBinding: binding, execute, save at statement and the SQL files.
#include "lumide/database/model/CQDQueryBinding.h"
#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/TiObjectTree.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

namespace lumide::database {

namespace {

// The undo action of a statement's query saved from the pane.
constexpr int kUndoAreaDesign = 1;
constexpr int kUndoActionQuery = 23;

// The form is asked first, so an item that answers to both counts as the form's.
int OwnerOf(const CTiObject& item)
{
    if (item.GetFDLItem())
        return kOwnerForm;
    if (item.GetGlobalvarsItem(0))
        return kOwnerGlobals;
    return kOwnerNone;
}

// Null also when the member holds something other than an object, such as the text of an id not
// yet resolved.
Cy_Object* ConnectionOf(const Cy_Object* statement)
{
    Cy_Variant value;
    if (GetMember(statement, ConnectionMember(StatementFamily(statement)), value) < 0)
        return nullptr;
    return value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().ToObject() : nullptr;
}

// The object item named name among the items under at (depth first).
CTiObject* FindNamedItem(TiObjectTree& tree, TiTreeItem at, const std::string& name, int depth)
{
    // Each child is tested before its own children, and those before the next sibling. A depth of
    // 1 looks at the direct children alone. An item with the right name but without an object is
    // passed over.
    for (TiTreeItem child = tree.TreeFirstChild(at); child != nullptr && depth > 0;
         child = tree.TreeNextSibling(child)) {
        CTiObject* object = tree.TreeItemObject(child);
        if (object != nullptr && object->GetName() != nullptr && name == object->GetName() && object->GetObject())
            return object;
        if (CTiObject* deeper = FindNamedItem(tree, child, name, depth - 1))
            return deeper;
    }
    return nullptr;
}

// A statement loaded for design keeps its connection as the id its
// element names; the connection of that id beside the statement, else in
// the global variables, is given to the statement so that it can run.
void ResolveConnection(CTiStatementItem& item)
{
    Cy_Object* statement = item.GetObject();
    const char* member = ConnectionMember(StatementFamily(statement));
    // A statement that already has its connection object keeps it.
    if (member == nullptr || ConnectionOf(statement) != nullptr)
        return;
    const std::string name = ToText(item.GetAttrStr(member));
    TiObjectTree* tree = item.GetTree();
    if (name.empty() || tree == nullptr || item.GetTreeItem() == nullptr)
        return;
    constexpr int kDepth = 3;
    // The search starts at the parent, so it covers the statement's siblings. The global variables
    // are searched, three levels down, only when no sibling has the name.
    CTiObject* found = FindNamedItem(*tree, tree->TreeParent(item.GetTreeItem()), name, 1);
    if (found == nullptr) {
        CTiObject* globals = item.GetGlobalvarsItem(0);
        if (globals != nullptr && globals->GetTreeItem() != nullptr)
            found = FindNamedItem(*tree, globals->GetTreeItem(), name, kDepth);
    }
    // A sibling of the right name but the wrong family ends the search as well: the globals are
    // not tried, and the statement stays without a connection.
    if (found == nullptr || ConnectionFamily(found->GetObject()) != StatementFamily(statement))
        return;
    Cy_Variant value;
    value.SetObject(found->GetObject(), 0);
    (void)SetMember(statement, member, value);
}

}  // namespace

// m_item keeps the project item alive after its engine object is gone, and that state is what
// counts as deleted. With nothing bound the answer is false.
bool CQDQueryBinding::ItemDeleted() const
{
    return m_item.Get() != nullptr && m_item->GetObject() == nullptr;
}

// Switches the pane from one statement to another and returns the new one's text in loaded. A
// refused item unbinds the pane, answers -1 and leaves loaded as it was.
int CQDQueryBinding::Bind(CTiObject* item, const std::string& editorText, std::string& loaded)
{
    // Comes first, while m_item is still the old statement: its editor text is stored on the item,
    // even if the new item is then refused. It is not stored when the old statement was deleted or
    // its tree item has changed.
    if (m_item.Get() != nullptr && !ItemDeleted() && m_item->GetTreeItem() == m_treeItem)
        m_item->SetQueryStr(editorText.c_str());
    auto* statementItem = dynamic_cast<CTiStatementItem*>(item);
    Cy_Object* statement = statementItem ? statementItem->GetObject() : nullptr;
    if (StatementFamily(statement) == DbFamily::kNone) {
        Disable();
        return -1;
    }
    // Must run before m_executable is worked out, because it may supply the connection tested
    // there.
    ResolveConnection(*statementItem);
    m_item = Cy_ObjectPtrT<CTiStatementItem>(statementItem);
    m_treeItem = statementItem->GetTreeItem();
    m_owner = OwnerOf(*statementItem);
    m_executable = ConnectionOf(statement) != nullptr;
    // Text left on the item by an earlier Bind comes before the statement's own query. So an edit
    // not yet saved reappears when the user returns to the statement.
    loaded = ToText(statementItem->GetQueryStr());
    if (loaded.empty())
        loaded = TextMember(statement, "query");
    return 0;
}

void CQDQueryBinding::Disable()
{
    m_item = Cy_ObjectPtrT<CTiStatementItem>();
    m_treeItem = nullptr;
    m_owner = kOwnerNone;
    m_executable = false;
}

// Runs the selection, or the whole text when nothing is selected, on the bound statement. Without
// a statement the answer is -1; an empty text runs nothing and answers 0. Both are silent.
int CQDQueryBinding::Execute(const std::string& selection, const std::string& wholeText)
{
    Cy_Object* statement = m_item.Get() != nullptr ? m_item->GetObject() : nullptr;
    if (!statement)
        return -1;
    const std::string text = selection.empty() ? wholeText : selection;
    if (text.empty())
        return 0;
    // Kept because the text to run is put into the statement's own "query" for the time of the
    // call, and the saved text has to be back there afterwards.
    const std::string saved = TextMember(statement, "query");
    const bool same = EqualsNoCase(saved, text);
    Cy_Object* connection = ConnectionOf(statement);
    if (!connection) {
        m_output.AddLine(kLineError, "Property of 'sqlconnection' is empty.");
        return -1;
    }
    // Keeps the connection alive to the end of the call, independent of the statement's reference
    // to it.
    Cy_ObjectPtr holdConnection(connection);
    if (OpenIfClosed(m_output, connection, kBarQueryModule) != 0)
        return -1;
    if (!same)
        SetMember(statement, "query", Cy_Variant(ToEngine(text)));
    const Cy_Object* errors = ErrorRecordOf(statement, connection);
    // From here on failures set outcome instead of returning, so that restoring the query and
    // closing below happen in each case. A return added in between would leave the trial text in
    // the statement.
    int outcome = 0;
    Cy_Variant result;
    // The word may stand anywhere in the text. "CREATE TABLE copy AS SELECT * FROM t" therefore
    // takes the query branch, where stepping through the rows carries it out.
    if (!ContainsNoCase(text, "select")) {
        const int32_t code = CallMember(statement, "executeUpdate", nullptr, 0, result);
        if (code != 0) {
            DbReport::ReportError(m_output, errors, kBarQueryModule, kStepUpdateCall, code, result.Deref().ToObject());
            outcome = -1;
        } else if (result.Deref().GetTag() == CY_VT_BOOLEAN && !result.ToBoolean()) {
            DbReport::ReportError(m_output, errors, kBarQueryModule, kStepUpdateFalse, 0, nullptr);
            outcome = -1;
        }
    } else {
        const int32_t code = CallMember(statement, "executeQuery", nullptr, 0, result);
        Cy_Object* rows = code == 0 ? result.Deref().ToObject() : nullptr;
        if (code != 0) {
            DbReport::ReportError(m_output, errors, kBarQueryModule, kStepQueryCall, code, result.Deref().ToObject());
            outcome = -1;
        } else if (!rows) {
            DbReport::ReportError(m_output, errors, kBarQueryModule, kStepQueryNoRows, 0, nullptr);
            outcome = -1;
        } else {
            // Columns come with the first row only: no rows, no columns.
            Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
            Cy_Variant args[2];
            args[0].SetObject(dataset.Get(), 0);
            args[1].Set(Cy_XString("append"));
            // Steps first and applies after, so a result with no rows leaves the dataset empty and
            // still succeeds.
            for (;;) {
                Cy_Variant step;
                const int32_t stepCode = CallMember(rows, "next", nullptr, 0, step);
                if (stepCode != 0) {
                    DbReport::ReportError(m_output, errors, kBarQueryModule, kStepNextRow, stepCode,
                                           step.Deref().ToObject());
                    outcome = -1;
                    break;
                }
                if (!step.ToBoolean())
                    break;
                Cy_Variant applied;
                if (CallMember(rows, "applyToDataset", args, 2, applied) != 0 || !applied.ToBoolean()) {
                    outcome = -1;
                    break;
                }
            }
            // The earlier result stays on a failure and after a CREATE, which has no rows to show.
            if (outcome == 0 && FirstKeyword(text) != "create")
                m_result = FillGrid(*dataset, true, std::string());
        }
    }
    if (!same)
        SetMember(statement, "query", Cy_Variant(ToEngine(saved)));
    Cy_Variant closed;
    // The statement is closed before the connection it runs on. Both answers are ignored and do
    // not change outcome.
    CallMember(statement, "close", nullptr, 0, closed);
    CallMember(connection, "close", nullptr, 0, closed);
    if (outcome == 0)
        m_output.AddLine(kLinePlain, "Command has been completed.");
    return outcome;
}

// Stores the selection, or the whole text without one, as the statement's query. Selecting one of
// two statements in the editor thus saves that one alone. Nothing is run.
int CQDQueryBinding::SaveAtStatement(const std::string& selection, const std::string& wholeText, CTiUndoItem* undo)
{
    Cy_Object* statement = m_item.Get() != nullptr ? m_item->GetObject() : nullptr;
    if (!statement)
        return -1;
    // Read before SetProperty overwrites it, since the undo entry needs the old text.
    const std::string before = TextMember(statement, "query");
    const std::string after = selection.empty() ? wholeText : selection;
    if (m_item->SetProperty("query", Cy_Variant(ToEngine(after)), nullptr, kUndoAreaDesign, "", nullptr) < 0)
        return -1;
    // Recorded only after the property was accepted, so a refused change leaves no undo entry. A
    // null undo saves without one.
    if (undo)
        undo->Add(kUndoAreaDesign, __qd_action_design(kUndoActionQuery), m_item.Get(), Cy_XString("query"),
                  ToEngine(before), ToEngine(after), Cy_XString());
    return 0;
}

int CQDQueryBinding::LoadSqlFile(const std::string& path, std::string& text)
{
    Cy_Buffer bytes;
    // On a failed read text keeps what the caller had in it.
    if (CTiFile::ReadFile(path.c_str(), bytes) < 0)
        return -1;
    text = ToText(bytes.ToString(0));
    return 0;
}

int CQDQueryBinding::SaveSqlFile(const std::string& path, const std::string& text)
{
    // A negative answer from the write becomes -1, any other becomes 0.
    return CTiFile::WriteFile(path.c_str(), ToEngine(text), 65001) < 0 ? -1 : 0;
}

}  // namespace lumide::database
