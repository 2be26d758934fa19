// The names of nodes, animations and assets that several screens share.
#pragma once

namespace names {

// Every constant here is a plain pointer to text, so comparing two with == compares addresses;
// compare the characters instead. The values have to match the names inside the layouts and the
// asset paths letter for letter, so renaming a constant is free while changing its text needs the
// matching asset changed too. Being inline, each constant is one shared object however many
// sources include the header.
inline constexpr const char* kCoinLayer = "CoinLayerCommonName";

// Widgets of the button bar
inline constexpr const char* kHomeButton = "btn_home";
inline constexpr const char* kMapButton = "btn_map";
inline constexpr const char* kNextButton = "btn_next";
// Begins with the whole of kNextButton's text, so a search by prefix or substring would confuse
// the two; match the full name.
inline constexpr const char* kNextPageButton = "btn_next_operation";
inline constexpr const char* kPreviousButton = "btn_pre";
inline constexpr const char* kDoneButton = "btn_done";
inline constexpr const char* kPhotoButton = "btn_photos";
// The capital R belongs to the text, unlike the other, lower-case button names.
inline constexpr const char* kRestartButton = "btn_Restart";
inline constexpr const char* kSettingButton = "btn_setting";
inline constexpr const char* kParentsButton = "btn_forparrents";
inline constexpr const char* kRateUsButton = "btn_rateus";
inline constexpr const char* kHomeMoreGamesButton = "btn_moregame";
inline constexpr const char* kMusicBox = "btn_music";
inline constexpr const char* kFoldBox = "fold";
// This edition's bar has neither.
inline constexpr const char* kMoreGamesButton = "";
inline constexpr const char* kRewardButton = "";

// Widgets of pop-ups
inline constexpr const char* kCloseButton = "btn_close";
inline constexpr const char* kGetButton = "btn_get";

// Animations of the button bar
inline constexpr const char* kButtonsIn = "btn_in";
inline constexpr const char* kButtonsOut = "btn_out";
// Opening and unfolding are two separate animations, so one can't stand in for the other.
inline constexpr const char* kFoldOpen = "btn_fold_open";
inline constexpr const char* kFoldUnfold = "btn_fold_unfold";

inline constexpr const char* kBackImage = "content/cake/btn/btn_back.png";
inline constexpr const char* kNextImage = "content/cake/btn/btn_next.png";
inline constexpr const char* kPhotoImage = "content/cake/btn/btn_photos.png";
inline constexpr const char* kDoneImage = "content/cake/btn/btn_done.png";
inline constexpr const char* kMapImage = "res/assets_ld/public/button/btn_map.png";
inline constexpr const char* kCloseImage = "ui/public/btn_close.png";

inline constexpr const char* kButtonBarLayout = "res/btn_ui.csb";
inline constexpr const char* kCoinLayout = "res/star.csb";
inline constexpr const char* kPhotoLayout = "res/photos.csb";
inline constexpr const char* kHandLayout = "res/hand.csb";
inline constexpr const char* kClickLayout = "res/click.csb";

// The upper-case extension matters wherever file names are case-sensitive, as on Android.
inline constexpr const char* kTextFont = "res/assets_ld/minijiantikatong.TTF";

inline constexpr const char* kClickSound = "sound/ui/bt_common.mp3";
inline constexpr const char* kPopSound = "sound/ui/bt_pop.mp3";
// The spaces are part of the file name.
inline constexpr const char* kStarsSound = "sound/ui/the stars flash.mp3";
inline constexpr const char* kMenuMusic = "sound/bgm/Kids Birthday.mp3";

}  // namespace names
