// The tree map, where the favourites are chosen, and their tab in the advanced frame.
#pragma once

namespace setup {

class PageNode;

// Once the settings have been read.
void PrepareFavourites();

void OpenTreeMap();

// A live setup row for each favourite.
void BuildFavouritesPageRows(PageNode& list);

}  // namespace setup
