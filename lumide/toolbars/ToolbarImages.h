// The IDE's image lists as the toolbars reach them (the frame's image-list
// array by index), and the one way a toolbar control takes an icon of one.
#pragma once

class CImageList;
class CXTPControl;

class CQDToolbarImages {
public:
    virtual ~CQDToolbarImages() = default;
    // The image list at index of the IDE's array; null when it has none.
    virtual CImageList* GetImageList(int list) = 0;
};

// The control's icon from icon of list (nothing when the list or the icon
// is missing); bDarkDisabled gives it the kit's darkened disabled form.
// Whether an icon was set.
bool SetToolbarControlIcon(CXTPControl* control, CQDToolbarImages* images, int list, int icon,
                           bool bDarkDisabled = false);
