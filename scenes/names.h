#pragma once
// Object names that those outside the scene data find objects by: the screen reader, tests and
// tools. The scene data writes them from here.

namespace scenes::names {

inline constexpr const char* kQuestion = "Soru";
inline constexpr const char* kCountdown = "Sure";
inline constexpr const char* kHowToPlay = "NasilOynanir";  // a first game's line, under the options
inline constexpr const char* kPhonePanel = "TelefonPaneli";
inline constexpr const char* kAudiencePanel = "SeyirciPaneli";
inline constexpr const char* kWalkAwayPanel = "CekilPaneli";
inline constexpr const char* kLossPanel = "KaybettinPaneli";
inline constexpr const char* kWinTitle = "Tebrikler";
inline constexpr const char* kMessage = "Mesaj";  // a panel's text, the pause cover's hint

}  // namespace scenes::names
