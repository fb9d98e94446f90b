// Hunts for crashes, hangs and leaks when the configuration file comes from
// outside: the bytes are upgraded (kept, patched to 1.4 or migrated into
// the default text), loaded into the option items, one option is changed,
// the fonts are looked up and the file saved; the saved file is loaded once
// more.
#include "FuzzScratch.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/options/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lumide_fuzz::WriteInput("lumetra_configure.xml", data, size);
    for (int pass = 0; pass < 2; ++pass) {
        CQdOptionItems items;
        Cy_ObjectPtrT<CTiFileItem> item(new CTiFileItem);
        if (LoadConfiguration(item.Get(), items)) {
            items.envGeneral.recentfile += 1;
            items.font.FindFontItem(Cy_XString("XmlValue"));
            LOGFONTW font;
            items.font.GetFontInfo(Cy_XString("Script"), &font);
            GetExternalToolsNode(item.Get(), true);
            SaveConfiguration(item.Get(), items);
        }
        item->Close();
    }
    return 0;
}
