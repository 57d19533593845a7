#pragma once

#include <functional>
#include <string>

#include "game/app/AppChangeStateProtocol.h"

// The player's region and consent to personalised ads. Region: 0 outside the EU, 1 inside, 2 undetermined;
// consent: 0 declined, 1 agreed (or outside the EU), 2 not asked. Main thread only.
class GDPRManager final : public AppChangeStateProtocol {
  public:
    using Callback = std::function<void(bool personalized)>;
    // Shows the consent dialog over the running scene and hands the player's answer on once it has closed.
    // The caller keeps its scene alive inside the function.
    using ConsentDialog = std::function<void(std::function<void(bool answer)> onAnswer)>;

    static GDPRManager* getInstance();
    // Drops the manager; lookups still on their way are then ignored.
    static void resetInstance();

    // The start-up step: the callback is called exactly once, maybe after a lookup or the dialog.
    void checkGDPR(ConsentDialog dialog, Callback callback);
    void showGDPRConsent(ConsentDialog dialog, Callback callback);
    // The settings menu asks again.
    void updateGDPR(ConsentDialog dialog);

    bool isPersonalized() const;
    bool isEUUser() const { return region_ == 1; }
    int region() const { return region_; }
    int consent() const { return consent_; }

    void load();
    void save();

    void applicationDidEnterBackground() override {}
    // Looks the country up again while the region is undetermined.
    void applicationWillEnterForeground() override;

  private:
    GDPRManager() = default;

    void lookUpCountry(std::function<void(GDPRManager& manager, bool found, const std::string& country,
                                          const std::string& failure)>
                           reply);

    int region_ = 2;
    int consent_ = 2;
};

// Whether the country code belongs to the EU list ("EL" and "GR" for Greece, "UK" and "GB" for the United
// Kingdom).
bool gdprIsEuropeanUnionCountry(const std::string& countryCode);
// The label of a consent event for a failure text: its first 100 characters, since a failed lookup's text may
// carry a whole reply body.
std::string gdprEventLabel(const std::string& failure);
