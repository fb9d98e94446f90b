// The installed fonts as the Font and Color page lists them: the families,
// the scripts and sizes a face offers, the screen's resolution and the two
// system colours the colour combos start from. The system catalogue asks
// fontconfig; the tests give a fixed one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumide::optpages {

// A script a face covers: its name and its character set number.
struct FontScript {
    std::string name;
    int charset = 1;
};

class FontCatalogue {
public:
    virtual ~FontCatalogue() = default;
    // Every installed family (the page skips vertical "@" faces and
    // repeats).
    virtual std::vector<std::string> Families() = 0;
    virtual std::vector<FontScript> Scripts(const std::string& face) = 0;
    // Whether the face scales to any size; else its pixel heights.
    virtual bool IsScalable(const std::string& face) = 0;
    virtual std::vector<int> PixelHeights(const std::string& face) = 0;
    // Vertical pixels per inch of the screen.
    virtual int Dpi() { return 96; }
    // COLORREF values (red in the low byte).
    virtual uint32_t WindowTextColour() { return 0x000000; }
    virtual uint32_t WindowColour() { return 0xffffff; }
};

// The catalogue of the installed fonts (fontconfig); a face's scripts come
// from the languages it covers, each script once.
std::unique_ptr<FontCatalogue> MakeSystemFontCatalogue();

}  // namespace lumide::optpages
