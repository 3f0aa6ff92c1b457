// The feed of the maker's other games. At every launch and whenever an exit menu is built it
// fetches the promotion text and the exit feed from the promotion server, stores both, sets the
// interstitial's timing from the text and downloads three pictures into the writable folder.
// One object for the process, made on first use and never destroyed.
//
// The server is the --promo-server flag; with none, no request is made and the feed behaves as
// with no network. What comes from the server is taken with care: only http and https
// addresses are fetched, nothing larger than 4 MiB is taken, each text comes whole within 5 s
// and each picture within 20 s, a picture counts only once it is a PNG or JPEG that decodes
// (checked off the main thread) and fits its place (picture_slots.h), and it reaches its place
// in one rename.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "promotion/promotion_text.h"

namespace eng {
class Downloader;
struct DownloadUnit;
struct HttpResponse;
}  // namespace eng

class Promotion {
public:
    static Promotion* instance();

    // The server's base address ("" for none): the --promo-server flag's, unless a test chose one.
    static std::string serverAddress();
    static void useServer(const std::string& address);
    static std::string exitFeedUrl();       // "" without a server
    static std::string promotionTextUrl();  // "" without a server
    // A GET of either text as every reader sends it (tagged "Get Response", 4 s to connect, 5 s
    // for the whole, 4 MiB at most); without a server the answer is none at once, as with no
    // network.
    using Answer = std::function<void(const eng::HttpResponse* response)>;
    static void fetchExitFeed(Answer answer);
    static void fetchPromotionText(Answer answer);

    // Starts decoding the pictures that are in place on the texture workers, so that a panel
    // built now finds them decoded when the feed's answer lets it show them.
    static void preloadPictures();

    void callForLinks();
    void onHttpRequestCompleted(const eng::HttpResponse* response);   // the exit feed
    void onHttpRequestCompleted2(const eng::HttpResponse* response);  // the promotion text

    void downLoadImageExit();
    void downLoadImagePro();
    void downLoadImageThumb();
    void downloadImageFromUrl(const std::vector<std::string>& urls, const std::vector<std::string>& files,
                              const std::string& batchName);

    void successCallback(const eng::DownloadUnit& unit);
    void errorCallback(const eng::DownloadUnit& unit, const std::string& error);
    void progressCallback(const eng::DownloadUnit& unit, size_t received, size_t total);

    int getCompletionCount() const { return completionCount; }
    const PromotionText& promotionText() const { return text; }
    const ExitFeed& exitFeed() const { return feed; }

private:
    Promotion();
    void fail(const std::string& batchName, const std::string& why);

    std::shared_ptr<eng::Downloader> downloader;
    int completionCount = 0;
    bool exitImageStarted = false;
    bool promotionImageStarted = false;
    bool thumbnailStarted = false;
    PromotionText text;
    ExitFeed feed;
};
