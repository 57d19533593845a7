#pragma once

// Told that the interface language changed, so texts must be looked up again.
class LocalizationChanging {
  public:
    virtual ~LocalizationChanging() = default;
    virtual void setupLocalization() = 0;
};
