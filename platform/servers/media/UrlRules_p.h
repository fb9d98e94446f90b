// Which addresses the player control opens, before its host's policy is
// asked: http and https addresses, file URLs and absolute file paths. Any
// other scheme (rtsp, data, smb, a GStreamer element URI such as
// "appsrc://"), a file URL naming another host, a relative path or a text
// with control characters is refused. HTTP redirects are not followed
// (Playback.cpp): the host's policy never saw where they lead.
#pragma once

#include <string>

namespace plat::media {

// The GStreamer URI that plays url, or "" when the control refuses it.
std::string PlayableUri(const std::u16string& url);

}  // namespace plat::media
