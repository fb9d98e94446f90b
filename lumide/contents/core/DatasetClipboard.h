// The dataset view's copy and paste inside one dataset: whole const
// columns, columns and rows travel as a `QdDatasetClipBoard` document,
// cell ranges as tab-separated text, both as the clipboard's Unicode text.
//
//   <QdDatasetClipBoard>
//     <Row><Col id="Column0">a</Col></Row>   copies of the elements, all of
//     <Row>...</Row>                         one kind, in list order
//   </QdDatasetClipBoard>
//
// The view remembers which list made the last document copy (at most one
// of three flags, cleared by every copy): a paste into that list reads the
// document again; a paste into a list while no other list's flag is set
// pastes the text into its cells. Clipboard text is outside input: it is
// read with the engine's safe parser and the form clipboard's caps, and a
// paste of more than kMaxPastedRows rows or kMaxPastedColumns columns is
// refused whole with an error line.
#pragma once

#include "lumide/contents/core/DatasetElementModel.h"

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::contents {

inline constexpr int kMaxPastedRows = 100000;
inline constexpr int kMaxPastedColumns = 10000;

// What a paste into a list would be.
enum class PasteKind { None, Xml, Text };

// The room a text paste needs from its focused cell.
struct TextPastePlan {
    int lines = 0;    // line feeds in the text
    int fields = 0;   // tab-separated fields of the first line
    int rowsToAdd = 0;
    int columnsToAdd = 0;
    bool refused = false;  // more list columns than the list has, or over the caps
};

class DatasetClipboard {
public:
    explicit DatasetClipboard(DatasetElementModel& model) : m_model(model) {}

    // --- copying ------------------------------------------------------------------
    // The document of the list's rows selected whole (ascending list rows)
    // put on the clipboard: 1, else 0 (nothing copied). Sets the list's flag.
    int CopyXml(DatasetList list, const std::vector<int>& wholeRows);
    // The selected cells (rows by columns, from the top left) as text:
    // fields joined by tabs, each line ending with a line feed. Clears the
    // flags. 1 when the clipboard took it.
    int CopyCellsText(DatasetList list, int firstRow, int firstColumn, int rowCount, int columnCount);
    bool CopiedFrom(DatasetList list) const { return m_copied[int(list)]; }

    // --- pasting ------------------------------------------------------------------
    PasteKind KindFor(DatasetList list, bool hasFocusedCell) const;
    // The paste into the focused list, as KindFor decides: the first new
    // list row (XML) or the focused row (text), -1 when nothing was pasted.
    int Paste(DatasetList list, int focusedRow, int focusedColumn);

    // The parts, for the view and the tests.
    int PasteXml(DatasetList list, _xmlNode* root);
    TextPastePlan PlanText(DatasetList list, const std::string& text, int focusedRow, int focusedColumn) const;
    int PasteText(DatasetList list, const std::string& text, int focusedRow, int focusedColumn);

    // The accepted document of the clipboard text: root QdDatasetClipBoard
    // or QdFormClipBoard (any case) whose first child element is named
    // (any case) as one of names; null otherwise. The caller frees it.
    static _xmlDoc* MatchDocument(const std::string& text, const std::vector<std::string>& names);
    // The element's indented text on the clipboard: 1 when it took it.
    static int PutXmlOnClipboard(_xmlNode* element);
    static std::string ClipboardText();

private:
    int PasteConstColumns(_xmlNode* root);
    int PasteColumns(_xmlNode* root);
    int PasteRows(_xmlNode* root);

    DatasetElementModel& m_model;
    bool m_copied[3] = {false, false, false};
};

}  // namespace lumide::contents
