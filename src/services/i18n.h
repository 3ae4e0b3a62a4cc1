#pragma once
// The string tables of every shipped language and the player's chosen language.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "services/json.h"

namespace isle {

class I18n {
public:
    static constexpr const char* FALLBACK = "en";
    static constexpr const char* SETTINGS_FILE = "settings.cfg";
    static constexpr const char* SETTINGS_SECTION = "locale";
    static constexpr const char* SETTINGS_KEY = "code";

    // Answers the operating system's preferred language ("de_DE.UTF-8", "uk", ""...).
    using SystemLanguage = std::function<std::string()>;
    using Listener = std::function<void(const std::string& code)>;
    using SubscriptionId = uint64_t;

    // Unsubscribes when it goes, so a screen that is gone is never called.
    class ScopedSubscription {
    public:
        ScopedSubscription() = default;
        ScopedSubscription(I18n& owner, Listener listener);
        ScopedSubscription(ScopedSubscription&& other) noexcept;
        ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
        ScopedSubscription(const ScopedSubscription&) = delete;
        ScopedSubscription& operator=(const ScopedSubscription&) = delete;
        ~ScopedSubscription();
        void reset();

    private:
        I18n* _owner = nullptr;
        SubscriptionId _id = 0;
    };

    static I18n& global();

    // Nothing loaded: every key reads as itself and the language is "en".
    I18n() = default;
    // Starts at once on these directories (see start).
    I18n(const std::filesystem::path& locales_dir, const std::filesystem::path& user_dir,
         SystemLanguage system_language = {});

    // Set before start; without one the system's language counts as unknown.
    void set_system_language(SystemLanguage system_language);
    // Loads every table of `locales_dir` (replacing earlier ones) and chooses the language from
    // the settings file in `user_dir`, else the system's, else "en". Writes and sends nothing.
    void start(const std::filesystem::path& locales_dir, const std::filesystem::path& user_dir);

    // Lookup
    // The text of `key` in the current language, else in "en", else the key itself, with every
    // {name} whose name `args` (a JSON object) holds replaced by that value as text. Strings go
    // in as they are and numbers as JSON writes them, so callers pass money preformatted.
    std::string t(std::string_view key, const Json& args = Json::object()) const;
    // Whether the table of `code` holds a non-empty text for `key` (no fallback).
    bool has_text(const std::string& code, std::string_view key) const;

    // Language
    // Switches, stores the choice in the settings file and notifies; an unknown or the current
    // code does nothing at all.
    void set_language(const std::string& code);
    const std::string& current_language() const { return _current; }
    bool has_language(const std::string& code) const { return _tables.count(code) > 0; }
    // [{"code", "name", "native"}] sorted by code.
    Json available_languages() const;
    std::filesystem::path settings_path() const { return _user_dir / SETTINGS_FILE; }

    // Notification `language_changed`, sent after set_language switched.
    SubscriptionId subscribe(Listener listener);
    void unsubscribe(SubscriptionId id);
    size_t subscriber_count() const { return _listeners.size(); }

    // "de_DE.UTF-8" -> "de", "pt-BR" -> "pt": the language part, lower case.
    static std::string language_part(std::string_view locale_name);

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
    struct Meta {
        std::string name;
        std::string native;
    };

    void _load_file(const std::filesystem::path& file);
    std::string _choose_language() const;
    const std::string* _lookup(const std::string& code, std::string_view key) const;
    void _notify(const std::string& code);

    std::map<std::string, Table> _tables;  // ordered by code for available_languages
    std::map<std::string, Meta> _meta;
    std::string _current = FALLBACK;
    std::filesystem::path _user_dir = ".";
    SystemLanguage _system_language;
    std::map<SubscriptionId, Listener> _listeners;  // in order of subscription
    SubscriptionId _next_id = 1;
};

}  // namespace isle
