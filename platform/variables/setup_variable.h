#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

// The vendor GUID of `Setup` and of several smaller board variables.
inline constexpr Guid kBoardSetupGuid{"EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9"};

// Whether the compatibility support module runs. Automatic follows Secure Boot.
enum class BootMode : uint8_t { Automatic = 0, Compatibility = 1, UefiOnly = 2 };

enum class BootDeviceControl : uint8_t { UefiAndLegacy = 0, LegacyOnly = 1, UefiOnly = 2 };

// Which option ROM of a device runs. The video ROM has numbers of its own.
enum class OptionRomPolicy : uint8_t { Ignore = 4, Legacy = 5, Uefi = 6 };
enum class VideoRomPolicy : uint8_t { Uefi = 1, Legacy = 2 };

enum class PowerLossBoot : uint8_t { Normal = 1, Fast = 2 };
enum class SataMode : uint8_t { Ahci = 0, Raid = 1 };
enum class TuningProfile : uint8_t { PowerSaving = 0, Normal = 1, Optimal = 2, Customized = 3 };

// Whether a pending question about lost settings interrupts a fast boot.
enum class SettingsPrompt : uint8_t { Never = 0, Always = 11 };

#pragma pack(push, 1)

// What the security page shows of the TPM; filled from the TPM data protocol.
struct TpmItems {
  uint8_t state;
  uint8_t pending_operation;
  uint8_t hardware_status;
  uint8_t enabled_status;
  uint8_t protects_drive_keys;  // A firmware update would lock an encrypted drive.
  uint8_t active_status;
  uint8_t owner_status;
  uint8_t error;
  uint8_t support;
  uint8_t absent;  // Enabled in setup, but no device answers.
  uint8_t hash_policy;
  uint8_t version2_device;
  uint8_t reserved[4];
  uint8_t device_type;
  uint8_t reserved2[2];
  uint8_t pcr_bank_active[5];
  uint8_t pcr_bank_supported[5];
};

// The board's main variable. Bytes are plain switches unless their type says otherwise; 0 in a
// timing or a voltage means automatic. Other firmware drivers and saved profiles rely on the
// offsets, so new settings take reserved bytes.
struct SetupVariable {
  static constexpr const char16_t* kName = u"Setup";
  static constexpr Guid kGuid = kBoardSetupGuid;

  // Boot.
  uint8_t num_lock;
  uint8_t wait_on_error;
  uint8_t option_rom_messages;
  uint8_t interrupt19_capture;
  uint8_t fast_boot;
  PowerLossBoot boot_after_power_loss;
  uint8_t fast_boot_usb;
  uint8_t reserved_boot[2];

  TpmItems tpm;
  uint8_t reserved_tpm[2];
  uint8_t tpm_enabled;
  uint8_t reserved_security[23];

  // Tuning.
  uint8_t overclock_tuner;
  uint16_t base_clock_mhz;
  uint8_t memory_frequency;
  uint8_t core_ratio;
  uint8_t performance_boost;
  uint8_t spread_spectrum;
  uint8_t core_voltage_mode;
  uint8_t core_offset_sign;
  uint16_t core_offset_mv;
  uint16_t core_override_mv;
  uint8_t soc_voltage_mode;
  uint16_t soc_override_mv;
  uint8_t dram_voltage;
  uint8_t pll_voltage;
  uint8_t chipset_voltage;
  uint8_t load_line_level;
  uint8_t current_capability;
  uint8_t phase_control;
  uint16_t switching_khz;
  int8_t thermal_offset;
  uint8_t reserved_tuning[6];

  // Memory timings, in clocks.
  uint8_t cas_latency;
  uint8_t read_delay;
  uint8_t write_delay;
  uint8_t precharge_time;
  uint8_t active_time;
  uint8_t write_recovery;
  uint8_t write_latency;
  uint16_t refresh_cycle;
  uint8_t command_rate;
  uint8_t memory_power_down;
  uint8_t error_correction;
  uint8_t memory_profile;  // From 1; 0 for none.
  uint8_t reserved_memory[51];

  // Processor.
  uint8_t virtualization;
  uint8_t multithreading;
  uint8_t no_execute;
  uint8_t idle_states;
  uint8_t active_cores;
  uint8_t iommu;
  uint8_t reserved_processor[10];

  // Onboard devices and PCI Express.
  uint8_t audio_controller;
  uint8_t lan_controller;
  uint8_t wireless_controller;
  uint8_t lighting;
  uint8_t serial_port;
  uint16_t serial_port_address;
  uint8_t primary_display;
  uint8_t slot_link_speed[3];
  uint8_t above_4g_decoding;
  uint8_t resizable_bar;
  uint64_t mmio_high_base;
  uint8_t reserved_devices[3];

  // USB.
  uint8_t legacy_usb;
  uint8_t xhci_hand_off;
  uint8_t usb_mass_storage;
  uint8_t usb_port_enabled[6];
  uint8_t reserved_usb[7];

  // Power management.
  uint8_t low_standby_power;
  uint8_t restore_after_power_loss;
  uint8_t wake_on_pcie;
  uint8_t wake_on_keyboard;
  uint8_t wake_on_alarm;
  uint8_t alarm_day;  // Of the month; 0 for every day.
  uint8_t alarm_hour;
  uint8_t alarm_minute;
  uint8_t reserved_power[25];

  // Storage.
  uint8_t sata_enabled;
  SataMode sata_mode;
  uint8_t smart_self_test;
  uint8_t sata_port_enabled[4];
  uint8_t sata_hot_plug[4];
  uint8_t reserved_storage[29];

  // Monitor: non-zero leaves a reading out.
  uint8_t ignore_reading[9];
  uint8_t reserved_monitor[7];

  // Identification.
  char16_t asset_tag[16];
  uint8_t display_priority[3];
  uint8_t reserved_identification[27];

  SettingsPrompt settings_prompt;
  uint8_t settings_prompt_pending;
  uint8_t reserved_prompt[71];

  // Compatibility support module.
  BootMode boot_mode_choice;
  BootMode boot_mode;  // What the choice came to at the last save; never Automatic.
  uint8_t reserved_boot_mode[4];
  BootDeviceControl boot_device_control;
  OptionRomPolicy network_rom;
  OptionRomPolicy storage_rom;
  VideoRomPolicy video_rom;
  OptionRomPolicy other_rom;
  uint8_t reserved_rom[3];

  // The setup utility and its wizard.
  uint8_t start_in_simple_mode;
  TuningProfile tuning_profile;
  uint8_t no_page_transitions;
  uint8_t reserved_utility;
  uint8_t wizard_scenario;
  uint8_t wizard_cooler;
  uint8_t reserved_end[9];
};

#pragma pack(pop)

static_assert(sizeof(SetupVariable) == 468);
static_assert(offsetof(SetupVariable, fast_boot) == 4);
static_assert(offsetof(SetupVariable, tpm.state) == 9);
static_assert(offsetof(SetupVariable, tpm.protects_drive_keys) == 13);
static_assert(offsetof(SetupVariable, tpm.absent) == 18);
static_assert(offsetof(SetupVariable, tpm.device_type) == 25);
static_assert(offsetof(SetupVariable, tpm.pcr_bank_active) == 28);
static_assert(offsetof(SetupVariable, tpm_enabled) == 40);
static_assert(offsetof(SetupVariable, sata_mode) == 249);
static_assert(offsetof(SetupVariable, settings_prompt) == 366);
static_assert(offsetof(SetupVariable, boot_mode_choice) == 439);
static_assert(offsetof(SetupVariable, boot_device_control) == 445);
static_assert(offsetof(SetupVariable, start_in_simple_mode) == 453);
static_assert(offsetof(SetupVariable, wizard_scenario) == 457);
