#pragma once

namespace tools {

// Opens the page on which the user picks each fan's profile and shapes its manual curve. What is
// applied there drives the fans at once, and is stored with the next save.
void OpenFanControlPage();

}  // namespace tools
