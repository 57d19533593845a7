/*
 * Decides whether ads may be personalised, from the player's region and consent. checkGDPR() loads
 * the stored values and then answers at once, asks through the dialog, or first looks the country
 * up by IP address; results are written back with save(). resetInstance() can drop the manager
 * while a request is on its way, so late replies reach it through the instance slot and a
 * generation count instead of a captured pointer.
 */
#include "game/words/services/GDPRManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/Utf8.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/NetworkManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

constexpr size_t kEventLabelSymbols = 100;

std::unique_ptr<GDPRManager>& instanceSlot() {
    static std::unique_ptr<GDPRManager> instance;
    return instance;
}

// Counts resets. A request remembers the value it started with, so a reply from before a reset is
// recognised even if a new manager already fills the slot.
int& generation() {
    static int value = 0;
    return value;
}

bool isStoredRegion(int value) {
    return value >= 0 && value <= 2;
}

}  // namespace

std::string gdprEventLabel(const std::string& text) {
    // Splitting into symbols keeps the cut from landing inside a multi-byte character: a text of
    // 101 symbols loses the last one, a text of 100 comes back unchanged.
    std::vector<std::string> symbols = engine::utf8Split(text);
    if (symbols.size() <= kEventLabelSymbols)
        return text;
    std::string capped;
    for (size_t i = 0; i < kEventLabelSymbols; ++i)
        capped += symbols[i];
    return capped;
}

bool gdprIsEuropeanUnionCountry(const std::string& countryCode) {
    // The array size must equal the number of codes, since a larger one would leave null pointers
    // at the end, which the comparison cannot take. Matching is exact, so a lower-case "de" is not
    // found.
    static const std::array<const char*, 30> countries = {
        "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR", "HR", "IT", "CY", "LV", "LT",
        "LU", "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK", "GR", "GB",
    };
    return std::any_of(countries.begin(), countries.end(),
                       [&countryCode](const char* country) { return countryCode == country; });
}

GDPRManager* GDPRManager::getInstance() {
    auto& instance = instanceSlot();
    if (!instance)
        instance.reset(new GDPRManager());
    return instance.get();
}

void GDPRManager::resetInstance() {
    instanceSlot().reset();
    ++generation();
}

// Consent counts inside the EU alone: region 0 gives true even with consent 0, and region 2 gives
// false even with consent 1.
bool GDPRManager::isPersonalized() const {
    if (region_ == 0)
        return true;
    if (region_ == 2)
        return false;
    return consent_ == 1;
}

void GDPRManager::load() {
    auto* defaults = UserDefaultsManager::getInstance();
    int region = defaults->getIntValue(UserDefaultsItem::europeanUnion, -1);
    // With nothing stored the read yields -1 and the members keep their values; in a new manager
    // these are 2 and 2, which sends checkGDPR() on to the lookup.
    if (!isStoredRegion(region))
        return;
    region_ = region;
    consent_ = defaults->getIntValue(UserDefaultsItem::gdprPersonalized, -1);
}

void GDPRManager::save() {
    auto* defaults = UserDefaultsManager::getInstance();
    defaults->setIntValue(UserDefaultsItem::europeanUnion, region_);
    defaults->setIntValue(UserDefaultsItem::gdprPersonalized, consent_);
}

void GDPRManager::lookUpCountry(std::function<void(GDPRManager& manager, bool found,
                                                   const std::string& country, const std::string& failure)>
                                    reply) {
    NetworkManager::getInstance()->getIpInfo(
        [reply = std::move(reply), sent = generation()](const IpApiModel& model, const Error& error) {
            if (sent != generation() || !instanceSlot())
                return;
            // A reply without a country leaves the region open, like a failed one.
            if (error.isError())
                reply(*instanceSlot(), false, "", error.message);
            else if (!model.loaded || model.countryCode.empty())
                reply(*instanceSlot(), false, "", "no countryCode in the reply");
            else
                reply(*instanceSlot(), true, model.countryCode, "");
        });
}

void GDPRManager::checkGDPR(ConsentDialog dialog, Callback callback) {
    load();
    if (region_ == 1) {
        if (consent_ == 2)
            showGDPRConsent(std::move(dialog), std::move(callback));
        else
            callback(consent_ == 1);
        return;
    }
    if (region_ != 2) {
        callback(true);
        return;
    }
    lookUpCountry(
        [dialog = std::move(dialog), callback = std::move(callback)](
            GDPRManager& manager, bool found, const std::string& country, const std::string& failure) {
            if (!found) {
                AnalyticsManager::logEvent(AnalyticsKey::gdpr, "errorGetIpInfo", gdprEventLabel(failure), 0);
                // Unless another lookup has settled the region meanwhile, it is still 2 and this
                // yields false. Nothing is saved, so the next start tries again.
                callback(manager.isPersonalized());
                return;
            }
            if (gdprIsEuropeanUnionCountry(country)) {
                // The region is not saved yet but goes to storage together with the answer, so a
                // start abandoned at the dialog leads to the question again.
                manager.region_ = 1;
                manager.showGDPRConsent(dialog, callback);
                return;
            }
            manager.region_ = 0;
            manager.consent_ = 1;
            manager.save();
            callback(true);
        });
}

void GDPRManager::showGDPRConsent(ConsentDialog dialog, Callback callback) {
    dialog([callback = std::move(callback), sent = generation()](bool answer) {
        // An answer that outlives its manager counts as a no and is not stored.
        if (sent != generation() || !instanceSlot()) {
            callback(false);
            return;
        }
        GDPRManager& manager = *instanceSlot();
        AnalyticsManager::logEvent(AnalyticsKey::gdpr, "personalDataConsent", answer ? "1" : "0", 0);
        manager.consent_ = answer ? 1 : 0;
        manager.save();
        callback(manager.isPersonalized());
    });
}

void GDPRManager::updateGDPR(ConsentDialog dialog) {
    showGDPRConsent(std::move(dialog), [](bool) {});
}

void GDPRManager::applicationWillEnterForeground() {
    if (region_ != 2)
        return;
    lookUpCountry([](GDPRManager& manager, bool found, const std::string& country, const std::string&) {
        if (!found)
            return;
        // consent_ stays as it is: a player now found inside the EU with consent 2 gets no
        // personalised ads until checkGDPR() puts the question.
        manager.region_ = gdprIsEuropeanUnionCountry(country) ? 1 : 0;
        manager.save();
    });
}
