#include "services/i18n.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#ifdef ISLE_HAVE_INIH
#include <ini.h>
#else
#error "I18n reads settings.cfg with libinih: install libinih-dev (scripts/install-deps.sh)"
#endif

#include "services/atomic_file.h"
#include "services/text_file.h"

namespace isle {

I18n& I18n::global() {
    static I18n instance;
    return instance;
}

namespace {

// The settings file as inih reports it: sections in file order, each with its values in order.
// A name inih reports twice (a repeated key or a continuation line) keeps every value.
struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};
using IniFile = std::vector<IniSection>;

int collect_value(void* user, const char* section, const char* name, const char* value) {
    auto& file = *static_cast<IniFile*>(user);
    auto it = std::find_if(file.begin(), file.end(),
                           [&](const IniSection& s) { return s.name == section; });
    if (it == file.end()) it = file.insert(file.end(), IniSection{section, {}});
    it->values.emplace_back(name, value);
    return 1;  // keep going whatever the line held
}

// A missing or unreadable file reads as empty.
IniFile read_ini(const std::filesystem::path& path) {
    IniFile file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return file;
    ini_parse(path.string().c_str(), collect_value, &file);
    return file;
}

std::string ini_value(const IniFile& file, std::string_view section, std::string_view key) {
    std::string found;
    for (const auto& s : file) {
        if (s.name != section) continue;
        for (const auto& [name, value] : s.values)
            if (name == key) found = value;  // inih's last word wins
    }
    return found;
}

void set_ini_value(IniFile& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    auto it = std::find_if(file.begin(), file.end(),
                           [&](const IniSection& s) { return s.name == section; });
    if (it == file.end()) it = file.insert(file.end(), IniSection{section, {}});
    auto& values = it->values;
    auto first =
        std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == key; });
    if (first == values.end()) {
        values.emplace_back(key, value);
        return;
    }
    first->second = value;
    values.erase(std::remove_if(std::next(first), values.end(),
                                [&](const auto& v) { return v.first == key; }),
                 values.end());
}

// Whether "name = value" reads back under the same name. A line "=v" reports an empty name,
// and " = v" written back would read as a continuation of the line before it.
bool writable_name(const std::string& name) {
    if (name.empty()) return false;
    const char first = name.front();
    if (first == ';' || first == '#' || first == '[') return false;
    if (std::isspace(static_cast<unsigned char>(first)) ||
        std::isspace(static_cast<unsigned char>(name.back())))
        return false;
    return name.find_first_of("=:\r\n") == std::string::npos;
}

void format_values(const IniSection& s, std::string& out) {
    for (const auto& [name, value] : s.values)
        if (writable_name(name)) out += name + " = " + value + "\n";
}

std::string format_ini(const IniFile& file) {
    std::string out;
    // Values before any section header come first, as they must.
    for (const auto& s : file)
        if (s.name.empty()) format_values(s, out);
    for (const auto& s : file) {
        if (s.name.empty()) continue;
        if (!out.empty()) out += "\n";
        out += "[" + s.name + "]\n";
        format_values(s, out);
    }
    return out;
}

// A failed write keeps the old settings.
void write_settings(const std::filesystem::path& target, const std::string& text) {
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    write_file_atomically(target, text);
}

// A code goes into settings.cfg as it is: a newline or a bracket in it would break the file.
bool is_language_code(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::string arg_text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A count's value for choosing a word form: a number, or a text of plain digits ("12", "-3").
std::optional<double> count_of(const Json& value) {
    if (value.is_number()) {
        const double n = value.get<double>();
        return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first >= text.size() || text.size() > 18) return std::nullopt;
    for (size_t i = first; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return std::stod(text);
}

// Which of a text's word forms fits the count, by the language's rule: English and German have
// one form for 1 and another for every other count; Russian and Ukrainian one for 1, 21, 31…,
// one for 2-4, 22-24…, and one for the rest, with fractions taking the second.
size_t form_index(const std::string& language, std::optional<double> count) {
    const bool slavic = language == "ru" || language == "uk";
    if (!count) return slavic ? 2 : 1;
    const double n = std::fabs(*count);
    if (!slavic) return n == 1.0 ? 0 : 1;
    if (n != std::floor(n) || n > 1e15) return 1;
    const auto whole = static_cast<int64_t>(n);
    const int64_t last = whole % 10, last_two = whole % 100;
    if (last == 1 && last_two != 11) return 0;
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) return 1;
    return 2;
}

// "{n|guest|guests}": the form of the word that fits the value of n (see form_index); a text
// that lists fewer forms uses its last one.
std::string word_form(const std::string& language, std::string_view forms, const Json& value) {
    std::vector<std::string_view> each;
    size_t from = 0;
    for (;;) {
        const size_t bar = forms.find('|', from);
        each.push_back(forms.substr(
            from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    const size_t index = std::min(form_index(language, count_of(value)), each.size() - 1);
    return std::string(each[index]);
}

}  // namespace

// ---- subscriptions ---------------------------------------------------------------------------

I18n::ScopedSubscription::ScopedSubscription(I18n& owner, Listener listener)
    : _owner(&owner), _id(owner.subscribe(std::move(listener))) {}

I18n::ScopedSubscription::ScopedSubscription(ScopedSubscription&& other) noexcept
    : _owner(std::exchange(other._owner, nullptr)), _id(std::exchange(other._id, 0)) {}

I18n::ScopedSubscription& I18n::ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        reset();
        _owner = std::exchange(other._owner, nullptr);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

I18n::ScopedSubscription::~ScopedSubscription() { reset(); }

void I18n::ScopedSubscription::reset() {
    if (_owner != nullptr) _owner->unsubscribe(_id);
    _owner = nullptr;
    _id = 0;
}

I18n::SubscriptionId I18n::subscribe(Listener listener) {
    if (!listener) return 0;
    SubscriptionId id = _next_id++;
    _listeners.emplace(id, std::move(listener));
    return id;
}

void I18n::unsubscribe(SubscriptionId id) { _listeners.erase(id); }

void I18n::_notify(const std::string& code) {
    // A listener may unsubscribe itself or others while we walk, so walk a list of ids and call
    // only those still subscribed; a copy of the listener keeps it alive during its own call.
    std::vector<SubscriptionId> ids;
    ids.reserve(_listeners.size());
    for (const auto& [id, listener] : _listeners) ids.push_back(id);
    for (SubscriptionId id : ids) {
        auto it = _listeners.find(id);
        if (it == _listeners.end()) continue;
        Listener listener = it->second;
        listener(code);
    }
}

// ---- loading and choosing --------------------------------------------------------------------

I18n::I18n(const std::filesystem::path& locales_dir, const std::filesystem::path& user_dir,
           SystemLanguage system_language)
    : _system_language(std::move(system_language)) {
    start(locales_dir, user_dir);
}

void I18n::set_system_language(SystemLanguage system_language) {
    _system_language = std::move(system_language);
}

void I18n::start(const std::filesystem::path& locales_dir, const std::filesystem::path& user_dir) {
    _tables.clear();
    _meta.clear();
    _user_dir = user_dir;
    _current = FALLBACK;

    std::error_code ec;
    std::filesystem::directory_iterator it(locales_dir, ec);
    if (ec) {
        std::cerr << "I18n: locales dir not found: " << locales_dir.string() << "\n";
        return;
    }
    // Sorted, so which of two files with the same code wins does not depend on the disk.
    std::vector<std::filesystem::path> files;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_directory(ec) || it->path().extension() != ".json") continue;
        files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) _load_file(file);

    _current = _choose_language();
}

void I18n::_load_file(const std::filesystem::path& file) {
    std::string text = read_text(file);
    if (text.empty()) {
        std::cerr << "I18n: empty/unreadable locale: " << file.string() << "\n";
        return;
    }
    Json root = parse_json(text);
    if (!root.is_object()) {
        std::cerr << "I18n: malformed locale JSON: " << file.string() << "\n";
        return;
    }
    const Json& meta = object_of(root, "_meta");
    std::string code = str_of(meta, "code", "");
    if (code.empty()) code = file.stem().string();
    if (!is_language_code(code)) {
        std::cerr << "I18n: not a language code in " << file.string() << "\n";
        return;
    }

    Table table;
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (member.key() == "_meta") continue;
        // A value that is not a string has no text, so the key falls back like a missing one.
        if (member.value().is_string()) table[member.key()] = member.value().get<std::string>();
    }
    _tables[code] = std::move(table);
    _meta[code] = Meta{str_of(meta, "name", code), str_of(meta, "native", code)};
}

std::string I18n::_choose_language() const {
    std::string stored = ini_value(read_ini(settings_path()), SETTINGS_SECTION, SETTINGS_KEY);
    if (has_language(stored)) return stored;
    if (_system_language) {
        std::string system = language_part(_system_language());
        if (has_language(system)) return system;
    }
    return FALLBACK;
}

std::string I18n::language_part(std::string_view locale_name) {
    std::string code;
    for (char c : locale_name) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

// ---- lookup ----------------------------------------------------------------------------------

const std::string* I18n::_lookup(const std::string& code, std::string_view key) const {
    auto table = _tables.find(code);
    if (table == _tables.end()) return nullptr;
    auto it = table->second.find(key);
    if (it == table->second.end() || it->second.empty()) return nullptr;
    return &it->second;
}

bool I18n::has_text(const std::string& code, std::string_view key) const {
    return _lookup(code, key) != nullptr;
}

std::string I18n::t(std::string_view key, const Json& args) const {
    const std::string* text = _lookup(_current, key);
    if (text == nullptr) text = _lookup(FALLBACK, key);
    std::string source = text != nullptr ? *text : std::string(key);
    if (!args.is_object() || args.empty()) return source;

    // One pass over the text: a value that itself holds braces is never expanded again.
    std::string out;
    out.reserve(source.size());
    size_t pos = 0;
    while (pos < source.size()) {
        size_t open = source.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = source.find('}', open + 1);
        if (close == std::string::npos) break;
        size_t inner_open = source.find('{', open + 1);
        if (inner_open != std::string::npos && inner_open < close) {
            out.append(source, pos, inner_open - pos);  // "{{n}": only the inner one can match
            pos = inner_open;
            continue;
        }
        out.append(source, pos, open - pos);
        std::string_view name(source.data() + open + 1, close - open - 1);
        const size_t bar = name.find('|');
        auto value = args.find(std::string(name.substr(0, bar)));
        if (value == args.end())
            out.append(source, open, close - open + 1);
        else if (bar != std::string_view::npos)
            out += word_form(_current, name.substr(bar + 1), *value);
        else
            out += arg_text(*value);
        pos = close + 1;
    }
    out.append(source, pos, std::string::npos);
    return out;
}

// ---- choosing the language -------------------------------------------------------------------

void I18n::set_language(const std::string& code) {
    if (!has_language(code) || code == _current) return;
    _current = code;

    IniFile settings = read_ini(settings_path());
    set_ini_value(settings, SETTINGS_SECTION, SETTINGS_KEY, code);
    write_settings(settings_path(), format_ini(settings));

    _notify(code);
}

Json I18n::available_languages() const {
    Json list = Json::array();
    for (const auto& [code, meta] : _meta)
        list.push_back(Json{{"code", code}, {"name", meta.name}, {"native", meta.native}});
    return list;
}

}  // namespace isle
