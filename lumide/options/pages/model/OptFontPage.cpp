// The Font and Color page model (OptFontPage.h).
#include "lumide/options/pages/model/OptFontPage.h"

#include "lumdesignmodel/resources/TiResources.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/resources/ModelResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>
#include <cstdio>

namespace lumide::optpages {

namespace {

// The position in this table is the entry's position in the configured font list. Group heads are
// 0, 1, 2, 7 and 12, and the leading spaces mark a member of the group above. GroupHeadOf,
// OwnsIndentation and StorePosition carry the same positions as numbers, so inserting a caption
// means changing all of them.
constexpr const char* kCaptions[OptFontPage::kListed] = {
    "General",          "Message",          "Script",         "    Keyword",
    "    Comment",      "    Number",       "    String",     "Source",
    "    Tag",          "    Comment",      "    Attribute",  "    Value",
    "CSS",              "    Element",      "    Class Selector", "    ID Selector",
    "    Attribute Selector", "    Pseudo", "    Operator",   "    Property",
    "    Value",        "    String",       "    Comment",
};

constexpr const char* kScalableSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                          "20", "22", "24", "26", "28", "36", "48", "72"};

std::string TextOf(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString()) : std::string();
}

bool Contains(const std::string& text, const std::string& word)
{
    return text.find(word) != std::string::npos;
}

}  // namespace

// A position outside the table gives an empty caption rather than null.
const char* OptFontPage::CaptionAt(int at)
{
    return at >= 0 && at < kListed ? kCaptions[at] : "";
}

// Maps a group member to the entry that holds its face, size and script: 9 gives 7 and 22 gives
// 12. Heads and positions outside the groups come back unchanged, so a caller indexing with the
// result must have checked the position first.
int OptFontPage::GroupHeadOf(int at)
{
    if (at >= 3 && at <= 6)
        return 2;
    if (at >= 8 && at <= 11)
        return 7;
    if (at >= 13 && at <= 22)
        return 12;
    return at;
}

// True for every group head except General at 0. Negative positions give false, which the callers
// that test no lower bound rely on.
bool OptFontPage::OwnsIndentation(int at)
{
    return at == 1 || at == 2 || at == 7 || at == 12;
}

// The number keeps red in its lowest byte, while the text puts red first: 0x0000ff becomes
// "#ff0000". The buffer holds exactly the seven characters and the terminating null.
std::string OptFontPage::ColourText(uint32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    return text;
}

// The reverse of ColourText. The output is written only on success, so a caller's value survives a
// malformed text.
bool OptFontPage::ParseColour(const std::string& text, uint32_t& colour)
{
    if (text.size() != 7 || text[0] != '#')
        return false;
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        rgb = rgb << 4 | static_cast<uint32_t>(digit);
    }
    // Swaps the outer bytes and keeps green in the middle: "#102030" is read as 0x102030 and
    // becomes 0x302010.
    colour = (rgb >> 16 & 0xff) | (rgb & 0xff00) | (rgb & 0xff) << 16;
    return true;
}

const std::vector<std::string>& OptFontPage::StyleNames()
{
    static const std::vector<std::string> names = {"Regular", "Bold", "Italic", "Bold Italic"};
    return names;
}

// The comparison is exact, including case, and -1 means the face is not in the list.
int OptFontPage::FaceIndex(const std::string& faceName) const
{
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] == faceName)
            return static_cast<int>(i);
    return -1;
}

void OptFontPage::Load()
{
    // Empty names, names beginning with '@' and repeats are left out. FaceIndex searches the list
    // as it is being filled, which is what detects the repeats.
    faces.clear();
    for (const std::string& family : m_fonts.Families())
        if (!family.empty() && family[0] != '@' && FaceIndex(family) < 0)
            faces.push_back(family);
    // The page's own state before any entry is shown.
    preview = FontPreview();
    // SelectPosition falls back to this face when an entry's own is not available, so the preview
    // has to be set up before the first selection at the end of Load.
    preview.face = "Courier";
    preview.textColour = foreColour = m_fonts.WindowTextColour();
    preview.backColour = backColour = m_fonts.WindowColour();
    // No style is chosen yet; the fallback branch of SelectPosition recognises the negative value
    // and sets 0.
    style = -1;
    items.clear();
    captions.clear();
    const COptFont& font = m_site.Items().font;
    for (int i = 0; i < font.GetEntryCount(); ++i) {
        // Entries are copied by value, so the page edits its own items and the configuration
        // changes in SaveOptions.
        COptFontItem copy = *font.GetEntry(i);
        // ParseColour accepts only the "#rrggbb" form, so the two system colour names are replaced
        // by the current colours. SaveOptions therefore writes those fixed colours back instead of
        // the names.
        if (copy.forecolor == "WINDOWTEXT")
            copy.forecolor = Cy_XString(ColourText(m_fonts.WindowTextColour()).c_str());
        if (copy.backcolor == "WINDOW")
            copy.backcolor = Cy_XString(ColourText(m_fonts.WindowColour()).c_str());
        items.push_back(copy);
        if (i < kListed)
            captions.emplace_back(kCaptions[i]);
    }
    modified = false;
    SelectPosition(0);
}

// Rebuilds the script and size lists for a face. The indices size and script refer to these lists,
// so a caller has to bring them back into range before using them.
void OptFontPage::FillFaceDependants(const std::string& faceName)
{
    scripts = m_fonts.Scripts(faceName);
    sizes.clear();
    if (m_fonts.IsScalable(faceName)) {
        for (const char* text : kScalableSizes)
            sizes.push_back({text, std::atoi(text)});
    } else {
        for (int pixels : m_fonts.PixelHeights(faceName)) {
            // Pixel heights become whole points, rounded down: at 96 dpi, 16 pixels give 12 points
            // and 13 give 9. The lower limit of 1 on the resolution prevents a division by zero.
            const int points = pixels * 72 / std::max(m_fonts.Dpi(), 1);
            auto at = std::lower_bound(sizes.begin(), sizes.end(), points,
                                       [](const FontSizeEntry& entry, int value) { return entry.points < value; });
            // Inserting at the lower bound keeps the sizes ascending, and a point size already
            // present is skipped: at 96 dpi, heights of 12 and 13 pixels both give 9 and make one
            // entry.
            if (at == sizes.end() || at->points != points)
                sizes.insert(at, {std::to_string(points), points});
        }
    }
}

void OptFontPage::SelectPosition(int at)
{
    if (at < 0 || at >= static_cast<int>(items.size()))
        return;
    position = at;
    indentationEnabled = OwnsIndentation(at);
    // Face, size, script and the indentation settings are read from the group's head; style,
    // strikeout, underline and colours come from the entry itself. For position 9 that means
    // items[7] and items[9].
    const COptFontItem& head = items[GroupHeadOf(at)];
    const COptFontItem& own = items[at];
    face = FaceIndex(TextOf(head.name));
    // Reached when the head names no face or one that is not in the list. The preview's current
    // face is used, and the size and script lists stay as the previous selection left them.
    if (head.name.IsEmpty() || face < 0) {
        face = FaceIndex(preview.face);
        if (style < 0)
            style = 0;
        // Stops at the first size above 12 points, or at the last entry if there is none. With the
        // scalable sizes this picks index 5, "14". An empty list leaves size unchanged.
        for (size_t i = 0; i < sizes.size(); ++i) {
            size = static_cast<int>(i);
            if (sizes[i].points > 12)
                break;
        }
        strikeOut = underline = false;
        foreColour = m_fonts.WindowTextColour();
        backColour = m_fonts.WindowColour();
    } else {
        FillFaceDependants(faces[face]);
        const auto& styles = StyleNames();
        auto found = std::find(styles.begin(), styles.end(), TextOf(own.style));
        // A style text that is not one of the four names selects Regular.
        style = found == styles.end() ? 0 : static_cast<int>(found - styles.begin());
        // The first entry stands when the stored size is not in the list, and -1 marks an empty
        // list.
        size = sizes.empty() ? -1 : 0;
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i].text == TextOf(head.size))
                size = static_cast<int>(i);
        // The entry's script by name, then by character set number (a
        // name reads as 0).
        script = scripts.empty() ? -1 : 0;
        const std::string scriptText = TextOf(head.script);
        const int charset = EditInt(scriptText);
        int byName = -1;
        int byNumber = -1;
        // The first match of each kind is kept and the name wins over the number. A name that
        // matches no script reads as 0 and so may still select one whose character set is 0.
        for (size_t i = 0; i < scripts.size(); ++i) {
            if (byName < 0 && Cy_XString(scripts[i].name.c_str()).CompareNoCase(scriptText.c_str()) == 0)
                byName = static_cast<int>(i);
            if (byNumber < 0 && scripts[i].charset == charset)
                byNumber = static_cast<int>(i);
        }
        if (byName >= 0 || byNumber >= 0)
            script = byName >= 0 ? byName : byNumber;
        strikeOut = own.strikeout != 0;
        underline = own.underline != 0;
        uint32_t colour = 0;
        // A colour that cannot be parsed leaves the page's current colour in place, carried over
        // from the previous selection.
        if (ParseColour(TextOf(own.forecolor), colour))
            foreColour = colour;
        if (ParseColour(TextOf(own.backcolor), colour))
            backColour = colour;
        tabSize = IntText(head.tabsize);
        indentSize = IntText(head.indentsize);
        // Only the value 1 turns this on, unlike the flags below, where any nonzero value counts.
        keepTabs = head.usetab == 1;
        indentGuide = head.indentguide != 0;
        autoIndent = head.autoindent != 0;
    }
    // Group members have these controls disabled, because their face, size and script follow the
    // head.
    faceSizeScriptEnabled = at == 0 || OwnsIndentation(at);
    RebuildPreview();
}

// Derives the whole preview from the page's current choices. Every index is checked against its
// list, so it can be called while a list is empty or nothing is chosen.
void OptFontPage::RebuildPreview()
{
    preview.face = face >= 0 ? faces[face] : preview.face;
    const int points = size >= 0 && size < static_cast<int>(sizes.size()) ? sizes[size].points : 0;
    // Converts points to pixels and negates them: 12 points at 96 dpi give -16. With no size
    // chosen the height is 0.
    preview.height = -(points * m_fonts.Dpi() / 72);
    const std::string styleName = style >= 0 ? StyleNames()[style] : std::string();
    // Both attributes are read from the style's name, so "Bold Italic" sets italic and a weight of
    // 700.
    preview.italic = Contains(styleName, "Italic");
    preview.weight = Contains(styleName, "Bold") ? 700 : 400;
    preview.charset = script >= 0 && script < static_cast<int>(scripts.size()) ? scripts[script].charset : 1;
    preview.strikeOut = strikeOut;
    preview.underline = underline;
    preview.textColour = foreColour;
    preview.backColour = backColour;
}

// Writes the page's current choices into the selected entry. The setters change their field first
// and then call this, so the fields must describe that entry at the time of the call.
void OptFontPage::StorePosition()
{
    if (position < 0 || position >= static_cast<int>(items.size()))
        return;
    modified = true;
    COptFontItem& own = items[position];
    const int head = GroupHeadOf(position);
    // A group member takes face, size and script from its head, whatever the page's own indices
    // say.
    if (head != position) {
        own.name = items[head].name;
        own.size = items[head].size;
        own.script = items[head].script;
    } else {
        const Cy_XString faceText(face >= 0 ? faces[face].c_str() : "");
        const Cy_XString sizeText(size >= 0 && size < static_cast<int>(sizes.size()) ? sizes[size].text.c_str() : "");
        const Cy_XString scriptText(script >= 0 && script < static_cast<int>(scripts.size())
                                        ? scripts[script].name.c_str()
                                        : "");
        // The last member of the head's group, matching GroupHeadOf: choosing a face at 7 also
        // writes entries 8 to 11. Entries 0 and 1 have no members and write only themselves.
        const int last = position == 2 ? 6 : position == 7 ? 11 : position == 12 ? 22 : position;
        for (int i = position; i <= last && i < static_cast<int>(items.size()); ++i) {
            items[i].name = faceText;
            items[i].size = sizeText;
            items[i].script = scriptText;
        }
    }
    // Style, underline, strikeout and colours belong to the single entry and are not passed on to
    // the group.
    own.style = Cy_XString(style >= 0 ? StyleNames()[style].c_str() : "");
    own.underline = underline ? 1 : 0;
    own.strikeout = strikeOut ? 1 : 0;
    own.forecolor = Cy_XString(ColourText(foreColour).c_str());
    own.backcolor = Cy_XString(ColourText(backColour).c_str());
    // Members and General keep their stored indentation values, since the page's fields do not
    // apply to them.
    if (OwnsIndentation(position)) {
        own.tabsize = EditInt(tabSize);
        own.indentsize = EditInt(indentSize);
        own.usetab = keepTabs ? 1 : 0;
        own.indentguide = indentGuide ? 1 : 0;
        own.autoindent = autoIndent ? 1 : 0;
    }
    RebuildPreview();
}

void OptFontPage::ChooseFace(const std::string& faceName)
{
    const int at = FaceIndex(faceName);
    if (at < 0)
        return;
    // The lists are refilled before the indices are checked, and both happen before StorePosition
    // reads texts through them.
    face = at;
    FillFaceDependants(faceName);
    // The choice is kept by index, not by value: index 5 stays 5 if the new list is long enough,
    // even if the size there differs, and otherwise goes to the first entry. The cast keeps the
    // comparison signed, so -1 is not mistaken for a large index.
    if (size >= static_cast<int>(sizes.size()))
        size = sizes.empty() ? -1 : 0;
    if (script >= static_cast<int>(scripts.size()))
        script = scripts.empty() ? -1 : 0;
    StorePosition();
}

void OptFontPage::ChooseSize(int index)
{
    // An index outside the current list is ignored and nothing is stored.
    if (index >= 0 && index < static_cast<int>(sizes.size())) {
        size = index;
        StorePosition();
    }
}

void OptFontPage::ChooseStyle(int index)
{
    if (index >= 0 && index < static_cast<int>(StyleNames().size())) {
        style = index;
        StorePosition();
    }
}

void OptFontPage::ChooseScript(int index)
{
    if (index >= 0 && index < static_cast<int>(scripts.size())) {
        script = index;
        preview.charset = scripts[index].charset;
        StorePosition();
    }
}

void OptFontPage::SetStrikeOut(bool on)
{
    strikeOut = on;
    StorePosition();
}

void OptFontPage::SetUnderline(bool on)
{
    underline = on;
    StorePosition();
}

void OptFontPage::SetKeepTabs(bool keep)
{
    keepTabs = keep;
    StorePosition();
}

void OptFontPage::SetIndentGuide(bool on)
{
    indentGuide = on;
    StorePosition();
}

void OptFontPage::SetAutoIndent(bool on)
{
    autoIndent = on;
    StorePosition();
}

void OptFontPage::ChooseForeColour(uint32_t colour)
{
    foreColour = colour;
    // Writes this one attribute directly instead of calling StorePosition, so the entry's other
    // attributes, and those of its group, are not rewritten.
    if (position >= 0 && position < static_cast<int>(items.size()))
        items[position].forecolor = Cy_XString(ColourText(colour).c_str());
    RebuildPreview();
}

void OptFontPage::ChooseBackColour(uint32_t colour)
{
    backColour = colour;
    if (position >= 0 && position < static_cast<int>(items.size()))
        items[position].backcolor = Cy_XString(ColourText(colour).c_str());
    RebuildPreview();
}

void OptFontPage::TypeTabSize(const std::string& text)
{
    tabSize = text;
    // OwnsIndentation already rejects negative positions and entries without indentation settings,
    // so only the upper bound remains to be tested. The text is kept in tabSize in either case.
    if (OwnsIndentation(position) && position < static_cast<int>(items.size()))
        items[position].tabsize = EditInt(text);
}

void OptFontPage::TypeIndentSize(const std::string& text)
{
    indentSize = text;
    if (OwnsIndentation(position) && position < static_cast<int>(items.size()))
        items[position].indentsize = EditInt(text);
}

void OptFontPage::SetGeneral()
{
    if (items.empty())
        return;
    // General's face, style, size, script and colours go to every other entry. Underline,
    // strikeout and the indentation settings of those entries are left alone.
    const COptFontItem general = items[0];
    for (size_t i = 1; i < items.size(); ++i) {
        items[i].name = general.name;
        items[i].style = general.style;
        items[i].size = general.size;
        items[i].script = general.script;
        items[i].backcolor = general.backcolor;
        items[i].forecolor = general.forecolor;
    }
    modified = true;
    // Selecting the same position again reloads the page's fields and the preview from the changed
    // entries.
    SelectPosition(position);
}

void OptFontPage::SetDefault()
{
    // The defaults come from a configuration document built into the program. If the resource is
    // missing or does not parse, the method returns with the entries unchanged.
    const TiResource* text = FindModelResource(kTiResourceHtml, kResConfigure);
    if (!text)
        return;
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (document->LoadXML(reinterpret_cast<const char*>(text->data), static_cast<int>(text->size)) != 1)
        return;
    _xmlNode* node = document->GetRootNode();
    // Descends one level per name, so the order of the names is the path from the root to the font
    // list.
    for (const char* name : {"Options", "Environment", "Font"})
        node = FindChildNoCase(node, name);
    // Defaults are matched to entries by position, not by name. If one list is shorter, the loop
    // ends there and the remaining entries keep their values.
    int i = 0;
    for (_xmlNode* child = Cy_XmlNode(node).GetFirstChild(); child && i < static_cast<int>(items.size());
         child = Cy_XmlNode(child).GetNext(), ++i) {
        COptFontItem& item = items[i];
        item.name = AttrText(child, "name");
        item.style = AttrText(child, "style");
        item.size = AttrText(child, "size");
        item.script = AttrText(child, "script");
        item.backcolor = AttrText(child, "backcolor");
        item.forecolor = AttrText(child, "forecolor");
        // Flags are reduced to 0 or 1, whereas usetab below is read as a number because
        // SelectPosition compares it with 1.
        auto flag = [child](const char* attr) { return Cy_XString(AttrText(child, attr)).ToBoolean() ? 1 : 0; };
        auto number = [child](const char* attr) { return EditInt(AttrText(child, attr)); };
        item.strikeout = flag("strikeout");
        item.underline = flag("underline");
        item.indentguide = flag("indentguide");
        item.autoindent = flag("autoindent");
        item.tabsize = number("tabsize");
        item.indentsize = number("indentsize");
        item.usetab = number("usetab");
    }
    modified = true;
    SelectPosition(position);
}

int OptFontPage::SaveOptions()
{
    COptFont& font = m_site.Items().font;
    // Copies back by position up to the shorter of the two lists. The copy does not depend on
    // modified, so the colours that Load substituted are stored as well.
    for (int i = 0; i < font.GetEntryCount() && i < static_cast<int>(items.size()); ++i)
        *font.GetEntry(i) = items[i];
    return 0;
}

}  // namespace lumide::optpages
