#pragma once

#include "engine/boot/post/graphics.h"

// The two faces of POST: the logo that fills the screen, and the text screen with a small logo.
namespace boot {

// Draws the logo, the other drivers' badges and the prompt, and publishes them as the boot logo.
void ShowPostLogoAndPrompt();
// On a 4K screen the firmware's font is too small to read, so the prompt is a picture.
void ShowUhdLogo();

// For boards that hide the prompt: these draw over it, below 4K and from 4K up.
void BlankPromptBelowUhd();
void BlankPromptFromUhd();

// The monitor's preferred mode if the user wants it, and 1024 x 768 when there is none.
void SelectGraphicsMode();

// Brings up the text screen below its small logo.
void ShowBootLogo();

// Fills the graphics screen black and says so in the boot logo table.
void EraseLogo();

// Around a prompt that takes the screen during POST. The copy is empty without quiet boot.
ScreenCopy CaptureScreen();
void RestoreScreen(ScreenCopy copy);

}  // namespace boot
