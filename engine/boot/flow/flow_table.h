#pragma once

// What each value of `BootFlow` makes the boot flow do. `TPMBootFlow`, when it is set, is looked
// up in its place.
namespace boot {

enum class FlowVerdict {
  GoOn,
  SkipTimeout,
  StayInSetup,
};

// Before the boot options are tried: may ask for setup at a page, open the boot menu or boot.
FlowVerdict RunBootFlowAction();

enum class Fallback {
  TryAgain,  // Unless the enter-setup flag is set.
  GiveUp,
};

// After the boot options are used up. A fast boot tries the default files here.
Fallback BootFlowFallbackBoot();

}  // namespace boot
