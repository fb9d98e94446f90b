// Font entries, their defaults and the font record (COptFont.h). The
// appliers are in EditorStyles.cpp.
#include "lumide/options/fonts/COptFont.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/base/IdeState.h"

#include <cstdlib>
#include <cstring>
#include <string>

using lumide::IntAttr;
using lumide::TextAttr;

lumide::ConfigAttrs COptFontItem::Attrs()
{
    return {TextAttr("name", name),          TextAttr("style", style),
            TextAttr("size", size),          TextAttr("script", script),
            TextAttr("backcolor", backcolor), TextAttr("forecolor", forecolor),
            IntAttr("strikeout", strikeout, 0), IntAttr("underline", underline, 0),
            IntAttr("tabsize", tabsize, 0),   IntAttr("indentsize", indentsize, 0),
            IntAttr("usetab", usetab, 0),     IntAttr("indentguide", indentguide, 0),
            IntAttr("autoindent", autoindent, 0)};
}

void COptFontItem::Load()
{
    const char* own = node.GetName();
    entryName = own ? own : "";
    lumide::LoadAttrs(node, Attrs());
}

void COptFontItem::Save()
{
    lumide::SaveAttrs(node, Attrs());
}

COptFont::COptFont() = default;
COptFont::~COptFont() = default;
COptFont::COptFont(COptFont&&) noexcept = default;
COptFont& COptFont::operator=(COptFont&&) noexcept = default;

void COptFont::Load()
{
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        auto entry = std::make_unique<COptFontItem>();
        entry->SetNode(child, true);
        m_entries.push_back(std::move(entry));
    }
}

void COptFont::Save()
{
    for (auto& entry : m_entries)
        entry->Save();
}

COptFontItem* COptFont::GetEntry(int index) const
{
    return index >= 0 && index < GetEntryCount() ? m_entries[static_cast<size_t>(index)].get() : nullptr;
}

// The built-in default-font document goes through a file of the data folder,
// written, read back and deleted, as every built-in document is read.
int COptFont::LoadDefaults()
{
    Cy_XString path = lumide::DataFilePath(lumide::kDefaultFontFileName);
    if (path.IsEmpty())
        return 0;
    Cy_Buffer bytes;
    int read = lumide::EnsureResourceFile(path, lumide::kResDefaultFonts, &bytes, 1, kTiResourceHtml);
    Cy_File::Delete(path);
    if (!read || bytes.IsEmpty())
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()) ||
        !document->GetRootNode())
        return 0;
    m_defaultDocument = document;
    for (_xmlNode* child = Cy_XmlNode(document->GetRootNode()).GetFirstChild(); child;
         child = Cy_XmlNode(child).GetNext()) {
        auto entry = std::make_unique<COptFontItem>();
        entry->SetNode(child, true);
        m_defaults.push_back(std::move(entry));
    }
    return 1;
}

int COptFont::FindFontItem(const Cy_XString& name)
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->entryName.Compare(name) == 0)
            return static_cast<int>(i);
    if (m_defaults.empty() && !LoadDefaults())
        return -1;
    for (auto& fallback : m_defaults) {
        if (fallback->entryName.Compare(name) != 0)
            continue;
        if (!IsBound())
            return -1;
        Cy_XmlNode copy(node.AppendChild(name));
        if (copy.IsNull() || !fallback->node.CopyTo(&copy))
            return -1;
        auto entry = std::make_unique<COptFontItem>();
        entry->SetNode(copy.GetNode(), true);
        m_entries.push_back(std::move(entry));
        return GetEntryCount() - 1;
    }
    return -1;
}

int COptFont::FillLogFont(int index, LOGFONTW* font) const
{
    const COptFontItem* entry = GetEntry(index);
    if (!entry || !font)
        return 0;
    std::memset(font, 0, sizeof *font);
    Cy_WString face(entry->name.GetString(), entry->name.GetLength());
    int units = face.GetLength() < LF_FACESIZE - 1 ? face.GetLength() : LF_FACESIZE - 1;
    for (int i = 0; i < units; ++i)
        font->lfFaceName[i] = static_cast<WCHAR>(face.GetString()[i]);
    int32_t height = entry->size.ToInt32();
    if (height < 0) {
        // A pixel height becomes points, rounded half away from zero.
        int64_t scaled = static_cast<int64_t>(-height) * 72;
        int ppi = pixelsPerInch > 0 ? pixelsPerInch : 96;
        height = static_cast<int32_t>((scaled * 2 + ppi) / (2 * ppi));
    }
    font->lfHeight = height;
    font->lfWeight = entry->style.Find("Bold") >= 0 ? 700 : 0;
    font->lfItalic = entry->style.Find("Italic") >= 0 ? 1 : 0;
    font->lfUnderline = static_cast<BYTE>(entry->underline & 0xFF);
    font->lfStrikeOut = static_cast<BYTE>(entry->strikeout & 0xFF);
    font->lfCharSet = static_cast<BYTE>(std::atoi(entry->script.GetString()) & 0xFF);
    return 1;
}

int COptFont::GetFontInfo(const Cy_XString& name, LOGFONTW* font)
{
    int index = FindFontItem(name);
    if (index < 0)
        return index;
    return FillLogFont(index, font);
}
