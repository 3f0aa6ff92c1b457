// Where this run writes its screen captures: the writable folder while this copy of the game has
// it to itself and can write there; else a folder of the run's own under $XDG_RUNTIME_DIR (or
// the temporary folder), whose captures are removed when the run ends. Two copies of the game on
// one data folder so never write the same capture, and a data folder that cannot be written
// (read-only, full, a file in its place) does not cost the child a photo.
#pragma once

#include <string>

namespace eng::CaptureFolder {

// Claims the writable folder for this copy (a lock held until release()); when another copy
// holds it or it cannot be written, the run's own folder is used, with one warning. Whether
// this copy has the folder to itself: only then may it tidy what an earlier run left there.
bool claim();
// The folder captures go to now; ends with '/'.
std::string path();
// A capture could not be written in the writable folder: the run's own folder from now on, with
// one warning. False when captures already go there (nowhere else to try).
bool moveAway(const std::string& why);
// Lets the writable folder go and removes the run's own captures, and its folder unless a photo
// was kept there (the end of a run, and tests).
void release();

}  // namespace eng::CaptureFolder
