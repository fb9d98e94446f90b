// CDlgSPEBackground: the style pane's "Background" page (dialog 1742): the
// background's colour (or the gradation in its place), image, client-only
// flag, repeat, position and image edge, and the gradation's style with
// its start and end points.
#pragma once

#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/controls/gradient/CGradientCtrl.h"
#include "lumide/views/style/pages/StylePage.h"

#include <functional>
#include <string>
#include <vector>

class Cy_PropertyValue_Interface;

namespace lumide::style {

inline constexpr UINT kBackgroundPageId = 1742;
inline constexpr int kBackColourCaptionId = 6004;
inline constexpr int kImageCaptionId = 6005;
inline constexpr int kGradationCaptionId = 6006;
inline constexpr int kBackSwatchId = 1618;
inline constexpr int kBackColourEditId = 1800;
inline constexpr int kBackAlphaComboId = 1801;
inline constexpr int kSetGradationId = 1650;
inline constexpr int kImageComboId = 1813;
inline constexpr int kClientOnlyId = 1900;
inline constexpr int kImageBrowseId = 1239;
inline constexpr int kRepeatIds[] = {1654, 1655, 1656, 1657, 1658};  // repeat repeat-x repeat-y no-repeat stretch
inline constexpr int kEdgeXEditId = 1815;
inline constexpr int kEdgeYEditId = 1816;
inline constexpr int kPositionXComboId = 1805;
inline constexpr int kPositionYComboId = 1806;
// none, linear left, right, top, bottom, radial
inline constexpr int kGradationStyleIds[] = {1696, 1682, 1679, 1681, 1683, 1680};
inline constexpr int kGradientCtrlId = 1713;

}  // namespace lumide::style

class CDlgSPEBackground : public CDlgStylePage {
    LUM_DECLARE_DYNAMIC(CDlgSPEBackground)
public:
    explicit CDlgSPEBackground(lumide::style::StylePropertyRows& rows);
    ~CDlgSPEBackground() override;

    // The application's image ids, listed when the image combo drops down.
    void SetImageIds(std::function<std::vector<std::string>()> ids) { m_imageIds = std::move(ids); }
    // The image value of a chosen file: a service URL when a service holds
    // its folder, else the path relative to the active form; empty leaves
    // the full path.
    void SetImageValueOf(std::function<std::string(const std::string&)> valueOf) { m_imageValueOf = std::move(valueOf); }

    void ResetColor();
    void ResetBackground();
    void ResetGradation();
    void EnableColor(bool enable);
    void EnableBackground(bool enable);
    void EnableGradation(bool enable);
    void LoadBackground(Cy_PropertyValue_Interface& value);
    void LoadGradation(Cy_PropertyValue_Interface& value);
    const std::string& RememberedColour() const { return m_remembered; }

    // The gradation's start and end colours with its inner pegs.
    CGradientCtrl m_gradient;

    int FirstColourEditId() const override { return lumide::style::kBackColourEditId; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    bool OnPageCommand(UINT id, UINT code) override;
    // The page keeps every key from the frame's accelerators.
    bool OffersKeyToFrame(UINT) const override { return false; }
    int LastControlId() const override { return lumide::style::kGradationStyleIds[5]; }

private:
    void OnSetGradation();
    void OnGradationStyle(int index);
    void WriteGradation(const char* style, const char* start, const char* end);
    void FillImageList();
    void BrowseImage();
    void WritePegList();
    void ResetGradient();
    std::string ComboText(int id) const;

    std::function<std::vector<std::string>()> m_imageIds;
    std::function<std::string(const std::string&)> m_imageValueOf;
    std::string m_remembered;
    CQDStaticCaption m_captions[3];
};
