// The maker's promotion server's two texts, the promotion text and the exit feed, as the feed
// and the panels read them.
#include "fuzz_stage.h"
#include "promotion/promotion_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = fuzz::text(data, size);
    PromotionText promotion = parsePromotionText(text);
    ExitFeed feed = parseExitFeed(text);
    (void)parseFeedInteger(text);
    (void)fieldValue(text);
    return int(promotion.appIds[0].size() + feed.pictureUrl.size()) & 0;
}
