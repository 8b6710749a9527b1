#pragma once

namespace boot {

// Reads both option tables and the hot keys from the variables, skipping what is malformed, and
// brings the stored orders in line. A fast boot reads only the first option of `BootOrder`.
void BuildBootOptionTables();

}  // namespace boot
