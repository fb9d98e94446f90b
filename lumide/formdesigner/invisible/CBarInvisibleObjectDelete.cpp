// CBarInvisibleObject (CBarInvisibleObject.h): the delete of the selected
// objects.
//
// The walk:
//   1. the selected items' indices are taken in order;
//   2. they are handled from the last to the first: a dataset that a
//      component uses as its inner dataset is kept unless the user confirms
//      (string 16616, Yes/No); every other object goes through the form
//      (OnDeletedInvObject, whose 2037 takes the item away, then the form's
//      own table by name);
//   3. when at least one object went and all of them did, the item above
//      the lowest removed one (or the first) is selected;
//   4. when anything went, an undo point is set on the form.
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/resources/InvisibleObjectResources.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Whether the user lets the dataset go although a component uses it.
bool ConfirmInnerDatasetDelete(HWND owner, Cy_Object* dataset)
{
    CString format;
    (void)format.LoadString(lumide::kIdsInnerDatasetDelete);
    CString text;
    const char* name = dataset->GetName();
    text.Format(format.GetString(), CString::FromUtf8(name ? name : "").GetString());
    const UINT style = MB_YESNO | MB_ICONWARNING;
    return MsgBox(owner, text, u"Warning", style) == IDYES;
}

}  // namespace

void CBarInvisibleObject::DeleteSelectedObjects()
{
    CQDPIDFormBase* form = Form();
    if (!form || !m_list.GetSafeHwnd())
        return;
    std::vector<int> selected;
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        selected.push_back(item);
    std::vector<Cy_Object*> objects;
    for (int item : selected)
        objects.push_back(ObjectAt(item));
    std::vector<bool> removed(selected.size(), false);
    for (size_t i = selected.size(); i-- > 0;) {
        Cy_ObjectPtr object(objects[i]);
        if (!object)
            continue;
        if (CyObjectAs<Cy_Dataset>(object.Get()) && m_pOwner->IsUsedAsInnerDataset(object.Get()) &&
            !ConfirmInnerDatasetDelete(::GetAncestor(m_hWnd, GA_ROOT), object.Get()))
            continue;
        const std::string name = object->GetName() ? object->GetName() : "";
        (void)form->OnDeletedInvObject(object.Get());
        (void)form->DeleteDatasetObject(Cy_XString(name.c_str()));
        removed[i] = true;
    }
    const int reselect = lumide::invisible::ReselectAfterDelete(selected, removed);
    if (reselect >= 0 && reselect < m_list.GetItemCount()) {
        m_list.SetItemState(reselect, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.EnsureVisible(reselect, FALSE);
    }
    if (std::find(removed.begin(), removed.end(), true) != removed.end())
        (void)form->OnUndoPoint();
}
