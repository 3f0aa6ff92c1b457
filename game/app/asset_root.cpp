/*
 * Picks the installed asset folder when the marker file is in it, else the build's folder.
 */
#include "app/asset_root.h"

#include <filesystem>

#include "engine/platform/file_utils.h"

std::string defaultAssetRoot() {
    std::string folder = eng::FileUtils::executableFolder();
    if (!folder.empty()) {
        std::filesystem::path installed = std::filesystem::path(folder) / PELLAVINE_INSTALLED_ASSETS;
        // With an error code, a failed lookup counts as not installed instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(installed / kAssetMarker, ec))
            return std::filesystem::weakly_canonical(installed, ec).string();
    }
    return PELLAVINE_ASSET_DIR;
}
