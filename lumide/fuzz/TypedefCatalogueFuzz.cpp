// Hunts for crashes, leaks and choice lists that point past the catalogue
// when the Update tab reads any OS and device catalogue text (an old one
// is upgraded from the built-in copy) and then follows, adds and edits
// rows over a small update tree. The first byte picks the system type
// selected and the level added to; the rest is the catalogue. Nothing is
// written to disk.
#include "lumide/tests/typedef/RecordingTypedefHost.h"
#include "lumide/typedef/model/CQDTDUpdate.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kDocument =
    R"(<TypeDefinition><Update><Item systemtype="Windows" url=""><Os type="Windows 7"><Device type="default"/>)"
    R"(</Os></Item><Item systemtype="Android" url=""/></Update></TypeDefinition>)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    typedef_test::RecordingTypedefHost host;
    CQDTDUpdate update(host);
    const int read = update.ReadCatalogueText(text);
    if (read == CQDTDUpdate::kCatalogueUnread && !update.SystemTypeChoices().empty())
        std::abort();

    Cy_XmlDoc document;
    document.LoadXML(kDocument, static_cast<int>(std::char_traits<char>::length(kDocument)));
    update.LoadUpdate(Cy_XmlNode(document.GetRootNode()));
    update.Select(CQDTDUpdate::kSystemTypes, choice & 1);
    // The add dialog offers only what the column lists.
    const std::string& offered = update.OsAddChoices();
    if (!offered.empty() && !update.OsColumnChoices().starts_with(offered))
        std::abort();
    const std::string first = offered.substr(0, offered.find(','));
    const auto level = static_cast<CQDTDUpdate::Level>((choice >> 1) % CQDTDUpdate::kLevelCount);
    update.Add(level, {first.empty() ? update.SystemTypeChoices() : first, update.ResourceChoices()});
    update.OnCellEdited(CQDTDUpdate::kSystemTypes, 0, 0, update.SystemTypeChoices());
    update.CheckResources();
    return 0;
}
