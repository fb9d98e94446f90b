// The library's version block, through which a browser's plug-in scan
// learns the MIME type it serves: the note the installer and the file
// version calls read ("lumetra-file-version:" and the file version), and
// the texts of the block beside it.
namespace {

[[gnu::used]] constexpr char kVersionNote[] = "lumetra-file-version:2015,3,5,1";
[[gnu::used]] constexpr char kVersionBlock[] =
    "FileDescription=lumetralauncher14 Plugin\0"
    "MIMEType=application/lumetralauncher14-plugin\0"
    "FileEntents=*\0"
    "InternalName=nplumboot.dll\0"
    "OriginalFilename=nplumboot.dll\0"
    "ProductName=lumetra platform 14\0"
    "FileVersion=2015, 3, 5, 1\0"
    "ProductVersion=14, 0, 0, 143\0"
    "Translation=0409 04E4\0";

}  // namespace
