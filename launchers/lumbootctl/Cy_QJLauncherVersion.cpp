// The library's version block: the note the installer and the file version
// calls read ("lumetra-file-version:" and the file version), and the texts
// of the block beside it.
namespace {

[[gnu::used]] constexpr char kVersionNote[] = "lumetra-file-version:2015,3,5,1";
[[gnu::used]] constexpr char kVersionBlock[] =
    "FileDescription=lumbootctl DLL\0"
    "InternalName=lumbootctl.dll\0"
    "OriginalFilename=lumbootctl.dll\0"
    "ProductName=lumetra platform 14\0"
    "FileVersion=2015, 3, 5, 1\0"
    "ProductVersion=14, 0, 0, 143\0"
    "Translation=0409 04B0\0";

}  // namespace
