#pragma once

namespace board {

inline constexpr const char* kPlatformLanguages[] = {"en-US", "fr-FR", "zh-CHT", "zh-CHS", "ja-JP",
                                                     "de-DE", "es-ES", "ru-RU",  "ko-KR"};

// Publishes the list of languages and the two default stores, and gives every setting that is not
// stored yet its factory value.
void InstallFactorySettings();

}  // namespace board
