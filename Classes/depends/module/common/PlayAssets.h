// The assets that several play areas share.
#pragma once

#include "Classes/ui/UiNames.h"

namespace names {

// `ItemLockTag` tells a video lock from a price in code; these two pictures tell them apart for
// the player, in grids and on tools alike.
inline constexpr const char* kVideoBadge = "ui/public/lock_getfree.png";
inline constexpr const char* kPriceBadge = "ui/public/lock_star.png";
inline constexpr const char* kSelectionMark = "ui/public/icon_select.png";
inline constexpr const char* kPageDot = "content/public/point_1.png";
inline constexpr const char* kCurrentPageDot = "content/public/point_2.png";

inline constexpr const char* kUnlockParticle = "particle/unlock.plist";
// These three are the choices of `cheer::anySparkle`.
inline constexpr const char* kStarParticle = "particle/dressup_star.plist";
inline constexpr const char* kBlingParticle = "particle/choose_bling.plist";
inline constexpr const char* kDecoParticle = "particle/choose_deco.plist";

// Accompanies a tap on something that is still locked.
inline constexpr const char* kLockedSound = "sound/ui/video_unlock.mp3";

}  // namespace names
