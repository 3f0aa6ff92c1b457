// Every stored setting the game keeps, with its type and the default its readers assume. All
// reads and writes of the table go through these keys, so a key is always read with the type it
// is written with, and always with the same default.
//
//   if (stored::touchState.get()) ...
//   stored::adData.set(height);
#pragma once

#include <climits>
#include <string>

namespace stored {

struct BoolKey {
    const char* name;
    bool fallback;
    bool get() const;
    void set(bool value) const;
};

struct IntKey {
    const char* name;
    int fallback;
    // A stored value outside these bounds (an old build, a hand-edited file) is read as the
    // nearest bound, with a warning.
    int low = INT_MIN;
    int high = INT_MAX;
    int get() const;
    void set(int value) const;
};

struct StringKey {
    const char* name;
    const char* fallback;
    std::string get() const;
    void set(const std::string& value) const;
};

// Progress: the level the map's hand points at (0 none, 1-10).
inline constexpr IntKey HandPointerPosition{"HandPointerPosition", 0, 0, 10};

// Shared by every layer on screen: whether screens accept touches.
inline constexpr BoolKey touchState{"touchState", true};

// Sound choice; effectState is kept but nothing depends on it.
inline constexpr BoolKey soundState{"soundState", false};
inline constexpr BoolKey effectState{"effectState", false};
inline constexpr BoolKey firstStart{"firstStart", false};

// Advertisements and the banner band.
inline constexpr BoolKey isAdLoaded{"isAdLoaded", false};
inline constexpr BoolKey bannerAllowed{"bannerAllowed", false};
inline constexpr BoolKey scaleY{"scaleY", false};
inline constexpr IntKey adData{"adData", 0};  // banner height in device pixels
inline constexpr BoolKey isOnLoading{"isOnLoading", false};
inline constexpr BoolKey isAdShowing{"isAdShowing", false};
inline constexpr BoolKey isOnMain{"isOnMain", false};

// Interstitial timing, set from the promotion text.
inline constexpr IntKey useCase{"useCase", 2};
inline constexpr IntKey load{"load", 5};
inline constexpr IntKey show{"show", 1};

// Promotion feed: fetched texts, local picture paths and download state.
inline constexpr StringKey rulesMetaResponce{"rulesMetaResponce", "NULL"};
inline constexpr StringKey rulesExitMetaResponce{"rulesExitMetaResponce", "NULL"};
inline constexpr StringKey exitImagePath{"exitImagePath", "NULL"};
inline constexpr StringKey adImagePath{"adImagePath", "NULL"};
inline constexpr StringKey newImagePath{"newImagePath", "NULL"};
inline constexpr BoolKey laodingImages{"laodingImages", false};
inline constexpr BoolKey downloadAdImageComplete{"downloadAdImageComplete", false};
inline constexpr BoolKey downloadExitImageComplete{"downloadExitImageComplete", false};
inline constexpr BoolKey downloadThumbImageComplete{"downloadThumbImageComplete", false};

}  // namespace stored
