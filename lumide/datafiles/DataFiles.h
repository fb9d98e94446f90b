// The IDE's default data files: the writer of a linked-in resource to a
// file (also used for other templates), the start-up step that writes the
// IDE's data files in a fixed order, and the engine's cache and theme
// folders.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Buffer;

namespace lumide {

// Writes resource (type, id) to path when the path is missing, when
// contents is given and reading the file into it fails, or when force is
// set; then reads the file into contents when given. A resource of size 0
// writes nothing. 1, or 0 when the resource is missing, the file cannot be
// written or read (contents emptied then).
int EnsureResourceFile(const char* path, uint16_t id, Cy_Buffer* contents, int force, const char* type);

// Writes the IDE's data files below the data folder, each step whatever
// the one before did: the configuration file, the default theme, the
// component-property file of the country, the empty application
// definition and the frame template (always), the skin and the os-device
// list. Remembers
// the component-property and empty application definition paths.
void WriteDefaultDataFiles();
// The same in two parts, so that a start need not wait for the files it
// does not read: WriteStartDataFiles writes the configuration file and the
// default theme now and leaves the rest to WriteRemainingDataFiles, which
// writes them once, whoever calls it first (the application after its
// first paint, before that the comment catalogue, whose file is among
// them; the os-device list's reader has its own fallback). A project or
// form opened from the command line reads none of them.
// Each file is written whole or not at all, as always.
void WriteStartDataFiles();
void WriteRemainingDataFiles();

// "%CACHE%" or "%THEME%" as the engine resolves them, created when missing
// and create is set; 1 with the folder in out, 0 (out unchanged) when it
// cannot be made.
int ExpandCacheFolder(Cy_XString& out, int create);
int ExpandThemeFolder(Cy_XString& out, int create);

// File names below the data folder.
inline constexpr const char* kConfigureFileName = "lumetra_configure.xml";
inline constexpr const char* kLineMarkersFileName = "lumetra_linemarkers.xml";
inline constexpr const char* kDefaultFontFileName = "lumetra_defaultFont.xml";
inline constexpr const char* kEmptyAdlFileName = "empty_adl.jadl";
inline constexpr const char* kFrameTemplateFileName = "lumetra_frame_templ.xml";
inline constexpr const char* kOsDeviceFileName = "lumetra_os_device.xml";
inline constexpr const char* kDefaultThemeFileName = "default.jtheme";
inline constexpr const char* kSkinFileName = "theme/DarkGray.cjstyles";

// The component-property file of a country code: "81" Japanese, "82"
// Korean, any other English; with its resource id.
const char* ComponentPropFileName(const Cy_XString& countryCode, uint16_t* id);

} // namespace lumide
