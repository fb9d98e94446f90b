// CBarImageView: the "Image Preview" pane (docking pane 3916). It shows
// the image file of the image item selected in the project explorer,
// scaled into the pane; any other selection clears it. An item's url is
// trimmed; an empty one changes nothing. A url with "::" names a file of
// a service of the project, any other one a path relative to the
// project's folder.
#pragma once

#include "lumide/controls/pane/QDPane.h"

#include "lumdesignkit/controls/preview/CTiImagePreview.h"

#include <string>

class CTiObject;

namespace lumide::image {

// What the pane asks of the open project; the defaults answer as if none
// were open.
class ImagePaneSite {
public:
    virtual ~ImagePaneSite() = default;
    // The folder of the open project's file; false without a project.
    virtual bool ProjectFolder(std::string& /*folder*/) { return false; }
    // A service url's file path ("" when no service of the project knows
    // its prefix).
    virtual std::string ResolveServiceUrl(const std::string& /*url*/, const std::string& /*base*/) { return {}; }
};

}  // namespace lumide::image

class CBarImageView : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarImageView)
public:
    static constexpr UINT kPaneId = 3916;
    static constexpr UINT kTemplateId = 314;
    static constexpr int kPlaceholderId = 1637;

    CBarImageView(lumide::image::ImagePaneSite& site, CWnd* parent);
    ~CBarImageView() override;

    // The item's image when it is an image item, else an empty preview.
    void ShowImageItem(CTiObject* object);
    void ShowImageOfUrl(const std::string& url);
    // The object when it is an image item (not a theme), else null.
    static CTiObject* IsImageItem(CTiObject* object);

    CTiImagePreview& Preview() { return m_preview; }
    // The path the preview was last given ("" when cleared).
    const std::string& ShownPath() const { return m_shown; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;

private:
    void Show(const std::string& path);

    lumide::image::ImagePaneSite& m_site;
    CTiImagePreview m_preview;
    std::string m_shown;
};
