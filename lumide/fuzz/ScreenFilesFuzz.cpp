// Hunts for crashes, leaks, undefined behaviour and broken rules when the
// device catalogue reader and the user template reader meet files from
// outside. The input is the file's bytes, read both ways:
//   1. As a catalogue: parsed within the readers' bounds, brought to 1.3
//      when older; every basic template group read has eleven cells per
//      screen with the autozoom and zoommin defaults filled. An upgraded
//      catalogue is at version 1.3 and keeps an `Os` section it had.
//   2. As a user template file: the templates read into a table, written
//      back over the document and serialised; the text parses again and
//      gives the same rows.
#include "lumide/wizards/core/screen/OsDeviceCatalogue.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "lumide/wizards/core/screen/UserTemplateFile.h"

#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lumide::wizards;

namespace {

// The boxes nobody sees: the readers show none, so any is a fault.
class NoMessages : public WizardMessages {
public:
    void Show(const LayoutVerdict&) override { std::abort(); }
};

void ReadAsCatalogue(const char* bytes, size_t size)
{
    Cy_ObjectPtrT<Cy_XmlDoc> catalogue(new Cy_XmlDoc());
    if (!ParseScreenDataFile(bytes, size, *catalogue))
        return;
    const bool hadOs = CatalogueSection(catalogue->GetRootNode(), "Os") != nullptr;
    const int upgraded = UpgradeOsDeviceCatalogue(*catalogue);
    if (upgraded > 0) {
        const char* version = Cy_XmlNode(catalogue->GetRootNode()).GetAttrStr("version");
        if (!version || std::strcmp(version, "1.3") != 0)
            std::abort();
        if (hadOs != (CatalogueSection(catalogue->GetRootNode(), "Os") != nullptr))
            std::abort();
    }
    for (const ScreenTemplateGroup& group : BasicTemplateGroups(*catalogue))
        for (const ScreenRow& screen : group.screens)
            if (screen[kScreenAutozoomColumn].IsEmpty() || screen[kScreenZoomMinColumn].IsEmpty())
                std::abort();
    (void)CatalogueSectionIds(CatalogueSection(catalogue->GetRootNode(), "Device"));
}

void ReadAsUserTemplates(const char* bytes, size_t size)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!ParseScreenDataFile(bytes, size, *document))
        return;
    NoMessages messages;
    ScreenTable table(ScreenDialog::UserTemplate, messages);
    for (const ScreenRow& row : UserTemplateRows(*document))
        table.AppendRow(row);
    if (!WriteUserTemplates(*document, table))
        std::abort();
    Cy_XString text;
    if (!SaveDOM(document.Get(), text))
        std::abort();
    Cy_ObjectPtrT<Cy_XmlDoc> again(new Cy_XmlDoc());
    if (!again->LoadXML(text.GetString(), text.GetLength()))
        std::abort();
    const std::vector<ScreenRow> rows = UserTemplateRows(*again);
    if (static_cast<int>(rows.size()) != table.RowCount())
        std::abort();
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r] != table.Row(static_cast<int>(r)))
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    ReadAsCatalogue(bytes, size);
    ReadAsUserTemplates(bytes, size);
    return 0;
}
