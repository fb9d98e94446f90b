// The open form designers as a saved application's change list reaches
// them: the widget background drawn behind the design form of a form file
// open in a design view. Forms that are not open are not touched.
#pragma once

namespace lumide::project {

class FormDesignViews {
public:
    virtual ~FormDesignViews() = default;
    // The design form of the file at path, when one is open: its widget
    // background taken away, or drawn from the image.
    virtual void UnSetWidgetBackground(const char* path) = 0;
    virtual void SetWidgetBackground(const char* path, const char* image) = 0;
};

} // namespace lumide::project
