// Hunts for crashes, hangs and leaks when a project environment file comes
// from outside: the bytes are opened as the project's file, the units,
// a form entry, its guide lines, the specified services and a named option
// are read and changed, the service's forms pruned and the file saved.
#include "FuzzScratch.h"

#include "lumide/project/CQDOptionsFileItem.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool folder = ::mkdir((lumide_fuzz::ScratchFolder() + "/ProjectEnvironment").c_str(), 0700) == 0;
    (void)folder;
    lumide_fuzz::WriteInput("ProjectEnvironment/pShopShop", data, size);
    Cy_ObjectPtrT<CQDOptionsFileItem> item(new CQDOptionsFileItem);
    item->SetProjectPath(Cy_XString("/p/Shop/Shop.jprj"));
    if (item->OpenProjectEnvironment()) {
        const Cy_XString service("Base");
        const Cy_XString form("/p/Shop/Base/a.jfdl");
        _ST_POSITIONUNIT units{};
        item->GetFormPositionUnits(&units, service, form);
        item->SetFormPositionUnits(units, service, form);
        Cy_XString text;
        item->GetGuideline(service, form, true, &text);
        item->SetGuideline(service, form, false, Cy_XString("3"));
        item->SetFormFileName(service, form, Cy_XString("b.jfdl"));
        item->GetSpecifiedServicesText(&text);
        item->SetSpecifiedServices(text + ";Base");
        GetFileItemOption(item.Get(), Cy_XString("baselibpath"), &text, Cy_XString());
        SetFileItemOption(item.Get(), Cy_XString("deploypath"), text);
        item->PruneServiceForms(service, {Cy_XString("/p/Shop/Base/b.jfdl")});
        item->SetPositionUnits(units.left, 1, 0, 1, 0, units.bottom);
        item->SaveAndClose();
    }
    item->Close();
    return 0;
}
