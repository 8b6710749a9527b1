#include "platform/debug_console.h"

#include "platform/hardware.h"

void WriteDebugLine(TextView text) {
  constexpr uint16_t kDebugConsolePort = 0x402;
  for (const char character : Narrow(text) + '\n') Hardware::Out8(kDebugConsolePort, character);
}
