// The grid contents editor's start and end, the counts of the shown format
// and the tests that decide whether merge, split and paste may run.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "platform/window/MessageBox.h"

namespace lumide::contents {

using gridctse::Utf8;

// --- the tabs -----------------------------------------------------------------------------------

int GridCtseTabs::AppendTab(const std::string& text)
{
    m_texts.push_back(text);
    return GetItemCount() - 1;
}

void GridCtseTabs::InsertTab(int index, const std::string& text)
{
    // An index outside the list appends instead of failing.
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    m_texts.insert(m_texts.begin() + index, text);
    // Keeps the same tab selected after the shift: with tab 1 selected, an insert at 1 moves the
    // selection to 2. A selection of -1 stays -1, since the index is never negative here.
    if (m_selected >= index)
        ++m_selected;
}

void GridCtseTabs::DeleteTab(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    m_texts.erase(m_texts.begin() + index);
    // The count is already the reduced one. With three tabs and tab 2 selected, deleting tab 2
    // leaves a count of 2 and moves the selection to 1; deleting the only tab gives -1. Deleting a
    // selected tab further left keeps the index, so the next tab takes its place.
    if (m_selected > index || m_selected >= GetItemCount())
        --m_selected;
}

void GridCtseTabs::Clear()
{
    m_texts.clear();
    m_selected = -1;
}

std::string GridCtseTabs::GetTabText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_texts[size_t(index)] : std::string();
}

void GridCtseTabs::SetTabText(int index, const std::string& text)
{
    if (index >= 0 && index < GetItemCount())
        m_texts[size_t(index)] = text;
}

bool GridCtseTabs::Select(int index)
{
    if (index < 0 || index >= GetItemCount())
        return false;
    m_selected = index;
    return true;
}

// --- the core -----------------------------------------------------------------------------------

CGridCtseCore::CGridCtseCore(GridCtseHost& host) : m_host(host) {}

CGridCtseCore::~CGridCtseCore()
{
    m_arrFormats.clear();
    // The groups point at the records' lists: they go first.
    m_undoList.Clear();
    // Done while the design grid still exists, because the records are lent to it under handles.
    ReleaseCellInfos();
    ReleaseDesignForm();
    ReplaceDocument(nullptr);
}

// May be called twice, by the dialog and again by the destructor: the cleared pointer makes the
// second call do nothing. Afterwards DesignGrid() is null, so the counts give 0 and the tests that
// need a grid give false.
void CGridCtseCore::ReleaseDesignForm()
{
    if (!m_pCtseForm)
        return;
    m_pCtseForm->ReleaseDesignGrid();
    m_pCtseForm->Destroy();
    m_pCtseForm = nullptr;
}

void CGridCtseCore::TakeRequest(const formedits::ContentsEditorRequest& request, const Cy_XString& formPath)
{
    m_strFormPath = formPath;
    (void)SetContentsNode(request.formats);
    m_pBindDataset = request.dataset;
    m_strFormatId = request.formatId;
    // Without a Cy_Position the rectangle keeps its earlier values, which are zeros at the start.
    if (auto* position = dynamic_cast<Cy_Position*>(request.position)) {
        const Cy_Rect rect = position->GetRect();
        m_rcGrid[0] = rect.left;
        m_rcGrid[1] = rect.top;
        m_rcGrid[2] = rect.right;
        m_rcGrid[3] = rect.bottom;
    }
    m_bReadOnly = request.readOnly ? 1 : 0;
}

// Takes ownership of the document and frees the old one, so node pointers into the old tree are
// invalid afterwards. Never pass the document already held: it would be freed and then kept.
void CGridCtseCore::ReplaceDocument(xmlDoc* document)
{
    if (m_pXmlDoc)
        xmlFreeDoc(m_pXmlDoc);
    m_pXmlDoc = document;
}

xmlNode* CGridCtseCore::Root() const { return m_pXmlDoc ? xmlDocGetRootElement(m_pXmlDoc) : nullptr; }

std::string CGridCtseCore::DocumentText() const { return SaveXmlDocText(Root()); }

int CGridCtseCore::SetContentsNode(_xmlNode* formats)
{
    // The old document goes before the element is read, so the element must not belong to it.
    ReplaceDocument(nullptr);
    if (!formats || formats->type != XML_ELEMENT_NODE)
        return 0;
    xmlDoc* document = xmlNewDoc(xml::X("1.0"));
    xmlNode* root = document ? xmlNewDocNode(document, nullptr, formats->name, nullptr) : nullptr;
    if (!root) {
        if (document)
            xmlFreeDoc(document);
        return 0;
    }
    (void)xmlDocSetRootElement(document, root);
    root->properties = xmlCopyPropList(root, formats->properties);
    for (xmlNode* child = formats->children; child; child = child->next) {
        // Text directly below the root, such as line breaks between formats, is not copied. Text
        // deeper down is, because each child is copied with its whole subtree.
        if (child->type != XML_ELEMENT_NODE && child->type != XML_COMMENT_NODE)
            continue;
        xmlNode* copy = xmlDocCopyNode(child, document, 1);
        // A copy that could not be attached has no owner yet, so it is freed apart from the
        // document, which is itself still a local.
        if (!copy || !xmlAddChild(root, copy)) {
            if (copy)
                xmlFreeNode(copy);
            xmlFreeDoc(document);
            return 0;
        }
    }
    // Plain assignment is enough, as the member was emptied above. It has to come before
    // DocumentText, which reads the tree through this member.
    m_pXmlDoc = document;
    m_strContents = DocumentText();
    return 1;
}

bool CGridCtseCore::ReloadDocument(const std::string& text)
{
    // Parsed aside first: a text that does not parse leaves the document
    // (and so the format list) as it was.
    xmlDoc* parsed = text.empty() ? nullptr : CyXmlReadMemory(text.data(), int(text.size()), "noname.xml");
    // A document without a root element counts as a failure too, so after a success Root() is not
    // null.
    if (!parsed || !xmlDocGetRootElement(parsed)) {
        if (parsed)
            xmlFreeDoc(parsed);
        return false;
    }
    ReplaceDocument(parsed);
    return true;
}

int CGridCtseCore::CreateDesignForm()
{
    if (!m_pCtseForm)
        m_pCtseForm = Cy_ObjectPtrT<CQdGridCtse>::Fresh(new CQdGridCtse());
    if (!m_pCtseForm || !m_host.HasProjectApplication())
        return 0;
    int x = 0, y = 0, width = 0, height = 0;
    m_host.FormFrame(x, y, width, height);
    // A form that already has its grid is not initialized again, so a repeated call only sets the
    // rectangle anew and checks the formats.
    if (!m_pCtseForm->DesignGrid() &&
        !m_pCtseForm->Initialize(m_host.DesignEngine(), m_host.FormParent(), x, y, width, height, m_strFormPath,
                                 nullptr))
        return 0;
    // An element without formats, such as an empty Formats, gets one Format with the id "default",
    // and the text is renewed to match the tree.
    if (xmlNode* root = Root(); root && !xml::FirstChild(root, "Format")) {
        xmlNode* format = xmlNewDocNode(m_pXmlDoc, nullptr, xml::X("Format"), nullptr);
        if (format && !xmlAddChild(root, format))
            xmlFreeNode(format);
        xml::SetAttr(format, "id", "default");
        m_strContents = DocumentText();
    }
    DesignGrid()->SetRealRect(Cy_Rect(m_rcGrid[0], m_rcGrid[1], m_rcGrid[2], m_rcGrid[3]));
    return 1;
}

int CGridCtseCore::Start()
{
    if (!CreateDesignForm())
        return IDCANCEL;
    if (!LoadFormatTabs())
        return IDCANCEL;
    // Reset only once both steps have succeeded; OnClose falls back on this flag when nothing is
    // saved there.
    m_bApplied = 0;
    return IDOK;
}

// An empty result can mean no grid or a failed call. The text comes from the live grid, so it must
// be read before ReleaseDesignForm.
std::string CGridCtseCore::RealContents() const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return std::string();
    Cy_Variant result;
    if (grid->method_getRealContents(nullptr, 0, result) != 0)
        return std::string();
    return Utf8(result.Deref().ToString());
}

int CGridCtseCore::OnOK()
{
    m_strContents = RealContents();
    // A read-only form keeps what it had: what was done here stays here.
    return m_bReadOnly ? IDCANCEL : IDOK;
}

int CGridCtseCore::OnClose()
{
    // Either unsaved source text or a recorded undo group brings up the question. Yes ends like
    // OK, so a read-only form still answers IDCANCEL; No goes on to the last line, where changes
    // applied earlier still give IDOK.
    if (m_bSourceModified || m_undoList.Count() > 0) {
        switch (m_host.AskYesNoCancel("Save changes?", "Confirm")) {
        case IDYES:
            return OnOK();
        case IDCANCEL:
            return 0;
        default:
            break;
        }
    }
    return m_bApplied ? IDOK : IDCANCEL;
}

// --- counts and tests -------------------------------------------------------------------------

int CGridCtseCore::GridCount(int32_t (Cy_DesignGrid::*method)(const Cy_Variant*, int, Cy_Variant&)) const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return 0;
    Cy_Variant result(0);
    // A failed call counts as 0, so callers cannot tell it from an empty band.
    if ((grid->*method)(nullptr, 0, result) != 0)
        return 0;
    return result.Deref().ToInt32();
}

int CGridCtseCore::CountColumns() const { return GridCount(&Cy_DesignGrid::method_countCol); }
int CGridCtseCore::CountRows() const { return GridCount(&Cy_DesignGrid::method_countRow); }
int CGridCtseCore::CountHeadRows() const { return GridCount(&Cy_DesignGrid::method_countHead); }
int CGridCtseCore::CountBodyRows() const { return GridCount(&Cy_DesignGrid::method_countBody); }
int CGridCtseCore::CountSummRows() const { return GridCount(&Cy_DesignGrid::method_countSumm); }

void CGridCtseCore::SetSelection(int kind, int row, int cell, int subCell)
{
    m_nSelKind = kind;
    m_nSelRow = row;
    m_nSelCell = cell;
    m_nSelSubCell = subCell;
    // Cleared first, so that a column, row or band selection does not inherit the flags of the
    // cell selected before it.
    m_bCellMerged = 0;
    m_bCellHasSubCells = 0;
    if (Cy_DesignGrid* grid = DesignGrid(); grid && kind == kSelCell)
        if (Cy_Cell* real = grid->GetRealCellObject(row, cell)) {
            m_bCellMerged = real->GetRowSpan() > 1 || real->GetColSpan() > 1;
            m_bCellHasSubCells = real->GetSubCells() && real->GetSubCells()->GetCount() > 0;
        }
}

namespace {

// Whether every further area starts in the first area's column band and
// row band.
bool AreasInOneBand(const Cy_DesignGrid& grid)
{
    const auto& areas = grid.m_realAreas;
    // No areas at all pass as well, so a caller that needs a selection has to test for one itself.
    if (areas.size() < 2)
        return true;
    const int32_t colBand = grid.GetBandTypeFormatCol(areas[0].startCol);
    for (size_t i = 1; i < areas.size(); ++i)
        if (grid.GetBandTypeFormatCol(areas[i].startCol) != colBand)
            return false;
    const int32_t rowBand = grid.GetBandTypeFormatRow(areas[0].startSubRow);
    for (size_t i = 1; i < areas.size(); ++i)
        if (grid.GetBandTypeFormatRow(areas[i].startSubRow) != rowBand)
            return false;
    return true;
}

}  // namespace

bool CGridCtseCore::CanMergeCells()
{
    Cy_DesignGrid* grid = DesignGrid();
    if (m_nSelKind != kSelCell || !grid || grid->m_realAreas.empty())
        return false;
    const auto& first = grid->m_realAreas[0];
    Cy_Cell* real = grid->GetRealCellObject(m_nSelRow, m_nSelCell);
    if (!real)
        return false;
    // Refreshed here because the spans may have changed since SetSelection; this write is why the
    // method is not const.
    m_bCellMerged = real->GetRowSpan() > 1 || real->GetColSpan() > 1;
    // The anchor on the selected cell: one cell was clicked, none added.
    if (first.startRow == first.endRow && grid->m_nSelectAnchorCell == m_nSelCell)
        return false;
    if (grid->m_nSelectAnchorPivot != grid->m_current.m_nPivot)
        return false;
    if (first.startRow != first.endRow)
        return false;
    if (!AreasInOneBand(*grid))
        return false;
    // The area must cover more than one cell position: columns 1 to 2 in one sub row pass, column
    // 1 alone in one sub row does not.
    return first.endSubRow > first.startSubRow || first.endCol > first.startCol;
}

bool CGridCtseCore::CanSplitCell() const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (m_nSelKind == kSelColumn || !grid)
        return false;
    if (!AreasInOneBand(*grid))
        return false;
    // Reads the flag left by the last SetSelection or CanMergeCells and does not look at the cell
    // again.
    return m_bCellMerged != 0;
}

bool CGridCtseCore::HasBandRows() const { return CountHeadRows() + CountBodyRows() + CountSummRows() > 0; }

bool CGridCtseCore::IsSelectionValid() const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid || grid->m_realAreas.empty())
        return false;
    const auto& a = grid->m_realAreas[0];
    // An area that reaches beyond sub row 0 only needs non-negative bounds; the edge column test
    // below is for areas with both sub rows 0.
    if (a.startSubRow != 0 || a.endSubRow != 0)
        return a.startSubRow >= 0 && a.endSubRow >= 0 && a.startCol >= 0 && a.endCol >= 0;
    const int lastCol = grid->GetDesignCols() ? grid->GetDesignCols()->Count() - 1 : -1;
    // With five columns lastCol is 4: in row -1 an area of column 0 alone or column 4 alone is
    // refused, while column 2 alone or columns 0 to 4 pass.
    if (a.startRow == -1 && a.startCol == a.endCol && (a.startCol == 0 || a.startCol == lastCol))
        return false;
    return a.startCol >= 0 && a.endCol >= 0;
}

// Says nothing about whether anything was copied; UpdateCellMenu tests m_bCopied beside the same
// two conditions.
bool CGridCtseCore::CanPasteCells() const { return m_nSelKind != kSelCell && !m_bCellHasSubCells; }

}  // namespace lumide::contents
