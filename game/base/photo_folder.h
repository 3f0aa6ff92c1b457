// Where a child's photos are kept, one new PNG per photo, never overwritten: the pictures folder
// ($XDG_PICTURES_DIR, the "PICTURES" line of ~/.config/user-dirs.dirs, else ~/Pictures) in a
// "Pellavine" folder, or --photos-dir. A window names them by date and number; a headless run keeps
// them under the data folder, numbered only, so that runs repeat.
#pragma once

#include <string>

void configurePhotoFolder(const std::string& photosDirFlag, bool headless);

// The folder photos go to now ("" until configured: the data folder's "photos").
std::string photoFolder();

// Copies a captured picture into the photo folder under a new name and traces it as `photo`;
// when that folder cannot take it, into the data folder's "photos", else into "photos" beside
// the capture. Answers the kept file's path, or "" when no folder could keep it; a warning says
// where it went when it was not kept where it should have been.
std::string keepPhoto(const std::string& capturedFile);
