// The layout manager page's rules over its rows (LayoutRowData.h): what an
// edited name or size cell is left holding, and the check of every row that
// the layout set dialog runs before it writes the rows back.
#include "lumide/wizards/core/layout/LayoutRowData.h"

#include "platform/window/MessageBox.h"

namespace lumide::wizards {

void LayoutListTable::ValueChanged(int row, int column, const CString& text)
{
    SetCell(row, column, text);
    if (column == NameColumn())
        CheckName(row, text);
    else if (column == WidthColumn() || column == HeightColumn())
        CheckSize(row, column, text);
}

void LayoutListTable::CheckName(int row, const CString& text)
{
    LayoutRowData& record = Record(row);
    m_current = {row, NameColumn()};
    if (text == record.name)
        return;
    LayoutVerdict verdict;
    if (m_mode == LayoutListMode::SubLayouts && record.name == u"default") {
        verdict = MakeMessage(u"Default name is not be changed.", u"Message", MB_ICONERROR);
    } else {
        // The name rule without an owner: the other rows stand for the list.
        verdict = CheckLayoutName(text, nullptr, LayoutDialog::AddSubLayout);
        for (int r = 0; verdict.accepted && r < RowCount(); ++r)
            if (r != row && Cell(r, NameColumn()) == text)
                verdict = MakeMessage(u"The name '" + text + u"' is already exist.", u"Error", MB_ICONERROR);
    }
    if (verdict.accepted) {
        record.name = text;
        return;
    }
    m_messages.Show(verdict);
    SetCell(row, NameColumn(), record.name);
}

void LayoutListTable::CheckSize(int row, int column, const CString& text)
{
    m_current = {row, column};
    const int value = LayoutSizeValue(text);
    if (value >= 1) {
        SetCell(row, column, NormaliseLayoutSize(text));
        return;
    }
    if (text.IsEmpty() || text == u"0")
        m_messages.Show(MakeMessage(column == WidthColumn() ? u"Layout width is Empty." : u"Layout height is Empty.",
                                    u"Warning", MB_ICONEXCLAMATION));
    else
        m_messages.Show(MakeMessage(u"Enter only numbers.", u"Error", MB_ICONERROR));
    SetCell(row, column, CString());
}

int LayoutListTable::CheckRows()
{
    for (int r = 0; r < RowCount(); ++r) {
        if (Cell(r, NameColumn()).IsEmpty()) {
            m_messages.Show(MakeMessage(u"Layout name is Empty.", u"Warning", MB_ICONEXCLAMATION));
            m_current = {r, NameColumn()};
            return 0;
        }
        for (int column : {WidthColumn(), HeightColumn()}) {
            if (LayoutSizeValue(Cell(r, column)) >= 1)
                continue;
            m_messages.Show(MakeMessage(column == WidthColumn() ? u"Layout width is Empty." : u"Layout height is Empty.",
                                        u"Warning", MB_ICONEXCLAMATION));
            m_current = {r, column};
            return 0;
        }
    }
    return 1;
}

}  // namespace lumide::wizards
