/*
 * Maps a guest to an avatar id, with the critic flag outranking the party type, and checks the id
 * against a fixed list before svg_asset looks up its path.
 */
#include "guests/guest_art.h"

#include <algorithm>

#include "guests/guest.h"
#include "services/resources.h"

namespace isle {

std::optional<std::filesystem::path> GuestArt::texture(std::string_view type_id) {
    bool known = std::find(TYPES.begin(), TYPES.end(), type_id) != TYPES.end();
    return svg_asset("guests", known ? type_id : std::string_view("single"));
}

std::optional<std::filesystem::path> GuestArt::texture_for(const Guest* guest) {
    if (!guest) return texture("single");
    if (guest->is_critic) return texture("critic");
    return texture(guest->type_id);
}

}  // namespace isle
