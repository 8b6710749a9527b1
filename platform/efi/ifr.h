#pragma once

// The Internal Forms Representation of UEFI HII: the opcodes that a forms package is made of.

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/string_id.h"

namespace efi {

enum class IfrOp : uint8_t {
  None = 0x00,
  Form = 0x01,
  Subtitle = 0x02,
  Text = 0x03,
  OneOf = 0x05,
  Checkbox = 0x06,
  Numeric = 0x07,
  Password = 0x08,
  OneOfOption = 0x09,
  SuppressIf = 0x0A,
  Locked = 0x0B,
  Action = 0x0C,
  ResetButton = 0x0D,
  FormSet = 0x0E,
  Ref = 0x0F,
  NoSubmitIf = 0x10,
  InconsistentIf = 0x11,
  EqIdVal = 0x12,
  EqIdId = 0x13,
  EqIdValList = 0x14,
  And = 0x15,
  Or = 0x16,
  Not = 0x17,
  Rule = 0x18,
  GrayOutIf = 0x19,
  Date = 0x1A,
  Time = 0x1B,
  String = 0x1C,
  Refresh = 0x1D,
  DisableIf = 0x1E,
  ToLower = 0x20,
  ToUpper = 0x21,
  Map = 0x22,
  OrderedList = 0x23,
  VarStore = 0x24,
  VarStoreNameValue = 0x25,
  VarStoreEfi = 0x26,
  VarStoreDevice = 0x27,
  Version = 0x28,
  End = 0x29,
  Match = 0x2A,
  Get = 0x2B,
  Set = 0x2C,
  Read = 0x2D,
  Write = 0x2E,
  Equal = 0x2F,
  NotEqual = 0x30,
  GreaterThan = 0x31,
  GreaterEqual = 0x32,
  LessThan = 0x33,
  LessEqual = 0x34,
  BitwiseAnd = 0x35,
  BitwiseOr = 0x36,
  BitwiseNot = 0x37,
  ShiftLeft = 0x38,
  ShiftRight = 0x39,
  Add = 0x3A,
  Subtract = 0x3B,
  Multiply = 0x3C,
  Divide = 0x3D,
  Modulo = 0x3E,
  RuleRef = 0x3F,
  QuestionRef1 = 0x40,
  QuestionRef2 = 0x41,
  Uint8 = 0x42,
  Uint16 = 0x43,
  Uint32 = 0x44,
  Uint64 = 0x45,
  True = 0x46,
  False = 0x47,
  ToUint = 0x48,
  ToString = 0x49,
  ToBoolean = 0x4A,
  Mid = 0x4B,
  Find = 0x4C,
  Token = 0x4D,
  StringRef1 = 0x4E,
  StringRef2 = 0x4F,
  Conditional = 0x50,
  QuestionRef3 = 0x51,
  Zero = 0x52,
  One = 0x53,
  Ones = 0x54,
  Undefined = 0x55,
  Length = 0x56,
  Dup = 0x57,
  This = 0x58,
  Span = 0x59,
  Value = 0x5A,
  Default = 0x5B,
  DefaultStore = 0x5C,
  FormMap = 0x5D,
  Catenate = 0x5E,
  Guid = 0x5F,
  ModalTag = 0x61,
  RefreshId = 0x62,
};

enum class IfrType : uint8_t {
  Uint8,
  Uint16,
  Uint32,
  Uint64,
  Boolean,
  Time,
  Date,
  String,
  Other,
  Undefined,
  Action,
  Buffer,
  Ref,
};

using FormId = uint16_t;
using QuestionId = uint16_t;
using VarStoreId = uint16_t;

inline constexpr Guid kPlatformSetupFormsetGuid{"93039971-8545-4B04-B45E-32EB8326040E"};
inline constexpr Guid kDriverHealthFormsetGuid{"F22FC20C-8CF4-45EB-8E06-AD4E50B95DD3"};
inline constexpr Guid kUserCredentialFormsetGuid{"337F4407-5AEE-4B83-B2A7-4EADCA3088CD"};
inline constexpr Guid kStandardFormMethodGuid{"3BD2F4EC-E524-46E4-A9D8-510117425562"};
// A GUID opcode with this in a checkbox's scope makes it a kind of its own.
inline constexpr Guid kMarkedCheckboxGuid{"7FDE1BF0-D936-4E50-AEF6-56A16D461CB6"};

#pragma pack(push, 1)

struct IfrHeader {
  static constexpr uint8_t kLengthMask = 0x7F;
  static constexpr uint8_t kScope = 0x80;
  IfrOp code;
  uint8_t length_and_scope;
};

struct IfrDateValue {
  uint16_t year;
  uint8_t month;
  uint8_t day;
};

struct IfrTimeValue {
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
};

struct IfrRefValue {
  QuestionId question_id;
  FormId form_id;
  Guid formset;
  StringId device_path;
};

struct IfrFormSet {
  IfrHeader header;
  Guid guid;
  StringId title;
  StringId help;
  uint8_t flags;
  Guid first_class;
};

struct IfrForm {
  IfrHeader header;
  FormId form_id;
  StringId title;
};

// Followed by its methods.
struct IfrFormMap {
  struct Method {
    StringId title;
    Guid identifier;
  };
  IfrHeader header;
  FormId form_id;
};

// How every statement and question begins.
struct IfrStatement {
  IfrHeader header;
  StringId prompt;
  StringId help;
};

struct IfrText {
  IfrStatement statement;
  StringId text;
};

struct IfrResetButton {
  IfrStatement statement;
  uint16_t default_id;
};

// How every question begins.
struct IfrQuestion {
  static constexpr uint8_t kReadOnly = 0x01;
  static constexpr uint8_t kCallback = 0x04;
  static constexpr uint8_t kResetRequired = 0x10;
  IfrStatement statement;
  QuestionId question_id;
  VarStoreId store_id;
  uint16_t store_info;  // An offset, or the string id of a name.
  uint8_t flags;
};

// NUMERIC and ONE_OF; followed by minimum, maximum and step in the question's size.
struct IfrNumeric {
  static constexpr uint8_t kSizeMask = 0x03;
  static constexpr uint8_t kDisplayMask = 0x30;
  static constexpr uint8_t kDisplaySigned = 0x00;
  static constexpr uint8_t kDisplayUnsigned = 0x10;
  static constexpr uint8_t kDisplayHexadecimal = 0x20;
  IfrQuestion question;
  uint8_t flags;
};

struct IfrCheckbox {
  static constexpr uint8_t kStandardDefault = 0x01;
  static constexpr uint8_t kManufacturingDefault = 0x02;
  IfrQuestion question;
  uint8_t flags;
};

struct IfrPassword {
  IfrQuestion question;
  uint16_t minimum_length;
  uint16_t maximum_length;
};

struct IfrString {
  IfrQuestion question;
  uint8_t minimum_length;
  uint8_t maximum_length;
  uint8_t flags;
};

struct IfrOrderedList {
  IfrQuestion question;
  uint8_t maximum_entries;
  uint8_t flags;
};

struct IfrDateTime {
  static constexpr uint8_t kStorageMask = 0x30;
  static constexpr int kStorageShift = 4;
  IfrQuestion question;
  uint8_t flags;
};

struct IfrAction {
  IfrQuestion question;
  StringId configuration;  // Optional.
};

// The opcode may end after any of these fields.
struct IfrRef {
  IfrQuestion question;
  FormId form_id;
  QuestionId question_id;
  Guid formset;
  StringId device_path;
};

// Followed by the value.
struct IfrOneOfOption {
  static constexpr uint8_t kStandardDefault = 0x10;
  static constexpr uint8_t kManufacturingDefault = 0x20;
  IfrHeader header;
  StringId text;
  uint8_t flags;
  IfrType type;
};

// Followed by the value.
struct IfrDefault {
  IfrHeader header;
  uint16_t default_id;
  IfrType type;
};

// Followed by the name in ASCII.
struct IfrVarStore {
  IfrHeader header;
  Guid guid;
  VarStoreId store_id;
  uint16_t size;
};

struct IfrVarStoreNameValue {
  IfrHeader header;
  VarStoreId store_id;
  Guid guid;
};

// Followed by the name in ASCII.
struct IfrVarStoreEfi {
  IfrHeader header;
  VarStoreId store_id;
  Guid guid;
  uint32_t attributes;
  uint16_t size;
};

// INCONSISTENT_IF, NO_SUBMIT_IF, VARSTORE_DEVICE and STRING_REF1.
struct IfrWithString {
  IfrHeader header;
  StringId string;
};

// RULE and RULE_REF (rule id), REFRESH (seconds), TO_STRING and FIND (format), SPAN (flags).
struct IfrWithByte {
  IfrHeader header;
  uint8_t value;
};

// GUID and REFRESH_ID.
struct IfrWithGuid {
  IfrHeader header;
  Guid guid;
};

// The GUID opcodes that give a formset its class and subclass.
struct IfrClassExtension {
  static constexpr Guid kGuid{"0F0B1735-87A0-4193-B266-538C38AF48CE"};
  static constexpr uint8_t kClass = 3;
  static constexpr uint8_t kSubclass = 4;
  IfrWithGuid extension;
  uint8_t extended_code;
  uint16_t value;
};

// QUESTION_REF1, EQ_ID_VAL (a value), EQ_ID_ID (a second id) and EQ_ID_VAL_LIST (the length of
// the list of values that follows).
struct IfrQuestionTest {
  IfrHeader header;
  QuestionId question_id;
  uint16_t operand;
};

// Both fields are optional.
struct IfrQuestionRef3 {
  IfrHeader header;
  StringId device_path;
  Guid formset;
};

// GET and SET.
struct IfrStoreAccess {
  IfrHeader header;
  VarStoreId store_id;
  uint16_t store_info;
  IfrType type;
};

#pragma pack(pop)

static_assert(sizeof(IfrRefValue) == 22 && sizeof(IfrFormSet) == 39);
static_assert(sizeof(IfrQuestion) == 13 && sizeof(IfrRef) == 35);
static_assert(sizeof(IfrFormMap::Method) == 18 && sizeof(IfrClassExtension) == 21);
static_assert(sizeof(IfrVarStore) == 22 && sizeof(IfrVarStoreEfi) == 26);

}  // namespace efi
