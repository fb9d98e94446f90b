// The system font catalogue over fontconfig (FontCatalogue.h).
#include "lumide/options/pages/model/FontCatalogue.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <functional>

namespace lumide::optpages {

namespace {

// A script and a language whose coverage stands for it.
struct ScriptLanguage {
    // Language tag handed to fontconfig, in its lower-case form with an optional territory, as in
    // "zh-cn".
    const char* language;
    const char* name;
    int charset;
};
// Scripts() returns its results in this order, whatever order fontconfig lists the fonts in.
constexpr ScriptLanguage kScripts[] = {
    {"en", "Western", 0},          {"el", "Greek", 161},    {"tr", "Turkish", 162},  {"vi", "Vietnamese", 163},
    {"he", "Hebrew", 177},         {"ar", "Arabic", 178},   {"lt", "Baltic", 186},   {"ru", "Cyrillic", 204},
    {"th", "Thai", 222},           {"cs", "Central European", 238}, {"ja", "Japanese", 128},
    {"ko", "Hangul", 129},         {"zh-cn", "CHINESE_GB2312", 134}, {"zh-tw", "CHINESE_BIG5", 136},
};

// Calls visit with every font of the family (all when face is empty).
void ForEachFont(const std::string& face, const std::function<void(FcPattern*)>& visit)
{
    // An empty pattern matches every installed font; adding a family narrows the list to that
    // family's fonts, often several, such as regular and bold.
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return;
    if (!face.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    // The listed fonts carry only the properties named here, so a visitor that reads another one
    // must have it added. The null ends the argument list.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_SCALABLE, FC_PIXEL_SIZE, nullptr);
    FcFontSet* set = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (set) {
        for (int i = 0; i < set->nfont; ++i)
            visit(set->fonts[i]);
        // The patterns belong to the set and die with it, so visit must copy what it wants to keep
        // and must not hold on to the pointer.
        FcFontSetDestroy(set);
    }
    if (objects)
        FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
}

// Keeps nothing between calls: each font query walks the fontconfig list again. Dpi is not
// overridden, so the base's 96 applies.
class SystemFontCatalogue : public FontCatalogue {
public:
    std::vector<std::string> Families() override
    {
        std::vector<std::string> families;
        ForEachFont(std::string(), [&](FcPattern* font) {
            FcChar8* family = nullptr;
            // Index 0 takes just the first family name of a font that carries several, for
            // instance in different languages.
            if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family)
                families.emplace_back(reinterpret_cast<const char*>(family));
        });
        // unique drops only neighbouring repeats, so the sort must come first. A family with four
        // styles is listed four times and ends up as one name.
        std::sort(families.begin(), families.end());
        families.erase(std::unique(families.begin(), families.end()), families.end());
        return families;
    }
    std::vector<FontScript> Scripts(const std::string& face) override
    {
        // One flag per script gathers coverage over all fonts of the face, so a script counts when
        // any style has it and still appears once.
        std::vector<bool> covered(std::size(kScripts), false);
        ForEachFont(face, [&](FcPattern* font) {
            FcLangSet* languages = nullptr;
            if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch || !languages)
                return;
            // Only an exact match counts. fontconfig has a separate answer for the same language
            // in another territory, so a font covering just "zh-tw" does not also report the
            // "zh-cn" script.
            for (size_t i = 0; i < std::size(kScripts); ++i)
                if (FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(kScripts[i].language)) ==
                    FcLangEqual)
                    covered[i] = true;
        });
        std::vector<FontScript> scripts;
        for (size_t i = 0; i < std::size(kScripts); ++i)
            if (covered[i])
                scripts.push_back({kScripts[i].name, kScripts[i].charset});
        return scripts;
    }
    // One scalable font is enough for the whole face; a font that lacks the property counts as not
    // scalable.
    bool IsScalable(const std::string& face) override
    {
        bool scalable = false;
        ForEachFont(face, [&](FcPattern* font) {
            FcBool value = FcFalse;
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &value) == FcResultMatch && value)
                scalable = true;
        });
        return scalable;
    }
    std::vector<int> PixelHeights(const std::string& face) override
    {
        std::vector<int> heights;
        ForEachFont(face, [&](FcPattern* font) {
            double size = 0;
            // A font may carry several pixel sizes, so n rises until fontconfig finds no more.
            // Adding 0.5 before the cast rounds to the nearest whole: 12.4 gives 12 and 12.6 gives
            // 13. Heights are neither sorted nor freed of repeats.
            for (int n = 0; FcPatternGetDouble(font, FC_PIXEL_SIZE, n, &size) == FcResultMatch; ++n)
                heights.push_back(static_cast<int>(size + 0.5));
        });
        return heights;
    }
    uint32_t WindowTextColour() override { return ::GetSysColor(COLOR_WINDOWTEXT); }
    uint32_t WindowColour() override { return ::GetSysColor(COLOR_WINDOW); }
};

}  // namespace

std::unique_ptr<FontCatalogue> MakeSystemFontCatalogue()
{
    return std::make_unique<SystemFontCatalogue>();
}

}  // namespace lumide::optpages
