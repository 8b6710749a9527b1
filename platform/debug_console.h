#pragma once

#include "platform/text.h"

// Writes a line to the virtual machine's debug console, where journeys read it. For the reference
// board and test programs; a real board has no such port, so the driver reports status codes.
void WriteDebugLine(TextView text);
