// ComponentImageSite: the IDE's component icons as the design canvas and
// its form view show them (the drag cursor of a toolbox command, the
// invisible objects' pane, the zoom tab). The assembly implements it over
// the main frame's component list and the IDE's image lists; made without
// one, there is no icon.
#pragma once

class CImageList;

namespace lumide {

class ComponentImageSite {
public:
    virtual ~ComponentImageSite() = default;
    // The component list's image index of a toolbox command or of a
    // component class; -1 when none.
    virtual int ImageIndexOfCommand(int /*command*/) { return -1; }
    virtual int ImageIndexOfClass(const char* /*className*/) { return -1; }
    // The IDE's image list of an index of its array (0 the first, 18 the
    // second list of component icons); null when none.
    virtual CImageList* ImageList(int /*index*/) { return nullptr; }
};

}  // namespace lumide
