/*
 * Voices the girl's lines through the shared audio player and hands particle effects to the
 * sparkle helper, with a random pick among three general-purpose ones.
 */
#include "Classes/depends/module/common/Cheer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/ui/Sparkle.h"

#include <array>

namespace cheer {

void say(const std::string& voicePath) {
    constexpr float kLineSeconds = 4;
    QMAudioUtil::getInstance()->playModelEffect(voicePath, kLineSeconds);
}

void sparkle(engine::Node* parent, const std::string& particlePath, engine::Vec2 at, int z) {
    addSparkle(parent, particlePath, at, z);
}

const char* anySparkle() {
    return anyOf(std::array{names::kStarParticle, names::kBlingParticle, names::kDecoParticle});
}

}  // namespace cheer
