#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/model/control.h"
#include "platform/variables.h"

namespace setup {

inline constexpr Guid kFavouritesGuid{"4034591C-48EA-4CDC-864F-E7CB61CFD0F2"};
// An array of Favourite.
inline constexpr VariableId kFavouritesVariable{u"MyFav", kFavouritesGuid};
// One byte: 1 once the user has emptied the list, which must then not fill with the defaults.
inline constexpr VariableId kFavouritesEmptied{u"CheckFavDelAll", kFavouritesGuid};

// Names a control of the board's forms in a way that lasts from boot to boot.
struct Favourite {
  static Favourite Of(const engine::Control& control);

  // Null when the forms have no such control now.
  const engine::Control* FindControl() const;
  bool operator==(const Favourite&) const = default;

  uint16_t ordinal;
  uint16_t sub_key;  // 0 for every control.
  efi::FormId form_id;
};
static_assert(sizeof(Favourite) == 6);

// Whether the control has a prompt and one row of its own, which is more than a text.
bool CanBeFavourite(const engine::Control& control);

// The user's list, in the order of adding. A singleton. Only the emptied flag is written at once.
class Favourites {
 public:
  // The first time only: the stored list, or else the defaults.
  void LoadFavourites();
  Status Save() const;

  // Those whose control exists. The others stay in the stored list.
  std::vector<Favourite> ListPresent() const;

  // False for one that is listed already.
  bool AddFavourite(Favourite favourite);
  // False when it is not listed.
  bool RemoveFavouriteByControl(Favourite favourite);
  void DeleteAllFavourites();
  void RecoverDefaultFavourites();

 private:
  void AddDefaults();
  bool Append(Favourite favourite);

  bool loaded_ = false;
  std::vector<Favourite> records_;
};

// The one list, which outlasts the screens that show it.
Favourites& FavouriteList();

}  // namespace setup
