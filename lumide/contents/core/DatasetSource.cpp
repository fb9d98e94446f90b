// The Source tab and the dataset check (see the header for the protocol).
#include "lumide/contents/core/DatasetSource.h"

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <memory>
#include <set>

namespace lumide::contents {

using namespace xml;

namespace {

// The parse of a wrapped text with the engine's safe parser; null over
// the clipboard's cap or when it does not parse.
DocPtr ParseWrapped(const std::string& wrapped)
{
    // The check counts the wrapper along with the user's text and runs before the size is narrowed
    // to int for the parser.
    if (wrapped.size() > formclipboard::kMaxClipboardUnits * 3)
        return DocPtr(nullptr, xmlFreeDoc);
    return DocPtr(CyXmlReadMemory(wrapped.c_str(), int(wrapped.size()), "noname.xml"), xmlFreeDoc);
}

// The parser's last message with each line feed and the blank after it
// folded into one blank.
std::string ParserMessage()
{
    // Reads the message the parser keeps from its last failure, so the call belongs right after
    // the failed parse and before another one.
    Cy_XString last;
    (void)Cy_XmlDoc::GetLastErrorMsg(last);
    std::string message = last.GetString();
    // "a\n b" becomes "a b". A line feed with no blank after it stays, so separate messages keep
    // their own lines.
    for (size_t at = message.find("\n "); at != std::string::npos; at = message.find("\n ", at))
        message.replace(at, 2, " ");
    return message;
}

}  // namespace

// --- the dataset check ------------------------------------------------------------------

int ValidateDatasetXml(_xmlNode* element, int* code, ContentsHost& host)
{
    // Stores the code if the caller asked for one and returns 0, so each check below can leave
    // with a single return. The first failing check decides the code.
    auto fail = [code](int value) {
        if (code)
            *code = value;
        return 0;
    };
    if (!NameIs(element, "Dataset"))
        return fail(-100);
    const std::string id = Attr(element, "id");
    if (id.empty())
        return fail(-200);
    if (!host.ValidateComponentId(id, false))
        return fail(-201);
    // Two sets, because a ConstColumn and a Column may share an id; only a repeat within one kind
    // fails. The comparison is exact, so "a" and "A" count as different ids.
    std::set<std::string> consts, columns;
    // Without a ColumnInfo the loop has nothing to visit, and a dataset with no columns is valid.
    for (_xmlNode* child = xmlFirstElementChild(FirstChild(element, "ColumnInfo")); child; child = xmlNextElementSibling(child)) {
        const bool isConst = NameIs(child, "ConstColumn");
        if (!isConst && !NameIs(child, "Column"))
            continue;
        const std::string column = Attr(child, "id");
        if (column.empty())
            return fail(-300);
        if (!host.ValidateComponentId(column, false))
            return fail(-301);
        if (!(isConst ? consts : columns).insert(column).second)
            return fail(isConst ? -400 : -500);
    }
    if (code)
        *code = 0;
    return 1;
}

std::string GetValidationMessage(int code)
{
    switch (code) {
    case -100: return "<Dataset> tag does not match.";
    case -200: return "Dataset ID is empty.";
    case -201: return "Invalid dataset ID.";
    case -300: return "Column ID is empty.";
    case -301: return "Invalid column ID.";
    case -400: return "Duplicate constcolumn ID.";
    case -500: return "Duplicate column ID.";
    default: return std::string();
    }
}

int IsNotDatasetElement(_xmlNode* element)
{
    return element && !NameIs(element, "Dataset") ? 1 : 0;
}

// --- the Source tab -----------------------------------------------------------------------

std::string DatasetSource::WrappedText(const std::string& text) const
{
    // The Source text is a run of sibling elements such as ColumnInfo and Rows, which is not a
    // document by itself. The wrapper supplies the single root, and ReplaceFromSource reads the
    // children back from under it.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Dataset>" + text + "</Dataset>";
}

std::string DatasetSource::FillSourceText()
{
    std::string text;
    for (_xmlNode* child = xmlFirstElementChild(m_model.Element()); child; child = xmlNextElementSibling(child)) {
        const std::string piece = SaveXmlDocText(child);
        if (piece.empty())
            continue;
        text += (text.empty() ? "" : "\n") + piece;
    }
    // Setting both makes the text count as unchanged: ApplyXmlSource compares the two, and they
    // differ only after SetEditorText brings in an edit.
    m_last = m_editor = text;
    return text;
}

bool DatasetSource::CheckSourceXml(std::string text, bool showBox)
{
    // An empty argument stands for the editor's text. If that is empty too there is nothing to
    // parse, and the check passes.
    if (text.empty())
        text = m_editor;
    if (text.empty())
        return true;
    if (ParseWrapped(WrappedText(text)))
        return true;
    if (showBox)
        m_model.Host().ShowMessage("Fail to load xml.\n\"" + (m_globalPath.empty() ? m_model.ItemId() : m_globalPath) +
                                       "\"\n" + ParserMessage(),
                                   "Error", 0x10);
    return false;
}

// The text is parsed before the element is touched, so a text that does not parse leaves the
// dataset as it was. Makes no undo record itself: ApplyXmlSource opens the operation around the
// call.
int DatasetSource::ReplaceFromSource(const std::string& text)
{
    _xmlNode* element = m_model.Element();
    DocPtr parsed = ParseWrapped(WrappedText(text));
    if (!element || !parsed)
        return 0;
    for (_xmlNode* child = xmlFirstElementChild(xmlDocGetRootElement(parsed.get())); child;
         child = xmlNextElementSibling(child)) {
        // Each element takes the place of the first of its name, so that
        // applying a text again does not pile up copies.
        const char* name = reinterpret_cast<const char*>(child->name);
        _xmlNode* target = FirstChild(element, name);
        if (!target)
            target = xmlNewChild(element, nullptr, child->name, nullptr);
        if (!target)
            return 0;
        CopyContent(target, child);
    }
    // The model's lists hold pointers to the element's nodes, so they have to be read again once
    // the content has been replaced.
    m_model.ResetAndRefresh();
    return 1;
}

void DatasetSource::BackToContents()
{
    m_tab = 0;
    m_mode = kEditModeContents;
}

int DatasetSource::ApplyXmlSource(int flags)
{
    if (!m_model.Element() || m_tab != 1)
        return 1;
    // Nothing was edited, so the tab is left without a question or an undo step.
    if (m_editor == m_last) {
        BackToContents();
        return 1;
    }
    if (CheckSourceXml(m_editor, (flags & kShowParseErrors) != 0)) {
        // Answering No drops the edit but still returns 1, since the view may leave the tab.
        if (!m_model.Host().AskYesNo("'" + m_model.ItemId() + "' has been changed. Do you want to apply?", "Confirm")) {
            m_editor = m_last;
            BackToContents();
            return 1;
        }
        // The snapshot must be taken before the first replacement. Whole-dataset mode is forced
        // because the text can change all lists at once, and both paths below must reach
        // EndOperation to close the step.
        m_model.BeginOperation(true);
        if (!ReplaceFromSource(m_editor)) {
            // What was replaced so far is recorded, so that Undo restores it.
            m_model.EndOperation();
            m_model.Host().ShowMessage("Fail to create the dataset object.", "Error", 0x10);
            return 0;
        }
        m_model.EndOperation();
        m_last = m_editor;
        BackToContents();
        return 1;
    }
    // Without the recovery flag the unparsed text stays in the editor and the Source tab stays
    // open.
    if (!(flags & kOfferRecovery))
        return 0;
    if (!m_model.Host().AskYesNo("The problem was discovered from the '" + m_model.ItemId() + "'. Do you want to recover?",
                                 "Confirm"))
        return 0;
    m_editor = m_last;
    BackToContents();
    return 1;
}

bool DatasetSource::SelectTab(int tab, bool editorModified)
{
    const bool wasSource = m_tab == 1;
    // m_tab must still be 1 here, because ApplyXmlSource returns early for any other tab. Recovery
    // is not offered, so a text that does not parse keeps the tab.
    if (wasSource && tab != 1 && editorModified && !ApplyXmlSource(kShowParseErrors)) {
        m_tab = 1;
        return false;
    }
    m_tab = tab;
    if (tab == 0) {
        // Leaving an unmodified Source tab changed nothing, so the lists are still current and are
        // not read again.
        if (!wasSource || editorModified)
            m_model.ResetAndRefresh();
        m_mode = kEditModeContents;
    } else {
        (void)FillSourceText();
        m_mode = m_model.Home() == DatasetHome::Form ? kEditModeFormSource : kEditModeOtherSource;
    }
    return true;
}

}  // namespace lumide::contents
