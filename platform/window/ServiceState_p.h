// What the window services keep per process, reset between tests by
// plat::headless::ResetServices.
#pragma once

namespace plat::services {

void ResetClipboard();
void ResetFileDialogs();
void ResetIme();
void ResetMenus();
void ResetPopupMenus();
void ResetMessageBoxes();
void ResetTouch();

}  // namespace plat::services
