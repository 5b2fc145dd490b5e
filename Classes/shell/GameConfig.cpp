// Reading and checking the configuration file. Log lines name keys and forms only.
#include "Classes/shell/GameConfig.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonReader.h"

#include <cctype>
#include <rapidjson/document.h>
#include <vector>

namespace pellora {
namespace {

constexpr const char* kTag = "config";
// These names serve both as member names in the file and as keys of the maps built from it.
// editionName returns the same two words, so a lookup finds what was stored here.
constexpr const char* kEditions[] = {"egg", "bubble"};

constexpr const char* kWebAddressForm = "a web address starting with https:// or http://";
constexpr const char* kIdForm = "a text of 1 to 256 printable characters without spaces";
constexpr const char* kSwitchForm = "\"on\", \"off\" or \"fail\"";

// Accepts exactly the given number of digits in either case, without a prefix: for 8 digits
// "0000001F" passes, while "1F" and "0x00001F" fail.
bool isHexText(const rapidjson::Value& value, size_t digits) {
    if (!value.IsString() || value.GetStringLength() != digits) {
        return false;
    }
    const char* text = value.GetString();
    for (size_t i = 0; i < digits; ++i) {
        // The cast matters because isxdigit is undefined for negative values, which a plain char
        // can hold for bytes above 0x7f.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// The caller must have checked that value is a text. Checking starts at byte offset from; control
// characters, the space and 0x7f fail, while bytes from 0x80 up pass, so UTF-8 letters are
// accepted.
bool isPrintableWithoutSpaces(const rapidjson::Value& value, size_t from) {
    const char* text = value.GetString();
    for (size_t i = from; i < value.GetStringLength(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

// Takes at most 2048 bytes and a lower-case scheme. Only the part after the scheme is checked for
// spaces and control characters; host and path are not parsed.
bool isWebAddress(const rapidjson::Value& value) {
    if (!value.IsString() || value.GetStringLength() > 2048) {
        return false;
    }
    const std::string text(value.GetString(), value.GetStringLength());
    for (const char* scheme : {"https://", "http://"}) {
        const size_t length = std::char_traits<char>::length(scheme);
        if (text.size() > length && text.compare(0, length, scheme) == 0) {
            return isPrintableWithoutSpaces(value, length);
        }
    }
    return false;
}

bool isId(const rapidjson::Value& value) {
    // IsString comes first because the length and text may be read only from a text value.
    return value.IsString() && value.GetStringLength() > 0 && value.GetStringLength() <= 256 &&
           isPrintableWithoutSpaces(value, 0);
}

// Walks one document, logging each missing or malformed entry once under its dotted key.
class Checker {
public:
    explicit Checker(std::string source) : _source(std::move(source)) {}

    void reject(const std::string& key, const char* form) const {
        engine::logError(kTag, "%s: %s is not %s; it counts as absent", _source.c_str(),
                         key.c_str(), form);
    }
    // A missing entry is a warning, whereas a malformed one goes through reject as an error; in
    // both cases reading goes on.
    void missing(const std::string& key, const char* form) const {
        engine::logWarning(kTag, "%s: %s is missing (expected %s); it counts as absent",
                           _source.c_str(), key.c_str(), form);
    }

    // The member, or null (logged as missing when required).
    const rapidjson::Value* member(const rapidjson::Value& object, const char* name,
                                   const std::string& key, const char* form,
                                   bool required = true) const {
        // FindMember needs an object, so callers pass the checked root or a result of object().
        // Where a name occurs twice, the first one is found.
        const auto found = object.FindMember(name);
        if (found == object.MemberEnd()) {
            if (required) {
                missing(key, form);
            }
            return nullptr;
        }
        return &found->value;
    }

    // The member when it is an object; otherwise null, logged.
    const rapidjson::Value* object(const rapidjson::Value& parent, const char* name,
                                   const std::string& key, const char* form,
                                   bool required = true) const {
        const rapidjson::Value* value = member(parent, name, key, form, required);
        // A null here was already dealt with by member, so only a value of the wrong type is
        // logged. A JSON null is such a value: it is malformed, not missing.
        if (value && !value->IsObject()) {
            reject(key, form);
            return nullptr;
        }
        return value;
    }

    // A text member checked by `valid`; empty when missing or malformed (logged).
    template <typename Valid>
    std::string text(const rapidjson::Value& parent, const char* name, const std::string& key,
                     const char* form, Valid valid) const {
        const rapidjson::Value* value = member(parent, name, key, form);
        if (!value) {
            return {};
        }
        // valid has to refuse values that are not texts, because GetString below relies on it.
        if (!valid(*value)) {
            reject(key, form);
            return {};
        }
        return std::string(value->GetString(), value->GetStringLength());
    }

private:
    std::string _source;
};

// The key is all or nothing: one bad part discards the four, so a half-read key is never returned.
std::optional<std::array<uint32_t, 4>> readTextureKey(const Checker& check,
                                                      const rapidjson::Value& root) {
    constexpr const char* kForm = "four texts of 8 hex digits";
    const rapidjson::Value* value = check.member(root, "textureKey", "textureKey", kForm);
    if (!value) {
        return std::nullopt;
    }
    if (!value->IsArray() || value->Size() != 4) {
        check.reject("textureKey", kForm);
        return std::nullopt;
    }
    std::array<uint32_t, 4> parts{};
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        const rapidjson::Value& part = (*value)[i];
        if (!isHexText(part, 8)) {
            check.reject("textureKey", kForm);
            return std::nullopt;
        }
        // isHexText has passed the part, so stoul finds digits and cannot throw: 8 hex digits
        // reach at most ffffffff, which fits 32 bits. For example, "0000001f" gives 31.
        parts[i] = static_cast<uint32_t>(std::stoul(part.GetString(), nullptr, 16));
    }
    return parts;
}

// Reads one edition's pair. Both members are checked before the result is decided, so a file with
// two bad entries gets both logged in one run.
std::optional<PluginCredentials>
readCredentials(const Checker& check, const rapidjson::Value& plugins, const char* edition) {
    const std::string key = std::string("plugins.") + edition;
    const rapidjson::Value* pair =
        check.object(plugins, edition, key, "an object with appToken and appKey");
    if (!pair) {
        return std::nullopt;
    }
    PluginCredentials credentials;
    credentials.appToken = check.text(*pair, "appToken", key + ".appToken", "32 hex digits",
                                      [](const rapidjson::Value& v) { return isHexText(v, 32); });
    credentials.appKey = check.text(*pair, "appKey", key + ".appKey", "16 hex digits",
                                    [](const rapidjson::Value& v) { return isHexText(v, 16); });
    // Half a pair counts as none; callers therefore never receive credentials with an empty
    // member.
    if (credentials.appToken.empty() || credentials.appKey.empty()) {
        return std::nullopt;
    }
    return credentials;
}

// An object of web addresses by edition name ("storePages", "ratingPages").
std::map<std::string, std::string>
readEditionPages(const Checker& check, const rapidjson::Value& root, const char* name) {
    std::map<std::string, std::string> pages;
    const rapidjson::Value* object =
        check.object(root, name, name, "an object with egg and bubble web addresses");
    if (!object) {
        return pages;
    }
    for (const char* edition : kEditions) {
        std::string page = check.text(*object, edition, std::string(name) + "." + edition,
                                      kWebAddressForm, isWebAddress);
        // An edition without a valid page gets no map entry, and the other edition's page is still
        // kept.
        if (!page.empty()) {
            pages[edition] = std::move(page);
        }
    }
    return pages;
}

// An object of ids by the game's names ("ads", "leaderboards").
std::map<std::string, std::string> readIds(const Checker& check, const rapidjson::Value& root,
                                           const char* name,
                                           std::initializer_list<const char*> names) {
    std::map<std::string, std::string> ids;
    const rapidjson::Value* object = check.object(root, name, name, "an object of ids");
    if (!object) {
        return ids;
    }
    // Only the listed names are looked up, so further entries in the object pass without a log
    // line. Each id stands alone: a bad one is left out and the rest are kept.
    for (const char* each : names) {
        std::string id = check.text(*object, each, std::string(name) + "." + each, kIdForm, isId);
        if (!id.empty()) {
            ids[each] = std::move(id);
        }
    }
    return ids;
}

// key is both the map key and, after "local.", the name in the log: "admob.banner" is stored under
// that name and reported as "local.admob.banner". A value that is not a text, or is another word,
// writes nothing.
void readSwitch(const Checker& check, const rapidjson::Value& value, const std::string& key,
                plugins::ServiceConfig& services) {
    const std::string text = value.IsString() ? value.GetString() : "";
    if (text == "on") {
        services.simulations[key] = plugins::SimulationSwitch::On;
    } else if (text == "off") {
        services.simulations[key] = plugins::SimulationSwitch::Off;
    } else if (text == "fail") {
        services.simulations[key] = plugins::SimulationSwitch::Fail;
    } else {
        check.reject("local." + key, kSwitchForm);
    }
}

// Walks the entries that are there instead of asking for expected names, so a misspelt switch is
// reported rather than silently ignored. Where a name occurs twice, the later valid value wins.
void readLocal(const Checker& check, const rapidjson::Value& root,
               plugins::ServiceConfig& services) {
    const rapidjson::Value* local =
        check.object(root, "local", "local", "an object of simulation switches", false);
    if (!local) {
        return;
    }
    // The networks and the kinds each serves.
    const std::map<std::string, std::vector<std::string>> networks = {
        {"admob", {"banner", "interstitial"}},
        {"host", {"banner", "interstitial"}},
        {"adcolony", {"video"}}};
    for (const auto& entry : local->GetObject()) {
        const std::string name(entry.name.GetString(), entry.name.GetStringLength());
        const auto network = networks.find(name);
        if (network != networks.end()) {
            if (!entry.value.IsObject()) {
                check.reject("local." + name, "an object of switches by ad kind");
                // Skips only this network; the remaining entries are still read.
                continue;
            }
            for (const auto& kind : entry.value.GetObject()) {
                const std::string kindName(kind.name.GetString(), kind.name.GetStringLength());
                bool known = false;
                // A kind must belong to its own network: "video" is known under "adcolony", but
                // under "admob" it is rejected as "local.admob.video".
                for (const std::string& each : network->second) {
                    known = known || kindName == each;
                }
                if (known) {
                    readSwitch(check, kind.value, name + "." + kindName, services);
                } else {
                    check.reject("local." + name + "." + kindName, "a known ad kind");
                }
            }
        } else if (name == "games" || name == "social" || name == "share" || name == "review") {
            // These services have no kinds, so the switch sits directly under the name and the
            // name alone is its key.
            readSwitch(check, entry.value, name, services);
        } else if (name == "adSimulations") {
            const std::string text = entry.value.IsString() ? entry.value.GetString() : "";
            // Unlike the single switches this one has no "fail"; any other value leaves
            // adSimulations as it was.
            if (text == "on" || text == "off") {
                services.adSimulations = text == "on";
            } else {
                check.reject("local.adSimulations", "\"on\" or \"off\"");
            }
        } else if (name == "videoSeconds") {
            // IsInt is tested before GetInt may be called. It also turns away 30.5 and the text
            // "30"; 1 and 600 themselves are accepted, and a rejected value leaves videoSeconds
            // unchanged.
            if (entry.value.IsInt() && entry.value.GetInt() >= 1 && entry.value.GetInt() <= 600) {
                services.videoSeconds = entry.value.GetInt();
            } else {
                check.reject("local.videoSeconds", "a whole number of seconds from 1 to 600");
            }
        } else {
            check.reject("local." + name, "a known simulation (adSimulations, admob, host, "
                                          "adcolony, games, social, share, review, "
                                          "videoSeconds)");
        }
    }
}

// The slot is empty until shared() fills it, and resetProcessState can empty it again, which a
// plain static GameConfig would not allow.
std::optional<GameConfig>& sharedSlot() {
    static std::optional<GameConfig> config;
    return config;
}

} // namespace

// Reads the file on the first call and returns that same object afterwards. A configuration with
// everything absent is kept too, so a missing file is not looked for again until the slot is
// reset.
const GameConfig& GameConfig::shared() {
    std::optional<GameConfig>& slot = sharedSlot();
    if (!slot) {
        slot = fromResourceRoot();
    }
    return *slot;
}

void GameConfig::resetProcessState() {
    // This destroys the object, so references obtained from shared() must not be used afterwards;
    // the next shared() reads the file again.
    sharedSlot().reset();
}

GameConfig GameConfig::fromResourceRoot() {
    auto& files = engine::FileUtils::getInstance();
    const std::string path = files.getResourceRoot() + kFileName;
    // An empty root counts as not found without asking for the bare file name.
    if (files.getResourceRoot().empty() || !files.isFileExist(path)) {
        engine::logError(kTag,
                         "%s not found in the resource root; the texture key, credentials, "
                         "pages and ids count as absent",
                         kFileName);
        return GameConfig();
    }
    return fromText(files.getStringFromFile(path), kFileName);
}

// Text that cannot be read as JSON, or whose top level is not an object, yields a configuration
// with nothing set. Beyond that each section is read independently, so a fault in one leaves the
// others intact.
GameConfig GameConfig::fromText(const std::string& text, const std::string& source) {
    GameConfig config;
    rapidjson::Document document;
    if (!engine::readJson(text, source, document, "every entry counts as absent")) {
        return config;
    }
    // Needed before any section is read, since the member lookups below work only on an object; a
    // file holding just a list ends here.
    if (!document.IsObject()) {
        engine::logError(kTag, "%s is not a JSON object; every entry counts as absent",
                         source.c_str());
        return config;
    }
    const Checker check(source);
    config._textureKey = readTextureKey(check, document);
    if (const rapidjson::Value* plugins =
            check.object(document, "plugins", "plugins", "an object with egg and bubble")) {
        for (const char* edition : kEditions) {
            // An edition without a complete pair gets no entry, which credentials() later reports
            // as nullopt.
            if (auto credentials = readCredentials(check, *plugins, edition)) {
                config._credentials[edition] = *credentials;
            }
        }
    }
    config._storePages = readEditionPages(check, document, "storePages");
    config._ratingPages = readEditionPages(check, document, "ratingPages");
    config._developerPage =
        check.text(document, "developerPage", "developerPage", kWebAddressForm, isWebAddress);
    config._services.adIds = readIds(check, document, "ads", {"banner", "interstitial", "video"});
    config._services.leaderboardIds =
        readIds(check, document, "leaderboards", {"Level", "HighLevel", "Endless"});
    // readIds returns a map of its own, so indexing it is harmless: without a valid id, the lookup
    // creates an empty text and the tracking id becomes empty.
    config._services.analyticsTrackingId =
        readIds(check, document, "analytics", {"trackingId"})["trackingId"];
    readLocal(check, document, config._services);
    return config;
}

// Only 0 is the egg edition; every other number, 2 as well as 1, gives "bubble".
const char* GameConfig::editionName(int32_t itemType) {
    return itemType == 0 ? "egg" : "bubble";
}

std::optional<PluginCredentials> GameConfig::credentials(int32_t itemType) const {
    const auto found = _credentials.find(editionName(itemType));
    if (found == _credentials.end()) {
        return std::nullopt;
    }
    return found->second;
}

// An empty text means the file gave no valid page for this edition; ratingPage follows the same
// rule.
std::string GameConfig::storePage(int32_t itemType) const {
    const auto found = _storePages.find(editionName(itemType));
    return found == _storePages.end() ? std::string() : found->second;
}

std::string GameConfig::ratingPage(int32_t itemType) const {
    const auto found = _ratingPages.find(editionName(itemType));
    return found == _ratingPages.end() ? std::string() : found->second;
}

// The ids and switches are common to both editions, and only the two pages depend on itemType.
// They are filled into a copy, so the stored settings stay neutral and one configuration can
// answer for either edition.
plugins::ServiceConfig GameConfig::serviceConfig(int32_t itemType) const {
    plugins::ServiceConfig services = _services;
    services.storePage = storePage(itemType);
    services.ratingPage = ratingPage(itemType);
    return services;
}

} // namespace pellora
