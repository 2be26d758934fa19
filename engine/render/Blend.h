// How drawn pixels mix with those beneath: source * `source` + destination * `destination`.
#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha };

// The default suits the engine's textures, which are all premultiplied.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendPremultiplied{};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kBlendStraightAlpha{BlendFactor::SourceAlpha,
                                           BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
// Multiplies what is there by the drawn alpha.
inline constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::SourceAlpha};

}  // namespace engine
