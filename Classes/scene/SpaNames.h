// The names that the spa's code shares with its model and its tool table.
#pragma once

#include <cstdint>

namespace spa {

// Bones
inline constexpr const char* kMessyHair = "mess_hair";
inline constexpr const char* kWetHair = "wet_hair";
inline constexpr const char* kDryHair = "dry_hair";
inline constexpr const char* kTowel = "towel_on_hair";
inline constexpr const char* kConditioner = "conditioner_on_hair";
inline constexpr const char* kRunningWater = "water_run";
inline constexpr const char* kEyelids = "h_eyelid";
inline constexpr const char* kLeftMask = "eye_mask_1";
inline constexpr const char* kRightMask = "eye_mask_2";

// Frame animations
inline constexpr const char* kWaterRuns = "key_water_run";
inline constexpr const char* kEyesClose = "key_close_eye";
inline constexpr const char* kHairBlows = "key_direr_hair";
inline constexpr const char* kTweezersPinch = "key_tweezers";

inline constexpr const char* kClosedTweezers = "content/spa/tweezers_u1.png";
inline constexpr const char* kOpenTweezers = "content/spa/tweezers_u2.png";

// Pages
inline constexpr int kWashingPage = 1;
inline constexpr int kDryingPage = 3;
inline constexpr int kEyeMaskPage = 8;
inline constexpr int kLastPage = 10;

// The tools, by their places in the tray: ten times the page, plus the position.
enum class Step : std::uint8_t {
    Unknown = 0,
    Shampoo = 11,
    ShampooShower = 12,
    Conditioner = 21,
    ConditionerShower = 22,
    Drier = 31,
    Towel = 32,
    Cleanser = 41,
    CleanserShower = 42,
    Scrub = 51,
    Sponge = 52,
    Steamer = 61,
    SpotWand = 62,
    Roller = 63,
    FacialMask = 71,
    FacialMaskShower = 72,
    FirstEyeMasks = 81,
    SecondEyeMasks = 82,
    ThirdEyeMasks = 83,
    EyeCream = 91,
    Tweezers = 92,
    Cream = 101,
    Powder = 102,
};

inline constexpr int kPlacesAPage = 10;

constexpr bool isEyeMasks(Step step) {
    return step >= Step::FirstEyeMasks && step <= Step::ThirdEyeMasks;
}

}  // namespace spa
