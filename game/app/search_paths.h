// The folders of the asset tree that names are looked up in, after its root, in this order.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string>& assetSearchPaths() {
    static const std::vector<std::string> paths{"Armatures", "misc",     "scenes",
                                                "sounds",    "starsPop", "promotion"};
    return paths;
}
