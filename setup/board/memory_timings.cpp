#include "setup/board/memory_timings.h"

#include <algorithm>
#include <span>

#include "board_strings/forms.h"
#include "engine/boot/identity/platform_identity.h"
#include "platform/format.h"
#include "platform/hardware.h"
#include "platform/pci_config_window.h"

namespace setup {
namespace {

struct TimingField {
  uint32_t Extract(uint32_t raw, Readout channel) const {
    return raw >> (shift + (channel == Readout::ChannelB ? channel_b_shift : 0)) & mask;
  }

  StringId prompt;
  uint32_t address;
  uint32_t mask;
  uint8_t shift;
  uint8_t channel_b_shift = 0;  // For a register that holds both channels.
};

const TimingField* Find(std::span<const TimingField> table, StringId prompt) {
  const auto found = std::find_if(table.begin(), table.end(), [prompt](const TimingField& field) {
    return field.prompt == prompt;
  });
  return found == table.end() ? nullptr : &*found;
}

uint32_t ReadRegister(uint64_t address) { return Hardware::ReadMemory<uint32_t>(address); }

Text FormatTiming(uint32_t value) { return FormatWideString(u"%5d", value); }

// ---- The older controller: one set of configuration registers, switched between the channels.

constexpr uint8_t kDctDevice = 0x18;
constexpr uint64_t kChannelSelect = PciConfigAddress(kDctDevice, 1, 0x10C);
constexpr uint32_t kChannelSelectMask = 0x7;
constexpr uint64_t kDctRegisters = PciConfigAddress(kDctDevice, 2, 0);
constexpr uint64_t kFirstModuleBase = kDctRegisters + 0x40;
constexpr uint64_t kSecondModuleBase = kDctRegisters + 0x48;
constexpr uint64_t kPhyIndex = kDctRegisters + 0x98;
constexpr uint64_t kPhyData = kDctRegisters + 0x9C;
constexpr uint32_t kPhyAccessDone = 1u << 31;
constexpr int kMostPhyPolls = 10'000;

// The reference board's forms offer few of these settings: the others go by number.
using board_strings::ActiveTime;
using board_strings::CasLatency;
using board_strings::PrechargeTime;
using board_strings::ReadDelay;
using board_strings::RefreshCycle;
using board_strings::WriteDelay;
using board_strings::WriteLatency;
using board_strings::WriteRecovery;

// Its register holds one less than the number of clocks.
constexpr StringId kCommandRatePrompt{2140};
// The fields before this one are drive strengths, the others terminations.
constexpr StringId kFirstTerminationPrompt{2146};

constexpr TimingField kDctTimingTable[] = {
    {CasLatency, 0x200, 0x1F, 0},          {StringId{2074}, 0x200, 0x1F, 8},
    {PrechargeTime, 0x200, 0x1F, 16},      {ActiveTime, 0x200, 0x3F, 24},
    {kCommandRatePrompt, 0x094, 0x1, 20},  {StringId{2080}, 0x204, 0x7F, 0},
    {StringId{2179}, 0x204, 0xF, 24},      {StringId{2181}, 0x204, 0xF, 8},
    {StringId{2187}, 0x204, 0xF, 12},      {StringId{2082}, 0x20C, 0xF, 8},
    {StringId{2189}, 0x20C, 0xF, 12},      {StringId{2177}, 0x20C, 0x1F, 0},
    {StringId{2183}, 0x22C, 0x1F, 0},      {StringId{2185}, 0x204, 0x3F, 16},
    {StringId{2084}, 0x2A0, 0x7FF, 0, 16}, {StringId{2199}, 0x218, 0x3, 30},
    {StringId{2201}, 0x218, 0xF, 24},      {StringId{2203}, 0x218, 0xF, 16},
    {StringId{2205}, 0x218, 0xF, 8},       {StringId{2207}, 0x218, 0xF, 0},
    {StringId{2209}, 0x21C, 0xF, 28},      {StringId{2211}, 0x21C, 0xF, 24},
    {StringId{2213}, 0x21C, 0x1F, 16},     {StringId{2215}, 0x21C, 0x1F, 8},
    {StringId{2242}, 0x214, 0xF, 16},      {StringId{2244}, 0x214, 0xF, 8},
    {StringId{2246}, 0x214, 0xF, 0},       {StringId{2248}, 0x20C, 0x7FF, 20},
    {StringId{2240}, 0x094, 0x1, 15},      {StringId{2250}, 0x208, 0x3FF, 20},
    {StringId{2252}, 0x208, 0xFFFF, 0},    {StringId{2254}, 0x220, 0x3F, 8},
    {StringId{2256}, 0x220, 0xF, 0},       {StringId{2258}, 0x224, 0xFF, 24},
    {StringId{2260}, 0x224, 0xF, 8},       {StringId{2262}, 0x224, 0x1F, 0},
    {StringId{2264}, 0x228, 0xFF, 0, 8},   {StringId{2268}, 0x22C, 0xFF, 24}};

constexpr TimingField kDctPhyTable[] = {
    {StringId{2142}, 0x3041, 0x3F, 0},  {StringId{2143}, 0x209041, 0x3F, 0},
    {StringId{2144}, 0x4041, 0x3F, 0},  {StringId{2145}, 0x102041, 0x3F, 0},
    {StringId{2146}, 0x10041, 0x7F, 0}, {StringId{2147}, 0x18041, 0x7F, 0},
    {StringId{2148}, 0x1B04D, 0xF, 0}};

struct Impedance {
  uint32_t code;
  const char16_t* ohms;
};

constexpr Impedance kDriveStrengths[] = {{1, u"120"}, {3, u"60"},  {7, u"40"},
                                         {15, u"30"}, {31, u"24"}, {63, u"20"}};

constexpr Impedance kTerminations[] = {
    {1, u"480"},    {4, u"240"},    {5, u"160"},   {12, u"120"}, {13, u"96"},    {15, u"80"},
    {21, u"68"},    {48, u"60"},    {49, u"53.3"}, {52, u"48"},  {53, u"43.6"},  {112, u"40"},
    {113, u"36.9"}, {116, u"34.3"}, {117, u"32"},  {124, u"30"}, {125, u"28.2"}, {127, u"26.7"}};

Text FormatImpedance(std::span<const Impedance> known, uint32_t code) {
  for (const Impedance& impedance : known) {
    if (impedance.code == code) return FormatWideString(u"%5s", impedance.ohms);
  }
  return FormatTiming(0);
}

// False when the channel has no memory.
bool SelectDctChannel(Readout channel) {
  const uint32_t others = ReadRegister(kChannelSelect) & ~kChannelSelectMask;
  Hardware::WriteMemory<uint32_t>(kChannelSelect, others | (channel == Readout::ChannelB));
  return ReadRegister(kFirstModuleBase) != 0 || ReadRegister(kSecondModuleBase) != 0;
}

Text ReadDctPhyText(const TimingField& field, Readout channel) {
  Hardware::WriteMemory<uint32_t>(kPhyIndex, field.address);
  for (int poll = 0; !(ReadRegister(kPhyIndex) & kPhyAccessDone); ++poll) {
    if (poll == kMostPhyPolls) return {};
  }
  const uint32_t code = field.Extract(ReadRegister(kPhyData), channel);
  if (field.prompt < kFirstTerminationPrompt) return FormatImpedance(kDriveStrengths, code);
  return FormatImpedance(kTerminations, code);
}

uint32_t ReadDctTimingField(const TimingField& field, Readout channel) {
  return field.Extract(ReadRegister(kDctRegisters + field.address), channel) +
         (field.prompt == kCommandRatePrompt);
}

Text ReadDctTiming(StringId prompt, Readout channel) {
  if (!SelectDctChannel(channel)) return {};
  if (const TimingField* field = Find(kDctTimingTable, prompt)) {
    return FormatTiming(ReadDctTimingField(*field, channel));
  }
  const TimingField* field = Find(kDctPhyTable, prompt);
  return field ? ReadDctPhyText(*field, channel) : Text();
}

// ---- The newer controller: a block for each channel on the system management network.

constexpr uint32_t kFirstUmcBlock = 0x50000;
constexpr uint32_t kSecondUmcBlock = 0x150000;
constexpr uint32_t kUmcClockRegister = 0x200;
constexpr uint32_t kUmcClockMask = 0x7F;

constexpr TimingField kUmcTimingTable[] = {
    {CasLatency, 0x204, 0x3F, 0},       {PrechargeTime, 0x208, 0x3F, 16},
    {ActiveTime, 0x204, 0x7F, 8},       {ReadDelay, 0x204, 0x3F, 16},
    {WriteDelay, 0x204, 0x3F, 24},      {StringId{2187}, 0x20C, 0x1F, 8},
    {StringId{2181}, 0x20C, 0x1F, 0},   {StringId{2270}, 0x208, 0xFF, 0},
    {StringId{2272}, 0x20C, 0x1F, 0},   {StringId{2274}, 0x20C, 0x1F, 8},
    {StringId{2276}, 0x210, 0x7F, 0},   {StringId{2278}, 0x214, 0x1F, 8},
    {StringId{2280}, 0x214, 0x7F, 16},  {WriteRecovery, 0x218, 0x7F, 0},
    {StringId{2284}, 0x21C, 0xFFF, 20}, {StringId{2286}, 0x220, 0xF, 24},
    {StringId{2288}, 0x224, 0xF, 24},   {RefreshCycle, 0x260, 0x7FF, 0},
    {StringId{2292}, 0x260, 0x7FF, 11}, {StringId{2294}, 0x260, 0x3FF, 22},
    {WriteLatency, 0x214, 0x3F, 0},     {StringId{2298}, 0x20C, 0x1F, 24},
    {StringId{2300}, 0x228, 0x1F, 8},   {StringId{2302}, 0x228, 0xF, 0},
    {StringId{2304}, 0x224, 0xF, 16},   {StringId{2306}, 0x224, 0xF, 8},
    {StringId{2308}, 0x224, 0xF, 0},    {StringId{2310}, 0x220, 0xF, 16},
    {StringId{2312}, 0x220, 0xF, 8},    {StringId{2314}, 0x220, 0xF, 0},
    {StringId{2316}, 0x254, 0x1F, 24}};

uint32_t ReadManagementRegister(uint32_t address) {
  Hardware::WriteMemory<uint32_t>(kManagementIndex, address);
  return ReadRegister(kManagementData);
}

Text ReadUmcTiming(StringId prompt, Readout channel, Readout first_block) {
  const uint32_t block = channel == first_block ? kFirstUmcBlock : kSecondUmcBlock;
  const TimingField* field = Find(kUmcTimingTable, prompt);
  if (!field || !(ReadManagementRegister(block + kUmcClockRegister) & kUmcClockMask)) return {};
  return FormatTiming(field->Extract(ReadManagementRegister(block + field->address), channel));
}

enum class Controller { Unknown, Dct, UmcChannelAFirst, UmcChannelBFirst };

Controller IdentifyController() {
  using enum Controller;
  constexpr Controller kByProcessorKind[] = {
      Unknown, Dct, UmcChannelBFirst, UmcChannelAFirst, UmcChannelAFirst, UmcChannelBFirst};
  const uint8_t kind = boot::ReadPlatformStatusNibble().value_or({}).code;
  return kind < std::size(kByProcessorKind) ? kByProcessorKind[kind] : Unknown;
}

}  // namespace

bool IsMemoryTimingPrompt(StringId prompt) {
  // Every row of every page asks, and most are in no table.
  const bool for_dct = Find(kDctTimingTable, prompt) || Find(kDctPhyTable, prompt);
  const bool for_umc = Find(kUmcTimingTable, prompt);
  if (!for_dct && !for_umc) return false;
  const Controller controller = IdentifyController();
  return controller == Controller::Dct ? for_dct : for_umc && controller != Controller::Unknown;
}

Text ReadMemoryTiming(StringId prompt, Readout channel) {
  switch (IdentifyController()) {
    case Controller::Dct:
      return ReadDctTiming(prompt, channel);
    case Controller::UmcChannelAFirst:
      return ReadUmcTiming(prompt, channel, Readout::ChannelA);
    case Controller::UmcChannelBFirst:
      return ReadUmcTiming(prompt, channel, Readout::ChannelB);
    default:
      return {};
  }
}

}  // namespace setup
