// The image row: bare references shown and edited, the URL form handed
// over (values/TiPropImageText), the project's images in its list and
// image files chosen in the open dialog, stored under a service prefix
// or relative to the project.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/values/TiPropImageText.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_XString.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"

// Keeps the bare image reference in the base row and converts at the edges: SetValue and
// SetDefaultValue unwrap what comes in, GetValue builds the form to be written out. Code here that
// needs the bare text asks the base class for it by name. The expand button runs ChooseFile and
// reports the result as a changed value.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemImage, CTiPropGridItem)

namespace {

const char kImageDialogTitle[] = "Choose a image file:";
// Labels and patterns alternate between bars, with one more bar at the end. A new image type needs
// its own pair and a place in the first pair as well.
const char kImageFilter[] =
    "All image files(*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png|"
    "Bitmap (*.BMP)|*.bmp|JPEG (*.JPG;*.JPEG;*.JPE;*.JFIF)|*.jpg;*.jpeg;*.jpe;*.jfif|GIF (*.GIF)|*.gif|"
    "PNG (*.PNG)|*.png|All files (*.*)|*.*|";

}  // namespace

CTiPropGridItemImage::CTiPropGridItemImage(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
    SetFlags(xtpGridItemHasEdit | xtpGridItemHasExpandButton | xtpGridItemHasComboButton);
}

void CTiPropGridItemImage::SetValue(const CString& strValue)
{
    const CString reference = TiUnwrapImageReference(strValue);
    CTiPropGridItem::SetValue(reference);
    CXTPPropertyGridItemConstraints* entries = GetConstraints();
    // Keeps the drop-down list's marked entry in step with the value; an empty reference marks
    // none.
    entries->SetCurrent(reference.IsEmpty() ? -1 : entries->FindConstraint(reference, TRUE));
}

void CTiPropGridItemImage::SetDefaultValue(const CString& strDefault)
{
    CTiPropGridItem::SetDefaultValue(TiUnwrapImageReference(strDefault));
}

CString CTiPropGridItemImage::GetValue() const
{
    return TiImageValueForWriting(CTiPropGridItem::GetValue(), GetEditType());
}

bool CTiPropGridItemImage::ChooseFile(CString& strReference)
{
    // The path goes in as the current bare reference and comes back as the chosen file;
    // strReference stays unchanged when nothing is chosen.
    Cy_XString path(CTiPropGridItem::GetValue().ToUtf8().c_str());
    if (!CTiFile::GetFilePath(Cy_XString(kImageDialogTitle), Cy_XString(kImageFilter), Cy_XString(), path, 1, 0))
        return false;
    CTiPropGrid* grid = GetPropGrid();
    Cy_XString reference = path;
    Cy_XString relative;
    // A result other than 1 means no service prefix was applied. The full path is then put back
    // and replaced by a relative one only if a base folder is set and the conversion returns 0.
    // Without a grid the full path is kept.
    if (grid && grid->GetPrefixdUrl(path.GetString(), reference) != 1) {
        reference = path;
        if (!grid->m_strBaseFolder.IsEmpty() &&
            CTiFile::GetRelativePath(Cy_XString(grid->m_strBaseFolder.ToUtf8().c_str()), path, relative, 0) == 0)
            reference = relative;
    }
    strReference = XSTR_TO_CSTR(reference.GetString() ? reference.GetString() : "");
    return true;
}

void CTiPropGridItemImage::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (pButton && !GetReadOnly() && pButton->GetID() == XTP_ID_PROPERTYGRID_EXPANDBUTTON) {
        CString reference;
        // A cancelled dialog falls through to the base class, as do the other buttons and a
        // read-only row.
        if (ChooseFile(reference)) {
            OnValueChanged(reference);
            return;
        }
    }
    CTiPropGridItem::OnInplaceButtonDown(pButton);
}
