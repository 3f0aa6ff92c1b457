#include "promotion/Promotion.h"

#include <cstdio>
#include <optional>

#include "app/game_config.h"
#include "base/stored_settings.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/picture_check.h"
#include "engine/core/texture.h"
#include "engine/platform/downloader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/web_address.h"
#include "promotion/picture_slots.h"

namespace {

constexpr const char* kTag = "Promotion";
constexpr const char* kExitFeedPath = "/vexa_extra/universal/back_exit.xml";
constexpr const char* kPromotionTextPath = "/vexa_extra/universal/start_universal_portrait.txt";
constexpr const char* kRequestTag = "Get Response";
constexpr int kConnectSeconds = 4;
// A promotion text is a few hundred bytes: one that has not come whole in this time is not
// coming, and a screen that waits on it (the exit dialog's apps) must not wait a minute.
constexpr int kTextWholeSeconds = 5;
constexpr size_t kMaxBytes = 4u * 1024u * 1024u;
// A picture of a few hundred kilobytes comes in well within this; one that drips in a few bytes
// a second, never stalling, is given up here.
constexpr int kPictureWholeSeconds = 20;
// A download lands under this name and takes the picture's own only once it has been checked.
constexpr const char* kIncoming = ".incoming";

// The three pictures: where each goes, its batch, and the state that says it is there.
struct Picture {
    const char* file;
    const char* batch;
    const stored::StringKey& path;
    const stored::BoolKey& complete;
    const stored::StringKey* text;  // the text that named it, forgotten when it fails
    const PictureSlot& slot;
};

const Picture kExitPicture{"exitImage.png", "exitLoader", stored::exitImagePath,
                           stored::downloadExitImageComplete, &stored::rulesExitMetaResponce, kExitPictureSlot};
const Picture kPromotionPicture{"adImage.png", "promotionLoader", stored::adImagePath,
                                stored::downloadAdImageComplete, &stored::rulesMetaResponce, kPosterSlot};
const Picture kThumbnail{"newImage.png", "thumbLoader", stored::newImagePath,
                         stored::downloadThumbImageComplete, nullptr, kThumbnailSlot};

// Finds the picture a batch name belongs to. Null means that none of the three uses the name, and
// then successCallback and fail leave files and stored state untouched.
const Picture* pictureOfBatch(const std::string& batch) {
    for (const Picture* p : {&kExitPicture, &kPromotionPicture, &kThumbnail})
        if (batch == p->batch) return p;
    return nullptr;
}

std::string writablePath(const std::string& file) {
    return eng::FileUtils::getInstance()->getWritablePath() + file;
}

std::string& serverOverride() {
    // An empty override means none was chosen, so useServer("") goes back to the configured
    // server. It is read on each call, so a change counts from the next request.
    static std::string address;
    return address;
}

std::string urlOnServer(const char* path) {
    std::string base = Promotion::serverAddress();
    if (base.empty()) return "";
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Both paths begin with a slash, so the base has to lose its own: "base//" and "/a" give
    // "base/a".
    return base + path;
}

// A null response counts as no answer, and so does any status but 200, even another success code
// such as 204.
bool answered(const eng::HttpResponse* response) { return response && response->status == 200; }

// An address from the server's text may be anything, a megabyte of it included.
std::string forTheLog(const std::string& url) { return url.size() <= 120 ? url : url.substr(0, 120) + "..."; }

// On the downloader's worker: the body is a picture that decodes and fits its slot. A picture
// that claims another size is refused by its header before anything is decoded.
std::string checkDownloaded(const eng::DownloadUnit& unit, const std::string& file) {
    const Picture* picture = pictureOfBatch(unit.batchName);
    if (!picture) return "";
    const PictureSlot& slot = picture->slot;
    eng::PictureCheck check = eng::checkPicture(file, int(2 * slot.width), int(2 * slot.height));
    if (!check.ok) return check.why;
    if (!slot.fits(check.width, check.height)) {
        char why[128];
        std::snprintf(why, sizeof why, "%dx%d is smaller than its %gx%g place", check.width, check.height,
                      double(slot.width), double(slot.height));
        return why;
    }
    return "";
}

}  // namespace

Promotion* Promotion::instance() {
    // The object is never deleted, which is what lets the downloader's callbacks and those in
    // callForLinks hold a bare this.
    static Promotion* const only = new Promotion();
    return only;
}

Promotion::Promotion()
    : downloader(std::make_shared<eng::Downloader>(eng::Downloader::Options{.connectTimeoutSeconds = kConnectSeconds,
                                                                            .maxBytes = kMaxBytes,
                                                                            .wholeTimeoutSeconds = kPictureWholeSeconds,
                                                                            .check = checkDownloaded})) {
    downloader->onSuccess = [this](const eng::DownloadUnit& unit) { successCallback(unit); };
    downloader->onError = [this](const eng::DownloadUnit& unit, const std::string& error) {
        errorCallback(unit, error);
    };
    downloader->onProgress = [this](const eng::DownloadUnit& unit, size_t received, size_t total) {
        progressCallback(unit, received, total);
    };
}

// --- the server -----------------------------------------------------------------------------

std::string Promotion::serverAddress() {
    if (!serverOverride().empty()) return serverOverride();
    return gameConfig().promoServer;
}

void Promotion::useServer(const std::string& address) { serverOverride() = address; }

std::string Promotion::exitFeedUrl() { return urlOnServer(kExitFeedPath); }

std::string Promotion::promotionTextUrl() { return urlOnServer(kPromotionTextPath); }

// --- fetching the texts ---------------------------------------------------------------------

namespace {
void fetchFrom(const std::string& url, Promotion::Answer answer) {
    if (url.empty()) {
        answer(nullptr);
        return;
    }
    eng::HttpClient* client = eng::HttpClient::getInstance();
    // Set before the send, since a request takes the timeout in force when it is sent.
    client->setTimeoutForConnect(kConnectSeconds);
    client->send({.url = url,
                  .tag = kRequestTag,
                  .callback = [answer](const eng::HttpResponse& response) { answer(&response); },
                  .maxBodyBytes = kMaxBytes,
                  .wholeSeconds = kTextWholeSeconds});
}
}  // namespace

void Promotion::fetchExitFeed(Answer answer) { fetchFrom(exitFeedUrl(), std::move(answer)); }

void Promotion::fetchPromotionText(Answer answer) { fetchFrom(promotionTextUrl(), std::move(answer)); }

void Promotion::preloadPictures() {
    std::vector<std::string> files;
    for (const Picture* p : {&kExitPicture, &kPromotionPicture, &kThumbnail})
        if (p->complete.get() && p->path.get() != "NULL") files.push_back(p->path.get());
    if (!files.empty()) eng::Director::getInstance()->getTextureCache()->preload(files);
}

void Promotion::callForLinks() {
    if (!stored::downloadExitImageComplete.get())
        fetchExitFeed([this](const eng::HttpResponse* r) { onHttpRequestCompleted(r); });
    // The text is skipped only when its picture is complete and laodingImages is set. keptAnswer
    // clears laodingImages when either request fails, so the text is then fetched again even with
    // the picture in place.
    if (!(stored::downloadAdImageComplete.get() && stored::laodingImages.get()))
        fetchPromotionText([this](const eng::HttpResponse* r) { onHttpRequestCompleted2(r); });
}

namespace {
// The answer's body, stored under its key and read back from there; none without an answer.
std::optional<std::string> keptAnswer(const eng::HttpResponse* response, const stored::StringKey& key) {
    // A failed request leaves the text stored earlier as it was; only a status 200 replaces it.
    if (!answered(response)) {
        stored::laodingImages.set(false);
        return std::nullopt;
    }
    key.set(response->body);
    return key.get();
}
}  // namespace

void Promotion::onHttpRequestCompleted(const eng::HttpResponse* response) {
    std::optional<std::string> body = keptAnswer(response, stored::rulesExitMetaResponce);
    if (!body) return;
    feed = parseExitFeed(*body);
    downLoadImageExit();
}

void Promotion::onHttpRequestCompleted2(const eng::HttpResponse* response) {
    std::optional<std::string> body = keptAnswer(response, stored::rulesMetaResponce);
    if (!body) return;
    text = parsePromotionText(*body);
    // A value the text does not give keeps its stored setting, since each is written only when
    // present.
    if (text.useCase) stored::useCase.set(*text.useCase);
    if (text.load) stored::load.set(*text.load);
    if (text.show) stored::show.set(*text.show);
    if (!text.thumbnailUrl.empty()) downLoadImageThumb();
    if (!text.promotionPictureUrl.empty()) downLoadImagePro();
}

// --- the pictures ---------------------------------------------------------------------------

namespace {
void startPicture(Promotion& feed, bool& started, const Picture& picture, const std::string& url) {
    if (started) return;
    // Never reset, not even by a failure, so each picture is tried once per process however often
    // callForLinks runs.
    started = true;
    picture.complete.set(false);
    // The path is stored before the file exists, so readers must go by the complete flag. Both are
    // set ahead of the download call because a refused address fails inside it, and fail must have
    // the last word on the path.
    picture.path.set(writablePath(picture.file));
    feed.downloadImageFromUrl({url}, {picture.file}, picture.batch);
}
}  // namespace

void Promotion::downLoadImageExit() { startPicture(*this, exitImageStarted, kExitPicture, feed.pictureUrl); }

void Promotion::downLoadImagePro() {
    startPicture(*this, promotionImageStarted, kPromotionPicture, text.promotionPictureUrl);
}

void Promotion::downLoadImageThumb() { startPicture(*this, thumbnailStarted, kThumbnail, text.thumbnailUrl); }

void Promotion::downloadImageFromUrl(const std::vector<std::string>& urls, const std::vector<std::string>& files,
                                     const std::string& batchName) {
    stored::laodingImages.set(true);
    std::vector<eng::DownloadUnit> units;
    // Addresses and file names are paired by index, and the longer list's extra entries are
    // ignored: three addresses with two names start at most two downloads.
    for (size_t i = 0; i < urls.size() && i < files.size(); ++i) {
        // A file:// or any other scheme from the server's text is never handed on.
        if (!eng::isWebAddress(urls[i])) {
            eng::DownloadUnit refused;
            refused.srcUrl = urls[i];
            refused.batchName = batchName;
            // A refused address takes the same way as a failed download, so it is counted and its
            // picture's state is reset. The batch name must be filled in for that, as fail finds
            // the picture by it.
            errorCallback(refused, "not an http or https address");
            continue;
        }
        units.push_back({.srcUrl = urls[i], .storagePath = writablePath(files[i]) + kIncoming, .customId = urls[i]});
    }
    downloader->setConnectionTimeout(kConnectSeconds);
    if (!units.empty()) downloader->startBatch(units, batchName);
}

void Promotion::successCallback(const eng::DownloadUnit& unit) {
    ++completionCount;
    const Picture* picture = pictureOfBatch(unit.batchName);
    if (!picture) return;
    // Checked already, off the main thread: a picture is decoded on it only to be shown.
    std::string destination = writablePath(picture->file);
    if (std::rename(unit.storagePath.c_str(), destination.c_str()) != 0) {
        fail(unit.batchName, "cannot move " + unit.storagePath + " into place");
        return;
    }
    picture->complete.set(true);
}

// Each failure is its own batch's: whatever order the downloads end in, the state reset is the
// failed picture's.
void Promotion::errorCallback(const eng::DownloadUnit& unit, const std::string& error) {
    ++completionCount;
    fail(unit.batchName, forTheLog(unit.srcUrl) + ": " + error);
}

void Promotion::progressCallback(const eng::DownloadUnit&, size_t, size_t) {}

// Puts one picture back to "not there": both files removed, flag cleared, path and naming text
// forgotten. An earlier good copy goes too.
void Promotion::fail(const std::string& batchName, const std::string& why) {
    const Picture* picture = pictureOfBatch(batchName);
    if (!picture) return;
    eng::log::info(kTag, "the picture %s is not used: %s", picture->file, why.c_str());
    std::string destination = writablePath(picture->file);
    // Either file may be missing, for instance after a refused address; remove then just reports
    // an error, which is ignored.
    std::remove((destination + kIncoming).c_str());
    std::remove(destination.c_str());
    // This is the four-letter string "NULL", not an empty value, so code that reads these keys has
    // to compare with it.
    if (picture->text) picture->text->set("NULL");
    picture->complete.set(false);
    picture->path.set("NULL");
}
