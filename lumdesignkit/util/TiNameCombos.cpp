// The character-set and language combo boxes of TiNameCombos.h, filled
// from the model's tables.
#include "lumdesignkit/util/TiNameCombos.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lummfc/controls/CComboBox.h"

void InitCharsetCombo(CComboBox& combo)
{
    for (int i = 0; i < uxs_codepages_count(); ++i)
        combo.SetItemData(combo.AddString(uxs_codepages_name(i)), uxs_codepages_cp(i));
    combo.SetCurSel(0);
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetLBText(i) == u"utf-8") {
            combo.SetCurSel(i);
            break;
        }
}

void InitLanguageCombo(CComboBox& combo)
{
    for (int i = 0; i < uxs_langtable_count(); ++i)
        combo.SetItemData(combo.AddString(uxs_langtable_LangStr(i)), uxs_langtable_lcid(i));
    combo.SetCurSel(0);
    uint32_t current = CyGetLCID();
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetItemData(i) == current) {
            combo.SetCurSel(i);
            break;
        }
}
