// The Font and Color page model: a private copy of every font entry of the
// configuration, listed under fixed captions, and the controls of the
// selected entry. A child entry ("    Keyword" under "Script") shares its
// group head's face, size and script and owns its style, colours and
// effects; tab and indent settings belong to the entries 1, 2, 7 and 12.
// OK copies the private entries back over the configuration's.
#pragma once

#include "lumide/options/pages/model/FontCatalogue.h"
#include "lumide/options/pages/model/OptionsPageModel.h"
#include "lumide/options/fonts/COptFont.h"

#include <vector>

namespace lumide::optpages {

// The preview's font.
struct FontPreview {
    std::string face;
    int height = 0;  // negative: a character height in pixels
    int weight = 400;
    bool italic = false;
    int charset = 1;
    bool strikeOut = false;
    bool underline = false;
    uint32_t textColour = 0;
    uint32_t backColour = 0xffffff;
};

// A size combo entry: its text and its points.
struct FontSizeEntry {
    std::string text;
    int points = 0;
};

class OptFontPage : public OptionsPageModel {
public:
    static constexpr int kListed = 23;
    // The list's caption at position (empty past the table).
    static const char* CaptionAt(int position);
    // The entry whose face, size and script the entry at position uses.
    static int GroupHeadOf(int position);
    static bool OwnsIndentation(int position);
    // "#rrggbb" of a COLORREF and back (false for another text).
    static std::string ColourText(uint32_t colour);
    static bool ParseColour(const std::string& text, uint32_t& colour);
    // The four style names; bold and italic are told by their words.
    static const std::vector<std::string>& StyleNames();

    OptFontPage(OptionsPagesSite& site, FontCatalogue& fonts) : m_site(site), m_fonts(fonts) {}
    void Load() override;
    int SaveOptions() override;

    // The list's selection.
    void SelectPosition(int position);
    // The controls' changes; each stores the current entry.
    void ChooseFace(const std::string& face);
    void ChooseSize(int index);
    void ChooseStyle(int index);
    void ChooseScript(int index);
    void SetStrikeOut(bool on);
    void SetUnderline(bool on);
    void SetKeepTabs(bool keep);
    void SetIndentGuide(bool on);
    void SetAutoIndent(bool on);
    // Colours chosen in the combos are written at once.
    void ChooseForeColour(uint32_t colour);
    void ChooseBackColour(uint32_t colour);
    void TypeTabSize(const std::string& text);
    void TypeIndentSize(const std::string& text);
    // "Set General" and "Set Default".
    void SetGeneral();
    void SetDefault();

    std::vector<COptFontItem> items;  // the private copies
    std::vector<std::string> captions;
    int position = -1;
    bool modified = false;

    std::vector<std::string> faces;
    int face = -1;
    std::vector<FontScript> scripts;
    int script = -1;
    int style = -1;
    std::vector<FontSizeEntry> sizes;
    int size = -1;
    uint32_t foreColour = 0;
    uint32_t backColour = 0xffffff;
    bool strikeOut = false;
    bool underline = false;
    std::string tabSize;
    std::string indentSize;
    bool keepTabs = false;  // else "Insert Spaces"
    bool indentGuide = false;
    bool autoIndent = false;
    bool indentationEnabled = false;
    bool faceSizeScriptEnabled = false;
    FontPreview preview;

private:
    void FillFaceDependants(const std::string& faceName);
    void StorePosition();
    void RebuildPreview();
    int FaceIndex(const std::string& faceName) const;

    OptionsPagesSite& m_site;
    FontCatalogue& m_fonts;
};

}  // namespace lumide::optpages
