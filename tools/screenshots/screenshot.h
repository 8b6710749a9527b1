#pragma once

namespace tools {

// Captures the screen as it is now, asks for a USB drive, and saves a BMP file there. Does nothing
// while one of its own popups is open.
void TakeScreenshot();

}  // namespace tools
