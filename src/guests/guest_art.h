#pragma once
// Chooses the avatar picture shown for a guest; the presentation loads it.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace isle {

class Guest;

class GuestArt {
public:
    // Avatar ids, each drawn as "assets/svg/guests/<id>.svg".
    static constexpr std::array<std::string_view, 5> TYPES = {"single", "couple", "family",
                                                              "regular", "critic"};

    // Picture paths are relative to the resource root; nothing when the file is missing.
    // An id outside TYPES shows the "single" picture.
    static std::optional<std::filesystem::path> texture(std::string_view type_id);
    // A critic shows the "critic" picture whatever the party; no guest shows "single".
    static std::optional<std::filesystem::path> texture_for(const Guest* guest);
};

}  // namespace isle
