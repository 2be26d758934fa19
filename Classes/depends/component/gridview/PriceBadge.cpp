/*
 * Builds a picture sprite with the price as a child text, which therefore moves with it.
 */
#include "Classes/depends/component/gridview/PriceBadge.h"

#include "engine/ui/BitmapText.h"

using namespace engine;

namespace {

constexpr const char* kDigitStrip = "ui/public/lock_star_digit.png";
constexpr Size kDigitCell{14, 18};

}  // namespace

Sprite* createPriceBadge(const std::string& picture, int price, Vec2 digitsOffset) {
    auto* badge = create<Sprite>(picture);
    if (badge == nullptr) {
        return nullptr;
    }
    // Widened before abs, because the lowest int has no positive counterpart where long is no
    // wider.
    const std::string magnitude = std::to_string(std::abs(static_cast<long>(price)));
    if (auto* digits = create<BitmapText>(magnitude, kDigitStrip, kDigitCell, '0')) {
        digits->setPosition(badge->getContentSize().center() + digitsOffset);
        badge->addChild(digits, 0, "price");
    }
    return badge;
}
