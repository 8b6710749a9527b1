/*
 * Keeps a record of curves for every fan header and drive, and carries them between the setup
 * variables, the user's choice and the fan controller. LoadFanCalibration builds the records from
 * settings, presets and calibration, then copies the record of the chosen drive into a table that
 * it publishes. ApplyFanCurveSelection swaps that copy for the other drive's record.
 * ApplyFanTuning writes a choice back to the cached settings and programs the channel.
 * Temperatures are in degrees; duties are in controller units here, but in percent in the
 * settings.
 */
#include "tools/fans/fan_curves.h"

#include <algorithm>

#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "platform/formats/nvar_store.h"
#include "platform/rescale.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables.h"
#include "platform/variables/fan_calibration.h"
#include "platform/variables/fan_settings.h"
#include "tools/fans/fan_channel.h"

namespace tools {
namespace {

constexpr int kFullPercent = 100;
// The fixed last temperature of a manual curve, and the limit for its other points.
constexpr uint32_t kTopTemperature = 75;
constexpr uint32_t kDegreesApart = 5;
// In duty units, not percent. Used where no calibration fits the header and drive.
constexpr ByFanDrive<uint32_t> kDefaultMinimumDuty{.dc = 51, .pwm = 153};
constexpr FanCurve kFullSpeedCurve{{0, 100, 100, 100, 100},
                                   {kFullDuty, kFullDuty, kFullDuty, kFullDuty, kFullDuty}};

// The channels in kHeaders count from 1, which leaves 0 free to mean none.
constexpr uint8_t kNoChannel = 0;

// Ties a fan type to its place in the variables, its detection result, its controller channel and
// its pin. The index is the same in settings, presets and calibration.
struct Header {
  FanType type;
  size_t index;  // In the variables.
  DetectedFan DetectedFans::*detected;
  uint8_t channel;
  uint8_t drive_pin;
  uint32_t start_temperature;
};

constexpr Header kHeaders[kFanHeaderCount] = {
    {FanType::Cpu, 0, &DetectedFans::cpu, 1, 1, 0},
    {FanType::Chassis1, 1, &DetectedFans::chassis1, 2, 3, 0},
    {FanType::Chassis2, 2, &DetectedFans::chassis2, 3, 4, 0},
    {FanType::Pump, 3, &DetectedFans::pump, kNoChannel, 2, 20},
};

const Header& HeaderOf(FanType type) {
  // The result is dereferenced unchecked, so a type has to have its row in kHeaders.
  return *std::find_if(std::begin(kHeaders), std::end(kHeaders),
                       [type](const Header& header) { return header.type == type; });
}

template <typename Pair>
auto& For(FanDrive drive, Pair& pair) {
  // Returns a reference to the member, so the same helper reads a setting and assigns to it.
  return drive == FanDrive::Pwm ? pair.pwm : pair.dc;
}

FanCurveRecord EmptyRecord(const Header& header, FanDrive drive) {
  return {.type = header.type,
          .drive = drive,
          .offers_fan_off = drive == FanDrive::Pwm && header.type != FanType::Cpu,
          .full_speed = kFullSpeedCurve,
          .start_temperature = header.start_temperature,
          .minimum_duty = For(drive, kDefaultMinimumDuty)};
}

// Holds two levels: a record for each drive of each header, and the table with a copy of the one
// in use. Since it is a copy, a change meant for both has to be written to both.
struct FanRecords {
  FanRecords() {
    for (const Header& header : kHeaders) {
      of_header[header.index] = {EmptyRecord(header, FanDrive::Dc),
                                 EmptyRecord(header, FanDrive::Pwm)};
    }
  }

  ByFanDrive<FanCurveRecord> of_header[kFanHeaderCount];
  FanCurveTable table{};
};

FanRecords& Records() { return Singleton<FanRecords>(); }

FanCurveRecord& RecordOf(const Header& header, FanDrive drive) {
  return For(drive, Records().of_header[header.index]);
}

FanCurveRecord& RecordInUse(FanType type) {
  // The table has its own order, given by SlotOf; the header's index does not apply to it.
  return Records().table.slot[FanCurveTable::SlotOf(type)];
}

// ---- From the variables to the records

// A variable that is not stored gives way to its default, which the next save stores.
template <typename Layout>
const Layout* FindCachedOrDefault() {
  if (const Layout* cached = engine::FindCached<Layout>()) return cached;
  const Result<Buffer> store = ReadVariableAlloc(kStandardStore);
  if (!store) return nullptr;
  const std::optional<Bytes> value = NvarFindVariable(store->bytes(), Layout::kName, Layout::kGuid);
  if (!value) return nullptr;

  const auto& variables = engine::Model().variables();
  for (engine::VariableIndex index = 0; index < variables.size(); ++index) {
    if (variables[index].guid != Layout::kGuid || variables[index].name != Layout::kName) continue;
    // Puts the default into the cache, where it counts as the current value from now on.
    engine::CurrentValues().Set(index, *value);
  }
  // Looks the variable up again instead of returning the bytes found, because those lie in the
  // store buffer, which is freed on return.
  return engine::FindCached<Layout>();
}

FanDrive ChooseDrive(const Header& header, FanControlMode mode) {
  // These two modes do not name a drive, so the detection result decides. A result that cannot be
  // read, or is anything but PWM, leads to DC.
  if (mode == FanControlMode::FullSpeed || mode == FanControlMode::Detected) {
    const Result<DetectedFans> fans = ReadVariable<DetectedFans>(IdOf<DetectedFans>());
    if (fans && (*fans).*header.detected == DetectedFan::Pwm) return FanDrive::Pwm;
  }
  return mode == FanControlMode::Pwm ? FanDrive::Pwm : FanDrive::Dc;
}

FanCurveProfile ChooseProfile(const FanHeaderSettings& settings) {
  // Full speed is stored as a mode and not as a profile, so it is tested first and outranks the
  // profile beside it.
  if (settings.mode == FanControlMode::FullSpeed) return FanCurveProfile::FullSpeed;
  // A stored number beyond the last profile falls back to the standard curve and is not cast to a
  // profile that does not exist.
  if (settings.profile > FanProfile::Manual) return FanCurveProfile::Standard;
  return static_cast<FanCurveProfile>(settings.profile);
}

uint32_t ReadMinimumDuty(const Header& header, FanDrive drive) {
  const auto data = ReadVariable<FanCalibrationData>(IdOf<FanCalibrationData>());
  const auto flags = ReadVariable<FanCalibrationFlags>(IdOf<FanCalibrationFlags>());
  const CalibratedDrive wanted =
      drive == FanDrive::Pwm ? CalibratedDrive::Pwm : CalibratedDrive::Dc;
  // Both variables have to be there, and the index is checked before it is used on their arrays. A
  // percentage measured for the other drive does not count: with a DC calibration of 40, PWM still
  // gets its default of 153.
  const bool calibrated = data && flags && header.index < kCalibratedFanCount &&
                          flags->drive[header.index] == wanted &&
                          data->minimum_percent[header.index] <= kFullPercent;
  return calibrated ? DutyFromPercent(data->minimum_percent[header.index])
                    : For(drive, kDefaultMinimumDuty);
}

void FillPresetCurves(FanCurveRecord& record, const FanPresets& presets, const Header& header) {
  const FanPresetCurve& preset = For(record.drive, presets.standard[header.index]);
  std::copy_n(preset.temperature, std::size(preset.temperature),
              record.standard.temperature.begin());
  std::copy_n(preset.duty, std::size(preset.duty), record.standard.duty.begin());
  // The last point runs at full duty whatever the preset says.
  record.standard.duty.back() = kFullDuty;

  // Turbo and silent are the standard curve moved along the temperature axis, with the same
  // duties. Turbo reaches them at lower temperatures, silent at higher ones.
  record.turbo = record.silent = record.standard;
  for (size_t i = 0; i < FanCurve::kPoints; ++i) {
    record.turbo.temperature[i] -=
        std::min(For(record.drive, presets.turbo_offset)[i], preset.temperature[i]);
    record.silent.temperature[i] += For(record.drive, presets.silent_offset)[i];
  }
}

// Puts the temperatures in order. The upper point may reach the fixed last one.
void ClampFanCurve(std::array<uint32_t, FanCurve::kPoints>& temperature, uint32_t start) {
  temperature.front() = start;
  for (uint32_t i = 1; i < temperature.size(); ++i) {
    // The lower limit grows by 5 with each point, which leaves room below for the points before
    // it. The subtraction in the next loop therefore cannot drop a point below the start.
    temperature[i] = std::clamp(temperature[i], start + kDegreesApart * (i - 1), kTopTemperature);
  }
  // Goes from the middle down, because the lower point depends on the middle one just set. From a
  // start of 0, the points 80, 50, 40 are first limited to 75, 50, 40 and then become 30, 35, 40.
  for (const size_t i : {FanCurve::kMiddle, FanCurve::kLower}) {
    temperature[i] = std::min(temperature[i], temperature[i + 1] - kDegreesApart);
  }
}

void FillManualCurve(FanCurveRecord& record, const FanHeaderSettings& settings) {
  const FanDrive drive = record.drive;
  const auto duty = [](uint8_t percent) -> uint32_t { return DutyFromPercent(percent); };
  // The lower and middle points are stored for each drive, while the upper one is shared. The
  // first and last points are not settings: they come from the record and the fixed top.
  record.manual = {
      {record.start_temperature, For(drive, settings.lower_temperature),
       For(drive, settings.middle_temperature), settings.upper_temperature, kTopTemperature},
      {record.minimum_duty, duty(For(drive, settings.lower_duty)),
       duty(For(drive, settings.middle_duty)), duty(settings.upper_duty), kFullDuty}};
  ClampFanCurve(record.manual.temperature, record.start_temperature);
}

void LoadHeader(const Header& header, const FanHeaderSettings& settings,
                const FanPresets& presets) {
  const FanDrive chosen = ChooseDrive(header, settings.mode);
  // Has to come before the loop, since the manual curve takes its first duty from this field. The
  // drive that was not chosen keeps the minimum it had.
  RecordOf(header, chosen).minimum_duty = ReadMinimumDuty(header, chosen);
  for (const FanDrive drive : {FanDrive::Dc, FanDrive::Pwm}) {
    FanCurveRecord& record = RecordOf(header, drive);
    record.profile = ChooseProfile(settings);
    record.fan_off = record.offers_fan_off && settings.allow_fan_off;
    FillPresetCurves(record, presets, header);
    FillManualCurve(record, settings);
  }
  // Copied last, when the record is complete.
  RecordInUse(header.type) = RecordOf(header, chosen);
}

// ---- From the user's choice to the settings and the controller

void StoreProfile(FanHeaderSettings& settings, FanCurveProfile profile, FanDrive drive) {
  if (profile == FanCurveProfile::FullSpeed) {
    settings.mode = FanControlMode::FullSpeed;
    // Leaves the stored profile as it was; the mode alone marks full speed.
    return;
  }
  settings.mode = drive == FanDrive::Pwm ? FanControlMode::Pwm : FanControlMode::Dc;
  settings.profile = static_cast<FanProfile>(profile);
}

void StoreManualCurve(FanHeaderSettings& settings, const FanCurve& curve, FanDrive drive,
                      uint32_t minimum_duty) {
  For(drive, settings.lower_temperature) = curve.temperature[FanCurve::kLower];
  For(drive, settings.middle_temperature) = curve.temperature[FanCurve::kMiddle];
  settings.upper_temperature = std::min(curve.temperature[FanCurve::kUpper], kTopTemperature);

  // A lower point under the minimum is raised to it.
  For(drive, settings.lower_duty) =
      PercentFromDuty(std::max(curve.duty[FanCurve::kLower], minimum_duty));
  For(drive, settings.middle_duty) = PercentFromDuty(curve.duty[FanCurve::kMiddle]);
  const uint32_t upper = curve.duty[FanCurve::kUpper];
  // An upper point under the minimum is stored as 100 percent, not as the minimum: with a minimum
  // of 153, a duty of 120 becomes 100 percent.
  settings.upper_duty = upper < minimum_duty ? kFullPercent : PercentFromDuty(upper);
}

// A header without a channel of its own, the pump's, is never programmed.
void ApplyFanProfile(const Header& header, const FanCurveRecord& record, FanCurveProfile profile) {
  if (header.channel == kNoChannel) return;
  const FanChannel channel(header.channel);
  const FanCurve& curve = record.CurveOf(profile);
  const auto point = [&curve](size_t i) {
    // The registers take one byte, and a silent offset can push a temperature past it. 260 becomes
    // 255, where a plain cast would give 4.
    return FanPoint{static_cast<uint8_t>(std::min<uint32_t>(curve.temperature[i], UINT8_MAX)),
                    static_cast<uint8_t>(curve.duty[i])};
  };
  if (profile == FanCurveProfile::FullSpeed) {
    channel.SetFanFixedDuty();
  } else if (profile == FanCurveProfile::Manual) {
    channel.ProgramFanCurveThreePoint(point(FanCurve::kLower), point(FanCurve::kMiddle),
                                      point(FanCurve::kUpper));
  } else if (record.drive == FanDrive::Dc) {
    // Over DC a preset uses its first two points and the temperature of the third, where it
    // reaches full duty.
    channel.ProgramFanCurve(point(0), point(1), point(2).temperature);
  } else {
    // Over PWM it is one straight line from the first point to full duty at the second point's
    // temperature.
    channel.ProgramFanCurveTwoPoint(point(0), point(1).temperature);
  }
}

}  // namespace

bool LoadFanCalibration() {
  const auto* settings = FindCachedOrDefault<FanSettings>();
  const auto* presets = FindCachedOrDefault<FanPresets>();
  // Both are needed before any record is touched, so a failure leaves the records as they were.
  if (!settings || !presets) return false;
  for (const Header& header : kHeaders)
    LoadHeader(header, settings->header[header.index], *presets);
  // Published after the loop, when every header's record is filled.
  InstallFixedProtocol(Records().table);
  return true;
}

const FanCurveRecord& GetFanRecord(FanType type) { return RecordInUse(type); }

// Switches the pin and the record in use, but neither stores a setting nor programs a curve;
// ApplyFanTuning does that.
void ApplyFanCurveSelection(FanType type, FanDrive drive) {
  const Header& header = HeaderOf(type);
  SetFanHeaderMode(header.drive_pin, drive);
  RecordInUse(type) = RecordOf(header, drive);
}

void ApplyFanTuning(FanType type, FanCurveProfile profile, const FanCurve& manual, FanDrive drive,
                    bool fan_off) {
  auto* all_settings = engine::FindCached<FanSettings>();
  // The pump accepts nothing but a manual curve, and that is only stored, since it has no channel
  // to program.
  if (!all_settings || (type == FanType::Pump && profile != FanCurveProfile::Manual)) return;
  const Header& header = HeaderOf(type);
  FanHeaderSettings& settings = all_settings->header[header.index];
  FanCurveRecord& record = RecordOf(header, drive);
  // The minimum duty comes from this record and the curve from the one above. The drive passed
  // should therefore be the one last put in use by ApplyFanCurveSelection.
  FanCurveRecord& in_use = RecordInUse(type);

  StoreProfile(settings, profile, drive);
  in_use.profile = profile;
  if (profile == FanCurveProfile::Manual) {
    // One choice goes to three places: the settings, the table and the drive's own record. Where
    // stopping is not offered, the argument is ignored.
    if (record.offers_fan_off) settings.allow_fan_off = in_use.fan_off = record.fan_off = fan_off;
    // The drive's record needs the new curve before ApplyFanProfile, which programs from it.
    in_use.manual = record.manual = manual;
    StoreManualCurve(settings, manual, drive, in_use.minimum_duty);
  }
  ApplyFanProfile(header, record, profile);
}

void ProgramFansFromSettings() {
  if (!LoadFanCalibration()) return;
  for (const Header& header : kHeaders) {
    const FanCurveRecord& record = RecordInUse(header.type);
    // The pin is set for the pump too, although ApplyFanProfile then returns without programming
    // it.
    SetFanHeaderMode(header.drive_pin, record.drive);
    ApplyFanProfile(header, record, record.profile);
  }
}

void OptimizeAllFans() {
  efi::Handle request = nullptr;
  // The request is the mere presence of the GUID, so the protocol has no interface.
  PublishMarkerIfPossible(InstallProtocol(request, kFanOptimisationRequestGuid, nullptr));
  // Reads the variables again, so a calibration stored by then takes effect in the records.
  LoadFanCalibration();
}

int DutyFromPercent(int percent) {
  // Capped before scaling: 150 percent counts as 100 and gives the full duty.
  return Rescale(std::min(percent, kFullPercent), kFullPercent, kFullDuty);
}

int PercentFromDuty(int duty) {
  // Capped after scaling, so a duty above the full one still reads as 100 percent.
  return std::min(Rescale(duty, kFullDuty, kFullPercent), kFullPercent);
}

}  // namespace tools
