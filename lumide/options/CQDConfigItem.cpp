// The option item base and its attribute rows (CQDConfigItem.h).
#include "lumide/options/CQDConfigItem.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/options/ConfigXml.h"

// Binds option items to elements and moves values between attributes and fields. SetNode stores
// the element and may start Load, which for items made of rows runs LoadAttrs, as their Save runs
// SaveAttrs. The rows point at the item's own fields, so both directions share one storage.
void CQDConfigItem::SetNode(_xmlNode* element, bool load)
{
    if (element)
        node.SetNode(element);
    // A null element keeps the earlier binding, so a bound item reads its old element again.
    if (load && IsBound())
        Load();
}

int CQDConfigItem::CopyNodeTo(Cy_XmlNode* dest)
{
    return node.CopyAllTo(dest);
}

namespace lumide {

void LoadAttrs(Cy_XmlNode& element, const ConfigAttrs& rows)
{
    if (element.IsNull())
        return;
    for (const ConfigAttr& row : rows) {
        if (row.number)
            SET_CONFIG_ITEM_INT(element, row.name, *row.number, row.numberDefault);
        else
            SET_CONFIG_ITEM_STR(element, row.name, *row.text, row.textDefault);
    }
}

void SaveAttrs(Cy_XmlNode& element, const ConfigAttrs& rows)
{
    if (element.IsNull())
        return;
    // Clearing comes first because the rows are then added, not set, which also fixes their order.
    ClearAttributes(element.GetNode());
    for (const ConfigAttr& row : rows) {
        if (row.number)
            AddAttr(element.GetNode(), row.name, *row.number);
        else
            AddAttr(element.GetNode(), row.name, *row.text);
    }
}

} // namespace lumide
