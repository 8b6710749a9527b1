#pragma once

namespace boot {

// When the board's CMOS driver reports lost settings, lets it ask the user, who may want setup.
void CheckCmos();

}  // namespace boot
