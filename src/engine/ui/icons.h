/*
 * Names characters as strings, to be joined to a label's text. Fonts::FaceFor sends codes from
 * 0xe000 to 0xf8ff straight to its last face, the icon font, so a new icon needs a code in that
 * range. These are ordinary literals, so they match the UTF-8 of labels only if the compiler's
 * execution character set is UTF-8.
 */
#pragma once

/// Pictures that can stand in any label's text. Each is one em wide.
namespace Icon {

inline constexpr const char* kBug = "\ue868";
inline constexpr const char* kCheck = "\ue5ca";
inline constexpr const char* kClose = "\ue5cd";
inline constexpr const char* kDocument = "\ue873";
inline constexpr const char* kExit = "\ue9ba";
inline constexpr const char* kGames = "\uea28";
inline constexpr const char* kHand = "\ue913";
inline constexpr const char* kNext = "\ue5c8";
inline constexpr const char* kPencil = "\ue3c9";
inline constexpr const char* kPlay = "\ue037";
inline constexpr const char* kPrivacy = "\uf0dc";
inline constexpr const char* kRetry = "\ue042";
inline constexpr const char* kSad = "\ue811";
inline constexpr const char* kSettings = "\ue8b8";
inline constexpr const char* kSnowflake = "\ueb3b";
inline constexpr const char* kSoundOn = "\ue050";
inline constexpr const char* kSpinner = "\ue863";
inline constexpr const char* kStar = "\ue838";
inline constexpr const char* kTrophy = "\uea23";
inline constexpr const char* kVibration = "\ue62d";
inline constexpr const char* kVideo = "\uf06a";

}  // namespace Icon
