// The bind-and-style end to end of the property grid, shared by the
// headless test and the display test: a form with a dataset ds1 (columns a
// and b) and an Edit bound to ds1.a, and the owner that writes what the
// grid tells it into the form item (the Bind element on code 20, the
// composed style text on code 3) and refreshes the grid.
#pragma once

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/KitMessages.h"
#include "lumwidgets/Form/Cy_Form.h"

#include <string>
#include <vector>

namespace TiPropGridBindEndToEnd {

inline constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Edit id="edt00" left="10" top="10" width="120" height="24" style="color:#ff0000;"/>
</Layout><Objects><Dataset id="ds1"><ColumnInfo><Column id="a" type="STRING" size="8"/>
<Column id="b" type="STRING" size="8"/></ColumnInfo></Dataset></Objects><Bind>
<BindItem id="edt00_value" compid="edt00" propid="value" datasetid="ds1" columnid="a"/></Bind></Form></FDL>)";

inline constexpr char kBindBefore[] =
    R"(<Bind><BindItem id="edt00_value" compid="edt00" propid="value" datasetid="ds1" columnid="a"/></Bind>)";
inline constexpr char kBindAfter[] =
    R"(<Bind><BindItem id="edt00_value" compid="edt00" propid="value" datasetid="ds1" columnid="b"/></Bind>)";
inline constexpr char kStyleAfter[] = "color:#ff0000; :focused {color:#0000ff;}";

inline std::string ElementText(_xmlNode* node)
{
    Cy_XString text;
    if (node)
        Cy_XmlNode(node).SaveXML_NODECL(text, 0);
    return text.GetString();
}

// The form's invisible objects as the owner hands them to the grid.
inline void FillFormObjects(Cy_Form* form, Cy_ObjectHashArray& objects)
{
    for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
        if (Cy_Object* object = form->GetInvisibleObject(i))
            (void)objects.SetAt(object->GetName(), object);
}

// The owner's answers: writes the binding and the style and keeps what it
// replaced, so that Undo puts both back.
struct Owner {
    CTiPropGrid* grid;
    CTiObject* item;
    CTiFDLItem* file;
    std::vector<WPARAM> codes;
    std::string oldColumn;
    bool styleWritten = false;

    void operator()(WPARAM code, LPARAM param)
    {
        codes.push_back(code);
        if (grid->m_bLoading)
            return;
        if (code == XTP_PGN_BIND_CHANGED) {
            auto* row = reinterpret_cast<CTiPropGridItemBind*>(param);
            const std::string compid = grid->GetBindCompID(item).GetString();
            const std::string propid = row->GetPropID(1).ToUtf8();
            Cy_XString old;
            file->GetBindProperty(compid.c_str(), propid.c_str(), "columnid", old);
            oldColumn = old.GetString();
            file->SetBindProperty(compid.c_str(), propid.c_str(), "datasetid", row->GetDatasetName().ToUtf8().c_str());
            file->SetBindProperty(compid.c_str(), propid.c_str(), "columnid", row->GetColumnName().ToUtf8().c_str());
            // The IDE's pane refreshes the grid inside the notification.
            grid->ListupBinditem();
            grid->ResetValues(false, false);
        } else if (code == XTP_PGN_ITEMVALUE_CHANGED && !grid->m_bBindMode) {
            Cy_Variant style;
            if (!grid->GetStylePropValue(item->GetObject(), Cy_CSSObject::GetPseudoCode("focused"), false, style))
                return;
            item->SetProperty("style", style, file->GetUndoItem(), 1, "", nullptr);
            file->OnUndoPoint();
            styleWritten = true;
        }
    }

    // The designer's Undo (the test stands in): the style's group, then the
    // binding the owner replaced.
    bool Undo()
    {
        if (styleWritten) {
            CTiUndoItem* group = file->GetUndoList().GetUndoItemAndMoveNextUndo();
            if (!group)
                return false;
            file->LockUndo();
            for (int i = group->Count() - 1; i >= 0; --i)
                item->SetProperty(group->GetXmlAttrID(i, 1), Cy_Variant(Cy_XString(group->GetXmlAttrVal(i, 1))),
                                  nullptr, 1, "", nullptr);
            file->UnlockUndo();
        }
        const std::string compid = grid->GetBindCompID(item).GetString();
        return file->SetBindProperty(compid.c_str(), "value", "columnid", oldColumn.c_str()) == 0;
    }
};

}  // namespace TiPropGridBindEndToEnd
