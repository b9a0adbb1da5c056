#include "listings/planet_listing.h"

void PlanetListing(Game&, int) {}
