// What the window services keep per process, reset between tests by
// plat::headless::ResetServices.
#pragma once

namespace plat::services {

void ResetBeeps();
void ResetClipboard();
void ResetColorDialogs();
void ResetFileDialogs();
void ResetIme();
void ResetMenus();
void ResetPopupMenus();
void ResetPrintJobs();
void ResetScrollBars();
void ResetMessageBoxes();
void ResetTouch();

}  // namespace plat::services
